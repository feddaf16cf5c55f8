/*
 * Converts between calendar fields, text and a day count with a fraction for the time of day.
 * Dates pass through a count of days from 1970 that is shifted to start at 1899-12-30. Functions
 * that take a date-time first send it through checked, which forces it into the supported range
 * and logs under the name it is given. Reading fields or spans then works on whole milliseconds,
 * so rounding happens once, before any division. The only shared state is constant.
 */
#include "platform/calendar/calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/log.h"

namespace vpet {
namespace {

constexpr std::int64_t ms_per_day = 86400000;
// The last millisecond inside the range, one before date_end, so clamped values still read as
// 9999-12-31.
constexpr std::int64_t last_ms = static_cast<std::int64_t>(date_end) * ms_per_day - 1;

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t days_from_civil(std::int64_t y, int m, int d) {
  // The year is counted from March, which puts the leap day at its end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Integer division truncates toward zero, so negative years are shifted by 399 first to round
  // down: year -1 falls in era -1, not 0.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Days since 1 March. The 153/5 step yields the uneven month starts 0, 31, 61, 92 and so on
  // without a table.
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Ymd {
  int y, m, d;
};

// The inverse of days_from_civil. For -25569: z becomes 693899, era 4, doe 109511, yoe 299, doy
// 304 and mp 9, which gives 1899-12-30.
Ymd civil_from_days(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days gathered so far in the era before dividing by 365, so the last day of
  // a leap year does not spill into the next year.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted with the year before, so they get their year back here.
  return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

// Comes to -25569. Add it to turn a date-time's day into days since 1970, subtract it for the way
// back.
const std::int64_t epoch_days = days_from_civil(1899, 12, 30);

// Days since 1899-12-30 of a valid date.
std::int64_t day_number(int y, int m, int d) { return days_from_civil(y, m, d) - epoch_days; }

// NaN is spelt out here because the text std::to_string gives for it varies between platforms.
std::string show(double v) {
  if (std::isnan(v)) return "NaN";
  return std::to_string(v);
}

// The date-time brought into the supported range, logging when it was not.
double checked(double dt, const char* what) {
  // NaN must be tested first: it compares false with both limits and would pass through as valid.
  // Infinities are caught by the range tests below.
  if (std::isnan(dt)) {
    log_line(std::string("calendar: ") + what + " got a NaN date-time, using 1899-12-30 00:00");
    return date_min;
  }
  if (dt < date_min) {
    log_line(std::string("calendar: ") + what + " got date-time " + show(dt) + " before 1899-12-30, clamped");
    return date_min;
  }
  if (dt >= date_end) {
    log_line(std::string("calendar: ") + what + " got date-time " + show(dt) + " after 9999-12-31, clamped");
    return static_cast<double>(last_ms) / ms_per_day;
  }
  return dt;
}

std::int64_t to_ms(double dt, const char* what) {
  const std::int64_t ms = std::llround(checked(dt, what) * static_cast<double>(ms_per_day));
  // Rounding can lift a value just under date_end onto the next midnight, so the result is held to
  // last_ms. Callers can rely on a count that is never negative.
  return std::clamp<std::int64_t>(ms, 0, last_ms);
}

// Expects valid fields and checks nothing. 2025-01-01 06:00 gives 45658 + 21600 / 86400 =
// 45658.25.
double make(int y, int mo, int d, int h, int mi, int s) {
  return static_cast<double>(day_number(y, mo, d)) + (h * 3600.0 + mi * 60.0 + s) / 86400.0;
}

// Works in milliseconds and snaps a sum within 10 microseconds of a whole
// millisecond onto it: a day is not a whole number of doubles, so adding
// 1/24 thousands of times would otherwise drift past a millisecond.
double inc(double dt, double n, double unit_ms, const char* what) {
  dt = checked(dt, what);
  if (!std::isfinite(n)) {
    log_line(std::string("calendar: ") + what + " got a count of " + show(n) + ", date-time unchanged");
    return dt;
  }
  const double exact = dt * static_cast<double>(ms_per_day) + n * unit_ms;
  const double whole = std::round(exact);
  // An exact sum of 3599999.9999 becomes 3600000, while a real fraction such as 0.5 ms is kept.
  const double ms = std::fabs(exact - whole) < 0.01 ? whole : exact;
  // Checked again because the sum itself may leave the range, for instance when hours are taken
  // from day 0.
  return checked(ms / static_cast<double>(ms_per_day), what);
}

double span_ms(double a, double b, const char* what) {
  // Both ends are clamped before the subtraction, so two infinities cannot produce NaN.
  const double d = std::fabs(checked(b, what) - checked(a, what));
  return static_cast<double>(std::llround(d * static_cast<double>(ms_per_day)));
}

// Day 0, 1899-12-30, was a Saturday.
int weekday(std::int64_t day) { return static_cast<int>((day + 6) % 7); }

// The day is relative to 1899-12-30, hence the shift before the year is looked up. 1 January gives
// 1.
int day_of_year(std::int64_t day) {
  const int y = civil_from_days(day + epoch_days).y;
  return static_cast<int>(day - day_number(y, 1, 1)) + 1;
}

// The caller must make sure that at + n lies within the text. Signs and spaces fail, and out may
// hold a partial number after a failure.
bool digits(std::string_view t, std::size_t at, std::size_t n, int& out) {
  out = 0;
  for (std::size_t i = at; i < at + n; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    out = out * 10 + (t[i] - '0');
  }
  return true;
}

}  // namespace

bool is_leap_year(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int days_in_month(int y, int m) {
  static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Must come before the table lookup, which would otherwise read outside the array.
  if (m < 1 || m > 12) return 0;
  return m == 2 && is_leap_year(y) ? 29 : days[m - 1];
}

double date_create_datetime(int y, int mo, int d, int h, int mi, int s) {
  const int cy = std::clamp(y, 1899, 9999);
  const int cmo = std::clamp(mo, 1, 12);
  // Year and month are clamped first because they set the day's limit: 31 April becomes 30 April.
  const int cd = std::clamp(d, 1, days_in_month(cy, cmo));
  const int ch = std::clamp(h, 0, 23);
  const int cmi = std::clamp(mi, 0, 59);
  const int cs = std::clamp(s, 0, 59);
  if (cy != y || cmo != mo || cd != d || ch != h || cmi != mi || cs != s) {
    log_line("calendar: date_create_datetime(" + std::to_string(y) + ", " + std::to_string(mo) + ", " +
             std::to_string(d) + ", " + std::to_string(h) + ", " + std::to_string(mi) + ", " + std::to_string(s) +
             ") has fields out of range, clamped");
  }
  // Year 1899 passes the field clamps, but its days before 30 December are still too early and are
  // raised to date_min here.
  return checked(make(cy, cmo, cd, ch, cmi, cs), "date_create_datetime");
}

CivilTime date_decompose(double dt) {
  const std::int64_t ms = to_ms(dt, "date_decompose");
  const Ymd ymd = civil_from_days(ms / ms_per_day + epoch_days);
  const std::int64_t in_day = ms % ms_per_day;
  CivilTime c;
  c.year = ymd.y;
  c.month = ymd.m;
  c.day = ymd.d;
  c.hour = static_cast<int>(in_day / 3600000);
  c.minute = static_cast<int>(in_day / 60000 % 60);
  c.second = static_cast<int>(in_day / 1000 % 60);
  c.millisecond = static_cast<int>(in_day % 1000);
  return c;
}

// These six getters each decompose afresh, and a bad value is logged as date_decompose. Code that
// needs several fields can call that once.
int date_get_year(double dt) { return date_decompose(dt).year; }
int date_get_month(double dt) { return date_decompose(dt).month; }
int date_get_day(double dt) { return date_decompose(dt).day; }
int date_get_hour(double dt) { return date_decompose(dt).hour; }
int date_get_minute(double dt) { return date_decompose(dt).minute; }
int date_get_second(double dt) { return date_decompose(dt).second; }

int date_get_weekday(double dt) { return weekday(to_ms(dt, "date_get_weekday") / ms_per_day); }

int date_get_day_of_year(double dt) { return day_of_year(to_ms(dt, "date_get_day_of_year") / ms_per_day); }

int date_get_hour_of_year(double dt) {
  const std::int64_t ms = to_ms(dt, "date_get_hour_of_year");
  return 24 * (day_of_year(ms / ms_per_day) - 1) + static_cast<int>(ms % ms_per_day / 3600000);
}

int date_get_week(double dt) {
  const std::int64_t day = to_ms(dt, "date_get_week") / ms_per_day;
  // With 1 January 2025 a Wednesday, Saturday the 4th gives (3 + 7 - 6) / 7 = 0 and Sunday the 5th
  // gives (4 + 7 - 0) / 7 = 1.
  return (day_of_year(day) - 1 + 7 - weekday(day)) / 7;
}

double date_inc_hour(double dt, double n) { return inc(dt, n, 3600000.0, "date_inc_hour"); }
double date_inc_minute(double dt, double n) { return inc(dt, n, 60000.0, "date_inc_minute"); }
double date_inc_second(double dt, double n) { return inc(dt, n, 1000.0, "date_inc_second"); }

// The spans have no sign and keep fractions: 90 minutes is 1.5 hours.
double date_second_span(double a, double b) { return span_ms(a, b, "date_second_span") / 1000.0; }
double date_minute_span(double a, double b) { return span_ms(a, b, "date_minute_span") / 60000.0; }
double date_hour_span(double a, double b) { return span_ms(a, b, "date_hour_span") / 3600000.0; }
double date_day_span(double a, double b) { return span_ms(a, b, "date_day_span") / 86400000.0; }

std::optional<double> parse_datetime(std::string_view t) {
  // The length is tested first, which keeps the fixed positions read here and by digits inside the
  // text.
  if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':' || t[16] != ':') {
    return std::nullopt;
  }
  int y, mo, d, h, mi, s;
  if (!digits(t, 0, 4, y) || !digits(t, 5, 2, mo) || !digits(t, 8, 2, d) || !digits(t, 11, 2, h) ||
      !digits(t, 14, 2, mi) || !digits(t, 17, 2, s)) {
    return std::nullopt;
  }
  // Hours, minutes and seconds need no lower test, since digits cannot yield a negative number.
  if (mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const double dt = make(y, mo, d, h, mi, s);
  // Only the lower end needs a test: four digits cannot express a year past 9999.
  if (dt < date_min) return std::nullopt;
  return dt;
}

}  // namespace vpet
