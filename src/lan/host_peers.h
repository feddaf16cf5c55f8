#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/network.h"
#include "platform/runtime/fwd.h"
#include "state/fields_lan.h"

namespace vpet {

struct GameState;

// The host's side of its connections. A connection gets its mirror `p2`
// at once and only `cmd_info_request`; once its greeting (its 12-byte
// discovery block, with this game's id and LAN version) passes, it gets the
// set-ups of the registered instances and everything the host sends its
// peers. A connection over `max_players`, a failed greeting, no greeting
// within 3000 ms, a message on a socket with no mirror and a mirror that
// is gone are rejected: `cmd_disconnect`, closed, mirror removed.

// The host's handling of a connection opened (type 1) or closed (type 2);
// on a client, the end of its own connection is a lost host.
void connect_disconnect_client(GameState& gs, rt::World& w, const NetEvent& e);
// A greeting answer (a message that begins with the magic value) on a host's connection.
void receive_greeting(GameState& gs, rt::World& w, LanConnection& conn, std::string_view message);
// Tells the connection to leave, closes it and removes its mirror, with a
// log line naming `why`.
void reject_connection(GameState& gs, rt::World& w, int socket, const std::string& why);
// Rejects connections that have not greeted in time, and closes those
// whose mirror is gone.
void check_host_connections(GameState& gs, rt::World& w);
// Closes the connections whose send failed.
void close_failed_connections(GameState& gs, rt::World& w);

// A whole `cmd_disconnect` packet for a connection that has no mirror to
// send it through (its instance and kind say nothing): its 10-byte header.
std::string disconnect_packet(double socket);

LanConnection* find_connection(LanFields& lan, double socket);
// The connection whose mirror is `player`; nullptr for none.
LanConnection* connection_of_player(LanFields& lan, std::int64_t player);

}  // namespace vpet
