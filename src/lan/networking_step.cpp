/*
 * Turns a raw asynchronous event into a `NetEvent`, passes it to the one handler for its type,
 * then carries out the leave or closings that the handler left waiting.
 */
#include "lan/networking_step.h"

#include "lan/connections.h"
#include "lan/host_peers.h"
#include "lan/packets.h"
#include "platform/log.h"
#include "platform/runtime/event.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

NetEvent net_event_of(const rt::AsyncEvent& a) {
  NetEvent e;
  e.type = static_cast<NetEventType>(int(a.data.num("type")));
  // A missing id or socket becomes -1, which matches no open server or client.
  e.id = int(a.data.num("id", -1));
  e.socket = int(a.data.num("socket", -1));
  e.ip = a.data.text("ip");
  e.port = int(a.data.num("port"));
  e.buffer = a.data.text("buffer");
  e.succeeded = a.data.num("succeeded") == 1;
  return e;
}

void networking_step(GameState& gs, rt::World& w, const rt::AsyncEvent& a) {
  if (a.kind != rt::AsyncKind::networking) return;
  const NetEvent e = net_event_of(a);
  // The lobby's listener hears the hosts' discovery blocks, which the lobby reads.
  if (gs.broadcast_server >= 0 && e.id == gs.broadcast_server) return;
  switch (e.type) {
    case NetEventType::connect:
    case NetEventType::disconnect:
      connect_disconnect_client(gs, w, e);
      break;
    case NetEventType::connect_result:
      receive_connect_result(gs, w, e);
      break;
    case NetEventType::data:
      recieved_data(gs, w, e);
      break;
    default:
      log_line("Dropped a networking event of type " + std::to_string(int(e.type)));
      break;
  }
  // Runs last because handlers keep pointers into `lan_connections`; closing connections while
  // they work would leave those pointers invalid.
  finish_lan_work(gs, w);
}

}  // namespace vpet
