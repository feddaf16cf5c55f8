#pragma once
#include <array>

#include "state/menu_states.h"

namespace vpet {

inline constexpr int dialog_type_count = 18;  // dialog types 0..17
inline constexpr int misc_info_count = 2;

// The player's progress, saved with the player: the battle simulator, the
// tutorial flags, the one-time flags and the 2048 results.
struct ProgressFields {
  double batsim_stage = 0;
  double batsim_complete = 0;

  // Per menu_state 0..38: 1 = its tutorial pages were seen. Entry 31 also
  // marks the defence training's swipe hint as done.
  std::array<double, menu_state_count> menu_tutorial_complete{};
  // Per dialog type 0..17.
  std::array<double, dialog_type_count> dialog_tutorial_complete{};
  // One-time flags, misc_info_woke_by_tap and misc_info_rating_offered.
  std::array<double, misc_info_count> misc_info{};

  double game_2048_daily_goal_complete = 0;  // restored on the same day only
  double game_2048_highscore = 0;
};

}  // namespace vpet
