#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// Draws and runs the dialog of a request's "type" once per GUI pass
// (`dialog_screen_map` or `dialog_screen_map2`). Answers 1 in the pass in
// which the dialog closes, else 0; the frame then disables the request.
double draw_dialog(GameState& c, rt::World& w, rt::Map& request);

}  // namespace vpet
