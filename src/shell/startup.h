#pragma once
#include <string>
#include <vector>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The creation of control: builds every catalogue and table, gives every
// field its start value, makes the 2048 game, the day's content and the LAN
// set-up (with the table through which LAN play reaches the battle's
// objects), loads the global file and the last active monster, and lays out
// the screen, in the 24 steps below and in that order. When `trace` is
// given, each step and each builder it runs appends "<step> <name>". The
// screen starts in `start_orientation` (on phones the display's own wins).
void control_startup(GameState& gs, rt::World& w, std::vector<std::string>* trace = nullptr,
                     double start_orientation = 0);

}  // namespace vpet
