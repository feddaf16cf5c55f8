/*
 * Tests the runtime's random generator at two levels: the raw 64-bit draws, and the mappings from
 * a draw to a fraction, a whole number, a range or a shuffle. Raw draws are compared with pinned
 * outputs and with ReferenceGenerator, which computes the same sequence in another way. The
 * mappings are mostly tested with script(), which queues chosen raw values that next() hands out
 * before the generator's own. draws() then shows how many raw values a call used; that count
 * matters because an extra draw would shift every later result of a seed.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/random.h"

namespace vpet::rt {
namespace {

using u64 = std::uint64_t;
// The largest raw draw, which a mapping must turn into its top result.
constexpr u64 all_ones = ~u64{0};
// The smallest draw kept for any range below 2^32 outcomes (raw 0 is rejected
// whenever the count of outcomes is not a power of two).
constexpr u64 low_raw = u64{1} << 32;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// A second, independent reading of the published algorithms: named state
// words, shifts in place of the small multiplications, and no 128-bit type.
struct ReferenceGenerator {
  // The four state words in the order that Random::state() lists them, as both are filled from
  // successive splitmix outputs.
  u64 a, b, c, d;

  // Advances x through the reference, so successive calls with the same variable give successive
  // outputs.
  static u64 splitmix(u64& x) {
    x = x + 0x9E3779B97F4A7C15ULL;
    u64 z = x;
    z ^= z >> 30;
    z *= 0xBF58476D1CE4E5B9ULL;
    z ^= z >> 27;
    z *= 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return z;
  }

  // The four calls must stay in this order, since each one moves x on for the next.
  explicit ReferenceGenerator(std::int64_t seed) {
    u64 x = static_cast<u64>(seed);
    a = splitmix(x);
    b = splitmix(x);
    c = splitmix(x);
    d = splitmix(x);
  }

  // One step of xoshiro256**. The output and t are both taken from b before the state changes. The
  // XOR lines build on each other's results, so swapping them gives another sequence.
  u64 next() {
    const u64 times5 = (b << 2) + b;
    const u64 rotated = std::rotl(times5, 7);
    const u64 out = (rotated << 3) + rotated;
    const u64 t = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= t;
    d = std::rotl(d, 45);
    return out;
  }

  // The 128-bit product of x and y as two 64-bit words, from 32-bit halves.
  static void mul(u64 x, u64 y, u64& hi, u64& lo) {
    const u64 xl = x & 0xffffffffULL, xh = x >> 32, yl = y & 0xffffffffULL, yh = y >> 32;
    const u64 ll = xl * yl, lh = xl * yh, hl = xh * yl, hh = xh * yh;
    // Adds three values below 2^32, so the sum cannot overflow; its upper half is the carry into
    // hi.
    const u64 mid = (ll >> 32) + (lh & 0xffffffffULL) + (hl & 0xffffffffULL);
    lo = (mid << 32) | (ll & 0xffffffffULL);
    hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
  }

  // Picks a whole number in 0..m from the high word of draw * (m + 1). m must be below 2^64 - 1,
  // or range wraps to 0 and the modulo divides by zero.
  u64 irandom(u64 m) {
    const u64 range = m + 1;
    // 2^64 mod range, which equals (2^64 - range) mod range.
    const u64 threshold = (all_ones % range + 1) % range;
    u64 hi, lo;
    do {
      mul(next(), range, hi, lo);
    } while (lo < threshold);
    return hi;
  }
};

struct FirstOutputs {
  std::int64_t seed;
  std::array<u64, 4> state;
  std::array<u64, 4> outputs;
};

TEST(Random, FirstOutputsOfASeedArePinned) {
  const FirstOutputs cases[] = {
      // The state for seed 0 is splitmix64's published first four outputs.
      {0,
       {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL, 0xf88bb8a8724c81ecULL},
       {0x99ec5f36cb75f2b4ULL, 0xbf6e1f784956452aULL, 0x1a5f849d4933e6e0ULL, 0x6aa594f1262d2d2cULL}},
      {1,
       {0x910a2dec89025cc1ULL, 0xbeeb8da1658eec67ULL, 0xf893a2eefb32555eULL, 0x71c18690ee42c90bULL},
       {0xb3f2af6d0fc710c5ULL, 0x853b559647364ceaULL, 0x92f89756082a4514ULL, 0x642e1c7bc266a3a7ULL}},
      {-7,
       {0x6c1e186443822970ULL, 0x7a87f4dabcf192aaULL, 0xe8313fe1d7350611ULL, 0x28ceb6e1eddad0c2ULL},
       {0xf305399b3b63f2c2ULL, 0xd693dd0a37ae5bdcULL, 0x736e8338a3f226b9ULL, 0x6a0da5410c1bdfa1ULL}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    Random r;
    r.seed(c.seed);
    EXPECT_EQ(r.state(), c.state);
    ReferenceGenerator ref(c.seed);
    // Every draw is checked against the pinned value and the reference, so an error shared by both
    // generators still shows.
    for (u64 expected : c.outputs) {
      const u64 got = r.next();
      EXPECT_EQ(got, expected);
      EXPECT_EQ(got, ref.next());
    }
  }
}

TEST(Random, LongRunsAgreeWithTheReference) {
  // The extreme seeds check the conversion from signed to unsigned.
  for (std::int64_t seed : {std::int64_t{0}, std::int64_t{99}, std::int64_t{-123456789},
                            std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Random r;
    r.seed(seed);
    ReferenceGenerator ref(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.next(), ref.next()) << "draw " << i;
  }
}

TEST(Random, ReseedingRestartsTheSequence) {
  Random r;
  r.seed(5);
  const u64 first = r.next();
  // Moves the generator on, so that the reseed has something to undo.
  r.next();
  r.seed(5);
  EXPECT_EQ(r.next(), first);
}

TEST(Random, IrandomAgreesWithAReferenceWithoutWideProducts) {
  // Tops around powers of two and near 2^64, where the rejection threshold is largest.
  const double tops[] = {0, 1, 2, 2.7, 5, 6, 100, 1e6, 4294967295.0, 4294967296.0, 9007199254740992.0,
                         1e18, 9.3e18, 1.8e19};
  Random r;
  r.seed(2024);
  ReferenceGenerator ref(2024);
  for (int round = 0; round < 200; ++round) {
    // Both generators run through all tops without a reseed. One rejection more or less on either
    // side would put them out of step and fail the draws that follow.
    for (double n : tops) {
      const u64 m = static_cast<u64>(std::floor(n));
      // Results above 2^53 may not fit a double exactly, so the reference's result is rounded in
      // the same way before comparing.
      ASSERT_EQ(r.irandom(n), static_cast<double>(ref.irandom(m))) << "n " << n << " round " << round;
    }
  }
}

TEST(Random, MappingsFromASeedArePinned) {
  Random r;
  r.seed(12345);
  // The calls in this test share one sequence, so their order and number are part of what is
  // pinned.
  EXPECT_EQ(r.random(1.0), 0.74380816315658937);
  const double irandoms[] = {1, 10, 0, 6, 0};
  for (double v : irandoms) EXPECT_EQ(r.irandom(10), v);
  const double ranges[] = {-2, -1, -1, 3, 2};
  // The bounds 3.5 and -3 are swapped and rounded inward, which gives the whole numbers -3..3.
  for (double v : ranges) EXPECT_EQ(r.irandom_range(3.5, -3), v);
}

TEST(Random, RandomScalesTheTop53Bits) {
  struct Case {
    u64 raw;
    double r;
    double expected;
  };
  // The result is (raw >> 11) * 2^-53 * r. For raw 2^63 and r 10 that is 2^52 / 2^53 * 10 = 5. A
  // NaN or infinite r gives 0.
  const Case cases[] = {
      {0, 10, 0},
      {u64{1} << 63, 10, 5},
      {u64{1} << 11, 1, 0x1p-53},
      {(u64{1} << 11) - 1, 1, 0},  // the low 11 bits never count
      {all_ones, 1, 1 - 0x1p-53},  // stays below r
      {u64{1} << 63, -4, -2},
      {u64{1} << 63, nan, 0},
      {u64{1} << 63, inf, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("raw " + std::to_string(c.raw) + " r " + std::to_string(c.r));
    Random r;
    r.script({c.raw});
    EXPECT_EQ(r.random(c.r), c.expected);
    // The draw is used up even when r makes the result 0, so the sequence does not depend on the
    // argument.
    EXPECT_EQ(r.draws(), 1u);
  }
}

TEST(Random, IrandomCoversZeroToFloorOfN) {
  struct Case {
    double n;
    double top;  // what the largest raw draw gives
  };
  const Case cases[] = {{0, 0}, {0.999, 0}, {1, 1}, {2.7, 2}, {10, 10}, {-5, 0}, {-0.5, 0}, {nan, 0}, {inf, 0},
                        {-inf, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("n " + std::to_string(c.n));
    Random r;
    // For n = 10 there are 11 outcomes: 2^32 * 11 is below 2^64, so the high word is 0, and (2^64
    // - 1) * 11 has the high word 10. Neither low word is small enough to be rejected.
    r.script({low_raw, all_ones});
    EXPECT_EQ(r.irandom(c.n), 0);
    EXPECT_EQ(r.irandom(c.n), c.top);
    // Every call draws exactly once here, also when the only result is 0.
    EXPECT_EQ(r.draws(), 2u);
  }
}

TEST(Random, IrandomRejectsTheBiasedLowProducts) {
  // For 3 outcomes the threshold is 2^64 mod 3 = 1, so raw 0 (product 0) is
  // rejected and the next draw decides.
  Random r;
  // The second value decides: (2^64 - 1) * 3 has the high word 2, the top result.
  r.script({0, all_ones});
  EXPECT_EQ(r.irandom(2), 2);
  EXPECT_EQ(r.draws(), 2u);
  // For a power of two there is no bias and raw 0 is kept.
  Random p;
  p.script({0, all_ones});
  EXPECT_EQ(p.irandom(3), 0);
  EXPECT_EQ(p.draws(), 1u);
}

TEST(Random, IrandomStaysWithinItsRangeForEverySeed) {
  for (std::int64_t seed = -20; seed < 20; ++seed) {
    Random r;
    r.seed(seed);
    for (int i = 0; i < 200; ++i) {
      const double n = i * 0.37;
      const double v = r.irandom(n);
      ASSERT_GE(v, 0);
      ASSERT_LE(v, std::floor(n));
      // Checks that the result is a whole number.
      ASSERT_EQ(v, std::floor(v));
    }
  }
}

TEST(Random, RawForIrandomGivesTheWantedResultInOneDraw) {
  struct Case {
    u64 k;
    double n;
  };
  // In each case k is at most floor(n), as no draw could give a larger result.
  // 18446744073709549568 is 2^64 - 2048, the largest double below 2^64.
  const Case cases[] = {{0, 0}, {0, 2}, {1, 2}, {2, 2}, {2, 2.9}, {6, 6}, {3, 9}, {123456, 1e6},
                        {999999999999, 1e18}, {0, 1.8e19}, {18446744073709549568ULL, 1.8446744073709550e19},
                        // Past 2^64 the top stays just below it, so the range's size still fits.
                        {0, 1e300}, {all_ones - 1, 1e300}};
  for (const auto& c : cases) {
    SCOPED_TRACE("k " + std::to_string(c.k) + " n " + std::to_string(c.n));
    Random r;
    r.script({Random::raw_for_irandom(c.k, c.n)});
    EXPECT_EQ(r.irandom(c.n), static_cast<double>(c.k));
    // The raw value must also escape rejection; otherwise a second draw would follow and a
    // scripted test would lose its place.
    EXPECT_EQ(r.draws(), 1u);
  }
}

TEST(Random, IrandomRangeSwapsBoundsAndRoundsThemInward) {
  struct Case {
    double a, b;
    double low, high;  // results of the smallest and the largest raw draw
  };
  // The lower bound is rounded up and the upper one down, so -2.5 and -0.5 leave -2..-1. NaN and
  // infinite bounds count as 0, hence 2 and infinity give 0..2.
  const Case cases[] = {
      {1, 5, 1, 5},      {5, 1, 1, 5},       {1.5, 4.5, 2, 4},     {4.5, 1.5, 2, 4},     {-2.5, -0.5, -2, -1},
      {3, 3, 3, 3},      {-3, 3.5, -3, 3},   {1, 1 + 7 / 2.0, 1, 4}, {nan, 4, 0, 4},     {2, inf, 0, 2},
      // No whole number between the bounds: the lower bound rounded up.
      {1.2, 1.8, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("a " + std::to_string(c.a) + " b " + std::to_string(c.b));
    Random r;
    r.script({low_raw, all_ones});
    EXPECT_EQ(r.irandom_range(c.a, c.b), c.low);
    EXPECT_EQ(r.irandom_range(c.a, c.b), c.high);
    EXPECT_EQ(r.draws(), 2u);
  }
}

TEST(Random, ScriptIsReplayedThenTheGeneratorResumesUntouched) {
  Random r;
  r.seed(77);
  // A twin with the same seed that is never scripted shows where the generator should stand after
  // the script.
  Random untouched;
  untouched.seed(77);
  r.script({10, 20, 30});
  EXPECT_EQ(r.scripted_left(), 3u);
  EXPECT_EQ(r.next(), 10u);
  // Re-seeding does not drop what the test scripted.
  r.seed(77);
  EXPECT_EQ(r.next(), 20u);
  EXPECT_EQ(r.next(), 30u);
  EXPECT_EQ(r.scripted_left(), 0u);
  // This is the fourth draw of r but the first of its generator: scripted values do not advance
  // the state.
  EXPECT_EQ(r.next(), untouched.next());
  EXPECT_EQ(r.next(), untouched.next());
  // Counts three scripted and two generated draws; the reseed in between does not reset the count.
  EXPECT_EQ(r.draws(), 5u);
}

TEST(Random, NewScriptReplacesTheRestOfTheOld) {
  Random r;
  r.script({1, 2, 3});
  r.next();
  r.script({9});
  EXPECT_EQ(r.next(), 9u);
  EXPECT_EQ(r.scripted_left(), 0u);
}

TEST(Random, ShuffleSwapsFromTheEndWithScriptedPicks) {
  std::vector<char> v = {'a', 'b', 'c', 'd'};
  Random r;
  // i = 3 picks 0, i = 2 picks 1, i = 1 picks 0.
  r.script({Random::raw_for_irandom(0, 3), Random::raw_for_irandom(1, 2), Random::raw_for_irandom(0, 1)});
  // The order goes from abcd to dbca (3 with 0), then dcba (2 with 1), then cdba (1 with 0).
  r.shuffle(v);
  EXPECT_EQ(v, (std::vector<char>{'c', 'd', 'b', 'a'}));
  EXPECT_EQ(r.draws(), 3u);
}

TEST(Random, ShuffleOfASeedIsPinnedAndShortListsDrawNothing) {
  std::vector<int> v = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  Random r;
  r.seed(7);
  r.shuffle(v);
  EXPECT_EQ(v, (std::vector<int>{1, 8, 3, 0, 4, 5, 9, 6, 2, 7}));
  std::vector<int> ref_order = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  ReferenceGenerator ref(7);
  // The loop stops at 1, since position 0 has nothing left to swap with and an unsigned i must not
  // go below 0.
  for (u64 i = 9; i >= 1; --i) std::swap(ref_order[i], ref_order[ref.irandom(i)]);
  EXPECT_EQ(v, ref_order);
  for (std::size_t n : {0, 1}) {
    std::vector<int> shortlist(n, 4);
    Random s;
    // An unseeded generator will do, as nothing is drawn from it.
    s.shuffle(shortlist);
    EXPECT_EQ(s.draws(), 0u);
  }
}

TEST(Random, PinnedFreshSeedReplacesTheDevice) {
  Random r;
  r.pin_fresh_seed(31);
  r.seed_fresh();
  Random expected;
  expected.seed(31);
  EXPECT_EQ(r.state(), expected.state());
  // An empty optional removes the pin, so this fresh seed no longer leads to the state of seed 31.
  r.pin_fresh_seed(std::nullopt);
  r.seed_fresh();
  EXPECT_NE(r.state(), expected.state());
}

TEST(Random, PinnedFreshSeedsRepeatAcrossRunsButDifferBetweenCalls) {
  Random a, b;
  a.pin_fresh_seed(31);
  b.pin_fresh_seed(31);
  a.seed_fresh();
  const auto first = a.state();
  a.seed_fresh();
  EXPECT_NE(a.state(), first);
  Random expected;
  // Each fresh seeding after a pin uses the next number: 31 first, then 32.
  expected.seed(32);
  EXPECT_EQ(a.state(), expected.state());
  b.seed_fresh();
  b.seed_fresh();
  EXPECT_EQ(a.state(), b.state());
}

TEST(Random, FreshSeedsDifferBetweenCallsAndGenerators) {
  Random a, b;
  a.seed_fresh();
  const auto first = a.state();
  a.seed_fresh();
  b.seed_fresh();
  EXPECT_NE(a.state(), first);
  EXPECT_NE(a.state(), b.state());
}

}  // namespace
}  // namespace vpet::rt
