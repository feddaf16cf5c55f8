#pragma once
#include "platform/runtime/fwd.h"

namespace vpet {

class control;

// The held and pressed keys, before the rest of the step.
void control_key_events(control& c);
// Dialog answers, network events and the games service's events.
void control_async_event(control& c, const rt::AsyncEvent& e);

}  // namespace vpet
