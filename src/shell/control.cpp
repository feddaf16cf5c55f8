#include "shell/control.h"

#include "shell/frame.h"
#include "shell/key_events.h"
#include "shell/main_loop.h"
#include "shell/startup.h"

namespace vpet {

control::control(ControlOptions options)
    : trace_(options.startup_trace), start_orientation_(options.start_orientation) {}

void control::create() { control_startup(*this, world(), trace_, start_orientation_); }

// The keys act before the rest of the step; control draws no sprite of its own.
void control::step() {
  control_key_events(*this);
  control_step(*this);
}
void control::draw() { control_draw(*this); }
void control::draw_gui() { control_draw_gui(*this); }
void control::async_event(const rt::AsyncEvent& e) { control_async_event(*this, e); }

}  // namespace vpet
