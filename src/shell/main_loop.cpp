#include "shell/main_loop.h"

#include "shell/control.h"

namespace vpet {

// A stand-in until the main loop is written.
void control_step(control&) {}

}  // namespace vpet
