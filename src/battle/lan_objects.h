#pragma once
#include <cstdint>

#include "lan/battle_hooks.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The battle's side of the LAN hooks (src/lan/battle_hooks.h): how LAN play
// makes, finds and removes the battle's objects.

// This device's `p1`, made on "battle_control_layer" when there is none.
std::int64_t make_local_player(GameState& gs, rt::World& w);
// A new `p2`, the mirror of a peer.
std::int64_t make_peer_player(GameState& gs, rt::World& w);
// Removes this device's `p1`, when there is one; a gift it still had
// pending goes back to the stock.
void remove_local_player(rt::World& w);
// Removes the `p2` with that id; any other id is ignored.
void remove_peer_player(rt::World& w, std::int64_t id);
std::int64_t local_player_id(const rt::World& w);  // 0 none
std::int64_t peer_player_id(const rt::World& w);   // the first mirror, 0 none
// Every `p1` and `p2`.
int count_lan_players(const rt::World& w);

// The client's copy of the host's battle master: it makes itself the
// running battle, then takes the set-up values; a value out of its range
// falls back to the master's start value with a log line.
std::int64_t make_master_copy(GameState& gs, rt::World& w, const MasterSetup& setup);

// The client's copy of a projectile of the host, made from its set-up
// values after its first step there. Nothing is made (one log line, 0)
// unless the card is in the catalogue, the side 0 or 1, the lane 0..2, the
// level 0..5, the proficiency 0..4 and the position 0 or 1; any other value
// out of its range falls back to its start value with a log line.
std::int64_t make_bullet_copy(GameState& gs, rt::World& w, const BulletSetup& setup);

// Removes every battle master and AI whose `linked` is 0.
void clear_unlinked_battle(rt::World& w);

}  // namespace vpet
