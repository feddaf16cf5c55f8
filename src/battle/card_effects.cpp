#include "battle/card_effects.h"

#include <string>

#include "battle/projectile.h"
#include "platform/runtime/ds.h"
#include "state/game_state.h"

namespace vpet {

bool activate_bullet_effect(bullet_obj& p, double effect_id, double argument, std::int64_t partner) {
  p.game().battle_stand_in_calls.push_back("activate_bullet_effect " + rt::num_to_string(effect_id) + " " +
                                           rt::num_to_string(argument) + " on " + std::to_string(p.id()) +
                                           " partner " + std::to_string(partner));
  return false;
}

}  // namespace vpet
