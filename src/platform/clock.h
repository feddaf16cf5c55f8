#pragma once

namespace vpet {

// The only source of time. `now` is local civil time as days since
// 1899-12-30 00:00; `monotonic` is seconds from an arbitrary start, for time-outs.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  virtual double monotonic() const = 0;
};

}  // namespace vpet
