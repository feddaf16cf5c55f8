/*
 * Checks the world map's art as pictures: the size and origin of its sheets, the way water tiles
 * meet their neighbours, and that no two decorations have the same pixels. Each test builds its
 * own catalogue with make_game_art and looks its frames up by sheet id, so the tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

namespace vpet {
namespace {

TEST(WorldMapArt, TheMapsSheetsAreInTheCatalogueAtTheirSizes) {
  auto art = make_game_art();
  struct Case {
    int id, frames, w, h, xorig, yorig;
  };
  // The glow's origin is its centre (52 / 2 = 26, 24 / 2 = 12); the other sheets have theirs in
  // the top left corner.
  for (const Case& k : {Case{spr_world_map_tiles, 1, 32, 32, 0, 0}, Case{spr_world_map_water, 16, 32, 32, 0, 0},
                        Case{spr_world_map_decorations, 13, 32, 32, 0, 0},
                        Case{spr_world_map_glow, 1, 52, 24, 26, 12}}) {
    const SheetInfo* s = art->sheet_info(k.id);
    ASSERT_NE(s, nullptr) << k.id;
    EXPECT_EQ(s->frames, k.frames) << s->name;
    EXPECT_EQ(s->w, k.w) << s->name;
    EXPECT_EQ(s->h, k.h) << s->name;
    EXPECT_EQ(s->xorig, k.xorig) << s->name;
    EXPECT_EQ(s->yorig, k.yorig) << s->name;
  }
  EXPECT_TRUE(art->is_blank_frame(spr_world_map_decorations, 0)) << "decoration 0 is none";
}

TEST(WorldMapArt, WaterTilesJoinWhereTheirNeighboursAreWater) {
  auto art = make_game_art();
  const auto opaque = [](const Image& img, int x, int y) { return paint::alpha_of(img.at(x, y)) == 255; };
  for (int frame = 0; frame < 16; ++frame) {
    const Image& img = art->sheet_frame(spr_world_map_water, frame);
    // The frame number is a bit mask of the water neighbours. Frame 5 = 1 + 4 must reach the right
    // and the bottom edge and stay off the left and the top.
    const bool right = frame & 1, left = frame & 2, below = frame & 4, above = frame & 8;
    // Water reaches an edge exactly where the neighbour there is water, so
    // that tiles meet without a seam; elsewhere the ground shows at the edge.
    EXPECT_EQ(opaque(img, 31, 16), right) << "frame " << frame;
    EXPECT_EQ(opaque(img, 0, 16), left) << "frame " << frame;
    EXPECT_EQ(opaque(img, 16, 31), below) << "frame " << frame;
    EXPECT_EQ(opaque(img, 16, 0), above) << "frame " << frame;
    EXPECT_TRUE(opaque(img, 16, 16)) << "frame " << frame;
    for (int other = 0; other < frame; ++other)
      EXPECT_NE(img.px, art->sheet_frame(spr_world_map_water, other).px) << frame << " and " << other;
  }
  // The ground covers its whole tile.
  const Image& ground = art->sheet_frame(spr_world_map_tiles, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) ASSERT_TRUE(opaque(ground, x, y)) << x << "," << y;
}

TEST(WorldMapArt, EveryDecorationIsItsOwnPicture) {
  auto art = make_game_art();
  // Frame 0 is left out, being the blank one.
  for (int a = 1; a < 13; ++a)
    for (int b = a + 1; b < 13; ++b)
      EXPECT_NE(art->sheet_frame(spr_world_map_decorations, a).px, art->sheet_frame(spr_world_map_decorations, b).px)
          << a << " and " << b;
}

}  // namespace
}  // namespace vpet
