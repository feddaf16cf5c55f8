#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The full-screen state of `menu_state` (30 and up) at (x, y), the
// full-screen origin, with its back button, which Backspace also presses.
void draw_fullscreen_menu(GameState& c, rt::World& w, double x, double y);

}  // namespace vpet
