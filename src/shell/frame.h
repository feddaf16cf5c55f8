#pragma once

namespace vpet {

class control;

// The frame's draw pass: the home sections or the full-screen menu, and the
// food dropped onto the floor.
void control_draw(control& c);
// The frame's GUI pass: the dialog layers over their veil, the dropped-items strip.
void control_draw_gui(control& c);

}  // namespace vpet
