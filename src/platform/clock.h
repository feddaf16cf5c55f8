#pragma once
#include <cmath>

namespace vpet {

// UTC offsets lie within 18 hours either way; a stored offset outside that
// (or not finite) is unknown.
inline constexpr double utc_offset_limit = 18 * 3600;
// What a clock answers, and a record holds, when the offset is not known.
inline constexpr double utc_offset_unknown = 99999;
inline bool utc_offset_known(double seconds) {
  return std::isfinite(seconds) && std::fabs(seconds) <= utc_offset_limit;
}

// The only source of time. `now` is local civil time as days since
// 1899-12-30 00:00; `utc_offset` is how many seconds that local time is
// ahead of UTC at this moment (3600 in Central European winter time, -18000
// in New York's), so a change of time zone or daylight saving shows in it;
// `monotonic` is seconds from an arbitrary start, for time-outs.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  virtual double utc_offset() const = 0;
  virtual double monotonic() const = 0;
};

}  // namespace vpet
