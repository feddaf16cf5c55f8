#pragma once

#include <string>

#include "platform/runtime/fwd.h"

// What the player knows of a food, and the small food tile of the battle
// rows. Drawing only: no input, no state, no result.
namespace vpet {

struct GameState;

// Spacing of the three detail slots.
inline constexpr double food_detail_spacing = 55;

// The food's three detail slots centred at (x + 55 i, y), i = 0, 1, 2: a
// slot not yet learned shows the hidden-detail mark, a food with fewer
// details a grey dash, the others their icon at three times its size with
// the figure, if the detail has one, below it in white over two black
// copies. Leaves the drawing state as it found it.
void draw_food_details(GameState& c, rt::World& w, double x, double y, double food);

// The figure a detail slot shows under its icon ("" for none): ten times
// the value with one decimal (experience with none), the food's own element
// points for a strong element.
std::string food_detail_figure(const GameState& c, double food, double kind, double value);

// A 40 x 40 tile with its top-left corner at (x, y): a silver-grey square,
// a dark gradient inside it running into the food's rarity colour at the
// bottom-left corner, and the food's picture. A food the catalogue does not
// have shows the empty tile. Leaves the drawing state as it found it.
void draw_food_item(GameState& c, rt::World& w, double x, double y, double food);

}  // namespace vpet
