#include "battle/battle_result.h"

#include "battle/local_player.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

void apply_battle_resault(GameState& gs, rt::World& w, battle_control&, double match_type, double match_id,
                          bool won) {
  if (p1* local = w.first<p1>()) {
    local->post_battle = 1;
    local->ready = 0;
  }
  gs.battle_stand_in_calls.push_back("apply_battle_resault " + rt::num_to_string(match_type) + " " +
                                     rt::num_to_string(match_id) + " " + (won ? "1" : "0"));
}

}  // namespace vpet
