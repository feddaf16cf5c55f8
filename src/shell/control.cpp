#include "shell/control.h"

#include "shell/startup.h"

namespace vpet {

control::control(ControlOptions options) : trace_(options.startup_trace) {}

void control::create() { control_startup(*this, world(), trace_); }

// Stand-ins until the main loop, the frame composition and the key and
// async handlers are written here; control draws no sprite of its own.
void control::step() {}
void control::draw() {}
void control::draw_gui() {}
void control::async_event(const rt::AsyncEvent&) {}

}  // namespace vpet
