#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"

namespace vpet {

inline constexpr int lan_broadcast_buffer_size = 32;

// src/lan/battle_hooks.h: the battle's functions that the LAN code calls.
struct BattleHooks;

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

  // How the LAN code reaches the battle's objects; set by the start-up
  // after the LAN set-up, never saved.
  const BattleHooks* battle_hooks = nullptr;
};

}  // namespace vpet
