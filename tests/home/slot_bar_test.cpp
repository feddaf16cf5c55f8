// The slot bar: its tiles and marker, the taps that switch the monster or
// open the new-monster menu, the vitals by layout and the money with its
// change display.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "home/slot_bar.h"
#include "home_fixture.h"
#include "state/catalogues.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet::hometest {
namespace {

// The origin the main bar is drawn at. Expected positions in the tests are offsets from it, so
// cell n begins at bar_x + 80 * n and slot 2's cell spans 609 to 689.
constexpr double bar_x = 449, bar_y = 3;
// Indexed by slot. The three ids differ, so mon_stat_id alone tells which slot's monster is
// loaded. With more than three slots the rest all hold species 8, and this lookup is valid for
// slots 0 to 2 only.
constexpr double species[3] = {8, 20, 40};

// Three monsters saved in slots 0 to 2, the one in slot 1 active.
struct SlotGame : HomeGame {
  // One control is reused to fill the slots: its species is changed and saved under each slot
  // number in turn, and then one slot is loaded back as the active monster. With a single slot
  // that is slot 0, otherwise slot 1.
  explicit SlotGame(int slots = 3) {
    for (int i = 0; i < slots; ++i) {
      c().mon_stat_id = i < 3 ? species[i] : 8;
      c().monster_file_id[std::size_t(i)] = c().mon_stat_id;
      save_monster_file(c(), w(), i);
    }
    load_monster_file(c(), w(), slots > 1 ? 1 : 0);
    c().fx_volume_setting = 1;
    // The setup itself saves files, so the records are emptied last. A test that expects exactly
    // two writes, or none, then counts just what its own tap caused.
    game().memory.written.clear();
    game().rig.audio().clear();
  }
  // A press strictly inside cell `slot`, then the bar drawn.
  void tap_slot(int slot, double secondary = 0) {
    // The pointer goes in before the drawing because the bar reads taps while it is drawn. The
    // secondary bar sits at (10, 1000), well away from the main one, so a press on one cannot land
    // in a cell of the other. Slot 2 on the main bar is pressed at (649, 38), the middle of its
    // cell across. The pointer is cleared afterwards so that a later drawing does not see the same
    // press again.
    const double x = secondary ? 10 : bar_x, y = secondary ? 1000 : bar_y;
    press(x + 80 * slot + 40, y + 35);
    canvas().clear_records();
    draw_bar_at(x, y, secondary);
    no_pointer();
  }
  int clicks() { return int(game().rig.audio().played().size()); }
};

// One tap made with slot 1 active. want_swipe_x is where the device starts its slide: 100 when the
// target slot is higher, -100 when it is lower, 0 when no switch happens.
struct TapCase {
  const char* name;
  std::function<void(SlotGame&)> set;
  int slot;
  double want_slot, want_swipe_x, want_menu;
  bool want_saves;
};

class SlotTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(SlotTap, SwitchesOnlyWhereAndWhenItMay) {
  const TapCase& k = GetParam();
  SlotGame g;
  // The baseline menu is set before k.set runs, so a case can replace it, as the one that starts
  // in the new-monster menu does.
  g.c().menu_state = menu_shop;
  k.set(g);
  g.tap_slot(k.slot);
  EXPECT_EQ(g.c().mon_file_id, k.want_slot);
  // The slot number and the loaded monster must move together. Checking just mon_file_id would
  // miss a switch that renumbers the slot without loading its file.
  EXPECT_EQ(g.c().mon_stat_id, species[int(k.want_slot)]);
  EXPECT_EQ(g.c().device_swipe_x, k.want_swipe_x);
  EXPECT_EQ(g.c().menu_state, k.want_menu);
  if (k.want_saves) {
    // The player's record first, then the monster leaving its slot.
    ASSERT_EQ(g.game().memory.written.size(), 2u);
    // rfind with position 0 matches at the start of the string only, so this is a prefix test. The
    // second name begins with save1 because slot 1 is the one being left, whichever slot was
    // tapped.
    EXPECT_EQ(g.game().memory.written[0].rfind("global_save", 0), 0u);
    EXPECT_EQ(g.game().memory.written[1].rfind("save1", 0), 0u);
    EXPECT_EQ(g.clicks(), 1);
  } else {
    // This branch also covers opening the new-monster menu: the menu changes, yet nothing is saved
    // and no sound is played.
    EXPECT_TRUE(g.game().memory.written.empty());
    EXPECT_EQ(g.clicks(), 0);
  }
}

// Slots 0 to 2 are occupied, so 3 is the first empty one and 4 lies past it. Several blocking
// states appear twice, with a tap on slot 2 and with one on slot 3, because switching and opening
// a new slot follow different rules: under the portrait card pool the first is allowed and the
// second is not.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotTap,
    ::testing::Values(
        TapCase{"to a higher slot the device comes from the right", [](SlotGame&) {}, 2, 2, 100, menu_shop, true},
        TapCase{"to a lower slot from the left", [](SlotGame&) {}, 0, 0, -100, menu_shop, true},
        TapCase{"the active slot does nothing", [](SlotGame&) {}, 1, 1, 0, menu_shop, false},
        TapCase{"an empty slot past the first does nothing", [](SlotGame&) {}, 4, 1, 0, menu_shop, false},
        TapCase{"the first empty slot opens the new-monster menu", [](SlotGame&) {}, 3, 1, 0, menu_new_monster,
                false},
        TapCase{"the new-monster menu gives way to the information",
                [](SlotGame& g) { g.c().menu_state = menu_new_monster; }, 0, 0, -100, menu_info, true},
        TapCase{"not while the device slides to a slot", [](SlotGame& g) { g.c().device_swipe_state = 2; }, 2, 1, 0,
                menu_shop, false},
        TapCase{"not while the device is dragged", [](SlotGame& g) { g.c().device_swipe_state = 1; }, 0, 1, 0,
                menu_shop, false},
        TapCase{"not under a dialog", [](SlotGame& g) { g.c().dialog_screen = 1; }, 2, 1, 0, menu_shop, false},
        TapCase{"no new slot under a dialog", [](SlotGame& g) { g.c().dialog_screen = 1; }, 3, 1, 0, menu_shop, false},
        TapCase{"not during a game", [](SlotGame& g) { g.c().boIsingame = 1; }, 2, 1, 0, menu_shop, false},
        TapCase{"no new slot during a game", [](SlotGame& g) { g.c().boIsingame = 1; }, 3, 1, 0, menu_shop, false},
        TapCase{"not beside the landscape card pool", [](SlotGame& g) { g.c().half_screen_menu = 1; }, 2, 1, 0,
                menu_shop, false},
        TapCase{"under the portrait card pool it switches",
                [](SlotGame& g) { g.c().half_screen_menu = 1, g.c().screen_layout = 1; }, 2, 2, 100, menu_shop,
                true},
        TapCase{"but opens no new slot there", [](SlotGame& g) { g.c().half_screen_menu = 1, g.c().screen_layout = 1; },
                3, 1, 0, menu_shop, false},
        TapCase{"nor in landscape", [](SlotGame& g) { g.c().half_screen_menu = 1; }, 3, 1, 0, menu_shop, false},
        TapCase{"not to a slot kept aside",
                [](SlotGame& g) { g.c().monster_slot_kept_aside[2] = 1; }, 2, 1, 0, menu_shop, false},
        TapCase{"the bar does not wait for the input lock", [](SlotGame& g) { g.c().menu_changed_delay = 5; }, 2, 2,
                100, menu_shop, true}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

TEST(SlotTap, TheSecondaryBarTakesTapsToo) {
  SlotGame g;
  g.tap_slot(2, 1);
  EXPECT_EQ(g.c().mon_file_id, 2);
  EXPECT_EQ(g.c().mon_stat_id, 40);
  g.tap_slot(3, 1);
  EXPECT_EQ(g.c().menu_state, menu_new_monster);
}

TEST(SlotTap, LeavingTheNewMonsterMenuDropsThePanelsPicture) {
  SlotGame g;
  g.c().section1_surf = g.w().gfx.surface_create(10, 10);
  // The handle is copied first because the tap resets the field to -1. Without the copy the test
  // could not tell a freed surface from one that was merely forgotten.
  const int panel = int(g.c().section1_surf);
  g.c().menu_state = menu_new_monster;
  g.tap_slot(0);
  EXPECT_EQ(g.c().menu_state, menu_info);
  EXPECT_EQ(g.c().section1_surf, -1);
  EXPECT_FALSE(g.canvas().surface_exists(panel));
}

// Calls the switch directly instead of tapping, which shows that the refusal lives in
// switch_monster_slot itself and not just in the bar's tap handling. The log capture has to exist
// before the call to see its message.
TEST(SlotTap, AKeptAsideSlotIsLeftWhole) {
  SlotGame g;
  g.c().monster_slot_kept_aside[0] = 1;
  LogCapture log;
  EXPECT_FALSE(switch_monster_slot(g.c(), g.w(), 0));
  EXPECT_EQ(log.count("slot 0 is kept aside for this run"), 1);
  EXPECT_EQ(g.c().mon_file_id, 1);
  EXPECT_TRUE(g.game().memory.written.empty());
}

TEST(SlotTap, OnlyThePressStrictlyInsideACellCounts) {
  struct Case {
    const char* name;
    double dx, dy;
    bool pressed;
    double want_slot;
  };
  // Cell 2 runs from 160 to 240 across and from 0 to 71 down, with the borders excluded. A press
  // at 160 therefore belongs to no cell, while 160.5 switches. The last case flips all the button
  // flags to make a release.
  for (const Case& k : {Case{"the left edge of cell 2", 160, 35, true, 1}, Case{"just inside it", 160.5, 35, true, 2},
                        Case{"the bottom edge", 200, 71, true, 1}, Case{"just above it", 200, 70.5, true, 2},
                        Case{"the top edge", 200, 0, true, 1},
                        Case{"a release over the cell", 200, 35, false, 1}}) {
    SCOPED_TRACE(k.name);
    // A new game for each case, since a successful switch changes the active slot the next case
    // starts from.
    SlotGame g;
    g.pointer(bar_x + k.dx, bar_y + k.dy, k.pressed, k.pressed, !k.pressed);
    g.draw_bar();
    EXPECT_EQ(g.c().mon_file_id, k.want_slot);
  }
}

// --- Tiles and marker

struct Tile {
  double frame, x;
  Colour colour = c_white;
};

// Keeps the sprites in the order they were drawn, so the expected lists check what covers what as
// well as position. x is made relative to the bar; y is checked here for every tile.
std::vector<Tile> tiles_of(HomeGame& g, int sheet) {
  std::vector<Tile> out;
  for (const SpriteRecord& s : g.sprites_on(-1, sheet)) {
    EXPECT_EQ(s.y, bar_y);
    out.push_back({double(s.frame), s.x - bar_x, s.colour});
  }
  return out;
}

void expect_tiles(const std::vector<Tile>& got, const std::vector<Tile>& want) {
  // A failed ASSERT leaves this helper before the loop could index past the shorter list, but the
  // calling test carries on.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i].frame, want[i].frame);
    EXPECT_DOUBLE_EQ(got[i].x, want[i].x);
    EXPECT_EQ(got[i].colour, want[i].colour);
  }
}

TEST(SlotTiles, NewTileOccupiedTilesThenTheActiveOnesMarker) {
  SlotGame g;
  g.draw_bar();
  // With a new tile present, tiles stand at 80 * slot + 10, so the new one for slot 3 is at 250.
  // Occupied tiles follow from the highest slot down, each with frame 6 over it: frame 0 above the
  // active slot, frame 4 for the active slot and below. The marker's three frames come last and so
  // lie on top.
  expect_tiles(tiles_of(g, spr_ui_slot_tab_default),
               {{2, 250}, {0, 170}, {6, 170}, {4, 90}, {6, 90}, {4, 10}, {6, 10}, {4, 90}, {5, 90}, {6, 90}});
  // The icons from slot 2 down, each at its cell's centre, 5 to the right.
  for (int i = 0; i < 3; ++i) {
    const MonRow* row = find_monster(g.c(), species[i]);
    const std::vector<SpriteRecord> icon = g.sprites_on(-1, int(row->sprite));
    // Exactly one icon per sheet holds only while the three species draw from different sheets.
    // Their ids must also exist in the catalogue, as the row is used without a null check.
    ASSERT_EQ(icon.size(), 1u) << i;
    EXPECT_EQ(icon[0].frame, row->first_frame);
    EXPECT_EQ(icon[0].x, bar_x + 80 * (i + 0.5) + 5);
    EXPECT_EQ(icon[0].y, bar_y + 56);
    EXPECT_EQ(icon[0].xscale, 1.25);
  }
}

TEST(SlotTiles, AllSevenTakenHaveNoNewTileAndALastTile) {
  SlotGame g(7);
  g.c().UI_theme = ui_theme_dark;
  g.c().device_rgb = make_colour_rgb(1, 2, 3);
  g.draw_bar();
  const Colour tint = make_colour_rgb(1, 2, 3);
  // Without a new tile the offset of 10 is gone, and slot 6 takes frame 3 in place of frame 0. The
  // device colour reaches only the marker's frames 5 and 6; the frame 4 beneath them stays white.
  expect_tiles(tiles_of(g, spr_ui_slot_tab_dark),
               {{3, 480}, {6, 480}, {0, 400}, {6, 400}, {0, 320}, {6, 320}, {0, 240}, {6, 240}, {0, 160}, {6, 160},
                {4, 80}, {6, 80}, {4, 0}, {6, 0}, {4, 80}, {5, 80, tint}, {6, 80, tint}});
}

struct MarkerCase {
  const char* name;
  int slots, active;
  double state, swipe_x, want_dx;
};

class SlotMarker : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(SlotMarker, FollowsTheDraggedDeviceWithinTheOccupiedSlots) {
  const MarkerCase& k = GetParam();
  SlotGame g(k.slots);
  load_monster_file(g.c(), g.w(), k.active);
  g.c().device_swipe_state = k.state;
  g.c().device_swipe_x = k.swipe_x;
  g.draw_bar();
  std::vector<Tile> marker;
  // Frame 5 occurs only in the marker, which makes it the one tile that identifies the marker's
  // place.
  for (const Tile& t : tiles_of(g, spr_ui_slot_tab_default))
    if (t.frame == 5) marker.push_back(t);
  ASSERT_EQ(marker.size(), 1u);
  EXPECT_DOUBLE_EQ(marker[0].x, k.want_dx + 10);
}

// A swipe of 500 equals one slot of 80, and a negative swipe moves the marker right. From slot 1,
// -250 gives 80 + 40 = 120 and 100 gives 80 - 16 = 64. In state 0 the swipe is ignored. From slot
// 0, -900 would give 144 but is held to one slot, 80.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotMarker,
    ::testing::Values(MarkerCase{"idle it stays on its slot", 3, 1, 0, -250, 80},
                      MarkerCase{"dragged half way to the next slot", 3, 1, 1, -250, 120},
                      MarkerCase{"sliding to the previous slot", 3, 1, 3, 100, 64},
                      MarkerCase{"never past the last occupied slot", 2, 1, 1, -250, 80},
                      MarkerCase{"never before the first", 2, 0, 1, 400, 0},
                      MarkerCase{"a drag is counted to one slot at most", 3, 0, 2, -900, 80},
                      MarkerCase{"all seven taken it reaches the last", 7, 5, 1, -600, 480}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

// --- Vitals

struct BarMark {
  double x, y, scale, fill;
  Colour colour;
};

std::vector<BarMark> bars_of(HomeGame& g) {
  std::vector<BarMark> out;
  const std::vector<SpriteRecord> fills = g.sprites_on(-1, spr_ui_bar_fill_default);
  // 276 is the width of a full fill, so the visible part divided by it gives the fraction shown,
  // whatever the scale.
  for (const SpriteRecord& f : fills) out.push_back({f.x, f.y, f.xscale, f.part_w / 276, f.colour});
  // Each fill needs its frame, so a bar drawn without one, or an empty frame alone, fails here.
  EXPECT_EQ(g.sprites_on(-1, spr_ui_bar_frame_default).size(), out.size());
  return out;
}

struct VitalsCase {
  const char* name;
  double layout, y;
  double health, fullness, energy, happiness;  // fractions of their maxima
  std::vector<BarMark> want;                   // relative to the bar's origin
};

class Vitals : public ::testing::TestWithParam<VitalsCase> {};

TEST_P(Vitals, ShowWhatTheRoomAllows) {
  const VitalsCase& k = GetParam();
  SlotGame g;
  control& c = g.c();
  c.screen_layout = k.layout;
  // The three maxima differ, so a bar divided by the wrong maximum shows a wrong fraction.
  // Happiness has no maximum here and is stored as the fraction itself.
  c.mon_max_health = 200, c.mon_max_hunger = 400, c.mon_max_energy = 100;
  c.mon_stat_health = 200 * k.health, c.mon_stat_hunger = 400 * k.fullness, c.mon_stat_energy = 100 * k.energy;
  c.mon_stat_happiness = k.happiness;
  g.canvas().clear_records();
  g.draw_bar_at(bar_x, k.y, 0);
  const std::vector<BarMark> got = bars_of(g);
  ASSERT_EQ(got.size(), k.want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(got[i].x, bar_x + k.want[i].x);
    // Unlike x, y is compared as it stands with no origin added, so the table holds canvas
    // heights: 93 for a bar at 3.
    EXPECT_DOUBLE_EQ(got[i].y, k.want[i].y);
    EXPECT_DOUBLE_EQ(got[i].scale, k.want[i].scale);
    EXPECT_NEAR(got[i].fill, k.want[i].fill, 1e-12);
    EXPECT_EQ(got[i].colour, k.want[i].colour);
  }
  // The secondary copy shows no vitals.
  g.canvas().clear_records();
  g.draw_bar_at(bar_x, k.y, 1);
  EXPECT_TRUE(g.sprites_on(-1, spr_ui_bar_frame_default).empty());
}

// In portrait the margin above the bar decides. Above 75 all four fit; between 26 and 75, both
// excluded, one bar is shown, centred at (y - 20) / 2, so 67 gives 23.5. That one is the first
// that is low: health under 0.99, fullness under 0.3, energy under 0.5, happiness under 0.5. The
// limits themselves count as well, which is why 1, 0.3, 0.5, 0.5 shows nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Vitals,
    ::testing::Values(
        VitalsCase{"landscape all four below the strip", 0, 3, 0.5, 0.25, 0.75, 0.4,
                   {{5, 93, 0.95, 0.5, c_red}, {5, 138, 0.95, 0.75, c_green}, {287, 93, 0.95, 0.25, c_orange},
                    {287, 138, 0.95, 0.4, c_yellow}}},
        VitalsCase{"portrait with room all four above", 1, 76, 1, 1, 1, 1,
                   {{5, 6, 1, 1, c_red}, {5, 41, 1, 1, c_green}, {287, 6, 1, 1, c_orange}, {287, 41, 1, 1, c_yellow}}},
        VitalsCase{"a narrow margin shows health first", 1, 67, 0.98, 0.1, 0.1, 0.1, {{144, 23.5, 1, 0.98, c_red}}},
        VitalsCase{"then fullness", 1, 67, 0.99, 0.29, 0.1, 0.1, {{144, 23.5, 1, 0.29, c_orange}}},
        VitalsCase{"then energy", 1, 27, 1, 0.3, 0.49, 0.1, {{144, 3.5, 1, 0.49, c_green}}},
        VitalsCase{"then happiness", 1, 74, 1, 0.3, 0.5, 0.49, {{144, 27, 1, 0.49, c_yellow}}},
        VitalsCase{"none when all is well", 1, 67, 1, 0.3, 0.5, 0.5, {}},
        VitalsCase{"none in a margin of 26", 1, 26, 0.1, 0.1, 0.1, 0.1, {}},
        VitalsCase{"none at exactly 75", 1, 75, 0.1, 0.1, 0.1, 0.1, {}}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

// --- Money

struct MoneyPlace {
  const char* name;
  double y;
  int active;
  double want_dx, want_y;
  HAlign want;
};

class MoneyPlaceTest : public ::testing::TestWithParam<MoneyPlace> {};

TEST_P(MoneyPlaceTest, SitsAtTheStripsFreeEnd) {
  const MoneyPlace& k = GetParam();
  SlotGame g(7);
  load_monster_file(g.c(), g.w(), k.active);
  // All three amounts are equal, so no change is pending and the two texts expected below are the
  // money and its shadow alone.
  g.c().money = g.c().prev_money = g.c().last_money = 1234;
  g.canvas().clear_records();
  g.draw_bar_at(bar_x, k.y, 0);
  const std::vector<TextRecord> texts = g.canvas().texts();
  ASSERT_EQ(texts.size(), 2u);  // the shadow, then the amount
  EXPECT_EQ(texts[1].text, "1.234K");
  EXPECT_EQ(texts[1].colour, c_silver);
  EXPECT_EQ(texts[1].font, font_bold_12);
  EXPECT_EQ(texts[1].halign, k.want);
  EXPECT_EQ(texts[1].valign, VAlign::middle);
  EXPECT_EQ(texts[1].y, k.y + k.want_y);
  const double tx = texts[1].x - bar_x;
  // At the left end the text's x is exact. At the right end it depends on the room the coin takes,
  // so the test just requires it to stay short of the strip's end at 560.
  if (k.want == HAlign::left) EXPECT_EQ(tx, k.want_dx);
  else EXPECT_LT(tx, k.want_dx);  // the coin stands after the amount
  g.canvas().clear_records();
  g.draw_bar_at(bar_x, k.y, 1);
  EXPECT_TRUE(g.canvas().texts().empty());
}

// The strip is 7 * 80 = 560 wide. The money moves to the left end when slot 5 or 6 is active,
// except in a narrow margin, where it stands above the strip and keeps the right end even for slot
// 6.
INSTANTIATE_TEST_SUITE_P(Table, MoneyPlaceTest,
                         ::testing::Values(MoneyPlace{"slot 4 at the right end", 3, 4, 560, 55, HAlign::right},
                                           MoneyPlace{"slot 5 at the left end", 3, 5, 10, 55, HAlign::left},
                                           MoneyPlace{"slot 6 at the left end", 90, 6, 10, 55, HAlign::left},
                                           MoneyPlace{"a narrow margin above the right end", 27, 6, 560, -16,
                                                      HAlign::right},
                                           MoneyPlace{"at a margin of 75 back in the strip", 75, 0, 560, 55,
                                                      HAlign::right}),
                         [](const auto& info) { return vpet::test::case_name(info.param.name); });

// One drawing of the change at (100, 50), right-aligned: its text, or "".
struct Change {
  std::string text;
  double y = 0, alpha = 0;
  Colour colour = c_white;
};

// Each call is one frame: it advances the display's counter while a change is shown, so the number
// of calls is part of what the tests check. The last text is the change itself, drawn over its
// shadow.
Change draw_change(HomeGame& g) {
  g.canvas().clear_records();
  draw_money_change(g.c(), g.w(), 100, 50, 2);
  const std::vector<TextRecord> t = g.canvas().texts();
  if (t.empty()) return {};
  return {t.back().text, t.back().y, t.back().alpha, t.back().colour};
}

TEST(MoneyChange, SlidesInHoldsFadesAndCatchesUp) {
  HomeGame g;
  control& c = g.c();
  c.money = c.prev_money = c.last_money = 50;
  c.money_display_state = 0, c.money_display_counter = 0;
  EXPECT_EQ(draw_change(g).text, "");
  EXPECT_EQ(c.money_display_counter, 0);  // idle: nothing counts

  c.money = 60;
  Change d = draw_change(g);
  EXPECT_EQ(d.text, "+10");
  EXPECT_EQ(d.colour, c_green);
  EXPECT_EQ(d.y, 50);
  EXPECT_EQ(c.last_money, 60);
  // Thirty drawings so far have used counters 0 to 29, so the last one is 29/30 of the way down
  // the 25-pixel slide.
  for (int i = 1; i < 30; ++i) d = draw_change(g);
  EXPECT_DOUBLE_EQ(d.y, 50 + 25 * 29 / 30.0);
  EXPECT_EQ(c.money_display_state, 0);
  d = draw_change(g);  // the 31st drawing reaches the hold
  EXPECT_EQ(d.y, 75);
  EXPECT_EQ(c.money_display_state, 1);
  // Entering the hold resets the counter, and the same drawing then counts itself, which leaves 1
  // and not 0.
  EXPECT_EQ(c.money_display_counter, 1);

  // Holding, a further gain adds to the text and restarts the hold.
  for (int i = 0; i < 100; ++i) draw_change(g);
  c.money = 65;
  d = draw_change(g);
  // The text is money minus prev_money, 65 - 50, because prev_money stays put until the fade ends.
  // last_money only serves to notice that the amount has changed again.
  EXPECT_EQ(d.text, "+15");
  EXPECT_EQ(c.money_display_counter, 1);
  for (int i = 0; i < 180; ++i) draw_change(g);
  EXPECT_EQ(c.money_display_state, 1);  // the counter is at 181, not yet seen above 180
  d = draw_change(g);
  EXPECT_EQ(c.money_display_state, 2);
  EXPECT_DOUBLE_EQ(d.alpha, 1);

  // Fading out over 30 drawings, then idle with the money caught up.
  for (int i = 1; i < 30; ++i) d = draw_change(g);
  // The drawing that began the fade was at full alpha with counter 0. These 29 use counters 1 to
  // 29, and the next one ends the display.
  EXPECT_NEAR(d.alpha, 1 - 29 / 30.0, 1e-12);
  EXPECT_EQ(d.y, 75);
  draw_change(g);
  EXPECT_EQ(c.money_display_state, 0);
  EXPECT_EQ(c.prev_money, 65);
  EXPECT_EQ(draw_change(g).text, "");
}

TEST(MoneyChange, ANewChangeDuringTheFadeBringsItBackToTheHold) {
  HomeGame g;
  control& c = g.c();
  c.prev_money = 50, c.money = 60, c.last_money = 60;
  c.money_display_state = 2, c.money_display_counter = 12;
  EXPECT_NEAR(draw_change(g).alpha, 0.6, 1e-12);
  c.money = 40;
  const Change d = draw_change(g);
  EXPECT_EQ(d.text, "-10");  // the whole change since the last finished display
  EXPECT_EQ(d.colour, c_red);
  // The new change is noticed at counter 13, but this drawing still uses the fade's alpha. The
  // return to full strength shows from the next drawing on.
  EXPECT_DOUBLE_EQ(d.alpha, 1 - 13 / 30.0);
  EXPECT_EQ(c.money_display_state, 1);
  EXPECT_EQ(c.money_display_counter, 1);
  EXPECT_DOUBLE_EQ(draw_change(g).alpha, 1);
}

TEST(MoneyChange, ALossIsRedWithItsOwnSign) {
  HomeGame g;
  control& c = g.c();
  c.prev_money = c.last_money = 100, c.money = 80;
  c.money_display_state = 0, c.money_display_counter = 0;
  const Change d = draw_change(g);
  EXPECT_EQ(d.text, "-20");
  EXPECT_EQ(d.colour, c_red);
}

TEST(MoneyChange, MoneyBackWhereItWasHidesTheTextAndKeepsTheState) {
  HomeGame g;
  control& c = g.c();
  c.prev_money = 50, c.money = 70, c.last_money = 70;
  c.money_display_state = 1, c.money_display_counter = 40;
  // Now money equals prev_money, so there is no difference to show, although last_money still says
  // 70. The hold is paused, not ended.
  c.money = 50;
  EXPECT_EQ(draw_change(g).text, "");
  EXPECT_EQ(c.money_display_state, 1);
  EXPECT_EQ(c.money_display_counter, 40);
  c.money = 55;
  const Change d = draw_change(g);
  EXPECT_EQ(d.text, "+5");
  EXPECT_EQ(d.y, 75);  // resumed in the hold
  // The 55 counts as a new change, so the hold restarts from the beginning and does not go on from
  // 40.
  EXPECT_EQ(c.money_display_counter, 1);
}

TEST(MoneyChange, TheBarShowsItUnderTheMoneyButTheSecondaryCopyDoesNot) {
  SlotGame g;
  g.c().prev_money = g.c().last_money = 50;
  g.c().money = 80;
  // The secondary copy is drawn first, while the counter is still 0. If it advanced the display
  // too, two bars in one frame would run the change at double speed.
  g.draw_bar(1);
  EXPECT_FALSE(g.canvas().find_text("+30").has_value());
  EXPECT_EQ(g.c().money_display_counter, 0);
  g.draw_bar(0);
  const std::vector<TextRecord> t = g.canvas().texts();
  ASSERT_EQ(t.size(), 4u);  // the money and its change, each over its shadow
  EXPECT_EQ(t[3].text, "+30");
  // On its first drawing the change has not slid yet, so it shares the money's height, 55 below
  // the bar's top.
  EXPECT_EQ(t[3].y, bar_y + 55);
  EXPECT_EQ(t[3].x, t[1].x);
  EXPECT_EQ(t[3].halign, HAlign::right);
  EXPECT_EQ(g.c().money_display_counter, 1);
}

}  // namespace
}  // namespace vpet::hometest
