#include "shell/key_events.h"

#include "shell/control.h"

namespace vpet {

// Stand-ins until the key and async handlers are written.
void control_key_events(control&) {}
void control_async_event(control&, const rt::AsyncEvent&) {}

}  // namespace vpet
