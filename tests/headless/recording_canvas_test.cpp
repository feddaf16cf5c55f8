/*
 * Tests RecordingCanvas, the backend that stores draw commands as records instead of painting
 * them. begin_frame empties the current records and end_frame keeps them as the last frame, while
 * queries such as find_text look at the current ones. Surfaces are tracked by id and by a stack of
 * targets, and each record notes the target that was active when it was made. Some tests draw
 * through rt::Graphics and others call the canvas directly.
 */
#include "platform/headless/recording_canvas.h"

#include <gtest/gtest.h>

#include "platform/runtime/graphics.h"
#include "support/fake_sheets.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Each byte is 5 wide and the font is ignored, which keeps centred offsets easy to work out.
class HalfMetrics : public TextMetrics {
 public:
  double text_width(int, const std::string& t) const override { return 5.0 * t.size(); }
  double line_height(int) const override { return 12; }
};

// The canvas needs metrics and gfx needs canvas and sheets, so the order of these members must
// stay.
struct CanvasRig {
  HalfMetrics metrics;
  FakeSheets sheets;
  RecordingCanvas canvas{metrics};
  rt::Graphics gfx{canvas, sheets};
};

TEST(RecordingCanvas, BeginFrameClearsAndEndFrameKeepsTheFinishedFrame) {
  CanvasRig r;
  r.canvas.begin_frame();
  r.gfx.draw_text(0, 0, "first");
  r.canvas.end_frame();
  r.canvas.begin_frame();
  EXPECT_TRUE(r.canvas.records().empty());
  ASSERT_EQ(r.canvas.last_frame().size(), 1u);
  r.gfx.draw_text(0, 0, "second");
  // The search covers only the frame being drawn, so text from the finished frame is no longer
  // found.
  EXPECT_FALSE(r.canvas.find_text("first"));
  EXPECT_TRUE(r.canvas.find_text("second"));
  // The kept frame is the finished one, not the one being drawn.
  EXPECT_EQ(r.canvas.last_frame()[0].as<TextCmd>().text, "first");
  r.canvas.end_frame();
  EXPECT_EQ(r.canvas.last_frame()[0].as<TextCmd>().text, "second");
  EXPECT_EQ(r.canvas.frames_ended(), 2);
}

TEST(RecordingCanvas, QueriesFilterByTextSheetAndKind) {
  CanvasRig r;
  r.gfx.set_halign(HAlign::center);
  r.gfx.draw_text(10, 20, "Loading...");
  r.gfx.draw_text(0, 0, "Score: 12");
  r.gfx.draw_sprite(FakeSheets::one_frame, 0, 1, 1);
  r.gfx.draw_sprite(FakeSheets::four_frames, 2, 2, 2);
  r.gfx.draw_sprite(FakeSheets::one_frame, 0, 3, 3);
  r.gfx.draw_rectangle(0, 0, 1, 1, false);

  auto t = r.canvas.find_text("Loading...");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->x, 10);
  EXPECT_EQ(t->halign, HAlign::center);
  ASSERT_EQ(t->lines.size(), 1u);
  // "Loading..." is 10 characters * 5 = 50 wide, and centring moves it left by half of that.
  EXPECT_EQ(t->lines[0].dx, -25);  // laid out as the window lays it out
  // find_text wants the whole string; a fragment is found only by find_text_containing.
  EXPECT_FALSE(r.canvas.find_text("Loading"));
  EXPECT_TRUE(r.canvas.find_text_containing("Score:"));
  EXPECT_EQ(r.canvas.texts().size(), 2u);

  auto ones = r.canvas.sprites(FakeSheets::one_frame);
  ASSERT_EQ(ones.size(), 2u);
  EXPECT_EQ(ones[1].x, 3);
  EXPECT_EQ(r.canvas.sprites().size(), 3u);
  EXPECT_EQ(r.canvas.count(DrawKind::sprite), 3);
  EXPECT_EQ(r.canvas.count(DrawKind::rect), 1);
  EXPECT_EQ(r.canvas.count(DrawKind::circle), 0);
}

// Freeing surface 0 does not give its id back: the next one is 2. An old id kept by a caller
// therefore cannot come to mean a different surface. A freed surface measures 0.
TEST(RecordingCanvas, SurfaceIdsStartAtZeroAndAreNeverReused) {
  CanvasRig r;
  int a = r.canvas.surface_create(100, 50);
  int b = r.canvas.surface_create(8, 8);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(r.canvas.surface_width(a), 100);
  EXPECT_EQ(r.canvas.surface_height(a), 50);
  r.canvas.surface_free(a);
  EXPECT_FALSE(r.canvas.surface_exists(a));
  EXPECT_EQ(r.canvas.surface_width(a), 0);
  EXPECT_EQ(r.canvas.surface_create(4, 4), 2);
}

TEST(RecordingCanvas, BadSurfaceSizesAreRefused) {
  LogCapture log;
  CanvasRig r;
  // One case each for a zero side, a negative side and a side that is too large.
  for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}}) {
    EXPECT_EQ(r.canvas.surface_create(w, h), -1);
  }
  EXPECT_EQ(log.count("cannot create a surface"), 3);
  // Refused sizes use up no id, so the first surface that works is still 0.
  EXPECT_EQ(r.canvas.surface_create(1, 1), 0);
}

TEST(RecordingCanvas, RecordsCarryTheTargetOfANestedStack) {
  CanvasRig r;
  int a = r.canvas.surface_create(10, 10);
  int b = r.canvas.surface_create(10, 10);
  // Starts the list afresh, so it holds only the draws and target changes that follow.
  r.canvas.clear_records();
  r.gfx.draw_circle(0, 0, 1, false);
  ASSERT_TRUE(r.gfx.surface_set_target(a));
  r.gfx.draw_clear_alpha(c_black, 0);
  ASSERT_TRUE(r.gfx.surface_set_target(b));
  r.gfx.draw_circle(0, 0, 2, false);
  // Returns to surface a, which was the target before b, and not straight to the screen.
  r.gfx.surface_reset_target();
  r.gfx.draw_circle(0, 0, 3, false);
  r.gfx.surface_reset_target();
  r.gfx.draw_circle(0, 0, 4, false);

  std::vector<std::pair<DrawKind, int>> seen;
  for (const DrawRecord& rec : r.canvas.records()) seen.emplace_back(rec.kind, rec.target);
  // A target change is recorded under the target in force before it: the first set_target carries
  // -1, the second carries a, and each reset_target carries the surface being left.
  std::vector<std::pair<DrawKind, int>> want = {
      {DrawKind::circle, -1},    {DrawKind::set_target, -1},  {DrawKind::clear, a},
      {DrawKind::set_target, a}, {DrawKind::circle, b},       {DrawKind::reset_target, b},
      {DrawKind::circle, a},     {DrawKind::reset_target, a}, {DrawKind::circle, -1}};
  EXPECT_EQ(seen, want);
  EXPECT_EQ(r.canvas.target(), -1);
}

// Dropping imitates a surface lost without the program freeing it. Such an id must look gone to
// the queries and be refused as a target, with the current target left alone.
TEST(RecordingCanvas, LostSurfacesNoLongerExistOrTakeTheTarget) {
  LogCapture log;
  CanvasRig r;
  int a = r.canvas.surface_create(10, 10);
  int b = r.canvas.surface_create(10, 10);
  int c = r.canvas.surface_create(10, 10);
  r.canvas.drop_surface(b);
  EXPECT_TRUE(r.canvas.surface_exists(a));
  EXPECT_FALSE(r.canvas.surface_exists(b));
  EXPECT_EQ(r.canvas.surface_width(b), 0);
  EXPECT_FALSE(r.canvas.surface_set_target(b));
  EXPECT_EQ(r.canvas.target(), -1);
  EXPECT_EQ(log.count("cannot be the target"), 1);

  r.canvas.drop_all_surfaces();
  EXPECT_FALSE(r.canvas.surface_exists(a));
  EXPECT_FALSE(r.canvas.surface_exists(c));
  // A lost surface can still be freed and a new one made in its place.
  r.canvas.surface_free(a);
  int d = r.canvas.surface_create(10, 10);
  EXPECT_TRUE(r.canvas.surface_exists(d));
  // Even after a lost surface has been freed, its id is not handed out again.
  EXPECT_NE(d, a);
}

// A target left set at the end of a frame would send the next frame to the surface. end_frame goes
// back to the screen, -1, and logs the omission once.
TEST(RecordingCanvas, FrameEndingOnASurfaceReturnsToTheScreen) {
  LogCapture log;
  CanvasRig r;
  int a = r.canvas.surface_create(10, 10);
  r.canvas.begin_frame();
  r.canvas.surface_set_target(a);
  r.canvas.end_frame();
  EXPECT_EQ(r.canvas.target(), -1);
  EXPECT_EQ(log.count("still the target"), 1);
}

TEST(RecordingCanvas, BlurIsRecordedWithItsUniforms) {
  CanvasRig r;
  int s = r.gfx.surface_create(64, 32);
  r.gfx.blur_surface(s, BlurQuality::high, 16.0 / 9.0, 0.02);
  ASSERT_EQ(r.canvas.count(DrawKind::blur), 1);
  const BlurArgs& b = r.canvas.records().back().as<BlurArgs>();
  EXPECT_EQ(b.surface, s);
  EXPECT_EQ(b.quality, BlurQuality::high);
  // Compared exactly, because the ratio should be passed on as given, without rounding or
  // recalculation from the 64 by 32 surface.
  EXPECT_EQ(b.u_vratio, 16.0 / 9.0);
  EXPECT_EQ(b.u_threshold, 0.02);
}

}  // namespace
}  // namespace vpet
