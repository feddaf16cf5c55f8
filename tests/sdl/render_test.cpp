// What the SDL canvas puts on screen, read back from its PNG screenshot.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/fonts.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

// Both ends count: with the default tolerance a wanted 128 accepts 116 to 140, which leaves room
// for rounding in blending and scaling.
bool near(int v, int want, int tol = 12) { return v >= want - tol && v <= want + tol; }

::testing::AssertionResult colour_is(const Image& img, int x, int y, int r, int g, int b) {
  // Alpha is left out of the comparison, so a test that cares about it must read it through
  // rgb_at.
  Rgb p = rgb_at(img, x, y);
  if (near(p.r, r) && near(p.g, g) && near(p.b, b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << p.r << "," << p.g << "," << p.b
                                       << ", expected about " << r << "," << g << "," << b;
}

// Only the sheet, place and scale are filled in. Tests that need a tint, an alpha, an angle or a
// part change the returned command before drawing it.
SpriteCmd sprite_at(int sheet, double x, double y, double xs = 1, double ys = 1) {
  SpriteCmd c;
  c.sheet = sheet;
  c.x = x;
  c.y = y;
  c.xscale = xs;
  c.yscale = ys;
  return c;
}

class SdlRender : public ::testing::Test {
 protected:
  SdlRig rig;
  // This reference is taken from rig, so rig must stay declared above it: members are initialised
  // in the order of their declaration.
  SdlCanvas& cv = rig.canvas();
};

TEST_F(SdlRender, ScreenshotIsTheViewSizeOnAClearedBlackFrame) {
  cv.begin_frame();
  cv.end_frame();
  rig.platform().present();
  Image img = rig.screenshot();
  ASSERT_EQ(img.w, 128);
  ASSERT_EQ(img.h, 96);
  EXPECT_TRUE(colour_is(img, 0, 0, 0, 0, 0));
  // (127, 95) is the last pixel of the rig's default 128 x 96 view, so the two colour checks cover
  // opposite corners.
  EXPECT_TRUE(colour_is(img, 127, 95, 0, 0, 0));
  EXPECT_EQ(rgb_at(img, 64, 48).a, 255);
}

// The headless tool draws frame after frame and never presents one; what the
// renderer holds for them must not grow with their number.
TEST_F(SdlRender, FramesThatAreNeverPresentedDoNotPileUp) {
  const auto draw_frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      cv.begin_frame();
      // The x position runs through 2 to 8, so neighbouring frames do not submit identical
      // sprites.
      cv.sprite(sprite_at(sheet_white, 2 + i % 7, 3));
      RectCmd r;
      r.x1 = 1, r.y1 = 1, r.x2 = 9, r.y2 = 9;
      r.c1 = r.c2 = r.c3 = r.c4 = make_colour_rgb(0, 0, 255);
      cv.rect(r);
      cv.end_frame();
    }
  };
  // These frames let whatever is allocated once, on first use, settle before the count is taken.
  // SDL_GetNumAllocations gives the blocks still outstanding from SDL's own allocator, so 500 more
  // frames must leave it exactly where it was; memory taken with new is not in that count.
  draw_frames(20);
  const int after_a_few = SDL_GetNumAllocations();
  draw_frames(500);
  EXPECT_EQ(SDL_GetNumAllocations(), after_a_few);
  // And the last of them is what a screenshot shows.
  Image img = rig.screenshot();
  // In the last frame i is 499, and 499 % 7 is 2, so the sprite starts at x 4 and lies under (5,
  // 5) as well. The rectangle is drawn after it and hides it, hence blue.
  EXPECT_TRUE(colour_is(img, 5, 5, 0, 0, 255));
}

TEST(SdlScreenshot, RefusedBeforeAnyFrameIsDrawn) {
  SdlRig rig;
  // The capture starts after the rig is up, so start-up messages cannot satisfy the check on the
  // log, which ties the refusal to the absent frame and not to a bad path.
  LogCapture log;
  EXPECT_FALSE(rig.platform().save_screenshot(rig.dir.file("none.png")));
  EXPECT_GT(log.count("no frame"), 0);
}

// Both corners belong to the rectangle: x 2 to 11 is ten pixels, so 11 is still green while 12 and
// 1 stay black.
TEST_F(SdlRender, RectangleFillsItsInclusiveCornersInTheGameColourOrder) {
  cv.begin_frame();
  RectCmd r;
  r.x1 = 2, r.y1 = 3, r.x2 = 11, r.y2 = 12;
  r.c1 = r.c2 = r.c3 = r.c4 = make_colour_rgb(0, 255, 0);
  cv.rect(r);
  RectCmd blue = r;
  blue.x1 = 20, blue.x2 = 29;
  // Orange has three different channels, so exchanging red and blue would give 64, 160, 255 and
  // fail, which the pure green of the first rectangle could not reveal.
  blue.c1 = blue.c2 = blue.c3 = blue.c4 = c_orange;  // red 255, green 160, blue 64
  cv.rect(blue);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 2, 3, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 11, 12, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 12, 12, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 1, 3, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 25, 8, 255, 160, 64));
}

TEST_F(SdlRender, RectangleCornerColoursShadeAcross) {
  cv.begin_frame();
  RectCmd r;
  r.x1 = 0, r.y1 = 0, r.x2 = 99, r.y2 = 9;
  // c1 and c4 colour the left side, c2 and c3 the right. Over 100 pixels the shade climbs by about
  // 2.5 a pixel, giving roughly 14 at x 5, 129 at x 50 and 241 at x 94; the limits below are loose
  // around those values.
  r.c1 = r.c4 = c_black;
  r.c2 = r.c3 = c_white;
  cv.rect(r);
  cv.end_frame();
  Image img = rig.screenshot();
  Rgb left = rgb_at(img, 5, 5), mid = rgb_at(img, 50, 5), right = rgb_at(img, 94, 5);
  EXPECT_LT(left.r, 40);
  EXPECT_GT(mid.r, 90);
  EXPECT_LT(mid.r, 165);
  EXPECT_GT(right.r, 215);
}

// The tint multiplies the texels, and the sheet is opaque white, so the colour read back is the
// tint itself. Pure blue and pure red together show which end of the packed colour each channel
// sits at.
TEST_F(SdlRender, SpriteTintKeepsBlueInTheHighByte) {
  struct Case {
    Colour tint;
    int r, g, b;
  } cases[] = {
      {make_colour_rgb(0, 0, 255), 0, 0, 255},
      {make_colour_rgb(255, 0, 0), 255, 0, 0},
      {c_orange, 255, 160, 64},
      {c_white, 255, 255, 255},
  };
  for (const Case& k : cases) {
    cv.begin_frame();
    // The 8 x 8 sheet at scale 2 covers x 30 to 45 and y 10 to 25, so (37, 17) is well inside and
    // x 46 is the first column past it.
    SpriteCmd s = sprite_at(sheet_white, 30, 10, 2, 2);
    s.colour = k.tint;
    cv.sprite(s);
    cv.end_frame();
    Image img = rig.screenshot();
    EXPECT_TRUE(colour_is(img, 37, 17, k.r, k.g, k.b)) << "tint " << k.tint;
    EXPECT_TRUE(colour_is(img, 46, 17, 0, 0, 0)) << "the sprite is 16 wide at scale 2";
  }
}

// The sheet's origin is its top-left corner, so a negative scale swings the picture to the other
// side of the given point. In the first sprite the red half stays next to the origin, at x 52 to
// 59, and the blue half lands at 44 to 51.
TEST_F(SdlRender, NegativeScaleMirrorsAboutTheOrigin) {
  cv.begin_frame();
  cv.sprite(sprite_at(sheet_red_blue, 60, 0, -4, 4));    // covers 44..60, mirrored
  cv.sprite(sprite_at(sheet_red_blue, 64, 0, 4, 4));     // covers 64..80
  cv.sprite(sprite_at(sheet_red_blue, 100, 40, 4, -4));  // covers y 32..40, x 100..116
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 46, 4, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 58, 4, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 66, 4, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 78, 4, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 102, 35, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 114, 35, 0, 0, 255));
  // Without the vertical flip the third sprite would cover y 40 to 47 and this pixel would be red.
  EXPECT_TRUE(colour_is(img, 102, 42, 0, 0, 0));
}

// The drawn size comes from units times scale, not from texels. The origin (2, 1) is scaled too:
// at scale 3 it is 6 and 3 pixels, so the first sprite starts at 30 - 6 = 24 and 20 - 3 = 17, and
// its green texel 5 falls on x 29. At scale 6 the left edge is 80 - 12 = 68 and the same texel
// fills x 78 and 79.
TEST_F(SdlRender, AFinerSheetCoversItsUnitsAndShowsItsTexelsAtItsDensity) {
  // 4 x 2 units at 3 texels a unit, origin in its middle.
  cv.begin_frame();
  cv.sprite(sprite_at(sheet_fine, 30, 20, fine_density, fine_density));  // one texel a pixel: x 24..36, y 17..23
  cv.sprite(sprite_at(sheet_fine, 80, 20, 6, 6));                        // two pixels a texel: x 68..92, y 14..26
  // Three texels share a pixel across here, and the green one falls in the second pixel, x 109.
  // The checks therefore use the outer columns, 108 and 111, where the texels are of one colour.
  cv.sprite(sprite_at(sheet_fine, 110, 60));                             // scale 1 covers its 4 x 2 units: 108..112
  SpriteCmd part = sprite_at(sheet_fine, 10, 60, fine_density, fine_density);
  // Units 2 and 3 across are texels 6 to 11, just past the green column. At scale 3 the part is 6
  // x 6 pixels, and with the origin switched off its own top-left corner lands on (10, 60), so it
  // ends at (15, 65).
  part.part_x = 2, part.part_y = 0, part.part_w = 2, part.part_h = 2;    // the blue half, in units
  part.use_origin = false;
  cv.sprite(part);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 24, 17, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 28, 22, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 29, 20, 0, 255, 0)) << "texel 5 is one pixel wide at scale 3";
  EXPECT_TRUE(colour_is(img, 30, 20, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 35, 22, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 36, 20, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 23, 20, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 30, 23, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 77, 20, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 78, 20, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 79, 20, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 80, 20, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 91, 25, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 92, 20, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 80, 13, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 108, 59, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 111, 60, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 112, 60, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 107, 60, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 10, 60, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 15, 65, 0, 0, 255));
  EXPECT_TRUE(colour_is(img, 16, 60, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 9, 60, 0, 0, 0));
}

// The quarter turn sends right to up and down to right, so the bar that covered x 60 to 75 and y
// 60 to 63 now covers x 60 to 63 and y 44 to 59. (62, 52) is inside it, (70, 61) was inside the
// unturned bar, and (62, 66) is below the origin. The limits are loose because rotated edges may
// be filtered.
TEST_F(SdlRender, PositiveAngleTurnsAnticlockwiseAboutTheOrigin) {
  cv.begin_frame();
  SpriteCmd s = sprite_at(sheet_bar, 60, 60, 2, 2);  // 16 x 4 pointing right from (60, 60)
  s.angle = 90;
  cv.sprite(s);
  cv.end_frame();
  Image img = rig.screenshot();
  // Turned a quarter anticlockwise on a y-down screen, the bar points up.
  EXPECT_GT(rgb_at(img, 62, 52).r, 200);
  EXPECT_LT(rgb_at(img, 70, 61).r, 50);
  EXPECT_LT(rgb_at(img, 62, 66).r, 50);
}

TEST_F(SdlRender, SpriteAlphaAndAdditiveBlend) {
  cv.begin_frame();
  SpriteCmd half = sprite_at(sheet_white, 0, 0, 2, 2);
  // White at half alpha over the black frame gives about 255 * 0.5, or 128, in each channel.
  half.alpha = 0.5;
  cv.sprite(half);
  RectCmd red;
  red.x1 = 40, red.y1 = 0, red.x2 = 55, red.y2 = 15;
  red.c1 = red.c2 = red.c3 = red.c4 = make_colour_rgb(200, 0, 0);
  cv.rect(red);
  // The blend mode holds for the draws that follow until it is set again. The red rectangle must
  // therefore come before this line, and the mode is put back before the frame ends.
  cv.set_blend(BlendMode::add);
  SpriteCmd add = sprite_at(sheet_white, 40, 0, 2, 2);
  // The white sheet tinted this way adds (0, 0, 100) to the red beneath it, giving (200, 0, 100).
  // A normal blend would have replaced the red and left (0, 0, 100).
  add.colour = make_colour_rgb(0, 0, 100);
  cv.sprite(add);
  cv.set_blend(BlendMode::normal);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 8, 8, 128, 128, 128));
  EXPECT_TRUE(colour_is(img, 48, 8, 200, 0, 100));
}

TEST_F(SdlRender, SurfaceDrawnWithAlphaOverTheFrame) {
  int s = cv.surface_create(16, 16);
  ASSERT_GE(s, 0);
  cv.begin_frame();
  // Drawing goes into the surface from here until surface_reset_target, so the white clear does
  // not touch the frame. The first draw then starts from opaque white over black, and half alpha
  // gives 128.
  ASSERT_TRUE(cv.surface_set_target(s));
  cv.clear(c_white, 1);
  cv.surface_reset_target();
  SurfaceCmd d;
  d.surface = s;
  d.x = 10, d.y = 40;
  d.alpha = 0.5;
  cv.surface_draw(d);
  SurfaceCmd tinted = d;
  // The tint multiplies the white surface into green. Doubling the width makes it 32 pixels, x 40
  // to 71, so x 70 is covered and x 74 is not; y stays 40 from the copied command.
  tinted.x = 40, tinted.alpha = 1, tinted.colour = make_colour_rgb(0, 255, 0);
  tinted.xscale = 2;
  cv.surface_draw(tinted);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 18, 48, 128, 128, 128));
  EXPECT_TRUE(colour_is(img, 8, 48, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 70, 48, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 74, 48, 0, 0, 0));
}

// Targets behave as a stack: a reset returns to the target that was current before the matching
// set, and the last one returns to the frame.
TEST_F(SdlRender, NestedSurfaceTargetsDrawIntoTheInnermostThenUnwind) {
  int outer = cv.surface_create(20, 20), inner = cv.surface_create(10, 10);
  cv.begin_frame();
  ASSERT_TRUE(cv.surface_set_target(outer));
  cv.clear(make_colour_rgb(255, 0, 0), 1);
  ASSERT_TRUE(cv.surface_set_target(inner));
  cv.clear(make_colour_rgb(0, 0, 255), 1);
  cv.surface_reset_target();  // back on outer
  RectCmd g;
  // This square lies beyond the inner surface's 10 x 10 pixels, so it can appear only if the first
  // reset really went back to the outer surface.
  g.x1 = 15, g.y1 = 15, g.x2 = 19, g.y2 = 19;
  g.c1 = g.c2 = g.c3 = g.c4 = make_colour_rgb(0, 255, 0);
  cv.rect(g);
  cv.surface_reset_target();  // back on the frame
  SurfaceCmd a;
  a.surface = outer;
  cv.surface_draw(a);
  SurfaceCmd b;
  b.surface = inner;
  b.x = 40;
  cv.surface_draw(b);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 5, 5, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 17, 17, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 45, 5, 0, 0, 255));
  // The outer surface ends at x 19 and the inner one is drawn from x 40, so black between them
  // shows that neither clear spilled onto the frame.
  EXPECT_TRUE(colour_is(img, 30, 5, 0, 0, 0));
}

TEST_F(SdlRender, ShapesLandWhereTheyAreDrawn) {
  cv.begin_frame();
  CircleCmd c;
  c.x = 20, c.y = 20, c.r = 10, c.colour = make_colour_rgb(255, 0, 0);
  cv.circle(c);
  CircleCmd ring = c;
  ring.x = 60, ring.outline = true;
  cv.circle(ring);
  LineCmd l;
  // The width is spread about the line's centre: 6 pixels around y 50 reach roughly 47 to 53, so y
  // 48 and 52 are green and y 55 is not.
  l.x1 = 0, l.y1 = 50, l.x2 = 127, l.y2 = 50, l.width = 6, l.colour = make_colour_rgb(0, 255, 0);
  cv.line(l);
  TriangleCmd t;
  t.x1 = 90, t.y1 = 60, t.x2 = 126, t.y2 = 60, t.x3 = 90, t.y3 = 94, t.colour = make_colour_rgb(0, 0, 255);
  cv.triangle(t);
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_TRUE(colour_is(img, 20, 20, 255, 0, 0));
  EXPECT_TRUE(colour_is(img, 20, 33, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 60, 20, 0, 0, 0)) << "an outline circle is hollow";
  // The ring's right edge is at 60 + 10 = 70, but the outline may fall on a neighbouring column or
  // be shared between two, so three columns are summed.
  EXPECT_GT(rgb_at(img, 70, 20).r + rgb_at(img, 69, 20).r + rgb_at(img, 71, 20).r, 200) << "its edge is drawn";
  EXPECT_TRUE(colour_is(img, 64, 48, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 64, 52, 0, 255, 0));
  EXPECT_TRUE(colour_is(img, 64, 55, 0, 0, 0));
  EXPECT_TRUE(colour_is(img, 95, 65, 0, 0, 255));
  // This point is inside the triangle's bounding box but beyond its slanted side, which at y 90
  // has already come back to about x 94.
  EXPECT_TRUE(colour_is(img, 122, 90, 0, 0, 0));
}

// These tests need a real font, so SetUp skips their bodies when none was loaded, while the tests
// on SdlRender itself still run.
class SdlText : public SdlRender {
 protected:
  void SetUp() override {
    if (!rig.platform().fonts().loaded()) GTEST_SKIP() << "no TrueType font on this machine";
  }
  // Bounding box of the pixels brighter than a threshold in channel red.
  struct Box {
    // The left and top start above any screen coordinate and the right and bottom below, so the
    // first lit pixel sets all four. If nothing is lit, right stays at -1 and empty() is true.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
  };
  // Only red is examined, so the text must be drawn in a colour with a strong red channel over a
  // black background. Faint edge pixels at or below the threshold do not widen the box.
  static Box lit(const Image& img, int threshold = 128) {
    Box b;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (rgb_at(img, x, y).r > threshold) {
          b.left = std::min(b.left, x), b.right = std::max(b.right, x);
          b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
};

TEST_F(SdlText, TextIsDrawnInItsColourRightOfALeftAnchor) {
  cv.begin_frame();
  TextCmd t;
  t.font = font_bold_16;
  t.text = "Hi";
  t.x = 20, t.y = 30;
  t.colour = make_colour_rgb(255, 0, 0);
  cv.text(t);
  cv.end_frame();
  Image img = rig.screenshot();
  Box b = lit(img);
  ASSERT_FALSE(b.empty());
  EXPECT_GE(b.left, 20);
  EXPECT_GE(b.top, 30);
  // The last lit column is checked against the width the metrics report, with one pixel allowed
  // for rounding and soft edges, so measuring and drawing must agree.
  EXPECT_LE(b.right, 20 + int(cv.metrics().text_width(font_bold_16, "Hi")) + 1);
  for (int y = b.top; y <= b.bottom; ++y)
    for (int x = b.left; x <= b.right; ++x) ASSERT_LT(rgb_at(img, x, y).g, 40) << "red text has no green";
}

TEST_F(SdlText, AlignmentPlacesTheTextAroundItsAnchor) {
  struct Case {
    HAlign h;
    VAlign v;
    bool left_of_anchor, above_anchor;
  } cases[] = {
      {HAlign::left, VAlign::top, false, false},
      {HAlign::right, VAlign::bottom, true, true},
  };
  // The second case relies on begin_frame clearing the first: left-aligned text still on the
  // screen would push the box past the anchor.
  for (const Case& k : cases) {
    cv.begin_frame();
    TextCmd t;
    t.font = font_bold_16;
    t.text = "Wow";
    t.x = 64, t.y = 48;
    t.halign = k.h;
    t.valign = k.v;
    t.colour = c_red;
    cv.text(t);
    cv.end_frame();
    Box b = lit(rig.screenshot());
    ASSERT_FALSE(b.empty());
    if (k.left_of_anchor)
      EXPECT_LE(b.right, 64);
    else
      EXPECT_GE(b.left, 64);
    if (k.above_anchor)
      EXPECT_LE(b.bottom, 48);
    else
      EXPECT_GE(b.top, 48);
  }
}

TEST_F(SdlText, CentredTextSitsAcrossItsAnchor) {
  cv.begin_frame();
  TextCmd t;
  t.font = font_bold_16;
  t.text = "Wow";
  t.x = 64, t.y = 48;
  t.halign = HAlign::center;
  t.valign = VAlign::middle;
  t.colour = c_red;
  cv.text(t);
  cv.end_frame();
  Box b = lit(rig.screenshot());
  ASSERT_FALSE(b.empty());
  EXPECT_LT(b.left, 64);
  EXPECT_GT(b.right, 64);
  // The middle of the lit pixels need not be the middle of the measured text, since glyphs have
  // uneven blank margins, so three pixels of difference are allowed.
  EXPECT_NEAR((b.left + b.right) / 2.0, 64, 3);
  EXPECT_LT(b.top, 48);
  EXPECT_GT(b.bottom, 48);
}

TEST_F(SdlText, SecondLineStartsOneLineHeightLower) {
  double lh = cv.metrics().line_height(font_bold_16);
  // Returns the number of rows from the first lit one to the last, or 0 if nothing was drawn. A
  // wrap of -1 leaves the text unwrapped.
  auto height_of = [&](const std::string& s, double wrap) {
    cv.begin_frame();
    TextCmd t;
    t.font = font_bold_16;
    t.text = s;
    t.colour = c_red;
    t.wrap_w = wrap;
    cv.text(t);
    cv.end_frame();
    Box b = lit(rig.screenshot());
    return b.empty() ? 0 : b.bottom - b.top + 1;
  };
  int one = height_of("Hi", -1);
  int two = height_of("Hi\nHi", -1);
  // The limit has room for one "Hi" and two pixels more, not for both words, so the line must
  // break at the space.
  int wrapped = height_of("Hi Hi", cv.metrics().text_width(font_bold_16, "Hi") + 2);
  ASSERT_GT(one, 0);
  // Both lines show the same glyphs, so the blank rows above and below the ink cancel out and the
  // difference of heights is the distance between the lines.
  EXPECT_NEAR(two - one, lh, 2);
  EXPECT_NEAR(wrapped - one, lh, 2) << "a wrap breaks the line as the shared layout does";
}

}  // namespace
}  // namespace vpet::sdltest
