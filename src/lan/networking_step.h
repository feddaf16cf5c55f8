#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// Handles one networking event (its values as rt::networking_event names
// them): a discovery block heard on the broadcast listener, a connection or
// a disconnection, or a packet to apply. control's async event hands every
// networking event here.
void networking_step(GameState& c, rt::World& w, const rt::AsyncEvent& e);

}  // namespace vpet
