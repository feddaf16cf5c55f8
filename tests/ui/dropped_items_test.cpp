// The strip of received items: its slide, the shadow's fade, the coin, the
// items' fade and the clearing of the lists after exactly 350 passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "ui/dropped_items.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// A grant as give_item records it: one entry and 350 steps.
void grant(GameState& c, double type, double id, double rarity) {
  add_received_item(c, type, id, rarity);
  // A grant sets the count to its full length and does not add to it, so a second grant also keeps
  // the items already in the strip on show for another 350 passes.
  c.droped_item_list_time = droped_item_list_duration;
}

// One pass is a pointer update and one draw. The draw itself moves the strip, fades the shadow and
// counts the time down, so the number of pass() calls is the clock of these tests.
struct Strip {
  UiGame ui;
  void pass() {
    ui.touch(hover_at(0, 0));
    draw_droped_items(ui.c(), ui.w(), 500, 800);
  }
  // The boxes drawn in this pass: the silver box of each, left to right.
  std::vector<RectCmd> boxes() {
    std::vector<RectCmd> out;
    // An item box also draws black, dark grey and white rectangles, and only its frame is silver,
    // so picking by that colour gives one entry per boxed item.
    for (const auto& r : ui.canvas().records())
      if (r.kind == DrawKind::rect && r.as<RectCmd>().c1 == c_silver) out.push_back(r.as<RectCmd>());
    return out;
  }
};

TEST(DroppedItems, OneItemSlidesInOverSixFrames) {
  Strip s;
  grant(s.ui.c(), item_type_food, 3, 1);
  std::vector<double> xs;
  for (int i = 0; i < 7; ++i) {
    s.pass();
    xs.push_back(s.ui.c().droped_items_x);
  }
  // The step is 7 per item plus 5, so 12 for one item, and it is capped at a pitch of 70 per item:
  // the sixth pass would reach 72 and stops at 70. The seventh shows that it stays there.
  EXPECT_EQ(xs, (std::vector<double>{12, 24, 36, 48, 60, 70, 70}));
  // The newest box ends at the anchor.
  const auto b = s.boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ((b[0].x1 + b[0].x2) / 2, 500);
  EXPECT_EQ((b[0].y1 + b[0].y2) / 2, 800);
}

TEST(DroppedItems, AGrantWhileShownAddsABoxAndMovesTheStripOnByOnePitch) {
  Strip s;
  grant(s.ui.c(), item_type_food, 3, 1);
  // Six passes are enough to settle at 70, so after ten the second grant starts from a strip at
  // rest.
  for (int i = 0; i < 10; ++i) s.pass();
  // For money the id argument carries the amount, which is why the text "250" is looked for below.
  grant(s.ui.c(), item_type_money, 250, 0);
  std::vector<double> xs;
  for (int i = 0; i < 5; ++i) {
    s.pass();
    xs.push_back(s.ui.c().droped_items_x);
  }
  // From 70 by 2 x 7 + 5 up to 140.
  EXPECT_EQ(xs, (std::vector<double>{89, 108, 127, 140, 140}));
  const auto b = s.boxes();
  ASSERT_EQ(b.size(), 2u);
  // The oldest on the left, the newest at the anchor.
  EXPECT_EQ((b[0].x1 + b[0].x2) / 2, 430);
  EXPECT_EQ((b[1].x1 + b[1].x2) / 2, 500);
  EXPECT_TRUE(s.ui.canvas().find_text("250"));
}

TEST(DroppedItems, CoinOnTheFirstPassAndAgainAfterEachGrant) {
  Strip s;
  grant(s.ui.c(), item_type_food, 3, 1);
  s.pass();
  EXPECT_EQ(s.ui.audio().count(sound_coin1), 1);
  EXPECT_EQ(s.ui.c().droped_item_list_time, 349);
  // The coin goes with the pass that starts at the full count of 350. These forty passes start at
  // 349 and below and stay silent, until the next grant puts the count back to 350.
  for (int i = 0; i < 40; ++i) s.pass();
  EXPECT_EQ(s.ui.audio().count(sound_coin1), 1);
  grant(s.ui.c(), item_type_card_back, 2, 1);
  s.pass();
  EXPECT_EQ(s.ui.audio().count(sound_coin1), 2);
  EXPECT_EQ(s.ui.c().droped_item_list_time, 349);
}

TEST(DroppedItems, SilencedEffectsPlayNoCoin) {
  Strip s;
  s.ui.c().fx_volume_setting = 0;
  grant(s.ui.c(), item_type_food, 3, 1);
  s.pass();
  EXPECT_TRUE(s.ui.audio().played().empty());
}

TEST(DroppedItems, ListsAreEmptiedAfterExactly350Passes) {
  Strip s;
  GameState& c = s.ui.c();
  grant(c, item_type_food, 3, 1);
  grant(c, item_type_wallpaper, 2, 2);
  // The 349th pass leaves a count of 1 with both items still listed. The next one takes it to 0
  // and clears them, so a change of one in the countdown fails here.
  for (int i = 0; i < 349; ++i) s.pass();
  EXPECT_EQ(received_item_count(c), 2);
  EXPECT_EQ(c.droped_item_list_time, 1);
  s.pass();
  EXPECT_EQ(received_item_count(c), 0);
  // The type, id and rarity of an item sit in three parallel lists, so all three have to be
  // emptied together.
  EXPECT_TRUE(c.item_drop_type_list.empty());
  EXPECT_TRUE(c.item_drop_id_list.empty());
  EXPECT_TRUE(c.item_drop_rarity_list.empty());
  EXPECT_EQ(c.droped_item_list_time, 0);
}

TEST(DroppedItems, BoxesFadeOverTheLastThirtyPasses) {
  Strip s;
  GameState& c = s.ui.c();
  grant(c, item_type_food, 3, 1);
  for (int i = 0; i < 320; ++i) s.pass();
  // 30 steps left: still whole.
  EXPECT_EQ(c.droped_item_list_time, 30);
  // A pass draws with the count it starts from and lowers it afterwards. This one draws at 30 /
  // 30, which is still whole, and leaves 29 for the next.
  s.pass();
  ASSERT_EQ(s.boxes().size(), 1u);
  EXPECT_EQ(s.boxes()[0].alpha, 1);
  s.pass();
  EXPECT_DOUBLE_EQ(s.boxes()[0].alpha, 29.0 / 30);
  // These passes draw with counts 28 down to 2, so the last of them shows 2 / 30.
  for (int i = 0; i < 27; ++i) s.pass();
  EXPECT_DOUBLE_EQ(s.boxes()[0].alpha, 2.0 / 30);
  s.pass();
  EXPECT_DOUBLE_EQ(s.boxes()[0].alpha, 1.0 / 30);
  // The last pass draws the box at 1 / 30 before it clears the lists, so a box is on the canvas
  // while the item count is already 0.
  EXPECT_EQ(received_item_count(c), 0);
  EXPECT_EQ(s.ui.w().gfx.alpha(), 1);
}

TEST(DroppedItems, ShadowFadesInBySteps20AndOutOver100) {
  Strip s;
  GameState& c = s.ui.c();
  grant(c, item_type_food, 3, 1);
  // No shadow on the very first pass, whose opacity starts at 0.
  s.pass();
  EXPECT_TRUE(s.ui.sprites(spr_shadow).empty());
  EXPECT_EQ(c.droped_items_a, 0.05);
  // The first pass brought the opacity to 0.05, and nineteen more steps of 0.05 make it 1. The
  // pass after them checks that it stops there.
  for (int i = 1; i < 20; ++i) s.pass();
  EXPECT_EQ(c.droped_items_a, 1);
  s.pass();
  EXPECT_EQ(c.droped_items_a, 1);
  const auto shadow = s.ui.sprites(spr_shadow);
  ASSERT_EQ(shadow.size(), 1u);
  EXPECT_EQ(shadow[0].x, 560);
  EXPECT_EQ(shadow[0].y, 800);
  EXPECT_DOUBLE_EQ(shadow[0].xscale, 4.3);
  EXPECT_EQ(shadow[0].yscale, 1);
  // At full opacity the shadow is still drawn at 0.7, so droped_items_a is a factor on that
  // strength and not the alpha that reaches the canvas.
  EXPECT_DOUBLE_EQ(shadow[0].alpha, 0.7);

  clear_received_items(c);
  // With no items left the opacity falls by 0.01 a pass: 99 passes take it from 1 to 0.01, and the
  // hundredth to 0.
  for (int i = 0; i < 99; ++i) s.pass();
  EXPECT_DOUBLE_EQ(c.droped_items_a, 0.01);
  EXPECT_EQ(c.droped_items_x, 0);
  s.pass();
  EXPECT_EQ(c.droped_items_a, 0);
  // One more pass is needed, because the one that ended at 0 began at 0.01. This one starts with
  // no opacity and no items and must draw nothing.
  s.pass();
  EXPECT_TRUE(s.ui.canvas().records().empty());
  EXPECT_EQ(c.droped_items_a, 0);
}

// "Left" means left behind here: the figure is drawn centred and in the middle, and after the pass
// the horizontal alignment is still centre while the vertical one is back at top.
TEST(DroppedItems, TextAlignmentLeftAfterThePass) {
  Strip s;
  grant(s.ui.c(), item_type_money, 40, 0);
  s.pass();
  const auto t = s.ui.canvas().find_text("40");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->halign, HAlign::center);
  EXPECT_EQ(t->valign, VAlign::middle);
  EXPECT_EQ(t->font, font_normal_12);
  EXPECT_EQ(s.ui.w().gfx.halign(), HAlign::center);
  EXPECT_EQ(s.ui.w().gfx.valign(), VAlign::top);
}

}  // namespace
}  // namespace vpet::uitest
