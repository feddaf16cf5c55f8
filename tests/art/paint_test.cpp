/*
 * Checks the drawing primitives on tiny images whose right answer can be counted by hand. The
 * tests go from colour conversion and blending through shapes to finishing steps, character art
 * and the seeded dice. Most draw into a fresh transparent image and then probe single pixels,
 * count the visible ones or test for mirror symmetry, so a shape that is shifted by one pixel or
 * has lost an edge is noticed.
 */
#include "art/paint.h"

#include <gtest/gtest.h>

#include <set>

namespace vpet::paint {
namespace {

int opaque_count(const Image& img) {
  int n = 0;
  // Any alpha above zero counts, so faint edge pixels are included.
  for (Pixel p : img.px) n += alpha_of(p) > 0;
  return n;
}

// Each pixel is compared with its partner across both axes, so a shape must be centred in its
// image to pass.
bool mirror_symmetric(const Image& img) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y) != img.at(img.w - 1 - x, y) || img.at(x, y) != img.at(x, img.h - 1 - y)) return false;
  return true;
}

TEST(PaintColours, ConversionToTheGameColourKeepsEachChannel) {
  // The game keeps red in the low byte, pictures keep it in the high byte.
  EXPECT_EQ(to_colour(element_pixel(1)), make_colour_rgb(255, 88, 0));
  EXPECT_EQ(to_colour(rarity_pixel(4)), make_colour_rgb(255, 160, 64));
  EXPECT_EQ(from_colour(c_red), rgb(255, 0, 0));
  // Without the second argument the result is opaque, as the line above shows; here the given
  // alpha is carried over.
  EXPECT_EQ(from_colour(make_colour_rgb(38, 197, 231), 100), rgba(38, 197, 231, 100));
}

TEST(PaintColours, OutOfRangeIndicesClampToTheNearestEntry) {
  EXPECT_EQ(element_pixel(-4), element_pixels[0]);
  EXPECT_EQ(element_pixel(7), element_pixels[6]);
  EXPECT_EQ(rarity_pixel(-1), rarity_pixels[0]);
  EXPECT_EQ(rarity_pixel(99), rarity_pixels[5]);
}

struct BlendCase {
  const char* what;
  Pixel under, over, expect;
};

TEST(PaintBlend, SourceOverMixesByAlpha) {
  const BlendCase cases[] = {
      {"opaque covers", rgb(10, 20, 30), rgb(200, 100, 50), rgb(200, 100, 50)},
      {"transparent leaves", rgb(10, 20, 30), rgba(200, 100, 50, 0), rgb(10, 20, 30)},
      {"onto nothing keeps the source", 0, rgba(200, 100, 50, 128), rgba(200, 100, 50, 128)},
      {"half over opaque mixes", rgb(0, 0, 0), rgba(255, 255, 255, 128), rgb(128, 128, 128)},
  };
  for (const auto& c : cases) {
    // In the half case white at alpha 128 over black gives 255 * 128 / 255 = 128 in each channel.
    // Over an empty pixel the source must survive unchanged, not be darkened towards black.
    Image img(1, 1, c.under);
    blend(img, 0, 0, c.over);
    EXPECT_EQ(img.at(0, 0), c.expect) << c.what;
  }
}

TEST(PaintBlend, BlitHonoursOpacityAndClipsAtTheEdges) {
  Image dst(3, 3, rgb(0, 0, 0));
  Image src(2, 2, rgb(255, 255, 255));
  // Each blit lands just one source pixel inside the 3x3 target: this one at the bottom right
  // corner, the next at the top left, where half of 255 rounds to 128. The middle must stay
  // untouched.
  blit(dst, src, 2, 2, 1.0);
  blit(dst, src, -1, -1, 0.5);
  EXPECT_EQ(dst.at(2, 2), rgb(255, 255, 255));
  EXPECT_EQ(dst.at(0, 0), rgb(128, 128, 128));
  EXPECT_EQ(dst.at(1, 1), rgb(0, 0, 0));
}

TEST(PaintShapes, CirclesAndEllipsesAreSymmetricAndOfTheRightArea) {
  Image circle(16, 16);
  fill_circle(circle, 8, 8, 6, rgb(255, 0, 0));
  EXPECT_TRUE(mirror_symmetric(circle));
  // The area is pi * 6 * 6, about 113, and the tolerance allows for the stepped rim.
  EXPECT_NEAR(opaque_count(circle), 3.14159 * 36, 12);
  Image ellipse(16, 16);
  fill_ellipse(ellipse, 8, 8, 7, 3, rgb(255, 0, 0));
  EXPECT_TRUE(mirror_symmetric(ellipse));
  EXPECT_NEAR(opaque_count(ellipse), 3.14159 * 21, 8);
}

TEST(PaintShapes, OutlinedShapesAreOnePixelRings) {
  Image ring(16, 16);
  circle_outline(ring, 8, 8, 6, rgb(255, 0, 0));
  EXPECT_TRUE(mirror_symmetric(ring));
  EXPECT_EQ(alpha_of(ring.at(8, 8)), 0);
  // The centre is 8 and the radius 6, so the ring's leftmost column is 2.
  EXPECT_NE(alpha_of(ring.at(2, 8)), 0);
  Image box(8, 8);
  rect_outline(box, 1, 1, 6, 6, rgb(0, 255, 0));
  // A 6x6 border has 4 * 6 pixels less the 4 corners counted twice, which is 20.
  EXPECT_EQ(opaque_count(box), 20);
  EXPECT_EQ(alpha_of(box.at(3, 3)), 0);
}

TEST(PaintShapes, RoundedCornersAreCutButEdgesStayStraight) {
  Image img(10, 10);
  fill_round_rect(img, 0, 0, 10, 10, 3, rgb(0, 0, 255));
  EXPECT_EQ(alpha_of(img.at(0, 0)), 0);
  EXPECT_EQ(alpha_of(img.at(9, 9)), 0);
  EXPECT_NE(alpha_of(img.at(0, 5)), 0);
  EXPECT_NE(alpha_of(img.at(5, 0)), 0);
  EXPECT_TRUE(mirror_symmetric(img));
}

TEST(PaintShapes, LinesIncludeBothEnds) {
  struct Case {
    int x0, y0, x1, y1, pixels;
  };
  // A line has one pixel for each step along its longer axis plus the starting one: from 7,2 to
  // 0,5 is 7 steps and 8 pixels. Equal ends give a single pixel.
  for (Case c : {Case{0, 0, 7, 0, 8}, {1, 1, 6, 6, 6}, {7, 2, 0, 5, 8}, {3, 3, 3, 3, 1}}) {
    Image img(8, 8);
    line(img, c.x0, c.y0, c.x1, c.y1, rgb(9, 9, 9));
    EXPECT_NE(alpha_of(img.at(c.x0, c.y0)), 0);
    EXPECT_NE(alpha_of(img.at(c.x1, c.y1)), 0);
    EXPECT_EQ(opaque_count(img), c.pixels) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
  }
}

TEST(PaintShapes, PolygonFillsItsArea) {
  Image img(10, 10);
  // Corners are given on pixel edges, so 10 is the far border of the image and the triangle covers
  // half of its 100 pixels.
  fill_polygon(img, {{0, 0}, {10, 0}, {0, 10}}, rgb(1, 2, 3));
  EXPECT_NEAR(opaque_count(img), 50, 6);
  EXPECT_NE(alpha_of(img.at(1, 1)), 0);
  EXPECT_EQ(alpha_of(img.at(8, 8)), 0);
}

TEST(PaintShapes, DrawingPartlyOutsideTheImageClips) {
  Image img(4, 4);
  fill_rect(img, -5, -5, 7, 7, rgb(1, 1, 1));
  fill_circle(img, 3, 3, 9, rgb(2, 2, 2));
  thick_line(img, -10, -10, 20, 20, 3, rgb(3, 3, 3));
  line(img, -10, 2, 20, 2, rgb(4, 4, 4));
  fill_polygon(img, {{-9, -9}, {30, 1}, {2, 30}}, rgb(5, 5, 5));
  EXPECT_EQ(img.px.size(), 16u);
}

TEST(PaintFinish, OutlineRingsAShapeWithoutCoveringIt) {
  for (bool corners : {false, true}) {
    Image img(5, 5);
    img.set(2, 2, rgb(255, 255, 255));
    outline(img, pal::ink, corners);
    EXPECT_EQ(img.at(2, 2), rgb(255, 255, 255));
    // The ring adds the 4 side neighbours to the single pixel, or all 8 neighbours when corners
    // are asked for.
    EXPECT_EQ(opaque_count(img), corners ? 9 : 5);
    EXPECT_EQ(img.at(2, 1), pal::ink);
    EXPECT_EQ(img.at(1, 1) == pal::ink, corners);
  }
}

TEST(PaintFinish, ShadingLightsTheTopLeftAndDarkensTheBottomRight) {
  Image img(6, 6);
  fill_rect(img, 1, 1, 4, 4, rgb(100, 100, 100));
  shade_top_left(img);
  EXPECT_GT(red_of(img.at(1, 1)), 100);
  EXPECT_LT(red_of(img.at(4, 4)), 100);
  // Only the rim of the block, which spans 1 to 4, may change; its inside keeps the base colour.
  EXPECT_EQ(img.at(2, 2), rgb(100, 100, 100));
}

TEST(PaintFinish, DitherCoverageFollowsTheLevel) {
  for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    int on = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) on += dither_on(x, y, t);
    // The pattern is judged over one 4x4 block, so level 0.25 must light exactly 4 of 16 pixels, 0
    // none and 1 all of them.
    EXPECT_EQ(on, int(t * 16)) << t;
  }
}

TEST(PaintFinish, ScaleUpRepeatsEachPixel) {
  Image img(2, 1);
  img.set(0, 0, rgb(255, 0, 0));
  img.set(1, 0, rgb(0, 0, 255));
  Image big = scale_up(img, 3);
  ASSERT_EQ(big.w, 6);
  ASSERT_EQ(big.h, 3);
  // At factor 3 source column 0 fills columns 0 to 2 and column 1 starts at 3, so these two probes
  // sit on either side of the seam.
  EXPECT_EQ(big.at(2, 2), rgb(255, 0, 0));
  EXPECT_EQ(big.at(3, 0), rgb(0, 0, 255));
}

TEST(PaintRows, CharactersMapThroughTheKeyAndDotsStayClear) {
  Image img(4, 2);
  // Each string is a row and each character a column. The second row is shorter than the first and
  // starts with a space, which also leaves its pixel clear.
  draw_rows(img, 0, 0, {"ab.a", " b?"}, {{'a', rgb(1, 0, 0)}, {'b', rgb(0, 2, 0)}});
  EXPECT_EQ(img.at(0, 0), rgb(1, 0, 0));
  EXPECT_EQ(img.at(1, 1), rgb(0, 2, 0));
  EXPECT_EQ(img.at(2, 0), 0u);
  EXPECT_EQ(img.at(0, 1), 0u);
  EXPECT_EQ(img.at(2, 1), 0u) << "a character missing from the key draws nothing";
}

TEST(PaintDice, SameSeedSameDrawsAndRangesHitBothEnds) {
  Dice a(42), b(42), c(43);
  std::vector<std::uint32_t> da, db, dc;
  for (int i = 0; i < 16; ++i) da.push_back(a.next()), db.push_back(b.next()), dc.push_back(c.next());
  EXPECT_EQ(da, db);
  EXPECT_NE(da, dc);
  Dice d(7);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // Both ends are inclusive, so -2 to 3 has six possible values. The seed is fixed, so the 400
    // draws are the same on each run and the count at the end cannot fail by chance.
    int v = d.range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
    double r = d.real();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  EXPECT_EQ(seen.size(), 6u);
}

}  // namespace
}  // namespace vpet::paint
