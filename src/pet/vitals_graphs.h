#pragma once

#include "state/fields_home.h"
#include "state/fields_monster.h"
#include "state/fields_pet.h"

namespace vpet {

struct GameState;

// Samples of each vital kept for the information screen's graphs.
inline constexpr int vitals_graph_length = 40;

// Samples the three vitals into their graphs when any of them moved by more
// than 0.01 since its last sample (a last value of -1 is no sample yet and
// takes the current value first). A sample appends all three vitals, keeps
// the newest 40 of each graph and asks for the status section to be drawn
// anew. Answers how many of the three vitals moved (0..3).
double graph_auto_add_points(MonsterRecord& mon, MonsterDerivedFields& derived, HomeSceneFields& scene);
double graph_auto_add_points(GameState& c);

}  // namespace vpet
