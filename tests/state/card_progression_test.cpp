/*
 * Exercises card progression on built tables: experience to level, a monster's proficiency with a
 * card, evolution into a card of the next rarity, and a card's worth. Evolution is tested in two
 * layers. get_card_evolve_factor gives a candidate one weight with the added foods and one
 * without, and get_card_evolution rounds the weights, keeps the five heaviest and picks one with
 * at most one draw. Scripted draws make that pick predictable, so a change to a weight or to the
 * order of equal weights shows up as another card.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/game_math.h"
#include "state/card_progression.h"
#include "state/pick_fixture.h"
#include "support/catalogue_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::BuiltTables;
using test::Draw;
using test::script_draws;

// The pool is indexed by card id with one slot per catalogue row, so card must be a whole number
// from 0 to t.bullets - 1. The other slots stay at 0, and a lookup of the wrong card therefore
// reads as level 0.
MonsterRecord record_with_xp(const BuiltTables& t, double card, double xp) {
  MonsterRecord m;
  m.card_pool_xp.assign(std::size_t(t.bullets), 0);
  m.card_pool_xp[std::size_t(card)] = xp;
  return m;
}

TEST(GameMath, HalvesRoundAwayFromZero) {
  // 92.5 to 93 rules out rounding halves to even, and -2.5 to -3 rules out floor(x + 0.5), which
  // gives -2. The last case passes for either sign of zero, since -0.0 == 0.0.
  const struct {
    double in, out;
  } cases[] = {{91.5, 92}, {92.5, 93}, {0.5, 1}, {-0.5, -1}, {-2.5, -3}, {2.4999999999999996, 2},
               {9.600000000000001, 10}, {7.5, 8}, {0, 0}, {-0.4, -0.0}};
  for (const auto& c : cases) EXPECT_EQ(round_nearest(c.in), c.out) << c.in;
  EXPECT_TRUE(std::isnan(round_nearest(NAN)));
}

TEST(CardProgression, LevelThresholdsAreTheRequirementTimesTheRarityMultiplier) {
  BuiltTables t;
  // One card of each rarity 0..4.
  const double cards[] = {1, 55, 91, 109, 133};
  for (double card : cards) {
    const double m = t.st.card_upgrade_req_multiplier[std::size_t(t.cat.bullet[std::size_t(card)].rarity)];
    // Thresholds are inclusive: at the exact product the level is i + 1, and one representable
    // double lower it is still i. For card 133 the last one is 189 x 2.5 = 472.5.
    for (int i = 0; i < 5; ++i) {
      const double threshold = t.st.card_upgrade_req[std::size_t(i)] * m;
      EXPECT_EQ(get_card_level(t.cat, t.st, record_with_xp(t, card, threshold), card), i + 1)
          << "card " << card << " at " << threshold;
      EXPECT_EQ(get_card_level(t.cat, t.st, record_with_xp(t, card, std::nextafter(threshold, 0.0)), card), i)
          << "card " << card << " just below " << threshold;
    }
  }
}

TEST(CardProgression, LevelCases) {
  BuiltTables t;
  // Plain numbers stand here, so a change to the requirement table is noticed, whereas the test
  // above would simply follow it. Past the last threshold the level stays 5, and negative
  // experience gives 0.
  const struct {
    double card, xp, level;
  } cases[] = {
      {1, 0, 0},       {1, 0.5, 0},    {1, 1, 1},        {1, 4.99, 1},      {1, 5, 2},
      {1, 188.99, 4},  {1, 189, 5},    {1, 5000, 5},     {1, -3, 0},        {55, 1.1999, 0},
      {55, 1.2, 1},    {133, 2.5, 1},  {133, 12.5, 2},   {133, 52.5, 3},    {133, 155, 4},
      {133, 472.4, 4}, {133, 472.5, 5},
      // 189 x 1.6 is 302.40000000000003: the literal 302.4 falls just short.
      {91, 302.4, 4},  {91, 302.40000000000003, 5},
  };
  for (const auto& c : cases)
    EXPECT_EQ(get_card_level(t.cat, t.st, record_with_xp(t, c.card, c.xp), c.card), c.level)
        << "card " << c.card << " xp " << c.xp;
}

TEST(CardProgression, LevelOfAnUnknownCardIsZeroWithALogLine) {
  BuiltTables t;
  MonsterRecord m;
  // 500 lies above the 472.5 that takes card 133 to level 5, so a bad id that reached a real slot
  // would not read as 0. The ids tried are below the range, one past the last row, between two
  // rows, and NaN.
  m.card_pool_xp.assign(std::size_t(t.bullets), 500);
  LogCapture log;
  for (double bad : {-1.0, 197.0, 1.5, double(NAN)}) EXPECT_EQ(get_card_level(t.cat, t.st, m, bad), 0);
  EXPECT_EQ(log.count("get_card_level"), 4);
}

TEST(CardProgression, ProficiencyForTheAskersClasses) {
  BuiltTables t;
  // Scores run from 0 to 4 around a neutral 2. Card 133 has Fire in both element fields and counts
  // double: class 1 alone scores 4 with it but 3 with card 1, and the opposing class 2 scores 0
  // and 1. With classes 1/3 on card 164 the match on Fire and the clash of Earth with Wind cancel
  // out at 2. A first class of 0 makes the second irrelevant.
  const struct {
    double c1, c2, card, expected;
  } cases[] = {
      // No leading element: neutral with every card.
      {0, 0, 133, 2}, {0, 0, 1, 2}, {0, 4, 164, 2},
      // 133 is pure Fire, 1 is Fire only, 164 Fire and Wind.
      {1, 1, 133, 4}, {1, 0, 133, 4}, {1, 1, 1, 3}, {1, 0, 1, 3},
      {2, 0, 133, 0}, {2, 2, 133, 0}, {2, 0, 1, 1},
      {1, 3, 164, 2}, {1, 3, 133, 3}, {3, 1, 133, 3},
      // Both the element and its opposite among the classes.
      {1, 2, 133, 2}, {2, 1, 133, 2},
      {1, 4, 164, 4}, {2, 3, 164, 0}, {4, 1, 164, 4},
  };
  for (const auto& c : cases) {
    const CardJudge asker(c.c1, c.c2, 0, 3);
    EXPECT_EQ(get_card_proficency(t.cat, t.st, asker, c.card), c.expected)
        << "classes " << c.c1 << "/" << c.c2 << " card " << c.card;
  }
}

// A battle player is any object with the monster fields.
struct FakeBattlePlayer {
  // Class 2 opposes the Fire of card 133, hence the 0 expected below where class 1 gets 4. The
  // struct has no base type, so get_card_proficency must reach the fields by name.
  double mon_class1 = 2, mon_class2 = 0, mon_nature = 1, mon_evo = 4;
};

TEST(CardProgression, ProficiencyReadsWhicheverMonsterAsks) {
  BuiltTables t;
  MonsterDerivedFields player;
  player.mon_class1 = 1;
  const FakeBattlePlayer ai;
  EXPECT_EQ(get_card_proficency(t.cat, t.st, player, 133), 4);
  EXPECT_EQ(get_card_proficency(t.cat, t.st, ai, 133), 0);
}

TEST(CardProgression, EvolveFactorWithoutFoods) {
  BuiltTables t;
  // The foil factor depends on both cards: a foil candidate is cut to a tenth when the card is
  // plain (96 to 9.6) and raised by half when the card is foil too (96 to 144). The zero rows
  // cover the same rarity, two rarities up, an unobtainable candidate one rarity up, and a lower
  // rarity.
  const struct {
    double card, candidate, weight;
  } cases[] = {
      {1, 61, 96}, {1, 55, 96}, {1, 85, 66}, {1, 79, 66}, {1, 67, 66}, {1, 73, 61},
      {1, 56, 6},  // water attack: the opposite of Fire
      {1, 153, 96 * 0.1},
      {141, 187, 96 * 1.5}, {141, 177, 144}, {141, 190, 96}, {141, 165, 91.5},
      // Not one rarity higher, or unobtainable.
      {1, 7, 0}, {1, 91, 0}, {91, 188, 0}, {133, 1, 0},
  };
  for (const auto& c : cases) {
    // f[0] counts the added foods and f[1] ignores them, so without foods both must be equal.
    const auto f = get_card_evolve_factor(t.cat, t.st, c.card, c.candidate, no_added_foods);
    EXPECT_DOUBLE_EQ(f[0], c.weight) << c.card << " -> " << c.candidate;
    EXPECT_DOUBLE_EQ(f[1], c.weight) << c.card << " -> " << c.candidate;
  }
}

TEST(CardProgression, EvolveFactorRefusesASuperFoilCandidate) {
  BuiltTables t;
  t.cat.bullet[61].is_super_foil = 1;
  const auto f = get_card_evolve_factor(t.cat, t.st, 1, 61, no_added_foods);
  EXPECT_EQ(f[0], 0);
  EXPECT_EQ(f[1], 0);
}

TEST(CardProgression, EvolveFactorWithFoods) {
  BuiltTables t;
  // A slot of -1 is empty, and food 6 gives the same 105 from the first slot as from the second.
  // Two copies of food 0 add up: 96 + 5 + 5 = 106. The foil factor comes last, over the food gains
  // as well: the food 22 row for candidate 153 sums to 428.626 and ends at 42.8626.
  const struct {
    double card, candidate;
    AddedFoods foods;
    double with, without;
  } cases[] = {
      // Food 6: Fire points 1, first detail its element.
      {1, 61, {6, -1, -1}, 96 + 9, 96},
      {1, 61, {-1, 6, -1}, 105, 96},
      // Food 0: first detail hunger: attack candidates gain, others lose unscaled.
      {1, 61, {0, -1, -1}, 96 + 5, 96},
      {1, 61, {0, 0, -1}, 106, 96},
      {1, 67, {0, -1, -1}, 66 - 1, 66},
      // Food 32 (happiness 0.15): the penalty stays unscaled, the gain is
      // scaled by the happiness of every added food (with food 11, h = 1.05).
      {1, 67, {32, -1, -1}, 66 - 0.8 * 5, 66},
      {1, 67, {32, 11, -1}, 66 - 0.8 * 5, 66},
      {1, 61, {32, 11, -1}, 96 + 0.8 * 25 * 1.05, 96},
      // Food 1: first detail energy.
      {1, 61, {1, -1, -1}, 95, 96},
      {1, 79, {1, -1, -1}, 66 + 5, 66},
      // Food 2: first detail health.
      {1, 67, {2, -1, -1}, 66 + 5, 66},
      // Food 23: every point negative and a happiness of -1 (h = 0.8).
      {1, 61, {23, -1, -1}, 96 - 0.3 * 9 * 0.8, 96},
      // Food 22 on a foil candidate of a plain card: h = 1.4, experience and age count.
      {1, 153, {22, -1, -1}, (96 + 0.01 * 9 * 1.4 + 50 * 0.1 * 1.4 + 50 * 1.5 * 1.4 + 0.5 * 15 * 1.4 + 0.5 * 300 * 1.4) * 0.1,
       9.6},
      // From a foil card only the smaller part of experience and age counts.
      {141, 187, {22, -1, -1},
       (96 + 0.01 * 9 * 1.4 + 50 * 0.1 * 1.4 + 0.5 * 15 * 1.4) * 1.5, 144},
  };
  for (const auto& c : cases) {
    const auto f = get_card_evolve_factor(t.cat, t.st, c.card, c.candidate, c.foods);
    EXPECT_NEAR(f[0], c.with, 1e-9) << c.card << " -> " << c.candidate << " food " << c.foods[0] << "," << c.foods[1];
    EXPECT_NEAR(f[1], c.without, 1e-9) << c.card << " -> " << c.candidate;
  }
}

TEST(CardProgression, EvolveFactorSkipsAnUnknownFoodWithALogLine) {
  BuiltTables t;
  LogCapture log;
  const auto f = get_card_evolve_factor(t.cat, t.st, 1, 61, {99, 6, -1});
  // Food 6 still adds its 9 to the base of 96, so the unknown food before it does not end the loop
  // over the slots.
  EXPECT_DOUBLE_EQ(f[0], 105);
  EXPECT_EQ(log.count("added food 99"), 1);
}

struct EvolutionCase {
  std::uint64_t r;
  double expected;
};

TEST(CardProgression, EvolutionOfCard1DrawsAmongTheTopFive) {
  // The weights add up to 390 and split the draw into ranges: 61 takes 0 to 95, 55 takes 96 to
  // 191, and so on. The cases sit on both ends of each range. Card 73, at 61, is sixth and drops
  // out. Among equal weights the higher id comes first.
  BuiltTables t;
  // 61 (96), 55 (96), 85 (66), 79 (66), 67 (66): a draw 0..389.
  const EvolutionCase cases[] = {{0, 61},   {95, 61},  {96, 55},  {191, 55}, {192, 85},
                                 {257, 85}, {258, 79}, {323, 79}, {324, 67}, {389, 67}};
  for (const auto& c : cases) {
    rt::Random rng;
    script_draws(rng, {{c.r, 389}});
    // Read after scripting, so that only draws made by get_card_evolution are counted.
    const auto before = rng.draws();
    EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 1, no_added_foods), c.expected) << "r " << c.r;
    EXPECT_EQ(rng.draws() - before, 1u);
  }
}

TEST(CardProgression, EvolutionOfFoilCard141FavoursFoilCandidates) {
  BuiltTables t;
  // 187 (144), 177 (144), 190 (96), 176 (96), 109 (96): a draw 0..575.
  const EvolutionCase cases[] = {{0, 187},   {143, 187}, {144, 177}, {287, 177}, {288, 190},
                                 {383, 190}, {384, 176}, {479, 176}, {480, 109}, {575, 109}};
  for (const auto& c : cases) {
    rt::Random rng;
    script_draws(rng, {{c.r, 575}});
    EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 141, no_added_foods), c.expected) << "r " << c.r;
  }
}

TEST(CardProgression, EvolutionRoundsHalfWeightsUp) {
  BuiltTables t;
  // Leave 187 (144) and 165 (91.5, rounded 92) as the only candidates of 141.
  for (auto& b : t.cat.bullet)
    if (b.rarity == 3) b.is_unobtainable = 1;
  // Must follow the loop, which closes the whole rarity. The rounded weights total 144 + 92 = 236,
  // so the draw ends at 235; rounding 91.5 down would end it at 234.
  t.cat.bullet[187].is_unobtainable = 0;
  t.cat.bullet[165].is_unobtainable = 0;
  const EvolutionCase cases[] = {{143, 187}, {144, 165}, {235, 165}};
  for (const auto& c : cases) {
    rt::Random rng;
    script_draws(rng, {{c.r, 235}});
    EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 141, no_added_foods), c.expected) << "r " << c.r;
  }
}

TEST(CardProgression, EvolutionWithOneCandidateMakesNoDraw) {
  BuiltTables t;
  for (auto& b : t.cat.bullet)
    if (b.rarity == 1) b.is_unobtainable = 1;
  t.cat.bullet[55].is_unobtainable = 0;
  rt::Random rng;
  const auto before = rng.draws();
  EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 1, no_added_foods), 55);
  // An extra draw here would shift the results of later draws from the same generator.
  EXPECT_EQ(rng.draws(), before);
}

TEST(CardProgression, EvolutionOfTheTopRarityYieldsNothingWithoutDrawing) {
  BuiltTables t;
  for (double card : {133.0, 134.0, 136.0, 137.0, 138.0, 139.0, 159.0, 170.0}) {
    rt::Random rng;
    const auto before = rng.draws();
    EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, card, no_added_foods), -1) << card;
    EXPECT_EQ(rng.draws(), before) << card;
  }
}

TEST(CardProgression, EvolutionFoodsCanChangeTheTopFive) {
  BuiltTables t;
  // Food 1 (energy) lifts the speed cards 85 and 79 to 71 and sinks every
  // attack candidate by 1: 61 (95), 55 (95), 85 (71), 79 (71), then 67 (65).
  rt::Random rng;
  // The two draws straddle the border between 55 and 85: 95 + 95 = 190 is the first value of 85.
  // Without the food, 190 would still fall to 55, whose range then ends at 191.
  script_draws(rng, {{190, 396}});
  EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 1, {1, -1, -1}), 85);
  script_draws(rng, {{189, 396}});
  EXPECT_EQ(get_card_evolution(t.cat, t.st, rng, 1, {1, -1, -1}), 55);
}

TEST(CardProgression, Worth) {
  BuiltTables t;
  // The first five cards show the plain worth of rarities 0 to 4. The other four are foils, each
  // worth double: 147 gives 6 against 3, and 170 gives 400 against 200.
  const struct {
    double card, pixel;
  } cases[] = {{1, 1}, {55, 3}, {91, 10}, {109, 50}, {133, 200}, {147, 6}, {141, 20}, {165, 100}, {170, 400}};
  for (const auto& c : cases) EXPECT_EQ(get_card_worth(t.cat, t.st, c.card), c.pixel) << c.card;
  // A super foil uncommon: 3 x 2.5 = 7.5, rounded up.
  t.cat.bullet[55].is_super_foil = 1;
  EXPECT_EQ(get_card_worth(t.cat, t.st, 55), 8);
}

}  // namespace
}  // namespace vpet
