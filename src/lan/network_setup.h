#pragma once

#include "state/fields_lan.h"

namespace vpet {

// The LAN identity of the game and the most players in one LAN game.
inline constexpr double lan_game_id = 2405;
inline constexpr double lan_max_players = 2;

// The loopback address: the default host of a manual LAN connection.
inline constexpr const char* lan_loopback_address = "127.0.0.1";

// Gives the LAN fields their start values: the three arguments, the ports
// and timings, no sockets, no players, every status flag 0, `direct_ip` the
// loopback address, and empty registries, host list and broadcast buffer.
// Opens nothing.
void setup_network(LanFields& lan, double max_players, double game_networking_id,
                   double game_networking_profile_version);

}  // namespace vpet
