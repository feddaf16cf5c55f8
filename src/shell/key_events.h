#pragma once
#include <cstddef>

#include "platform/runtime/fwd.h"

namespace vpet {

class control;

// A new name for the monster keeps this many characters (not bytes).
inline constexpr std::size_t monster_name_characters = 13;

// The held and pressed keys, before the rest of the step: the developer's
// keys, which only a developer build has (the pressed ones on the desktop).
// The arrow keys and the record-reset key belong to the main loop.
void control_key_events(control& c);
// Dialog answers (the monster's new name, the host address typed for a
// manual LAN connection), network events (to networking_step) and the
// games service's sign-in answer.
void control_async_event(control& c, const rt::AsyncEvent& e);

}  // namespace vpet
