// The feed menu: the grid of foods in stock, its marks, selecting, holding
// and picking up a food, and feeding from the "Feed" button.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "panel_fixture.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/menu_states.h"

namespace vpet::hometest {
namespace {

class FeedGrid : public ::testing::TestWithParam<Layout> {
 protected:
  FeedGrid() : game(menu_feed, GetParam().layout) {
    // Empties the stock, so the grid holds just the foods that a test puts in.
    std::fill(c().food_amount.begin(), c().food_amount.end(), 0);
  }
  GameState& c() { return game.c(); }
  // The first n foods of the display order get a stock of 5.
  std::vector<double> stock_first(std::size_t n) {
    // The ids come back in display order, so foods[i] is the food of the i-th cell. n must not
    // exceed the length of food_sorted.
    std::vector<double> foods(c().food_sorted.begin(), c().food_sorted.begin() + long(n));
    for (double f : foods) c().food_amount[std::size_t(f)] = 5;
    return foods;
  }
  // Where the cells' food pictures were drawn in the grid's picture: each
  // sits 30 right and 30 down of its cell's corner.
  std::vector<std::array<double, 3>> cells() {
    // Each entry is the food's frame and its cell's corner, in drawing order. Reading the grid's
    // own picture leaves out the large picture in the feed row, which is drawn on the screen.
    std::vector<std::array<double, 3>> out;
    for (const SpriteRecord& s : game.sprites_on(int(c().section1_surf), spr_foods))
      out.push_back({s.frame, s.x - 30, s.y - 30});
    return out;
  }
  // A point of the grid's picture as the cells are tested (14 right and 13
  // down of the panel's corner).
  static std::array<double, 2> on_screen(double sx, double sy) { return {sx + panel_x + 14, sy + panel_y + 13}; }
  PanelGame game;
};

double frame_of(const GameState& c, double food) { return c.food[std::size_t(food)].first_frame; }

TEST_P(FeedGrid, CellsRunAcrossAndWrapAtThePanelsWidth) {
  const auto foods = stock_first(5);
  game.frame();
  // Cells are 120 apart across and 75 down. Layout 1 fits four in a row, so the fourth food is at
  // 38 + 3 * 120 = 398 and the fifth starts the second row at 38. The other layout fits three, so
  // the fourth wraps to 38, 100 and the fifth follows at 158.
  const double second_row_x = GetParam().layout == 1 ? 398 : 38;
  const double second_row_y = GetParam().layout == 1 ? 25 : 100;
  const double last_x = GetParam().layout == 1 ? 38 : 158;
  EXPECT_EQ(cells(), (std::vector<std::array<double, 3>>{
                         {frame_of(c(), foods[0]), 38, 25},
                         {frame_of(c(), foods[1]), 158, 25},
                         {frame_of(c(), foods[2]), 278, 25},
                         {frame_of(c(), foods[3]), second_row_x, second_row_y},
                         {frame_of(c(), foods[4]), last_x, 100}}));
  EXPECT_EQ(game.w().gfx.surface_get_width(int(c().section1_surf)), GetParam().w - 22);
  EXPECT_EQ(game.w().gfx.surface_get_height(int(c().section1_surf)), GetParam().h - 90);
  EXPECT_EQ(c().new_food_clear_counter, 30);
}

TEST_P(FeedGrid, OnlyCellsInTheVisibleBandAreDrawn) {
  stock_first(c().food_sorted.size());
  game.frame();
  // Rows start every 75 from 25; a row is drawn while its top is below H - 80.
  const std::size_t per_row = GetParam().layout == 1 ? 4 : 3;
  // The order needs at least 4 * 6 = 24 foods in layout 1, or 3 * 7 = 21 in the other, for the
  // band to be full.
  const std::size_t rows = GetParam().layout == 1 ? 6 : 7;
  EXPECT_EQ(cells().size(), per_row * rows);
  c().menu_scroll = 100;  // the first row's top at -75: skipped, the second's at 0 drawn
  game.frame();
  const auto scrolled = cells();
  ASSERT_FALSE(scrolled.empty());
  EXPECT_EQ(scrolled.front()[2], 0);
  // With one whole row skipped, the first cell drawn belongs to the food at index per_row.
  EXPECT_EQ(scrolled.front()[0], frame_of(c(), c().food_sorted[per_row]));
}

TEST_P(FeedGrid, NoFoodInStockShowsNoCellNoDetailsAndNoFeedButton) {
  // Selects a food that is not in stock; the next frame has to reset the selection to -1, or the
  // feed row would still show its details.
  c().buy_selected_food = 0;
  game.frame();
  EXPECT_TRUE(cells().empty());
  EXPECT_EQ(c().buy_selected_food, -1);
  EXPECT_FALSE(game.canvas().find_text("Feed"));
  EXPECT_TRUE(game.sprites_on(-1, spr_foods).empty());
}

TEST_P(FeedGrid, RecentFoodsAreFramedWhiteAndTheSelectedGreen) {
  const auto foods = stock_first(2);
  c().new_food_list = {foods[0], foods[1]};
  // The second food is both recent and selected. It gets both frames, with the green one drawn
  // last and so on top.
  c().buy_selected_food = foods[1];
  c().food_unlocks[std::size_t(foods[0])] = 0;
  c().food_unlocks[std::size_t(foods[1])] = 2;
  game.frame();
  std::vector<std::array<double, 5>> frames;  // x1, y1, x2, y2, colour
  for (const auto& r : game.canvas().records())
    if (r.kind == DrawKind::rect && r.target == int(c().section1_surf)) {
      const RectCmd& d = r.as<RectCmd>();
      // Width and colour pick out the cell frames from the other rectangles. A frame starts 3 left
      // and 3 up of its cell, so the cell at 38, 25 gives 35, 22, and it is 106 wide and 66 high.
      if ((d.c1 == c_white || d.c1 == c_green) && d.x2 - d.x1 == 106) frames.push_back({d.x1, d.y1, d.x2, d.y2, double(d.c1)});
    }
  EXPECT_EQ(frames, (std::vector<std::array<double, 5>>{{35, 22, 141, 88, double(c_white)},
                                                        {155, 22, 261, 88, double(c_white)},
                                                        {155, 22, 261, 88, double(c_green)}}));
  std::vector<std::array<double, 2>> locks;
  for (const SpriteRecord& s : game.sprites_on(int(c().section1_surf), spr_icons))
    if (s.frame == icon_lock) locks.push_back({s.x, s.y});
  // The lock sits 92 right and 8 down of its cell's corner: 38 + 92 = 130 and 25 + 8 = 33.
  EXPECT_EQ(locks, (std::vector<std::array<double, 2>>{{130, 33}})) << "only the food still locked";
  const auto stock = game.text_on(int(c().section1_surf), "x5");
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ((std::array{stock->x, stock->y}), (std::array{108.0, 55.0}));
}

TEST_P(FeedGrid, ATapSelectsAFood) {
  const auto foods = stock_first(2);
  // 208, 55 in the picture is 50 right and 30 down inside the second cell, whose corner is 158,
  // 25.
  const auto [x, y] = on_screen(158 + 50, 25 + 30);
  game.tap(x, y);
  EXPECT_EQ(c().buy_selected_food, foods[1]);
}

TEST_P(FeedGrid, ATapSelectsNothingAfterAScrollUnderADialogOrNearTheFeedRow) {
  const auto foods = stock_first(c().food_sorted.size());
  const auto [x, y] = on_screen(38 + 50, 25 + 30);
  c().menu_scrolled = 1;
  game.tap(x, y);
  // Each block is lifted before the next is set, so either one has to stop the tap by itself.
  c().menu_scrolled = 0;
  c().dialog_screen = 1;
  game.tap(x, y);
  c().dialog_screen = 0;
  EXPECT_EQ(c().buy_selected_food, -1);
  // A row scrolled to begin 81 above the picture's foot: drawn, but wholly
  // within 73 of the panel's bottom edge.
  const double top = GetParam().h - 81;
  // The sixth row starts at 25 + 75 * 5 = 400, and this scroll moves it to top. H - 81 is just
  // inside the limit of H - 80, so the row is still drawn. The tap 40 below its top lands at H -
  // 28 in the panel, inside the strip where taps do not select.
  c().menu_scroll = 25 + 75 * 5 - top;
  const auto [lx, ly] = on_screen(38 + 50, top + 40);
  game.tap(lx, ly);
  EXPECT_EQ(c().buy_selected_food, -1);
  ASSERT_FALSE(cells().empty());
  // Proves that a cell was drawn at the tapped row, so the tap was refused and did not simply
  // miss.
  EXPECT_EQ(cells().back()[2], top);
}

TEST_P(FeedGrid, AHoldOfNineFramesPicksTheFoodUp) {
  const auto foods = stock_first(1);
  const auto [x, y] = on_screen(88, 55);
  game.frame(press_at(x, y));
  // The press counts as the first frame, so seven more bring the counter to 8, one short of
  // picking up.
  for (int i = 0; i < 7; ++i) game.frame(hold_at(x, y));
  EXPECT_EQ(c().food_menu_hold, foods[0]);
  EXPECT_EQ(c().food_menu_hold_counter, 8);
  EXPECT_EQ(c().food_menu_pickup, -1);
  game.frame(hold_at(x, y));
  EXPECT_EQ(c().food_menu_pickup, foods[0]);
  EXPECT_EQ(c().buy_selected_food, foods[0]);
  // Picking up ends the hold and clears its counter, so the same hold cannot pick up a second
  // time.
  EXPECT_EQ(c().food_menu_hold, -1);
  EXPECT_EQ(c().food_menu_hold_counter, 0);
  EXPECT_EQ(game.ui.audio().sounds(), std::vector<int>{sound_woop1});
}

TEST_P(FeedGrid, AHoldThatScrolledTwentyNeverPicksUp) {
  stock_first(1);
  const auto [x, y] = on_screen(88, 55);
  game.frame(press_at(x, y));
  c().menu_scroll_amount = 20;
  // Far more than the nine frames needed, so only the scrolled distance can be holding the pickup
  // back.
  for (int i = 0; i < 20; ++i) game.frame(hold_at(x, y));
  EXPECT_EQ(c().food_menu_pickup, -1);
  c().menu_scroll_amount = 19;
  // One frame is enough now because the hold kept counting while the scroll blocked it.
  game.frame(hold_at(x, y));
  EXPECT_NE(c().food_menu_pickup, -1) << "a hold of nine and more frames picks up once the drag is short";
}

TEST_P(FeedGrid, AHoldThatDriftsOutOfTheCellEnds) {
  stock_first(2);
  const auto [x, y] = on_screen(88, 55);
  game.frame(press_at(x, y));
  for (int i = 0; i < 4; ++i) game.frame(hold_at(x, y));
  // This is 88 + 55 = 143 in the picture, past the first cell's frame, which ends at 141, and
  // before the second cell at 158.
  game.frame(hold_at(x + 55, y));  // between the first and the second cell
  EXPECT_EQ(c().food_menu_hold, -1);
  EXPECT_EQ(c().food_menu_hold_counter, 0);
  // Twelve frames would be enough for a pickup if holding alone could start a hold, but that takes
  // a new press.
  for (int i = 0; i < 12; ++i) game.frame(hold_at(x, y));
  EXPECT_EQ(c().food_menu_pickup, -1) << "coming back does not start a new hold";
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, FeedGrid, ::testing::Values(landscape, portrait),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the feed row ---------------------------------------------------------------

class FeedRow : public ::testing::TestWithParam<Layout> {
 protected:
  FeedRow() : game(menu_feed, GetParam().layout) {
    std::fill(c().food_amount.begin(), c().food_amount.end(), 0);
    c().food_amount[3] = 4;
    // Food 3 is in stock and selected, so the feed row is active from the first frame. The floor
    // is emptied below, so a fed piece is the sole entry in the list.
    c().buy_selected_food = 3;
    c().food_id_list.clear();
  }
  GameState& c() { return game.c(); }
  void tap_feed() {
    const Layout& l = GetParam();
    // The "Feed" button is found from the panel's bottom right corner, so one point serves both
    // layouts.
    game.tap(panel_x + l.w - 100, panel_y + l.h - 40);
  }
  PanelGame game;
};

TEST_P(FeedRow, ShowsTheSelectedFoodsDetailsAndPicture) {
  const Layout& l = GetParam();
  c().food_unlocks[3] = 2;
  game.frame();
  const auto pictures = game.sprites_on(-1, spr_foods);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ((std::array{pictures[0].x, pictures[0].y, pictures[0].xscale}),
            (std::array{panel_x + 51, panel_y + l.h - 37, 6.0}));
  // The first detail slot (hunger) at a quarter of the panel's width.
  bool hunger = false;
  // The loop checks nothing if no hunger icon was drawn, so the flag has to be tested after it.
  for (const SpriteRecord& s : game.sprites_on(-1, spr_icons))
    if (s.frame == icon_hunger) {
      EXPECT_EQ((std::array{s.x, s.y}), (std::array{panel_x + 3 + l.w / 4, panel_y + l.h - 39}));
      hunger = true;
    }
  EXPECT_TRUE(hunger);
  EXPECT_TRUE(game.canvas().find_text("Feed"));
}

TEST_P(FeedRow, FeedDropsAPieceFromTheTopAtARandomPlace) {
  // Makes the next random number 0.25, which must then turn up unchanged as the piece's place.
  game.w().rng.script({rt::Random::raw_for_random(0.25)});
  tap_feed();
  EXPECT_EQ(c().food_id_list, rt::List{3});
  EXPECT_EQ(c().food_pos_list, rt::List{0.25});
  EXPECT_EQ(c().food_y_list, rt::List{1});
  EXPECT_EQ(c().food_bites_list, rt::List{0});
  EXPECT_EQ(c().food_date_list, rt::List{game.w().clock.now()});
  EXPECT_EQ(c().food_amount[3], 3);
  // Stock goes from 4 to 3, so the selection stays and the food can be fed again.
  EXPECT_EQ(c().buy_selected_food, 3);
  EXPECT_EQ(game.ui.audio().sounds(), std::vector<int>{sound_boop1});
  // Feeding also sets the input lock, the same delay that keeps the button from working in
  // FeedWaitsForTheInputLockAndTheDialog.
  EXPECT_EQ(c().menu_changed_delay, 10);
}

TEST_P(FeedRow, FeedingTheLastPieceClearsTheSelectionAtOnce) {
  c().food_amount[3] = 1;
  tap_feed();
  EXPECT_EQ(c().food_amount[3], 0);
  // Checked right after the tap, with no further frame in which the sold-out check could do the
  // clearing.
  EXPECT_EQ(c().buy_selected_food, -1);
  EXPECT_EQ(c().food_id_list.size(), 1u);
}

TEST_P(FeedRow, AFullFloorOnlyPlaysTheSound) {
  // Ten pieces fill the floor. The five lists describe one piece per index, so an entry must be
  // added to all of them to keep them the same length.
  for (int i = 0; i < 10; ++i) {
    c().food_id_list.push_back(0);
    c().food_pos_list.push_back(0.5);
    c().food_y_list.push_back(0);
    c().food_bites_list.push_back(0);
    c().food_date_list.push_back(1);
  }
  tap_feed();
  EXPECT_EQ(c().food_id_list.size(), 10u);
  // Nothing is dropped, so nothing may be taken from the stock either.
  EXPECT_EQ(c().food_amount[3], 4);
  EXPECT_EQ(game.ui.audio().sounds(), std::vector<int>{sound_boop1});
}

TEST_P(FeedRow, FeedWaitsForTheInputLockAndTheDialog) {
  const Layout& l = GetParam();
  c().menu_changed_delay = 5;
  game.frame(press_at(panel_x + l.w - 100, panel_y + l.h - 40));
  game.frame(release_at(panel_x + l.w - 100, panel_y + l.h - 40));
  // The lock is lifted before the dialog opens, so the second tap can be stopped by the dialog
  // alone.
  c().menu_changed_delay = 0;
  c().dialog_screen = 1;
  tap_feed();
  EXPECT_TRUE(c().food_id_list.empty());
  EXPECT_EQ(c().food_amount[3], 4);
}

TEST_P(FeedRow, ASoldOutSelectionIsLetGoBeforeFeedCanUseIt) {
  c().food_amount[3] = 0;
  // A single frame both lets go of the selection and leaves the button undrawn, so the check has
  // to come before the row is drawn.
  game.frame();
  EXPECT_EQ(c().buy_selected_food, -1);
  EXPECT_FALSE(game.canvas().find_text("Feed"));
}

TEST_P(FeedRow, VitalsStripShowsTheVitalsOnlyInPortrait) {
  const Layout& l = GetParam();
  // A quarter full, full and empty: together they cover a bar's middle and both of its ends.
  c().mon_stat_health = 10, c().mon_max_health = 40;
  c().mon_stat_energy = 40, c().mon_max_energy = 40;
  c().mon_stat_hunger = 0, c().mon_max_hunger = 40;
  game.frame();
  std::vector<std::array<double, 3>> bars;  // right end, colour, alpha
  for (const auto& r : game.canvas().records())
    if (r.kind == DrawKind::rect && r.target == -1) {
      const RectCmd& d = r.as<RectCmd>();
      // Keeps only the rectangles lying wholly between 80 and 70 above the panel's bottom edge,
      // which is where the strip is.
      if (d.y1 >= panel_y + l.h - 80 && d.y2 <= panel_y + l.h - 70) bars.push_back({d.x2, double(d.c1), d.alpha});
    }
  // The faint grey background is drawn first and in both layouts; the coloured bars follow in
  // layout 1 alone.
  std::vector<std::array<double, 3>> expected = {{panel_x + l.w - 11, double(c_grey), 0.1}};
  if (l.layout == 1) {
    // Health at 10 of 40 ends a quarter of the panel's width past the inset of 11. Full energy
    // stops at the right inset, w - 11, and empty hunger ends at the left one, 11. The order is
    // the drawing order, which the comparison also checks.
    expected.push_back({panel_x + 11 + l.w / 4, double(c_red), 0.4});
    expected.push_back({panel_x + l.w - 11, double(c_green), 0.4});
    expected.push_back({panel_x + 11, double(c_orange), 0.4});
  }
  EXPECT_EQ(bars, expected);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, FeedRow, ::testing::Values(landscape, portrait),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet::hometest
