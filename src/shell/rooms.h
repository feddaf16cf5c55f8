#pragma once
#include <vector>

#include "platform/runtime/world.h"
#include "shell/control.h"

namespace vpet {

// The game's rooms: the preloader's room, then the game room in which the
// one `control` is made.
std::vector<rt::Room> game_rooms(ControlOptions options = {});

}  // namespace vpet
