/*
 * Supplies the date-time, UTC offset and monotonic seconds, either from the operating system or
 * from values set by hand. The system clock breaks an instant into local fields and rebuilds a
 * civil date-time from them through the calendar helpers. The manual clock adds advanced seconds
 * to a base date-time, and keeps its monotonic count apart so that setting the date leaves it
 * alone.
 */
#include "platform/calendar/clocks.h"

#include <cmath>
#include <ctime>
#include <string>

#include "platform/calendar/calendar.h"
#include "platform/log.h"

namespace vpet {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::now() const {
  using namespace std::chrono;
  // Read once, so that the whole seconds and the fraction describe the same instant.
  const auto t = system_clock::now();
  const std::time_t secs = system_clock::to_time_t(t);
  std::tm local{};
#ifdef _WIN32
  const bool ok = localtime_s(&local, &secs) == 0;
#else
  const bool ok = localtime_r(&secs, &local) != nullptr;
#endif
  if (!ok) {
    log_line("clock: the system cannot give the local time, using 2025-01-01 00:00");
    return date_create_datetime(2025, 1, 1, 0, 0, 0);
  }
  // to_time_t may round or truncate; take the fraction from the whole seconds it chose.
  double fraction = duration<double>(t - system_clock::from_time_t(secs)).count();
  // If to_time_t rounded up, the difference is negative and is dropped.
  if (!(fraction >= 0.0 && fraction < 1.0)) fraction = 0.0;
  // A leap second (tm_sec 60) reads as the last second of its minute.
  const int sec = local.tm_sec > 59 ? 59 : local.tm_sec;
  // tm_year counts from 1900 and tm_mon from 0.
  const double whole = date_create_datetime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                            local.tm_min, sec);
  return whole + fraction / 86400.0;
}

double SystemClock::utc_offset() const {
  const std::time_t secs = std::time(nullptr);
  std::tm local{}, utc{};
#ifdef _WIN32
  const bool ok = localtime_s(&local, &secs) == 0 && gmtime_s(&utc, &secs) == 0;
#else
  const bool ok = localtime_r(&secs, &local) != nullptr && gmtime_r(&secs, &utc) != nullptr;
#endif
  if (!ok) {
    log_line("clock: the system cannot give the local time or UTC; the UTC offset is unknown");
    // This value lies beyond utc_offset_limit, so utc_offset_known rejects it.
    return utc_offset_unknown;
  }
  // The two calendars of one second, read as civil date-times: their
  // difference is the offset, whatever the platform names its zones.
  const auto civil = [](const std::tm& t) {
    return date_create_datetime(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                                t.tm_sec > 59 ? 59 : t.tm_sec);
  };
  const double a = civil(utc), b = civil(local);
  const double span = date_second_span(a, b);
  // The span has no sign, so the order of the two restores it: local 12:00 against UTC 17:00 gives
  // -18000.
  return b >= a ? span : -span;
}

double SystemClock::monotonic() const {
  // Uses the steady clock, which does not jump when the system time is changed.
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

ManualClock::ManualClock() : ManualClock(date_create_datetime(2025, 1, 1, 0, 0, 0)) {}

ManualClock::ManualClock(double now, double monotonic) : base_(now), monotonic_(monotonic) {}

double ManualClock::now() const { return base_ + since_base_ / 86400.0; }

void ManualClock::set(double now) {
  base_ = now;
  // Without this reset, seconds advanced earlier would be added to the new date-time.
  since_base_ = 0.0;
}

void ManualClock::advance_seconds(double s) {
  // The negated comparison also catches NaN, which a plain s < 0 would let through.
  if (!(s >= 0.0) || !std::isfinite(s)) {
    log_line("clock: cannot advance by " + std::to_string(s) + " seconds, ignored");
    return;
  }
  since_base_ += s;
  monotonic_ += s;
}

}  // namespace vpet
