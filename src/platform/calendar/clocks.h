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
  double monotonic() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

// A clock that moves only when told to: tests and the headless tool.
// Setting the date-time is a jump of the calendar (the player changing the
// device's clock) and leaves the monotonic time alone; advancing moves both.
class ManualClock final : public Clock {
 public:
  // 2025-01-01 00:00:00.
  ManualClock();
  explicit ManualClock(double now, double monotonic = 0.0);
  double now() const override;
  double monotonic() const override { return monotonic_; }

  void set(double now);
  // Seconds forward; a negative, NaN or infinite amount is ignored with a log
  // line, since monotonic time never runs back.
  void advance_seconds(double s);

 private:
  // The calendar is the last set date-time plus the seconds advanced since,
  // so many small steps do not pile up rounding in days.
  double base_;
  double since_base_ = 0.0;
  double monotonic_;
};

}  // namespace vpet
