/*
 * Builds a whole new 2048 game in one map, so a caller keeps no other state for it. The settings
 * go in first, then the board is measured and given its start tile, then come the empty lists and
 * the counters at 0.
 */
#include "training/game_2048_setup.h"

#include <cmath>

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"

namespace vpet {

rt::Map setup_2048(rt::Random& rng, double width, double height, double use_swipe, double background_sprite,
                   double tile_sprite, double tile_size, double orientation, double animation_speed,
                   double number_of_undos) {
  if (orientation != 0 && orientation != 180) orientation = 0;
  rt::Map m;
  m.set("width", width);
  m.set("height", height);
  m.set("use_swipe", use_swipe);
  m.set("background_sprite", background_sprite);
  m.set("tile_sprite", tile_sprite);
  m.set("tile_size", tile_size);
  m.set("orientation", orientation);
  m.set("animation_speed", animation_speed);
  m.set("number_of_undos", number_of_undos);

  // A board without cells has no room for the start tile.
  double cells = std::isfinite(width) && std::isfinite(height) ? std::floor(width) * std::floor(height) : 0;
  // The first test is negated so that NaN, which fails every comparison, also counts as a bad
  // size. The upper limit bounds the memory the grid below may take.
  if (!(width >= 1 && height >= 1) || cells > 1e6) {
    log_line("Error: setup_2048 with a board of " + rt::num_to_string(width) + " x " + rt::num_to_string(height) +
             " cells; the board is left empty.");
    cells = 0;
  }
  rt::Array grid(static_cast<std::size_t>(cells), rt::Value(0.0));
  if (cells > 0) {
    // The cell first, then its value: one draw at a time.
    std::size_t cell = static_cast<std::size_t>(rng.irandom(cells - 1));
    // irandom includes its upper bound, so 1 leaves two outcomes, 0 for a 2 and 1 for a 4.
    // Swapping this draw with the one for the cell would change the board that a given seed
    // produces.
    double value = rng.irandom(1) == 0 ? 2 : 4;
    grid[cell] = value;
  }
  m.set("grid_list", std::move(grid));
  m.set("undo_list", rt::Array{});
  m.set("undo_list_points", rt::Array{});
  m.set("animation_movment_list", rt::Array{});
  m.set("animation_new_tile_list", rt::Array{});
  for (const char* k : {"points", "animation_counter", "new_tile_counter", "game_over", "animation_timer",
                        "mouse_pressed_x", "mouse_pressed_y", "mouse_pressed_id", "draw_x", "draw_y", "draw_scale"})
    m.set(k, 0);
  return m;
}

}  // namespace vpet
