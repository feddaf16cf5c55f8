#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// How far beyond its drawn rectangle a device button takes the pointer.
inline constexpr double device_button_margin = 10;

// The device button under the pointer: the first of the nine rectangles of
// `setion2_button_pos`, in row order, taken relative to the device's origin
// (`section2_x`, `section2_y`, without the slot swipe's offset) and grown by
// `device_button_margin` on every side, that holds the pointer; -1 when
// none does (the pointer lies in a gap between buttons or off the device).
double get_button_id_section2(const GameState& c, const rt::World& w);

}  // namespace vpet
