/*
 * Checks how a creature's derived numbers follow from its stored ones. Most tests start a fresh
 * in-memory game, write the stored `mon_stat_*` and related fields into its `control`, call
 * `recalculate_mon_variables` and read the results back from the same object. The inputs must be
 * in place before that call, since the results are computed during it. Element types, nature,
 * medal effects, level and battle energy are also checked by calling their functions directly,
 * mostly from tables of cases around each threshold.
 */
#include "pet/derived_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/calendar/calendar.h"
#include "support/log_capture.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// Expected values such as 246.6 have no exact binary form, so sums that involve fractions are
// compared within this margin.
constexpr double tol = 1e-9;

// Rows fill this struct by position and nearly every field is a double, so reordering fields still
// compiles but silently shifts the numbers of each row.
struct Build {
  // Becomes the test's name through the generator, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  double species, gen;
  double atk, def, spd;              // trained
  double gen_atk, gen_def, gen_spd, gen_hp;  // carried over
  // Growth weighs far more than training: 10 points of attack growth add 100 before the stage
  // multiplier, while 50 trained points add 15.
  double base_atk, base_def, base_spd, base_hp;
  // expected
  double evo, mon_atk, mon_def, mon_spd, max_energy, max_hunger, max_health, health_regen, energy_regen;
};

class DerivedBuilds : public ::testing::TestWithParam<Build> {};

TEST_P(DerivedBuilds, StatsMaximaAndRatesFollowStageGenerationAndGrowth) {
  const Build& b = GetParam();
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_stat_id = b.species;
  c.mon_stat_gen = b.gen;
  c.mon_stat_atk = b.atk, c.mon_stat_def = b.def, c.mon_stat_spd = b.spd;
  c.mon_stat_gen_atk = b.gen_atk, c.mon_stat_gen_def = b.gen_def, c.mon_stat_gen_spd = b.gen_spd;
  c.mon_stat_gen_hp = b.gen_hp;
  c.mon_stat_base_atk = b.base_atk, c.mon_stat_base_def = b.base_def, c.mon_stat_base_spd = b.base_spd;
  c.mon_stat_base_hp = b.base_hp;
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_evo, b.evo);
  EXPECT_NEAR(c.mon_atk, b.mon_atk, tol);
  EXPECT_NEAR(c.mon_def, b.mon_def, tol);
  EXPECT_NEAR(c.mon_spd, b.mon_spd, tol);
  EXPECT_NEAR(c.mon_max_energy, b.max_energy, tol);
  EXPECT_NEAR(c.mon_max_hunger, b.max_hunger, tol);
  EXPECT_NEAR(c.mon_max_health, b.max_health, tol);
  EXPECT_NEAR(c.mon_health_regen_speed, b.health_regen, tol);
  EXPECT_NEAR(c.mon_energy_regen_speed, b.energy_regen, tol);
  EXPECT_EQ(c.mon_hunger_degrade_speed, 1);
}

// Stage 6 species 26. Attack: sqrt(2 x 50) + 5 + 0.1 x carried + 10 x growth,
// times 6 x 0.5. Speed is made a square (36) so the energy maximum is exact.
INSTANTIATE_TEST_SUITE_P(
    EggAndStageSix, DerivedBuilds,
    ::testing::Values(
        Build{"egg_gen1", 0, 1, 50, 50, 50, 0, 0, 0, 0, 3, 3, 3, 9, 0, 0, 0, 0, 25, 15, 25, 1, 1},
        Build{"egg_gen2", 0, 2, 50, 50, 50, 40, 40, 40, 80, 0, 0, 0, 0, 0, 0, 0, 0, 45, 25, 45, 1, 1},
        // atk (10 + 5 + 0 + 100) x 3 = 345; def (2 + 0.2 + 80) x 3 = 246.6; spd 12 x 3 = 36.
        Build{"stage6_gen1", 26, 1, 50, 2, 0, 0, 0, 0, 0, 10, 8, 1.2, 100, 6, 345, 246.6, 36, 5 + 96 + 20 + 4.2,
              5 + 360 + 10 + 100, 5 + 100 * 3 + 20, 1 + 6 + 2.466, 1 + 1.8 + 0.18},
        // The carry-over adds a tenth: atk + 0.1 x 100, health + 0.1 x 50.
        Build{"stage6_gen2", 26, 2, 50, 2, 0, 100, 0, 0, 50, 10, 8, 1.2, 100, 6, 375, 246.6, 36,
              5 + 96 + 40 + 4.2, 5 + 360 + 20 + 100, 5 + 105 * 3 + 40, 1 + 6 + 2.466, 1 + 1.8 + 0.18}),
    [](const auto& info) { return std::string(info.param.name); });

// The root of a negative number would be NaN, so the root term is held at zero, while the linear
// tenth keeps its sign and pulls attack below zero.
TEST(DerivedStats, NegativeTrainedStatCountsAsZeroUnderTheRoot) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_stat_id = 26;
  c.mon_stat_atk = -50;
  recalculate_mon_variables(c, g.w());
  // (0 + 0.1 x -50) x 6 x 0.5
  EXPECT_NEAR(c.mon_atk, -15, tol);
  EXPECT_FALSE(std::isnan(c.mon_max_energy));
}

// The order shows in the stored values: energy stops at 1301, not 1000, and hunger keeps 1050
// because it lies under the computed 1065. Capping the maximum first would cut both to 1000.
TEST(DerivedStats, VitalsClampToTheComputedMaximumBeforeTheMaximumIsCappedAt1000) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_stat_id = 26;
  c.mon_stat_gen = 60;  // energy maximum 5 + 96 + 1200 = 1301, hunger 5 + 360 + 600 + 100 = 1065
  c.mon_stat_spd = 0;
  c.mon_stat_energy = 5000;
  c.mon_stat_hunger = 1050;
  c.mon_stat_health = -3;
  recalculate_mon_variables(c, g.w());
  EXPECT_DOUBLE_EQ(c.mon_stat_energy, 1301);
  EXPECT_DOUBLE_EQ(c.mon_stat_hunger, 1050);
  EXPECT_EQ(c.mon_stat_health, 0);
  EXPECT_EQ(c.mon_max_energy, 1000);
  EXPECT_EQ(c.mon_max_hunger, 1000);
}

// Each of the six is held on its own, so one at the limit leaves the others alone, and fractions
// such as 0.5 are not rounded.
TEST(DerivedStats, ElementPointsAreHeldWithinZeroAndTenThousand) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_ele = {-5, 12000, 3, 0, 10000, 0.5};
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_ele, (std::array<double, 6>{0, 10000, 3, 0, 10000, 0.5}));
}

struct ElementCase {
  const char* name;
  // In order: fire, water, earth, wind, dark, light. Neighbours form an axis and cancel each
  // other, so 5000 fire against 5000 water counts as nothing.
  std::array<double, 6> points;
  // The same order as the array `get_element_type` returns. With no second element strong enough,
  // the secondary repeats the primary.
  double type, primary, secondary;
  const char* type_name;
};

class ElementTypes : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementTypes, AxesGiveClassesAndType) {
  const ElementCase& e = GetParam();
  const std::array<double, 3> r = get_element_type(e.points);
  EXPECT_EQ(r[0], e.type);
  EXPECT_EQ(r[1], e.primary);
  EXPECT_EQ(r[2], e.secondary);
  StartedGame g{GameSetup::in_memory()};
  // The type number is also an index into `type_name`, so this ties the numbering to the table of
  // names.
  EXPECT_EQ(g.c().type_name[std::size_t(r[0])], e.type_name);
}

// The rows sit on both sides of each limit. A lead of 25 on an axis gives an element and 24 does
// not. Beside 100 fire, 80 wind counts as secondary and 60 does not. A tie for the strongest axis
// gives Normal, while a tie for second place only drops the secondary. Axes of 280 and 220 reach
// 500 and give Dragon, but a lone 499 stays Fire.
INSTANTIATE_TEST_SUITE_P(
    Table, ElementTypes,
    ::testing::Values(
        ElementCase{"pure_fire", {30, 0, 0, 0, 0, 0}, 1, 1, 1, "Fire"},
        ElementCase{"fire_at_the_margin", {25, 0, 0, 0, 0, 0}, 1, 1, 1, "Fire"},
        ElementCase{"all_below_25", {24, 0, 0, 24, 0, 24}, 0, 0, 0, "Normal"},
        ElementCase{"thousands_in_balance", {5000, 5000, 3000, 3000, 7000, 7000}, 0, 0, 0, "Normal"},
        ElementCase{"inferno", {600, 0, 0, 0, 0, 0}, 31, 1, 1, "Inferno"},
        ElementCase{"fire_with_strong_wind", {100, 0, 0, 80, 0, 0}, 16, 1, 4, "Draconic"},
        ElementCase{"fire_with_weak_wind", {100, 0, 0, 60, 0, 0}, 1, 1, 1, "Fire"},
        ElementCase{"tie_at_the_top", {100, 0, 100, 0, 0, 0}, 0, 0, 0, "Normal"},
        ElementCase{"huge_tie_at_the_top", {9000, 0, 0, 9000, 0, 0}, 0, 0, 0, "Normal"},
        ElementCase{"tie_between_the_others", {100, 0, 80, 0, 0, 80}, 1, 1, 1, "Fire"},
        ElementCase{"water", {0, 100, 0, 0, 0, 0}, 6, 2, 2, "Water"},
        ElementCase{"light", {0, 0, 0, 0, 0, 40}, 30, 6, 6, "light"},
        ElementCase{"obsidian", {0, 0, 0, 0, 600, 0}, 55, 5, 5, "Obsidian"},
        ElementCase{"dark_with_earth", {0, 0, 90, 0, 100, 0}, 14, 5, 3, "Robotic"},
        ElementCase{"light_with_water", {0, 90, 0, 0, 0, 100}, 10, 6, 2, "Cure"},
        // Two axes of 300 and 250 add up past 500.
        ElementCase{"dragon", {300, 0, 0, 250, 0, 0}, 46, 1, 4, "Dragon"},
        ElementCase{"two_axes_exactly_500", {280, 0, 0, 220, 0, 0}, 46, 1, 4, "Dragon"},
        ElementCase{"one_axis_just_below_500", {499, 0, 0, 0, 0, 0}, 1, 1, 1, "Fire"},
        ElementCase{"second_axis_too_weak_for_advanced", {300, 0, 0, 199, 0, 0}, 1, 1, 1, "Fire"}),
    [](const auto& info) { return std::string(info.param.name); });

// Repeats the fire with strong wind row through the whole recalculation, to show that the three
// results land in the right fields.
TEST(DerivedStats, ClassesAndTypeComeFromTheElementPoints) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_ele = {100, 0, 0, 80, 0, 0};
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_type, 16);
  EXPECT_EQ(c.mon_class1, element_fire);
  EXPECT_EQ(c.mon_class2, element_wind);
}

struct NatureCase {
  double a, d, s, nature;
};

// The leader must beat both others by more than 20: 50 against 29 leads by 21 and is aggressive,
// 50 against 30 leads by exactly 20 and stays balanced.
TEST(DerivedStats, NatureNeedsALeadOfMoreThanTwenty) {
  const NatureCase cases[] = {
      {50, 29, 10, nature_aggressive}, {50, 30, 10, nature_balanced}, {50, 10, 29, nature_aggressive},
      {50, 10, 30, nature_balanced},   {10, 50, 29, nature_defensive}, {29, 50, 10, nature_defensive},
      {10, 50, 30, nature_balanced},   {29, 10, 50, nature_hasty},     {30, 10, 50, nature_balanced},
      {1, 1, 1, nature_balanced},      {0, 0, 0, nature_balanced},
  };
  for (const NatureCase& n : cases)
    EXPECT_EQ(calculate_mon_nature(n.a, n.d, n.s), n.nature) << n.a << " " << n.d << " " << n.s;
}

TEST(DerivedStats, NatureFollowsTheTrainedPointsNotTheSpecies) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_stat_id = 26;
  c.mon_stat_atk = 1, c.mon_stat_def = 1, c.mon_stat_spd = 40;
  // Growth of 500 alone gives 10 x 500 x 3 = 15000 attack, so a nature judged by derived stats
  // would come out aggressive. The trained points 1, 1 and 40 give speed a lead of 39.
  c.mon_stat_base_atk = 500;  // derived attack far ahead
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_nature, nature_hasty);
}

struct MedalCase {
  const char* name;
  // Counts in the order daily minor, daily major, weekly minor, weekly major, the same order as
  // `tournament_medals`.
  std::array<double, 4> medals;
  std::array<double, 7> effects;
};

class MedalLadder : public ::testing::TestWithParam<MedalCase> {};

TEST_P(MedalLadder, RungsAddUpAndEachEffectStaysWithinHundred) {
  const MedalCase& m = GetParam();
  const auto e = get_medal_effects(m.medals);
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(e[i], m.effects[i], tol) << "effect " << i;
}

// Effects change only at certain counts: a fifth daily minor medal adds nothing to four. With
// 10000 daily major medals only effect 1 has grown past its value at twelve, and it stops at 100.
INSTANTIATE_TEST_SUITE_P(
    Table, MedalLadder,
    ::testing::Values(
        MedalCase{"none", {0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}},
        MedalCase{"four_daily_minor", {4, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0}},
        MedalCase{"five_daily_minor_has_no_new_rung", {5, 0, 0, 0}, {0, 0, 0, 4, 0, 0, 0}},
        MedalCase{"twelve_daily_minor", {12, 0, 0, 0}, {2, 4, 1, 4.5, 0, 1, 0}},
        MedalCase{"nine_daily_major", {0, 9, 0, 0}, {3, 3.5, 0, 3, 10, 2, 0}},
        MedalCase{"ten_daily_major_has_no_rung_at_nine", {0, 10, 0, 0}, {3, 3.5, 0, 3, 10, 2, 0}},
        MedalCase{"twelve_daily_major", {0, 12, 0, 0}, {3, 4.5, 1, 3, 10, 2, 0}},
        MedalCase{"fifteen_weekly_minor", {0, 0, 15, 0}, {17.6, 10, 10, 0, 25, 10, 0}},
        MedalCase{"first_weekly_major", {0, 0, 0, 1}, {0, 25, 0, 0, 0, 0, 100}},
        MedalCase{"many_daily_major_capped", {0, 10000, 0, 0}, {3, 100, 1, 3, 10, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sums fit sqrt(xp) / 5 + xp / 1000, rounded down: 10000 gives 20 + 10 = 30. Experience of 23
// gives 0.982 and 24 gives 1.004, so the first level starts at 24. Negative experience counts as
// level 0.
TEST(DerivedStats, LevelFromExperience) {
  EXPECT_EQ(get_mon_level(10000), 30);
  EXPECT_EQ(get_mon_level(0), 0);
  EXPECT_EQ(get_mon_level(-4), 0);
  EXPECT_EQ(get_mon_level(23), 0);  // 0.959 + 0.023
  EXPECT_EQ(get_mon_level(24), 1);  // 0.980 + 0.024
}

TEST(DerivedStats, RankCountsMedalsGenerationAndLevel) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.tournament_medals = {1, 2, 3, 4};
  // In the expected rank, the medals give 1 x 1, 2 x 2, 3 x 3 and 4 x 15, generation 3 gives 20,
  // and level 30 gives 150.
  c.mon_stat_gen = 3;
  c.mon_stat_xp = 10000;  // level 30
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_level, 30);
  EXPECT_EQ(c.mon_rank, 1 + 4 + 9 + 60 + 20 + 150);
  EXPECT_EQ(c.mon_medal_effects, get_medal_effects(c.tournament_medals));
}

// The function needs only the derived fields, so no game is started. Stage 0 needs no energy at
// all.
TEST(DerivedStats, BattleEnergyRequirement) {
  MonsterDerivedFields m;
  m.mon_evo = 5;
  EXPECT_DOUBLE_EQ(get_battle_energy_requirment(m, 1.5), 30);
  m.mon_evo = 0;
  EXPECT_EQ(get_battle_energy_requirment(m, 1), 0);
}

TEST(DerivedStats, FavouriteFoodIsChosenOnlyWhileNoneIsChosen) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  // With no food unlocked there is no candidate, so the choice stays at -1 and is tried again at
  // the next recalculation.
  std::fill(c.food_unlocks.begin(), c.food_unlocks.end(), 0);
  c.mon_fav_food = -1;
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_fav_food, -1);
  c.food_unlocks[22] = 1;  // xp, age and happiness: a positive score
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_fav_food, 22);
  // Food 3 is still locked here, so a choice already made is kept without checking the unlocks
  // again.
  c.mon_fav_food = 3;  // kept until an evolution clears it
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(c.mon_fav_food, 3);
}

// An id outside the species table must not be used as an index. The game carries on with stage 0,
// which brings attack to 0, and logs the bad id once.
TEST(DerivedStats, UnknownSpeciesIsTakenAsAnEggWithALogLine) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_stat_id = 500;
  LogCapture log;
  recalculate_mon_variables(c, g.w());
  EXPECT_EQ(log.count("species 500"), 1);
  EXPECT_EQ(c.mon_evo, 0);
  EXPECT_EQ(c.mon_atk, 0);
}

}  // namespace
}  // namespace vpet
