#pragma once

namespace vpet {

struct GameState;

// A clock set back by more than this many seconds is punished...
inline constexpr double clock_setback_tolerance = 100;
// ...unless the shift lies within this window, which a daylight-saving
// change of one hour makes.
inline constexpr double daylight_saving_shift_min = 3590;
inline constexpr double daylight_saving_shift_max = 3610;

// Whether a gap of `gap_seconds` since the monster was last active (negative
// when the clock now stands earlier) is a set-back to punish.
bool is_clock_set_back(double gap_seconds);

// The real seconds between two moments `civil_gap_seconds` apart on the local
// clock, the first kept with UTC offset `offset_then`, the second read with
// `offset_now`: the end of summer time or a flight west sets the civil clock
// back while real time runs on. With either offset unknown, the civil gap.
double real_seconds_between(double civil_gap_seconds, double offset_then, double offset_now);

// Counts a clock set-back for the active monster. The first monster to meet
// a set-back raises the game-wide count and takes the fine of that count
// (nothing, then 10 % and 50 % of `money`); a monster meeting one that
// another monster already reported gets an empty message. Opens a message
// dialog on the primary dialog map either way.
void assert_time_warning(GameState& c);

}  // namespace vpet
