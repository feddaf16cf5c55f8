/*
 * Takes this device into a LAN game as host or as client, and out of it again. Hosting succeeds or
 * fails within start_server, while start_client only begins a connect that receive_connect_result
 * or check_connect_timeout settles later. Server, Client and lan_connecting tell which of these
 * holds, and a socket field at -1 means none. Both ways in meet in enter_lan_game, and disconnect
 * undoes them, called directly or by finish_lan_work after request_leave. The players are reached
 * through battle_hooks, which lan_hooks_ready checks before a game starts.
 */
#include "lan/connections.h"

#include <cmath>

#include "lan/battle_hooks.h"
#include "lan/host_peers.h"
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

// Dereferences the pointer unchecked, so battle_hooks has to be set. The start and disconnect
// paths ask lan_hooks_ready first.
const BattleHooks& hooks(const GameState& gs) { return *gs.battle_hooks; }

// `Port` as a port to open or connect to; -1 when it is none.
int port_of(const GameState& gs) {
  const double p = gs.Port;
  // Port is a double, so fractions, infinities and NaN are refused before the cast; 0 and 65535
  // both pass.
  if (!std::isfinite(p) || p != std::floor(p) || p < 0 || p > 65535) return -1;
  return int(p);
}

void close_lobby_listener(GameState& gs, rt::World& w) {
  if (gs.broadcast_server >= 0) w.network.close(int(gs.broadcast_server));
  gs.broadcast_server = -1;
}

// Hosting or joining begins: a fresh list of found hosts, the own player
// on this device's socket, and a fresh score.
void enter_lan_game(GameState& gs, rt::World& w) {
  // The caller must have set Server or Client already: the role flags are derived from them here,
  // and spawn_p1 takes its player_id from them.
  update_lan_status(gs, w);
  gs.serverlist.clear();
  gs.server_map.clear();
  spawn_p1(gs, w);
  gs.pvp_score = {0, 0};
}

// A connect still under way counts as busy too, so a second start cannot overwrite its socket
// field. `what` ends the log line.
bool busy(const GameState& gs, const char* what) {
  if (gs.Server < 0 && gs.Client < 0 && gs.lan_connecting == 0) return false;
  log_line(std::string("Error: already in a LAN game or joining one; ") + what);
  return true;
}

// Only forgets the socket and tells the player. A socket that is still open must be closed before
// this call, since its id is lost here.
void cannot_connect(GameState& gs, rt::World& w) {
  gs.lan_connecting = 0;
  gs.lan_connect_socket = -1;
  w.text_input.show_message_async(cant_connect_message);
}

void remove_every_peer(GameState& gs, rt::World& w) {
  const BattleHooks& h = hooks(gs);
  // Each removal takes one mirror away, so this ends.
  for (std::int64_t peer = h.peer_player(w); peer != 0; peer = h.peer_player(w)) h.remove_peer_player(w, peer);
}

}  // namespace

bool lan_hooks_ready(const GameState& gs) {
  const BattleHooks* h = gs.battle_hooks;
  // clear_unlinked_battle is not demanded here, so disconnect tests it before the call.
  if (h && h->make_local_player && h->make_peer_player && h->remove_peer_player && h->remove_local_player &&
      h->local_player && h->peer_player && h->count_players)
    return true;
  log_line("Error: LAN play cannot reach the battle's players; the start-up gave it no hooks");
  return false;
}

// Works without hooks too and then counts 0 players. A device outside any LAN game is its own
// master, so boIsMaster is 0 only on a client.
void update_lan_status(GameState& gs, const rt::World& w) {
  const BattleHooks* h = gs.battle_hooks;
  gs.number_of_players = h && h->count_players ? h->count_players(w) : 0;
  gs.boIsServer = gs.Server >= 0 ? 1 : 0;
  gs.boIsClient = gs.Client >= 0 ? 1 : 0;
  gs.boIsLANGame = (gs.boIsServer == 1 || gs.boIsClient == 1) ? 1 : 0;
  gs.boIsMaster = (gs.boIsServer == 1 || gs.boIsLANGame == 0) ? 1 : 0;
}

// The fields carry no names, only their order and type, so a reader must take them in this same
// order.
std::string game_info_block(const GameState& gs) {
  WireWriter out;
  out.put(WireType::u16, MAGIC_ID);
  out.put(WireType::u16, gs.game_networking_id);
  out.put(WireType::u16, gs.game_networking_profile_version);
  out.put(WireType::u16, gs.number_of_players);
  out.put(WireType::u16, gs.max_players);
  out.put(WireType::u16, gs.mon_stat_id);
  return out.bytes();
}

// The buffer grows when needed but never shrinks. A longer one keeps its old tail, so use the
// returned size and not buf.size().
std::size_t get_game_info(const GameState& gs, std::vector<std::uint8_t>& buf) {
  const std::string block = game_info_block(gs);
  if (buf.size() < block.size()) buf.resize(block.size());
  for (std::size_t i = 0; i < block.size(); ++i) buf[i] = static_cast<std::uint8_t>(block[i]);
  return block.size();
}

void start_server(GameState& gs, rt::World& w) {
  if (gs.Server >= 0) return;
  if (busy(gs, "not hosting")) return;
  if (!lan_hooks_ready(gs)) return;
  close_lobby_listener(gs, w);
  log_line("Starting Server");
  const int port = port_of(gs);
  // A bad port skips the open and takes the same failure path as a refused one. The lobby listener
  // is closed by then and is not reopened here.
  const int server = port < 0 ? -1 : w.network.open_server(port, server_max_connections);
  if (server < 0) {
    log_line("Failed to Host Server");
    return;
  }
  w.network.set_server_timeout_ms(server_timeout);
  // Set before enter_lan_game, which reads it for the role flags and the own player's table.
  gs.Server = server;
  gs.lan_connections.clear();
  enter_lan_game(gs, w);
}

int hosted_port(const GameState& gs, const rt::World& w) {
  return gs.Server >= 0 ? w.network.local_port(int(gs.Server)) : -1;
}

void start_client(GameState& gs, rt::World& w, const std::string& ip) {
  log_line("joining LAN game");
  if (busy(gs, "not joining")) return;
  if (!lan_hooks_ready(gs)) return;
  close_lobby_listener(gs, w);
  const int port = port_of(gs);
  if (!parse_ipv4(ip) || port < 0) {
    log_line("Error: cannot join " + shown_address(ip) + " on port " + rt::num_to_string(gs.Port) +
             ": a host is joined by its IPv4 address");
    cannot_connect(gs, w);
    return;
  }
  w.network.set_connect_timeout_ms(int(gs.connect_timeout));
  const int socket = w.network.connect(ip, port);
  if (socket < 0) {
    cannot_connect(gs, w);
    return;
  }
  // Client stays -1 until the result arrives. The socket identifies that result, and the start
  // time serves check_connect_timeout.
  gs.lan_connecting = 1;
  gs.lan_connect_socket = socket;
  gs.lan_connect_started = w.clock.monotonic();
}

void receive_connect_result(GameState& gs, rt::World& w, const NetEvent& e) {
  // A result can arrive for an attempt already given up. If it succeeded, its socket is open and
  // no field holds it, so it is closed here.
  if (gs.lan_connecting == 0 || e.socket != gs.lan_connect_socket) {
    log_line("Dropped the result of a connect on socket " + std::to_string(e.socket) + ", which this game is not making");
    if (e.succeeded) w.network.close(e.socket);
    return;
  }
  if (!e.succeeded) {
    log_line("Error: cannot connect to the host at " + shown_address(e.ip) + ":" + std::to_string(e.port));
    cannot_connect(gs, w);
    return;
  }
  gs.lan_connecting = 0;
  gs.lan_connect_socket = -1;
  gs.Client = e.socket;
  enter_lan_game(gs, w);
}

void check_connect_timeout(GameState& gs, rt::World& w) {
  if (gs.lan_connecting == 0) return;
  // The clock runs in seconds and the limit in milliseconds: 3.5 s waited compares as 3500.
  // Exactly at the limit the wait goes on.
  const double waited_ms = (w.clock.monotonic() - gs.lan_connect_started) * 1000.0;
  if (!(waited_ms > gs.connect_timeout)) return;
  log_line("Error: the host did not answer within " + rt::num_to_string(gs.connect_timeout) + " ms");
  if (gs.lan_connect_socket >= 0) w.network.close(int(gs.lan_connect_socket));
  cannot_connect(gs, w);
}

// Also cancels a connect under way, and does no harm to call when there is no game. With
// send_dc_cmd at 1 the other side is told first.
void disconnect(GameState& gs, rt::World& w, int send_dc_cmd) {
  gs.lan_leave_requested = -1;
  const bool ready = lan_hooks_ready(gs);
  if (gs.lan_connecting == 1) {
    if (gs.lan_connect_socket >= 0) w.network.close(int(gs.lan_connect_socket));
    gs.lan_connecting = 0;
    gs.lan_connect_socket = -1;
  }
  if (ready && gs.Client >= 0) {
    const std::int64_t own = hooks(gs).local_player(w);
    // The command is sent before the player goes and the socket closes, as it needs both.
    if (send_dc_cmd == 1 && own != 0) send_data(gs, w, own, own, cmd_disconnect);
    hooks(gs).remove_local_player(w);
    remove_every_peer(gs, w);
    // The copies of the host's battles that this device did not join go at
    // once; a joined battle ends by its lost partner.
    if (hooks(gs).clear_unlinked_battle) hooks(gs).clear_unlinked_battle(w);
    w.network.close(int(gs.Client));
    gs.Client = -1;
  } else if (ready && gs.Server >= 0) {
    hooks(gs).remove_local_player(w);
    // A copy is walked, so calls inside the loop may change lan_connections without upsetting the
    // iteration.
    const std::vector<LanConnection> connections = gs.lan_connections;
    for (const LanConnection& c : connections) {
      // A failed connection, or one whose player no longer exists, is sent nothing, but its mirror
      // is still removed.
      if (send_dc_cmd == 1 && !c.failed && w.exists(c.player)) send_data(gs, w, c.player, c.player, cmd_disconnect);
      hooks(gs).remove_peer_player(w, c.player);
    }
    // Catches mirrors that belong to no listed connection.
    remove_every_peer(gs, w);
    // Each connection sends what it has queued before it closes.
    w.network.close(int(gs.Server));
    gs.Server = -1;
    gs.lan_connections.clear();
  }
  clear_sync_registries(gs);
  // A send that failed on the way out asks for nothing more.
  gs.lan_leave_requested = -1;
}

void request_leave(GameState& gs, int send_dc_cmd) {
  // The lowest request wins until it is carried out: after a 0, a later 1 changes nothing, so the
  // leave stays silent. -1 means no request.
  if (gs.lan_leave_requested < 0 || send_dc_cmd < gs.lan_leave_requested) gs.lan_leave_requested = send_dc_cmd;
}

void finish_lan_work(GameState& gs, rt::World& w) {
  if (gs.Server >= 0) close_failed_connections(gs, w);
  if (gs.lan_leave_requested < 0) return;
  const int send_dc_cmd = int(gs.lan_leave_requested);
  // The request is cleared before it is acted on, so it runs once. On a host it is dropped, since
  // only a client leaves this way.
  gs.lan_leave_requested = -1;
  if (gs.Client >= 0) disconnect(gs, w, send_dc_cmd);
}

std::int64_t spawn_p1(GameState& gs, rt::World& w) {
  const std::int64_t id = hooks(gs).make_local_player(gs, w);
  SyncTables& t = sync_tables_for(gs, id, object_type_p1, w.clock.monotonic());
  // The own player's table carries this device's socket: the server's when hosting, otherwise the
  // client's.
  t.player_id = gs.Server >= 0 ? gs.Server : gs.Client;
  return id;
}

std::int64_t spawn_p2(GameState& gs, rt::World& w, int socket) {
  const std::int64_t id = hooks(gs).make_peer_player(gs, w);
  SyncTables& t = sync_tables_for(gs, id, object_type_p2, w.clock.monotonic());
  // A mirror's table carries the socket passed in, which ties it to that peer's connection.
  t.player_id = socket;
  t.Server_inst_id = -1;
  return id;
}

}  // namespace vpet
