#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The side of an item's box.
inline constexpr double item_box_size = 50;

// One item of any kind centred on (x, y) at opacity `alpha`: money (the id
// is the amount) as money text, a food, an environment or a card sleeve in
// a box tinted by the rarity, a card as its small face (a tap opens its
// view); kinds with no picture show the box alone. A rarity outside 0..5,
// or a food, environment or sleeve the catalogue does not have, shows a
// red square in place of the item. Money is written in the caller's text
// alignment, which callers set centred. Leaves the drawing alpha at 1.
void draw_item(GameState& c, rt::World& w, double x, double y, double id, double type, double rarity, double alpha);

}  // namespace vpet
