#include <gtest/gtest.h>

#include <ctime>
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
  clock.advance_seconds(30);
  EXPECT_EQ(date_second_span(earlier, clock.now()), 30);
  EXPECT_EQ(clock.monotonic(), before + 30);
}

TEST(ManualClock, NeverRunsBackward) {
  ManualClock clock;
  const double now = clock.now();
  LogCapture log;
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
  const double expected = date_create_datetime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  // Read right after, so only the time between the two calls separates them.
  EXPECT_LT(date_second_span(expected, clock.now()), 5);
  const double a = clock.monotonic();
  const double b = clock.monotonic();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
}

}  // namespace
}  // namespace vpet
