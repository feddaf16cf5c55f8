/*
 * Answers the points stored in the game's map and leaves the map unchanged.
 */
#include "training/game_2048.h"

#include "platform/runtime/ds.h"

namespace vpet {

double run_2048(rt::Map& game, rt::World&, double, double, double, double, double) { return game.num("points"); }

}  // namespace vpet
