/*
 * Decides whether a number read from a save may be used, and what replaces it if not. A SaveCheck
 * carries a kind, a range and a name; accepts() judges the number, and described() words the rule
 * for the log. checked_value joins the two and logs only when it replaces something.
 */
#include "state/save_checks.h"

#include <cmath>

#include "platform/calendar/calendar.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

// The finite test is needed because infinity equals its own floor.
bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

std::string range_text(double lo, double hi) { return rt::num_to_string(lo) + ".." + rt::num_to_string(hi); }

}  // namespace

SaveCheck a_count() { return whole_in(0, save_limits::count, "a count"); }

SaveCheck a_statistic() { return real_in(0, save_limits::statistic, "a statistic"); }

SaveCheck a_date() {
  // The last millisecond before the calendar's end is still a date.
  return {SaveCheck::Kind::real_range, date_min, date_end - 1.0 / 86400000.0, "a date"};
}

bool SaveCheck::accepts(double v) const {
  if (!std::isfinite(v)) return false;
  switch (kind) {
    case Kind::any:
      return true;
    case Kind::whole_range:
      return whole(v) && v >= lo && v <= hi;
    case Kind::id_or_none:
      // -1 passes before the range is looked at, so it is accepted although lo is usually 0.
      return v == -1 || (whole(v) && v >= lo && v <= hi);
    case Kind::real_range:
    // Both kinds accept the same numbers; they differ only in what checked_value does with a
    // refused one.
    case Kind::clamped:
      return v >= lo && v <= hi;
    case Kind::sign:
      return v == -1 || v == 1;
  }
  return false;
}

std::string SaveCheck::described() const {
  switch (kind) {
    case Kind::any:
      return "a finite number";
    case Kind::whole_range:
    case Kind::real_range:
    case Kind::clamped:
      return std::string(what) + " (" + range_text(lo, hi) + ")";
    case Kind::sign:
      return std::string(what) + " (-1 or 1)";
    case Kind::id_or_none:
      return std::string("-1 or ") + what + " (" + range_text(lo, hi) + ")";
  }
  return what;
}

double checked_value(double v, double def, const SaveCheck& check, const std::string& source,
                     const std::string& section, const std::string& key) {
  if (check.accepts(v)) return v;
  // NaN and infinity have no nearest bound and take `def` even here. For 0..1, 1.3 gives 1 and -2
  // gives 0.
  if (check.kind == SaveCheck::Kind::clamped && std::isfinite(v)) {
    const double kept = v < check.lo ? check.lo : check.hi;
    log_line("save: " + source + " [" + section + "] " + key + " = " + rt::num_to_string(v) + " is outside " +
             check.described() + "; " + rt::num_to_string(kept) + " is used");
    return kept;
  }
  log_line("save: " + source + " [" + section + "] " + key + " = " + rt::num_to_string(v) + " is not " +
           check.described() + "; " + rt::num_to_string(def) + " is used");
  return def;
}

}  // namespace vpet
