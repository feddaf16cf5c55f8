// Money texts, their layout with the coin, and the place texts.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "support/case_names.h"
#include "ui/money.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

struct MoneyCase {
  double amount;
  const char* text;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

// The size without its sign picks the step: from 1000000 on "M", from 1000 on "K", and below that
// a whole number.
TEST_P(MoneyText, LadderOfMillionsThousandsAndWholes) { EXPECT_EQ(money_text(GetParam().amount), GetParam().text); }

// Whole amounts are rounded down and not towards zero, so 12.7 gives "12" but -0.5 gives "-1". The
// step is picked before the rounding: -999.5 is still under a thousand in size, so it becomes
// "-1000" and not "-1K".
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyText,
    ::testing::Values(MoneyCase{999, "999"}, MoneyCase{12.7, "12"}, MoneyCase{-0.5, "-1"}, MoneyCase{0, "0"},
                      MoneyCase{999.99, "999"}, MoneyCase{-999.5, "-1000"}, MoneyCase{1000, "1K"},
                      MoneyCase{1250, "1.25K"}, MoneyCase{1234, "1.234K"}, MoneyCase{1500, "1.5K"},
                      MoneyCase{-1500, "-1.5K"}, MoneyCase{-1000, "-1K"}, MoneyCase{999999, "999.999K"},
                      MoneyCase{1000000, "1M"}, MoneyCase{1500000, "1.5M"}, MoneyCase{1250000, "1.25M"},
                      MoneyCase{1234000, "1.234M"}, MoneyCase{1234500, "1.2345M"},
                      MoneyCase{1234560, "1.234560M"}, MoneyCase{1234567, "1.235M"},
                      MoneyCase{-2000000, "-2M"}, MoneyCase{-1000000, "-1M"}),
    [](const auto& info) { return vpet::test::case_number(info.param.amount); });

// Neither value has a whole part that could be written, so both fall back to "0".
TEST(MoneyText, NotANumberShowsNothingOwed) {
  EXPECT_EQ(money_text(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(money_text(std::numeric_limits<double>::infinity()), "0");
}

struct PlaceCase {
  double n;
  const char* text;
};

class PlaceText : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceText, OrdinalOfTheGeneration) { EXPECT_EQ(get_place_string(GetParam().n), GetParam().text); }

// Anything below zero, even -0.5, is "Negative", and zero has its own word. Numbers appear from 1
// on.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceText,
                         ::testing::Values(PlaceCase{-1, "Negative"}, PlaceCase{-0.5, "Negative"},
                                           PlaceCase{0, "None"}, PlaceCase{1, "1st"}, PlaceCase{2, "2nd"},
                                           PlaceCase{3, "3rd"}, PlaceCase{4, "4th"}, PlaceCase{11, "11th"},
                                           PlaceCase{12, "12th"}, PlaceCase{21, "21th"}, PlaceCase{22, "22th"},
                                           PlaceCase{102, "102th"}),
                         [](const auto& info) { return vpet::test::case_number(info.param.n); });

// --- Layout: w the text's width, s the width of "b", o = 0.8 s.

struct LayoutCase {
  // halign is 0 for left, 1 for centre and 2 for right; valign is 0 for top and 1 for middle. With
  // ext set, the case goes through draw_money_ext, which also takes a prefix.
  const char* name;
  double halign, valign;
  bool ext;
  Colour colour;
};

class MoneyLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MoneyLayout, TextShadowAndCoin) {
  const LayoutCase& lc = GetParam();
  UiGame ui;
  rt::Graphics& g = ui.w().gfx;
  g.set_font(font_bold_16);
  g.set_colour(lc.colour);
  g.set_alpha(0.75);
  g.set_halign(HAlign::right);  // what draw_money leaves alone
  // No case asks for bottom, so a plain draw_money that changed the vertical alignment would be
  // caught below.
  g.set_valign(VAlign::bottom);
  ui.touch(hover_at(0, 0));
  // 250 is under a thousand and gets no letter, so the ext text is just the prefix and the number.
  const std::string text = lc.ext ? "+250" : "1.5K";
  if (lc.ext)
    draw_money_ext(ui.w(), 100, 50, 250, lc.halign, lc.valign, "+");
  else
    draw_money(ui.w(), 100, 50, 1500, lc.halign, lc.valign);
  // The expected places come from the widths measured in the current font, so the test holds no
  // font sizes of its own.
  const double w = g.string_width(text), s = g.string_width("b"), o = 0.8 * s;
  // With w = 40 and s = 10, o is 8. Left puts the text at 100 and the coin at 148; centre puts
  // them at 96 and 124; right at 84 and 92, which leaves room for the coin before x = 100.
  double tx = 100, ix = 100 + w + o;
  if (lc.halign == 1) tx = 100 - o / 2, ix = 100 + w / 2 + o / 2;
  if (lc.halign == 2) tx = 100 - 2 * o, ix = 100 - o;
  // Text aligned to the top hangs below y = 50, so the coin moves down by half a line: a height of
  // 20 gives 59. Aligned to the middle, 50 is already the middle line, and the coin sits 1 above
  // it.
  const double iy = lc.valign == 0 ? 50 + g.string_height("b") / 2 - 1 : 49;

  const auto coins = ui.sprites(spr_icons);
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0].frame, icon_money);
  EXPECT_DOUBLE_EQ(coins[0].x, ix);
  EXPECT_DOUBLE_EQ(coins[0].y, iy);
  // The coin's scale follows the width of a "b", so it grows with the font: a width of 14 would
  // give 2.
  EXPECT_DOUBLE_EQ(coins[0].xscale, s / 7);
  EXPECT_DOUBLE_EQ(coins[0].yscale, s / 7);
  EXPECT_EQ(coins[0].colour, lc.colour);
  EXPECT_EQ(coins[0].alpha, 0.75);

  const auto texts = ui.canvas().texts();
  // A black shadow under black text is left out, so the number of texts depends on the colour. The
  // amount is drawn last, and texts.back() finds it either way.
  const bool shadow = lc.colour != c_black;
  ASSERT_EQ(texts.size(), shadow ? 2u : 1u);
  if (shadow) {
    EXPECT_EQ(texts[0].colour, c_black);
    EXPECT_DOUBLE_EQ(texts[0].x, tx + 2);
    EXPECT_DOUBLE_EQ(texts[0].y, 52);
  }
  const TextRecord& t = texts.back();
  EXPECT_EQ(t.text, text);
  EXPECT_EQ(t.colour, lc.colour);
  EXPECT_DOUBLE_EQ(t.x, tx);
  EXPECT_EQ(t.y, 50);
  EXPECT_EQ(t.alpha, 0.75);
  // The shadow is drawn in black on the way, so this checks that the caller's colour is set again
  // afterwards.
  EXPECT_EQ(g.colour(), lc.colour);
  if (lc.ext) {
    // The ext form aligns the text by its arguments and leaves it so.
    const HAlign h = lc.halign == 1 ? HAlign::center : lc.halign == 2 ? HAlign::right : HAlign::left;
    EXPECT_EQ(t.halign, h);
    EXPECT_EQ(g.halign(), h);
    EXPECT_EQ(g.valign(), lc.valign == 1 ? VAlign::middle : VAlign::top);
  } else {
    // The plain form uses halign to work out positions but does not set it, so the text carries
    // the alignment the caller had.
    EXPECT_EQ(t.halign, HAlign::right);
    EXPECT_EQ(g.halign(), HAlign::right);
    EXPECT_EQ(g.valign(), VAlign::bottom);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MoneyLayout,
                         ::testing::Values(LayoutCase{"LeftTop", 0, 0, false, c_white},
                                           LayoutCase{"LeftMiddle", 0, 1, false, c_yellow},
                                           LayoutCase{"CentreMiddle", 1, 1, false, c_white},
                                           LayoutCase{"RightTop", 2, 0, false, c_white},
                                           LayoutCase{"BlackHasNoShadow", 0, 1, false, c_black},
                                           LayoutCase{"ExtLeftTop", 0, 0, true, c_white},
                                           LayoutCase{"ExtCentreMiddle", 1, 1, true, c_green},
                                           LayoutCase{"ExtRightMiddle", 2, 1, true, c_white}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet::uitest
