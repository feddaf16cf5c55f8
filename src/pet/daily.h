#pragma once

#include "platform/runtime/world.h"

namespace vpet {

class Control;

// The keys that seed the day's and the week's content, of the local date:
// day of month + 100 x month + 1000 x year, and
// week of the year + 100 x month + 1000 x year.
double get_day_key(double dt);
double get_week_key(double dt);

// Generates the day's and the week's battles, tournaments and world map from
// today's keys, stores the keys in `tournament_daily_date` and
// `tournament_weekly_date`, and leaves the generator with a fresh seed.
void generate_daily(Control& c, rt::World& w);

}  // namespace vpet
