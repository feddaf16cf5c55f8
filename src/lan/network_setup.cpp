/*
 * Puts the LAN fields into the state of a game that neither hosts nor joins, from three arguments
 * and fixed values.
 */
#include "lan/network_setup.h"

namespace vpet {

// This only assigns: a socket still held in `Server`, `Client` or `broadcast_server` would be
// forgotten, not closed, so close them before calling it again.
void setup_network(LanFields& lan, double max_players, double game_networking_id,
                   double game_networking_profile_version) {
  lan.max_players = max_players;
  lan.game_networking_id = game_networking_id;
  lan.game_networking_profile_version = game_networking_profile_version;
  lan.Port = 6510;
  lan.ServerType = 0;
  lan.drop_out_time = 5;
  lan.slow_sync_steps = 30;
  lan.lag_time = 2;
  lan.connect_timeout = 4000;

  // The LAN code takes any value >= 0 as an open socket, so "none" has to be negative; 0 would
  // count as hosting.
  lan.Server = -1;
  lan.Client = -1;
  lan.broadcast_server = -1;
  lan.lan_ip_input_async_id = -1;
  lan.number_of_players = 0;
  // The status step recomputes these before anything reads them in play.
  lan.boIsServer = 0;
  lan.boIsClient = 0;
  lan.boIsMaster = 0;
  lan.boIsLANGame = 0;
  lan.direct_ip = lan_loopback_address;

  lan.broadcast_server_counter = 0;
  lan.broadcast_buffer.assign(lan_broadcast_buffer_size, 0);
  lan.serverlist.clear();
  lan.server_map.clear();
  lan.selected_i = -1;
  lan.lobby_search_animation = 0;
  lan.inst_for = 0;
  lan.new_inst = 0;
  lan.sync_inst_list.clear();
  lan.sync_object_index_list.clear();
  lan.sync_slave_inst_list.clear();
  lan.sync_slave_object_index_list.clear();
  lan.sync_slave_inst_server_id_list.clear();
}

}  // namespace vpet
