#pragma once
#include "platform/network.h"
#include "platform/runtime/event.h"

namespace vpet::rt {

// The async event of one thing the network reported (kind networking), its
// values under the keys the game reads:
//   "type"      1 connect, 2 disconnect, 3 data, 4 connect result
//   "id"        the socket or listener the event concerns (the server for 1 and 2)
//   "socket"    the connection (for 1 and 2: the one accepted or ended)
//   "ip", "port" the peer's address (the target's for 4)
//   "buffer"    data: the message's bytes as a text (zeros included); "size" its length
//   "succeeded" connect result: 1 or 0
AsyncEvent networking_event(const NetEvent& e);

}  // namespace vpet::rt
