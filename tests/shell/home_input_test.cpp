/*
 * Feeds pointer positions to the device's button lookup, press handler, input gate and slot swipe,
 * and checks the fields they leave in control. Positions are relative to section2_x and
 * section2_y, which DeviceGame fixes; SwipeGame adds slots and helpers that play a whole drag or
 * let the device come to rest. A swipe is a state machine in device_swipe_state: releasing a drag
 * past 80 units commits it to state 2 or 3, later calls slide, save and load, and back in state 0
 * the remaining offset springs to 0. Tests set the pointer before each handler call.
 */
#include "shell/home_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound_bank.h"
#include "home/device_buttons.h"
#include "loop_fixture.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::LoopGame;

// A game with its device placed where the layout puts it.
struct DeviceGame : LoopGame {
  DeviceGame() {
    c().section2_x = 449, c().section2_y = 171;
    // The click counts need the effects audible, and clearing the audio record makes them start
    // from 0 whatever the game's start has played.
    c().fx_volume_setting = 1;
    rig.audio().clear();
  }
  // A press on the device, relative to its origin.
  void press_at(double dx, double dy) { pointer(c().section2_x + dx, c().section2_y + dy, true, true); }
};

TEST(DeviceButtons, AreTheirRectanglesGrownByTenStrictlyInside) {
  DeviceGame g;
  struct Case {
    const char* name;
    // The expected id, with 8 for the scene and -1 for no button.
    double dx, dy, want;
  };
  // The edge rows fix the rule for info: 21 misses and 21.5 hits, so the grown bounds are
  // exclusive. Info's own left edge is then 31, ten units further in.
  for (const Case& k : {
           Case{"info", 80, 45, 0},
           Case{"info at its grown left edge", 21, 45, -1},
           Case{"info just inside its grown left edge", 21.5, 45, 0},
           Case{"info just inside its grown right edge", 139.5, 45, 0},
           Case{"the gap between info and feed", 145, 45, -1},
           Case{"feed", 200, 45, 1},
           Case{"more", 500, 350, 7},
           Case{"the scene", 300, 200, 8},
           Case{"clean", 80, 315, 4},
           Case{"above the device", 80, -5, -1},
       }) {
    SCOPED_TRACE(k.name);
    // The pointer only hovers here; the lookup goes by position and needs no press.
    g.pointer(g.c().section2_x + k.dx, g.c().section2_y + k.dy, false);
    EXPECT_EQ(get_button_id_section2(g.c(), g.w()), k.want);
  }
}

struct ButtonCase {
  const char* name;
  double dx, dy;
  double menu_before, batsim_complete;
  double want_menu;
  int want_clicks;
  double want_glow_state, want_sweep, want_tap;
};

class DevicePress : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(DevicePress, OpensTheButtonsMenuSweepsOrPokes) {
  const ButtonCase& k = GetParam();
  DeviceGame g;
  control& c = g.c();
  c.menu_state = k.menu_before;
  c.batsim_complete = k.batsim_complete;
  // The scroll and the redraw flag get values that a press opening a menu must change and any
  // other press must leave alone.
  c.menu_scroll = 120;
  c.redraw_section1_surf = 0;
  g.press_at(k.dx, k.dy);
  press_device_button(c, g.w());
  EXPECT_EQ(c.menu_state, k.want_menu);
  EXPECT_EQ(g.rig.audio().count(sound_click1), k.want_clicks);
  EXPECT_EQ(c.button_glow_state, k.want_glow_state);
  EXPECT_EQ(c.sweep_pos, k.want_sweep);
  EXPECT_EQ(c.tap_monster, k.want_tap);
  // The glow marks an opened menu, and for info also a press while it is already open. Only then
  // is the scroll set to 0 and the section redrawn.
  const bool glows = k.want_glow_state == 1;
  EXPECT_EQ(c.menu_scroll, glows ? 0 : 120);
  EXPECT_EQ(c.redraw_section1_surf, glows ? 1 : 0);
  if (glows) EXPECT_EQ(c.button_glow_counter, 0.5);
}

// Click and glow are separate. Feed pressed on the feed menu clicks without a glow, and so does
// deck while batsim_complete is 0. Clean clicks and starts the sweep at 1, while the scene sets
// tap_monster to 15 without a sound.
INSTANTIATE_TEST_SUITE_P(
    Table, DevicePress,
    ::testing::Values(ButtonCase{"feed", 200, 45, menu_title, 0, menu_feed, 1, 1, 0, 0},
                      ButtonCase{"battle", 480, 45, menu_info, 0, menu_battle, 1, 1, 0, 0},
                      ButtonCase{"shop", 350, 350, menu_info, 0, menu_shop, 1, 1, 0, 0},
                      ButtonCase{"same_menu_again_does_not_glow", 200, 45, menu_feed, 0, menu_feed, 1, 0, 0, 0},
                      ButtonCase{"info_again_glows", 80, 45, menu_info, 0, menu_info, 1, 1, 0, 0},
                      // A press between two buttons is no button: no click, no glow.
                      ButtonCase{"gap", 145, 45, menu_info, 0, menu_info, 0, 0, 0, 0},
                      ButtonCase{"clean_sweeps", 80, 350, menu_info, 0, menu_info, 1, 0, 1, 0},
                      ButtonCase{"scene_pokes_silently", 300, 200, menu_info, 0, menu_info, 0, 0, 0, 15},
                      ButtonCase{"deck_before_the_simulator", 200, 350, menu_feed, 0, menu_feed, 1, 0, 0, 0},
                      ButtonCase{"deck_after_the_simulator", 200, 350, menu_info, 1, menu_deck, 1, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DevicePress, OnlyAPressThatBeginsOnTheDeviceCounts) {
  DeviceGame g;
  control& c = g.c();
  c.menu_state = menu_info;
  g.pointer(c.section2_x + 200, c.section2_y + 45, true, false);  // held, pressed earlier
  press_device_button(c, g.w());
  EXPECT_EQ(c.menu_state, menu_info);
  // The section's origin itself is not on the device.
  c.section2_x = -50;
  g.pointer(-50, c.section2_y + 45, true, true);
  press_device_button(c, g.w());
  EXPECT_EQ(c.menu_state, menu_info);
}

TEST(DevicePress, InfoPressedOnTheInfoScreenFlicksThePages) {
  for (double layout : {0.0, 1.0}) {
    SCOPED_TRACE(layout);
    DeviceGame g;
    control& c = g.c();
    c.screen_layout = layout;
    c.menu_state = menu_info;
    c.info_menu_page = 0;
    g.press_at(80, 45);
    press_device_button(c, g.w());
    // The push is 30 + 10 * layout, so 30 in layout 0 and 40 in layout 1. Its sign follows the
    // page: positive from page 0, negative from page 1.
    EXPECT_EQ(c.info_menu_page_grab_a, 30 + 10 * layout);
    c.info_menu_page = 1;
    // The pointer still counts as just pressed, so this call is a second press.
    press_device_button(c, g.w());
    EXPECT_EQ(c.info_menu_page_grab_a, -(30 + 10 * layout));
  }
}

TEST(DevicePress, OpeningInfoResetsItsTabAndAnimations) {
  DeviceGame g;
  control& c = g.c();
  // Starts from another menu with each field away from its reset value, so that a missing reset
  // shows.
  c.menu_state = menu_food_shop;
  c.sub_menu_state = sub_menu_sell;
  c.info_menu_graph_animation = 0.7;
  c.menu_animation = 0.4;
  g.press_at(80, 45);
  press_device_button(c, g.w());
  EXPECT_EQ(c.menu_state, menu_info);
  EXPECT_EQ(c.sub_menu_state, sub_menu_buy);
  EXPECT_EQ(c.info_menu_graph_animation, 0);
  EXPECT_EQ(c.menu_animation, 0);
  // Coming from another screen, the press opens info and does not flick a page as well.
  EXPECT_EQ(c.info_menu_page_grab_a, 0);
}

TEST(HomeInput, IsTakenOnlyOnAHomeScreenWithoutLockDialogOrCardPool) {
  struct Case {
    const char* name;
    double menu, half, lock, dialog;
    bool allowed;
  };
  // The refused rows change one value of the allowed row, except for the card pool, which takes
  // the deck menu together with the half-screen value.
  for (const Case& k : {
           Case{"home screen", menu_feed, 0, 0, 0, true},
           Case{"full screen", menu_evo_tree, 0, 0, 0, false},
           Case{"card pool", menu_deck, 1, 0, 0, false},
           Case{"lock", menu_feed, 0, 1, 0, false},
           Case{"dialog", menu_feed, 0, 0, 1, false},
       }) {
    SCOPED_TRACE(k.name);
    DeviceGame g;
    control& c = g.c();
    c.menu_state = k.menu, c.half_screen_menu = k.half, c.menu_changed_delay = k.lock, c.dialog_screen = k.dialog;
    // A swipe is left half done, so refused input has to end it and begin the spring back.
    c.device_swipe_state = 1;
    c.device_swipe_x = 40;
    g.press_at(200, 45);
    home_input(c, g.w());
    EXPECT_EQ(home_input_allowed(c), k.allowed);
    // This holds for the allowed row too, since the press lands on feed and the feed menu is
    // already open.
    EXPECT_EQ(c.menu_state, k.menu);
    if (!k.allowed) {
      EXPECT_EQ(c.device_swipe_state, 0);
      // One spring step from 40 is 5 plus a tenth of the offset, 9 in all, which leaves 31.
      EXPECT_EQ(c.device_swipe_x, 40 - (5 + 4));
    }
  }
}

// --- The slot swipe -------------------------------------------------------------------------------------

struct SwipeGame : DeviceGame {
  // Slots 0..2 in use; the monster of slot `slot` is active.
  explicit SwipeGame(double slot = 1) {
    // A slot holding -1 is unused. With three in use, slot 0 has no previous and slot 2 no next
    // neighbour.
    c().monster_file_id = {0, 0, 0, -1, -1, -1, -1};
    c().mon_file_id = slot;
  }
  // A drag across the scene from dx0 to dx1 (relative to the device), held
  // for `steps` steps, then released; the swipe runs each step.
  void drag(double dx0, double dx1, int steps = 4) {
    const double y = c().section2_y + 200;
    pointer(c().section2_x + dx0, y, true, true);
    swipe_slots(c(), w());
    for (int i = 1; i <= steps; ++i) {
      // The position is interpolated so that the last held step lands on dx1: from 300 to 200 in 4
      // steps it passes 275, 250, 225 and 200.
      pointer(c().section2_x + dx0 + (dx1 - dx0) * i / steps, y, true);
      swipe_slots(c(), w());
    }
    // The last flag marks the release, the moment when the swipe either commits or springs back.
    pointer(c().section2_x + dx1, y, false, false, true);
    swipe_slots(c(), w());
  }
  // Steps with no pointer until the device rests or `limit` runs out.
  int settle(int limit = 200) {
    // Both fields must reach 0, because state 0 with an offset is still springing. The limit keeps
    // a device that never rests from hanging the test.
    int n = 0;
    no_pointer();
    while ((c().device_swipe_state != 0 || c().device_swipe_x != 0) && n < limit) {
      swipe_slots(c(), w());
      ++n;
    }
    return n;
  }
};

TEST(SlotSwipe, ADragLeftPastEightyCommitsSavesBothAndLoadsTheNextSlot) {
  SwipeGame g{1};
  control& c = g.c();
  g.drag(300, 200);
  // The release only commits to the left. The slot changes in a later call, at the end of the
  // slide.
  EXPECT_EQ(c.device_swipe_state, 2);
  std::vector<std::string> written;
  double slot_before_load = -1;
  int steps = 0;
  while (c.device_swipe_state == 2 && steps < 100) {
    g.no_pointer();
    // Read before each call, so after the loop it holds the slot as it was just before the loading
    // step.
    slot_before_load = c.mon_file_id;
    // Cleared for each step, so the later size check of 2 requires both saves to happen in one
    // call.
    g.memory.written.clear();
    swipe_slots(c, g.w());
    ++steps;
    if (!g.memory.written.empty()) written = g.memory.written;
  }
  ASSERT_EQ(c.device_swipe_state, 0);
  EXPECT_EQ(slot_before_load, 1);
  // The player's file, then the monster's (still slot 1), then the next slot is loaded.
  ASSERT_EQ(written.size(), 2u);
  // Searching backwards from position 0 is a prefix test; the rest of the file name stays open.
  EXPECT_EQ(written[0].rfind("global_save", 0), 0u);
  EXPECT_EQ(written[1].rfind("save1", 0), 0u);
  EXPECT_EQ(c.mon_file_id, 2);
  // The new device springs in from the right.
  EXPECT_EQ(c.device_swipe_x, slot_slide_distance);
  g.settle();
  EXPECT_EQ(c.device_swipe_x, 0);
}

TEST(SlotSwipe, ADragRightPastEightyLoadsThePreviousSlot) {
  SwipeGame g{1};
  control& c = g.c();
  // 90 units to the right are past the limit, and state 3 mirrors state 2.
  g.drag(100, 190);
  EXPECT_EQ(c.device_swipe_state, 3);
  g.settle();
  EXPECT_EQ(c.mon_file_id, 0);
  EXPECT_EQ(c.device_swipe_x, 0);
}

struct SpringCase {
  const char* name;
  double slot;
  double dx0, dx1;
  double want_held_x;  // the offset while held at dx1
};

class SlotSpringBack : public ::testing::TestWithParam<SpringCase> {};

TEST_P(SlotSpringBack, AShortDragOrOneWithoutASlotSpringsBack) {
  const SpringCase& k = GetParam();
  SwipeGame g{k.slot};
  control& c = g.c();
  const double y = c.section2_y + 200;
  // Played by hand instead of with drag(), because the offset must be read while the pointer is
  // still held.
  g.pointer(c.section2_x + k.dx0, y, true, true);
  swipe_slots(c, g.w());
  g.pointer(c.section2_x + k.dx1, y, true);
  swipe_slots(c, g.w());
  EXPECT_DOUBLE_EQ(c.device_swipe_x, k.want_held_x);
  g.pointer(c.section2_x + k.dx1, y, false, false, true);
  swipe_slots(c, g.w());
  EXPECT_EQ(c.device_swipe_state, 0);
  g.settle();
  EXPECT_EQ(c.device_swipe_x, 0);
  EXPECT_EQ(c.mon_file_id, k.slot);
  EXPECT_TRUE(g.memory.written.empty());
}

// Toward a missing slot the offset loses 0.003 times the square of the units beyond 80. A drag of
// 100 gives 100 - 1.2 = 98.8, and one of 350 gives 350 - 218.7 = 131.3. Exactly 80 does not
// commit, as the limit must be passed.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotSpringBack,
    ::testing::Values(SpringCase{"within_the_dead_zone", 1, 300, 290, 0},
                      SpringCase{"short_drag_left", 1, 300, 240, -60},
                      SpringCase{"exactly_eighty_left", 1, 300, 220, -80},
                      // Beyond 80 units toward no slot the device pulls back harder and harder.
                      SpringCase{"left_without_a_next_slot", 2, 300, 200, -100 + 0.003 * 20 * 20},
                      SpringCase{"far_left_without_a_next_slot", 2, 400, 50, -350 + 0.003 * 270 * 270},
                      SpringCase{"right_without_a_previous_slot", 0, 100, 200, 100 - 0.003 * 20 * 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SlotSwipe, BeginsOnlyInTheSceneBand) {
  // One height on either side of the band; drag() uses 200, which lies inside it.
  for (double dy : {95.0, 305.0}) {
    SwipeGame g{1};
    control& c = g.c();
    g.pointer(c.section2_x + 300, c.section2_y + dy, true, true);
    swipe_slots(c, g.w());
    EXPECT_EQ(c.device_swipe_state, 0) << dy;
  }
}

TEST(SlotSwipe, NothingMovesWithASingleSlot) {
  SwipeGame g{0};
  control& c = g.c();
  c.monster_file_id = {0, -1, -1, -1, -1, -1, -1};
  // A leftover offset shows that it is brought to 0, besides the drag being ignored.
  c.device_swipe_x = 70;
  g.drag(300, 100);
  EXPECT_EQ(c.device_swipe_x, 0);
  EXPECT_EQ(c.device_swipe_state, 0);
}

TEST(SlotSwipe, SpringsBackByAStepThatShrinksWithTheOffset) {
  SwipeGame g{1};
  control& c = g.c();
  c.device_swipe_x = -100;
  spring_device_back(c);
  // The step is 5 plus a tenth of the offset, 15 at 100. At 4 it would be 5.4 and overshoot, so
  // the device stops at 0 instead of changing sides.
  EXPECT_EQ(c.device_swipe_x, -85);
  c.device_swipe_x = 4;
  spring_device_back(c);
  EXPECT_EQ(c.device_swipe_x, 0);
}

}  // namespace
}  // namespace vpet
