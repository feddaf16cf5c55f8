#pragma once
#include <string>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The synchronisation's modes that the battle asks for.
inline constexpr int sync_mode_init = 0;

// Registers a battle object with the LAN synchronisation and, on the host,
// announces it to the peer. `kind` is the object's type as the game names
// it ("p1", "battle_control", ...).
//
// Stand-in until the LAN sync core lands: it only appends
// "sync_object_data <kind> <id> init" to `battle_stand_in_calls`.
void sync_object_data(GameState& gs, const std::string& kind, const rt::Object& inst, int mode);

}  // namespace vpet
