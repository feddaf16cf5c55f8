#pragma once
#include <chrono>

#include "platform/clock.h"

namespace vpet {

// The device's clock: `now` is the local civil time the OS reports (so a
// change of time zone or daylight saving shows as a jump, as on the device's
// own clock); `monotonic` counts seconds from this clock's construction.
class SystemClock final : public Clock {
 public:
  SystemClock();
  double now() const override;
  // From the local and the UTC calendar of the same second; unknown when
  // the system cannot give either.
  double utc_offset() const override;
  double monotonic() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to: tests and the headless tool.
// Setting the date-time is a jump of the calendar (the player changing the
// device's clock) and leaves the monotonic time alone; advancing moves both.
// Its UTC offset is 0 until a test sets another (a trip across time zones,
// the end of summer time).
class ManualClock final : public Clock {
 public:
  // 2025-01-01 00:00:00.
  ManualClock();
  explicit ManualClock(double now, double monotonic = 0.0);
  double now() const override;
  double utc_offset() const override { return utc_offset_; }
  double monotonic() const override { return monotonic_; }

  void set(double now);
  // Seconds ahead of UTC, taken as they are (an unknown offset included).
  void set_utc_offset(double seconds) { utc_offset_ = seconds; }
  // Seconds forward; a negative, NaN or infinite amount is ignored with a log
  // line, since monotonic time never runs back.
  void advance_seconds(double s);

 private:
  // The calendar is the last set date-time plus the seconds advanced since,
  // so many small steps do not pile up rounding in days.
  double base_;
  double since_base_ = 0.0;
  double monotonic_;
  double utc_offset_ = 0.0;
};

}  // namespace vpet
