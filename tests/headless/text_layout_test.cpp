/*
 * Checks how text is broken into lines and how those lines are placed around an anchor point. Most
 * tests measure with a fake font of fixed sizes, so the expected breaks and offsets can be worked
 * out by hand. Two tables drive wrap_text and layout_text through their cases, and a further test
 * covers line separation together with wrapping. The last test wraps with the real fonts, where
 * widths are not known in advance, and so checks rules instead of exact lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/graphics.h"
#include "platform/sdl/fonts.h"
#include "support/case_names.h"

namespace vpet {
namespace {

// Every byte 10 wide, lines 20 high.
class TenPerChar : public TextMetrics {
 public:
  double text_width(int, const std::string& t) const override {
    double widest = 0;
    // The widest line counts, not the sum, so the text is split at newlines first. The 10.0 makes
    // the product a double, as std::max needs both arguments of one type.
    for (const std::string& l : rt::split_lines(t)) widest = std::max(widest, 10.0 * l.size());
    return widest;
  }
  double line_height(int) const override { return 20; }
};

struct WrapCase {
  const char* name;
  std::string text;
  // A width of zero or less turns wrapping off, though newlines still break.
  double w;
  std::vector<std::string> lines;
};

class WrapText : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapText, BreaksAtNewlinesAndSpaces) {
  TenPerChar m;
  EXPECT_EQ(rt::wrap_text(m, 0, GetParam().text, GetParam().w), GetParam().lines);
}

// At 10 a byte, "one two" is 70 wide and just fits in 70, while adding " three" would make 130, so
// "three" moves down. In "a  b  c" at 50, "a  b" takes 40 and the next word would bring it to 70;
// the two spaces before "c" vanish at the break, but those inside the line stay.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapText,
    ::testing::Values(WrapCase{"empty_is_one_line", "", 100, {""}}, WrapCase{"fits", "one two", 70, {"one two"}},
                      WrapCase{"breaks_before_the_word_that_overflows", "one two three", 70, {"one two", "three"}},
                      WrapCase{"no_wrap_without_a_width", "one two three", -1, {"one two three"}},
                      WrapCase{"zero_width_does_not_wrap", "one two", 0, {"one two"}},
                      WrapCase{"newlines_always_break", "one\ntwo", 1000, {"one", "two"}},
                      WrapCase{"empty_lines_kept", "a\n\nb\n", 1000, {"a", "", "b", ""}},
                      WrapCase{"each_paragraph_wraps", "aa bb\ncc dd", 20, {"aa", "bb", "cc", "dd"}},
                      WrapCase{"long_word_stands_alone_unbroken", "a abcdefghij b", 50, {"a", "abcdefghij", "b"}},
                      WrapCase{"spaces_at_a_wrap_are_dropped", "aaa    bbb", 50, {"aaa", "bbb"}},
                      WrapCase{"spaces_inside_a_line_kept", "a  b  c", 50, {"a  b", "c"}},
                      WrapCase{"leading_spaces_kept", "  ab cd", 40, {"  ab", "cd"}},
                      WrapCase{"exact_fit_does_not_wrap", "abc def", 70, {"abc def"}},
                      WrapCase{"tiny_width_one_word_a_line", "a b c", 1, {"a", "b", "c"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AlignCase {
  HAlign h;
  VAlign v;
  double dx0, dy0, dx1, dy1;  // first line "abcd" (40 wide), second "ab" (20 wide), pitch 20
};

class LayoutText : public ::testing::TestWithParam<AlignCase> {};

std::string align_name(HAlign h, VAlign v) {
  const char* across = h == HAlign::left ? "left" : h == HAlign::center ? "center" : "right";
  const char* down = v == VAlign::top ? "top" : v == VAlign::middle ? "middle" : "bottom";
  return std::string(across) + "_" + down;
}

TEST_P(LayoutText, LinesAlignByTheirOwnWidthAndTheBlockByItsHeight) {
  TenPerChar m;
  TextCmd c;
  c.text = "abcd\nab";
  c.halign = GetParam().h;
  c.valign = GetParam().v;
  auto lines = rt::layout_text(m, c);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "abcd");
  EXPECT_EQ(lines[0].w, 40);
  EXPECT_EQ(lines[0].dx, GetParam().dx0);
  EXPECT_EQ(lines[0].dy, GetParam().dy0);
  EXPECT_EQ(lines[1].dx, GetParam().dx1);
  EXPECT_EQ(lines[1].dy, GetParam().dy1);
}

// Offsets run from the anchor. For center and middle the block is 2 * 20 = 40 high and starts at
// -20; the 40 wide line starts at -20 and the 20 wide one at -10, each centred by itself.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutText,
                         ::testing::Values(AlignCase{HAlign::left, VAlign::top, 0, 0, 0, 20},
                                           AlignCase{HAlign::center, VAlign::middle, -20, -20, -10, 0},
                                           AlignCase{HAlign::right, VAlign::bottom, -40, -40, -20, -20}),
    [](const auto& info) { return align_name(info.param.h, info.param.v); });

TEST(LayoutText, LineSeparationAndWrapWidthApply) {
  TenPerChar m;
  TextCmd c;
  c.text = "aaa bbb ccc";
  c.wrap_w = 75;
  // The separation replaces the font's line height of 20: two lines take 44, so with bottom
  // alignment they start at -44 and -22. The wrap at 75 keeps "aaa bbb" (70) and moves "ccc" down,
  // since all three would take 110.
  c.line_sep = 22;
  c.valign = VAlign::bottom;
  auto lines = rt::layout_text(m, c);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "aaa bbb");
  EXPECT_EQ(lines[1].text, "ccc");
  EXPECT_EQ(lines[0].dy, -44);
  EXPECT_EQ(lines[1].dy, -22);
}

TEST(WrapTextRealFont, EveryWrappedLineFitsUnlessItIsOneWord) {
  auto fonts = make_ttf_fonts();
  ASSERT_TRUE(fonts->loaded());
  const std::string text =
      "One Time Offer.\nRate the game and receive 2 of this card.\nWe will never ask you to rate the game again";
  for (double w : {530.0, 200.0, 120.0, 60.0}) {
    auto lines = rt::wrap_text(*fonts, font_normal_12, text, w);
    std::string joined;
    for (const std::string& l : lines) {
      // A line without a space is a single word, which may be wider than the limit because words
      // are not broken.
      if (l.find(' ') != std::string::npos) {
        EXPECT_LE(fonts->text_width(font_normal_12, l), w) << l;
      }
      joined += l + " ";
    }
    // No word is lost or split.
    std::string flat = text + " ";
    // Every line was joined with a space after it, so newlines become spaces here and one is added
    // at the end. This matches exactly because the text has no runs of spaces, which a wrap would
    // drop.
    for (char& ch : flat)
      if (ch == '\n') ch = ' ';
    EXPECT_EQ(joined, flat) << "at width " << w;
  }
}

}  // namespace
}  // namespace vpet
