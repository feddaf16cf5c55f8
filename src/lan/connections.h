#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/network.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The game's connection limits and times.
inline constexpr int server_max_connections = 32;  // given to the TCP server; the game's own limit is `max_players`
inline constexpr int server_timeout = 3000;        // ms: the TCP server's read and write time-out
// A new connection that has not greeted within this many ms is rejected.
inline constexpr int greeting_timeout = 3000;
inline constexpr const char* cant_connect_message = "Error - cant connect to host";

// --- status
// Recounts the players (`p1` and `p2`) and sets the status flags from the
// sockets: hosting while `Server` >= 0, joined while `Client` >= 0, a LAN
// game while either, the master while hosting or outside a LAN game.
void update_lan_status(GameState& gs, const rt::World& w);
// Writes the 12-byte discovery block at the start of `buf` (grown to 12
// when shorter): the magic value, the game id, the LAN version, the player
// count, the most players and the species, six u16 values. Answers 12, the
// position after it.
std::size_t get_game_info(const GameState& gs, std::vector<std::uint8_t>& buf);
// The same block as bytes to send.
std::string game_info_block(const GameState& gs);

// --- hosting, joining, leaving
// Hosts on `Port` (0 takes a free port; hosted_port tells which), only
// while not hosting, joined or joining. Closes the lobby's listener first;
// on success empties the list of found hosts, makes `p1` and resets
// `pvp_score`; on failure logs "Failed to Host Server".
void start_server(GameState& gs, rt::World& w);
// The port the game hosts on; -1 when not hosting.
int hosted_port(const GameState& gs, const rt::World& w);
// Starts joining the host at `ip` (an IPv4 literal, never looked up) on
// `Port`, only while not hosting, joined or joining. Nothing waits: the
// connect's result arrives as a networking event, and `lan_connecting` is 1
// until then. Not an IPv4 literal, a failed connect or one that outlasts
// `connect_timeout` shows "Error - cant connect to host".
void start_client(GameState& gs, rt::World& w, const std::string& ip);
// Leaves the LAN game: `send_dc_cmd` 1 tells the peer or peers first. The
// client removes `p1` and every `p2` and closes its socket; the host
// removes `p1` and each `p2` and closes its server. The sockets close after
// their queued output (at most the server time-out), so a peer gets its
// `cmd_disconnect`. The registries and records are emptied; a connect in
// progress is given up. The status flags follow at the next status.
void disconnect(GameState& gs, rt::World& w, int send_dc_cmd);
// Asks for a leave that waits for the message or the synchronisation being
// handled to end (finish_lan_work carries it out). A leave that sends
// nothing wins over one that would.
void request_leave(GameState& gs, int send_dc_cmd);
// Carries out what waited for the end of the work in hand: a requested
// leave, and the closing of the host's connections whose send failed.
void finish_lan_work(GameState& gs, rt::World& w);

// --- the players
// The local player on "battle_control_layer" (the existing one when there
// is one), talking through the device's own socket.
std::int64_t spawn_p1(GameState& gs, rt::World& w);
// A new mirror of a peer that talks through `socket`; its owner's id is -1
// until the peer's set-up arrives.
std::int64_t spawn_p2(GameState& gs, rt::World& w, int socket);

// --- the connect's end (a networking event of type 4) and its time-out
void receive_connect_result(GameState& gs, rt::World& w, const NetEvent& e);
// A connect that has outlasted `connect_timeout` is given up.
void check_connect_timeout(GameState& gs, rt::World& w);

// The LAN calls need the battle's side of the hooks; false (with a log
// line) when the start-up has not given them.
bool lan_hooks_ready(const GameState& gs);

}  // namespace vpet
