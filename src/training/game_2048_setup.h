#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

// A new 2048 game, held whole in the map it returns: the nine arguments
// under their keys, "grid_list" (width x height cells, row by row) with one
// start tile of 2 or 4 on a random cell, the empty "undo_list",
// "undo_list_points", "animation_movment_list" and "animation_new_tile_list",
// and the counters at 0. An orientation other than 0 or 180 becomes 0.
rt::Map setup_2048(rt::Random& rng, double width, double height, double use_swipe, double background_sprite,
                   double tile_sprite, double tile_size, double orientation, double animation_speed,
                   double number_of_undos);

// The board of `game_2048_map`: 4 x 4 tiles of 104 units, swipes on.
inline constexpr double game_2048_width = 4;
inline constexpr double game_2048_height = 4;
inline constexpr double game_2048_tile_size = 104;
inline constexpr double game_2048_undos = 3;

}  // namespace vpet
