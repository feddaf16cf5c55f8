#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// Turns the active monster record into a fresh egg of generation 1: every
// saved, derived, working and scene field to its default, the dates to now,
// a new `mon_UID`, no cards, three empty decks, the record's lists emptied
// (the same list objects go on being used). Leaves a full-screen state for
// the title, drops the caches that showed the old monster and removes any
// running training game. Touches nothing of the player's global record and
// neither saves nor loads.
void reset_enviroment(GameState& c, rt::World& w);

// hour of the year x 100000 + second x 1000 + a random whole number 0..999.
double make_mon_UID(double now, rt::Random& rng);

}  // namespace vpet
