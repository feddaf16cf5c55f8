// The information menu: both pages with the monster's own values, the
// grow-in, the name that renames, the way to the evolution tree and the
// page arrows, in both layouts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "home/menu_panel.h"
#include "panel_fixture.h"
#include "state/menu_states.h"
#include "support/case_names.h"
#include "ui/bars.h"
#include "ui/theme_art.h"

namespace vpet::hometest {
namespace {

// A rookie of the third generation with values far from the defaults.
void raise_monster(GameState& c) {
  c.mon_type = 8;   // "Frost"
  c.mon_nature = 2;  // "Defencive"
  c.mon_evo = 3;     // "Rookie"
  c.mon_age = 30;
  c.mon_stat_gen = 3;
  // The fraction tells the shown level from the stored one: the page reads "Lv 12" when grown in,
  // and at 0.48 of the grow-in 12.4 x 0.48 = 5.952 reads as 6.
  c.mon_level = 12.4;
  c.mon_max_health = 123;
  c.mon_atk = 57;
  c.mon_def = 45;
  c.mon_spd = 4;
  c.mon_name_custom = "Bubbles";
  // The vitals and their maxima differ from each other, so a bar drawn from the wrong pair shows
  // up: health fills 60/123 of its bar, energy 30/120 and hunger 10/40.
  c.mon_stat_health = 60;
  c.mon_stat_energy = 30;
  c.mon_max_energy = 120;
  c.mon_stat_hunger = 10;
  c.mon_max_hunger = 40;
  c.mon_stat_happiness = 0.75;
  // Two unequal shares, so that swapped weights would be noticed: 0.4 x 0.75 + 0.8 x 0.25 gives
  // 0.5, the other way round 0.7.
  c.mon_current_xp_evo_progression = 0.4;
  c.mon_current_age_evo_progression = 0.8;
  c.mon_sprite = spr_mon_stage_3;
  c.mon_index = 5;
}

// Runs each page test in both layouts on a raised monster. The grow-in is set to its end, so bars
// have their full length and texts all their letters; the grow-in test sets it back to 0 itself.
class InfoPages : public ::testing::TestWithParam<Layout> {
 protected:
  InfoPages() : game(menu_info, GetParam().layout) {
    raise_monster(game.c());
    game.c().info_menu_graph_animation = 1;
  }
  // The state keeps surface ids as doubles, hence the cast. The tests read it after a frame has
  // been drawn, and the first of them checks that the id is not negative.
  int pages() { return int(game.c().section1_surf); }
  PanelGame game;
};

// Both pages share one surface two panels wide, 882 x 551 in landscape and 1142 x 510 in portrait.
// The panel shows a part of it, 21 narrower than the panel, that starts at the scroll position.
TEST_P(InfoPages, PagesAreDrawnSideBySideAndShownThroughTheWindow) {
  const Layout& l = GetParam();
  // A scroll between the two pages, so that the shown part must follow info_menu_page_x and not
  // just the page number.
  game.c().info_menu_page_x = 37;
  game.frame();
  const int s = pages();
  ASSERT_GE(s, 0);
  EXPECT_EQ(game.w().gfx.surface_get_width(s), 2 * l.w);
  EXPECT_EQ(game.w().gfx.surface_get_height(s), l.h - 20);
  for (double g : {game.c().graph1_surf, game.c().graph2_surf, game.c().graph3_surf}) {
    EXPECT_EQ(game.w().gfx.surface_get_width(int(g)), graph_surface_w);
    EXPECT_EQ(game.w().gfx.surface_get_height(int(g)), graph_surface_h);
  }
  // The records are walked in drawing order: additive holds the blend mode last set before the
  // picture is drawn. Without shown, the loop would pass even if the picture were missing from the
  // records.
  bool shown = false, additive = false;
  for (const auto& r : game.canvas().records()) {
    if (r.kind == DrawKind::blend) additive = r.as<BlendArgs>().mode == BlendMode::add;
    if (r.kind != DrawKind::surface_draw || r.as<SurfaceCmd>().surface != s) continue;
    const SurfaceCmd& d = r.as<SurfaceCmd>();
    EXPECT_EQ((std::array{d.part_x, d.part_y, d.part_w, d.part_h, d.x, d.y}),
              (std::array{37.0, 0.0, l.w - 21, l.h - 20, panel_x + 14, panel_y + 10}));
    EXPECT_TRUE(additive);
    shown = true;
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(game.c().redraw_section1_surf, 0);
}

// Reads the bars back from the pages' surface by sheet, in drawing order, then the icons and the
// mood bar. The first three bars must be health, energy and hunger, so a change in their drawing
// order breaks this test.
TEST_P(InfoPages, VitalsPageShowsTheThreeVitalsAndTheMood) {
  game.frame();
  const int s = pages();
  const int fill = ui_theme_art(game.c(), ui_bar_fill);
  std::vector<std::array<double, 3>> bars;  // y, length, colour
  for (const SpriteRecord& b : game.sprites_on(s, fill)) bars.push_back({b.y, b.part_w, double(b.colour)});
  // The surface holds both pages, so the evolution bar of the second page uses the same fill sheet
  // and makes the fourth. In landscape the mood bar is one more.
  ASSERT_GE(bars.size(), 4u);
  // Lengths are compared exactly. Health comes to about 134.6 of 276; energy and hunger both come
  // to 69, so only the height and the colour tell those two apart.
  EXPECT_EQ(bars[0], (std::array{118.0, 276.0 * 60 / 123, double(c_red)}));
  EXPECT_EQ(bars[1], (std::array{275.0, 276.0 * 30 / 120, double(c_green)}));
  EXPECT_EQ(bars[2], (std::array{432.0, 276.0 * 10 / 40, double(c_orange)}));
  // The three vitals' icons share the column at x 40. The mood face, at x 45 or 470, is on the
  // same sheet and is kept out by that test.
  std::vector<std::array<double, 3>> icons;
  for (const SpriteRecord& i : game.sprites_on(s, spr_icons))
    if (i.x == 40) icons.push_back({double(i.frame), i.y, i.alpha});
  EXPECT_EQ(icons, (std::vector<std::array<double, 3>>{
                       {icon_health, 73, 1}, {icon_energy, 230, 1}, {icon_hunger, 387, 1}}));
  // Happiness 0.75: face 1, the bar three quarters full.
  const bool tall = GetParam().layout == 1;
  bool face = false;
  for (const SpriteRecord& i : game.sprites_on(s, spr_icons))
    if (i.frame == icon_mood_first + 1) {
      EXPECT_EQ((std::array{i.x, i.y}), tall ? (std::array{470.0, 100.0}) : (std::array{45.0, 510.0}));
      face = true;
    }
  EXPECT_TRUE(face);
  // The mood bar stands upright in portrait, where the height of the drawn part is its length, and
  // lies flat in landscape, where the width is. There it shares the vitals' fill sheet, so it is
  // picked out by its yellow.
  const int mood_fill = ui_theme_art(game.c(), tall ? ui_bar_fill_vertical : ui_bar_fill);
  bool mood = false;
  for (const SpriteRecord& b : game.sprites_on(s, mood_fill))
    if (b.colour == c_yellow) {
      EXPECT_DOUBLE_EQ(tall ? b.part_h : b.part_w, (tall ? bar_length_vertical : bar_length) * 0.75);
      mood = true;
    }
  EXPECT_TRUE(mood);
}

// The second page starts one panel width into the surface, so its x positions are l.w plus an
// offset. Among the figures, defence 45 is the halfway case: a tenth is 4.5 and must read 5, while
// speed 4 gives 0.4 and reads 0.
TEST_P(InfoPages, IdentityPageShowsTheMonstersOwnValues) {
  const Layout& l = GetParam();
  game.frame();
  const int s = pages();
  // In the order of the rows, which start at y 80 and lie 40 apart, so "Lv 12" stands at 280. The
  // age of 30 hours is past a day and reads as 30 / 24 = 1.25 days.
  const std::vector<std::string> labels = {"Frost", "Defencive", "Rookie", "1.25 Days", "3rd Gen", "Lv 12"};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const TextRecord* t = game.text_on(s, labels[i]);
    ASSERT_NE(t, nullptr) << labels[i];
    EXPECT_EQ((std::array{t->x, t->y}), (std::array{l.w + 185, 80.0 + 40 * double(i)})) << labels[i];
  }
  // Health 123, attack 57, defence 45 and speed 4, shown a tenth, rounded.
  for (const char* figure : {"12", "6", "5", "0"}) EXPECT_NE(game.text_on(s, figure), nullptr) << figure;
  // text_on returns a pointer into a list that its next call refills, so the name has to be
  // checked before "Rename" is looked up.
  const TextRecord* name = game.text_on(s, "Bubbles");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ((std::array{name->x, name->y}), (std::array{l.w + 35, l.layout == 1 ? 320.0 : 100.0}));
  EXPECT_FALSE(game.text_on(s, "Rename"));
  // Here the monster is drawn once, without the dark copies it has in the device's scene, and with
  // mon_index as its frame.
  const auto monster = game.sprites_on(s, spr_mon_stage_3);
  ASSERT_EQ(monster.size(), 1u);
  EXPECT_EQ((std::array{monster[0].x, monster[0].y, monster[0].xscale}), (std::array{l.w + 35, 290.0, 5.0}));
  EXPECT_EQ(monster[0].frame, 5);
  // Evolution progress: 0.4 x 0.75 + 0.8 x 0.25.
  bool progress = false;
  for (const SpriteRecord& b : game.sprites_on(s, ui_theme_art(game.c(), ui_bar_fill)))
    if (b.colour == c_cyan) {
      EXPECT_EQ((std::array{b.x, b.y}), (std::array{l.w + 35, 30.0}));
      EXPECT_DOUBLE_EQ(b.part_w, 276 * 0.5);
      progress = true;
    }
  EXPECT_TRUE(progress);
}

// Each frame adds 0.06, and the value scales the numbers as well as the count of letters shown,
// which is cut down to whole letters.
TEST_P(InfoPages, GrowInRisesBySixHundredthsAndTypesTheTextsOut) {
  game.c().info_menu_graph_animation = 0;
  // Eight steps of 0.06 make 0.48. The eighth frame must step before it draws: at 0.42 the 9
  // letters would give 3.78, and only "Def" would be there.
  for (int i = 0; i < 8; ++i) game.frame();
  EXPECT_DOUBLE_EQ(game.c().info_menu_graph_animation, 0.48);
  // "Defencive" has 9 letters: 4 of them at 0.48; the level 12.4 x 0.48.
  EXPECT_NE(game.text_on(pages(), "Defe"), nullptr);
  EXPECT_NE(game.text_on(pages(), "L"), nullptr) << "\"Lv 6\" typed to 1.92 letters";
  // Seventeen steps would come to 1.02, so the last one has to be capped. The check is exact
  // because a value just beside 1 would leave the grow-in unfinished or overshot.
  for (int i = 0; i < 9; ++i) game.frame();
  EXPECT_EQ(game.c().info_menu_graph_animation, 1) << "lands on 1 exactly";
  EXPECT_NE(game.text_on(pages(), "Defencive"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, InfoPages, ::testing::Values(landscape, portrait),
                         [](const auto& info) { return std::string(info.param.name); });

struct AgeCase {
  const char* name;
  double hours;
  const char* text;
};
class InfoAge : public ::testing::TestWithParam<AgeCase> {};
TEST_P(InfoAge, ReadsInHoursThenDays) { EXPECT_EQ(info_age_text(GetParam().hours), GetParam().text); }
INSTANTIATE_TEST_SUITE_P(Bounds, InfoAge,
                         ::testing::Values(AgeCase{"JustHatched", 0, "0.00 Hours"},
                                           AgeCase{"LastHourBelowADay", 23.99, "23.99 Hours"},
                                           AgeCase{"OneDay", 24, "1.00 Days"},
                                           AgeCase{"JustBelowTenDays", 239.76, "9.99 Days"},
                                           AgeCase{"TenDays", 240, "10 Days"},
                                           AgeCase{"WholeDaysCutDown", 1000, "41 Days"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MoodCase {
  const char* name;
  double happiness;
  int face;
};
class MoodFace : public ::testing::TestWithParam<MoodCase> {};
TEST_P(MoodFace, FollowsTheHappiness) {
  PanelGame game(menu_info);
  game.c().mon_stat_happiness = GetParam().happiness;
  game.frame();
  // Stays -1 when no icon of the mood range is drawn, which matches none of the cases and so fails
  // the test.
  int face = -1;
  for (const SpriteRecord& i : game.sprites_on(int(game.c().section1_surf), spr_icons))
    if (i.frame >= icon_mood_first && i.frame < icon_mood_first + icon_mood_count) face = i.frame - icon_mood_first;
  EXPECT_EQ(face, GetParam().face);
}
INSTANTIATE_TEST_SUITE_P(Cases, MoodFace,
                         ::testing::Values(MoodCase{"Overjoyed", 1.3, 0}, MoodCase{"Happiest", 1, 0},
                                           MoodCase{"HalfwayRoundsAway", 0.625, 2}, MoodCase{"Middle", 0.5, 2},
                                           MoodCase{"Saddest", 0, 4}, MoodCase{"BelowZero", -0.5, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// A class of 0 gives no icon, even when it is the first of the two. Two equal classes give a
// single icon for type 30 but two for type 31, so the type decides whether a repeated element is
// shown.
struct ElementIconCase {
  const char* name;
  double class1, class2, type;
  std::vector<int> icons;
};
class TypeElements : public ::testing::TestWithParam<ElementIconCase> {};
TEST_P(TypeElements, StandBehindTheTypeName) {
  const ElementIconCase& e = GetParam();
  PanelGame game(menu_info);
  game.c().info_menu_graph_animation = 1;
  game.c().mon_class1 = e.class1;
  game.c().mon_class2 = e.class2;
  game.c().mon_type = e.type;
  game.frame();
  std::vector<int> icons;
  std::vector<double> xs;
  for (const SpriteRecord& s : game.sprites_on(int(game.c().section1_surf), spr_element_icons)) {
    icons.push_back(s.frame);
    xs.push_back(s.x);
  }
  EXPECT_EQ(icons, e.icons);
  // The distance can only be checked where two icons were drawn; the icon list above has already
  // settled how many there should be.
  if (xs.size() == 2) EXPECT_EQ(xs[1] - xs[0], 22);
}
INSTANTIATE_TEST_SUITE_P(Cases, TypeElements,
                         ::testing::Values(ElementIconCase{"NoElement", 0, 0, 0, {}},
                                           ElementIconCase{"OneClass", 2, 0, 6, {2}},
                                           ElementIconCase{"TwoClasses", 2, 3, 8, {2, 3}},
                                           ElementIconCase{"SameTwiceBasic", 2, 2, 30, {2}},
                                           ElementIconCase{"SameTwiceAdvanced", 2, 2, 31, {2, 2}},
                                           ElementIconCase{"OnlySecondClass", 0, 4, 3, {4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- input --------------------------------------------------------------------

// The pointer in screen units over a point of the pages' picture, as the
// page buttons are tested (12 right and 10 down of the panel's corner).
std::array<double, 2> on_screen(const GameState& c, double sx, double sy) {
  // Undoes the scroll: a point further right in the picture moves left on the screen by
  // info_menu_page_x. In landscape on the second page the name at 476, 100 is pressed at 476 + 64
  // + 12 - 351 = 201 and 100 + 20 = 120.
  return {sx + panel_x + 12 - c.info_menu_page_x, sy + panel_y + 10};
}

class InfoInput : public ::testing::TestWithParam<Layout> {
 protected:
  InfoInput() : game(menu_info, GetParam().layout) {
    raise_monster(game.c());
    game.c().info_menu_graph_animation = 1;
  }
  // Sets the page and its scroll together, since the pointer positions below are worked out from
  // the scroll. The second page rests at w - 90, which is 351 in landscape and 481 in portrait.
  // Call this before name_at or tree_at.
  void on_page(double page) {
    game.c().info_menu_page = page;
    game.c().info_menu_page_x = page * (GetParam().w - 90);
  }
  std::array<double, 2> name_at() {
    const GameState& c = game.c();
    return on_screen(c, GetParam().w + 35, GetParam().layout == 1 ? 320 : 100);
  }
  // The button's x counts from the second page's resting scroll, not from the page's start at w as
  // the name's does.
  std::array<double, 2> tree_at() {
    const GameState& c = game.c();
    return on_screen(c, GetParam().w - 90 + (GetParam().layout == 1 ? 285 : 220), GetParam().layout == 1 ? 445 : 480);
  }
  PanelGame game;
};

// The input opens with the present name in it, and the state keeps the id of the open request. The
// next test reads 0 there as no request waiting.
TEST_P(InfoInput, NameOnTheSecondPageAsksForANewName) {
  on_page(1);
  const auto [x, y] = name_at();
  game.tap(x, y);
  ASSERT_TRUE(game.w().text_input.is_open());
  EXPECT_EQ(game.w().text_input.title(), "Rename Monster");
  EXPECT_EQ(game.w().text_input.text(), "Bubbles");
  EXPECT_EQ(game.c().async_wait_rename_monster, game.w().text_input.open_id());
}

// Each case breaks one condition and leaves the other two met: the first page, an open dialog, or
// an input lock.
TEST_P(InfoInput, NameDoesNotAskOnTheFirstPageUnderADialogOrTheLock) {
  struct {
    double page, dialog, lock;
  } cases[] = {{0, 0, 0}, {1, 1, 0}, {1, 0, 4}};
  for (const auto& k : cases) {
    on_page(k.page);
    game.c().dialog_screen = k.dialog;
    const auto [x, y] = name_at();
    game.frame(press_at(x, y));
    // The lock is set between press and release, so it is the frame of the release that must
    // refuse the tap, even though the press was made with the lock free.
    game.c().menu_changed_delay = k.lock;
    game.frame(release_at(x, y));
    EXPECT_FALSE(game.w().text_input.is_open()) << k.page << " " << k.dialog << " " << k.lock;
    EXPECT_EQ(game.c().async_wait_rename_monster, 0);
  }
}

TEST_P(InfoInput, AnEmptyNameReadsRenameAtHalfOpacity) {
  game.c().mon_name_custom = "";
  // Both pages are in the one surface whichever of them is shown, so the hint must be there for
  // either.
  for (double page : {0.0, 1.0}) {
    on_page(page);
    game.frame();
    const TextRecord* hint = game.text_on(int(game.c().section1_surf), "Rename");
    ASSERT_NE(hint, nullptr) << page;
    EXPECT_DOUBLE_EQ(hint->alpha, 0.5);
  }
}

// Opening the tree starts it at the monster's own stage, 3, and fills two lists that run side by
// side, a species and its probability at each index. The lock of 10 then holds back further input.
TEST_P(InfoInput, TreeButtonOnTheSecondPageOpensTheEvolutionTree) {
  on_page(1);
  const auto [x, y] = tree_at();
  game.tap(x, y);
  EXPECT_EQ(game.c().menu_state, menu_evo_tree);
  EXPECT_EQ(game.c().evo_tree_current_evo, 3);
  EXPECT_FALSE(game.c().evo_tree_id_list.empty()) << "the rookie's next stage has species";
  EXPECT_EQ(game.c().evo_tree_id_list.size(), game.c().evo_tree_prob_list.size());
  EXPECT_EQ(game.c().menu_changed_delay, 10);
}

TEST_P(InfoInput, TreeButtonOnTheFirstPageTakesNoPointer) {
  on_page(0);
  game.c().info_menu_page_x = 0;
  // Seen through the window the button lies past its right edge; the
  // pointer is put on it in the pages' picture all the same.
  const auto [x, y] = tree_at();
  game.tap(x, y);
  EXPECT_EQ(game.c().menu_state, menu_info);
}

TEST_P(InfoInput, ArrowsStartAFlickTowardsTheOtherPage) {
  const Layout& l = GetParam();
  // The speed is 30 in landscape and 40 in portrait, positive towards the second page and negative
  // back towards the first.
  const double flick = 30 + 10 * l.layout;
  on_page(0);
  game.tap(panel_x + l.w - 20, panel_y + l.h / 2);
  EXPECT_EQ(game.c().info_menu_page_grab_a, flick);
  EXPECT_EQ(game.c().menu_changed_delay, 10);
  on_page(1);
  // The first tap left a flick and a lock of 10 behind. Either would make the second arrow ignore
  // its tap, as the next test shows, so both are cleared.
  game.c().info_menu_page_grab_a = 0;
  game.c().menu_changed_delay = 0;
  game.tap(panel_x + 24, panel_y + l.h / 2);
  EXPECT_EQ(game.c().info_menu_page_grab_a, -flick);
}

TEST_P(InfoInput, ArrowsStartNoSecondFlickNorUnderTheLock) {
  const Layout& l = GetParam();
  on_page(0);
  // Any value other than 0 stands for a flick under way. It must still be 3 after the two frames
  // of the tap, neither replaced by a new flick nor worn down by the drawing.
  game.c().info_menu_page_grab_a = 3;
  game.tap(panel_x + l.w - 20, panel_y + l.h / 2);
  EXPECT_EQ(game.c().info_menu_page_grab_a, 3);
  game.c().info_menu_page_grab_a = 0;
  game.frame(press_at(panel_x + l.w - 20, panel_y + l.h / 2));
  // The press came with the lock free; a lock of 1 at the release is enough to stop the arrow.
  game.c().menu_changed_delay = 1;
  game.frame(release_at(panel_x + l.w - 20, panel_y + l.h / 2));
  EXPECT_EQ(game.c().info_menu_page_grab_a, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, InfoInput, ::testing::Values(landscape, portrait),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet::hometest
