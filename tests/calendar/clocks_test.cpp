/*
 * Checks a hand-driven clock and the operating system's clock: the calendar date, the monotonic
 * seconds and the offset from UTC that each gives. ManualClock moves when a test advances or sets
 * it, so its readings have known values. SystemClock is compared with the C library's reading
 * taken just before, with a few seconds of slack. ScopedTimeZone changes TZ for the whole process
 * and restores it when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <limits>

#include "platform/calendar/calendar.h"
#include "platform/calendar/clocks.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

TEST(ManualClock, StartsOnNewYear2025AtMonotonicZero) {
  ManualClock clock;
  EXPECT_EQ(clock.now(), date_create_datetime(2025, 1, 1, 0, 0, 0));
  EXPECT_EQ(clock.monotonic(), 0);
}

TEST(ManualClock, SixtyStepsASecondForAnHourLandOnTheHour) {
  const double start = date_create_datetime(2024, 12, 31, 23, 30, 0);
  ManualClock clock(start, 10);
  // A step of 1/60 has no exact binary form, so 216,000 of them pile up rounding. The date must
  // still read 00:30:00 in the new year; a total a hair short could read 00:29:59.
  for (int i = 0; i < 60 * 3600; ++i) clock.advance_seconds(1.0 / 60);
  EXPECT_EQ(date_hour_span(start, clock.now()), 1);
  EXPECT_EQ(date_get_year(clock.now()), 2025);
  EXPECT_EQ(date_get_hour(clock.now()), 0);
  EXPECT_EQ(date_get_minute(clock.now()), 30);
  EXPECT_EQ(date_get_second(clock.now()), 0);
  EXPECT_NEAR(clock.monotonic(), 3610, 1e-6);
}

TEST(ManualClock, SettingTheDateJumpsTheCalendarOnly) {
  ManualClock clock(date_create_datetime(2025, 3, 1, 8, 0, 0));
  clock.advance_seconds(90);
  const double before = clock.monotonic();
  const double earlier = date_create_datetime(2025, 2, 1, 8, 0, 0);
  clock.set(earlier);
  EXPECT_EQ(clock.now(), earlier);
  EXPECT_EQ(clock.monotonic(), before);
  // The monotonic count goes from 90 to 120 here, while the date runs on from the earlier day just
  // set.
  clock.advance_seconds(30);
  EXPECT_EQ(date_second_span(earlier, clock.now()), 30);
  EXPECT_EQ(clock.monotonic(), before + 30);
}

TEST(ManualClock, NeverRunsBackward) {
  ManualClock clock;
  const double now = clock.now();
  LogCapture log;
  // NaN fails every ordered comparison and infinity is positive, so a plain test for less than
  // zero would let both through. Each of the three values must leave both readings alone and log
  // one line.
  for (double bad : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    clock.advance_seconds(bad);
  }
  EXPECT_EQ(clock.now(), now);
  EXPECT_EQ(clock.monotonic(), 0);
  EXPECT_EQ(log.lines().size(), 3u);
}

TEST(SystemClock, ReadsTheLocalCalendarOfTheOperatingSystem) {
  SystemClock clock;
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&t, &local), nullptr);
  // tm counts years from 1900 and months from 0. Its seconds can reach 60 on a leap second, hence
  // the clamp to 59.
  const double expected = date_create_datetime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  // Read right after, so only the time between the two calls separates them.
  EXPECT_LT(date_second_span(expected, clock.now()), 5);
  const double a = clock.monotonic();
  const double b = clock.monotonic();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
}

TEST(ManualClock, KeepsTheUtcOffsetATestSets) {
  ManualClock clock;
  EXPECT_EQ(clock.utc_offset(), 0);
  const double now = clock.now();
  clock.set_utc_offset(19800);
  EXPECT_EQ(clock.utc_offset(), 19800);
  EXPECT_EQ(clock.now(), now) << "a new time zone alone does not move the clock";
  clock.advance_seconds(60);
  EXPECT_EQ(clock.utc_offset(), 19800);
}

// The process's time zone for the life of one test, as POSIX TZ texts say it.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // Copied into a string because the text getenv points to may change once setenv runs. With TZ
    // unset, old_ holds no value and the destructor removes the variable.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemClock, TheUtcOffsetFollowsTheTimeZone) {
  struct Case {
    const char* tz;
    double offset;
  };
  // POSIX names the hours west of UTC: "IST-5:30" is five and a half hours east.
  for (const Case& k : {Case{"UTC0", 0}, Case{"IST-5:30", 19800}, Case{"NST3:30", -12600},
                        Case{"CHAST-12:45", 45900}, Case{"HST10", -36000}}) {
    ScopedTimeZone zone(k.tz);
    SystemClock clock;
    EXPECT_EQ(clock.utc_offset(), k.offset) << k.tz;
    // The civil time less the offset is UTC.
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
    ASSERT_NE(gmtime_r(&t, &utc), nullptr);
    const double expected = date_create_datetime(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                                 utc.tm_min, utc.tm_sec > 59 ? 59 : utc.tm_sec);
    // At offset 19800 a civil 12:00 goes back to 06:30 UTC.
    EXPECT_LT(date_second_span(expected, date_inc_second(clock.now(), -clock.utc_offset())), 5) << k.tz;
  }
}

}  // namespace
}  // namespace vpet
