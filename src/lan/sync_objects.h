#pragma once
#include <cstdint>

#include "platform/runtime/fwd.h"
#include "state/fields_lan.h"

namespace vpet {

struct GameState;

// Steps a joining client's player waits before its set-up goes out.
inline constexpr int join_setup_delay = 20;
// The modes of the synchronisation of one object, as its table builder
// takes them.
inline constexpr int sync_mode_init = 0;           // build the tables, gather every value, register
inline constexpr int sync_mode_gather_fast = 1;    // the fields into the fast values (a player: its events too)
inline constexpr int sync_mode_gather_slow = 2;    // the fields into the slow values
inline constexpr int sync_mode_apply_setup = 3;    // the received set-up values into the fields
inline constexpr int sync_mode_apply_fast = 4;     // the received fast values into the fields
inline constexpr int sync_mode_apply_slow = 5;     // the received slow values into the fields
inline constexpr int sync_mode_apply_event = 6;    // carry out the received event
inline constexpr int sync_mode_event_sent = 7;     // clear the trigger of the event just sent

// The record of an instance made afresh for its kind, every value 0 and no
// event pending: no socket, `Server_inst_id` its own id, the set-up not
// sent, the joining delay 20, the slow counter 0, `last_recieved` now
// (monotonic seconds). The table builder then gathers its values into it.
SyncTables& reset_sync_record(GameState& gs, const rt::World& w, std::int64_t id, int object_type);

// Registers an instance whose tables were just gathered. The host lists
// everything it registers and sends its set-up to every peer but the
// instance itself, so a running game's new objects reach the clients at
// once; any device lists its own player (outside a LAN game too); a client
// lists every other instance as a copy of the host's, whose id the decoder
// puts beside it. Outside a LAN game nothing else is listed or sent.
void register_synchronised(GameState& gs, rt::World& w, std::int64_t id, int object_type);

}  // namespace vpet
