/*
 * Draws through rt::Graphics and reads back the commands that reach a RecordingCanvas. Sheet sizes
 * come from FakeSheets and text sizes from FixedMetrics, so most expected numbers can be worked
 * out by hand; the real fonts are used where exact agreement with them matters. Graphics checks a
 * sprite's sheet, frame and part before a command goes out, and stamps shapes and text with the
 * colour, alpha, font and alignment set beforehand, so the order of calls in a test matters. The
 * text cache suites put a counter or the real font behind the same calls, to show that remembered
 * widths change no answer.
 */
#include "platform/runtime/graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/recording_canvas.h"
#include "platform/sdl/fonts.h"
#include "support/case_names.h"
#include "support/fake_sheets.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Every character 10 wide, lines 20 high: layouts that can be worked out by hand.
class FixedMetrics : public TextMetrics {
 public:
  // The widest line decides, and the font number scales it: "ab\nabcd" in font 1 is 10 * 2 * 4 =
  // 80. Length is counted in bytes, so hand-worked cases must keep to ASCII.
  double text_width(int font, const std::string& t) const override {
    double widest = 0;
    for (const std::string& l : rt::split_lines(t)) widest = std::max(widest, 10.0 * (font + 1) * l.size());
    return widest;
  }
  double line_height(int font) const override { return 20.0 * (font + 1); }
};

// Members are built in the order they are declared: metrics must come before the canvas that is
// given it, and canvas and sheets before gfx. Reordering them would hand over objects that do not
// exist yet.
struct GraphicsRig {
  FixedMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas canvas{metrics};
  rt::Graphics gfx{canvas, sheets};
};

// A frame number as a caller passes it, and the whole frame that should reach the canvas from a
// sheet whose frames run from 0 to 3.
struct FrameCase {
  double frame;
  int expected;  // -1: refused
};

class GraphicsFrames : public ::testing::TestWithParam<FrameCase> {};

// Each value goes through both the plain and the part draw, so the two must agree on flooring and
// on refusing. 3.99 floors to 3, while -0.5 floors to -1 and is refused; cutting off the fraction
// would have let it through as frame 0.
TEST_P(GraphicsFrames, FrameIsFlooredAndOneOutsideTheSheetIsNotDrawn) {
  LogCapture log;
  GraphicsRig r;
  r.gfx.draw_sprite(FakeSheets::four_frames, GetParam().frame, 0, 0);
  r.gfx.draw_sprite_part_ext(FakeSheets::four_frames, GetParam().frame, 0, 0, 4, 4, 0, 0, 1, 1, c_white, 1);
  auto s = r.canvas.sprites(FakeSheets::four_frames);
  if (GetParam().expected < 0) {
    EXPECT_TRUE(s.empty());
    // One line for the sheet, however many draws it refused.
    EXPECT_EQ(log.count("sheet 0"), 1);
    return;
  }
  // Stops the test here if a draw is missing, since the next lines index both entries.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].frame, GetParam().expected);
  EXPECT_EQ(s[1].frame, GetParam().expected);
  EXPECT_TRUE(log.lines().empty());
}

// NaN compares false with any number, so a range check written as "refuse if below 0 or at least
// the count" would let it pass. The part cases further down use it for the same reason.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// Several of these would look valid if frames wrapped: 4 would become 0, -1 would become 3, and
// 1e9 + 2 would become 2, since 1e9 divides by 4. Expecting -1 for them pins down refusal instead
// of wrapping.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsFrames,
                         ::testing::Values(FrameCase{0, 0}, FrameCase{3, 3}, FrameCase{3.99, 3}, FrameCase{4, -1},
                                           FrameCase{5.9, -1}, FrameCase{-1, -1}, FrameCase{-0.5, -1},
                                           FrameCase{1e9 + 2, -1}, FrameCase{nan, -1}, FrameCase{inf, -1},
                                           FrameCase{-inf, -1}),
    [](const auto& info) { return "frame" + vpet::test::case_number(info.param.frame); });

// The log is kept down by sheet, not by frame: 4 and 9 are different bad frames of one sheet but
// share a line. The tall sheet has 8 frames, so 8 is refused and 7, its last, is the one sprite
// drawn. A refusal must not block later good draws of that sheet.
TEST(Graphics, RefusedFramesLogOncePerSheet) {
  LogCapture log;
  GraphicsRig r;
  r.gfx.draw_sprite(FakeSheets::four_frames, 4, 0, 0);
  r.gfx.draw_sprite(FakeSheets::four_frames, 9, 0, 0);
  r.gfx.draw_sprite(FakeSheets::tall, 8, 0, 0);
  r.gfx.draw_sprite(FakeSheets::tall, 7, 0, 0);
  EXPECT_EQ(r.canvas.sprites().size(), 1u);
  EXPECT_EQ(log.count("of sheet 0"), 1);
  EXPECT_EQ(log.count("of sheet 2"), 1);
}

// resolve_frame is the counterpart to the refusal above: it always has to give a drawable frame.
// 5.9 floors to 5, and 5 modulo 4 is 1.
TEST(Graphics, InstanceAnimationStillWrapsIntoItsSheet) {
  // An instance's frame is its animation's, taken modulo the frame count.
  EXPECT_EQ(rt::resolve_frame(5.9, 4), 1);
  // The remainder must be brought back above zero, as C++ would give -1 % 4 as -1; here -1 means
  // the last frame, 3.
  EXPECT_EQ(rt::resolve_frame(-1, 4), 3);
  // NaN has no remainder to use, so it falls back to the first frame.
  EXPECT_EQ(rt::resolve_frame(std::numeric_limits<double>::quiet_NaN(), 4), 0);
}

// Each argument has its own value, so a swapped pair would show up. Frame 1.5 is floored to 1,
// while the negative x scale is passed on with its sign.
TEST(Graphics, SpriteCarriesItsTransformAndUsesTheOrigin) {
  GraphicsRig r;
  r.gfx.draw_sprite_ext(FakeSheets::tall, 1.5, 10, 20, -2, 3, 45, c_red, 0.25);
  auto s = r.canvas.sprites();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].frame, 1);
  EXPECT_EQ(s[0].x, 10);
  EXPECT_EQ(s[0].y, 20);
  EXPECT_EQ(s[0].xscale, -2);
  EXPECT_EQ(s[0].yscale, 3);
  EXPECT_EQ(s[0].angle, 45);
  EXPECT_EQ(s[0].colour, c_red);
  EXPECT_EQ(s[0].alpha, 0.25);
  EXPECT_TRUE(s[0].use_origin);
  // A negative part width marks a command for the whole frame, as opposed to the cut parts tested
  // below, which carry a real width and do not use the origin.
  EXPECT_LT(s[0].part_w, 0);
}

// The current colour is for shapes and text and must not tint a plain sprite, but the current
// alpha does apply to it. Red is set first so that a leak would be seen.
TEST(Graphics, PlainSpriteIsUntintedAtTheCurrentAlpha) {
  GraphicsRig r;
  r.gfx.set_colour(c_red);
  r.gfx.set_alpha(0.5);
  r.gfx.draw_sprite(FakeSheets::one_frame, 0, 1, 2);
  auto s = r.canvas.sprites();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].colour, c_white);
  EXPECT_EQ(s[0].alpha, 0.5);
}

// The three draws of sheet 99 go through different methods and still share one line, so the record
// of what was logged is common to them. Sheet 98 gets its own line. The size queries answer 0 for
// an unknown sheet and add no further line for it.
TEST(Graphics, UnknownSheetDrawsNothingAndLogsOncePerSheet) {
  LogCapture log;
  GraphicsRig r;
  r.gfx.draw_sprite(99, 0, 0, 0);
  r.gfx.draw_sprite_ext(99, 0, 0, 0, 1, 1, 0, c_white, 1);
  r.gfx.draw_sprite_part_ext(99, 0, 0, 0, 4, 4, 0, 0, 1, 1, c_white, 1);
  r.gfx.draw_sprite(98, 0, 0, 0);
  EXPECT_EQ(r.gfx.sprite_width(99), 0);
  EXPECT_EQ(r.gfx.sprite_frames(99), 0);
  EXPECT_EQ(r.canvas.count(DrawKind::sprite), 0);
  EXPECT_EQ(log.count("sheet 99"), 1);
  EXPECT_EQ(log.count("sheet 98"), 1);
}

// Width, height and both offsets differ from each other, apart from the y offset, which equals the
// height: this sheet's origin is at the middle of its bottom edge.
TEST(Graphics, SheetSizesAndOffsetsComeFromTheCatalogue) {
  GraphicsRig r;
  EXPECT_EQ(r.gfx.sprite_width(FakeSheets::tall), 24);
  EXPECT_EQ(r.gfx.sprite_height(FakeSheets::tall), 48);
  EXPECT_EQ(r.gfx.sprite_frames(FakeSheets::tall), 8);
  EXPECT_EQ(r.gfx.sprite_xoffset(FakeSheets::tall), 12);
  EXPECT_EQ(r.gfx.sprite_yoffset(FakeSheets::tall), 48);
}

TEST(Graphics, AFinerSheetIsMeasuredAndDrawnInItsUnits) {
  // 13 x 19 units painted at 6 texels a unit: every size the game reads,
  // and every command the backend gets, is in units.
  GraphicsRig r;
  // The arguments are frame count, width, height, x offset and y offset, the last four in units;
  // density is set separately and leaves them as they are.
  SheetInfo fine = FakeSheets::info(2, 13, 19, 3, 4);
  fine.density = 6;
  r.sheets.add(7, fine);
  // The sheet itself is measured in texels: 13 * 6 = 78 across and 19 * 6 = 114 down. The queries
  // after this must not return those numbers.
  EXPECT_EQ(r.sheets.sheet_frame(7, 0).w, 78);
  EXPECT_EQ(r.sheets.sheet_frame(7, 0).h, 114);
  EXPECT_EQ(r.gfx.sprite_width(7), 13);
  EXPECT_EQ(r.gfx.sprite_height(7), 19);
  EXPECT_EQ(r.gfx.sprite_xoffset(7), 3);
  EXPECT_EQ(r.gfx.sprite_yoffset(7), 4);
  r.gfx.draw_sprite_ext(7, 1, 50, 60, 6, 6, 0, c_white, 1);
  r.gfx.draw_sprite_part_ext(7, 0, 10, 15, 8, 8, 0, 0, 3, 3, c_white, 1);  // cut at the frame's 13 x 19 units
  const auto s = r.canvas.sprites(7);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].x, 50);
  // The scale arrives as 6, not divided by the density, so turning units into texels is left to
  // the backend.
  EXPECT_EQ(s[0].xscale, 6);
  EXPECT_EQ(s[1].part_x, 10);
  EXPECT_EQ(s[1].part_y, 15);
  // The part asked for runs from 10 to 18 across and 15 to 23 down. Cut at 13 and 19 it keeps 3 by
  // 4 units; a cut made in texels, at 78 and 114, would have left it at 8 by 8.
  EXPECT_EQ(s[1].part_w, 3);
  EXPECT_EQ(s[1].part_h, 4);
}

// A part asked for, and what should be left of it after clipping. When drawn is false the fields
// after it are not read, so those cases fill them with zeros.
struct PartCase {
  const char* name;
  double left, top, w, h;
  bool drawn;
  double part_x, part_y, part_w, part_h;
  double x, y;  // drawn at, for a part asked at (100, 200) with scale (2, 3)
};

class GraphicsParts : public ::testing::TestWithParam<PartCase> {};

// A part is placed by its own top left corner and ignores the sheet's origin, hence use_origin is
// false. The different x and y scales catch a shift that is multiplied by the wrong one.
TEST_P(GraphicsParts, PartIsClippedToTheFrame) {
  const PartCase& c = GetParam();
  GraphicsRig r;  // the sheet is 32 x 32
  r.gfx.draw_sprite_part_ext(FakeSheets::four_frames, 1, c.left, c.top, c.w, c.h, 100, 200, 2, 3, c_white, 1);
  auto s = r.canvas.sprites();
  if (!c.drawn) {
    EXPECT_TRUE(s.empty());
    return;
  }
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FALSE(s[0].use_origin);
  EXPECT_EQ(s[0].frame, 1);
  EXPECT_EQ(s[0].part_x, c.part_x);
  EXPECT_EQ(s[0].part_y, c.part_y);
  EXPECT_EQ(s[0].part_w, c.part_w);
  EXPECT_EQ(s[0].part_h, c.part_h);
  EXPECT_EQ(s[0].x, c.x);
  EXPECT_EQ(s[0].y, c.y);
}

// Cutting on the right or bottom only shortens the part: 28 + 10 passes 32, so 4 remain and the
// position holds. Cutting on the left or top also moves it by the amount cut times the scale: 4 *
// 2 puts x at 108 and 2 * 3 puts y at 206. Parts that just touch an edge, such as -5 with width 5,
// have nothing left and are not drawn, and a negative width is refused, not mirrored.
INSTANTIATE_TEST_SUITE_P(Cases, GraphicsParts,
                         ::testing::Values(PartCase{"inside", 4, 6, 8, 10, true, 4, 6, 8, 10, 100, 200},
                                           PartCase{"whole", 0, 0, 32, 32, true, 0, 0, 32, 32, 100, 200},
                                           PartCase{"past_right_and_bottom", 28, 30, 10, 10, true, 28, 30, 4, 2, 100,
                                                    200},
                                           // The pixels that remain stay where they would have been drawn.
                                           PartCase{"before_left_and_top", -4, -2, 10, 10, true, 0, 0, 6, 8, 108, 206},
                                           PartCase{"zero_width", 0, 0, 0, 10, false, 0, 0, 0, 0, 0, 0},
                                           PartCase{"zero_height", 0, 0, 10, 0, false, 0, 0, 0, 0, 0, 0},
                                           PartCase{"negative_width", 10, 0, -5, 10, false, 0, 0, 0, 0, 0, 0},
                                           PartCase{"entirely_right", 32, 0, 5, 5, false, 0, 0, 0, 0, 0, 0},
                                           PartCase{"entirely_left", -5, 0, 5, 5, false, 0, 0, 0, 0, 0, 0},
                                           PartCase{"nan_width", 0, 0, nan, 5, false, 0, 0, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// State is set once and has to last through several calls. The records stand in the order of the
// calls, which is why they can be read by index.
TEST(Graphics, ShapesTakeTheCurrentColourAndAlpha) {
  GraphicsRig r;
  r.gfx.set_colour(c_orange);
  r.gfx.set_alpha(0.4);
  r.gfx.draw_rectangle(1, 2, 3, 4, true);
  r.gfx.draw_circle(5, 6, 7, false);
  r.gfx.draw_line_width(1, 1, 9, 9, 3);
  r.gfx.draw_triangle(0, 0, 1, 0, 0, 1, true);
  r.gfx.draw_rectangle_colour(0, 0, 1, 1, c_red, c_green, c_yellow, c_cyan, false);
  const auto& rec = r.canvas.records();
  ASSERT_EQ(rec.size(), 5u);
  const RectCmd& rect = rec[0].as<RectCmd>();
  // A plain rectangle uses the same command as a graded one, with the current colour repeated; the
  // first and last slots are checked here.
  EXPECT_EQ(rect.c1, c_orange);
  EXPECT_EQ(rect.c4, c_orange);
  EXPECT_EQ(rect.alpha, 0.4);
  EXPECT_TRUE(rect.outline);
  EXPECT_EQ(rec[1].as<CircleCmd>().colour, c_orange);
  EXPECT_EQ(rec[1].as<CircleCmd>().r, 7);
  EXPECT_EQ(rec[2].as<LineCmd>().width, 3);
  EXPECT_EQ(rec[2].as<LineCmd>().alpha, 0.4);
  EXPECT_EQ(rec[3].as<TriangleCmd>().colour, c_orange);
  // The graded rectangle brings its own four colours, which replace the current one, but it has no
  // alpha argument and so still takes the current 0.4.
  const RectCmd& grad = rec[4].as<RectCmd>();
  EXPECT_EQ(grad.c1, c_red);
  EXPECT_EQ(grad.c2, c_green);
  EXPECT_EQ(grad.c3, c_yellow);
  EXPECT_EQ(grad.c4, c_cyan);
  EXPECT_EQ(grad.alpha, 0.4);
}

// Values are set, read back, and then looked for in a text command, as a setter could store a
// value that drawing never uses.
TEST(Graphics, StateReadsBackAsSetAndReachesText) {
  GraphicsRig r;
  r.gfx.set_colour(c_silver);
  r.gfx.set_alpha(0.7);
  r.gfx.set_font(font_bold_16);
  r.gfx.set_halign(HAlign::right);
  r.gfx.set_valign(VAlign::bottom);
  EXPECT_EQ(r.gfx.colour(), c_silver);
  EXPECT_EQ(r.gfx.alpha(), 0.7);
  EXPECT_EQ(r.gfx.font(), font_bold_16);
  EXPECT_EQ(r.gfx.halign(), HAlign::right);
  EXPECT_EQ(r.gfx.valign(), VAlign::bottom);

  r.gfx.draw_text(30, 40, "Hi");
  auto t = r.canvas.find_text("Hi");
  // find_text may come back empty, so this has to stop the test before the result is dereferenced.
  ASSERT_TRUE(t);
  EXPECT_EQ(t->x, 30);
  EXPECT_EQ(t->y, 40);
  EXPECT_EQ(t->font, font_bold_16);
  EXPECT_EQ(t->colour, c_silver);
  EXPECT_EQ(t->alpha, 0.7);
  EXPECT_EQ(t->halign, HAlign::right);
  EXPECT_EQ(t->valign, VAlign::bottom);
  // Plain text does not wrap; -1 stands for no width limit.
  EXPECT_EQ(t->wrap_w, -1);
}

// A blend change is recorded as a command of its own, so it keeps its place among the draws around
// it.
TEST(Graphics, BlendModeGoesToTheBackend) {
  GraphicsRig r;
  r.gfx.set_blend(BlendMode::add);
  EXPECT_EQ(r.gfx.blend(), BlendMode::add);
  ASSERT_EQ(r.canvas.count(DrawKind::blend), 1);
  EXPECT_EQ(r.canvas.records()[0].as<BlendArgs>().mode, BlendMode::add);
}

// The first call sets separation, wrap width and transform together. The second has only a
// transform, so separation and width must arrive as -1: the font's own line height, and no
// wrapping.
TEST(Graphics, TransformedAndWrappedTextKeepTheirArguments) {
  GraphicsRig r;
  r.gfx.draw_text_ext_transformed(1, 2, "a b", 22, 530, 2, 0.5, 90);
  r.gfx.draw_text_transformed(1, 2, "c", 3, 4, 5);
  auto a = r.canvas.find_text("a b");
  auto c = r.canvas.find_text("c");
  ASSERT_TRUE(a && c);
  EXPECT_EQ(a->line_sep, 22);
  EXPECT_EQ(a->wrap_w, 530);
  EXPECT_EQ(a->xscale, 2);
  EXPECT_EQ(a->yscale, 0.5);
  EXPECT_EQ(a->angle, 90);
  EXPECT_EQ(c->line_sep, -1);
  EXPECT_EQ(c->wrap_w, -1);
  EXPECT_EQ(c->xscale, 3);
}

// Height counts lines even where they are empty: "" is one line, 20, and "a\nb\n" is three, 60,
// because the final newline opens another. Width is that of the longest line, "abcd" at 40, not
// the sum of the lines.
TEST(Graphics, StringSizesUseLinesOfTheCurrentFont) {
  GraphicsRig r;  // font 0: 10 a character, 20 a line; font 1: 20 and 40
  EXPECT_EQ(r.gfx.string_width("abc"), 30);
  EXPECT_EQ(r.gfx.string_width("ab\nabcd\na"), 40);
  EXPECT_EQ(r.gfx.string_height("abc"), 20);
  EXPECT_EQ(r.gfx.string_height(""), 20);
  EXPECT_EQ(r.gfx.string_height("a\nb\n"), 60);
  // Sizes follow the font set at the time of the call, so the same "abc" now gives 3 * 20 = 60.
  r.gfx.set_font(1);
  EXPECT_EQ(r.gfx.string_width("abc"), 60);
  EXPECT_EQ(r.gfx.string_height("a\nb"), 80);
}

TEST(Graphics, WrappedHeightCountsWrappedLines) {
  GraphicsRig r;
  // "aaa bbb ccc" is 110 wide: at 75 it wraps to "aaa bbb" / "ccc".
  EXPECT_EQ(r.gfx.string_height_ext("aaa bbb ccc", -1, 75), 40);
  // A separation of 0 or more replaces the line height: 2 lines * 22 = 44. At width 35 each
  // 30-wide word stands alone, giving 3 * 22 = 66; with width -1 the text stays on one line, 22. A
  // newline in the text breaks it however wide the limit is.
  EXPECT_EQ(r.gfx.string_height_ext("aaa bbb ccc", 22, 75), 44);
  EXPECT_EQ(r.gfx.string_height_ext("aaa bbb ccc", 22, 35), 66);
  EXPECT_EQ(r.gfx.string_height_ext("aaa bbb ccc", 22, -1), 22);
  EXPECT_EQ(r.gfx.string_height_ext("aaa\nbbb ccc", 10, 1000), 20);
  // The answer is the widest line after wrapping, "aaa bbb" at 70, not the 110 of the whole text.
  EXPECT_EQ(r.gfx.string_width_ext("aaa bbb ccc", -1, 75), 70);
}

// Surfaces follow the same clipping rule as sheet parts. The first part loses 10 on the left,
// leaving a width of 20 and moving x by 10 * 1. It reaches down to 50 on a surface 30 high, so 10
// rows are left; nothing is cut at the top, so y stays 0 despite the scale of 2.
TEST(Graphics, SurfacePartIsClippedToTheSurface) {
  GraphicsRig r;
  int s = r.gfx.surface_create(40, 30);
  r.gfx.draw_surface_part_ext(s, -10, 20, 30, 30, 0, 0, 1, 2, c_white, 1);
  // No width means nothing to draw, so this call must add no command to the single one counted
  // next.
  r.gfx.draw_surface_part_ext(s, 0, 0, 0, 10, 0, 0, 1, 1, c_white, 1);
  ASSERT_EQ(r.canvas.count(DrawKind::surface_draw), 1);
  const SurfaceCmd* d = nullptr;
  // Searched for by kind, so the test does not depend on what other records the canvas keeps.
  for (const auto& rec : r.canvas.records())
    if (rec.kind == DrawKind::surface_draw) d = &rec.as<SurfaceCmd>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->part_x, 0);
  EXPECT_EQ(d->part_y, 20);
  EXPECT_EQ(d->part_w, 20);
  EXPECT_EQ(d->part_h, 10);
  EXPECT_EQ(d->x, 10);
  EXPECT_EQ(d->y, 0);
}

// The real font: the same metrics the window uses.
TEST(GraphicsRealFont, LargerFontIsWiderAndLinesStack) {
  // The fonts must outlive the canvas and the Graphics that measure through them, so they are made
  // first.
  auto fonts = make_ttf_fonts();
  ASSERT_TRUE(fonts->loaded());
  FakeSheets sheets;
  RecordingCanvas canvas(*fonts);
  rt::Graphics gfx(canvas, sheets);
  gfx.set_font(font_bold_12);
  double small = gfx.string_width("Loading...");
  gfx.set_font(font_bold_32);
  double big = gfx.string_width("Loading...");
  EXPECT_GT(small, 0);
  // Only a loose bound, since exact widths belong to the font; the line height and stacking checks
  // below can be exact because both sides come from the same source.
  EXPECT_GT(big, 2 * small);
  double one = gfx.string_height("Loading...");
  EXPECT_EQ(one, fonts->line_height(font_bold_32));
  EXPECT_EQ(gfx.string_height("Loading...\nLoading..."), 2 * one);
  EXPECT_EQ(gfx.string_width("Loading...\nLoading..."), big);
}


// Measured widths are remembered by font and text: the backend's metrics
// are asked once for each, and the answers are theirs exactly.
class CountingMetrics : public TextMetrics {
 public:
  // Counts the request before passing it on. The key holds both font and text, so a test can see
  // exactly which strings were asked for and in which font.
  double text_width(int font, const std::string& t) const override {
    ++widths_asked[{font, t}];
    return inner.text_width(font, t);
  }
  double line_height(int font) const override {
    ++heights_asked[font];
    return inner.line_height(font);
  }
  // The sum over all fonts and texts, for tests that care only whether the total has moved.
  int width_calls() const {
    int n = 0;
    for (const auto& [key, calls] : widths_asked) n += calls;
    return n;
  }
  // Supplies the real answers, so the hand-worked sizes hold here as well.
  FixedMetrics inner;
  // Mutable because the measuring methods are const but must still count.
  mutable std::map<std::pair<int, std::string>, int> widths_asked;
  mutable std::map<int, int> heights_asked;
};

// Three rounds of the same calls stand for three frames of a game redrawing its labels. Only the
// first may reach the metrics.
TEST(GraphicsTextCache, ARepeatedTextIsMeasuredByTheBackendOnce) {
  CountingMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas canvas{metrics};
  rt::Graphics gfx{canvas, sheets};
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(gfx.string_width("Feed"), 40);
    EXPECT_EQ(gfx.string_height("Feed"), 20);
    EXPECT_EQ(gfx.string_width("Feed\nPlay"), 40);
    EXPECT_EQ(gfx.string_height_ext("aaa bbb ccc", -1, 75), 40);
  }
  gfx.set_font(1);
  EXPECT_EQ(gfx.string_width("Feed"), 80);  // another font is another width
  EXPECT_EQ(gfx.string_width("Feed"), 80);
  // Widths are asked for line by line: "Feed\nPlay" is no key, and its first line reuses the
  // answer for "Feed". Wrapping at 75 tries the whole 110-wide text, then "aaa bbb" at 70. Font 1
  // needs its own entry for "Feed". The maps are compared whole, so one extra request fails the
  // test.
  const std::map<std::pair<int, std::string>, int> once = {
      {{0, "Feed"}, 1}, {{0, "Play"}, 1}, {{0, "aaa bbb ccc"}, 1}, {{0, "aaa bbb"}, 1}, {{1, "Feed"}, 1},
  };
  EXPECT_EQ(metrics.widths_asked, once);
  // Line heights are remembered by font. Font 1 is missing because no height was asked for after
  // the switch.
  EXPECT_EQ(metrics.heights_asked, (std::map<int, int>{{0, 1}}));
}

// layout_text takes any TextMetrics, so passing gfx.text_metrics() instead of the raw metrics is
// what brings the cache into play. Centring makes the layout depend on line widths.
TEST(GraphicsTextCache, LayoutsMeasuredThroughTheCacheAskOnceToo) {
  CountingMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas canvas{metrics};
  rt::Graphics gfx{canvas, sheets};
  TextCmd c;
  c.text = "one two three\nfour";
  c.wrap_w = 75;
  c.halign = HAlign::center;
  const std::vector<rt::TextLine> first = rt::layout_text(gfx.text_metrics(), c);
  // The number of requests in the first layout depends on how wrapping tries its lines, so it is
  // noted, not fixed; the second layout must add none.
  const int calls = metrics.width_calls();
  const std::vector<rt::TextLine> again = rt::layout_text(gfx.text_metrics(), c);
  EXPECT_EQ(metrics.width_calls(), calls);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(again[i].text, first[i].text);
    EXPECT_EQ(again[i].dx, first[i].dx);
    EXPECT_EQ(again[i].dy, first[i].dy);
    EXPECT_EQ(again[i].w, first[i].w);
  }
}

// A text to measure, with its separation and wrap width; -1 for either leaves it to the font or
// turns wrapping off.
struct MeasureCase {
  const char* name;
  int font;
  std::string text;
  double sep, w;
};

class GraphicsTextCacheRealFont : public ::testing::TestWithParam<MeasureCase> {};

// Cached, and cached again, each answer is the one the font gives uncached.
TEST_P(GraphicsTextCacheRealFont, AnswersEqualTheUncachedMeasure) {
  auto fonts = make_ttf_fonts();
  ASSERT_TRUE(fonts->loaded());
  FakeSheets sheets;
  RecordingCanvas canvas(*fonts);
  rt::Graphics gfx(canvas, sheets);
  const MeasureCase& k = GetParam();
  gfx.set_font(k.font);

  // The expected sizes are built straight from the font, without Graphics: wrap, take the widest
  // line, and multiply the line count by the pitch.
  double widest = 0;
  const std::vector<std::string> lines = rt::wrap_text(*fonts, k.font, k.text, k.w);
  for (const std::string& l : lines) widest = std::max(widest, fonts->text_width(k.font, l));
  const double height = double(lines.size()) * rt::line_pitch(*fonts, k.font, k.sep);
  TextCmd c;
  c.font = k.font;
  c.text = k.text;
  c.line_sep = k.sep;
  c.wrap_w = k.w;
  // Right and middle alignment make the offsets depend on line widths and on the height of the
  // block, so a wrong cached measure would show in dx or dy.
  c.halign = HAlign::right;
  c.valign = VAlign::middle;
  const std::vector<rt::TextLine> layout = rt::layout_text(*fonts, c);

  // The first round may fill the cache and the second reads from it. The comparison is exact,
  // since a remembered double should be the very same value.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(gfx.string_width_ext(k.text, k.sep, k.w), widest);
    EXPECT_EQ(gfx.string_height_ext(k.text, k.sep, k.w), height);
    const std::vector<rt::TextLine> cached = rt::layout_text(gfx.text_metrics(), c);
    ASSERT_EQ(cached.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
      EXPECT_EQ(cached[i].text, layout[i].text);
      EXPECT_EQ(cached[i].dx, layout[i].dx);
      EXPECT_EQ(cached[i].dy, layout[i].dy);
      EXPECT_EQ(cached[i].w, layout[i].w);
    }
  }
  // string_width takes no separation or wrap width, so it can be compared only where the case uses
  // neither.
  if (k.sep < 0 && k.w < 0) {
    EXPECT_EQ(gfx.string_width(k.text), fonts->text_width(k.font, k.text));
  }
}

// The texts cover an empty string, a trailing newline, multi-byte UTF-8, and a word too wide for
// its limit. For font 99 no particular result is expected, only that both routes give the same
// one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GraphicsTextCacheRealFont,
    ::testing::Values(MeasureCase{"Empty", font_normal_12, "", -1, -1},
                      MeasureCase{"OneWord", font_bold_16, "Loading...", -1, -1},
                      MeasureCase{"TwoLines", font_large, "Level up!\nHP +3", -1, -1},
                      MeasureCase{"TrailingNewline", font_bold_12, "Shop\n", -1, -1},
                      MeasureCase{"NotAscii", font_medium, "Caf\xc3\xa9 \xe2\x80\x94 open", -1, -1},
                      MeasureCase{"WrappedWithItsOwnSeparation", font_normal_12,
                                  "Your pet looks hungry. Feed it before the day ends.", 18, 120},
                      MeasureCase{"WrappedWordWiderThanTheWidth", font_bold_32, "a extraordinarily b", -1, 60},
                      MeasureCase{"FontOutsideTheSet", 99, "Odd font", -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet
