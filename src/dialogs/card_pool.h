#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The deck editor's card pool, beside the menu panel in `menu_deck`.
void draw_card_pool(GameState& c, rt::World& w);

}  // namespace vpet
