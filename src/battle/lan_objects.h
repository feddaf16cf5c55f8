#pragma once
#include <array>
#include <cstdint>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;
struct MasterSetup;

// A projectile's set-up values as the host sends them, in the message's
// order, before any check.
struct BulletSetup {
  double mov_direction = 1;
  double field_pos = 0;
  double side = 0;
  double lane = 0;
  double bullet_id = 0;
  double card_level = 0;
  double ele_prof_factor = 2;
  double energy = 1;
  double player_master_pos = 0;
  std::array<double, 5> LAN_random{};
  double prev_lane_plus_one = 0;  // the lane before a lane change + 1, 0 none
  double speed_adjustment = 0;
};

// The battle's side of the LAN hooks (src/lan/battle_hooks.h): how LAN play
// makes, finds and removes the battle's objects.

// This device's `p1`, made on "battle_control_layer" when there is none.
std::int64_t make_local_player(GameState& gs, rt::World& w);
// A new `p2`, the mirror of a peer.
std::int64_t make_peer_player(GameState& gs, rt::World& w);
// Removes this device's `p1`, when there is one.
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
