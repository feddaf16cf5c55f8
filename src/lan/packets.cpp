/*
 * Builds, sends, checks and applies the LAN messages. Outgoing, `send_to_peers` picks the
 * receivers, `send_data` finds the socket and `build_packet` writes a header and, for some
 * commands, a table of values in the layout's order. Incoming, `recieved_data` sorts out greetings
 * and unfit messages, then the host's or the client's receiver chooses the target instance and
 * `apply_packet` reads the table into it. The two directions share the layouts and the records in
 * `sync_records`, so writer and reader must agree on every type and its order.
 */
#include "lan/packets.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "lan/battle_hooks.h"
#include "lan/connections.h"
#include "lan/host_peers.h"
#include "lan/sync_registry.h"
#include "lan/wire.h"
#include "lan/wire_layouts.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

std::string num(double v) { return rt::num_to_string(v); }

// These commands carry values behind the header; a packet of any other command ends after the
// header.
bool has_body(int CMD) {
  return CMD == cmd_setup || CMD == cmd_fast_sync || CMD == cmd_slow_sync || CMD == cmd_event;
}

// The table of `layout` a command carries.
std::span<const WireValue> table_of(const WireLayout& layout, int CMD) {
  // `cmd_event` gets the empty table too: its values depend on the event id, so both the reader
  // and the writer fetch them from `layout.events` themselves.
  switch (CMD) {
    case cmd_setup:
      return layout.setup;
    case cmd_fast_sync:
      return layout.fast;
    case cmd_slow_sync:
      return layout.slow;
    default:
      return {};
  }
}

// One line for a message that changes nothing.
void drop(const NetEvent& e, const std::string& why) {
  log_line("Dropped a message of " + std::to_string(e.buffer.size()) + " bytes from socket " +
           std::to_string(e.socket) + ": " + why);
}

struct Header {
  int CMD = 0;
  double client_id = 0;
  double inst_id = 0;
  int object_type = 0;
};

// The results of the reads are not checked, so the message must hold at least `packet_header_size`
// bytes, which `recieved_data` ensures. The order has to stay that of `build_packet` and
// `disconnect_packet`.
Header read_header(std::string_view m) {
  WireReader in(m);
  double cmd = 0, kind = 0;
  Header h;
  in.get(WireType::u8, cmd);
  in.get(WireType::u32, h.client_id);
  in.get(WireType::u32, h.inst_id);
  in.get(WireType::u8, kind);
  h.CMD = int(cmd);
  h.object_type = int(kind);
  return h;
}

// The reading line of a table that the message is too short for.
void log_short_read(int CMD, int kind, std::size_t at, std::size_t of, std::size_t size) {
  const std::string object = "object_index = " + std::to_string(kind);
  switch (CMD) {
    case cmd_setup:
      log_line("Error: Trying to read setup_sync_data outside of the buffer size. " + object);
      break;
    case cmd_fast_sync:
      log_line("Error: Trying to read fast_sync_data outside of the buffer size. " + object + " , fast_sync = " +
               std::to_string(at) + "/" + std::to_string(of) + " , Buff_size = " + std::to_string(size));
      break;
    case cmd_slow_sync:
      log_line("Error: Trying to read slow_sync_data outside of the buffer size. " + object);
      break;
    default:
      log_line("Error: Trying to read event_sync_data outside of the buffer size. " + object);
      break;
  }
}

// The client's mirror of the host's player `inst_id`; 0 for none.
std::int64_t mirror_of(const GameState& gs, const rt::World& w, double inst_id) {
  // The host names its player by the host's own instance id, which differs from the id here;
  // `Server_inst_id`, stored when the set-up was applied, links the two. A record whose instance
  // is gone does not count.
  for (const auto& [id, t] : gs.sync_records)
    if (t.object_type == object_type_p2 && t.Server_inst_id == inst_id && w.exists(id)) return id;
  return 0;
}

// The client's copy of the host's instance `inst_id` of `kind`; 0 for none.
std::int64_t copy_of(const GameState& gs, const rt::World& w, double inst_id, int kind) {
  const std::int64_t id = find_copy(gs, inst_id);
  if (id == 0 || !w.exists(id)) return 0;
  const SyncTables* t = find_sync_tables(gs, id);
  // A record of another kind would read the packet with the wrong table.
  if (t && t->object_type != kind) return 0;
  return id;
}

// The answer is the bare discovery block, not a packet with a header, so it bypasses `send_data`;
// the host knows it by the magic value at its start.
void answer_info_request(GameState& gs, rt::World& w) {
  if (!w.network.send(int(gs.Client), game_info_block(gs))) {
    log_line("Lost Comms with Server");
    request_leave(gs, 0);
  }
}

// Reads, checks and applies a set-up, fast, slow or event packet for
// `target` (0: a set-up whose copy is to be made) of the kind `kind`.
void apply_packet(GameState& gs, rt::World& w, const NetEvent& e, const Header& h, std::int64_t target, int kind) {
  const bool host = gs.Server >= 0;
  // `kind` must have a layout, as the pointer is not checked. A player's packet is written with
  // the sender's `p1` layout but read here with that of `p2`, so the two must list the same values
  // in the same order.
  const WireLayout& layout = *wire_layout(kind);
  WireReader in(std::string_view(e.buffer).substr(packet_header_size));
  int event_id = -1;
  std::span<const WireValue> table = table_of(layout, h.CMD);
  if (h.CMD == cmd_event) {
    double id = 0;
    if (!in.get(WireType::u8, id)) {
      log_short_read(cmd_event, kind, 0, 0, e.buffer.size());
      return;
    }
    // Ids count from 0, so with 3 events the ids 0 to 2 pass and 3 is dropped; this check guards
    // the indexing below.
    if (id >= double(layout.events.size())) {
      drop(e, "event " + num(id) + " is no event of object_type " + std::to_string(kind));
      return;
    }
    event_id = int(id);
    table = layout.events[std::size_t(event_id)].values;
  } else if (table.empty()) {
    drop(e, "object_type " + std::to_string(kind) + " has no values for CMD " + std::to_string(h.CMD));
    return;
  }

  // What the record held is kept where the packet falls short.
  std::vector<double> values(table.size(), 0);
  if (SyncTables* t = target ? find_sync_tables(gs, target) : nullptr)
    if (const std::vector<double>* before = sync_table_of(*t, h.CMD, event_id); before && before->size() == values.size())
      values = *before;
  // A short packet is still applied as far as it goes. If the record held 1, 2, 3, 4 and the
  // message brings only 7, 8, the values become 7, 8, 3, 4; without an earlier table of the same
  // size the rest stay 0.
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!in.get(table[i].type, values[i])) {
      log_short_read(h.CMD, kind, i, table.size(), e.buffer.size());
      break;
    }
  }

  const BattleHooks& hooks = *gs.battle_hooks;
  bool made_mirror = false;
  // Only a client's set-up gets here with target 0, since the host always passes the connection's
  // mirror.
  if (target == 0 && kind == object_type_p2) {
    // The one mirror of the host's player on a client.
    if (hooks.peer_player(w) != 0) {
      drop(e, "a set-up of a second host player (inst_id " + num(h.inst_id) + "); this game mirrors one");
      return;
    }
    target = spawn_p2(gs, w, e.socket);
    made_mirror = true;
  }
  // `received` points to the local `values`, so the hook may use them only during the call.
  ReceivedTable received{target, kind, h.CMD, event_id, &values};
  // For other kinds the hook itself makes the copy and answers its id. Without the hook there is
  // nothing to make it with, and an answer of 0 leaves everything as it was.
  if (target == 0) {
    if (!hooks.apply_received) {
      drop(e, "no copy of object_type " + std::to_string(kind) + " can be made here");
      return;
    }
    target = hooks.apply_received(gs, w, received);
    if (target == 0 || !w.exists(target)) return;
    gs.new_inst = double(target);
  } else if (hooks.apply_received && hooks.apply_received(gs, w, received) == 0) {
    // An answer of 0 refuses the values. A mirror made just for this set-up is then taken back, or
    // it would stand with no accepted set-up and block the next one as a second host player.
    if (made_mirror) {
      hooks.remove_peer_player(w, target);
      forget_copy(gs, target);
    }
    return;
  }
  if (made_mirror) gs.new_inst = double(target);
  gs.inst_for = double(target);

  SyncTables& record = sync_tables_for(gs, target, kind, w.clock.monotonic());
  // The battle's side keeps what it accepted (clamped where it clamps).
  if (!hooks.apply_received)
    if (std::vector<double>* kept = sync_table_of(record, h.CMD, event_id)) *kept = values;
  if (h.CMD == cmd_setup) {
    // Later packets find their target through this id, so it is stored before any fast, slow or
    // event packet can be matched.
    record.Server_inst_id = h.inst_id;
    if (!host) register_copy(gs, target, kind, h.inst_id);
    // Further clients learn of the newcomer's player.
    if (host) send_to_peers(gs, w, target, cmd_setup);
  } else {
    record.last_recieved = w.clock.monotonic();
  }
}

// A host takes from a greeted client only packets about its own player.
void host_receives(GameState& gs, rt::World& w, const NetEvent& e, const Header& h, LanConnection& conn) {
  if (h.object_type == object_type_control) return;  // logged with its command
  if (h.object_type != object_type_p1) {
    drop(e, "a client sent object_type " + std::to_string(h.object_type) + "; it speaks only of its own player");
    return;
  }
  switch (h.CMD) {
    case cmd_disconnect:
      // The client closes its end; that end removes its mirror.
      log_line("The player at socket " + std::to_string(e.socket) + " leaves");
      return;
    case cmd_fast_sync:
    case cmd_slow_sync:
    case cmd_setup:
    case cmd_event:
      break;
    default:
      drop(e, "a client sent CMD " + std::to_string(h.CMD));
      return;
  }
  if (!w.exists(conn.player)) {
    reject_connection(gs, w, e.socket, "its player's mirror is gone");
    return;
  }
  // The target comes from the connection, not from the packet's `inst_id`, so a client's values
  // reach only its own mirror. The sender's `p1` is a `p2` on this side.
  apply_packet(gs, w, e, h, conn.player, object_type_p2);
}

void client_receives(GameState& gs, rt::World& w, const NetEvent& e, const Header& h) {
  // This and the request below are tested before the kind, because their packets may carry a kind
  // that the later checks drop: `disconnect_packet` writes `object_type_control`, and the request
  // is sent about a `p2`.
  if (h.CMD == cmd_disconnect) {
    log_line("The host asks this game to leave");
    request_leave(gs, 1);
    return;
  }
  if (h.CMD == cmd_info_request) {
    answer_info_request(gs, w);
    return;
  }
  if (h.object_type == object_type_control) return;  // logged with its command
  // The range test relies on the numbers of the commands: the set-up, slow and destroy commands
  // have to lie between `cmd_fast_sync` and `cmd_event` to get past it.
  if (h.CMD < cmd_fast_sync || h.CMD > cmd_event) {
    drop(e, "CMD " + std::to_string(h.CMD) + " is no command of the host");
    return;
  }
  if (!is_synchronised_kind(h.object_type) || h.object_type == object_type_p2) {
    drop(e, "object_type " + std::to_string(h.object_type) + " is no kind the host sends");
    return;
  }
  // The host's own player stands here as the mirror; other kinds as copies.
  const bool player = h.object_type == object_type_p1;
  const int kind = player ? object_type_p2 : h.object_type;
  const std::int64_t target = player ? mirror_of(gs, w, h.inst_id) : copy_of(gs, w, h.inst_id, kind);
  // Only a set-up may name an instance that is unknown here, because it is what creates the copy.
  // Any other command needs a target that already exists with the matching kind.
  if (target == 0 && h.CMD != cmd_setup) {
    log_line("Error: didnt find inst_for in recive data.");
    return;
  }
  if (h.CMD == cmd_destroy) {
    gs.inst_for = double(target);
    // Every battle object spares itself from a peer's destroy; a mirror does not.
    if (player) gs.battle_hooks->remove_peer_player(w, target);
    return;
  }
  apply_packet(gs, w, e, h, target, kind);
}

}  // namespace

// An empty answer means that the packet could not be built, and `send_data` then sends nothing.
// `event_id` matters only for `cmd_event`.
std::string build_packet(const GameState& gs, std::int64_t inst, double client_id, int CMD, int event_id) {
  const SyncTables* about = find_sync_tables(gs, inst);
  int kind = object_type_control;
  // A destroy takes its kind from `sent_instance_kind` rather than from the tables, so it can be
  // written without them; an answer below `object_type_control` is raised to it.
  if (CMD == cmd_destroy)
    kind = std::max(sent_instance_kind(gs, inst), object_type_control);
  else if (about)
    kind = int(about->object_type);
  WireWriter out;
  out.put(WireType::u8, CMD);
  out.put(WireType::u32, client_id);
  out.put(WireType::u32, double(inst));
  out.put(WireType::u8, kind);
  if (!has_body(CMD)) return out.bytes();

  const WireLayout* layout = wire_layout(kind);
  if (!layout || !about) {
    log_line("Error: instance " + std::to_string(inst) + " has no synchronisation tables, in send data.");
    return "";
  }
  std::span<const WireValue> table = table_of(*layout, CMD);
  const std::vector<double>* values = sync_table_of(*about, CMD, event_id);
  if (CMD == cmd_event) {
    // A null answer has to stop here: the indexing of `layout->events` below relies on
    // `sync_table_of` having accepted the id.
    if (!values) {
      log_line("Error: event " + std::to_string(event_id) + " is no event of object_type " + std::to_string(kind) +
               ", in send data.");
      return "";
    }
    out.put(WireType::u8, event_id);
    table = layout->events[std::size_t(event_id)].values;
  }
  // The packet carries no count, so the whole table is written whatever the record holds: a table
  // of 4 with only 2 values goes out as those two and then 0, 0.
  for (std::size_t i = 0; i < table.size(); ++i)
    out.put(table[i].type, values && i < values->size() ? (*values)[i] : 0);
  return out.bytes();
}

SendResult send_data(GameState& gs, rt::World& w, std::int64_t client_inst, std::int64_t inst, int CMD,
                     int event_id) {
  if (!w.exists(client_inst)) return SendResult::no_player;
  const SyncTables* through = find_sync_tables(gs, client_inst);
  // On a host, `player_id` is the socket to send to. On a client it only fills the header, as
  // everything goes out through `gs.Client`.
  const double player_id = through ? through->player_id : -1;
  if (player_id < 0) {
    log_line("Error: client_inst.player_id = " + num(player_id) + ", in send data.");
    return SendResult::not_sent;
  }
  if (gs.Client >= 0) {
    // A client that lost its host sends nothing more before it leaves.
    if (gs.lan_leave_requested >= 0 && CMD != cmd_disconnect) return SendResult::not_sent;
    const std::string packet = build_packet(gs, inst, player_id, CMD, event_id);
    if (packet.empty()) return SendResult::not_sent;
    if (!w.network.send(int(gs.Client), packet)) {
      log_line("Lost Comms with Server");
      request_leave(gs, 0);
      return SendResult::not_sent;
    }
    return SendResult::sent;
  }
  if (gs.Server >= 0) {
    LanConnection* conn = find_connection(gs, player_id);
    if (!conn) {
      log_line("Error: no connection at socket " + num(player_id) + ", in send data.");
      return SendResult::not_sent;
    }
    if (conn->failed) return SendResult::not_sent;
    // Before its greeting passed, a connection hears only the greeting's request or its rejection.
    if (!conn->greeted && CMD != cmd_info_request && CMD != cmd_disconnect) return SendResult::not_sent;
    const std::string packet = build_packet(gs, inst, player_id, CMD, event_id);
    if (packet.empty()) return SendResult::not_sent;
    if (!w.network.send(int(player_id), packet)) {
      log_line("Faild to send mesage to Client " + num(player_id));
      // The entry is flagged, not erased, since callers may be holding a pointer to it or walking
      // the connections; `close_failed_connections` ends it later.
      conn->failed = true;
      return SendResult::not_sent;
    }
    return SendResult::sent;
  }
  log_line("Error: not in a LAN game, in send data.");
  return SendResult::not_sent;
}

void send_to_peers(GameState& gs, rt::World& w, std::int64_t inst, int CMD, int event_id) {
  // A client has a single peer, the host, so one send through its own player is enough; without a
  // local player nothing goes out.
  if (gs.Client >= 0) {
    if (gs.battle_hooks && gs.battle_hooks->local_player)
      if (const std::int64_t own = gs.battle_hooks->local_player(w)) send_data(gs, w, own, inst, CMD, event_id);
    return;
  }
  if (gs.Server < 0) return;
  // `send_data` looks up the live entry again, so a flag that changes during the loop still
  // counts. The connection whose mirror is `inst` is skipped, as that peer owns the player.
  const std::vector<LanConnection> connections = gs.lan_connections;
  for (const LanConnection& c : connections)
    if (c.greeted && !c.failed && c.player != inst && w.exists(c.player))
      send_data(gs, w, c.player, inst, CMD, event_id);
}

void recieved_data(GameState& gs, rt::World& w, const NetEvent& e) {
  // Cleared before any check, so a dropped message cannot leave the previous message's instances
  // standing as its result.
  gs.inst_for = -1;
  gs.new_inst = 0;
  if (!lan_hooks_ready(gs)) return;
  const std::string_view m = e.buffer;
  LanConnection* conn = nullptr;
  if (gs.Server >= 0) {
    conn = find_connection(gs, e.socket);
    if (!conn) {
      // Whatever it says, a socket with no player here is told to leave.
      log_line("Error: a message from socket " + std::to_string(e.socket) + ", which has no player here");
      w.network.send(e.socket, disconnect_packet(e.socket));
      w.network.close(e.socket);
      return;
    }
  } else if (gs.Client < 0 || e.socket != gs.Client) {
    drop(e, "it is no LAN connection of this game");
    return;
  }

  if (m.size() < 2) {
    drop(e, "too short for anything");
    return;
  }
  double first = 0;
  // A temporary reader peeks at two bytes, and `m` is read from its start again later. An ordinary
  // packet must therefore never begin with the magic value's bytes, or it would be taken for a
  // greeting.
  WireReader(m).get(WireType::u16, first);
  if (first == MAGIC_ID) {
    if (!conn) {
      drop(e, "a greeting answer at a client");
      return;
    }
    receive_greeting(gs, w, *conn, m);
    return;
  }
  // This comes after the greeting branch, so a greeting of the wrong size reaches
  // `receive_greeting` and is rejected there, while a short packet is merely dropped and the
  // connection stays.
  if (m.size() < packet_header_size) {
    drop(e, "too short for a packet");
    return;
  }
  if (conn && !conn->greeted) {
    drop(e, "it came before the greeting");
    return;
  }
  const Header h = read_header(m);
  // Logged once here for both sides; the receivers then pass over such messages, except for the
  // commands a client handles before it looks at the kind.
  if (h.object_type == object_type_control)
    log_line("got message with object_type=control, CMD=" + std::to_string(h.CMD));
  if (conn)
    host_receives(gs, w, e, h, *conn);
  else
    client_receives(gs, w, e, h);
}

}  // namespace vpet
