#pragma once
#include <cstdint>
#include <string>

#include "platform/network.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// What send_data did.
enum class SendResult {
  no_player = -1,  // `client_inst` does not exist
  not_sent = 0,    // logged
  sent = 1,
};

// Builds one packet about `inst` and sends it through the player
// `client_inst`: a 10-byte header (CMD u8, the player's socket u32, the
// id of `inst` u32, its kind u8; for `cmd_destroy` the kind listed beside
// it, as it is gone), then the body: the set-up, fast or slow values of
// its record in its kind's types, or for `cmd_event` the event id u8 and
// that event's values; other commands have none. A client sends on its
// socket and, when nothing went out, logs "Lost Comms with Server" and
// asks to leave without telling the host; the host sends on the player's
// connection, only `cmd_info_request` and `cmd_disconnect` before its
// greeting passed, and a failed send closes that connection.
SendResult send_data(GameState& gs, rt::World& w, std::int64_t client_inst, std::int64_t inst, int CMD,
                     int event_id = 0);
// Sends a packet about `inst` to wherever it must go: a client to the host
// through its `p1`; the host to every greeted peer's mirror other than `inst`.
void send_to_peers(GameState& gs, rt::World& w, std::int64_t inst, int CMD, int event_id = 0);
// The packet send_data would build, or "" (logged) when it can build none.
std::string build_packet(const GameState& gs, std::int64_t inst, double client_id, int CMD, int event_id);

// Decodes the message of one networking event (type 3) and applies it.
// Every message it drops, short ones included, gets one debug-log line
// and changes nothing. A packet short of its table is read as far as it
// goes (one log line), the values not read keep what the record held, and
// it is applied all the same.
void recieved_data(GameState& gs, rt::World& w, const NetEvent& e);

}  // namespace vpet
