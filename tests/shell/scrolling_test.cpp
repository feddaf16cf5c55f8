/*
 * Drives scrolling and swiping one step at a time: a test sets the pointer, calls the handler once
 * and reads the game state. The plain rules come first, how an overshot list settles and how far a
 * list may scroll. Lists, evolution tree, information pages, card pool and card view then go
 * through press, hold and release, in that order, because movement is measured from the press. The
 * drag measure gathered on the way keeps a button under the pointer from firing on release.
 */
#include "shell/scrolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "loop_fixture.h"
#include "shell/swipes.h"
#include "state/battles_map.h"
#include "state/decks.h"
#include "state/dialog_requests.h"
#include "state/menu_states.h"
#include "support/case_names.h"
#include "ui/press.h"

namespace vpet {
namespace {

using test::LoopGame;

// --- The settle rule ---------------------------------------------------------------------------------

struct SettleCase {
  const char* name;
  double scroll, maximum;
  bool held;
  double want;
};

class SettleRule : public ::testing::TestWithParam<SettleCase> {};

// Each call pulls by 1 plus 0.3 of the overshoot: 150 with a maximum of 100 gives a step of 16 and
// leaves 134. When the step would pass the end, as with 101 and a step of 1.3, a free list lands
// on 100 while a held one goes on to 99.7.
TEST_P(SettleRule, PullsAListBackIntoItsRangeAndRestsItOnTheEnd) {
  const SettleCase& k = GetParam();
  double scroll = k.scroll;
  settle_scroll(scroll, k.maximum, k.held);
  EXPECT_DOUBLE_EQ(scroll, k.want);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SettleRule,
    ::testing::Values(SettleCase{"within_its_range", 40, 100, false, 40},
                      SettleCase{"at_its_end", 100, 100, false, 100},
                      SettleCase{"at_its_start", 0, 100, false, 0},
                      SettleCase{"far_beyond_its_end", 150, 100, false, 150 - (1 + 0.3 * 50)},
                      SettleCase{"just_beyond_its_end_lands_on_it", 101, 100, false, 100},
                      SettleCase{"just_beyond_its_end_while_held", 101, 100, true, 101 - 1.3},
                      SettleCase{"far_before_its_start", -10, 100, false, -10 + (1 + 0.3 * 10)},
                      SettleCase{"just_before_its_start_lands_on_it", -1, 100, false, 0},
                      SettleCase{"just_before_its_start_while_held", -1, 100, true, -1 + 1.3},
                      // A list shorter than its area has one resting place, 0.
                      SettleCase{"short_list_above_zero", 50, -100, false, 50 - (1 + 0.3 * 50)},
                      SettleCase{"short_list_just_above_zero", 1, -100, false, 0},
                      SettleCase{"short_list_below_zero", -50, -100, false, -50 + (1 + 0.3 * 50)},
                      SettleCase{"short_list_at_zero", 0, -100, false, 0},
                      SettleCase{"empty_list_held_beyond", 3, 0, true, 3 - 1.9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettleRule, ALetGoListComesToRestExactlyOnItsEnds) {
  for (double start : {400.0, 101.5, -300.0, -0.2}) {
    for (double maximum : {120.0, -80.0}) {
      SCOPED_TRACE(std::to_string(start) + " / " + std::to_string(maximum));
      double scroll = start;
      // The constant part of the pull makes the list arrive instead of only creeping closer: from
      // 400 towards 120 the overshoot goes 280, 195, 135.5 and is gone after 13 steps, so 100 is
      // ample.
      for (int i = 0; i < 100; ++i) settle_scroll(scroll, maximum, false);
      const double end = maximum <= 0 || start < 0 ? 0 : std::min(start, maximum);
      EXPECT_EQ(scroll, end);
    }
  }
}

// --- The lists' maxima ----------------------------------------------------------------------------------

TEST(ListMaxima, FollowWhatEachListHolds) {
  LoopGame g;
  control& c = g.c();
  // The starting stock is wiped so that the counts are known: three foods owned, twelve unlocked.
  // The feed, selling and giving lists must follow the first count and the buying list the second.
  // The amount of 2 shows that kinds are counted, not pieces.
  std::fill(c.food_amount.begin(), c.food_amount.end(), 0);
  std::fill(c.food_unlocks.begin(), c.food_unlocks.end(), 0);
  for (int i : {0, 3, 7}) c.food_amount[std::size_t(i)] = 2;
  for (int i = 0; i < 12; ++i) c.food_unlocks[std::size_t(i)] = 1;
  std::fill(c.wallpaper_buyable.begin(), c.wallpaper_buyable.end(), 0);
  for (int i = 0; i < 5; ++i) c.wallpaper_buyable[std::size_t(i)] = 1;
  write_entry(c.battles_map, count_key(EntryCount::daily_battles), 4);
  write_entry(c.battles_map, count_key(EntryCount::weekly_battles), 2);
  write_entry(c.battles_map, count_key(EntryCount::daily_tournaments), 3);
  write_entry(c.battles_map, count_key(EntryCount::weekly_tournaments), 1);
  double sets_on_tab_2 = 0;
  for (std::size_t i = 1; i < c.card_collection_details.size(); ++i) sets_on_tab_2 += c.card_collection_details[i].menu_tab == 2;
  // With no set on the tab both collection cases would expect 300, and the difference between 230
  // and 410 per set would go untested.
  ASSERT_GT(sets_on_tab_2, 0);
  c.card_col_menu_tab = 2;
  struct Case {
    const char* name;
    double menu, sub, layout, want;
  };
  for (const Case& k : {
           // This comes to -128: a list shorter than its area gives a negative maximum, not one
           // cut off at 0, and settle_scroll takes that as a single resting place at 0.
           Case{"feed", menu_feed, 0, 0, 24 * 3 - 200},
           Case{"battle list", menu_battle_list, 0, 0, 80 * 6 - 200},
           Case{"tournaments", menu_tournaments, 0, 0, 80 * 4 + 50},
           Case{"environments", menu_wallpaper_shop, 0, 0, 80 * 5 - 150},
           Case{"card shop", menu_card_shop, 0, 0, 80 * (c.number_of_card_backs + c.number_of_booster_packs) - 200},
           Case{"collection landscape", menu_card_collection, 0, 0, 230 * sets_on_tab_2 + 300},
           Case{"collection portrait", menu_card_collection, 0, 1, 410 * sets_on_tab_2 + 300},
           Case{"food shop buying", menu_food_shop, sub_menu_buy, 0, 24 * 12 - 200},
           Case{"food shop selling", menu_food_shop, sub_menu_sell, 0, 24 * 3 - 200},
           Case{"food shop giving", menu_food_shop, sub_menu_give, 0, 24 * 3 - 200},
           Case{"no list", menu_info, 0, 0, 0},
       }) {
    SCOPED_TRACE(k.name);
    c.sub_menu_state = k.sub;
    c.screen_layout = k.layout;
    EXPECT_EQ(list_scroll_maximum(c, k.menu), k.want);
  }
  c.screen_layout = 0;
  EXPECT_EQ(add_food_scroll_maximum(c), 40 * 12 - 400);
  c.screen_layout = 1;
  EXPECT_EQ(add_food_scroll_maximum(c), 42 * 12 - 400);
}

// --- Dragging lists and the drag measure ------------------------------------------------------------------

// A game on the feed screen with a long list, the panel at the layout's place.
struct ListGame : LoopGame {
  ListGame() {
    c().menu_state = menu_feed;
    c().section1_x = 64, c().section1_y = 0;
    std::fill(c().food_amount.begin(), c().food_amount.end(), 1);  // 35 foods: a maximum of 640
  }
  double x0() { return c().section1_x + 100; }
  double y0() { return c().section1_y + 300; }
  // One step of the scroll handling, then a sprite button drawn at (x0, y0)
  // under the pointer, as the frame would draw it; answers whether it fired.
  bool step() {
    // Scrolling runs before the button, so on the release step the button already sees whether the
    // gesture counted as a scroll.
    scroll_and_swipe(c(), w());
    const rt::Box box{x0() - 60, y0() - 60, x0() + 60, y0() + 60};
    return sprite_button_press(c(), w(), box, x0(), y0(), w().input.touch[0].x, w().input.touch[0].y).fired;
  }
};

struct DragCase {
  const char* name;
  // Split into two equal moves so that the total decides: 16 is refused although each move is only
  // 8. The pointer is then still within the button's 60 on each side, so the refusal comes from
  // the drag measure and not from missing the button.
  double distance;  // dragged up over two steps
  bool fires;
};

class DragMeasure : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragMeasure, AButtonReleasedAfterAScrollDoesNotFire) {
  const DragCase& k = GetParam();
  ListGame g;
  control& c = g.c();
  g.pointer(g.x0(), g.y0(), true, true);
  EXPECT_FALSE(g.step());
  g.pointer(g.x0(), g.y0() - k.distance / 2, true);
  EXPECT_FALSE(g.step());
  g.pointer(g.x0(), g.y0() - k.distance, true);
  EXPECT_FALSE(g.step());
  g.pointer(g.x0(), g.y0() - k.distance, false, false, true);
  EXPECT_EQ(g.step(), k.fires);
  EXPECT_EQ(c.menu_scroll, k.distance);
  EXPECT_EQ(c.menu_dragging, 0);
  // The mark has to last through the release step, where the button needs it, and be gone one step
  // later so that it cannot swallow the next tap.
  EXPECT_EQ(c.menu_scrolled, k.fires ? 0 : 1);
  // The next step starts clean.
  g.no_pointer();
  g.step();
  EXPECT_EQ(c.menu_scrolled, 0);
  EXPECT_EQ(c.menu_scroll_amount, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, DragMeasure,
                         ::testing::Values(DragCase{"a_tap_that_moved_little", 14, true},
                                           DragCase{"just_too_far", 16, false}, DragCase{"a_scroll", 80, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ListDrag, KeepsScrollingOutsideTheListOnceBegunAndOnlyBeginsInsideIt) {
  ListGame g;
  control& c = g.c();
  g.pointer(g.x0(), g.y0(), true, true);
  g.step();
  // Only the vertical part counts: the pointer goes 736 sideways and 200 up, for a scroll of 200.
  g.pointer(900, g.y0() - 200, true);  // far outside the panel
  g.step();
  EXPECT_EQ(c.menu_scroll, 200);
  g.pointer(900, g.y0() - 200, false, false, true);
  g.step();
  // A press outside the list area moves nothing.
  const double scroll = c.menu_scroll;
  g.pointer(c.section1_x + 440, g.y0(), true, true);
  g.step();
  g.pointer(c.section1_x + 440, g.y0() - 100, true);
  g.step();
  EXPECT_EQ(c.menu_scroll, scroll);
  EXPECT_EQ(c.menu_dragging, 0);
}

TEST(ListDrag, AFoodCarriedFromTheFeedScreenStopsTheList) {
  ListGame g;
  control& c = g.c();
  g.pointer(g.x0(), g.y0(), true, true);
  g.step();
  // Set after the press step, so a drag that has already begun must be dropped too. Index 0 has to
  // count as carrying a food, and a plain test for non-zero would miss it.
  c.food_menu_pickup = 0;  // the first food
  g.pointer(g.x0(), g.y0() - 100, true);
  g.step();
  EXPECT_EQ(c.menu_scroll, 0);
  EXPECT_EQ(c.menu_dragging, 0);
}

TEST(ListDrag, TheWheelMovesListsOnTheDesktopOnly) {
  for (DeviceKind kind : {DeviceKind::desktop, DeviceKind::android}) {
    GameSetup setup = GameSetup::in_memory();
    setup.profile = make_profile(kind, false);
    ListGame g;
    g.w().profile = setup.profile;
    control& c = g.c();
    c.menu_scroll = 100;
    g.no_pointer();
    g.w().input.wheel = -1;  // down
    g.step();
    g.w().input.wheel = 0;
    EXPECT_EQ(c.menu_scroll, kind == DeviceKind::desktop ? 150 : 100);
  }
}

TEST(ListDrag, OnlyTheOpenAddFoodPanelSettlesUnderADialog) {
  ListGame g;
  control& c = g.c();
  c.menu_scroll = 900;  // beyond the feed list's end
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  g.no_pointer();
  // If the feed list settled here, the first step alone would take 1 + 0.3 * 260 = 79 off the 900.
  for (int i = 0; i < 5; ++i) g.step();
  EXPECT_EQ(c.menu_scroll, 900);
  // The card evolution's add-food panel, with too few foods to scroll, rests at 0.
  std::fill(c.food_unlocks.begin(), c.food_unlocks.end(), 0);
  open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::add_food_menu, 1);
  // With no food unlocked the maximum is 40 * 0 - 400 = -400, so 0 is the one resting place. By
  // the settle rule 900 gets there in 16 steps.
  for (int i = 0; i < 40; ++i) g.step();
  EXPECT_EQ(c.menu_scroll, 0);
}

TEST(ListDrag, TheAddFoodPanelScrollsAlongTheViewsEdge) {
  ListGame g;
  control& c = g.c();
  std::fill(c.food_unlocks.begin(), c.food_unlocks.end(), 1);  // 35 foods: a maximum of 1000 in landscape
  open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::add_food_menu, 1);
  c.screen_layout = 0;
  // The panel takes the last 250 of the view's width, so its left edge depends on the view: 902
  // when that is 1152 wide. The presses at edge - 1 and edge + 10 lie on either side of it.
  const double edge = g.w().gfx.canvas().view_width() - 250;
  g.pointer(edge - 1, 300, true, true);  // just off the panel
  g.step();
  EXPECT_EQ(c.menu_dragging, 0);
  g.pointer(edge + 10, 300, true, true);
  g.step();
  g.pointer(edge + 10, 200, true);
  g.step();
  EXPECT_EQ(c.menu_scroll, 100);
  EXPECT_EQ(c.menu_scroll_amount, 100);
  g.pointer(edge + 10, 200, false, false, true);
  g.step();
  EXPECT_EQ(c.menu_dragging, 0);
}

TEST(EvolutionTree, PansWithThePointerWithinItsBounds) {
  LoopGame g;
  control& c = g.c();
  c.menu_state = menu_evo_tree;
  g.pointer(500, 300, true, true);
  scroll_and_swipe(c, g.w());
  g.pointer(540, 270, true);
  scroll_and_swipe(c, g.w());
  EXPECT_EQ(c.evo_tree_scroll_x, 40);
  EXPECT_EQ(c.evo_tree_scroll_y, 0);  // held at its top
  // The measure takes the pointer's whole movement, 40 across plus 30 up, although the upward part
  // scrolled nothing. If only real scrolling counted, a drag against a bound could still press a
  // button.
  EXPECT_EQ(c.menu_scroll_amount, 70);
  g.pointer(-2000, 2000, true);
  scroll_and_swipe(c, g.w());
  EXPECT_EQ(c.evo_tree_scroll_x, -750);
  EXPECT_EQ(c.evo_tree_scroll_y, 600);
}

// --- The information pages --------------------------------------------------------------------------

struct PageGame : LoopGame {
  explicit PageGame(double layout) {
    c().menu_state = menu_info;
    c().screen_layout = layout;
    c().section1_x = 0, c().section1_y = layout == 1 ? 79 : 0;
  }
  // Steps with the pointer off until the pages rest.
  int rest(int limit = 300) {
    no_pointer();
    int n = 0;
    double last = -1e9;
    // Both conditions are needed: after a slow drag the momentum is spent while the pages still
    // have to slide to the nearer page, and a position that has not changed says nothing about
    // momentum left over. The start value of last forces a first step, and limit ends the loop if
    // the pages never rest.
    while (n < limit && (c().info_menu_page_grab_a != 0 || c().info_menu_page_x != last)) {
      last = c().info_menu_page_x;
      move_info_pages(c(), w());
      ++n;
    }
    return n;
  }
};

struct FlickCase {
  const char* name;
  double layout, from_page;
};

class InfoPages : public ::testing::TestWithParam<FlickCase> {};

TEST_P(InfoPages, TheDeviceButtonsFlickCarriesThePagesOverToTheOtherPage) {
  const FlickCase& k = GetParam();
  PageGame g{k.layout};
  control& c = g.c();
  const double s = info_page_step(k.layout);
  EXPECT_EQ(s, k.layout == 1 ? 481 : 351);
  c.info_menu_page_x = k.from_page * s;
  c.info_menu_page = k.from_page;
  // A starting momentum, larger in portrait because the pages are 481 apart there against 351. Its
  // sign gives the direction: positive leads from page 0 to page 1, negative back.
  const double flick = 30 + 10 * k.layout;
  c.info_menu_page_grab_a = k.from_page == 0 ? flick : -flick;
  c.redraw_section1_surf = 0;
  g.rest();
  EXPECT_EQ(c.info_menu_page_x, (1 - k.from_page) * s);
  EXPECT_EQ(c.redraw_section1_surf, 1);
  move_info_pages(c, g.w());
  EXPECT_EQ(c.info_menu_page, 1 - k.from_page);
}

INSTANTIATE_TEST_SUITE_P(Table, InfoPages,
                         ::testing::Values(FlickCase{"landscape_forward", 0, 0}, FlickCase{"landscape_back", 0, 1},
                                           FlickCase{"portrait_forward", 1, 0}, FlickCase{"portrait_back", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PageDragCase {
  const char* name;
  double layout;
  double fraction;  // of a page step dragged slowly, then held still
  double want_page;
};

class InfoPageDrag : public ::testing::TestWithParam<PageDragCase> {};

// A slow drag let go settles on the nearer page.
TEST_P(InfoPageDrag, SnapsToTheNearerPage) {
  const PageDragCase& k = GetParam();
  PageGame g{k.layout};
  control& c = g.c();
  const double s = info_page_step(k.layout);
  const double x = c.section1_x + 400, y = c.section1_y + 200;
  const double distance = k.fraction * s;
  g.pointer(x, y, true, true);
  move_info_pages(c, g.w());
  // Forty small moves keep the speed low: 0.4 of 351 is 140.4, or 3.51 a step. After a fast drag
  // the momentum left at release could decide the page instead of the position.
  for (int i = 1; i <= 40; ++i) {
    g.pointer(x - distance * i / 40, y, true);
    move_info_pages(c, g.w());
  }
  for (int i = 0; i < 40; ++i) move_info_pages(c, g.w());  // held still: the momentum fades
  EXPECT_NEAR(c.info_menu_page_x, distance, 1e-9);
  g.pointer(x - distance, y, false, false, true);
  move_info_pages(c, g.w());
  EXPECT_EQ(c.info_menu_page_grab, 0);
  g.rest();
  EXPECT_EQ(c.info_menu_page_x, k.want_page * s);
}

INSTANTIATE_TEST_SUITE_P(Table, InfoPageDrag,
                         ::testing::Values(PageDragCase{"landscape_short", 0, 0.4, 0},
                                           PageDragCase{"landscape_past_half", 0, 0.6, 1},
                                           PageDragCase{"portrait_short", 1, 0.4, 0},
                                           PageDragCase{"portrait_past_half", 1, 0.6, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pages' drag counts as a scroll: a swipe that began on a button of the panel taps nothing.
TEST(InfoPages, ASwipeThatBeganOnAButtonTapsNothing) {
  PageGame g{0};
  control& c = g.c();
  const double x = 200, y = 300;
  // The swipe ends 24 from the centre, still inside the 40 on each side, so it is the drag measure
  // that has to hold the tap back.
  const rt::Box box{x - 40, y - 40, x + 40, y + 40};
  auto step = [&] {
    scroll_and_swipe(c, g.w());
    return sprite_button_press(c, g.w(), box, x, y, g.w().input.touch[0].x, g.w().input.touch[0].y).fired;
  };
  g.pointer(x, y, true, true);
  step();
  g.pointer(x - 12, y, true);
  step();
  g.pointer(x - 24, y, true);
  step();
  g.pointer(x - 24, y, false, false, true);
  EXPECT_FALSE(step());
  // A tap on it still fires.
  g.no_pointer();
  step();
  g.pointer(x, y, true, true);
  step();
  g.pointer(x, y, false, false, true);
  EXPECT_TRUE(step());
}

// --- The deck editor's card pool ---------------------------------------------------------------------

TEST(CardPool, ScrollsAlongItsAxisFromAPressOnIt) {
  for (double layout : {0.0, 1.0}) {
    SCOPED_TRACE(layout);
    LoopGame g;
    control& c = g.c();
    c.menu_state = menu_deck;
    c.screen_layout = layout;
    // Both start at 33 to tell the axes apart: portrait scrolls x and landscape y, and the other
    // one is reset to 0 even without a drag. On the pool a move of 50 gives 33 - 50 = -17, while
    // the 30 across the axis is added neither to the scroll nor to the measure.
    c.card_edit_menu_scroll_x = c.card_edit_menu_scroll_y = 33;
    const bool portrait = layout == 1;
    // Off the pool: nothing moves.
    g.pointer(portrait ? 300 : 400, portrait ? 600 : 300, true, true);
    drag_card_pool(c, g.w());
    g.pointer(portrait ? 250 : 400, portrait ? 600 : 250, true);
    drag_card_pool(c, g.w());
    EXPECT_EQ(portrait ? c.card_edit_menu_scroll_x : c.card_edit_menu_scroll_y, 33);
    EXPECT_EQ(portrait ? c.card_edit_menu_scroll_y : c.card_edit_menu_scroll_x, 0);
    g.pointer(portrait ? 250 : 400, portrait ? 600 : 250, false, false, true);
    drag_card_pool(c, g.w());
    // On the pool: it follows along its axis only.
    g.pointer(portrait ? 300 : 500, portrait ? 700 : 300, true, true);
    drag_card_pool(c, g.w());
    g.pointer(portrait ? 250 : 530, portrait ? 730 : 250, true);
    drag_card_pool(c, g.w());
    EXPECT_EQ(portrait ? c.card_edit_menu_scroll_x : c.card_edit_menu_scroll_y, -17);
    EXPECT_EQ(c.menu_scroll_amount, 50);
    // A card picked up ends the drag.
    c.card_edit_menu_pickup = 12;
    g.pointer(portrait ? 200 : 530, portrait ? 730 : 200, true);
    drag_card_pool(c, g.w());
    EXPECT_EQ(portrait ? c.card_edit_menu_scroll_x : c.card_edit_menu_scroll_y, -17);
  }
}

// --- The card view's swipe -------------------------------------------------------------------------------

struct CardViewGame : LoopGame {
  double a = 0, b = 0, d = 0;  // three neighbours in the pool's order
  // Cuts the collection down to three neighbours so that the browsing order is known: a and d have
  // one spare copy each, while b has two copies and both sit in the deck, 2 - 2 = 0. The emptied
  // pool and the slots set to -1 keep other cards out of the count.
  CardViewGame() {
    control& m = c();
    m.menu_state = menu_deck;
    const auto& order = m.bullet_sorted;
    a = order[10], b = order[11], d = order[12];
    std::fill(m.card_pool.begin(), m.card_pool.end(), 0);
    m.card_pool[std::size_t(a)] = 1;
    m.card_pool[std::size_t(b)] = 2;  // both copies in the deck: none spare
    m.card_pool[std::size_t(d)] = 1;
    m.mon_sel_deck = 0;
    for (auto& slot : m.deck[0]) slot = -1;
    m.deck[0][0] = b;
    m.deck[0][1] = b;
    open_dialog_screen(m, dialog_card_view, m.dialog_screen_map);
    m.dialog_screen_map.set(dialog_key::card_id, a);
    m.card_view_swipe_location = 0;
  }
  double shown() { return c().dialog_screen_map.num(dialog_key::card_id); }
  // A swipe of `dx` (negative: the finger moves left), then steps until the card rests.
  void swipe(double dx) {
    pointer(500, 400, true, true);
    swipe_card_view(c(), w());
    pointer(500 + dx, 400, true);
    swipe_card_view(c(), w());
    pointer(500 + dx, 400, false, false, true);
    swipe_card_view(c(), w());
    no_pointer();
    // The offset has to be checked next to the state, because the state returns to 0 while the new
    // card still waits outside at -card_view_swipe_out and has yet to slide in. The limit of 200
    // ends the loop if the card never rests.
    for (int i = 0; i < 200 && (c().card_view_swipe_x != 0 || c().card_view_swipe_state != 0); ++i)
      swipe_card_view(c(), w());
  }
};

TEST(CardViewSwipe, SkipsCardsWithNoSpareCopyAndSpringsBackAtTheEnds) {
  CardViewGame g;
  control& c = g.c();
  ASSERT_EQ(get_deck_count(c, 0), 2);
  EXPECT_EQ(spare_copies(c, g.a), 1);
  EXPECT_EQ(spare_copies(c, g.b), 0);
  const CardNeighbours n = card_view_neighbours(c, g.a);
  EXPECT_EQ(n.next, g.d);
  EXPECT_EQ(n.previous, -1);

  g.swipe(-150);  // left: the next card
  EXPECT_EQ(g.shown(), g.d);
  EXPECT_EQ(c.card_view_swipe_x, 0);
  g.swipe(-150);  // no spare card after it
  EXPECT_EQ(g.shown(), g.d);
  g.swipe(150);  // right: back over the card without a spare copy
  EXPECT_EQ(g.shown(), g.a);
  g.swipe(90);  // too short
  EXPECT_EQ(g.shown(), g.a);
}

TEST(CardViewSwipe, TheCardSlidesOutThenTheNextComesInFromTheOtherSide) {
  CardViewGame g;
  control& c = g.c();
  g.pointer(500, 400, true, true);
  swipe_card_view(c, g.w());
  g.pointer(380, 400, true);
  swipe_card_view(c, g.w());
  // The offset has the opposite sign of the finger's movement: 120 to the left counts as +120,
  // towards the next card.
  EXPECT_EQ(c.card_view_swipe_x, 120);  // the card follows the finger
  g.pointer(380, 400, false, false, true);
  swipe_card_view(c, g.w());
  EXPECT_EQ(c.card_view_swipe_state, 1);
  // The release step itself already moves the card on, by a fifth of its offset plus 10: 120 + 24
  // + 10 = 154.
  EXPECT_EQ(c.card_view_swipe_x, 120 + 0.2 * 120 + 10);
  g.no_pointer();
  while (g.shown() == g.a) swipe_card_view(c, g.w());
  // Card number, offset and state change in the same step: the new card is placed on the opposite
  // side with the state back at 0. From there it comes in towards 0, again by a fifth of the
  // distance plus 10 in the first step.
  EXPECT_EQ(c.card_view_swipe_x, -card_view_swipe_out);
  EXPECT_EQ(c.card_view_swipe_state, 0);
  swipe_card_view(c, g.w());
  EXPECT_EQ(c.card_view_swipe_x, -card_view_swipe_out + 0.2 * card_view_swipe_out + 10);
}

TEST(CardViewSwipe, ACardFromADeckSlotDoesNotBrowse) {
  CardViewGame g;
  control& c = g.c();
  // With 1 here a left swipe that would otherwise lead from a to d is ignored; the 0 set by the
  // constructor lets it browse.
  c.card_view_swipe_location = 1;
  g.swipe(-200);
  EXPECT_EQ(g.shown(), g.a);
}

TEST(CardViewSwipe, TheViewWithoutItsButtonsForgetsTheSwipe) {
  CardViewGame g;
  control& c = g.c();
  c.menu_state = menu_card_collection;
  c.dialog_screen_map.set(dialog_key::show_card_buttons, 0);
  // Leftovers of an unfinished swipe, which a single call must clear; otherwise a card view opened
  // later could start out displaced or refuse to browse.
  c.card_view_swipe_x = 77, c.card_view_swipe_state = 1, c.card_view_swipe_location = 1;
  swipe_card_view(c, g.w());
  EXPECT_EQ(c.card_view_swipe_x, 0);
  EXPECT_EQ(c.card_view_swipe_state, 0);
  EXPECT_EQ(c.card_view_swipe_location, 0);
}

}  // namespace
}  // namespace vpet
