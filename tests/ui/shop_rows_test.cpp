// The shop rows by kind, as the "View" panel slides out, and the deck box.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "ui/shop_rows.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// Expected positions below are written as offsets from this origin, so moving it moves the
// expectations with it.
constexpr double row_x = 20, row_y = 160;

// Widths above 459 pick screen layout 1, so 441 draws in layout 0 and 571 in layout 1. touch() has
// to come before the draw: it clears the canvas records, and it parks the pointer at (0, 0), above
// the row, with nothing pressed. The price is fixed at 750, which is the string the tests search
// for.
void draw_row(UiGame& ui, double type, double id, double width, double owned, double slide) {
  ui.c().screen_layout = width > 459 ? 1 : 0;
  ui.touch(hover_at(0, 0));
  draw_item_tag(ui.c(), ui.w(), row_x, row_y, type, id, width, owned, 750, slide);
}

// A missing string fails the test with its text in the message, then yields a default record, so
// the caller's further checks still run instead of reading an empty optional.
TextRecord text(UiGame& ui, const std::string& s) {
  const auto t = ui.canvas().find_text(s);
  EXPECT_TRUE(t.has_value()) << s;
  return t.value_or(TextRecord{});
}

TEST(ShopRow, BoosterPackReadsItsCardsAndIsTintedByItsSpecialCard) {
  UiGame ui;
  draw_row(ui, item_type_booster_pack, 0, 441, 0, 0);
  const TextRecord label = text(ui, "Booster Pack"), cards = text(ui, "5 Cards");
  EXPECT_EQ((std::array{label.x, label.y, cards.x, cards.y}), (std::array{row_x + 100, row_y + 10, row_x + 100, row_y + 45}));
  EXPECT_DOUBLE_EQ(label.alpha, 0.7);
  EXPECT_EQ(label.colour, c_white);
  const auto rows = ui.sprites(spr_shop_row);
  // ASSERT rather than EXPECT, because the lines below index the vector and must not run on a
  // shorter one.
  ASSERT_EQ(rows.size(), 3u);
  // The row is three layers, compared in the order they were recorded. The middle one carries the
  // tint, here the rarity colour at index 2.
  EXPECT_EQ((std::array{rows[0].frame, rows[1].frame, rows[2].frame}), (std::array{0, 2, 1}));
  EXPECT_EQ(rows[1].colour, ui.c().rarity_color[2]);
  // The layers start at x 0 while the pack, label and count are placed from row_x.
  for (const auto& r : rows) EXPECT_EQ((std::array{r.x, r.y}), (std::array{0.0, row_y}));
  const auto pack = ui.sprites(spr_booster_packs);
  ASSERT_EQ(pack.size(), 1u);
  EXPECT_EQ((std::array{pack[0].x, pack[0].y, pack[0].xscale}), (std::array{row_x + 50, row_y + 40, 0.4}));
  const TextRecord price = text(ui, "750");
  EXPECT_EQ(price.halign, HAlign::right);
  EXPECT_DOUBLE_EQ(price.alpha, 0.7);
  // The row draws its text at alpha 0.7 and must put the alpha back to 1, or whatever is drawn
  // next would be faded too.
  EXPECT_EQ(ui.w().gfx.alpha(), 1);
}

TEST(ShopRow, DeckSpotShowsTheDeckBoxInTheSelectedDecksSleeve) {
  UiGame ui;
  // The selected deck is a zero-based index into the sleeves, so deck 2 of {1, 4, 7} must show
  // frame 7.
  ui.c().mon_sel_deck = 2;
  ui.c().mon_deck_card_back = {1, 4, 7};
  draw_row(ui, item_type_deck_slot, 0, 571, 0, 0);
  EXPECT_EQ(text(ui, "Open Deck Spot").x, row_x + 100);
  const auto sleeve = ui.sprites(spr_card_backs), box = ui.sprites(spr_deck_box);
  ASSERT_EQ(sleeve.size(), 1u);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(sleeve[0].frame, 7);
  EXPECT_EQ((std::array{box[0].x, box[0].y, box[0].xscale}), (std::array{row_x + 50, row_y + 40, 0.3}));
  const auto rows = ui.sprites(spr_shop_row);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ((std::array{rows[0].frame, rows[1].frame, rows[2].frame}), (std::array{3, 5, 4})) << "the portrait frames";
  EXPECT_EQ(rows[1].colour, c_white) << "a deck spot has no tint";
}

TEST(ShopRow, OwnedRowShowsOwnedAndTheSleeveInUseItsTick) {
  UiGame ui;
  // The first deck's sleeve equals the row's id 3, which is what earns the tick.
  ui.c().mon_deck_card_back = {3, 0, 0};
  draw_row(ui, item_type_card_back, 3, 441, 1, 0);
  EXPECT_FALSE(ui.canvas().find_text("750"));
  const TextRecord owned = text(ui, "Owned");
  EXPECT_EQ((std::array{owned.x, owned.y}), (std::array{441.0 - 32, row_y + 10}));
  const auto icons = ui.sprites(spr_icons);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].frame, icon_check);
  EXPECT_EQ((std::array{icons[0].x, icons[0].y, icons[0].alpha}), (std::array{441.0 - 60, row_y + 55, 1.0}));
}

TEST(ShopRow, FullySlidOutMovesLabelAndPriceLeftAndHidesThem) {
  UiGame ui;
  ui.c().mon_wallpaper = 1;
  draw_row(ui, item_type_wallpaper, 1, 441, 0, 1);
  const TextRecord label = text(ui, "Environment"), price = text(ui, "750");
  EXPECT_EQ(label.x, row_x + 185 - 90);
  EXPECT_EQ(label.alpha, 0);
  EXPECT_EQ(price.alpha, 0);
  // The bound comes to 191. Being strict, it still admits a price at exactly 441 - 32 - 219 = 190.
  EXPECT_LT(price.x, 441.0 - 32 - 219 + 1) << "right-aligned from 219 further left";
  // Environment 1 is the one in use, so a tick may be recorded; if it is, it must be fully
  // transparent. The loop also passes when no tick is drawn.
  for (const auto& s : ui.sprites(spr_icons))
    if (s.frame == icon_check) EXPECT_EQ(s.alpha, 0);
}

struct ElementCase {
  const char* name;
  double wallpaper, width, slide;
  std::vector<std::array<double, 3>> icons;  // element, x, alpha
};

class WallpaperElements : public ::testing::TestWithParam<ElementCase> {};

TEST_P(WallpaperElements, FollowTheViewPanelOnlyInTheNarrowPanel) {
  const ElementCase& e = GetParam();
  UiGame ui;
  draw_row(ui, item_type_wallpaper, e.wallpaper, e.width, 0, e.slide);
  std::vector<std::array<double, 3>> icons;
  // Every element icon is gathered and the lists are compared whole, so an extra, missing,
  // reordered or shifted icon fails. Half out, the narrow panel's icon has moved from 200 to 185
  // and faded to 0.5.
  for (const auto& s : ui.sprites(spr_element_icons)) {
    EXPECT_EQ(s.y, row_y + 58);
    icons.push_back({double(s.frame), s.x, s.alpha});
  }
  EXPECT_EQ(icons, e.icons);
  EXPECT_EQ(ui.sprites(spr_glow).size(), e.icons.size());
}

// Environment 1 favours fire alone (water -0.1); environment 0 has no element.
INSTANTIATE_TEST_SUITE_P(
    Cases, WallpaperElements,
    ::testing::Values(ElementCase{"NarrowPanelAtRest", 1, 441, 0, {{element_fire, row_x + 200, 1}}},
                      ElementCase{"NarrowPanelHalfOut", 1, 441, 0.5, {{element_fire, row_x + 185, 0.5}}},
                      ElementCase{"WidePanelStays", 1, 571, 0.5, {{element_fire, row_x + 200, 1}}},
                      ElementCase{"NoElementNoIcon", 0, 441, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeckBox, SitsOverItsSleeveTurnedFiveDegreesClockwise) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  draw_deck(ui.c(), ui.w(), 200, 300, 5, 2);
  const auto sprites = ui.sprites();
  ASSERT_EQ(sprites.size(), 2u);
  // The sleeve must be recorded first so that the box covers it.
  EXPECT_EQ(sprites[0].sheet, spr_card_backs);
  EXPECT_EQ(sprites[0].frame, 5);
  // With the last argument 2, the sleeve's corner lies 104 left of and 170 above the given point.
  // The negative angle is the clockwise turn.
  EXPECT_EQ((std::array{sprites[0].x, sprites[0].y, sprites[0].xscale, sprites[0].yscale, sprites[0].angle}),
            (std::array{200.0 - 104, 300.0 - 170, 2.4, 3.0, -5.0}));
  EXPECT_EQ(sprites[1].sheet, spr_deck_box);
  EXPECT_EQ((std::array{sprites[1].x, sprites[1].y, sprites[1].xscale, sprites[1].yscale}),
            (std::array{200.0, 300.0, 2.0, 2.0}));
}

}  // namespace
}  // namespace vpet::uitest
