// Bars of both looks with fills in and out of 0..1, and the bar with its
// history graph.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "ui/bars.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// What the fill's part draw is expected to send, or nothing.
struct Part {
  bool drawn = false;
  // A vertical bar fills from its foot, so its part is cut from the lower end of the picture. At
  // fill 0.5 the default look shows 136 of 272 rows: part_y is 272 - 136 = 136 and y is 400 - 136
  // = 264. Horizontal bars are cut at the right, and part_y stays 0.
  double part_y = 0, part_w = 0, part_h = 0, x = 0, y = 0;
};
Part none() { return {}; }
Part part(double py, double w, double h, double x, double y) { return {true, py, w, h, x, y}; }

// In the default look the length is the fill times 276, or 272 when vertical, capped at the
// picture. The dark look adds 26 first: fill 1 gives 26 + 276 = 302, and 1.7 is cut to 328. That
// is why a dark bar at fill 0 still shows 26, while at -0.5 the length is negative and nothing is
// drawn. The rows with NaN or infinity expect the same as fill 0.
struct BarCase {
  const char* name;
  bool vertical;
  double theme, fill, scale;
  Part want;
};

// Test names must be unique within the suite, and several rows share a name and a fill, so the
// scale is part of it too.
std::string bar_name(const BarCase& b) {
  return std::string(b.name) + "_fill" + vpet::test::case_number(b.fill) + "_scale" +
         vpet::test::case_number(b.scale);
}

// Horizontal at (100, 200), vertical at (100, 400). The default look's
// fills are 276 x 18 and 14 x 272; the dark look's 328 x 79 and 79 x 324.
const BarCase bar_cases[] = {
    {"Default", false, 0, -0.5, 1, none()},
    {"Default", false, 0, 0, 1, none()},
    {"Default", false, 0, 0.5, 1, part(0, 138, 18, 100, 200)},
    {"Default", false, 0, 1, 1, part(0, 276, 18, 100, 200)},
    {"Default", false, 0, 1.7, 1, part(0, 276, 18, 100, 200)},
    {"Default", false, 0, nan, 1, none()},
    {"Default", false, 0, inf, 1, none()},
    {"Default", false, 0, 1, 0, none()},
    {"Default", false, 0, 1, -1, none()},
    {"Dark", false, 1, -0.5, 1, none()},
    {"Dark", false, 1, 0, 1, part(0, 26, 79, 74, 170)},
    {"Dark", false, 1, 1, 1, part(0, 302, 79, 74, 170)},
    {"Dark", false, 1, 1.7, 1, part(0, 328, 79, 74, 170)},
    {"Dark", false, 1, nan, 1, part(0, 26, 79, 74, 170)},
    {"Dark", false, 1, -inf, 1, part(0, 26, 79, 74, 170)},
    {"Dark", false, 1, 1, 2, part(0, 302, 79, 48, 140)},
    {"DefaultVertical", true, 0, -0.5, 1, none()},
    {"DefaultVertical", true, 0, 0, 1, none()},
    {"DefaultVertical", true, 0, 0.5, 1, part(136, 14, 136, 103, 264)},
    {"DefaultVertical", true, 0, 1, 1, part(0, 14, 272, 103, 128)},
    {"DefaultVertical", true, 0, 1.7, 1, part(0, 14, 272, 103, 128)},
    {"DefaultVertical", true, 0, nan, 1, none()},
    {"DefaultVertical", true, 0, inf, 1, none()},
    {"DefaultVertical", true, 0, 0.5, -1, part(136, 14, 136, 99, 536)},
    {"DarkVertical", true, 1, 0, 1, part(298, 79, 26, 69, 400)},
    {"DarkVertical", true, 1, 1, 1, part(26, 79, 298, 69, 124)},
    {"DarkVertical", true, 1, 1.7, 1, part(0, 79, 324, 69, 95.2)},
    {"DarkVertical", true, 1, -0.5, 1, none()},
    {"DarkVertical", true, 1, nan, 1, part(298, 79, 26, 69, 400)},
    {"DarkVertical", true, 1, 1, -1, part(26, 79, 298, 133, 676)},
};

class Bars : public ::testing::TestWithParam<BarCase> {};

// The dark vertical row at 1.7 has the least obvious numbers. Its height, 26 + 272 * 1.7 = 488.4,
// is 164.4 more than the picture's 324. The top would be at 400 - 276 * 1.7 = -69.2; moving it
// down by the 164.4 that is cut off gives 95.2.
TEST_P(Bars, FillPartAndFrame) {
  const BarCase& bc = GetParam();
  UiGame ui;
  ui.c().UI_theme = bc.theme;
  // An alpha other than 1 is set beforehand to show that the fill does not take it over: its
  // record must still say 1.
  ui.w().gfx.set_alpha(0.4);
  ui.touch(hover_at(0, 0));
  const int look = int(bc.theme);
  if (bc.vertical)
    draw_bar_vertical(ui.c(), ui.w(), 100, 400, bc.fill, c_green, bc.scale);
  else
    draw_bar(ui.c(), ui.w(), 100, 200, bc.fill, c_green, bc.scale);
  const int fill_sheet = ui_theme_sheet(bc.vertical ? ui_bar_fill_vertical : ui_bar_fill, look);
  const auto fills = ui.sprites(fill_sheet);
  const auto frames = ui.sprites(ui_theme_sheet(ui_bar_frame, look));
  // The two sheets must account for all sprites, so a stray draw from another sheet fails here.
  ASSERT_EQ(ui.sprites().size(), fills.size() + frames.size());
  ASSERT_EQ(fills.size(), bc.want.drawn ? 1u : 0u);
  if (bc.want.drawn) {
    const SpriteRecord& f = fills[0];
    EXPECT_FALSE(f.use_origin);
    EXPECT_EQ(f.part_x, 0);
    EXPECT_DOUBLE_EQ(f.part_y, bc.want.part_y);
    EXPECT_DOUBLE_EQ(f.part_w, bc.want.part_w);
    EXPECT_DOUBLE_EQ(f.part_h, bc.want.part_h);
    EXPECT_DOUBLE_EQ(f.x, bc.want.x);
    EXPECT_DOUBLE_EQ(f.y, bc.want.y);
    EXPECT_EQ(f.xscale, bc.scale);
    EXPECT_EQ(f.yscale, bc.scale);
    EXPECT_EQ(f.colour, c_green);
    EXPECT_EQ(f.alpha, 1);
  }
  // The frame over it, untinted, at the origin, turned for a vertical bar.
  ASSERT_EQ(frames.size(), 1u);
  // These checks hold for each row, including those without a fill: a scale of 0 or a NaN fill
  // still gets its frame.
  EXPECT_EQ(frames[0].x, 100);
  EXPECT_EQ(frames[0].y, bc.vertical ? 400 : 200);
  EXPECT_EQ(frames[0].xscale, bc.scale);
  EXPECT_EQ(frames[0].angle, bc.vertical ? 90 : 0);
  EXPECT_EQ(frames[0].colour, c_white);
  EXPECT_EQ(ui.c().UI_theme, bc.theme);
}

INSTANTIATE_TEST_SUITE_P(Cases, Bars, ::testing::ValuesIn(bar_cases),
                         [](const auto& info) { return bar_name(info.param); });

// --- The bar with its history graph

struct GraphRig {
  // Must stay declared before surface: members are initialised in this order, and the surface is
  // created on this game's canvas.
  UiGame ui;
  int surface;
  GraphRig() : surface(ui.w().gfx.surface_create(graph_surface_w, graph_surface_h)) {}

  void draw(double value, double maximum, const rt::List& samples, double redraw, double kind = 0,
            double amount = 1) {
    ui.touch(hover_at(0, 0));
    draw_graph_with_bar(ui.c(), ui.w(), 100, 300, value, maximum, samples, c_red, surface, redraw, kind, amount);
  }
  // Filtering by target keeps out what is drawn straight to the screen. The records are copied, so
  // the result outlasts the next draw.
  std::vector<DrawRecord> on_surface(DrawKind k) {
    std::vector<DrawRecord> out;
    for (const auto& r : ui.game().rig.canvas().records())
      if (r.kind == k && r.target == surface) out.push_back(r);
    return out;
  }
  // Gives the first surface draw, or null when there is none. The pointer leads into a canvas
  // record, so fetch it again after another draw.
  const SurfaceCmd* shown() {
    for (const auto& r : ui.game().rig.canvas().records())
      if (r.kind == DrawKind::surface_draw) return &r.as<SurfaceCmd>();
    return nullptr;
  }
};

// Sample i has the value i, so with a maximum of n - 1 the last one reaches the top. ramp(0) is an
// empty list.
rt::List ramp(int n) {
  rt::List l;
  for (int i = 0; i < n; ++i) l.push_back(double(i));
  return l;
}

// A maximum of 0 leaves no ratio to show, and even the frames are left out.
TEST(GraphWithBar, MaximumOfZeroDrawsNothing) {
  GraphRig g;
  g.draw(5, 0, ramp(10), 1);
  EXPECT_TRUE(g.ui.canvas().records().empty());
}

TEST(GraphWithBar, FortySamplesSpanTheSurfaceNewestPairFirst) {
  GraphRig g;
  g.draw(30, 39, ramp(40), 1);
  const auto lines = g.on_surface(DrawKind::line);
  const auto tris = g.on_surface(DrawKind::triangle);
  // Forty samples make 39 neighbouring pairs, each with one line and two triangles.
  ASSERT_EQ(lines.size(), 39u);
  ASSERT_EQ(tris.size(), 78u);
  const LineCmd& newest = lines.front().as<LineCmd>();
  // Samples lie 278 / 40 = 6.95 apart, so number 39 is at 271.05 and the right edge is not
  // reached.
  EXPECT_DOUBLE_EQ(newest.x2, 271.05);
  EXPECT_DOUBLE_EQ(newest.y2, 20);  // sample 39 of 39: the top of the graph
  EXPECT_DOUBLE_EQ(newest.x1, 278.0 * 38 / 40);
  EXPECT_EQ(newest.width, 3);
  EXPECT_EQ(newest.colour, c_red);
  EXPECT_EQ(newest.alpha, 1);
  const LineCmd& oldest = lines.back().as<LineCmd>();
  EXPECT_EQ(oldest.x1, 0);
  EXPECT_EQ(oldest.y1, 100);  // sample 0
  // The area under the newest line, down to the surface's foot, half seen.
  const TriangleCmd& t1 = tris[0].as<TriangleCmd>();
  const TriangleCmd& t2 = tris[1].as<TriangleCmd>();
  EXPECT_EQ(t1.alpha, 0.5);
  EXPECT_FALSE(t1.outline);
  EXPECT_DOUBLE_EQ(t1.x2, 271.05);
  EXPECT_EQ(t1.y3, 100);
  EXPECT_EQ(t2.y2, 100);
  EXPECT_EQ(t2.y3, 100);
  EXPECT_DOUBLE_EQ(t2.x3, newest.x1);
  // Shown whole, its foot 6 above y and its left 1 left of x.
  const SurfaceCmd* s = g.shown();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x, 99);
  EXPECT_EQ(s->y, 194);
  EXPECT_EQ(s->yscale, 1);
  EXPECT_EQ(g.ui.w().gfx.alpha(), 1);
  EXPECT_EQ(g.ui.w().gfx.colour(), c_red);
}

TEST(GraphWithBar, SampleHeightsAreClampedToTheGraph) {
  EXPECT_EQ(graph_point_y(-5, 10), 100);
  EXPECT_EQ(graph_point_y(0, 10), 100);
  // The graph uses 80 of the 100 rows: 100 - 80 * 5 / 10 = 60, and a full value stops at 20.
  EXPECT_EQ(graph_point_y(5, 10), 60);
  EXPECT_EQ(graph_point_y(10, 10), 20);
  EXPECT_EQ(graph_point_y(25, 10), 20);
  EXPECT_EQ(graph_point_x(0), 0);
  EXPECT_DOUBLE_EQ(graph_point_x(39), 271.05);
}

TEST(GraphWithBar, TwoSamplesShowNoLineButTheBarAndFrames) {
  GraphRig g;
  g.draw(5, 10, ramp(2), 1);
  EXPECT_TRUE(g.on_surface(DrawKind::line).empty());
  EXPECT_EQ(g.on_surface(DrawKind::clear).size(), 1u);
  // The bar's fill at half, its frame and the graph's frame.
  const auto fill = g.ui.sprites(ui_theme_sheet(ui_bar_fill, 0));
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].part_w, 138);
  EXPECT_EQ(g.ui.sprites(ui_theme_sheet(ui_graph_frame, 0)).size(), 1u);
  EXPECT_EQ(g.ui.sprites(ui_theme_sheet(ui_bar_frame, 0)).size(), 1u);
  // Three samples are the fewest that give lines, and then both pairs appear.
  g.draw(5, 10, ramp(3), 1);
  EXPECT_EQ(g.on_surface(DrawKind::line).size(), 2u);
}

TEST(GraphWithBar, BarFillIsClampedWhereTheGraphIs) {
  GraphRig g;
  g.draw(25, 10, ramp(0), 0);
  const auto fill = g.ui.sprites(ui_theme_sheet(ui_bar_fill, 0));
  ASSERT_EQ(fill.size(), 1u);
  EXPECT_EQ(fill[0].part_w, 276);
  g.draw(-3, 10, ramp(0), 0);
  EXPECT_TRUE(g.ui.sprites(ui_theme_sheet(ui_bar_fill, 0)).empty());
}

// With redraw at 0 the samples are not looked at: the surface is neither cleared nor drawn on,
// only shown.
TEST(GraphWithBar, WithoutARedrawTheCacheIsShownAsItIs) {
  GraphRig g;
  g.draw(5, 10, ramp(20), 0);
  EXPECT_TRUE(g.on_surface(DrawKind::line).empty());
  EXPECT_TRUE(g.on_surface(DrawKind::clear).empty());
  EXPECT_NE(g.shown(), nullptr);
}

TEST(GraphWithBar, RevealFromTheRightAndGrowUpwards) {
  GraphRig g;
  g.draw(5, 10, ramp(20), 0, 1, 0.25);
  const SurfaceCmd* s = g.shown();
  ASSERT_NE(s, nullptr);
  // Kind 1 at 0.25 shows the right quarter, 68.75 wide from 206.25. The same offset is added to x,
  // so the part appears where it lies in the whole graph.
  EXPECT_DOUBLE_EQ(s->part_x, 275 * 0.75);
  EXPECT_DOUBLE_EQ(s->part_w, 275 * 0.25);
  EXPECT_EQ(s->part_h, 100);
  EXPECT_DOUBLE_EQ(s->x, 99 + 275 * 0.75);
  EXPECT_EQ(s->y, 194);
  g.draw(5, 10, ramp(20), 0, 2, 0.25);
  s = g.shown();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->x, 99);
  // Kind 2 squeezes the whole height instead. The foot stays at 294, so a quarter of 100 rows
  // starts at 269.
  EXPECT_EQ(s->y, 294 - 25);
  EXPECT_EQ(s->yscale, 0.25);
  EXPECT_EQ(s->xscale, 1);
}

// Even with a redraw asked for, a surface that no longer exists is neither drawn on nor shown,
// while the graph's frame still appears.
TEST(GraphWithBar, ALostCacheShowsTheBarAlone) {
  GraphRig g;
  g.ui.canvas().drop_surface(g.surface);
  g.draw(5, 10, ramp(20), 1);
  EXPECT_EQ(g.shown(), nullptr);
  EXPECT_TRUE(g.on_surface(DrawKind::line).empty());
  EXPECT_EQ(g.ui.sprites(ui_theme_sheet(ui_graph_frame, 0)).size(), 1u);
}

}  // namespace
}  // namespace vpet::uitest
