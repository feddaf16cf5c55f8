#pragma once
#include "platform/network.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The asynchronous networking event, handed on by `control`: a connection
// opened or closed goes to the host's connection handling, a connect's
// result to the joining, a message to the packet decoder. A leave asked
// for while the event is handled happens at its end.
void networking_step(GameState& gs, rt::World& w, const rt::AsyncEvent& e);

// The event's values as the network reported them.
NetEvent net_event_of(const rt::AsyncEvent& e);

}  // namespace vpet
