#pragma once
#include <array>

#include "platform/runtime/fwd.h"
#include "platform/runtime/object.h"

namespace vpet {

struct GameState;
class battle_player;

// A played card flying along its lane.
//
// Stand-in until the projectile lands: it carries what its maker sets and
// what the battle master touches (`has_moved`, `energy`), and its step does
// nothing.
class bullet_obj : public rt::Object {
 public:
  explicit bullet_obj(GameState& gs) : gs_(gs) {}
  GameState& game() const { return gs_; }

  double bullet_id = -1;  // the card, -1 does nothing
  double side = 0;
  double lane = 0;
  double mov_direction = 1;  // -1 towards 0 (side 0), +1 towards the field's far end
  double field_pos = -1;
  double player_master_pos = 0;
  double player_master = -1;  // the owning battle player
  double battle_master = -1;  // the battle_control
  double card_level = 0;
  double ele_prof_factor = 2;
  double energy = 1;
  double has_moved = 0;  // cleared by the master each unpaused step
  double dont_sync_instance_destroy = 0;

 private:
  GameState& gs_;
};

// Makes the projectile of `card` in `lane` for `caller`, with the card's
// level (always from the active monster's pool) and its proficiency for the
// caller's elements. A card below 0 becomes card 0.
bullet_obj& create_bullet(GameState& gs, rt::World& w, battle_player& caller, double card, double lane);

// As create_bullet with the level and proficiency given. Side 0 starts at
// the field's far end moving towards 0, side 1 at 0 moving away. Checks
// nothing else: cost, cooldowns and lanes are the caller's.
// Appends "create_bullet_ext <card> <lane> <level> <proficiency> side <s>
// position <p>" to `battle_stand_in_calls` until the projectile lands.
bullet_obj& create_bullet_ext(GameState& gs, rt::World& w, battle_player& caller, double card, double lane,
                              double level, double proficiency);

}  // namespace vpet
