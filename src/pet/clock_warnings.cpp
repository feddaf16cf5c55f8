/*
 * Tells a clock turned back from a harmless shift and makes the player pay for it. The caller
 * first strips the change of UTC offset from the civil gap, then tests what remains, and only on a
 * set-back raises the counts kept in the game state.
 */
#include "pet/clock_warnings.h"

#include <string>

#include "platform/clock.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"

namespace vpet {

bool is_clock_set_back(double gap_seconds) {
  // Written negated so that a NaN gap counts as no set-back; exactly -100 is still tolerated.
  if (!(gap_seconds < -clock_setback_tolerance)) return false;
  return !(gap_seconds >= -daylight_saving_shift_max && gap_seconds <= -daylight_saving_shift_min);
}

double real_seconds_between(double civil_gap_seconds, double offset_then, double offset_now) {
  if (!utc_offset_known(offset_then) || !utc_offset_known(offset_now)) return civil_gap_seconds;
  // With offsets of 7200 then 3600, a civil gap of -3590 becomes -3590 + 3600 = 10 real seconds.
  return civil_gap_seconds - (offset_now - offset_then);
}

void assert_time_warning(GameState& c) {
  c.mon_negative_time_warnings += 1;
  std::string message;
  // The game-wide count makes one change of the clock cost once, whichever
  // monster meets it first.
  if (c.mon_negative_time_warnings > c.negative_time_warnings) {
    c.negative_time_warnings += 1;
    // The count is already raised here, so the first set-back reads 1 and costs nothing; 1000
    // money becomes 900 at the second and 450 at the third.
    if (c.negative_time_warnings <= 1) {
      message = "Warning: The system clock changed. If it changes again you will be punished.";
    } else if (c.negative_time_warnings <= 2) {
      message =
          "Warning: The system clock changed. You have been Fined 10% of your currency. Continued violations will "
          "be worse.";
      c.money *= 0.9;
    } else if (c.negative_time_warnings <= 3) {
      message =
          "Warning: The system clock changed. You have been Fined 50% of your currency. Continued violations will "
          "be worse.";
      c.money *= 0.5;
    } else {
      message = "Warning: The system clock changed. Your monsters have been fully reset.";
    }
  }
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::message, message);
}

}  // namespace vpet
