#pragma once

#include "platform/host.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The view and the section origins for one orientation and display.
struct ScreenLayout {
  double screen_layout = 0;  // 1 portrait, 0 landscape
  double view_w = 1024, view_h = 576;
  double section1_x = 0, section1_y = 0;
  double section2_x = 0, section2_y = 0;
  double section3_x = 0, section3_y = 0;
  double fullscreen_x = 0, fullscreen_y = 0;
};

// Orientation codes 1 and 3 are portrait, every other code landscape. The
// base area (576 x 1024 or 1024 x 576) is stretched along one axis to the
// display's aspect; the desktop always uses its test display (576 x 1152 or
// 1152 x 576).
ScreenLayout compute_screen_layout(double orientation, const Display& display, bool desktop);

// Lays the screen out for the current orientation (on phones taken from the
// display; on the desktop the developer key O turns it): `screen_layout` and
// the section origins. When the view's size changes it resizes the view,
// frees the frame's and the panel's caches, sets `screen_has_rotated`,
// turns the attack training's swipe path and, on the desktop, gives the
// window the test display's shape. A call that changes nothing resizes
// nothing. Run at the end of the start-up and in every step.
void set_screen_orientation(GameState& c, rt::World& w);

}  // namespace vpet
