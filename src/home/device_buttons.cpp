/*
 * Tests the grown button rectangles one after another against the pointer in the world's
 * coordinates, so where two of them overlap the lower row wins.
 */
#include "home/device_buttons.h"

#include "platform/runtime/geometry.h"
#include "state/game_state.h"
#include "ui/press.h"

namespace vpet {

double get_button_id_section2(const GameState& c, const rt::World& w) {
  const double px = pointer_x(w), py = pointer_y(w);
  for (int i = 0; i < device_button_count; ++i) {
    const auto& r = c.setion2_button_pos[i];
    const rt::Box box{c.section2_x + r[0] - device_button_margin, c.section2_y + r[1] - device_button_margin,
                      c.section2_x + r[2] + device_button_margin, c.section2_y + r[3] + device_button_margin};
    if (pointer_over(c, w, box, px, py).inside) return i;
  }
  return -1;
}

}  // namespace vpet
