#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// A battle master's set-up values as the host sends them, before any check.
struct MasterSetup {
  double match_type = -1;
  double match_id = -1;
  std::array<double, 2> players{};  // on side 0 and side 1
  double reward_money = 0;
  double reward_xp = 0;
  double reward_food0 = -1;
  double reward_food1 = -1;
  double reward_card0 = -1;
  double reward_medal = -1;
  double field_wallpaper = -1;
};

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

// A table of values received for an instance, read in the types of its
// kind's table; a value the packet was too short for kept what the record
// held before (0 for a new copy).
struct ReceivedTable {
  std::int64_t target = 0;  // the instance; 0: a set-up whose copy is still to be made
  int object_type = 0;      // the target's kind (3 for a peer's player)
  int command = 0;          // cmd_setup, cmd_fast_sync, cmd_slow_sync or cmd_event
  int event_id = -1;        // cmd_event only
  // Read into a scratch copy: the record keeps what it held until the
  // table is accepted, and the receiver may clamp values here.
  std::vector<double>* values = nullptr;
};

// The battle's objects as LAN play reaches them. The battle stands above
// the LAN code, so the LAN code never includes it: it calls these, which
// the start-up fills (`battle_hooks` of the LAN fields). Ids are instance
// ids; 0 is none.
struct BattleHooks {
  // --- the presence of this device and of its peer
  // This device's player, made when there is none (hosting or joining).
  std::int64_t (*make_local_player)(GameState&, rt::World&) = nullptr;
  // A new mirror of the peer: on the host one per connected peer, on the
  // client the mirror of the host's player.
  std::int64_t (*make_peer_player)(GameState&, rt::World&) = nullptr;
  // A peer's mirror goes (the peer was dropped); any other id is ignored.
  void (*remove_peer_player)(rt::World&, std::int64_t id) = nullptr;
  // This device's player goes (leaving a LAN game).
  void (*remove_local_player)(rt::World&) = nullptr;
  std::int64_t (*local_player)(const rt::World&) = nullptr;
  std::int64_t (*peer_player)(const rt::World&) = nullptr;
  // The players of this device and its peers: what `number_of_players` counts.
  int (*count_players)(const rt::World&) = nullptr;

  // --- the battle
  // On the client: the copy of the host's battle master, made from its
  // set-up values (each checked; a bad one falls back with a log line). It
  // becomes the running battle, which the client's join then takes.
  std::int64_t (*make_master_copy)(GameState&, rt::World&, const MasterSetup&) = nullptr;
  // On the client: the copy of one of the host's projectiles (0 when its
  // values are refused).
  std::int64_t (*make_bullet_copy)(GameState&, rt::World&, const BulletSetup&) = nullptr;
  // The peer cleared its battle: every battle master and AI that does not
  // belong to a battle this device made or joined goes.
  void (*clear_unlinked_battle)(rt::World&) = nullptr;

  // --- what the synchronisation does with received tables
  // The object's table builder for the sending modes: gather the fast or
  // slow values into the record (1, 2; a player also its pending events),
  // or clear the trigger of the event just sent (7).
  void (*sync_object)(GameState&, rt::World&, std::int64_t id, int mode, int event_id) = nullptr;
  // A player's pending event that reached no peer (its send failed, or no
  // peer was there): its trigger clears, and a gift goes back to the stock.
  void (*event_not_sent)(GameState&, rt::World&, std::int64_t id, int event_id) = nullptr;
  // Checks a received table whole and applies it: the values into the
  // target's fields, or the event carried out; a set-up with no target
  // (a battle master, AI or projectile at a client) makes its copy from
  // the values. Answers the instance applied to, or 0 when the table is
  // refused (nothing written, nothing made; it logs why). Unset, the
  // packets' values are only kept in the records and no copy is made. Set,
  // it also keeps the accepted values in the target's record.
  std::int64_t (*apply_received)(GameState&, rt::World&, const ReceivedTable&) = nullptr;
};

}  // namespace vpet
