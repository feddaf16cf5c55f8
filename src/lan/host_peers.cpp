/*
 * Keeps the host's `lan_connections` in step with the network and the mirror players. An opened
 * connection gets a mirror and a list entry and is asked for its greeting; a greeting that passes
 * marks the entry greeted and releases the set-ups. When a connection ends, its mirror is removed
 * if it still stands and its entry is erased. Two checks end the connections that stay silent,
 * lost their mirror or failed a send; as each ending shortens the list, they walk a copy of it.
 */
#include "lan/host_peers.h"

#include <algorithm>
#include <vector>

#include "lan/battle_hooks.h"
#include "lan/connections.h"
#include "lan/packets.h"
#include "lan/sync_registry.h"
#include "lan/wire.h"
#include "lan/wire_layouts.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

std::string socket_text(double socket) { return rt::num_to_string(socket); }

void forget_connection(GameState& gs, double socket) {
  std::erase_if(gs.lan_connections, [socket](const LanConnection& c) { return c.socket == socket; });
}

// Every mirror that talks through `socket` goes.
void remove_mirrors_of(GameState& gs, rt::World& w, double socket) {
  // The ids are gathered first, so a removal that changes `sync_records` cannot upset the loop
  // over it. The entry's own `player` is added in case no record names it; an id found both ways
  // is handed to `remove_peer_player` twice.
  std::vector<std::int64_t> gone;
  for (const auto& [id, t] : gs.sync_records)
    if (t.object_type == object_type_p2 && t.player_id == socket) gone.push_back(id);
  if (const LanConnection* c = find_connection(gs, socket)) gone.push_back(c->player);
  for (std::int64_t id : gone) gs.battle_hooks->remove_peer_player(w, id);
}

void recount(GameState& gs, const rt::World& w) { gs.number_of_players = gs.battle_hooks->count_players(w); }

// Closes a connection with no mirror left: told to leave, then closed.
void close_without_mirror(GameState& gs, rt::World& w, double socket) {
  w.network.send(int(socket), disconnect_packet(socket));
  w.network.close(int(socket));
  forget_connection(gs, socket);
}

}  // namespace

std::string disconnect_packet(double socket) {
  WireWriter out;
  out.put(WireType::u8, cmd_disconnect);
  out.put(WireType::u32, socket);
  out.put(WireType::u32, 0);
  out.put(WireType::u8, object_type_control);
  return out.bytes();
}

// The answer points into the `lan_connections` vector, so adding or erasing an entry can make it
// invalid; copy what is needed before either.
LanConnection* find_connection(LanFields& lan, double socket) {
  for (LanConnection& c : lan.lan_connections)
    if (c.socket == socket) return &c;
  return nullptr;
}

LanConnection* connection_of_player(LanFields& lan, std::int64_t player) {
  for (LanConnection& c : lan.lan_connections)
    if (c.player == player) return &c;
  return nullptr;
}

void connect_disconnect_client(GameState& gs, rt::World& w, const NetEvent& e) {
  if (e.type == NetEventType::connect) {
    if (gs.Server < 0 || e.id != gs.Server || !lan_hooks_ready(gs)) {
      log_line("Error: a connection at socket " + std::to_string(e.socket) +
               " came to no server of this game; it is closed");
      w.network.close(e.socket);
      return;
    }
    log_line("Player Joinng at socket " + std::to_string(e.socket));
    const std::int64_t peer = spawn_p2(gs, w, e.socket);
    LanConnection c;
    c.socket = e.socket;
    c.player = peer;
    c.since = w.clock.monotonic();
    // The entry has to be in the list before the request below goes out: `send_data` looks the
    // socket up there and sends nothing without it.
    gs.lan_connections.push_back(c);
    recount(gs, w);
    // The count already includes the newcomer and the host's own player. With `max_players` 2, the
    // first peer makes 2 and stays; a second makes 3 and is rejected.
    if (gs.number_of_players > gs.max_players) {
      reject_connection(gs, w, e.socket, "the game already has its " + rt::num_to_string(gs.max_players) + " players");
      return;
    }
    send_data(gs, w, peer, peer, cmd_info_request);
    return;
  }
  if (gs.Server >= 0 && e.id == gs.Server && lan_hooks_ready(gs)) {
    log_line("Player disconnection at socket " + std::to_string(e.socket));
    remove_mirrors_of(gs, w, e.socket);
    forget_connection(gs, e.socket);
    recount(gs, w);
    return;
  }
  if (gs.Client >= 0 && e.socket == gs.Client) {
    // The host's end of the connection is gone: no send can reach it again.
    log_line("Lost Comms with Server");
    request_leave(gs, 0);
  }
}

void reject_connection(GameState& gs, rt::World& w, int socket, const std::string& why) {
  log_line("Rejected the player at socket " + std::to_string(socket) + ": " + why);
  // `send_data` sends nothing for an entry that has failed or whose mirror is gone, so the bare
  // packet then goes straight to the socket. The mirrors go before the entry, because
  // `remove_mirrors_of` looks the entry up.
  const LanConnection* c = find_connection(gs, socket);
  const std::int64_t peer = c ? c->player : 0;
  if (c && !c->failed && w.exists(peer))
    send_data(gs, w, peer, peer, cmd_disconnect);
  else
    w.network.send(socket, disconnect_packet(socket));
  w.network.close(socket);
  remove_mirrors_of(gs, w, socket);
  forget_connection(gs, socket);
  recount(gs, w);
}

void receive_greeting(GameState& gs, rt::World& w, LanConnection& conn, std::string_view message) {
  // `conn` refers to the list entry that `reject_connection` erases, so the socket is copied here
  // and each rejection below returns at once.
  const int socket = int(conn.socket);
  if (conn.greeted) {
    log_line("Dropped a second greeting from socket " + std::to_string(socket));
    return;
  }
  if (message.size() != game_info_size) {
    reject_connection(gs, w, socket, "its greeting is " + std::to_string(message.size()) + " bytes, not 12");
    return;
  }
  WireReader in(message);
  // `recieved_data` has already matched the magic value; it is read again only to reach the id
  // behind it. The size check above ensures that all three reads find their bytes.
  double magic = 0, id = 0, version = 0;
  in.get(WireType::u16, magic);
  in.get(WireType::u16, id);
  in.get(WireType::u16, version);
  if (id != gs.game_networking_id) {
    reject_connection(gs, w, socket, "it greeted with the game id " + rt::num_to_string(id));
    return;
  }
  if (version != gs.game_networking_profile_version) {
    reject_connection(gs, w, socket,
                      "it speaks LAN version " + rt::num_to_string(version) + ", this game " +
                          rt::num_to_string(gs.game_networking_profile_version));
    return;
  }
  if (gs.number_of_players > gs.max_players) {
    reject_connection(gs, w, socket, "the game already has its " + rt::num_to_string(gs.max_players) + " players");
    return;
  }
  // Set before the loop below, because `send_data` holds set-ups back from a connection that has
  // not greeted.
  conn.greeted = true;
  const std::int64_t peer = conn.player;
  log_line("Player at socket " + std::to_string(socket) + " greeted");
  // The newcomer learns of the host's player and of a battle it may join.
  const rt::List sent = gs.sync_inst_list;
  for (double id_of : sent) {
    const auto inst = std::int64_t(id_of);
    if (inst != peer && w.exists(inst)) send_data(gs, w, peer, inst, cmd_setup);
  }
}

void check_host_connections(GameState& gs, rt::World& w) {
  if (!lan_hooks_ready(gs)) return;
  // The clock counts seconds and the limit is in ms: opened at 10.0 and checked at 13.2 gives
  // 3200, over 3000, so the connection is rejected.
  const double now = w.clock.monotonic();
  const std::vector<LanConnection> connections = gs.lan_connections;
  bool changed = false;
  for (const LanConnection& c : connections) {
    if (!w.exists(c.player)) {
      log_line("The mirror of the player at socket " + socket_text(c.socket) + " is gone; its connection is closed");
      close_without_mirror(gs, w, c.socket);
      changed = true;
    } else if (!c.greeted && (now - c.since) * 1000.0 > greeting_timeout) {
      reject_connection(gs, w, int(c.socket), "no greeting within " + std::to_string(greeting_timeout) + " ms");
      changed = true;
    }
  }
  if (changed) recount(gs, w);
}

// `send_data` only flags a failed connection; it is ended here, where no sender still holds a
// pointer to its entry. No leave message is tried, as the socket has already refused one send.
void close_failed_connections(GameState& gs, rt::World& w) {
  if (!lan_hooks_ready(gs)) return;
  const std::vector<LanConnection> connections = gs.lan_connections;
  for (const LanConnection& c : connections) {
    if (!c.failed) continue;
    log_line("Closed the connection at socket " + socket_text(c.socket) + ", where a send failed");
    w.network.close(int(c.socket));
    remove_mirrors_of(gs, w, c.socket);
    forget_connection(gs, c.socket);
    recount(gs, w);
  }
}

}  // namespace vpet
