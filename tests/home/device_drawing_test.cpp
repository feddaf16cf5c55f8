// The device's buttons as they are drawn: the open menu's glow, the halos,
// the lock before the battle simulator is done, the sweep's ring, the LAN
// badge and the one alert of the battle button; and that none of them
// changes which button a press finds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "battle/peer_player.h"
#include "home/device_buttons.h"
#include "home_fixture.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet::hometest {
namespace {

// Button centres in device coordinates, rows 0..7.
constexpr double centre_x[8] = {80.5, 215.5, 355.5, 490.5, 80.5, 215.5, 355.5, 490.5};
// Two rows of four: buttons 0..3 across the top and 4..7 below them, matching the order of
// centre_x.
constexpr double centre_y[8] = {45.5, 45.5, 45.5, 45.5, 355.5, 355.5, 355.5, 355.5};
// The device's resting place on the screen. Marks and test presses are given relative to it, so
// button 0 is centred on the screen at 449 + 80.5 = 529.5 across and 171 + 45.5 = 216.5 down.
constexpr double dev_x = 449, dev_y = 171;

// One expected sprite, with x and y counted from the device's resting place and not from the
// screen's corner.
struct Mark {
  int sheet;
  double frame, x, y, xscale, yscale;
  Colour colour;
  double alpha;
};

// Places, scales and alpha are compared with a tolerance of a few rounding steps, as some are sums
// or sines worked out separately by the test and the drawing. Sheet, frame and colour must match
// exactly.
void expect_mark(const SpriteRecord& s, const Mark& m) {
  EXPECT_EQ(s.sheet, m.sheet);
  EXPECT_EQ(s.frame, m.frame);
  EXPECT_DOUBLE_EQ(s.x, dev_x + m.x);
  EXPECT_DOUBLE_EQ(s.y, dev_y + m.y);
  EXPECT_DOUBLE_EQ(s.xscale, m.xscale);
  EXPECT_DOUBLE_EQ(s.yscale, m.yscale);
  EXPECT_EQ(s.colour, m.colour);
  EXPECT_DOUBLE_EQ(s.alpha, m.alpha);
}

struct MarkCase {
  const char* name;
  // Runs after the test has fixed the animation counters, so a case may override them as well as
  // the rest of the state.
  std::function<void(HomeGame&)> set;
  int sheet;                  // the sheet whose screen sprites are compared
  std::vector<Mark> want;     // all of them, in drawing order
};

class DeviceMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(DeviceMarks, AreDrawnWhereAndAsTheStateSays) {
  HomeGame g;
  // orange_y below is worked out for this value, so the two have to change together.
  g.c().animation_timestep_counter = 50;
  // The alert cases are worked out for 7: the slow bob moves the world map's alert by 4 *
  // sin(0.35), about 1.37, and the quick one moves a peer's call by 10 * sin(2.1), about 8.63.
  g.c().alert_animation_counter = 7;
  GetParam().set(g);
  g.draw_device();
  const std::vector<SpriteRecord> got = g.sprites_on(-1, GetParam().sheet);
  // Stops here on a mismatch, because the loop indexes the wanted list by the position of the
  // drawn sprite.
  ASSERT_EQ(got.size(), GetParam().want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    expect_mark(got[i], GetParam().want[i]);
  }
}

// The plain halo of each given button, in the order given. Since drawing order is compared,
// callers list the rows as they are drawn.
std::vector<Mark> white_halos(std::vector<int> rows) {
  std::vector<Mark> out;
  for (int r : rows) out.push_back({spr_halo, 0, centre_x[r], centre_y[r], 0.6, 0.6, c_white, 0.2});
  return out;
}

// Sets up a LAN game of two with the other player in the given menu. It overwrites the LAN flag
// and the number of players, so a case that wants other values must set them after this call, as
// the lone LAN game does.
p2& peer(HomeGame& g, double menu, double post_battle = 0) {
  g.c().boIsLANGame = 1;
  g.c().number_of_players = 2;
  p2& p = g.w().create<p2>(0, 0, "battle_control_layer", g.c());
  p.menu_state = menu;
  p.post_battle = post_battle;
  p.mon_stat_id = 8;
  return p;
}

// The pulse's vertical scale at counter 50: 0.8 + 0.2 * sin(2), about 0.98. Over time it swings
// between 0.6 and 1.0, while the horizontal scale stays at 0.6.
const double orange_y = 0.8 + 0.2 * std::sin(0.04 * 50);

INSTANTIATE_TEST_SUITE_P(
    Table, DeviceMarks,
    ::testing::Values(
        MarkCase{"every halo white once the simulator is done", [](HomeGame&) {}, spr_halo,
                 white_halos({0, 1, 2, 3, 4, 5, 6, 7})},
        MarkCase{"before the simulator the train halo pulses orange and the deck has none",
                 [](HomeGame& g) { g.c().batsim_complete = 0; }, spr_halo,
                 [] {
                   std::vector<Mark> m = white_halos({0, 1});
                   // The orange halo takes the place of button 2's white one in the drawing order
                   // instead of being added to it.
                   m.push_back({spr_halo, 0, centre_x[2], centre_y[2], 0.6, orange_y, c_orange, 0.8});
                   // Row 5 is left out: while the simulator is not done, the deck button has the
                   // lock and no halo.
                   for (int r : {3, 4, 6, 7}) m.push_back(white_halos({r})[0]);
                   return m;
                 }()},
        MarkCase{"the training menu open stills the pulse",
                 [](HomeGame& g) { g.c().batsim_complete = 0, g.c().menu_state = menu_training; }, spr_halo,
                 white_halos({0, 1, 2, 3, 4, 6, 7})},
        MarkCase{"the lock takes the deck icon's place",
                 [](HomeGame& g) { g.c().batsim_complete = 0; }, spr_lock,
                 {{spr_lock, 0, centre_x[5], centre_y[5], 1, 1, c_black, 0.7}}},
        MarkCase{"no lock once the simulator is done", [](HomeGame&) {}, spr_lock, {}},
        MarkCase{"eight icons", [](HomeGame&) {}, spr_device_icons,
                 [] {
                   std::vector<Mark> m;
                   // The frame is the button's own index, and the icons are drawn in full white at
                   // full size.
                   for (int r = 0; r < 8; ++r) m.push_back({spr_device_icons, double(r), centre_x[r], centre_y[r], 1, 1, c_white, 1});
                   return m;
                 }()},
        MarkCase{"the open menu's button glows",
                 [](HomeGame& g) { g.c().menu_state = 2, g.c().button_glow_state = 1, g.c().button_glow_counter = 1.2; },
                 spr_glow, {{spr_glow, 0, centre_x[1], centre_y[1], 0.6, 0.6, c_green, 0.72}}},
        MarkCase{"the more menu's button glows",
                 [](HomeGame& g) { g.c().menu_state = 8, g.c().button_glow_state = 2, g.c().button_glow_counter = 1; },
                 spr_glow, {{spr_glow, 0, centre_x[7], centre_y[7], 0.5, 0.5, c_green, 0.6}}},
        MarkCase{"no glow past the device's menus",
                 [](HomeGame& g) { g.c().menu_state = 9, g.c().button_glow_state = 1, g.c().button_glow_counter = 1; },
                 spr_glow, {}},
        MarkCase{"no glow while a game runs",
                 [](HomeGame& g) { g.c().menu_state = 2, g.c().button_glow_state = 1, g.c().boIsingame = 1; },
                 spr_glow, {}},
        MarkCase{"no glow once it has ended",
                 [](HomeGame& g) { g.c().menu_state = 2, g.c().button_glow_state = 0, g.c().button_glow_counter = 1; },
                 spr_glow, {}},
        MarkCase{"the sweep's ring shrinks with it",
                 [](HomeGame& g) { g.c().sweep_pos = 0.5; }, spr_halo,
                 [] {
                   std::vector<Mark> m = white_halos({0, 1, 2, 3, 4});
                   // The ring comes right after the white halo of its own button 4 and before that
                   // of button 5, so halos and ring are drawn button by button. At sweep 0.5 it
                   // has half the halo's scale of 0.6.
                   m.push_back({spr_halo, 0, centre_x[4], centre_y[4], 0.3, 0.3, c_green, 0.3});
                   for (int r : {5, 6, 7}) m.push_back(white_halos({r})[0]);
                   return m;
                 }()},
        MarkCase{"the LAN badge sits at the battle icon's lower right",
                 [](HomeGame& g) { g.c().boIsLANGame = 1; }, spr_lan_badge,
                 {{spr_lan_badge, 0, centre_x[3] + 30, centre_y[3] + 20, 1, 1, c_white, 1}}},
        MarkCase{"no badge outside a LAN game", [](HomeGame&) {}, spr_lan_badge, {}},
        MarkCase{"the world map's alert bobs slowly in orange",
                 [](HomeGame& g) { g.c().world_map_alert = 1; }, spr_alert,
                 {{spr_alert, 0, centre_x[3] + 40, centre_y[3] + 4 * std::sin(0.05 * 7), 1, 1, c_orange, 1}}},
        MarkCase{"no world-map alert with the battle menu open",
                 [](HomeGame& g) { g.c().world_map_alert = 1, g.c().menu_state = menu_battle; }, spr_alert, {}},
        MarkCase{"no world-map alert with the world map open",
                 [](HomeGame& g) { g.c().world_map_alert = 1, g.c().menu_state = menu_world_map; }, spr_alert, {}},
        MarkCase{"a challenge outranks the world map's alert",
                 [](HomeGame& g) { g.c().world_map_alert = 1, peer(g, menu_lan_challenge); }, spr_alert,
                 {{spr_alert, 0, centre_x[3] + 40, centre_y[3] + 10 * std::sin(0.3 * 7), 1, 1, c_white, 1}}},
        MarkCase{"the peer's AI battle can be joined",
                 [](HomeGame& g) { peer(g, menu_battle_running); }, spr_alert,
                 {{spr_alert, 0, centre_x[3] + 40, centre_y[3] + 10 * std::sin(0.3 * 7), 1, 1, c_white, 1}}},
        MarkCase{"no call from a peer past its battle",
                 [](HomeGame& g) { peer(g, menu_lan_challenge, 1); }, spr_alert, {}},
        MarkCase{"no call while already invited",
                 [](HomeGame& g) { peer(g, menu_lan_challenge), g.c().menu_state = menu_lan_invited; }, spr_alert, {}},
        MarkCase{"no call from a lone LAN game",
                 [](HomeGame& g) { peer(g, menu_lan_challenge), g.c().number_of_players = 1; }, spr_alert, {}}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

// The bob's counter moves only when an alert is drawn: the first drawing has none and leaves 3,
// and the two with one bring it to 5. Two alerts drawn in one frame would speed up the bob.
TEST(DeviceMarks, EachAlertDrawnCountsOnce) {
  HomeGame g;
  g.c().alert_animation_counter = 3;
  g.draw_device();
  EXPECT_EQ(g.c().alert_animation_counter, 3);
  g.c().world_map_alert = 1;
  g.draw_device();
  g.draw_device();
  EXPECT_EQ(g.c().alert_animation_counter, 5);
}

TEST(DeviceMarks, BodyFaceplateAndGlassInOrderWithTheFaceplateTinted) {
  HomeGame g;
  g.c().device_rgb = make_colour_rgb(10, 200, 30);
  g.c().UI_theme = ui_theme_dark;
  g.draw_device();
  const std::vector<SpriteRecord> body = g.sprites_on(-1, spr_ui_device_dark);
  ASSERT_EQ(body.size(), 3u);
  // Frame i must be the i-th sprite drawn, so body, faceplate and glass lie over each other in
  // that order.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(body[std::size_t(i)].frame, i);
    EXPECT_EQ(body[std::size_t(i)].x, dev_x);
    EXPECT_EQ(body[std::size_t(i)].y, dev_y);
  }
  EXPECT_EQ(body[0].colour, c_white);
  EXPECT_EQ(body[1].colour, make_colour_rgb(10, 200, 30));
  EXPECT_EQ(body[2].colour, c_white);
}

// The marks drawn on the battle button do not take the press: the hit
// test reads only the table, from the device's resting place.
TEST(DeviceButtonsHit, IgnoreMarksAndTheSlideOffset) {
  struct Case {
    const char* name;
    double dx, dy, want;
  };
  HomeGame g;
  g.c().world_map_alert = 1;
  g.c().boIsLANGame = 1;
  // With the simulator not done the deck button shows its lock, yet a press there still finds
  // button 5: the hit test reports where the press landed, not whether the button may be used.
  g.c().batsim_complete = 0;
  g.c().device_swipe_x = 100;  // drawn 100 to the right, pressed where it rests
  g.draw_section2_at(dev_x + 100, dev_y);
  // Edges do not belong to the area they bound. The battle button misses at 550 but is found at
  // 549.5, and the scene, which counts as 8, misses at 101 and at 260 but is found at 101.5. A
  // press that finds nothing gives -1.
  for (const Case& k : {Case{"on the alert", 530, 45, 3}, Case{"on the badge", 520, 65, 3},
                        Case{"right of the grown battle button", 550, 45, -1},
                        Case{"just inside it", 549.5, 45, 3}, Case{"on the lock", 215, 355, 5},
                        Case{"where the slid device shows the scene", 100 + 560, 200, -1},
                        Case{"the scene's grown top edge", 300, 101, -1}, Case{"just below it", 300, 101.5, 8},
                        Case{"the scene's grown bottom edge", 300, 260, -1}}) {
    SCOPED_TRACE(k.name);
    g.pointer(dev_x + k.dx, dev_y + k.dy, true, true);
    EXPECT_EQ(get_button_id_section2(g.c(), g.w()), k.want);
  }
}

}  // namespace
}  // namespace vpet::hometest
