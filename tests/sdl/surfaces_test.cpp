// Surfaces that the platform can take away, and the blur made of scaled passes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/blur.h"
#include "platform/sdl/sdl_events.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

TEST(SdlSurfaces, IdsCountFromZeroAndAreNotReused) {
  SdlRig rig;
  SdlCanvas& cv = rig.canvas();
  int a = cv.surface_create(8, 8), b = cv.surface_create(4, 2);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(cv.surface_width(b), 4);
  EXPECT_EQ(cv.surface_height(b), 2);
  cv.surface_free(a);
  EXPECT_FALSE(cv.surface_exists(a));
  // Ids 0 and 1 were handed out and 0 was freed, yet the next is 2 and not the free 0.
  EXPECT_EQ(cv.surface_create(8, 8), 2) << "a stale id never names a new surface";
}

TEST(SdlSurfaces, BadSizesAndIdsAreRefused) {
  SdlRig rig;
  SdlCanvas& cv = rig.canvas();
  LogCapture log;
  EXPECT_EQ(cv.surface_create(0, 10), -1);
  EXPECT_EQ(cv.surface_create(10, -1), -1);
  EXPECT_EQ(cv.surface_create(100000, 10), -1);
  // The creations above were refused, so no surface exists and 0 is as bad an id as -1 or 5.
  // Freeing such an id must be harmless.
  for (int bad : {-1, 0, 5}) {
    EXPECT_FALSE(cv.surface_exists(bad));
    EXPECT_FALSE(cv.surface_set_target(bad));
    EXPECT_EQ(cv.surface_width(bad), 0);
    cv.surface_free(bad);
  }
  EXPECT_GT(log.count("refused"), 0);
}

TEST(SdlSurfaces, RenderTargetsResetLosesEverySurface) {
  SdlRig rig;
  SdlCanvas& cv = rig.canvas();
  int a = cv.surface_create(8, 8), b = cv.surface_create(16, 16);
  ASSERT_TRUE(cv.surface_exists(a) && cv.surface_exists(b));
  LogCapture log;
  // The push only queues an event; the canvas learns of the loss when poll handles it. False
  // stands for lost render targets, and the device reset test passes true.
  ASSERT_TRUE(sdl::push_render_reset(false));
  rig.poll();
  EXPECT_FALSE(cv.surface_exists(a));
  EXPECT_FALSE(cv.surface_exists(b));
  EXPECT_GT(log.count("surfaces are lost"), 0);
  int c = cv.surface_create(8, 8);
  EXPECT_TRUE(cv.surface_exists(c));
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST(SdlSurfaces, DrawingALostSurfaceDoesNothing) {
  SdlRig rig;
  SdlCanvas& cv = rig.canvas();
  int s = cv.surface_create(8, 8);
  sdl::push_render_reset(false);
  rig.poll();
  // A lost surface must be tolerated by drawing, blurring and targeting alike. As
  // surface_set_target fails, there is no target to reset before the frame ends.
  cv.begin_frame();
  SurfaceCmd d;
  d.surface = s;
  cv.surface_draw(d);
  cv.blur(s, BlurQuality::high, 1, 0.1);
  EXPECT_FALSE(cv.surface_set_target(s));
  cv.end_frame();
  Image img = rig.screenshot();
  EXPECT_EQ(rgb_at(img, 2, 2).r, 0);
}

TEST(SdlSurfaces, SpritesDrawAgainAfterADeviceReset) {
  SdlRig rig;
  SdlCanvas& cv = rig.canvas();
  auto draw = [&] {
    cv.begin_frame();
    SpriteCmd s;
    s.sheet = sheet_white;
    cv.sprite(s);
    cv.end_frame();
    return rig.screenshot();
  };
  EXPECT_EQ(rgb_at(draw(), 3, 3).r, 255);
  sdl::push_render_reset(true);
  // A device reset also takes the textures, so the second draw gets its white pixel only if the
  // sheet's texture is made again from the source.
  rig.poll();
  EXPECT_EQ(rgb_at(draw(), 3, 3).r, 255);
}

TEST(BlurPlan, NothingToBlurForNoRadius) {
  // NaN fails every ordered comparison, so a plain test for a radius at or below zero would let it
  // through. A tiny positive radius also plans no passes.
  for (double t : {0.0, -0.1, std::nan(""), double(INFINITY), 0.001})
    EXPECT_EQ(sdl::plan_blur(100, 100, BlurQuality::low, 1, t).passes, 0) << t;
  EXPECT_EQ(sdl::plan_blur(0, 100, BlurQuality::low, 1, 0.1).passes, 0);
}

TEST(BlurPlan, RadiusShrinksTheWorkingCopyAndTheRatioShapesIt) {
  sdl::BlurPlan small = sdl::plan_blur(400, 400, BlurQuality::low, 1, 0.02);
  sdl::BlurPlan big = sdl::plan_blur(400, 400, BlurQuality::low, 1, 0.1);
  EXPECT_GT(small.small_w, big.small_w) << "a wider radius shrinks further";
  EXPECT_EQ(big.small_w, big.small_h) << "a square surface at ratio 1 blurs round";
  sdl::BlurPlan tall = sdl::plan_blur(400, 400, BlurQuality::low, 2, 0.1);
  EXPECT_EQ(tall.small_w, big.small_w);
  EXPECT_LT(tall.small_h, big.small_h) << "a ratio of 2 doubles the vertical radius";
  // A surface shaped like the view port blurs round whatever its shape.
  sdl::BlurPlan wide = sdl::plan_blur(800, 400, BlurQuality::low, 2, 0.1);
  // The ratio of 2 matches the surface's 2 to 1 shape, so both axes shrink by the same factor and
  // a pixel spreads equally far each way.
  EXPECT_DOUBLE_EQ(800.0 / wide.small_w, 400.0 / wide.small_h);
}

TEST(BlurPlan, HighQualityRunsMorePasses) {
  sdl::BlurPlan low = sdl::plan_blur(400, 400, BlurQuality::low, 1, 0.1);
  sdl::BlurPlan high = sdl::plan_blur(400, 400, BlurQuality::high, 1, 0.1);
  EXPECT_GT(high.passes, low.passes);
  EXPECT_TRUE(high.halving);
}

TEST(SdlBlur, SoftensAnEdgeAndKeepsTheFarSides) {
  for (BlurQuality q : {BlurQuality::low, BlurQuality::high}) {
    // A fresh rig for each quality keeps the second blur from starting with anything the first
    // left behind.
    SdlRig rig;
    SdlCanvas& cv = rig.canvas();
    int s = cv.surface_create(64, 64);
    cv.begin_frame();
    ASSERT_TRUE(cv.surface_set_target(s));
    cv.clear(c_black, 1);
    RectCmd white;
    // The white half begins at x 32, so the edge lies between columns 31 and 32. The colours are
    // left at the command's defaults, which the bright checks below rely on being white.
    white.x1 = 32, white.y1 = 0, white.x2 = 63, white.y2 = 63;
    cv.rect(white);
    cv.surface_reset_target();
    // The blur changes the surface in place, and it runs after the target went back to the frame.
    cv.blur(s, q, 1, 0.1);
    SurfaceCmd d;
    d.surface = s;
    cv.surface_draw(d);
    cv.end_frame();
    Image img = rig.screenshot();
    int edge_l = rgb_at(img, 30, 32).r, edge_r = rgb_at(img, 33, 32).r;
    EXPECT_GT(edge_l, 20) << "light bleeds left of the edge, quality " << int(q);
    EXPECT_LT(edge_r, 235) << "dark bleeds right of the edge, quality " << int(q);
    // Columns 2 and 61 are about thirty pixels from the edge and must keep their black and white.
    // They are also close to the surface's sides, so sampling that wrapped round to the opposite
    // side would show here.
    EXPECT_LT(rgb_at(img, 2, 32).r, 20) << int(q);
    EXPECT_GT(rgb_at(img, 61, 32).r, 235) << int(q);
    EXPECT_EQ(rgb_at(img, 61, 32).a, 255) << "an opaque surface stays opaque";
  }
}

}  // namespace
}  // namespace vpet::sdltest
