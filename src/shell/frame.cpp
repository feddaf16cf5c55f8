#include "shell/frame.h"

#include "shell/control.h"

namespace vpet {

// Stand-ins until the frame composition is written.
void control_draw(control&) {}
void control_draw_gui(control&) {}

}  // namespace vpet
