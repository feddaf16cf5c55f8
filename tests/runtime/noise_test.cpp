/*
 * Checks the simplex noise of the runtime in its three forms: a SimplexNoise object, the free
 * functions that take a seed, and the overload that goes through a NoiseCache. Some tests pin
 * exact values, so a change in rounding or order of arithmetic shows up. Others check properties
 * over many points: results stay within the asked range, the field has no jumps, and seeds differ.
 * Each test builds its own noise objects, so no state passes between tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/runtime/noise.h"

namespace vpet::rt {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Noise, ValuesOfASeedArePinned) {
  struct Case {
    std::int64_t seed;
    double x, y;
    double expected;
  };
  // Plain arithmetic only, so these hold bit for bit on every machine.
  const Case cases[] = {
      {0, 0.3, 0.7, -0.62224939094513543},
      {0, 12.5, -3.25, -0.40134900478446461},
      {42, 0.3, 0.7, 0.25590506291707538},
      {42, 12.5, -3.25, 0.84465956434143907},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(SimplexNoise(c.seed).noise(c.x, c.y), c.expected);
    // The free function must equal the object's result exactly, which is why EXPECT_EQ is used and
    // no tolerance.
    EXPECT_EQ(simplex2(c.seed, c.x, c.y), c.expected);
  }
  EXPECT_EQ(simplex_octaves(0, 5, 7, 3, 0.5, 0.08, 0, 100), 21.474172967853928);
  EXPECT_EQ(simplex_octaves(42, 5, 7, 3, 0.5, 0.08, 0, 100), 60.191386416327852);
}

TEST(Noise, OctavesStayWithinTheirRange) {
  struct Case {
    int octaves;
    double persistence, scale, lo, hi;
  };
  // With persistence -1 and two octaves the amplitudes add up to 1 - 1 = 0, so dividing by their
  // plain sum could not work. Zero octaves, a thousand octaves, NaN persistence, infinite scale
  // and a reversed range must also end inside the bounds.
  const Case cases[] = {
      {1, 1, 0.08, 0, 100},     {1, 1, 0.05, 110, 180},  {4, 0.5, 0.1, -1, 1},   {6, 2, 0.3, 0, 1},
      {2, -1, 0.2, 0, 100},     {3, 0, 1, 5, 6},         {1, 1, 1, 100, 0},      {0, 1, 0.1, 0, 10},
      {1000, 0.9, 0.01, 0, 10}, {1, nan, 0.1, 0, 10},    {1, 1, inf, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("octaves " + std::to_string(c.octaves) + " persistence " + std::to_string(c.persistence) +
                 " range " + std::to_string(c.lo) + ".." + std::to_string(c.hi));
    const SimplexNoise n(9);
    const double lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
    for (int row = -40; row < 40; ++row) {
      for (int col = -40; col < 40; ++col) {
        const double v = n.octaves(col * 1.37, row * 0.91, c.octaves, c.persistence, c.scale, c.lo, c.hi);
        // A NaN result fails here too, because a comparison with NaN is false.
        ASSERT_GE(v, lo) << col << ", " << row;
        ASSERT_LE(v, hi) << col << ", " << row;
      }
    }
  }
}

TEST(Noise, OneOctaveUsesMostOfItsRange) {
  // A noise squeezed near its middle would leave the game's thresholds unreached.
  const SimplexNoise n(3);
  double lowest = 1, highest = -1;
  for (int i = 0; i < 40000; ++i) {
    // The two steps are unrelated: x creeps up to about 548 while y cycles through 211 values up
    // to 36.33, so the samples fall at many places within the cells.
    const double v = n.noise(i * 0.0137, (i % 211) * 0.173);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, -0.9);
  EXPECT_GT(highest, 0.9);
}

TEST(Noise, OctavesSumFrequencyDoublingLayersNormalisedByAmplitude) {
  const SimplexNoise n(17);
  const double x = 3.3, y = -8.1, s = 0.07;
  // Noise in -1..1 maps to the middle of the range plus half its width times the noise: for 0..100
  // that is 50 + 50 * v.
  EXPECT_DOUBLE_EQ(n.octaves(x, y, 1, 1, s, 0, 100), 50 + 50 * n.noise(x * s, y * s));
  // The second octave doubles the coordinates and weighs 0.5, so the sum is divided by 1 + 0.5 =
  // 1.5. The range 10..20 then gives 15 + 5 * two.
  const double two = (n.noise(x * s, y * s) + 0.5 * n.noise(x * 2 * s, y * 2 * s)) / 1.5;
  EXPECT_DOUBLE_EQ(n.octaves(x, y, 2, 0.5, s, 10, 20), 15 + 5 * two);
  // A reversed range maps -1 to lo all the same.
  EXPECT_DOUBLE_EQ(n.octaves(x, y, 1, 1, s, 100, 0), 50 - 50 * n.noise(x * s, y * s));
}

TEST(Noise, IsSmoothAcrossCellBorders) {
  const SimplexNoise n(5);
  double previous = n.noise(0, 0.25);
  for (int i = 1; i < 20000; ++i) {
    const double v = n.noise(i * 0.001, 0.25 + i * 0.0007);
    // A step is about 0.0012 long, so the limit allows a slope of roughly 16; a jump at a cell
    // border would exceed it.
    ASSERT_LT(std::fabs(v - previous), 0.02) << "step " << i;
    previous = v;
  }
}

TEST(Noise, DifferentSeedsGiveDifferentFields) {
  const SimplexNoise a(0), b(1), c(-1);
  int differ_ab = 0, differ_ac = 0;
  for (int i = 0; i < 100; ++i) {
    const double x = i * 0.61 + 0.1, y = i * 0.29 + 0.2;
    // The comparison adds 1 or 0, which makes this a count of the points that differ.
    differ_ab += std::fabs(a.noise(x, y) - b.noise(x, y)) > 1e-6;
    differ_ac += std::fabs(a.noise(x, y) - c.noise(x, y)) > 1e-6;
  }
  EXPECT_GT(differ_ab, 90);
  EXPECT_GT(differ_ac, 90);
}

TEST(Noise, CacheGivesTheSameValuesAsFreshNoise) {
  NoiseCache cache;
  // More seeds than the cache keeps, revisited, so entries are evicted and rebuilt.
  for (int round = 0; round < 3; ++round) {
    for (std::int64_t seed = 0; seed < 20; ++seed) {
      for (int col = 0; col < 12; ++col) {
        const double expected = SimplexNoise(seed * 100 + 7).octaves(col, 3, 1, 1, 0.08, 0, 100);
        ASSERT_EQ(simplex_octaves(cache, seed * 100 + 7, col, 3, 1, 1, 0.08, 0, 100), expected)
            << "seed " << seed << " col " << col;
        // Checks that the entry found belongs to the asked seed and not to one that had its place
        // before.
        ASSERT_EQ(cache.get(seed * 100 + 7).seed(), seed * 100 + 7);
      }
    }
  }
}

TEST(Noise, BadCoordinatesGiveAValueInRange) {
  const SimplexNoise n(2);
  const double points[][2] = {{nan, 1}, {1, inf}, {-inf, -inf}, {1e300, -1e300}, {1e15, 3}, {-1e15, 1e15}};
  for (const auto& p : points) {
    const double v = n.noise(p[0], p[1]);
    EXPECT_GE(v, -1) << p[0] << ", " << p[1];
    EXPECT_LE(v, 1) << p[0] << ", " << p[1];
  }
  // A NaN coordinate counts as 0.
  EXPECT_EQ(n.noise(nan, 1), n.noise(0, 1));
}

}  // namespace
}  // namespace vpet::rt
