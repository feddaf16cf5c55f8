/*
 * Checks where the world map's walker stands and what draw_world_map records on a fake canvas.
 * small_route writes a four-point route into a map, from which world_map_walker derives a position
 * and a facing; the drawing tests then look for that position, shifted by the corner passed to the
 * draw call. The ground, water, decorations and glow go into a surface cached in world_surface[0],
 * while monsters and markers go straight to the screen. The tests therefore tell sprites apart by
 * their target, and clear the records before each draw they measure.
 */
#include "pet/world_map_draw.h"

#include <gtest/gtest.h>

#include <cmath>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "pet/time_fixture.h"
#include "pet/world_map.h"

namespace vpet {
namespace {

// Points 0 at tile (1, 10), 1 at (6, 10), 2 at (10, 8), 3 at (6, 6), each
// quest of 6 steps; the tile centres are 20 + 32 x tile + 16.
void small_route(rt::Map& m) {
  const int tiles[][2] = {{1, 10}, {6, 10}, {10, 8}, {6, 6}};
  for (int n = 0; n < 4; ++n) {
    m.set("world_map_" + std::to_string(n) + "_i", tiles[n][0]);
    m.set("world_map_" + std::to_string(n) + "_j", tiles[n][1]);
    m.set("world_map_" + std::to_string(n) + "_step_count", 6);
  }
}

// Relative to the map's corner, for columns and rows alike: centre(1) is 68, centre(6) is 228 and
// centre(10) is 356.
double centre(int tile) { return 20 + 32 * tile + 16; }

// The walker moves in a straight line from the previous point to the point of its stage, by step /
// step count. Stage 0 has no previous point and starts from (212, 420). The share is held between
// 0 and 1, so 40 of 6 steps stands at the point and -5 steps at the one before.
TEST(WorldMapWalker, StandsAtTheShareOfStepsDoneOnTheWayToItsPoint) {
  rt::Map m;
  small_route(m);
  struct Case {
    const char* name;
    double stage, step;
    double x, y, facing;
  };
  // Facing is 1 when the target lies to the left and -1 when it lies to the right. For
  // walking_left, 2 of 6 steps is a third of the way from x 356 to 228, about 313.3, and from y
  // 292 to 228, about 270.7.
  const Case cases[] = {
      {"at_the_start", 0, 0, 212, 420, 1},
      {"halfway_from_the_start", 0, 3, (212 + centre(1)) / 2, (420 + centre(10)) / 2, 1},
      {"at_point_0", 0, 6, centre(1), centre(10), 1},
      {"halfway_to_point_1", 1, 3, (centre(1) + centre(6)) / 2, centre(10), -1},
      {"past_the_count_waits_at_the_point", 1, 40, centre(6), centre(10), -1},
      {"no_steps_below_zero", 2, -5, centre(6), centre(10), -1},
      {"walking_left", 3, 2, centre(10) + (centre(6) - centre(10)) / 3, centre(8) + (centre(6) - centre(8)) / 3, 1},
  };
  for (const Case& k : cases) {
    const std::optional<MapWalker> w = world_map_walker(m, k.stage, k.step);
    ASSERT_TRUE(w) << k.name;
    EXPECT_NEAR(w->at.x, k.x, 1e-9) << k.name;
    EXPECT_NEAR(w->at.y, k.y, 1e-9) << k.name;
    EXPECT_EQ(w->facing, k.facing) << k.name;
  }
  // A stage without a usable point gives an empty optional rather than a position; a fractional
  // stage is refused, not rounded.
  EXPECT_FALSE(world_map_walker(m, 8, 0)) << "the map is done";
  EXPECT_FALSE(world_map_walker(m, 5, 0)) << "no such point";
  EXPECT_FALSE(world_map_walker(m, 1.5, 0));
}

class WorldMapDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    FakeSheets& s = g.rig.fake_sheets();
    s.add(spr_icons, FakeSheets::info(icon_frame_count, 16, 16, 8, 8));
    s.add(spr_world_map_tiles, FakeSheets::info(1, 32, 32));
    s.add(spr_world_map_water, FakeSheets::info(16, 32, 32));
    s.add(spr_world_map_decorations, FakeSheets::info(13, 32, 32));
    s.add(spr_world_map_glow, FakeSheets::info(1, 52, 24, 26, 12));
    s.add(spr_mon_stage_3, FakeSheets::info(200, 48, 48, 24, 48));
    s.add(spr_mon_stage_5, FakeSheets::info(200, 48, 48, 24, 48));
    c().battles_map.clear();
    small_route(c().battles_map);
    c().world_base_grid.fill(0);
    c().world_layer_grid.fill(0);
    // -1 means no cached surface, so the first draw of each test has to render the map.
    c().world_surface[0] = -1;
    c().mon_sprite = spr_mon_stage_3;
    // The drawn frame is the sum of mon_index and mon_index_plus, here 40 + 1 = 41.
    c().mon_index = 40;
    c().mon_index_plus = 1;
    c().mon_evo = 3;
  }
  control& c() { return g.c(); }
  RecordingCanvas& canvas() { return g.rig.canvas(); }
  // Target -1 is the screen. Sprites rendered into the cached map surface are left out, and the
  // rest keep their drawing order.
  std::vector<SpriteRecord> on_screen(int sheet) {
    std::vector<SpriteRecord> out;
    for (const SpriteRecord& s : canvas().sprites(sheet))
      if (s.target == -1) out.push_back(s);
    return out;
  }
  TimeGame g;
};

TEST_F(WorldMapDrawing, TheMonsterWalksBetweenPointsAndAnimatesAsInTheScene) {
  c().world_map_stage = 1;
  c().world_map_step = 3;
  canvas().clear_records();
  draw_world_map(c(), g.w(), 100, 50);
  const auto mon = on_screen(spr_mon_stage_3);
  ASSERT_EQ(mon.size(), 1u);
  // Halfway between 68 and 228 is 148, plus the corner's 100. The y value adds 10 to the walker's
  // own position, so the monster stands slightly below the tile centre.
  EXPECT_DOUBLE_EQ(mon[0].x, 100 + (centre(1) + centre(6)) / 2);
  EXPECT_DOUBLE_EQ(mon[0].y, 50 + centre(10) + 10);
  EXPECT_EQ(mon[0].frame, 41);
  EXPECT_EQ(mon[0].xscale, -1.5) << "walking right, mirrored, large below stage 4";
  EXPECT_EQ(mon[0].yscale, 1.5);

  // From stage 4 on at scale 1; walking left unmirrored.
  c().mon_sprite = spr_mon_stage_5;
  c().mon_evo = 5;
  // The step stays at 3 from above, so the monster is halfway from point 2 to point 3, which lies
  // to the left.
  c().world_map_stage = 3;
  canvas().clear_records();
  draw_world_map(c(), g.w(), 0, 0);
  const auto big = on_screen(spr_mon_stage_5);
  ASSERT_EQ(big.size(), 1u);
  EXPECT_EQ(big[0].xscale, 1);
  EXPECT_EQ(big[0].yscale, 1);
}

// Points numbered below the stage count as passed: at stage 2 these are 0 and 1, while the current
// target still shows as ahead.
TEST_F(WorldMapDrawing, MarkersPulseAndShowWhichPointsArePassed) {
  c().world_map_stage = 2;
  c().animation_timestep_counter = 0;
  canvas().clear_records();
  draw_world_map(c(), g.w(), 10, 20);
  const auto markers = on_screen(spr_icons);
  ASSERT_EQ(markers.size(), 4u) << "one for each point on the map";
  const int tiles[][2] = {{1, 10}, {6, 10}, {10, 8}, {6, 6}};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(markers[std::size_t(n)].frame, n < 2 ? icon_marker_passed : icon_marker_ahead) << n;
    EXPECT_EQ(markers[std::size_t(n)].x, 10 + centre(tiles[n][0])) << n;
    EXPECT_EQ(markers[std::size_t(n)].y, 20 + centre(tiles[n][1])) << n;
    EXPECT_EQ(markers[std::size_t(n)].xscale, 4);
    EXPECT_NEAR(markers[std::size_t(n)].alpha, 0.8, 1e-12);
  }
  // The pulse moves alpha around 0.8 with the sine of the timestep counter; a counter of 10 pi is
  // a quarter wave, where alpha reaches 1.
  c().animation_timestep_counter = 10 * std::acos(-1.0);  // sin(pi / 2)
  canvas().clear_records();
  draw_world_map(c(), g.w(), 10, 20);
  EXPECT_NEAR(on_screen(spr_icons)[0].alpha, 1.0, 1e-12);
}

TEST_F(WorldMapDrawing, TheLanPeerWalksAheadAndNoMonsterOnADoneMap) {
  c().world_map_stage = 0;
  c().world_map_step = 0;
  const WorldMapPeer peer{spr_mon_stage_5, 12};
  canvas().clear_records();
  draw_world_map(c(), g.w(), 0, 0, &peer);
  // Both sheets are gathered in one list because the order between them matters: the sprite drawn
  // later covers the earlier one.
  std::vector<SpriteRecord> order;
  for (const SpriteRecord& s : canvas().sprites())
    if (s.sheet == spr_mon_stage_5 || s.sheet == spr_mon_stage_3) order.push_back(s);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].sheet, spr_mon_stage_5) << "the peer first";
  // From the start (212, 420) toward point 0 on the left: facing 1, ahead is left.
  EXPECT_EQ(order[0].x, 212 - 15);
  EXPECT_EQ(order[0].y, 420 + 5);
  EXPECT_EQ(order[0].frame, 12);
  EXPECT_EQ(order[0].xscale, 1);
  EXPECT_EQ(order[1].x, 212);
  EXPECT_EQ(order[1].y, 430);

  // The peer is placed relative to the walker, so without a walker it disappears too, although it
  // is still passed in.
  c().world_map_stage = 8;
  canvas().clear_records();
  draw_world_map(c(), g.w(), 0, 0, &peer);
  EXPECT_TRUE(on_screen(spr_mon_stage_3).empty());
  EXPECT_TRUE(on_screen(spr_mon_stage_5).empty());
}

TEST_F(WorldMapDrawing, TheMapIsRenderedOnceIntoItsSurfaceAndAgainWhenLost) {
  // A base value is 0 for land, otherwise 1 plus the neighbour bits 1 right, 2 left, 4 below and 8
  // above. The frame is one less than the value, so 16 draws frame 15.
  c().world_base_grid.set(0, 3, 1 + 1 + 2 + 4 + 8);  // water at the left edge
  c().world_base_grid.set(11, 0, 1 + 2 + 8);         // water in the top-right corner
  c().world_layer_grid.set(5, 5, 11);
  canvas().clear_records();
  draw_world_map(c(), g.w(), 30, 40);
  ASSERT_EQ(canvas().count(DrawKind::surface_create), 1);
  // The surface id is kept in the control state; below it serves as the target that picks out the
  // sprites rendered into the map.
  const int s = int(c().world_surface[0]);
  ASSERT_GE(s, 0);
  // 12 tiles of 32 make 384, and a margin of 20 on both sides brings it to 424.
  EXPECT_EQ(canvas().surface_width(s), 424);
  EXPECT_EQ(canvas().surface_height(s), 424);

  std::vector<SpriteRecord> ground, water, decor, glow;
  for (const SpriteRecord& r : canvas().sprites()) {
    if (r.target != s) continue;
    if (r.sheet == spr_world_map_tiles) ground.push_back(r);
    if (r.sheet == spr_world_map_water) water.push_back(r);
    if (r.sheet == spr_world_map_decorations) decor.push_back(r);
    if (r.sheet == spr_world_map_glow) glow.push_back(r);
  }
  EXPECT_EQ(ground.size(), 144u);
  // With 12 tiles in a row, index 13 is column 1 of row 1.
  EXPECT_EQ(ground[13].x, 20 + 32);
  EXPECT_EQ(ground[13].y, 20 + 32);
  ASSERT_EQ(water.size(), 2u);
  // Tiles are visited row by row, so the corner tile in row 0 comes before the left-edge tile in
  // row 3.
  EXPECT_EQ(water[0].frame, 10) << "base 11 is frame 10";
  EXPECT_EQ(water[0].x, 20 + 32 * 11);
  EXPECT_EQ(water[0].y, 20);
  EXPECT_EQ(water[1].frame, 15);
  ASSERT_EQ(decor.size(), 1u);
  EXPECT_EQ(decor[0].frame, 11);
  EXPECT_EQ(decor[0].x, 20 + 32 * 5);
  // The corner tile glows at its right and its top, the left-edge tile at its left.
  ASSERT_EQ(glow.size(), 3u);
  // The glow sits 3 inside the tile area: its right edge is at 20 + 384 = 404, so x is 401. The
  // upright sides use the sprite turned by 90 degrees, the top leaves it unturned.
  EXPECT_EQ(glow[0].x, 20 + 32 * 12 - 3);
  EXPECT_EQ(glow[0].y, 20 + 16);
  EXPECT_EQ(glow[0].angle, 90);
  EXPECT_EQ(glow[1].x, 20 + 32 * 11 + 16);
  EXPECT_EQ(glow[1].y, 20 + 3);
  EXPECT_EQ(glow[1].angle, 0);
  EXPECT_EQ(glow[2].x, 20 + 3);
  EXPECT_EQ(glow[2].y, 20 + 32 * 3 + 16);
  for (const SpriteRecord& r : glow) {
    EXPECT_EQ(r.xscale, 0.6);
    EXPECT_EQ(r.yscale, 1);
    EXPECT_EQ(r.colour, make_colour_rgb(0, 191, 243));
  }
  // Drawn under everything it carries, at the given corner.
  bool drawn = false;
  for (const DrawRecord& r : canvas().records())
    if (r.kind == DrawKind::surface_draw && r.as<SurfaceCmd>().surface == s) {
      drawn = true;
      EXPECT_EQ(r.as<SurfaceCmd>().x, 30);
      EXPECT_EQ(r.as<SurfaceCmd>().y, 40);
    }
  EXPECT_TRUE(drawn);

  canvas().clear_records();
  draw_world_map(c(), g.w(), 30, 40);
  EXPECT_EQ(canvas().count(DrawKind::surface_create), 0) << "the cached drawing is reused";
  EXPECT_TRUE(canvas().sprites(spr_world_map_tiles).empty());

  // The control state still holds the old id after this, so the draw must ask whether the surface
  // exists and not merely whether the id is -1.
  canvas().drop_surface(s);
  canvas().clear_records();
  draw_world_map(c(), g.w(), 30, 40);
  EXPECT_EQ(canvas().count(DrawKind::surface_create), 1) << "a lost surface is drawn anew";
  EXPECT_EQ(canvas().sprites(spr_world_map_tiles).size(), 144u);
}

}  // namespace
}  // namespace vpet
