#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The dialog types not written yet: a panel with the type's name and the
// request's message, closed by a press or the back key once the input lock
// is free.
double draw_dialog_stand_in(GameState& c, rt::World& w, rt::Map& request);

}  // namespace vpet
