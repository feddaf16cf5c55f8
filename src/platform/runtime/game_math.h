#pragma once

namespace vpet::rt {

// The game's one rounding "to the nearest whole number": exact halves go
// away from zero (91.5 -> 92, -2.5 -> -3), the same on every device.
// NaN stays NaN.
double round_nearest(double v);

}  // namespace vpet::rt

namespace vpet {
using rt::round_nearest;
}  // namespace vpet
