#pragma once

namespace vpet {

// How the monster's clock runs and how often the device clock was set back.
struct TimeKeepingFields {
  double monster_progression_speed_scale = 1;  // factor on age and experience progress
  double negative_time_warnings = 0;           // clock set-backs punished so far
};

}  // namespace vpet
