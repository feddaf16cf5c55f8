/*
 * Works out the view size and section origins from orientation and display alone, then applies
 * them to the canvas, the text input and the game state. The costly part, with its freed caches
 * and swapped swipe path, runs only when the whole-pixel view size differs from the canvas's.
 */
#include "shell/layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "training/swipe_path.h"

namespace vpet {

namespace {

// Leaves -1 in the handle whether or not a surface was freed, so a second call does nothing. The
// range tests guard the cast to int.
void free_surface(rt::World& w, double& s) {
  if (std::isfinite(s) && s >= 0 && s < 1e9 && w.gfx.surface_exists(int(s))) w.gfx.surface_free(int(s));
  s = -1;
}

}  // namespace

ScreenLayout compute_screen_layout(double orientation, const Display& display, bool desktop) {
  ScreenLayout l;
  const bool portrait = orientation == 1 || orientation == 3;
  double long_side = std::max(display.width, display.height);
  double short_side = std::min(display.width, display.height);
  // A display without a positive short side also gets the test shape, which keeps the division
  // below away from zero.
  if (desktop || !(short_side > 0)) long_side = 1152, short_side = 576;
  const double B = 1024.0 / 576.0;
  const double A = long_side / short_side;
  if (portrait) {
    l.screen_layout = 1;
    l.view_w = 576, l.view_h = 1024;
    // Only one side grows, never below the base. With A = 2 the height becomes 1024 * 2 / 1.778 =
    // 1152; with A = 4/3 the width becomes 768.
    if (A > B)
      l.view_h = round_nearest(1024 * A / B);
    else if (A < B)
      l.view_w = round_nearest(576 * B / A);
    const double ox = (l.view_w - 576) / 2, oy = (l.view_h - 1024) / 2;
    l.section3_x = ox + 3, l.section3_y = oy + 3;
    l.section1_x = ox, l.section1_y = l.section3_y + 76;
    l.section2_x = ox + 3, l.section2_y = l.section1_y + 530 + 10;
    l.fullscreen_x = ox, l.fullscreen_y = oy;
  } else {
    l.screen_layout = 0;
    l.view_w = 1024, l.view_h = 576;
    if (A < B)
      l.view_h = round_nearest(576 * B / A);
    else if (A > B)
      l.view_w = round_nearest(1024 * A / B);
    // Half the extra space goes on each side: a 1152 wide view gives ox = 64, so section 3 starts
    // at 64 + 449 = 513.
    const double ox = (l.view_w - 1024) / 2, oy = (l.view_h - 576) / 2;
    l.section1_x = ox, l.section1_y = oy;
    l.section3_x = ox + 441 + 8, l.section3_y = oy + 3;
    l.section2_x = l.section3_x, l.section2_y = l.section3_y + 158 + 10;
    l.fullscreen_x = ox, l.fullscreen_y = oy;
  }
  return l;
}

void set_screen_orientation(GameState& c, rt::World& w) {
  const Display d = w.host.display();
  if (!w.profile.desktop()) c.orientation = d.orientation;
  const ScreenLayout l = compute_screen_layout(c.orientation, d, w.profile.desktop());
  Canvas& canvas = w.gfx.canvas();
  const int vw = int(l.view_w), vh = int(l.view_h);
  if (canvas.view_width() != vw || canvas.view_height() != vh) {
    canvas.set_view(vw, vh);
    w.text_input.set_view(vw, vh);
    // The caches are remade at the new size when next drawn.
    free_surface(w, c.all_sections_surface);
    free_surface(w, c.section1_surf);
    free_surface(w, c.dialog_surface);
    c.screen_has_rotated = 1;
    // The window shows the test display's shape, scaled by the host to fit the screen.
    if (w.profile.desktop()) {
      const bool portrait = l.screen_layout == 1;
      w.host.set_window_size(portrait ? 576 : 1152, portrait ? 1152 : 576);
    }
    // Only on a resize: a second call in the same step must not swap the path back.
    w.for_each<swipe_path_object>([](swipe_path_object& dot) { std::swap(dot.x, dot.y); });
  }
  // Copied on every call, outside the size test, so the origins are also set when the canvas
  // already had this size.
  c.section1_x = l.section1_x, c.section1_y = l.section1_y;
  c.section2_x = l.section2_x, c.section2_y = l.section2_y;
  c.section3_x = l.section3_x, c.section3_y = l.section3_y;
  c.fullscreen_x = l.fullscreen_x, c.fullscreen_y = l.fullscreen_y;
  c.screen_layout = l.screen_layout;
}

}  // namespace vpet
