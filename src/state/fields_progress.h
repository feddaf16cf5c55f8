#pragma once
#include <array>
#include <string>

#include "state/menu_states.h"

namespace vpet {

inline constexpr int dialog_type_count = 18;  // dialog types 0..17
inline constexpr int misc_info_count = 2;

// The battle simulator's progress and the tutorial flags.
struct ProgressFields {
  double batsim_stage = 0;
  double batsim_step = 0;  // not saved
  double batsim_complete = 0;

  // Per menu_state 0..38: 1 = its tutorial pages were seen. Entry 31 also
  // marks the defence training's swipe hint as done.
  std::array<double, menu_state_count> menu_tutorial_complete{};
  // Per dialog type 0..17.
  std::array<double, dialog_type_count> dialog_tutorial_complete{};
  // One-time flags, misc_info_woke_by_tap and misc_info_rating_offered.
  std::array<double, misc_info_count> misc_info{};

  // The tutorial page on show (not saved).
  std::string menu_tutorial_string;
  double menu_tutorial_image_index = 0;
  double menu_tutorial_steps = 0;
};

}  // namespace vpet
