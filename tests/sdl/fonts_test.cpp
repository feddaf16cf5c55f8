/*
 * Checks the font sets built on SDL2_ttf: real metrics from the system fonts, text of several
 * lines, and the answers when a font number or a font file cannot be used. An unusable override
 * falls back to the system fonts, while unusable files given directly leave a set that is not
 * loaded and works out widths from the font size. Most tests therefore need fonts installed on the
 * machine.
 */
#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace vpet {
namespace {

TEST(TtfFonts, SystemDejaVuGivesRealMetrics) {
  auto f = make_ttf_fonts();
  ASSERT_TRUE(f->loaded());
  EXPECT_NE(f->regular_path().find("DejaVuSans"), std::string::npos);
  EXPECT_NE(f->bold_path().find("Bold"), std::string::npos);
  for (int font = 0; font < font_count; ++font) {
    EXPECT_NE(f->ttf_font(font), nullptr);
    EXPECT_GT(f->line_height(font), 0);
  }
  // Proportional glyphs: a row of "i" is narrower than a row of "W".
  EXPECT_LT(f->text_width(font_normal_12, "iiii"), f->text_width(font_normal_12, "WWWW"));
  // Bold is wider than regular at one size, and sizes grow.
  EXPECT_LT(f->text_width(font_normal_12, "Monster"), f->text_width(font_bold_12, "Monster"));
  EXPECT_LT(f->line_height(font_bold_12), f->line_height(font_bold_16));
  EXPECT_LT(f->line_height(font_bold_16), f->line_height(font_medium));
  EXPECT_LT(f->line_height(font_medium), f->line_height(font_large));
  EXPECT_LT(f->line_height(font_large), f->line_height(font_bold_32));
}

TEST(TtfFonts, MultiLineWidthIsTheWidestLine) {
  auto f = make_ttf_fonts();
  double longer = f->text_width(font_bold_16, "a much longer line");
  // Only the longest line counts; the widths are not added up and the line breaks add nothing.
  EXPECT_EQ(f->text_width(font_bold_16, "short\na much longer line\nmid"), longer);
  EXPECT_EQ(f->text_width(font_bold_16, ""), 0);
}

TEST(TtfFonts, FontOutsideTheSetUsesTheNormalFontAndLogsOnce) {
  LogCapture log;
  auto f = make_ttf_fonts();
  EXPECT_EQ(f->text_width(17, "abc"), f->text_width(font_normal_12, "abc"));
  EXPECT_EQ(f->line_height(-1), f->line_height(font_normal_12));
  // This is the second query with 17, yet the count below stays at 1: the log is per number, not
  // per call.
  EXPECT_EQ(f->ttf_font(17), f->ttf_font(font_normal_12));
  EXPECT_EQ(log.count("font 17"), 1);
  EXPECT_EQ(log.count("font -1"), 1);
}

TEST(TtfFonts, UnusableOverrideFallsBackToTheSystemFonts) {
  LogCapture log;
  auto f = make_ttf_fonts("/nonexistent/font.ttf");
  EXPECT_TRUE(f->loaded());
  EXPECT_GE(log.count("/nonexistent/font.ttf"), 1);
}

TEST(TtfFonts, OverrideFileServesEveryFont) {
  auto sys = make_ttf_fonts();
  auto f = make_ttf_fonts(sys->regular_path());
  ASSERT_TRUE(f->loaded());
  EXPECT_EQ(f->regular_path(), sys->regular_path());
  // One override file stands for both faces, so the bold fonts use the regular file too.
  EXPECT_EQ(f->bold_path(), sys->regular_path());
  EXPECT_EQ(f->text_width(font_normal_12, "abc"), sys->text_width(font_normal_12, "abc"));
}

TEST(TtfFonts, WithoutAFontFileAFixedWidthStandInAnswers) {
  LogCapture log;
  auto f = make_ttf_fonts_from_files("/nonexistent/a.ttf", "/nonexistent/b.ttf");
  EXPECT_FALSE(f->loaded());
  EXPECT_EQ(f->ttf_font(font_normal_12), nullptr);
  EXPECT_GE(log.count("stand-in"), 1);
  // Each character is 0.6 of the font size: 0.6 * 12 * 4 = 28.8. In the next check the wider line,
  // "abc", decides: 0.6 * 32 * 3 = 57.6.
  EXPECT_DOUBLE_EQ(f->text_width(font_normal_12, "abcd"), 0.6 * 12 * 4);
  EXPECT_DOUBLE_EQ(f->text_width(font_bold_32, "ab\nabc"), 0.6 * 32 * 3);
  // Characters, not bytes: "é" is two bytes of UTF-8.
  EXPECT_DOUBLE_EQ(f->text_width(font_normal_12, "\xc3\xa9t\xc3\xa9"), 0.6 * 12 * 3);
  EXPECT_GT(f->line_height(font_bold_32), f->line_height(font_normal_12));
}

TEST(TtfFonts, TwoSetsLiveAndDieIndependently) {
  auto a = make_ttf_fonts();
  double w = a->text_width(font_large, "Score");
  {
    // This set is destroyed at the end of the block while `a` is still in use.
    auto b = make_ttf_fonts();
    EXPECT_EQ(b->text_width(font_large, "Score"), w);
  }
  // SDL2_ttf is still running for the first set after the second is gone.
  EXPECT_EQ(a->text_width(font_large, "Score"), w);
}

}  // namespace
}  // namespace vpet
