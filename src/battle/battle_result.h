#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;
class battle_control;

// Applies a finished battle once: the monster's statistics, the competition
// it belonged to, the rewards, experience and wear, the headline and the
// saves. The battle master guarantees the single call.
//
// Stand-in until the battle result lands: it marks the local player as
// post-battle and no longer ready (what the teardown relies on) and appends
// "apply_battle_resault <match_type> <match_id> <won>" to
// `battle_stand_in_calls`.
void apply_battle_resault(GameState& gs, rt::World& w, battle_control& master, double match_type, double match_id,
                          bool won);

}  // namespace vpet
