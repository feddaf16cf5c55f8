#pragma once
#include <optional>
#include <string_view>

namespace vpet {

// A date-time is local civil time as a real number of days since
// 1899-12-30 00:00 (proleptic Gregorian, no time zone, no daylight saving:
// it is built from the local calendar fields).
//
// The helpers accept date-times from 0 (1899-12-30 00:00) up to the last
// millisecond of 9999-12-31; anything else (NaN, infinity, out of range) is
// clamped into that range with one log line. A date-time is rounded to the
// nearest millisecond before it is taken apart, so a value a rounding error
// below a whole second reads as that second, never as second 59 of the
// minute before (nor as second 60).

inline constexpr double date_min = 0.0;
// 10000-01-01 00:00, the first date-time past the range.
inline constexpr double date_end = 2958466.0;

bool is_leap_year(int year);
// 0 when the month is not 1..12.
int days_in_month(int year, int month);

// Fields out of range (month 13, day 31 of April, hour 24, year 10000) are
// clamped to the nearest valid value, with one log line.
double date_create_datetime(int year, int month, int day, int hour, int minute, int second);

struct CivilTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};
CivilTime date_decompose(double dt);

int date_get_year(double dt);
int date_get_month(double dt);
int date_get_day(double dt);
int date_get_hour(double dt);
int date_get_minute(double dt);
int date_get_second(double dt);
// 0 Sunday .. 6 Saturday.
int date_get_weekday(double dt);
// 1-based.
int date_get_day_of_year(double dt);
// 0-based: 24 * (day of year - 1) + hour.
int date_get_hour_of_year(double dt);
// Weeks start on Sunday; the days before the year's first Sunday are week 0.
int date_get_week(double dt);

// Civil time has no gaps, so adding n hours always moves the fields by n hours.
// Sums that land on a whole millisecond are kept exactly on it, so repeated
// additions do not drift. A NaN or infinite count leaves the date-time as it
// is, with one log line.
double date_inc_hour(double dt, double n);
double date_inc_minute(double dt, double n);
double date_inc_second(double dt, double n);

// |b - a| in the unit, measured to the millisecond so that date-times a whole
// number of units apart give exactly that whole number.
double date_second_span(double a, double b);
double date_minute_span(double a, double b);
double date_hour_span(double a, double b);
double date_day_span(double a, double b);

// "YYYY-MM-DD HH:MM:SS" exactly (a real calendar date, 24-hour time), or
// nothing. Logs nothing: the caller says what was wrong with its input.
std::optional<double> parse_datetime(std::string_view text);

}  // namespace vpet
