#include "pet/daily.h"

#include "platform/calendar/calendar.h"
#include "state/control.h"

namespace vpet {

double get_day_key(double dt) {
  return date_get_day(dt) + 100.0 * date_get_month(dt) + 1000.0 * date_get_year(dt);
}

double get_week_key(double dt) {
  return date_get_week(dt) + 100.0 * date_get_month(dt) + 1000.0 * date_get_year(dt);
}

void generate_daily(Control& c, rt::World& w) {
  const double now = w.clock.now();
  c.tournament_daily_date = get_day_key(now);
  c.tournament_weekly_date = get_week_key(now);
  // The battles, tournaments, world map and 2048 goal are generated here
  // once the content generator lands; until then the map stays empty.
  c.battles_map.clear();
  // The content is seeded by the keys; play must not follow that sequence.
  w.rng.seed_fresh();
}

}  // namespace vpet
