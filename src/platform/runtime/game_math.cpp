#include "platform/runtime/game_math.h"

#include <cmath>

namespace vpet::rt {

// std::round takes halves away from zero whatever the
// current rounding mode, which is what the game needs.
double round_nearest(double v) { return std::round(v); }

}  // namespace vpet::rt
