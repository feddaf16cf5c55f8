/*
 * Checks how a world map is generated and how its current quest is followed.
 * draw_world_map_stage_points picks a layout and fills a key-value map with each point's position,
 * quest kind, step count and battle seed; generate_world_terrain turns a noise function into
 * numbered water and decoration grids; generate_world_map does both from a week key.
 * update_world_map_stage later reads those entries to set the quest kind and the alert. Scripted
 * draws test exact outcomes, while seeded runs test the bounds, so the number and order of random
 * draws matter.
 */
#include "pet/world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "pet/daily.h"
#include "pet/time_fixture.h"
#include "state/battles_map.h"

namespace vpet {
namespace {

// A missing entry reads as -1, which matches no expected position, kind or step count, so a
// forgotten write makes the test fail.
double point(const rt::Map& m, int n, MapPointField field) { return read_entry(m, map_point_key(n, field), -1); }

// --- Stage points ---------------------------------------------------------------------

TEST(WorldMapStagePoints, EachLayoutPutsThePointsWhereTheTableDoes) {
  TimeGame g;
  for (std::uint64_t layout = 0; layout < 5; ++layout) {
    rt::Map m;
    g.w().rng.seed(1);
    // The layout is the first draw, an irandom(4) that includes both ends and so reaches all five
    // layouts. The scripted value forces that draw; the seed makes the rest repeatable.
    g.script({raw_irandom(layout, 4)});
    draw_world_map_stage_points(g.c(), g.w().rng, m);
    for (int n = 0; n < 8; ++n) {
      EXPECT_EQ(point(m, n, MapPointField::i), world_map_points[layout][n][0]) << "layout " << layout << " point " << n;
      EXPECT_EQ(point(m, n, MapPointField::j), world_map_points[layout][n][1]) << "layout " << layout << " point " << n;
    }
  }
}

// At point 7 both draws are made, and the tournament rule overrides the battle rule: draws 1 and 6
// give tournaments although 1 alone would mean battles.
TEST(WorldMapStagePoints, QuestKindsByScriptedDraws) {
  struct Case {
    int n;
    std::vector<std::uint64_t> draws;  // irandom(10) of the rules that apply to n
    double kind;
  };
  // Points 0..1: training when below 6; 2..4: always title matches, no draw;
  // 5..7: battles when below 2; 7 then tournaments when below 7.
  const Case cases[] = {
      {0, {5}, map_stage_complete_training},  {0, {6}, map_stage_win_title_matches},
      {1, {0}, map_stage_complete_training},  {3, {}, map_stage_win_title_matches},
      {5, {1}, map_stage_win_battles},        {6, {2}, map_stage_win_title_matches},
      {7, {1, 7}, map_stage_win_battles},     {7, {1, 6}, map_stage_win_tournaments},
      {7, {5, 0}, map_stage_win_tournaments}, {7, {5, 10}, map_stage_win_title_matches},
  };
  for (const Case& k : cases) {
    rt::Random rng;
    std::vector<std::uint64_t> raw;
    for (std::uint64_t d : k.draws) raw.push_back(raw_irandom(d, 10));
    rng.script(raw);
    EXPECT_EQ(draw_world_map_stage_type(rng, k.n), k.kind) << "point " << k.n;
    // The draw count is part of the contract, because an extra or skipped draw would shift every
    // later result taken from the same generator.
    EXPECT_EQ(rng.draws(), k.draws.size()) << "point " << k.n;
  }
}

TEST(WorldMapStagePoints, StepCountsDrawWholeNumbersWithinTheBounds) {
  struct Case {
    double kind;
    int n;
    // Must equal the width of the range the code really draws from, since the raw value is made
    // for that width.
    std::uint64_t pick, of;  // the scripted irandom(of)
    double steps;
  };
  // A fractional lower bound is rounded up before the draw. Battles at point 5 range over 6.5 ..
  // 11, so over the whole numbers 7 to 11: irandom(4) with pick 0 gives 7. Title matches at point
  // 7 start at 5, and pick 2 gives 7.
  const Case cases[] = {
      {map_stage_win_title_matches, 0, 0, 2, 1},  {map_stage_win_title_matches, 0, 2, 2, 3},
      {map_stage_win_title_matches, 1, 0, 1, 2},  // 1.5 .. 3
      {map_stage_win_title_matches, 7, 2, 2, 7},  // 4.5 .. 7
      {map_stage_win_tournaments, 7, 1, 1, 2},    {map_stage_win_battles, 5, 0, 4, 7},  // 6.5 .. 11
      {map_stage_win_battles, 6, 5, 5, 12},       {map_stage_complete_training, 0, 0, 6, 9},
      {map_stage_complete_training, 1, 6, 6, 16},
  };
  for (const Case& k : cases) {
    rt::Random rng;
    rng.script({raw_irandom(k.pick, double(k.of))});
    EXPECT_EQ(draw_world_map_step_count(rng, k.kind, k.n), k.steps) << "kind " << k.kind << " point " << k.n;
  }
}

TEST(WorldMapStagePoints, KindsAndStepCountsStayWithinTheirRules) {
  TimeGame g;
  // Counts how often each pair of point and quest kind came up, for the two checks after the loop.
  std::map<std::pair<int, double>, int> seen;
  for (int s = 0; s < 400; ++s) {
    rt::Map m;
    g.w().rng.seed(s);
    draw_world_map_stage_points(g.c(), g.w().rng, m);
    for (int n = 0; n < 8; ++n) {
      const double kind = point(m, n, MapPointField::stage_type);
      const double steps = point(m, n, MapPointField::step_count);
      ++seen[{n, kind}];
      double lo = 0, hi = 0;
      // The comma puts both assignments under the if. At point 0 this gives 1 to 3 and at point 7
      // it gives 5 to 7, as the clamp holds 8 down to 7.
      if (kind == map_stage_win_title_matches) lo = std::ceil(1 + n / 2.0), hi = std::clamp(1.0 + n, 3.0, 7.0);
      if (kind == map_stage_win_tournaments) lo = 1, hi = 2;
      if (kind == map_stage_win_battles) lo = std::ceil(4 + n / 2.0), hi = 6 + n;
      if (kind == map_stage_complete_training) lo = 9 + n, hi = 15 + n;
      EXPECT_TRUE(steps >= lo && steps <= hi && steps == std::floor(steps))
          << "point " << n << " kind " << kind << " steps " << steps;
      const double seed = point(m, n, MapPointField::battle_seed);
      EXPECT_TRUE(seed >= 0 && seed <= 100) << seed;
    }
  }
  for (const auto& [where, count] : seen) {
    const auto [n, kind] = where;
    // The kinds are compared as numbers: 0 is battles, 1 title matches, 2 tournaments and 3
    // training.
    const bool allowed = (n < 2 && (kind == 1 || kind == 3)) || (n >= 2 && n <= 4 && kind == 1) ||
                         ((n == 5 || n == 6) && (kind == 0 || kind == 1)) || (n == 7 && kind <= 2);
    EXPECT_TRUE(allowed) << "point " << n << " kind " << kind;
  }
  // Every kind a point may take shows up over 400 maps.
  for (auto [n, kind] : {std::pair{0, 3.0}, {1, 1.0}, {5, 0.0}, {6, 1.0}, {7, 2.0}, {7, 0.0}, {7, 1.0}})
    EXPECT_GT(seen[std::make_pair(n, kind)], 0) << "point " << n << " kind " << kind;
}

// --- Terrain ------------------------------------------------------------------------------

// A field of given values, indexed by sample point; the second sample of a
// tile lies at (column + 100, row + 100).
struct ScriptedNoise {
  std::map<std::pair<int, int>, double> values;
  double fallback = 0;
  // Coordinates are cut to whole numbers to find the entry. Points not listed give the fallback,
  // and its default of 0 means neither water nor decoration.
  double operator()(double col, double row) const {
    auto it = values.find({int(col), int(row)});
    return it == values.end() ? fallback : it->second;
  }
};

WorldMapFields small_map(int w, int h) {
  WorldMapFields m;
  // Both grids start at 7 rather than 0, so a tile the generator failed to write would not pass
  // for empty land.
  m.world_base_grid = rt::Grid(w, h, 7);
  m.world_layer_grid = rt::Grid(w, h, 7);
  return m;
}

TEST(WorldMapTerrain, WaterLiesStrictlyBetweenThirtyAndFifty) {
  struct Case {
    double value;
    bool water;
  };
  for (const Case& k : {Case{30, false}, Case{30.0001, true}, Case{40, true}, Case{49.999, true}, Case{50, false},
                        Case{10, false}}) {
    TimeGame g;
    WorldMapFields m = small_map(1, 1);
    ScriptedNoise noise;
    noise.values[{0, 0}] = k.value;
    generate_world_terrain(m, g.w().rng, noise);
    // A lone tile counts all four sides beyond the grid as water.
    EXPECT_EQ(m.world_base_grid.get(0, 0), k.water ? 16 : 0) << k.value;
  }
}

TEST(WorldMapTerrain, WaterTilesAreNumberedByTheirNeighboursReadFromACopy) {
  // 5 x 4, W water:      bits: 1 right, 2 left, 4 below, 8 above; beyond the grid is water.
  //   W . . . .
  //   . . W W .
  //   . . W . .
  //   . . . . .
  rt::Grid g(5, 4, 0);
  for (auto [c, r] : {std::pair{0, 0}, {2, 1}, {3, 1}, {2, 2}}) g.set(c, r, 1);
  // Neighbours have to be read from the unnumbered grid. Tile (2, 1) becomes 6 before (3, 1) is
  // handled; a test for the value 1 on the changed grid would miss it as the left neighbour.
  number_water_tiles(g);
  EXPECT_EQ(g.get(0, 0), 1 + 2 + 8);      // the corner counts both outer sides
  EXPECT_EQ(g.get(2, 1), 1 + 1 + 4);      // right and below
  EXPECT_EQ(g.get(3, 1), 1 + 2);          // left: its neighbour was numbered first
  EXPECT_EQ(g.get(2, 2), 1 + 8);          // above
  EXPECT_EQ(g.get(1, 1), 0);
  EXPECT_EQ(g.get(4, 3), 0);

  rt::Grid alone(3, 3, 0);
  alone.set(1, 1, 1);
  number_water_tiles(alone);
  EXPECT_EQ(alone.get(1, 1), 1) << "a lone tile in the middle: frame 0";

  // Inner tiles have water on all sides and outer tiles count the outside as water, so every tile
  // gets all four bits.
  rt::Grid full(3, 3, 1);
  number_water_tiles(full);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(full.get(c, r), 16);
}

// The first sample picks from 1..7 or, when higher, from 11..12. A second sample above 70 then
// replaces that choice with 1..7, as in 85 and 90. Water, here 40, stays bare whatever the second
// sample says.
TEST(WorldMapTerrain, DecorationsWhereEitherSampleRisesAboveSeventy) {
  struct Case {
    double first, second;
    double lo, hi;  // the decoration's range, 0..0 for none
  };
  for (const Case& k : {Case{70, 70, 0, 0}, Case{75, 0, 1, 7}, Case{85, 0, 11, 12}, Case{95, 0, 11, 12},
                        Case{10, 71, 1, 7}, Case{85, 90, 1, 7}, Case{40, 90, 0, 0}}) {
    for (int s = 0; s < 20; ++s) {
      TimeGame g;
      // Pinning another fresh seed each time varies the pick within the range, so the bounds are
      // tried with twenty seeds.
      g.w().rng.pin_fresh_seed(s);
      WorldMapFields m = small_map(1, 1);
      ScriptedNoise noise;
      noise.values[{0, 0}] = k.first;
      noise.values[{100, 100}] = k.second;
      generate_world_terrain(m, g.w().rng, noise);
      const double d = m.world_layer_grid.get(0, 0);
      EXPECT_TRUE(d >= k.lo && d <= k.hi && d == std::floor(d)) << k.first << "/" << k.second << ": " << d;
    }
  }
}

TEST(WorldMapTerrain, EveryNonWaterTileTakesTheSecondSample) {
  TimeGame g;
  WorldMapFields m = small_map(4, 3);
  std::set<std::pair<int, int>> asked;
  generate_world_terrain(m, g.w().rng, [&](double col, double row) {
    asked.insert({int(col), int(row)});
    // Adding 100 to both coordinates leaves the parity of their sum unchanged, so a land tile
    // reads 10 in its second sample too and gets no decoration.
    return (int(col) + int(row)) % 2 == 0 ? 40.0 : 10.0;  // a checkerboard of water
  });
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_TRUE(asked.count({c, r})) << c << "," << r;
      // The second sample is asked for exactly on land tiles, those with an odd sum.
      EXPECT_EQ(asked.count({c + 100, r + 100}) == 1, (c + r) % 2 != 0) << c << "," << r;
      EXPECT_EQ(m.world_layer_grid.get(c, r), 0);
    }
}

TEST(WorldMapTerrain, TilesDrawTheirDecorationsFromFreshSeedsAndNoiseLeavesTheGeneratorAlone) {
  TimeGame g;
  WorldMapFields m = small_map(12, 12);
  // Lifts the pin so that each tile gets a seed of its own. The noise is the same everywhere, so
  // differing decorations can come only from those seeds.
  g.w().rng.pin_fresh_seed(std::nullopt);
  generate_world_terrain(m, g.w().rng, [](double, double) { return 75.0; });
  std::set<double> kinds;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) kinds.insert(m.world_layer_grid.get(c, r));
  EXPECT_GT(kinds.size(), 1u) << "tiles differ";

  // The real noise reads no draws of the game's generator.
  TimeGame h;
  h.w().rng.seed(99);
  // Comparing the whole generator state catches any draw, even one whose result is thrown away.
  const auto before = h.w().rng.state();
  rt::SimplexNoise field(2025102);
  (void)field.octaves(3, 4, 1, 1, 0.08, 0, 100);
  EXPECT_EQ(h.w().rng.state(), before);
}

TEST(WorldMap, WaterFollowsTheWeekKeyAndANewMapDropsTheCachedDrawing) {
  TimeGame a, b;
  // The two games differ in their fresh seeds but share the week key and the generator seed. Equal
  // water therefore cannot depend on fresh seeds, and equal step counts show that the quest draws
  // do not either.
  a.w().rng.pin_fresh_seed(1);
  b.w().rng.pin_fresh_seed(2);
  // A live surface is needed here, so that the new map has something to free as well as an id to
  // reset to -1.
  a.c().world_surface[0] = a.w().gfx.surface_create(424, 424);
  rt::Map ma, mb;
  a.w().rng.seed(5);
  b.w().rng.seed(5);
  generate_world_map(a.c(), a.w(), 2025102, ma);
  generate_world_map(b.c(), b.w(), 2025102, mb);
  int water = 0;
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) {
      EXPECT_EQ(a.c().world_base_grid.get(c, r), b.c().world_base_grid.get(c, r));
      water += a.c().world_base_grid.get(c, r) > 0 ? 1 : 0;
    }
  // Rules out grids that agree merely because they are all land or all water.
  EXPECT_GT(water, 0);
  EXPECT_LT(water, 144);
  EXPECT_EQ(a.c().world_surface[0], -1);
  EXPECT_EQ(a.rig.canvas().count(DrawKind::surface_free), 1);
  for (int n = 0; n < 8; ++n) EXPECT_EQ(point(ma, n, MapPointField::step_count), point(mb, n, MapPointField::step_count));
}

// --- The current quest ------------------------------------------------------------------

TEST(WorldMapStage, QuestKindAndAlertFollowTheProgress) {
  struct Case {
    const char* name;
    double stage, step, alert_before;
    double type_after, alert_after;
  };
  // Point 2 is a title-match quest of 3 steps here.
  const Case cases[] = {
      {"open_quest", 2, 1, 0, 1, 0},
      {"done_quest_raises_the_alert", 2, 3, 0, 1, 1},
      {"steps_beyond_the_count", 2, 9, 0, 1, 1},
      {"an_open_quest_keeps_a_raised_alert", 2, 0, 1, 1, 1},
      {"the_map_is_done", 8, 0, 1, 0, 0},
      {"not_a_stage_point", 2.5, 3, 0, 0, 0},
      {"below_the_first_point", -1, 3, 0, 0, 0},
  };
  for (const Case& k : cases) {
    TimeGame g;
    control& c = g.c();
    write_entry(c.battles_map, map_point_key(2, MapPointField::stage_type), 1);
    write_entry(c.battles_map, map_point_key(2, MapPointField::step_count), 3);
    // Starts at 0, so a 1 afterwards can only have been read from the entry of point 2.
    c.world_map_stage_type = 0;
    c.world_map_stage = k.stage;
    c.world_map_step = k.step;
    c.world_map_alert = k.alert_before;
    update_world_map_stage(c);
    EXPECT_EQ(c.world_map_stage_type, k.type_after) << k.name;
    EXPECT_EQ(c.world_map_alert, k.alert_after) << k.name;
  }
}

TEST(WorldMapStage, QuestTitles) {
  EXPECT_STREQ(world_map_stage_type_text(map_stage_win_battles), "Win Battles");
  EXPECT_STREQ(world_map_stage_type_text(map_stage_win_title_matches), "Win Daily or Weekly Battles");
  EXPECT_STREQ(world_map_stage_type_text(map_stage_win_tournaments), "Win Tournaments");
  EXPECT_STREQ(world_map_stage_type_text(map_stage_complete_training), "Complete Training Stages");
  // An unknown kind yields an empty string, so callers can print the result without a null check.
  EXPECT_STREQ(world_map_stage_type_text(4), "");
}

}  // namespace
}  // namespace vpet
