/*
 * Drives assert_time_warning and is_clock_set_back. The outcome of the first depends on the
 * monster's own count of set-backs and on the game-wide count, both as they stood before the call,
 * and it leaves its message for the dialog screen. The second judges a time gap by itself.
 */
#include "pet/clock_warnings.h"

#include <gtest/gtest.h>

#include "pet/time_fixture.h"
#include "state/dialog_requests.h"

namespace vpet {
namespace {

TEST(ClockWarnings, EachNewSetBackTakesItsFineOnce) {
  struct Case {
    double game_wide_before;
    const char* message;
    double money_after;  // from 1000
  };
  const Case cases[] = {
      {0, "Warning: The system clock changed. If it changes again you will be punished.", 1000},
      {1,
       "Warning: The system clock changed. You have been Fined 10% of your currency. Continued violations will be "
       "worse.",
       900},
      {2,
       "Warning: The system clock changed. You have been Fined 50% of your currency. Continued violations will be "
       "worse.",
       500},
      {3, "Warning: The system clock changed. Your monsters have been fully reset.", 1000},
      {7, "Warning: The system clock changed. Your monsters have been fully reset.", 1000},
  };
  for (const Case& k : cases) {
    TimeGame g;
    control& c = g.c();
    c.money = 1000;
    c.negative_time_warnings = k.game_wide_before;
    // Equal counts make the set-back a new one, so both rise. From 1, money falls from 1000 to
    // 900; from 3 and 7 it stays whole and the message reports a reset.
    c.mon_negative_time_warnings = k.game_wide_before;
    assert_time_warning(c);
    EXPECT_EQ(c.mon_negative_time_warnings, k.game_wide_before + 1);
    EXPECT_EQ(c.negative_time_warnings, k.game_wide_before + 1);
    EXPECT_EQ(c.money, k.money_after) << k.game_wide_before;
    EXPECT_EQ(c.dialog_screen, 1);
    EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_message);
    EXPECT_EQ(c.dialog_screen_map.text("message"), k.message);
  }
}

TEST(ClockWarnings, AMonsterMeetingASetBackAnotherReportedShowsAnEmptyMessage) {
  TimeGame g;
  control& c = g.c();
  c.money = 1000;
  c.negative_time_warnings = 2;     // two set-backs punished already
  c.mon_negative_time_warnings = 0;  // this monster was away for both
  // The monster's 0 lies behind the game-wide 2, so only its own count moves, by one step and
  // without a fine.
  assert_time_warning(c);
  EXPECT_EQ(c.mon_negative_time_warnings, 1);
  EXPECT_EQ(c.negative_time_warnings, 2);
  EXPECT_EQ(c.money, 1000);
  EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_message);
  EXPECT_EQ(c.dialog_screen_map.text("message", "absent"), "");
}

TEST(ClockWarnings, TheDaylightSavingWindowAndTheTolerance) {
  struct Case {
    double gap;
    bool set_back;
  };
  // The limits themselves are tolerated: -100 passes, -100.001 doesn't. So does -3610 to -3590, an
  // hour give or take ten seconds.
  for (const Case& k : {Case{0, false}, Case{5000, false}, Case{-100, false}, Case{-100.001, true},
                        Case{-3589.999, true}, Case{-3590, false}, Case{-3610, false}, Case{-3610.001, true}})
    EXPECT_EQ(is_clock_set_back(k.gap), k.set_back) << k.gap;
}

}  // namespace
}  // namespace vpet
