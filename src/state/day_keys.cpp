/*
 * Packs calendar parts of a date-time into one number, so 5 March 2024 gives day key 2024305.
 */
#include "state/day_keys.h"

#include "platform/calendar/calendar.h"

namespace vpet {

double get_day_key(double dt) {
  return date_get_day(dt) + 100.0 * date_get_month(dt) + 1000.0 * date_get_year(dt);
}

double get_week_key(double dt) {
  return date_get_week(dt) + 100.0 * date_get_month(dt) + 1000.0 * date_get_year(dt);
}

}  // namespace vpet
