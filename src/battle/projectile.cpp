#include "battle/projectile.h"

#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_values.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/card_progression.h"
#include "state/game_state.h"

namespace vpet {

bullet_obj& create_bullet(GameState& gs, rt::World& w, battle_player& caller, double card, double lane) {
  if (card < 0) card = 0;
  const double level = get_card_level(gs, gs, gs, card);
  const double proficiency = get_card_proficency(gs, gs, caller, card);
  return create_bullet_ext(gs, w, caller, card, lane, level, proficiency);
}

bullet_obj& create_bullet_ext(GameState& gs, rt::World& w, battle_player& caller, double card, double lane,
                              double level, double proficiency) {
  if (card < 0) card = 0;
  bullet_obj& b = w.create<bullet_obj>(0, 0, bullet_layer, gs);
  b.player_master = double(caller.id());
  b.battle_master = gs.battle_controller;
  b.side = caller.side;
  b.lane = lane;
  b.bullet_id = card;
  b.card_level = level;
  b.ele_prof_factor = proficiency;
  b.player_master_pos = caller.position;
  if (caller.side == 0) {
    const battle_control* master = w.find<battle_control>(instance_ref(gs.battle_controller));
    b.mov_direction = -1;
    b.field_pos = master ? master->field_width : battle_control::default_field_width;
  } else {
    b.mov_direction = 1;
    b.field_pos = 0;
  }
  gs.battle_stand_in_calls.push_back("create_bullet_ext " + rt::num_to_string(card) + " " + rt::num_to_string(lane) +
                                     " " + rt::num_to_string(level) + " " + rt::num_to_string(proficiency) +
                                     " side " + rt::num_to_string(caller.side) + " position " +
                                     rt::num_to_string(caller.position));
  return b;
}

}  // namespace vpet
