// The item box: its box, content by kind, and the red square of an item
// that cannot be shown.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "ui/item_box.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// Keeps the rectangles in drawing order, which expect_box relies on to tell the layers apart by
// index.
std::vector<RectCmd> rects(UiGame& ui) {
  std::vector<RectCmd> out;
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::rect) out.push_back(r.as<RectCmd>());
  return out;
}

// The expected corners hold for an item drawn at (100, 200). The square is 50 wide and lies 3
// right and down of where the silver box would be, the same place as the shadow of a normal item.
// A failed ASSERT leaves this helper, not the test that called it.
void expect_red_square(UiGame& ui, double alpha) {
  const auto rs = rects(ui);
  ASSERT_EQ(rs.size(), 1u);
  // The square must be the sole record of any kind, so no picture, text or frame may be drawn
  // before the item is turned down.
  EXPECT_EQ(ui.canvas().records().size(), 1u);
  EXPECT_EQ(rs[0].x1, 78);
  EXPECT_EQ(rs[0].y1, 178);
  EXPECT_EQ(rs[0].x2, 128);
  EXPECT_EQ(rs[0].y2, 228);
  EXPECT_EQ(rs[0].c1, c_red);
  EXPECT_DOUBLE_EQ(rs[0].alpha, 0.5 * alpha);
  EXPECT_EQ(ui.w().gfx.alpha(), 1);
}

// The fields follow the order of draw_item's arguments: id, type, rarity.
struct BadCase {
  const char* name;
  double id, type, rarity;
};

class UnshowableItem : public ::testing::TestWithParam<BadCase> {};

TEST_P(UnshowableItem, ShowsOnlyARedSquare) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  // With an opacity of 0.8 the square must come out at 0.5 x 0.8 = 0.4, which shows that the
  // caller's fade also applies to an item that cannot be shown.
  draw_item(ui.c(), ui.w(), 100, 200, GetParam().id, GetParam().type, GetParam().rarity, 0.8);
  expect_red_square(ui, 0.8);
}

// NaN compares false with everything, so a range test such as "below 0 or above 5" does not catch
// it. That is why it has its own cases, as a rarity and as an id.
const double nan = std::numeric_limits<double>::quiet_NaN();

// 35 foods, 20 environments and 12 sleeves.
INSTANTIATE_TEST_SUITE_P(Cases, UnshowableItem,
                         ::testing::Values(BadCase{"RarityBelowZero", 3, item_type_food, -1},
                                           BadCase{"RarityAboveFive", 3, item_type_food, 6},
                                           BadCase{"RarityNotWhole", 3, item_type_food, 2.5},
                                           BadCase{"RarityNaN", 3, item_type_food, nan},
                                           BadCase{"CardWithBadRarity", 3, item_type_card, 9},
                                           BadCase{"FoodPastTheCatalogue", 35, item_type_food, 1},
                                           BadCase{"FoodBelowZero", -1, item_type_food, 1},
                                           BadCase{"FoodNotWhole", 2.5, item_type_food, 1},
                                           BadCase{"WallpaperPastTheCatalogue", 20, item_type_wallpaper, 1},
                                           BadCase{"CardBackPastTheCatalogue", 12, item_type_card_back, 1},
                                           BadCase{"CardBackNaN", nan, item_type_card_back, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The other side of the limits in the cases above: the last id is the count less one, so 34 is
// shown and 35 is not. Rarity 5 is the highest one accepted.
TEST(ItemBox, LastEntriesOfEachCatalogueAreShown) {
  UiGame ui;
  const struct {
    double id, type;
    int sheet;
  } last[] = {{34, item_type_food, spr_foods}, {19, item_type_wallpaper, spr_wallpapers},
              {11, item_type_card_back, spr_card_backs}};
  for (const auto& l : last) {
    ui.touch(hover_at(0, 0));
    draw_item(ui.c(), ui.w(), 100, 200, l.id, l.type, 5, 1);
    EXPECT_EQ(ui.sprites(l.sheet).size(), 1u) << l.type;
  }
}

// The boxed kinds: shadow, silver box, the shaded inside, content, sheen.
void expect_box(const std::vector<RectCmd>& rs, Colour rarity, double alpha) {
  // The numbers are for an item centred on (100, 200): the silver box reaches 25 to each side,
  // from 75 to 125 across and from 175 to 225 down. The shadow is the same box moved by 3 both
  // ways.
  ASSERT_EQ(rs.size(), 4u);
  EXPECT_EQ(rs[0].c1, c_black);
  EXPECT_DOUBLE_EQ(rs[0].alpha, 0.5 * alpha);
  EXPECT_EQ(rs[0].x1, 78);
  EXPECT_EQ(rs[0].y2, 228);
  EXPECT_EQ(rs[1].c1, c_silver);
  EXPECT_EQ(rs[1].x1, 75);
  EXPECT_EQ(rs[1].y1, 175);
  EXPECT_EQ(rs[1].x2, 125);
  EXPECT_EQ(rs[1].y2, 225);
  EXPECT_DOUBLE_EQ(rs[1].alpha, alpha);
  // The inside is inset by 3 on each side, which leaves the silver showing as a frame.
  EXPECT_EQ(rs[2].x1, 78);
  EXPECT_EQ(rs[2].y1, 178);
  EXPECT_EQ(rs[2].x2, 122);
  EXPECT_EQ(rs[2].y2, 222);
  EXPECT_EQ(rs[2].c1, c_dkgrey);
  EXPECT_EQ(rs[2].c2, c_dkgrey);
  EXPECT_EQ(rs[2].c3, c_dkgrey);
  EXPECT_EQ(rs[2].c4, rarity);  // the bottom-left corner
  EXPECT_DOUBLE_EQ(rs[2].alpha, 0.7 * alpha);
  // The sheen comes last and covers the upper half, from 175 to the middle line at 200. Its
  // strength, like that of the other layers, is a share of the item's opacity.
  EXPECT_EQ(rs[3].c1, c_white);
  EXPECT_EQ(rs[3].y1, 175);
  EXPECT_EQ(rs[3].y2, 200);
  EXPECT_DOUBLE_EQ(rs[3].alpha, 0.3 * alpha);
}

TEST(ItemBox, MoneyIsItsAmountInWhiteWithTheCoin) {
  UiGame ui;
  // Yellow differs from the white that the amount is drawn in, so the check at the end proves that
  // the caller's colour is put back.
  ui.w().gfx.set_colour(c_yellow);
  ui.w().gfx.set_halign(HAlign::center);
  ui.w().gfx.set_valign(VAlign::middle);
  ui.touch(hover_at(0, 0));
  // For money the id is the amount, so 1500 is written as "1.5K".
  draw_item(ui.c(), ui.w(), 100, 200, 1500, item_type_money, 2, 0.5);
  expect_box(rects(ui), ui.c().rarity_color[2], 0.5);
  const auto texts = ui.canvas().texts();
  // The first text is the black shadow and the second the amount itself, which is why the checks
  // look at index 1.
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "1.5K");
  EXPECT_EQ(texts[1].colour, c_white);
  EXPECT_EQ(texts[1].alpha, 0.5);
  EXPECT_EQ(texts[1].halign, HAlign::center);
  EXPECT_EQ(ui.sprites(spr_icons).size(), 1u);
  EXPECT_EQ(ui.w().gfx.colour(), c_yellow);
  EXPECT_EQ(ui.w().gfx.alpha(), 1);
}

struct ContentCase {
  const char* name;
  double id, type;
  int sheet;  // -1: the box alone
  double frame, x, y, scale;
};

// The kinds share one frame and differ in the picture inside it. Egg, monster, booster pack and
// deck slot are expected as the box alone, with no sprite at all.
class ItemContent : public ::testing::TestWithParam<ContentCase> {};

TEST_P(ItemContent, BoxedPictureByKind) {
  const ContentCase& cc = GetParam();
  UiGame ui;
  ui.touch(hover_at(0, 0));
  draw_item(ui.c(), ui.w(), 100, 200, cc.id, cc.type, 4, 0.6);
  expect_box(rects(ui), ui.c().rarity_color[4], 0.6);
  const auto sprites = ui.sprites();
  ASSERT_EQ(sprites.size(), cc.sheet < 0 ? 0u : 1u);
  // Without a picture there is no sprites[0] to read, so the case ends here.
  if (cc.sheet < 0) return;
  EXPECT_EQ(sprites[0].sheet, cc.sheet);
  EXPECT_EQ(sprites[0].frame, cc.frame);
  // A food is placed by the centre of the box, (100, 200), but a wallpaper by the left edge of the
  // shaded inside, 78.
  EXPECT_DOUBLE_EQ(sprites[0].x, cc.x);
  EXPECT_DOUBLE_EQ(sprites[0].y, cc.y);
  EXPECT_DOUBLE_EQ(sprites[0].xscale, cc.scale);
  EXPECT_DOUBLE_EQ(sprites[0].alpha, 0.6);
}

// Food 6's first frame is 24, four frames per food.
INSTANTIATE_TEST_SUITE_P(Cases, ItemContent,
                         ::testing::Values(ContentCase{"Food", 6, item_type_food, spr_foods, 24, 100, 200, 3},
                                           ContentCase{"Wallpaper", 7, item_type_wallpaper, spr_wallpapers, 7, 78,
                                                       192.35, 0.085},
                                           ContentCase{"Egg", 1, item_type_egg, -1, 0, 0, 0, 0},
                                           ContentCase{"Monster", 1, item_type_monster, -1, 0, 0, 0, 0},
                                           ContentCase{"BoosterPack", 1, item_type_booster_pack, -1, 0, 0, 0, 0},
                                           ContentCase{"DeckSlot", 1, item_type_deck_slot, -1, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemBox, CardBackHasNoBox) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  draw_item(ui.c(), ui.w(), 100, 200, 3, item_type_card_back, 1, 0.6);
  EXPECT_TRUE(rects(ui).empty());
  const auto s = ui.sprites(spr_card_backs);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].frame, 3);
  // The picture starts 19.5 left of and 28.5 above the centre. That is half of the 39 and 57 of a
  // full card face in the next test, in keeping with the scale of 0.5.
  EXPECT_EQ(s[0].x, 80.5);
  EXPECT_EQ(s[0].y, 171.5);
  EXPECT_EQ(s[0].xscale, 0.5);
  EXPECT_DOUBLE_EQ(s[0].alpha, 0.6);
}

TEST(ItemBox, CardIsItsFullFaceWhichATapOpens) {
  UiGame ui;
  GameState& c = ui.c();
  // A tap takes two draws with the pointer at the same place: the first sees the press, the second
  // the release, and the request for the card's dialog is checked after that one.
  ui.touch(press_at(100, 200));
  draw_item(c, ui.w(), 100, 200, 12, item_type_card, 2, 0.6);
  EXPECT_TRUE(rects(ui).empty());
  std::vector<SurfaceCmd> shown;
  // The card face reaches the canvas as a surface and not as a sprite, so it has to be picked out
  // by this kind of record.
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::surface_draw) shown.push_back(r.as<SurfaceCmd>());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].x, 61);
  EXPECT_EQ(shown[0].y, 143);
  EXPECT_DOUBLE_EQ(shown[0].alpha, 0.6);
  ui.touch(release_at(100, 200));
  draw_item(c, ui.w(), 100, 200, 12, item_type_card, 2, 0.6);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type), dialog_card_view);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::card_id), 12);
  // Not pickupable: a long hold is no pick-up.
  EXPECT_EQ(c.card_edit_menu_pickup, -1);
}

}  // namespace
}  // namespace vpet::uitest
