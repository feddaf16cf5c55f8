#pragma once

#include "platform/runtime/ds.h"

namespace vpet {

// The 2048 game and its results.
struct Game2048Fields {
  rt::Map game_2048_map;  // the whole game, made by setup_2048; never saved
  double game_2048_daily_goal = 0;           // today's points goal
  double game_2048_daily_goal_complete = 0;  // saved, restored on the same day only
  double game_2048_highscore = 0;
  double game_2048_undo = 0;  // requested by the undo button, consumed by the next step
  double game_2048_undo_count = 3;
};

}  // namespace vpet
