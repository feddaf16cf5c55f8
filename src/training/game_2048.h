#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

// One step of the 2048 game held in `game` (`game_2048_map`): the four
// flags ask for a move by key in this step (1 left, right, up, down), a
// swipe on the drawn grid asks for one too, and `undo` 1 restores the last
// stored board and its points. Answers the points, which are also the map's
// "points".
//
// Stand-in until the 2048 game lands: it moves no tile, restores no board
// and answers the map's points as they stand.
double run_2048(rt::Map& game, rt::World& w, double left, double right, double up, double down, double undo);

}  // namespace vpet
