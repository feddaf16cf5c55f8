// What the food details show at each knowledge level, the figures they
// write, and the small food tile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "ui/food_details.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// What one slot showed: its icon (sheet 0 for the grey dash) and its figure.
struct Slot {
  int sheet = 0;
  int frame = 0;
  std::string figure;
  // Comparing whole slots lets one EXPECT_EQ check the icon sheet, the frame and the figure of all
  // three slots.
  bool operator==(const Slot&) const = default;
};

// Reads the slots back from what was drawn, by exact position: for x = 100 and y = 200 the icons
// are looked for at 100, 155 and 210, and the figures at y = 218. A slot where no sprite was found
// keeps its default value, which equals none.
std::vector<Slot> slots_drawn(UiGame& ui, double x, double y) {
  std::vector<Slot> out(3);
  for (int i = 0; i < 3; ++i) {
    const double sx = x + 55 * i;
    for (const SpriteRecord& s : ui.sprites())
      if (s.x == sx && s.y == y) out[std::size_t(i)].sheet = s.sheet, out[std::size_t(i)].frame = s.frame;
    // The white copy of the figure, 18 below the slot, over its black copies.
    for (const TextRecord& t : ui.canvas().texts())
      if (t.x == sx && t.y == y + 18 && t.colour == c_white) out[std::size_t(i)].figure = t.text;
  }
  return out;
}

// The dashes are counted separately because a dash is a rectangle: slots_drawn sees no sprite for
// it and cannot tell it from a slot that was left empty.
struct KnowledgeCase {
  const char* name;
  double food, level;
  std::vector<Slot> slots;
  int dashes;
};

class FoodDetails : public ::testing::TestWithParam<KnowledgeCase> {};

// Level 1 reveals nothing and each level up to 4 opens one more slot from the left. A slot without
// a detail stays hidden like the others until level 4, and only then turns into a dash.
TEST_P(FoodDetails, ShowWhatTheKnowledgeLevelReveals) {
  const KnowledgeCase& k = GetParam();
  UiGame ui;
  ui.c().food_unlocks[std::size_t(k.food)] = k.level;
  ui.touch(hover_at(0, 0));
  draw_food_details(ui.c(), ui.w(), 100, 200, k.food);
  EXPECT_EQ(slots_drawn(ui, 100, 200), k.slots);
  int dashes = 0;
  // The details draw no rectangles other than dashes, so each one found must be grey, 10 wide and
  // 2 high.
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::rect) {
      const RectCmd& d = r.as<RectCmd>();
      EXPECT_EQ(d.c1, c_grey);
      EXPECT_EQ(d.x2 - d.x1, 10);
      EXPECT_EQ(d.y2 - d.y1, 2);
      ++dashes;
    }
  EXPECT_EQ(dashes, k.dashes);
}

const Slot hidden{spr_icons, icon_hidden, ""};
const Slot none{};

// Food 0: hunger 0.2, then energy 0.05 as its second vital, nothing more.
// Food 10: dark 1.2 points (a strong element), hunger 0.3.
INSTANTIATE_TEST_SUITE_P(
    Levels, FoodDetails,
    ::testing::Values(KnowledgeCase{"JustUnlocked", 0, 1, {hidden, hidden, hidden}, 0},
                      KnowledgeCase{"FirstDetail", 0, 2, {{spr_icons, icon_hunger, "2.0"}, hidden, hidden}, 0},
                      KnowledgeCase{"TwoDetails", 0, 3, {{spr_icons, icon_hunger, "2.0"}, {spr_icons, icon_energy, "0.5"}, hidden}, 0},
                      KnowledgeCase{"AllShownWithADash", 0, 4, {{spr_icons, icon_hunger, "2.0"}, {spr_icons, icon_energy, "0.5"}, none}, 1},
                      KnowledgeCase{"StrongElementShowsItsPoints", 10, 4,
                                    {{spr_element_icons, element_dark, ""}, {spr_icons, icon_hunger, "3.0"},
                                     {spr_element_icons, element_dark, "1.2"}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalogue has 35 foods, numbered from 0, so 35 is the first id past its end. Such a food
// shows dashes and not the hidden icon.
TEST(FoodDetails, AFoodOutsideTheCatalogueShowsThreeDashes) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  draw_food_details(ui.c(), ui.w(), 100, 200, 35);
  EXPECT_TRUE(ui.sprites().empty());
  EXPECT_EQ(ui.canvas().count(DrawKind::rect), 3);
}

TEST(FoodDetails, FiguresHaveTwoBlackCopiesUnderTheWhiteText) {
  UiGame ui;
  // Level 2 opens just the first slot, so the three texts on the canvas, two black and one white,
  // all read "2.0".
  ui.c().food_unlocks[0] = 2;
  ui.touch(hover_at(0, 0));
  draw_food_details(ui.c(), ui.w(), 100, 200, 0);
  std::vector<std::array<double, 2>> black;
  for (const TextRecord& t : ui.canvas().texts()) {
    EXPECT_EQ(t.text, "2.0");
    if (t.colour == c_black) black.push_back({t.x, t.y});
  }
  // The white figure stands at (100, 218). One black copy is 2 right and down of it, the other 1
  // left and up, listed in the order they are drawn.
  EXPECT_EQ(black, (std::vector<std::array<double, 2>>{{102, 220}, {99, 217}}));
}

// What the value means depends on the kind: an amount for hunger, health, energy, happiness and
// experience, but the number of an element for the element kinds.
struct FigureCase {
  const char* name;
  double food, kind, value;
  const char* figure;
};

class DetailFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DetailFigure, IsWrittenAtItsNaturalWidth) {
  UiGame ui;
  const FigureCase& f = GetParam();
  EXPECT_EQ(food_detail_figure(ui.c(), f.food, f.kind, f.value), f.figure);
}

// Amounts are shown tenfold. The vitals keep one decimal, so 1.25 gives "12.5", while experience
// is rounded to a whole number, so 0.25 becomes 2.5 and then "3". For a strong element the figure
// is the food's own points, 1.2 for food 10, whatever number the value holds, and an element
// number out of range gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Figures, DetailFigure,
    ::testing::Values(FigureCase{"HungerOneDecimal", 0, food_detail_hunger, 0.2, "2.0"},
                      FigureCase{"SmallHealth", 0, food_detail_health, 0.05, "0.5"},
                      FigureCase{"EnergyNoLeadingSpace", 0, food_detail_energy, 1.25, "12.5"},
                      FigureCase{"HappinessOneDecimal", 0, food_detail_happiness, 0.1, "1.0"},
                      FigureCase{"ExperienceWhole", 0, food_detail_xp, 0.5, "5"},
                      FigureCase{"ExperienceHalfRoundsUp", 0, food_detail_xp, 0.25, "3"},
                      FigureCase{"NeverProducedKindAsExperience", 0, 8, 0.5, "5"},
                      FigureCase{"StrongElementPointsNotTenfold", 10, food_detail_strong_element, 4, "1.2"},
                      FigureCase{"StrongElementOutsideTheElements", 10, food_detail_strong_element, 6, ""},
                      FigureCase{"PlainElementHasNone", 10, food_detail_element, 4, ""},
                      FigureCase{"HiddenHasNone", 0, food_detail_hidden, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FoodItem, IsASilverSquareWithARarityGradientAndThePicture) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  // An opacity other than 1 shows two things: the tile sets its own values, 1 and 0.8, without
  // regard to the caller's, and it puts 0.3 back at the end.
  ui.w().gfx.set_alpha(0.3);
  draw_food_item(ui.c(), ui.w(), 100, 200, 3);  // rarity 1, first frame 12
  std::vector<RectCmd> rects;
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::rect) rects.push_back(r.as<RectCmd>());
  ASSERT_EQ(rects.size(), 2u);
  // The position is the tile's top left corner. The square is 40 wide, the gradient is inset by 3
  // on each side, and the picture is placed at the middle, (120, 220).
  EXPECT_EQ((std::array{rects[0].x1, rects[0].y1, rects[0].x2, rects[0].y2}), (std::array{100.0, 200.0, 140.0, 240.0}));
  EXPECT_EQ(rects[0].c1, c_silver);
  EXPECT_EQ(rects[0].alpha, 1);
  EXPECT_EQ((std::array{rects[1].x1, rects[1].y1, rects[1].x2, rects[1].y2}), (std::array{103.0, 203.0, 137.0, 237.0}));
  EXPECT_EQ((std::array{rects[1].c1, rects[1].c2, rects[1].c3, rects[1].c4}),
            (std::array{c_dkgrey, c_dkgrey, c_dkgrey, ui.c().rarity_color[1]}));
  EXPECT_DOUBLE_EQ(rects[1].alpha, 0.8);
  const auto food = ui.sprites(spr_foods);
  ASSERT_EQ(food.size(), 1u);
  EXPECT_EQ(food[0].frame, 12);
  EXPECT_EQ((std::array{food[0].x, food[0].y, food[0].xscale, food[0].yscale}), (std::array{120.0, 220.0, 3.0, 3.0}));
  EXPECT_EQ(ui.w().gfx.alpha(), 0.3) << "the caller's opacity is left as it was";
}

}  // namespace
}  // namespace vpet::uitest
