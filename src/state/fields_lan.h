#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"

namespace vpet {

inline constexpr int lan_broadcast_buffer_size = 32;

// src/lan/battle_hooks.h: the battle's functions that the LAN code calls.
struct BattleHooks;

// The synchronisation record of one synchronised instance, kept beside it
// by its instance id. The value types of its tables are fixed by its kind
// (src/lan/wire_layouts.h); the tables hold the values in that order: the
// last gathered (what this device sends) or the last received (a copy's).
struct SyncTables {
  double object_type = 0;  // the kind, as the packets number it (1..5)
  std::vector<double> setup_sync_data;
  std::vector<double> fast_sync_data;
  std::vector<double> slow_sync_data;
  std::vector<std::vector<double>> event_sync_data;  // [event][value]
  std::vector<double> event_sync_trigger;            // [event]: 1 = to be sent
  // The socket the instance talks through: a `p1` its device's own, a `p2`
  // the connection its player came by; -1 for the rest.
  double player_id = -1;
  // The instance's id on the device that owns it; -1 for a host's mirror
  // until the peer's set-up arrives.
  double Server_inst_id = -1;
  double HasSentSetupData = 0;
  double HasSentSetupData_JoiningDelay_counter = 20;
  double slow_sync_counter = 0;
  double last_recieved = 0;  // monotonic seconds of the last packet applied
};

// One connection accepted by the host, from its accept to its end.
struct LanConnection {
  double socket = -1;
  std::int64_t player = 0;  // its `p2`
  // Its greeting passed: only then does it get the game's set-ups and values.
  bool greeted = false;
  double since = 0;     // monotonic seconds of the accept
  bool failed = false;  // a send on it failed; it closes when the work in hand ends
};

// LAN play: the set-up values, the sockets, the status flags and the
// registries. setup_network gives them their values at start-up.
struct LanFields {
  double max_players = 2;  // the host's own player included
  double game_networking_id = 2405;
  double game_networking_profile_version = 6;
  double ServerType = 0;  // TCP
  double Port = 6510;
  double drop_out_time = 5;  // seconds of silence before a peer is dropped
  double slow_sync_steps = 30;
  double lag_time = 2;
  double connect_timeout = 4000;  // ms

  double Server = -1;  // the host's TCP server, -1 when not hosting
  double Client = -1;  // the client's TCP socket, -1 when not joined
  double number_of_players = 0;
  double boIsServer = 0;
  double boIsClient = 0;
  double boIsLANGame = 0;
  double boIsMaster = 0;

  double broadcast_server = -1;  // the lobby's UDP listener
  double broadcast_server_counter = 0;
  std::vector<std::uint8_t> broadcast_buffer = std::vector<std::uint8_t>(lan_broadcast_buffer_size, 0);
  std::vector<std::string> serverlist;  // addresses of the hosts heard, first heard first
  rt::Map server_map;                   // the record of each listed host

  // A setting kept in the global save file; the global load may replace it.
  std::string direct_ip = "127.0.0.1";
  double lan_ip_input_async_id = -1;  // the pending address dialog
  double selected_i = -1;             // selected row of the lobby list
  double lobby_search_animation = 0;
  double inst_for = 0;
  double new_inst = 0;

  rt::List sync_inst_list;
  rt::List sync_object_index_list;
  rt::List sync_slave_inst_list;
  rt::List sync_slave_object_index_list;
  rt::List sync_slave_inst_server_id_list;

  std::array<double, 2> pvp_score{};  // own wins, own losses since hosting or joining

  // Joining: 1 from the start of the connect until it succeeds, fails or
  // outlasts `connect_timeout`; the socket being connected (-1 none) and
  // the monotonic second the connect began.
  double lan_connecting = 0;
  double lan_connect_socket = -1;
  double lan_connect_started = 0;
  // A leave asked for while a message or the synchronisation is being
  // handled: -1 none, else its `send_dc_cmd`; carried out when that ends.
  double lan_leave_requested = -1;

  // The host's connections, in the order accepted.
  std::vector<LanConnection> lan_connections;
  // The record of each synchronised instance, by instance id.
  std::map<std::int64_t, SyncTables> sync_records;

  // How the LAN code reaches the battle's objects; set by the start-up
  // after the LAN set-up, never saved.
  const BattleHooks* battle_hooks = nullptr;
};

}  // namespace vpet
