/*
 * Checks the angle, distance and shape-contact helpers. Angles are in degrees and run
 * counter-clockwise on a screen whose y axis points down, so up is 90. Contact counts as a hit
 * throughout, which is why many cases put a shape exactly on a rim or edge and then move it by a
 * hair. Parameterised suites cover the functions with many special inputs, and plain tests cover
 * the rest.
 */
#include "platform/runtime/geometry.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vpet::rt;

namespace {
struct DirCase {
  double x2, y2, dir;  // from (0, 0)
};
class PointDirection : public ::testing::TestWithParam<DirCase> {};
}  // namespace

TEST_P(PointDirection, QuadrantsWithYDown) {
  const DirCase& c = GetParam();
  EXPECT_NEAR(point_direction(0, 0, c.x2, c.y2), c.dir, 1e-12) << c.x2 << "," << c.y2;
  // Repeats the case from another origin to check the range: 0 is included and 360 is not.
  const double d = point_direction(10, 20, 10 + c.x2, 20 + c.y2);
  EXPECT_GE(d, 0);
  EXPECT_LT(d, 360);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointDirection,
                         ::testing::Values(DirCase{1, 0, 0}, DirCase{0, -1, 90}, DirCase{-1, 0, 180},
                                           DirCase{0, 1, 270}, DirCase{1, -1, 45}, DirCase{-1, -1, 135},
                                           DirCase{-1, 1, 225}, DirCase{1, 1, 315}, DirCase{0, 0, 0},
                                           DirCase{1, 1e-300, 0} /* a hair below 0 rounds to 360: answered as 0 */),
    [](const auto& info) { return "x" + vpet::test::case_number(info.param.x2) + "_y" + vpet::test::case_number(info.param.y2); });

namespace {
struct DiffCase {
  double a, b, diff;
};
class AngleDifference : public ::testing::TestWithParam<DiffCase> {};
}  // namespace

// The result is a - b brought into the range above -180 up to and including 180. So 0 - 180 gives
// 180 and not -180, and 181 - 0 gives -179.
TEST_P(AngleDifference, WrapsIntoHalfOpenRangeUpToPlus180) {
  const DiffCase& c = GetParam();
  EXPECT_DOUBLE_EQ(angle_difference(c.a, c.b), c.diff) << c.a << " - " << c.b;
}

INSTANTIATE_TEST_SUITE_P(Cases, AngleDifference,
                         ::testing::Values(DiffCase{10, 350, 20}, DiffCase{350, 10, -20}, DiffCase{180, 0, 180},
                                           DiffCase{0, 180, 180}, DiffCase{90, 270, 180}, DiffCase{270, 90, 180},
                                           DiffCase{720, 0, 0}, DiffCase{-190, 0, 170}, DiffCase{190, 0, -170},
                                           DiffCase{0.5, 359.5, 1}, DiffCase{-540, 0, 180},
                                           DiffCase{179.5, -0.5, 180}, DiffCase{-179.5, 0.5, 180},
                                           DiffCase{181, 0, -179}),
    [](const auto& info) { return vpet::test::case_number(info.param.a) + "_minus_" + vpet::test::case_number(info.param.b); });

TEST(Geometry, LengthdirIsExactOnTheAxes) {
  struct Case {
    double dir, x, y;
  };
  // Compared exactly, because a plain cosine of 90 degrees in radians leaves a tiny remainder
  // instead of 0. Angles outside one turn must reach the same exact values: 810 is two turns plus
  // 90.
  for (const Case& c : {Case{0, 10, 0}, Case{90, 0, -10}, Case{180, -10, 0}, Case{270, 0, 10}, Case{360, 10, 0},
                        Case{-90, 0, 10}, Case{-270, 0, -10}, Case{810, 0, -10}}) {
    EXPECT_EQ(lengthdir_x(10, c.dir), c.x) << c.dir;
    EXPECT_EQ(lengthdir_y(10, c.dir), c.y) << c.dir;
  }
  EXPECT_NEAR(lengthdir_x(10, 60), 5, 1e-12);
  EXPECT_NEAR(lengthdir_y(10, 30), -5, 1e-12);
  // The sine of 225 degrees is negative, and the downward y axis flips it, so the result is about
  // +7.07.
  EXPECT_NEAR(lengthdir_y(10, 225), 10 * std::sqrt(0.5), 1e-12);
}

TEST(Geometry, DistanceAndCirclesCountTouchingAsInside) {
  EXPECT_EQ(point_distance(1, 2, 4, 6), 5);
  EXPECT_TRUE(point_in_circle(3, 4, 0, 0, 5));
  EXPECT_FALSE(point_in_circle(3, 4.0001, 0, 0, 5));
  EXPECT_TRUE(point_in_circle(0, 0, 0, 0, 0));
  // A negative radius contains nothing, not even its centre. Comparing squared distances alone
  // would accept this case, since -1 squared is 1.
  EXPECT_FALSE(point_in_circle(0, 0, 0, 0, -1));
  // The radii 2 and 3 add up to the distance of 5, so the circles just touch.
  EXPECT_TRUE(circles_overlap(0, 0, 2, 5, 0, 3));
  EXPECT_FALSE(circles_overlap(0, 0, 2, 5.001, 0, 3));
  // Comparisons with NaN are false, so the test has to be phrased so that false means outside.
  EXPECT_FALSE(point_in_circle(std::nan(""), 0, 0, 0, 5));
}

namespace {
struct SegCase {
  const char* what;
  double x1, y1, x2, y2, cx, cy, r;
  bool touches;
};
class SegmentCircle : public ::testing::TestWithParam<SegCase> {};
}  // namespace

TEST_P(SegmentCircle, TouchesAtEndsAndTangents) {
  const SegCase& c = GetParam();
  // Contact depends on the point of the segment nearest to the centre, not of the endless line.
  // From (6, 0) to (10, 0) that point is 6 away, so radius 5 misses although the line runs through
  // the centre. A segment of zero length is its single point: (3, 4) is 5 from the origin and
  // touches.
  EXPECT_EQ(segment_circle(c.x1, c.y1, c.x2, c.y2, c.cx, c.cy, c.r), c.touches) << c.what;
  // The direction of the segment does not matter.
  EXPECT_EQ(segment_circle(c.x2, c.y2, c.x1, c.y1, c.cx, c.cy, c.r), c.touches) << c.what << " reversed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentCircle,
    ::testing::Values(SegCase{"end point on the rim", 0, 0, 5, 0, 10, 0, 5, true},
                      SegCase{"end point just short of the rim", 0, 0, 5, 0, 10, 0, 4.999, false},
                      SegCase{"tangent", -10, 5, 10, 5, 0, 0, 5, true},
                      SegCase{"just missing a tangent", -10, 5, 10, 5, 0, 0, 4.99, false},
                      SegCase{"through the centre", -10, 0, 10, 0, 0, 0, 1, true},
                      SegCase{"the line would hit but the segment stops short", 6, 0, 10, 0, 0, 0, 5, false},
                      SegCase{"inside the circle entirely", -1, 0, 1, 0, 0, 0, 5, true},
                      // The line x + y = 10 passes 7.0710678 from the origin.
                      SegCase{"diagonal reaching the circle", 0, 10, 10, 0, 0, 0, 7.0711, true},
                      SegCase{"diagonal missing by a hair", 0, 10, 10, 0, 0, 0, 7.07, false},
                      SegCase{"diagonal far", 0, 10, 10, 0, -3, -3, 7.0, false},
                      SegCase{"a point segment on the rim", 3, 4, 3, 4, 0, 0, 5, true},
                      SegCase{"a point segment outside", 3, 4.1, 3, 4.1, 0, 0, 5, false}),
    [](const auto& info) { return vpet::test::case_name(info.param.what); });

TEST(Geometry, SegmentAndPointAgainstABox) {
  // The box includes its edges and corners, so contact there counts as inside.
  const Box b{0, 0, 10, 10};
  EXPECT_TRUE(point_in_box(10, 10, b));
  EXPECT_FALSE(point_in_box(10.01, 5, b));
  EXPECT_TRUE(segment_box(-5, 5, 15, 5, b));     // straight through
  EXPECT_TRUE(segment_box(2, 2, 3, 3, b));       // inside
  EXPECT_TRUE(segment_box(-5, 10, 0, 10, b));    // ends on the corner
  EXPECT_TRUE(segment_box(10, -5, 10, 15, b));   // along an edge
  EXPECT_FALSE(segment_box(-5, 11, 15, 11, b));  // parallel, outside
  EXPECT_FALSE(segment_box(11, 0, 20, 5, b));    // to the right
  // This segment lies on x + y = -0.5 and passes outside the corner (0, 0). Its x and y ranges
  // both overlap the box, so comparing ranges alone would report a hit.
  EXPECT_FALSE(segment_box(-1, 0.5, 0.5, -1, b));  // passes the corner without entering
  // The centre is 3 and 4 away from the nearest corner, so the distance is 5.
  EXPECT_TRUE(box_circle(b, 13, 14, 5));         // corner (10, 10) on the rim
  EXPECT_FALSE(box_circle(b, 13, 14, 4.9));
  // With its centre inside the box, even a circle of radius 0 touches.
  EXPECT_TRUE(box_circle(b, 5, 5, 0));
}
