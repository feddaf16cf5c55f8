/*
 * Turns a network event into the keyed async event, with common fields first and type-specific
 * ones after.
 */
#include "platform/runtime/networking_event.h"

namespace vpet::rt {

AsyncEvent networking_event(const NetEvent& e) {
  AsyncEvent a;
  a.kind = AsyncKind::networking;
  a.data.set("type", int(e.type));
  a.data.set("id", e.id);
  a.data.set("socket", e.socket);
  a.data.set("ip", e.ip);
  a.data.set("port", e.port);
  // For other types these keys are left unset, not empty.
  if (e.type == NetEventType::data) {
    a.data.set("buffer", e.buffer);
    a.data.set("size", double(e.buffer.size()));
  }
  if (e.type == NetEventType::connect_result) a.data.set("succeeded", e.succeeded ? 1 : 0);
  return a;
}

}  // namespace vpet::rt
