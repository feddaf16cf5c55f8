/*
 * Checks how a display's size and orientation code become a view with placed sections, and what a
 * turn of that view changes. The table tests call compute_screen_layout alone and compare its
 * fields with origins worked out by portrait and landscape. The turn tests start a game, change
 * the orientation or the host's display, call set_screen_orientation and read the shared game
 * state, the canvas and the host's window sizes. A real turn frees cached surfaces, raises
 * screen_has_rotated and swaps swipe path coordinates, while a repeated call must do none of this.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/world.h"
#include "shell/layout.h"
#include "state/game_state.h"
#include "support/started_game.h"
#include "training/swipe_path.h"

namespace vpet {
namespace {

// Builds the expected upright layout. The base area, 576 wide, is centred across: a view of 768
// gives ox = 96, so section 2 starts at x 99. The caller passes oy, the spare height halved, as in
// (1280 - 1024) / 2 = 128.
ScreenLayout portrait(double w, double h, double oy) {
  ScreenLayout l;
  l.screen_layout = 1, l.view_w = w, l.view_h = h;
  const double ox = (w - 576) / 2;
  l.section3_x = ox + 3, l.section3_y = oy + 3;
  l.section1_x = ox, l.section1_y = oy + 79;
  l.section2_x = ox + 3, l.section2_y = oy + 619;
  l.fullscreen_x = ox, l.fullscreen_y = oy;
  return l;
}

// Here the height is centred, so 768 gives oy = (768 - 576) / 2 = 96, and the caller passes the
// spare width halved, (1280 - 1024) / 2 = 128. Sections 2 and 3 share a column 449 to the right of
// section 1.
ScreenLayout landscape(double w, double h, double ox) {
  ScreenLayout l;
  l.screen_layout = 0, l.view_w = w, l.view_h = h;
  const double oy = (h - 576) / 2;
  l.section1_x = ox, l.section1_y = oy;
  l.section3_x = ox + 449, l.section3_y = oy + 3;
  l.section2_x = ox + 449, l.section2_y = oy + 171;
  l.fullscreen_x = ox, l.fullscreen_y = oy;
  return l;
}

struct LayoutCase {
  const char* name;
  double orientation;
  Display display;
  bool desktop;
  ScreenLayout want;
};

class ScreenLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayouts, FitTheBaseAreaToTheDisplaysAspect) {
  const LayoutCase& k = GetParam();
  const ScreenLayout got = compute_screen_layout(k.orientation, k.display, k.desktop);
  EXPECT_EQ(got.screen_layout, k.want.screen_layout);
  EXPECT_EQ(got.view_w, k.want.view_w);
  EXPECT_EQ(got.view_h, k.want.view_h);
  EXPECT_EQ(got.section1_x, k.want.section1_x);
  EXPECT_EQ(got.section1_y, k.want.section1_y);
  EXPECT_EQ(got.section2_x, k.want.section2_x);
  EXPECT_EQ(got.section2_y, k.want.section2_y);
  EXPECT_EQ(got.section3_x, k.want.section3_x);
  EXPECT_EQ(got.section3_y, k.want.section3_y);
  EXPECT_EQ(got.fullscreen_x, k.want.fullscreen_x);
  EXPECT_EQ(got.fullscreen_y, k.want.fullscreen_y);
}

// The view grows from a 576 by 1024 base along one side. A 1536 by 2048 tablet is wider than that
// aspect, so the height stays 1024 and the width becomes 1024 * 3 / 4 = 768. A 540 by 1200 phone
// is taller, so it keeps 576 and gets 576 * 1200 / 540 = 1280.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenLayouts,
    ::testing::Values(
        // The base views: every origin at its base value (section 2 at (3, 619)).
        LayoutCase{"phone_1080_1920", 1, {1080, 1920, 1}, false, portrait(576, 1024, 0)},
        LayoutCase{"phone_1920_1080_held_upright", 1, {1920, 1080, 1}, false, portrait(576, 1024, 0)},
        // Only the aspect counts: smaller across, larger down.
        LayoutCase{"phone_540_1200", 3, {540, 1200, 3}, false, portrait(576, 1280, 128)},
        LayoutCase{"tablet_1536_2048_portrait", 1, {1536, 2048, 1}, false, portrait(768, 1024, 0)},
        LayoutCase{"tablet_2048_1536", 0, {2048, 1536, 0}, false, landscape(1024, 768, 0)},
        LayoutCase{"phone_1200_540", 2, {1200, 540, 2}, false, landscape(1280, 576, 128)},
        LayoutCase{"phone_1920_1080_landscape", 0, {1920, 1080, 0}, false, landscape(1024, 576, 0)},
        // The desktop shows its test display whatever the screen.
        LayoutCase{"desktop_portrait", 1, {1920, 1080, 0}, true, portrait(576, 1152, 64)},
        LayoutCase{"desktop_landscape", 0, {1920, 1080, 0}, true, landscape(1152, 576, 64)},
        LayoutCase{"desktop_other_code_is_landscape", 5, {1920, 1080, 0}, true, landscape(1152, 576, 64)},
        // A display that reports no size is treated as the test display.
        LayoutCase{"no_display_size", 1, {0, 0, 1}, false, portrait(576, 1152, 64)}),
    [](const auto& info) { return std::string(info.param.name); });

// The caches a turn must free, made as the screens would make them.
struct Caches {
  explicit Caches(GameState& c, rt::World& w) {
    c.all_sections_surface = w.gfx.surface_create(10, 10);
    c.section1_surf = w.gfx.surface_create(10, 10);
    c.dialog_surface = w.gfx.surface_create(10, 10);
    ids = {int(c.all_sections_surface), int(c.section1_surf), int(c.dialog_surface)};
  }
  // Copies of the surface numbers, kept because a turn overwrites the fields with -1 and the test
  // still has to ask whether the old surfaces exist.
  std::vector<int> ids;
};

TEST(SetScreenOrientation, ATurnResizesTheViewFreesTheCachesAndTurnsTheWindow) {
  StartedGame g;
  control& c = g.c();
  rt::World& w = g.w();
  Caches caches(c, w);
  c.screen_has_rotated = 0;
  c.orientation = 1;
  set_screen_orientation(c, w);
  EXPECT_EQ(w.gfx.canvas().view_width(), 576);
  EXPECT_EQ(w.gfx.canvas().view_height(), 1152);
  EXPECT_EQ(c.screen_layout, 1);
  EXPECT_EQ(c.section2_x, 3);
  EXPECT_EQ(c.section2_y, 64 + 619);
  for (int s : caches.ids) EXPECT_FALSE(w.gfx.surface_exists(s)) << s;
  EXPECT_EQ(c.all_sections_surface, -1);
  EXPECT_EQ(c.section1_surf, -1);
  EXPECT_EQ(c.dialog_surface, -1);
  EXPECT_EQ(c.screen_has_rotated, 1);
  ASSERT_FALSE(g.rig.host().window_sizes().empty());
  EXPECT_EQ(g.rig.host().window_sizes().back(), std::make_pair(576, 1152));
  // The text-input overlay centres itself in the new view.
  w.text_input.get_string_async("Rename Monster", "Rex");
  const rt::TextInput::Layout l = w.text_input.layout();
  // Half of the new width, 576. An overlay still working from the 1152 wide view would be centred
  // at 576 instead.
  EXPECT_DOUBLE_EQ((l.panel.x1 + l.panel.x2) / 2, 288);

  // And back: the landscape test display.
  c.orientation = 0;
  set_screen_orientation(c, w);
  EXPECT_EQ(w.gfx.canvas().view_width(), 1152);
  EXPECT_EQ(g.rig.host().window_sizes().back(), std::make_pair(1152, 576));
}

class RepeatedCall : public ::testing::TestWithParam<double> {};

// Both flag values are tried: starting from 0 shows that a call without a turn does not raise the
// flag, starting from 1 that it does not clear it.
TEST_P(RepeatedCall, ChangesNothingAndLeavesTheTurnFlagAsItWas) {
  StartedGame g;
  control& c = g.c();
  rt::World& w = g.w();
  // Counted before the calls, so window sizes requested while the game started do not matter.
  const std::size_t windows = g.rig.host().window_sizes().size();
  Caches caches(c, w);
  c.screen_has_rotated = GetParam();
  const ScreenLayout before = compute_screen_layout(c.orientation, g.rig.host().display(), true);
  set_screen_orientation(c, w);
  set_screen_orientation(c, w);
  for (int s : caches.ids) EXPECT_TRUE(w.gfx.surface_exists(s)) << s;
  EXPECT_EQ(c.all_sections_surface, caches.ids[0]);
  EXPECT_EQ(c.screen_has_rotated, GetParam());
  EXPECT_EQ(g.rig.host().window_sizes().size(), windows);
  EXPECT_EQ(c.section2_x, before.section2_x);
  EXPECT_EQ(c.section2_y, before.section2_y);
  EXPECT_EQ(c.screen_layout, before.screen_layout);
}

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedCall, ::testing::Values(0.0, 1.0),
                         [](const auto& info) { return "turn_flag_" + std::to_string(int(info.param)); });

TEST(SetScreenOrientation, PhonesTakeTheDisplaysOrientationAndHaveNoWindow) {
  GameSetup setup;
  setup.profile.device = DeviceKind::android;
  setup.display = Display{1080, 1920, 1};
  StartedGame g(setup);
  control& c = g.c();
  EXPECT_EQ(c.orientation, 1);
  EXPECT_EQ(c.screen_layout, 1);
  EXPECT_EQ(g.w().gfx.canvas().view_height(), 1024);
  // The device is turned; the next call follows it.
  g.rig.host().set_display(Display{1920, 1080, 2});
  set_screen_orientation(c, g.w());
  EXPECT_EQ(c.orientation, 2);
  EXPECT_EQ(c.screen_layout, 0);
  EXPECT_EQ(g.w().gfx.canvas().view_width(), 1024);
  EXPECT_EQ(g.w().gfx.canvas().view_height(), 576);
  EXPECT_EQ(c.screen_has_rotated, 1);
  EXPECT_TRUE(g.rig.host().window_sizes().empty());
}

TEST(SetScreenOrientation, TheSwipePathTurnsOnceWithTheView) {
  StartedGame g;
  control& c = g.c();
  rt::World& w = g.w();
  // A turn swaps x and y, so (100, 40) becomes (40, 100). A second swap would restore the start,
  // which is how a swap repeated without a resize would show up below.
  swipe_path_object& a = w.create<swipe_path_object>(100, 40, "instances");
  swipe_path_object& b = w.create<swipe_path_object>(7, 300, "instances");
  c.orientation = 1;
  set_screen_orientation(c, w);
  EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(40.0, 100.0));
  EXPECT_EQ(std::make_pair(b.x, b.y), std::make_pair(300.0, 7.0));
  // A second call in the same step sees the flag still set, but no resize.
  ASSERT_EQ(c.screen_has_rotated, 1);
  set_screen_orientation(c, w);
  EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(40.0, 100.0));
  c.orientation = 0;
  // The flag is still 1 from the first turn, so the swap has to follow from the resize itself and
  // not from the flag going from 0 to 1.
  set_screen_orientation(c, w);
  EXPECT_EQ(std::make_pair(a.x, a.y), std::make_pair(100.0, 40.0));
}

}  // namespace
}  // namespace vpet
