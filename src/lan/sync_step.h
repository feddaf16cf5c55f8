#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The LAN step, the first call of every main-loop step: keeps the LAN status
// fields current (a LAN game is on while this device hosts or has joined;
// the master is the host, or this device while no LAN game is on),
// broadcasts the host's discovery block, sends the synchronisation of the
// registered objects and drops a peer that fell silent.
//
// Stand-in until LAN play lands: it refreshes `boIsLANGame` and
// `boIsMaster` from the host and client flags and sends nothing.
void sync_step(GameState& c, rt::World& w);

}  // namespace vpet
