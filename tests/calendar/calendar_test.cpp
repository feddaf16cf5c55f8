/*
 * Checks the calendar functions, which keep a date and time as one double: whole days since
 * 1899-12-30 plus the fraction of the day. Values are made by date_create_datetime() or
 * parse_datetime(), moved by the date_inc functions, and read back through single getters, spans
 * or fields(), which shows a complete decomposition as one text. Two rules run through the cases:
 * rounding in the fraction must not surface as a wrong second, and the date functions clamp
 * out-of-range input with a log line while the parser refuses it in silence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/calendar/calendar.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// Puts the date and time down to the millisecond into one text, so a single comparison catches a
// wrong carry anywhere. It goes through date_decompose(), which logs when it has to clamp.
std::string fields(double dt) {
  const CivilTime c = date_decompose(dt);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour, c.minute,
                c.second, c.millisecond);
  return text;
}

TEST(Calendar, SerialDaysCountFromTheEndOf1899) {
  struct Case {
    int y, mo, d;
    double dt;
  };
  // 1900-03-01 is 61 because 1900 has no leap day: 2 + 31 + 28. The comparison is exact, as a
  // double holds whole days of this size without rounding.
  const Case cases[] = {
      {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2}, {1900, 3, 1, 61}, {2000, 1, 1, 36526},
      {2025, 1, 1, 45658}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(date_create_datetime(c.y, c.mo, c.d, 0, 0, 0), c.dt) << c.y << "-" << c.mo << "-" << c.d;
  }
  EXPECT_EQ(fields(0), "1899-12-30 00:00:00.000");
  EXPECT_EQ(date_create_datetime(2025, 1, 1, 18, 0, 0), 45658.75);
}

TEST(Calendar, WeekdayDayOfYearWeekAndHourOfYear) {
  struct Case {
    int y, mo, d, h;
    int weekday, day_of_year, week, hour_of_year;
  };
  // Weekdays start with 0 for Sunday, days of the year with 1. The week is the number of Sundays
  // so far in the year: by 2024-02-29 there were eight, from January 7 to February 25.
  const Case cases[] = {
      {2025, 1, 1, 0, 3, 1, 0, 0},          // a Wednesday: before the first Sunday
      {2025, 1, 4, 23, 6, 4, 0, 95},        // the Saturday still in week 0
      {2025, 1, 5, 0, 0, 5, 1, 96},         // the first Sunday opens week 1
      {2023, 1, 1, 5, 0, 1, 1, 5},          // a year that starts on Sunday has no week 0
      {2023, 12, 31, 12, 0, 365, 53, 8748}, // the last day of a common year
      {2024, 2, 29, 0, 4, 60, 8, 1416},     // leap day, a Thursday
      {2024, 3, 1, 0, 5, 61, 8, 1440},
      {2024, 12, 31, 23, 2, 366, 52, 8783}, // the last hour of a leap year
      {2000, 12, 31, 0, 0, 366, 53, 8760},  // 2000 is a leap year
      {1900, 12, 31, 0, 1, 365, 52, 8736},  // 1900 is not
      {1899, 12, 30, 0, 6, 364, 52, 8712},  // day 0 was a Saturday
      {1900, 1, 1, 0, 1, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.mo) + "-" + std::to_string(c.d));
    // The extra 30 minutes and 15 seconds must drop out of the results. Hours count from 0:
    // 2025-01-04 23:30:15 is 3 x 24 + 23 = 95.
    const double dt = date_create_datetime(c.y, c.mo, c.d, c.h, 30, 15);
    EXPECT_EQ(date_get_weekday(dt), c.weekday);
    EXPECT_EQ(date_get_day_of_year(dt), c.day_of_year);
    EXPECT_EQ(date_get_week(dt), c.week);
    EXPECT_EQ(date_get_hour_of_year(dt), c.hour_of_year);
  }
}

TEST(Calendar, WeekRisesExactlyOnSundays) {
  for (int y : {1900, 2023, 2024, 2025, 2100}) {
    SCOPED_TRACE(y);
    double dt = date_create_datetime(y, 1, 1, 12, 0, 0);
    int week = date_get_week(dt);
    // January 1 is in week 1 if it is a Sunday, otherwise in week 0. From there the loop goes day
    // by day and expects the week to rise by 1 on a Sunday and to stay on other days.
    EXPECT_EQ(week, date_get_weekday(dt) == 0 ? 1 : 0);
    while (true) {
      const double next = dt + 1;
      if (date_get_year(next) != y) break;
      EXPECT_EQ((date_get_weekday(dt) + 1) % 7, date_get_weekday(next));
      EXPECT_EQ(date_get_week(next), week + (date_get_weekday(next) == 0 ? 1 : 0)) << fields(next);
      dt = next;
      week = date_get_week(dt);
    }
    EXPECT_LE(week, 53);
    EXPECT_EQ(date_get_day_of_year(dt), is_leap_year(y) ? 366 : 365);
  }
}

TEST(Calendar, HourOfYearRunsThroughEveryHourOfALeapYear) {
  double dt = date_create_datetime(2024, 1, 1, 0, 0, 0);
  for (int h = 0; h < 8784; ++h) {
    ASSERT_EQ(date_get_hour_of_year(dt), h) << fields(dt);
    // Adds to the previous result instead of starting from January 1 each time, so rounding could
    // build up over the 366 x 24 = 8784 hours.
    dt = date_inc_hour(dt, 1);
  }
  EXPECT_EQ(fields(dt), "2025-01-01 00:00:00.000");
  EXPECT_EQ(date_get_hour_of_year(dt), 0);
}

TEST(Calendar, CreatedDateTimesDecomposeToTheirFields) {
  struct Case {
    int y, mo, d, h, mi, s;
  };
  const Case cases[] = {{2025, 6, 15, 23, 59, 59}, {2024, 12, 31, 23, 59, 59}, {2024, 2, 29, 0, 0, 1},
                        {1900, 1, 1, 0, 0, 0},     {9999, 12, 31, 23, 59, 59}, {2038, 1, 19, 3, 14, 8},
                        {1899, 12, 30, 12, 0, 0}};
  for (const auto& c : cases) {
    const double dt = date_create_datetime(c.y, c.mo, c.d, c.h, c.mi, c.s);
    SCOPED_TRACE(fields(dt));
    EXPECT_EQ(date_get_year(dt), c.y);
    EXPECT_EQ(date_get_month(dt), c.mo);
    EXPECT_EQ(date_get_day(dt), c.d);
    EXPECT_EQ(date_get_hour(dt), c.h);
    EXPECT_EQ(date_get_minute(dt), c.mi);
    EXPECT_EQ(date_get_second(dt), c.s);
  }
}

TEST(Calendar, EverySecondOfADayReadsBackAsItself) {
  const double midnight = date_create_datetime(2031, 7, 4, 0, 0, 0);
  double stepped = midnight;
  for (int s = 0; s < 86400; ++s) {
    // Two routes to the same second: one division from midnight, and s small additions. 1 / 86400
    // has no exact binary form, so the two doubles may differ.
    const double direct = midnight + s / 86400.0;
    const CivilTime a = date_decompose(direct);
    ASSERT_EQ(a.hour * 3600 + a.minute * 60 + a.second, s) << fields(direct);
    // Many small additions pile up rounding; the reading must still be exact.
    const CivilTime b = date_decompose(stepped);
    ASSERT_EQ(b.hour * 3600 + b.minute * 60 + b.second, s) << fields(stepped);
    ASSERT_EQ(b.millisecond, 0);
    stepped = date_inc_second(stepped, 1);
  }
  EXPECT_EQ(fields(stepped), "2031-07-05 00:00:00.000");
}

TEST(Calendar, ARoundingErrorBelowASecondReadsAsThatSecond) {
  const double dt = date_create_datetime(2025, 3, 10, 12, 34, 56);
  // The offsets are in days: 1e-9 is about 0.09 ms, and nextafter gives the closest double below,
  // under a microsecond away. These are less than half a millisecond, so they must round to
  // :56.000 and not show as :55.999.
  for (double below : {dt - 1e-9, std::nextafter(dt, 0.0), dt - 1e-10}) {
    EXPECT_EQ(fields(below), "2025-03-10 12:34:56.000");
  }
  // Just short of midnight at a year's end carries into the next year, not second 60.
  const double last = date_create_datetime(2024, 12, 31, 23, 59, 59) + 0.9999 / 86400;
  EXPECT_EQ(fields(last), "2025-01-01 00:00:00.000");
  EXPECT_EQ(date_get_day_of_year(last), 1);
  EXPECT_EQ(date_get_week(last), 0);
  EXPECT_EQ(fields(dt + 0.25 / 86400), "2025-03-10 12:34:56.250");
}

TEST(Calendar, AddingTimeCrossesDaysMonthsAndYears) {
  const double eve = date_create_datetime(2024, 12, 31, 23, 0, 0);
  EXPECT_EQ(fields(date_inc_hour(eve, 1)), "2025-01-01 00:00:00.000");
  // 366 days back from the last day of a leap year is the same day one year earlier.
  EXPECT_EQ(fields(date_inc_hour(eve, -24 * 366)), "2023-12-31 23:00:00.000");
  EXPECT_EQ(fields(date_inc_minute(date_create_datetime(2025, 1, 1, 0, 0, 0), -1)), "2024-12-31 23:59:00.000");
  EXPECT_EQ(fields(date_inc_minute(date_create_datetime(2024, 2, 28, 23, 30, 0), 45)), "2024-02-29 00:15:00.000");
  EXPECT_EQ(fields(date_inc_second(eve, 3600.5)), "2025-01-01 00:00:00.500");
  EXPECT_EQ(fields(date_inc_hour(eve, 0.5)), "2024-12-31 23:30:00.000");
}

TEST(Calendar, RepeatedFractionalStepsLandOnTheWholeTime) {
  const double start = date_create_datetime(2025, 8, 1, 9, 0, 0);
  double dt = start;
  // 36000 steps of 1/60 s make 600 s. The stored value must be finer than a millisecond: rounding
  // each step to 17 ms would end at 612 s.
  for (int i = 0; i < 60 * 600; ++i) dt = date_inc_second(dt, 1.0 / 60);
  EXPECT_EQ(fields(dt), "2025-08-01 09:10:00.000");
  EXPECT_EQ(date_second_span(start, dt), 600);
}

TEST(Calendar, SpansAreAbsoluteAndWholeUnitsComeOutWhole) {
  struct Case {
    double a, b;
    double seconds, minutes, hours, days;
  };
  const double base = date_create_datetime(2025, 1, 1, 0, 0, 0);
  // So late a date has a serial number above 2.5 million, where neighbouring doubles are about 40
  // microseconds apart; the spans must still come out as whole seconds.
  const double far = date_create_datetime(9000, 6, 15, 7, 0, 0);
  const Case cases[] = {
      {base, date_inc_hour(base, 1), 3600, 60, 1, 1.0 / 24},
      {date_inc_hour(base, 1), base, 3600, 60, 1, 1.0 / 24},
      {base, date_inc_minute(base, 90), 5400, 90, 1.5, 1.0 / 16},
      {base, date_inc_hour(base, 48), 172800, 2880, 48, 2},
      {far, date_inc_hour(far, 5), 18000, 300, 5, 5.0 / 24},
      {base, date_inc_second(base, 1), 1, 1.0 / 60, 1.0 / 3600, 1.0 / 86400},
      {base, base, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fields(c.a) + " to " + fields(c.b));
    EXPECT_EQ(date_second_span(c.a, c.b), c.seconds);
    EXPECT_EQ(date_minute_span(c.a, c.b), c.minutes);
    EXPECT_EQ(date_hour_span(c.a, c.b), c.hours);
    EXPECT_DOUBLE_EQ(date_day_span(c.a, c.b), c.days);
  }
}

TEST(Calendar, DaysInMonthFollowTheGregorianLeapRule) {
  struct Case {
    int y, m, days;
  };
  // Months 0 and 13 give 0 days. 1900 and 2100 are divisible by 100 but not by 400, so their
  // February has 28.
  const Case cases[] = {{2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29}, {2100, 2, 28},
                        {2025, 1, 31}, {2025, 4, 30}, {2025, 12, 31}, {2025, 0, 0},   {2025, 13, 0}};
  for (const auto& c : cases) EXPECT_EQ(days_in_month(c.y, c.m), c.days) << c.y << "-" << c.m;
}

TEST(Calendar, OutOfRangeDateTimesAreClampedWithOneLogLine) {
  struct Case {
    double dt;
    const char* reads;
  };
  const Case cases[] = {
      {nan, "1899-12-30 00:00:00.000"},
      {-1, "1899-12-30 00:00:00.000"},
      {-inf, "1899-12-30 00:00:00.000"},
      {3e6, "9999-12-31 23:59:59.999"},
      {inf, "9999-12-31 23:59:59.999"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(fields(c.dt), c.reads) << c.dt;
    EXPECT_EQ(log.lines().size(), 1u) << c.dt;
    // Cleared so that the count below covers the two getters, one line for each.
    log.clear();
    EXPECT_GE(date_get_week(c.dt), 0);
    EXPECT_GE(date_get_hour_of_year(c.dt), 0);
    EXPECT_EQ(log.lines().size(), 2u) << c.dt;
  }
  LogCapture quiet;
  fields(date_create_datetime(2025, 5, 5, 5, 5, 5));
  EXPECT_TRUE(quiet.lines().empty());
}

TEST(Calendar, BadCountsLeaveTheDateTimeAlone) {
  const double dt = date_create_datetime(2025, 5, 5, 5, 5, 5);
  LogCapture log;
  // Adding an infinite or NaN count would destroy the date, so it comes back unchanged, with one
  // log line per call.
  EXPECT_EQ(date_inc_hour(dt, nan), dt);
  EXPECT_EQ(date_inc_minute(dt, inf), dt);
  EXPECT_EQ(date_inc_second(dt, -inf), dt);
  EXPECT_EQ(log.lines().size(), 3u);
  log.clear();
  // A NaN date reads as day 0. The right-hand call passes a valid 0 and logs nothing, hence one
  // line for the pair.
  EXPECT_EQ(date_second_span(nan, dt), date_second_span(0, dt));
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(Calendar, FieldsOutOfRangeAreClampedWithALogLine) {
  struct Case {
    int y, mo, d, h, mi, s;
    const char* reads;
  };
  // Fields are clamped, not carried: 24:60:60 becomes 23:59:59 of the same day. The day is held to
  // the length of its month, so February 30 becomes the 28th or 29th by the year. 1800 ends at day
  // 0, 1899-12-30, not at January 1 of 1899.
  const Case cases[] = {
      {2025, 2, 30, 10, 0, 0, "2025-02-28 10:00:00.000"},  {2024, 2, 30, 10, 0, 0, "2024-02-29 10:00:00.000"},
      {2025, 13, 1, 0, 0, 0, "2025-12-01 00:00:00.000"},   {2025, 0, 0, 0, 0, 0, "2025-01-01 00:00:00.000"},
      {2025, 6, 1, 24, 60, 60, "2025-06-01 23:59:59.000"}, {10000, 1, 1, 0, 0, 0, "9999-01-01 00:00:00.000"},
      {1800, 1, 1, 0, 0, 0, "1899-12-30 00:00:00.000"},
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(fields(date_create_datetime(c.y, c.mo, c.d, c.h, c.mi, c.s)), c.reads);
    EXPECT_GE(log.lines().size(), 1u) << c.reads;
  }
}

TEST(Calendar, ParsesExactlyTheHeadlessToolsFormat) {
  struct Good {
    const char* text;
    const char* reads;
  };
  const Good good[] = {
      {"2025-01-01 00:00:00", "2025-01-01 00:00:00.000"},
      {"2024-02-29 23:59:59", "2024-02-29 23:59:59.000"},
      {"1899-12-30 00:00:00", "1899-12-30 00:00:00.000"},
      {"9999-12-31 23:59:59", "9999-12-31 23:59:59.000"},
  };
  for (const auto& g : good) {
    const auto dt = parse_datetime(g.text);
    ASSERT_TRUE(dt.has_value()) << g.text;
    EXPECT_EQ(fields(*dt), g.reads);
  }
  EXPECT_EQ(parse_datetime("2025-01-01 18:00:00"), 45658.75);
  // The parser wants 19 characters with fixed separators, and does not trim, clamp or carry:
  // February 30 is refused here, where date_create_datetime() would turn it into the 28th.
  const char* bad[] = {"",
                       "2025-01-01",
                       "2025-1-01 00:00:00",
                       "2025-01-01T00:00:00",
                       "2025-01-01 00:00",
                       " 2025-01-01 00:00:00",
                       "2025-01-01 00:00:00 ",
                       "2025-01-01 00:00:000",
                       "2025/01/01 00:00:00",
                       "+025-01-01 00:00:00",
                       "2025-0a-01 00:00:00",
                       "2025-00-10 00:00:00",
                       "2025-13-10 00:00:00",
                       "2025-02-30 00:00:00",
                       "2023-02-29 12:00:00",
                       "2025-01-00 00:00:00",
                       "2025-01-01 24:00:00",
                       "2025-01-01 00:60:00",
                       "2025-01-01 00:00:60",
                       "1899-12-29 23:59:59",
                       "0000-01-01 00:00:00"};
  LogCapture log;
  for (const char* b : bad) EXPECT_FALSE(parse_datetime(b).has_value()) << '"' << b << '"';
  // The explicit length of 20 keeps the zero byte in the view; without it the view would end after
  // 19 characters and the text would parse.
  EXPECT_FALSE(parse_datetime(std::string_view("2025-01-01 00:00:00\0", 20)).has_value());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace vpet
