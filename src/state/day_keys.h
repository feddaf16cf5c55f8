#pragma once

namespace vpet {

// The keys that seed the day's and the week's content, of the local date:
// day of month + 100 x month + 1000 x year, and
// week of the year + 100 x month + 1000 x year (weeks start on Sunday).
// Every device must agree on them. They are stored as
// `tournament_daily_date` and `tournament_weekly_date` and decide which
// competition states survive a load.
double get_day_key(double dt);
double get_week_key(double dt);

}  // namespace vpet
