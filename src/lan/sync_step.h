#pragma once
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The LAN synchronisation step, first in every step of `control`. Its
// status stage gives up a connect that outlasted its time-out, rejects the
// host's connections that did not greet in time and closes those whose
// mirror is gone, forgets the records of removed instances and refreshes
// the status flags. A leave asked for during the step happens at its end.
void sync_step(GameState& gs, rt::World& w);

// The status stage alone.
void lan_status_stage(GameState& gs, rt::World& w);

}  // namespace vpet
