// The dialogs that wait for a tap: what each draws, and the contract every
// dialog type keeps: it answers 1 in the frame it is to close, and not
// while the input lock is on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "dialogs/dialog.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "support/log_capture.h"
#include "ui/press.h"
#include "ui/ui_game.h"

namespace vpet::dialogtest {
namespace {

using uitest::hover_at;
using uitest::press_at;
using uitest::release_at;
using uitest::TouchAt;

// Runs one dialog at a time on a test UI. A test opens the dialog, fills in the request, then
// calls frame once for each frame; what was drawn is read back through ui. The request map lives
// in the game state, so the dialog code and the test see the same values.
class DialogGame {
 public:
  // Starts with no input lock, so the lock a test meets comes from open.
  DialogGame() { c().menu_changed_delay = 0; }
  GameState& c() { return ui.c(); }
  rt::World& w() { return ui.w(); }
  rt::Map& request() { return c().dialog_screen_map; }
  double centre_x() { return w().gfx.canvas().view_width() / 2.0; }
  double centre_y() { return w().gfx.canvas().view_height() / 2.0; }

  // Opens a dialog as the game does: the input lock starts.
  void open(double type) { open_dialog_screen(c(), type, request()); }
  // One frame of the dialog with the pointer so (and the back key when
  // asked); the input lock runs down as the main loop counts it.
  double frame(const TouchAt& t = hover_at(10, 10), bool back = false) {
    // The pointer and the keys are set anew for each frame, so a press or a back key lasts one
    // frame unless the test passes it again.
    ui.touch(t);
    w().input.pressed.clear();
    if (back) w().input.pressed.insert("backspace");
    const double answer = draw_dialog(c(), w(), request());
    // Counted down after drawing, so the dialog sees the value from before the step. With a lock
    // of 10, the ten frames after open see 10 down to 1, and the eleventh is the first to see 0.
    if (c().menu_changed_delay > 0) c().menu_changed_delay -= 1;
    return answer;
  }

  uitest::UiGame ui;
};

// One dialog type and how long it holds out against closing. The name becomes the suffix of the
// generated test's name, so it has to be unique and made of letters, digits or underscores.
struct ContractCase {
  const char* name;
  double type;
  int frames_before_it_may_close;  // after the input lock has run out
};

class DialogContract : public ::testing::TestWithParam<ContractCase> {};

// Presses through the lock and then through the type's own wait, each answered with 0. After that
// a hover and a release show that being ready to close is not enough: it takes a press. For the
// food dialog this means 10 + 20 refused frames, a hover in frame 31, a release in frame 32 and
// the closing press in frame 33.
TEST_P(DialogContract, APressDuringTheLockDoesNothingThenAPressCloses) {
  const ContractCase& k = GetParam();
  DialogGame d;
  d.open(k.type);
  EXPECT_EQ(d.c().menu_changed_delay, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(d.frame(press_at(300, 300)), 0) << "frame " << i;
  for (int i = 0; i < k.frames_before_it_may_close; ++i) EXPECT_EQ(d.frame(press_at(300, 300)), 0) << "held " << i;
  EXPECT_EQ(d.frame(hover_at(300, 300)), 0) << "no press, no close";
  EXPECT_EQ(d.frame(release_at(300, 300)), 0) << "a release does not close these";
  EXPECT_EQ(d.frame(press_at(300, 300)), 1);
  // Answering 1 leaves the enable flag set. Clearing it is left to the code that calls
  // draw_dialog, so that code must act on the answer.
  EXPECT_EQ(d.request().num(dialog_key::enable), 1) << "the frame disables the request, not the dialog";
}

TEST_P(DialogContract, TheBackKeyClosesAsAPressDoes) {
  const ContractCase& k = GetParam();
  DialogGame d;
  d.open(k.type);
  // The key is down in each of these frames, so this also shows that presses made too early are
  // dropped, not saved up for the first frame that may close.
  for (int i = 0; i < 10 + k.frames_before_it_may_close; ++i) EXPECT_EQ(d.frame(hover_at(5, 5), true), 0);
  EXPECT_EQ(d.frame(hover_at(5, 5), true), 1);
}

TEST_P(DialogContract, UnderAnInputOffScopeNothingCloses) {
  const ContractCase& k = GetParam();
  DialogGame d;
  d.open(k.type);
  // Runs out the lock and the wait first, so the 0 below can come from nothing but the scope.
  // Press and back key are then given together to cover both ways of closing.
  for (int i = 0; i < 10 + k.frames_before_it_may_close; ++i) d.frame();
  InputOffScope off(d.c());
  EXPECT_EQ(d.frame(press_at(300, 300), true), 0);
}

// The food dialog may close from its 31st frame on: the lock's 10 and 20 more.
INSTANTIATE_TEST_SUITE_P(Types, DialogContract,
                         ::testing::Values(ContractCase{"Message", dialog_message, 0},
                                           ContractCase{"ItemsReceived", dialog_items_received, 0},
                                           ContractCase{"StatIncrease", dialog_stat_increase, 0},
                                           ContractCase{"FoodUnlocked", dialog_food_unlocked, 20},
                                           ContractCase{"NotYetWrittenType", dialog_decks, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- what each type draws ------------------------------------------------------

TEST(MessageDialog, WrapsItsTextFromTheTitleLine) {
  DialogGame d;
  d.open(dialog_message);
  const std::string text = "First line\nSecond line with enough words in it to run past the width of the panel, "
                           "so that it has to wrap once at least";
  d.request().set(dialog_key::message, text);
  d.frame();
  const auto panel = d.ui.sprites(spr_dialog_panel);
  ASSERT_EQ(panel.size(), 1u);
  EXPECT_EQ((std::array{panel[0].x, panel[0].y}), (std::array{d.centre_x(), d.centre_y() - 100}));
  // The record is found by the whole unwrapped text; its lines field holds the result of the
  // wrapping.
  const auto t = d.ui.canvas().find_text(text);
  ASSERT_TRUE(t);
  EXPECT_EQ((std::array{t->x, t->y, t->wrap_w, t->line_sep}), (std::array{d.centre_x(), d.centre_y() - 75, 530.0, 22.0}));
  EXPECT_EQ(t->halign, HAlign::center);
  EXPECT_EQ(t->valign, VAlign::top);
  // The newline gives two lines and the second is too wide for 530, so at least three must come
  // out.
  ASSERT_GE(t->lines.size(), 3u);
  EXPECT_EQ(t->lines[0].text, "First line");
  for (const auto& line : t->lines) EXPECT_LE(line.w, 530);
  EXPECT_EQ(t->lines[1].dy - t->lines[0].dy, 22);
}

// Gives n money items of 10, 11, 12 and so on. The amounts differ so that a test can find each
// item on the canvas by its text.
void grant(GameState& c, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) add_received_item(c, item_type_money, 10 + double(i), rarity_common);
}

struct ItemsCase {
  const char* name;
  std::size_t items;
  const char* message;
  const char* title;
};

class ItemsTitle : public ::testing::TestWithParam<ItemsCase> {};

// The title follows the number of granted items: 0 and 1 take the singular, 2 the plural. In the
// last case three items are granted, yet the opener's own text stands in place of the counted
// title.
TEST_P(ItemsTitle, CountsTheItemsUnlessTheOpenerGaveOne) {
  const ItemsCase& k = GetParam();
  DialogGame d;
  grant(d.c(), k.items);
  d.open(dialog_items_received);
  d.request().set(dialog_key::message, k.message);
  d.frame();
  const auto t = d.ui.canvas().find_text(k.title);
  ASSERT_TRUE(t);
  EXPECT_EQ((std::array{t->x, t->y}), (std::array{d.centre_x(), d.centre_y() - 75}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ItemsTitle,
                         ::testing::Values(ItemsCase{"NoItem", 0, "", "Item Recieved"},
                                           ItemsCase{"OneItem", 1, "", "Item Recieved"},
                                           ItemsCase{"TwoItems", 2, "", "Items Recieved"},
                                           ItemsCase{"OpenersTitle", 3, "Daily Reward", "Daily Reward"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RowCase {
  const char* name;
  std::size_t items;
  std::vector<std::array<double, 2>> first_rows;  // (dx, dy) from the centre of items 0, 6, 7 and the last
};

class ItemsRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(ItemsRows, SevenToARowCentredOnTheScreen) {
  const RowCase& k = GetParam();
  DialogGame d;
  grant(d.c(), k.items);
  d.open(dialog_items_received);
  d.frame();
  // Money items are written as their amount: 10, 11, ...
  std::vector<std::array<double, 2>> at;
  for (std::size_t i = 0; i < k.items; ++i) {
    std::optional<TextRecord> t;
    // Looks for the amount in white and keeps the last match, so a copy drawn in another colour is
    // not taken for the item's position.
    for (const TextRecord& r : d.ui.canvas().texts())
      if (r.text == std::to_string(10 + i) && r.colour == c_white) t = r;
    ASSERT_TRUE(t) << i;
    // Records the corners of the layout: both ends of the first row, the start of the second and
    // the last item. An item that meets two conditions is added once, so seven items give two
    // entries and eight give three.
    if (i == 0 || i == 6 || i == 7 || i + 1 == k.items) at.push_back({t->x - d.centre_x(), t->y - d.centre_y()});
  }
  // The texts stand a little left of the item's centre for the coin after them.
  for (auto& p : at) p[0] = std::round(p[0] / 10) * 10;
  EXPECT_EQ(at, k.first_rows);
}

// Items stand 70 apart, so three span -70 to 70 and seven span -210 to 210. One row lies at 60;
// two rows lie at 10 and 90. There is no third row: with sixteen items the second row holds nine,
// and the last stands at -210 + 8 * 70 = 350.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemsRows,
    ::testing::Values(RowCase{"ThreeInOneRow", 3, {{-70, 60}, {70, 60}}},
                      RowCase{"SevenInOneRow", 7, {{-210, 60}, {210, 60}}},
                      RowCase{"EightSevenAndOne", 8, {{-210, 10}, {210, 10}, {-210, 90}}},
                      RowCase{"SixteenSecondRowGrows", 16, {{-210, 10}, {210, 10}, {-210, 90}, {350, 90}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatIncreaseDialog, ShowsTheStatsIconAndItsRise) {
  struct {
    double stat;
    int icon;
  } cases[] = {{0, icon_attack}, {1, icon_defence}, {2, icon_speed}};
  for (const auto& k : cases) {
    DialogGame d;
    d.open(dialog_stat_increase);
    d.request().set(dialog_key::stat, k.stat);
    d.request().set(dialog_key::value, 3);
    d.frame();
    EXPECT_TRUE(d.ui.canvas().find_text("Monster Stat Increase"));
    const auto icons = d.ui.sprites(spr_icons);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].frame, k.icon);
    EXPECT_EQ((std::array{icons[0].x, icons[0].y, icons[0].xscale}), (std::array{d.centre_x(), d.centre_y() - 10, 6.0}));
    // Texts are gathered in drawing order, so the comparison also checks that the black shadow, 2
    // right and 2 down, comes before the white text that must cover it.
    std::vector<std::array<double, 3>> rise;
    for (const TextRecord& t : d.ui.canvas().texts())
      if (t.text == "+3") rise.push_back({t.x - d.centre_x(), t.y - d.centre_y(), double(t.colour)});
    EXPECT_EQ(rise, (std::vector<std::array<double, 3>>{{2, 52, double(c_black)}, {0, 50, double(c_white)}}));
  }
  DialogGame d;
  d.open(dialog_stat_increase);
  d.request().set(dialog_key::message, "Attack Training");
  d.frame();
  EXPECT_TRUE(d.ui.canvas().find_text("Attack Training"));
}

// --- the food dialog ------------------------------------------------------------

constexpr double food = 3;  // rarity 1

TEST(FoodDialog, ANewFoodsLockOpensWithAJingleInFrameFortySix) {
  DialogGame d;
  d.c().food_unlocks[std::size_t(food)] = 1;
  d.open(dialog_food_unlocked);
  d.request().set(dialog_key::item_id, food);
  std::vector<int> locks;
  for (int frame = 1; frame <= 50; ++frame) {
    // Cleared before each frame so that the count is for this frame alone. A jingle played early,
    // late or twice fails at the frame where it happened.
    d.ui.audio().clear();
    d.frame();
    for (const SpriteRecord& s : d.ui.sprites(spr_icons)) locks.push_back(s.frame);
    EXPECT_EQ(d.ui.audio().count(sound_good1), frame == 46 ? 1 : 0) << frame;
  }
  // One icon for each frame, which makes locks[n] the icon of frame n + 1: index 44 is frame 45,
  // still locked, and index 45 is frame 46. The counter then stays at 46 through frame 50, so the
  // jingle does not repeat.
  ASSERT_EQ(locks.size(), 50u);
  EXPECT_EQ(locks[44], icon_lock);
  EXPECT_EQ(locks[45], icon_unlock);
  EXPECT_EQ(locks[49], icon_unlock);
  EXPECT_EQ(d.request().num(dialog_key::counter), 46);
  EXPECT_TRUE(d.ui.canvas().find_text("Unlocked a new food!\nYou can now buy this food."));
  const auto item = d.ui.sprites(spr_foods);
  ASSERT_EQ(item.size(), 1u);
  EXPECT_EQ((std::array{item[0].x, item[0].y}), (std::array{d.centre_x(), d.centre_y() + 60}));
}

TEST(FoodDialog, ADiscoveredDetailRingsOverItsSlotAndAlwaysSaysSo) {
  DialogGame d;
  d.c().food_unlocks[std::size_t(food)] = 3;  // slot 1 just revealed
  d.open(dialog_food_unlocked);
  d.request().set(dialog_key::item_id, food);
  d.request().set(dialog_key::message, "An opener's text");
  d.frame();
  EXPECT_TRUE(d.ui.canvas().find_text("Discovered more details about this food."));
  EXPECT_FALSE(d.ui.canvas().find_text("An opener's text"));
  // The slots start 55 left of the centre and are 55 apart, so slot 1 falls on the centre itself.
  const double slot_x = d.centre_x() - 55 + 55, slot_y = d.centre_y() - 20;
  std::vector<std::array<double, 4>> rings;
  for (const auto& r : d.ui.canvas().records())
    if (r.kind == DrawKind::circle) {
      const CircleCmd& k = r.as<CircleCmd>();
      rings.push_back({k.x, k.y, k.r, k.alpha});
    }
  // After one frame the counter is 1: the ring has radius 21 and has lost 1/45 of its alpha.
  EXPECT_EQ(rings, (std::vector<std::array<double, 4>>{{slot_x, slot_y, 21, 1 - 1.0 / 45}}));
  int faded = 0;
  for (const SpriteRecord& s : d.ui.sprites(spr_icons))
    if (s.frame == icon_hidden && s.colour == c_black) {
      EXPECT_EQ((std::array{s.x, s.y}), (std::array{slot_x, slot_y}));
      // The old icon fades with the ring but 0.1 behind it, so its alpha starts above 1, at about
      // 1.078. The sum is rounded, hence the comparison that allows a few units in the last place.
      EXPECT_DOUBLE_EQ(s.alpha, 1 - 1.0 / 45 + 0.1);
      ++faded;
    }
  EXPECT_EQ(faded, 1);
  for (int i = 0; i < 50; ++i) d.frame();
  EXPECT_EQ(d.ui.canvas().count(DrawKind::circle), 0) << "the ring is gone once the counter reached 45";
  EXPECT_EQ(d.request().num(dialog_key::counter), 45);
}

TEST(FoodDialog, AFoodOutsideTheCatalogueShowsNoFoodAndClosesOnTheNextPress) {
  // An id past the end, one below zero and one that is not a whole number.
  for (double id : {35.0, -1.0, 2.5}) {
    DialogGame d;
    LogCapture log;
    d.open(dialog_food_unlocked);
    d.request().set(dialog_key::item_id, id);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.frame(press_at(300, 300)), 0);
    EXPECT_EQ(d.frame(press_at(300, 300)), 1) << id << ": no 30 frames to wait";
    EXPECT_TRUE(d.ui.sprites(spr_foods).empty());
    EXPECT_EQ(d.ui.canvas().count(DrawKind::rect), 0) << "no item box either";
    // Eleven frames were drawn with the bad id, but it is logged once, not once a frame.
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

}  // namespace
}  // namespace vpet::dialogtest
