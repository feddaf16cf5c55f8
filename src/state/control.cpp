#include "state/control.h"

#include "state/startup.h"

namespace vpet {

Control::Control(ControlOptions options)
    : online_(options.online ? options.online : &desktop_online_), trace_(options.startup_trace) {}

void Control::create() { control_startup(*this); }

// The main loop, the frame and the dialog layers are filled in by the shell.
void Control::step() {}

// control draws nothing of its own sprite; the frame composition replaces this.
void Control::draw() {}

void Control::draw_gui() {}

}  // namespace vpet
