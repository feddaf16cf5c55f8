/*
 * Checks the map that setup_2048 builds for a new game: which keys it holds, where the first tile
 * lands and how unusual arguments are treated. The random source is seeded or scripted with raw
 * draws, so the expected board can be worked out beforehand and compared with the grid read back
 * from the map.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"
#include "support/log_capture.h"
#include "training/game_2048_setup.h"

namespace vpet {
namespace {

std::vector<double> grid_of(const rt::Map& m) {
  std::vector<double> g;
  for (const rt::Value& v : m.find("grid_list")->array()) g.push_back(v.num());
  return g;
}

TEST(Game2048Setup, HoldsEveryKeyOfANewGame) {
  rt::Random rng;
  rng.seed(1);
  rt::Map m = setup_2048(rng, 4, 4, 1, -1, 85, 104, 0, 1, 3);
  std::set<std::string> keys;
  for (const auto& [k, v] : m) keys.insert(k);
  // Comparing whole sets catches an extra key as well as a missing one, and the spelling counts,
  // animation_movment_list included.
  const std::set<std::string> expected = {
      "width", "height", "use_swipe", "background_sprite", "tile_sprite", "tile_size", "orientation",
      "animation_speed", "number_of_undos", "grid_list", "undo_list", "undo_list_points",
      "animation_movment_list", "animation_new_tile_list", "points", "animation_counter", "new_tile_counter",
      "game_over", "animation_timer", "mouse_pressed_x", "mouse_pressed_y", "mouse_pressed_id", "draw_x",
      "draw_y", "draw_scale"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(m.num("tile_sprite"), 85);
  EXPECT_EQ(m.num("background_sprite"), -1);
  EXPECT_EQ(m.num("number_of_undos"), 3);
  for (const char* k : {"undo_list", "undo_list_points", "animation_movment_list", "animation_new_tile_list"}) {
    ASSERT_TRUE(m.find(k)->is_array()) << k;
    EXPECT_TRUE(m.find(k)->array().empty()) << k;
  }
  // The second argument, -99, differs from the expected 0, so a key that is absent cannot pass as
  // zero.
  for (const char* k : {"points", "animation_counter", "new_tile_counter", "game_over", "animation_timer",
                        "mouse_pressed_x", "mouse_pressed_y", "mouse_pressed_id", "draw_x", "draw_y", "draw_scale"})
    EXPECT_EQ(m.num(k, -99), 0) << k;
}

TEST(Game2048Setup, StartsWithOneTileOnARandomCell) {
  struct Case {
    double w, h;
    std::uint64_t cell, four;
  };
  // First, last and inner cells, a board that is not square, and a single cell, where the cell
  // draw has only 0 to choose from but is still consumed.
  for (const Case& k : {Case{4, 4, 0, 0}, Case{4, 4, 15, 1}, Case{4, 4, 6, 0}, Case{3, 5, 14, 1}, Case{1, 1, 0, 1}}) {
    rt::Random rng;
    const double cells = k.w * k.h;
    // The order of the script is the order of the draws: cell first, then value. For the 3 x 5
    // case the cell draw lies in 0..14 and gives 14, the last cell; the value draw of 1 makes the
    // tile a 4, where 0 would make it a 2.
    rng.script({rt::Random::raw_for_irandom(k.cell, cells - 1), rt::Random::raw_for_irandom(k.four, 1)});
    rt::Map m = setup_2048(rng, k.w, k.h, 1, -1, 85, 104, 0, 1, 3);
    std::vector<double> expected(static_cast<std::size_t>(cells), 0);
    expected[k.cell] = k.four ? 4 : 2;
    EXPECT_EQ(grid_of(m), expected) << k.w << " x " << k.h << " cell " << k.cell;
    EXPECT_EQ(rng.scripted_left(), 0u) << "one draw for the cell, one for the value";
  }
}

TEST(Game2048Setup, OnlyZeroAndOneEightyAreOrientations) {
  struct Case {
    double given, kept;
  };
  // Angles are not normalised: -180 is the same turn as 180 but becomes 0, as do 360 and the
  // quarter turns.
  for (const Case& k : {Case{0, 0}, Case{180, 180}, Case{90, 0}, Case{-180, 0}, Case{360, 0}, Case{270, 0}}) {
    rt::Random rng;
    EXPECT_EQ(setup_2048(rng, 4, 4, 1, -1, 85, 104, k.given, 1, 3).num("orientation"), k.kept) << k.given;
  }
}

TEST(Game2048Setup, ABoardWithoutCellsStaysEmpty) {
  // NaN needs its own case because it compares false with every number, so a plain check for w <=
  // 0 would let it through.
  for (double w : {0.0, -2.0, std::nan("")}) {
    LogCapture log;
    rt::Random rng;
    rt::Map m = setup_2048(rng, w, 4, 1, -1, 85, 104, 0, 1, 3);
    EXPECT_TRUE(m.find("grid_list")->array().empty()) << w;
    EXPECT_EQ(log.count("setup_2048"), 1) << w;
  }
}

}  // namespace
}  // namespace vpet
