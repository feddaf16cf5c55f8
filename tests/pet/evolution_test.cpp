/*
 * Checks when a monster may evolve, which species it becomes and what the evolution changes. The
 * requirement tests set dates and experience and let recalculate_mon_variables derive the
 * progress. The check_evolve tests overwrite that progress to try the simulator's pacing and the
 * natural random rule separately. A small made-up catalogue then pins the species factors, the
 * draw and the tree, and the last tests run evolve itself and look at the monster, the dialog, the
 * rewards and the order of saved files. Scripted draws make the outcomes that depend on chance
 * repeatable.
 */
#include "pet/evolution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pet/derived_stats.h"
#include "platform/calendar/calendar.h"
#include "platform/ini/ini.h"
#include "state/dialog_requests.h"
#include "support/case_names.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// Gives the raw generator value for which irandom(n) answers k. The n must equal the bound used by
// the tested code, or the scripted draw turns into another number.
std::uint64_t raw(std::uint64_t k, double n) { return rt::Random::raw_for_irandom(k, n); }

// Makes the active monster a `species` of generation `gen` and works out its
// derived values.
void become(StartedGame& g, double species, double gen = 1) {
  g.c().mon_stat_id = species;
  g.c().mon_stat_gen = gen;
  // Recalculates stage, maxima and both progress values from the fields as they stand. Dates and
  // experience therefore have to be set before this call, and progress or energy that a test wants
  // to force has to be set after it.
  recalculate_mon_variables(g.c(), g.w());
}

// --- Requirements ---------------------------------------------------------------

struct XpCase {
  // Start and next are running totals over the monster's whole line, not the amounts for one
  // stage.
  double gen, species, start, next;
};

// Generation 1 stage 3 starts at 1 + 10 = 11 and ends 50 later at 61. Each later generation starts
// where the one before ended and asks more: the scale is 1.2 in the second and 1.4 in the third,
// so a third-generation baby needs 1.4. An egg has both bounds at 0, whatever its generation.
TEST(EvolutionRequirements, ExperienceByGenerationAndStage) {
  // A generation asks 1 + 10 + 50 + 100 + 1000 + 6000 = 7161 at scale 1.
  const XpCase cases[] = {
      {1, 0, 0, 0},   {1, 1, 0, 1},   {1, 8, 11, 61},     {1, 26, 1161, 7161},
      {2, 0, 0, 0},   {2, 1, 7161, 7161 + 1.2}, {3, 2, 7161 + 7161 * 1.2 + 1.4, 7161 + 7161 * 1.2 + 1.4 + 14},
  };
  for (const XpCase& k : cases) {
    StartedGame g{GameSetup::in_memory()};
    become(g, k.species, k.gen);
    EXPECT_NEAR(g.c().mon_xp_last_evo, k.start, 1e-9) << k.gen << " " << k.species;
    EXPECT_NEAR(g.c().mon_xp_next_evo, k.next, 1e-9) << k.gen << " " << k.species;
  }
}

// Species 8 spans 11 to 61, so 36 experience is 25 / 50 = 0.5, and values outside the span are
// held at 0 and 1. An egg asks for no experience and counts as complete.
TEST(EvolutionRequirements, ExperienceProgressWithinTheStage) {
  struct Case {
    double gen, species, xp, progress;
  };
  for (const Case& k : {Case{1, 0, 0, 1}, Case{1, 1, 0.5, 0.5}, Case{1, 8, 36, 0.5}, Case{1, 8, 5, 0},
                        Case{1, 8, 100, 1}, Case{2, 1, 7161.6, 0.5}}) {
    StartedGame g{GameSetup::in_memory()};
    g.c().mon_stat_xp = k.xp;
    become(g, k.species, k.gen);
    EXPECT_NEAR(g.c().mon_current_xp_evo_progression, k.progress, 1e-9) << k.species << " " << k.xp;
  }
}

// Generation 2 takes 1.2 times as long, 14.4 seconds, which the cases bracket with 14.3 and 14.5.
// Age is kept in hours, hence the division by 3600.
TEST(EvolutionRequirements, EggNeedsTwelveSecondsOfAgeAndMoreInGenerationTwo) {
  struct Case {
    double gen, seconds;
    bool ready;
  };
  for (const Case& k : {Case{1, 11.9, false}, Case{1, 12, true}, Case{2, 14.3, false}, Case{2, 14.5, true}}) {
    StartedGame g{GameSetup::in_memory()};
    g.c().mon_date_hatch = date_inc_second(g.now(), -k.seconds);
    g.c().mon_age_last_evo = 0;
    become(g, 0, k.gen);
    EXPECT_EQ(g.c().mon_current_age_evo_progression >= 1, k.ready) << k.gen << " " << k.seconds;
    EXPECT_NEAR(g.c().mon_age, k.seconds / 3600, 1e-9);
  }
}

// Ten hours of age less 9.8 at the last evolution leaves 0.2 hours. Of the 25 minutes a rookie
// needs, 12 have passed, so progress is 0.48.
TEST(EvolutionRequirements, AgeProgressCountsFromTheLastEvolution) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_date_hatch = date_inc_hour(g.now(), -10);
  c.mon_age_last_evo = 9.8;
  become(g, 8);  // rookie: 5/12 hour
  EXPECT_NEAR(c.mon_age_next_evo, 9.8 + 5.0 / 12, 1e-9);
  EXPECT_NEAR(c.mon_current_age_evo_progression, 0.2 / (5.0 / 12), 1e-9);
}

// The date now gives an age of 2 hours, below the 5 stored at the last evolution. The stored age
// comes down to 2 with progress at 0; had it stayed at 5, the monster would have had to make up
// three hours first.
TEST(EvolutionRequirements, ClockBeforeTheLastEvolutionLowersIt) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_date_hatch = date_inc_hour(g.now(), -2);
  c.mon_age_last_evo = 5;
  become(g, 8);
  EXPECT_NEAR(c.mon_age_last_evo, 2, 1e-9);
  EXPECT_EQ(c.mon_current_age_evo_progression, 0);
}

// At scale 2 one real hour counts as two hours of age, and 0.25 experience fills half of a
// requirement of 1.
TEST(EvolutionRequirements, ProgressionScaleSpeedsAgeAndExperience) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.monster_progression_speed_scale = 2;
  c.mon_date_hatch = date_inc_hour(g.now(), -1);
  c.mon_age_last_evo = 0;
  c.mon_stat_xp = 0.25;
  become(g, 1);  // baby: 0.025 hours and 1 experience
  EXPECT_NEAR(c.mon_age, 2, 1e-9);
  EXPECT_NEAR(c.mon_current_xp_evo_progression, 0.5, 1e-9);
}

// --- check_evolve -----------------------------------------------------------------

struct PaceCase {
  const char* name;
  double batsim_complete, batsim_stage, species;
  bool age_done, xp_done;
  double food_eaten;
  // Forced evolutions wait while a game runs, while a dialog is up or while menu_state is 30; a
  // menu_state of 29 lets them pass.
  double boIsingame, menu_state, dialog_screen;
  // Chooses energy just above or exactly at the 90 % limit.
  bool fit;
  int draw;  // irandom(100) of the natural rule; -1: left to the generator
  double stage_after;
};

class CheckEvolvePacing : public ::testing::TestWithParam<PaceCase> {};

TEST_P(CheckEvolvePacing, SimulatorPacesTheEarlyStagesThenTheNaturalRuleApplies) {
  const PaceCase& k = GetParam();
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.batsim_complete = k.batsim_complete;
  c.batsim_stage = k.batsim_stage;
  become(g, k.species);
  // Written after become, which would otherwise recalculate it. Check_evolve works from these
  // stored values.
  c.mon_current_age_evo_progression = k.age_done ? 1 : 0.5;
  c.mon_current_xp_evo_progression = k.xp_done ? 1 : 0.5;
  c.statistics_monster[FoodEaten] = k.food_eaten;
  c.boIsingame = k.boIsingame;
  c.menu_state = k.menu_state;
  c.dialog_screen = k.dialog_screen;
  // An unfit monster has exactly 0.9 of its energy, which is not enough because the limit has to
  // be exceeded. Health at 0.7 is above its own limit, so energy alone decides.
  c.mon_stat_energy = (k.fit ? 0.95 : 0.9) * c.mon_max_energy;
  c.mon_stat_health = 0.7 * c.mon_max_health;
  if (k.draw >= 0) g.w().rng.script({raw(std::uint64_t(k.draw), 100)});
  // With a chance of 0.1 a draw of 0 succeeds and a draw of 1 already fails.
  check_evolve(c, g.w(), 0.1);
  EXPECT_EQ(c.mon_evo, k.stage_after);
}

// Before the first lesson three foods and enough age replace a baby's experience. Simulator stage
// 3 pushes monsters below rookie up one step and stage 6 pushes a rookie to champion, without
// asking for age, experience or rest. Until the simulator is complete, the monsters of stage 2 and
// 3 here stay even when all natural conditions hold, while the egg and the baby may still evolve
// naturally. Once it is complete, just the natural rule is left.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckEvolvePacing,
    ::testing::Values(
        // name, complete, sim stage, species, age, xp, food eaten, in game, menu, dialog, fit, draw, after
        PaceCase{"baby_after_three_foods", 0, 0, 1, true, false, 3, 0, 0, 0, false, -1, 2},
        PaceCase{"baby_after_two_foods_waits", 0, 0, 1, true, false, 2, 0, 0, 0, false, -1, 1},
        PaceCase{"young_baby_waits", 0, 0, 1, false, false, 3, 0, 0, 0, false, -1, 1},
        PaceCase{"foods_count_only_before_the_first_lesson", 0, 1, 1, true, false, 3, 0, 0, 0, false, -1, 1},
        PaceCase{"baby_evolves_naturally_too", 0, 1, 1, true, true, 0, 0, 0, 0, true, 0, 2},
        PaceCase{"bag_lesson_forces_rookie", 0, 3, 2, false, false, 0, 0, 0, 0, false, -1, 3},
        PaceCase{"bag_lesson_forces_the_egg_too", 0, 3, 0, false, false, 0, 0, 0, 0, false, -1, 1},
        PaceCase{"bag_lesson_leaves_a_rookie", 0, 5, 8, true, true, 0, 0, 0, 0, true, 0, 3},
        PaceCase{"shield_lesson_forces_champion", 0, 6, 8, false, false, 0, 0, 0, 0, false, -1, 4},
        PaceCase{"forced_waits_for_the_dialog", 0, 6, 8, false, false, 0, 0, 0, 1, false, -1, 3},
        PaceCase{"forced_waits_outside_games", 0, 6, 8, false, false, 0, 1, 0, 0, false, -1, 3},
        PaceCase{"forced_waits_in_full_screen", 0, 6, 8, false, false, 0, 0, 30, 0, false, -1, 3},
        PaceCase{"forced_in_a_home_menu", 0, 6, 8, false, false, 0, 0, 29, 0, false, -1, 4},
        PaceCase{"stage_two_waits_for_the_simulator", 0, 2, 2, true, true, 0, 0, 0, 0, true, 0, 2},
        PaceCase{"no_pacing_once_finished", 1, 6, 8, false, false, 0, 0, 0, 0, false, -1, 3},
        PaceCase{"finished_simulator_natural", 1, 9, 8, true, true, 0, 0, 0, 0, true, 0, 4},
        PaceCase{"natural_needs_rest", 1, 9, 8, true, true, 0, 0, 0, 0, false, 0, 3},
        PaceCase{"natural_needs_experience", 1, 9, 8, true, false, 0, 0, 0, 0, true, 0, 3},
        PaceCase{"natural_needs_age", 1, 9, 8, false, true, 0, 0, 0, 0, true, 0, 3},
        PaceCase{"natural_draw_above_the_chance", 1, 9, 8, true, true, 0, 0, 0, 0, true, 1, 3},
        PaceCase{"egg_hatches_unrested", 0, 0, 0, true, true, 0, 0, 0, 0, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A draw equal to the chance still succeeds: 5 evolves and 6 does not. Stage 3 draws from 0 to
// 100, while the stage 4 and 5 species draw from 0 to 2000, which makes the same chance about
// twenty times rarer. The fitness limits are also lower for the later species: 0.55 of the energy
// is enough for species 14.
TEST(CheckEvolve, NaturalDrawBoundsAndFitnessByStage) {
  struct Case {
    double species;
    double energy, health;  // fractions of the maxima
    double chance, n;
    std::uint64_t draw;
    bool evolves;
  };
  const Case cases[] = {
      {8, 0.95, 0.65, 5, 100, 5, true},     {8, 0.95, 0.65, 5, 100, 6, false},
      {8, 0.95, 0.6, 5, 100, 0, false},     // health must exceed 60 %
      {14, 0.55, 0.45, 5, 2000, 5, true},   {14, 0.55, 0.45, 5, 2000, 6, false},
      {14, 0.5, 0.45, 5, 2000, 0, false},   // energy must exceed 50 %
      {20, 0.55, 0.45, 0.1, 2000, 0, true},
  };
  for (const Case& k : cases) {
    StartedGame g{GameSetup::in_memory()};
    control& c = g.c();
    c.batsim_complete = 1;
    become(g, k.species);
    c.mon_current_age_evo_progression = 1;
    c.mon_current_xp_evo_progression = 1;
    c.mon_stat_energy = k.energy * c.mon_max_energy;
    c.mon_stat_health = k.health * c.mon_max_health;
    const double before = c.mon_evo;
    // The value is built for the expected bound, so this also pins the range of the draw at each
    // stage.
    g.w().rng.script({raw(k.draw, k.n)});
    check_evolve(c, g.w(), k.chance);
    EXPECT_EQ(c.mon_evo != before, k.evolves) << k.species << " draw " << k.draw;
  }
}

// A forced evolution opens its dialog, and the open dialog blocks the next one, so the two steps
// need two calls with the dialog closed in between. The final call shows that the push ends at
// stage 4.
TEST(CheckEvolve, SimulatorStageSixTakesAStageTwoMonsterUpTwice) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.batsim_stage = batsim_stage_shield_blocks;
  become(g, 2);
  check_evolve(c, g.w(), 0.1);
  EXPECT_EQ(c.mon_evo, 3);
  EXPECT_EQ(c.dialog_screen, 1);
  check_evolve(c, g.w(), 0.1);
  EXPECT_EQ(c.mon_evo, 3) << "one forced evolution while its dialog is up";
  c.dialog_screen = 0;
  check_evolve(c, g.w(), 0.1);
  EXPECT_EQ(c.mon_evo, 4);
  c.dialog_screen = 0;
  check_evolve(c, g.w(), 0.1);
  EXPECT_EQ(c.mon_evo, 4);
}

// Hatched 100 hours ago with 10000 experience, the monster would qualify for several stages at
// once. Progress in age restarts at each evolution, though, so the second check has to leave it at
// stage 2.
TEST(CheckEvolve, JustEvolvedMonsterWaitsForItsNewAge) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.batsim_complete = 1;
  c.mon_date_hatch = date_inc_hour(g.now(), -100);
  c.mon_stat_xp = 10000;
  become(g, 1);
  c.mon_stat_energy = c.mon_max_energy;
  c.mon_stat_health = c.mon_max_health;
  // A chance of 100 equals the highest value irandom(100) can give, so luck cannot hold the baby
  // back.
  check_evolve(c, g.w(), 100);
  ASSERT_EQ(c.mon_evo, 2);
  EXPECT_EQ(c.mon_current_age_evo_progression, 0);
  // Evolving cuts energy and changes the maxima. Filling both up again makes the missing age, not
  // a lack of rest, the reason for staying.
  c.mon_stat_energy = c.mon_max_energy;
  c.mon_stat_health = c.mon_max_health;
  c.dialog_screen = 0;
  check_evolve(c, g.w(), 100);
  EXPECT_EQ(c.mon_evo, 2);
}

// --- Factors, the draw and the tree on a small catalogue ---------------------------

MonRow species_row(double stage, double P, double S, double atk = 0, double def = 0, double spd = 0,
                   double min_gen = 0) {
  MonRow r;
  r.evo_stage = stage;
  r.element_primary = P, r.element_secondary = S;
  r.atk_growth = atk, r.def_growth = def, r.spd_growth = spd;
  // A minimum of 0 admits every generation.
  r.min_gen = min_gen;
  return r;
}

// An egg, a baby and the given species; the monster is a baby of generation 1.
void small_catalogue(StartedGame& g, std::vector<MonRow> rows) {
  // A species' id is its position in this list, so the rows handed in get the ids 2, 3 and so on.
  control& c = g.c();
  c.mon = {species_row(0, 0, 0), species_row(1, 0, 0)};
  for (auto& r : rows) c.mon.push_back(r);
  // The list of discovered species is indexed by the same ids and has to be as long as the new
  // catalogue.
  c.discovered_monsters.assign(c.mon.size(), 0);
  c.discovered_monsters[0] = 1;
  // Sets the stage directly instead of recalculating, and leaves the classes alone; a test whose
  // result depends on them sets them after this call.
  c.mon_stat_id = 1;
  c.mon_evo = 1;
  c.mon_stat_gen = 1;
  c.mon_ele = {};
  c.mon_nature = nature_balanced;
}

struct FactorCase {
  const char* name;
  MonRow species;
  double c1, c2, nature;
  std::array<double, 6> ele;
  double factor;
};

class EvolutionFactor : public ::testing::TestWithParam<FactorCase> {};

// The species under test is the first one after the egg and the baby, hence id 2.
TEST_P(EvolutionFactor, ScoresElementsClassesNatureAndOpposites) {
  const FactorCase& k = GetParam();
  StartedGame g{GameSetup::in_memory()};
  small_catalogue(g, {k.species});
  control& c = g.c();
  c.mon_class1 = k.c1, c.mon_class2 = k.c2, c.mon_nature = k.nature;
  c.mon_ele = k.ele;
  EXPECT_NEAR(get_evolution_factor(c, 2), k.factor, 1e-9);
}

// The score starts at 1. A primary element equal to the first class adds 30 and to the second 10;
// a secondary adds 15 for each. Pure fire for a fire monster is thus 1 + 30 + 10 + 15 + 15 = 71,
// and a growth that strictly leads and fits the nature adds 20. Element points add a tenth plus
// their square root, so 100 points give 20, but 25 points give nothing. The primary stops at 80
// and the secondary at 50.
INSTANTIATE_TEST_SUITE_P(
    Table, EvolutionFactor,
    ::testing::Values(
        FactorCase{"element_less_for_a_classless_monster", species_row(2, 0, 0), 0, 0, 0, {}, 71},
        FactorCase{"pure_fire_for_fire", species_row(2, 1, 1), 1, 1, 0, {}, 71},
        FactorCase{"fire_for_fire_and_earth", species_row(2, 1, 0), 1, 3, 0, {}, 31},
        FactorCase{"water_against_fire", species_row(2, 2, 0), 1, 1, 0, {}, -49},
        FactorCase{"water_pair_against_fire_and_earth", species_row(2, 2, 2), 1, 3, 0, {}, -44},
        FactorCase{"secondary_against_the_second_class", species_row(2, 1, 4), 1, 3, 0, {}, 21},
        FactorCase{"aggressive_growth", species_row(2, 0, 0, 2, 1, 1), 0, 0, nature_aggressive, {}, 91},
        FactorCase{"growth_needs_a_strict_lead", species_row(2, 0, 0, 2, 2, 1), 0, 0, nature_aggressive, {}, 71},
        FactorCase{"defensive_growth", species_row(2, 0, 0, 1, 2, 1), 0, 0, nature_defensive, {}, 91},
        FactorCase{"hasty_growth", species_row(2, 0, 0, 1, 1, 2), 0, 0, nature_hasty, {}, 91},
        FactorCase{"nature_mismatch", species_row(2, 0, 0, 2, 1, 1), 0, 0, nature_hasty, {}, 71},
        FactorCase{"primary_points", species_row(2, 3, 0), 0, 0, 0, {0, 0, 100, 0, 0, 0}, 51},
        FactorCase{"primary_points_at_25", species_row(2, 3, 0), 0, 0, 0, {0, 0, 25, 0, 0, 0}, 31},
        FactorCase{"primary_points_capped", species_row(2, 3, 0), 0, 0, 0, {0, 0, 10000, 0, 0, 0}, 111},
        FactorCase{"secondary_points_capped", species_row(2, 0, 3), 0, 0, 0, {0, 0, 10000, 0, 0, 0}, 91}),
    [](const auto& info) { return std::string(info.param.name); });

// Species of the monster's own stage, of the stage after next and beyond the catalogue's end
// answer 0, which is not the same as a negative score.
TEST(EvolutionFactorRules, OnlyTheNextStageCounts) {
  StartedGame g{GameSetup::in_memory()};
  small_catalogue(g, {species_row(2, 0, 0), species_row(3, 0, 0)});
  EXPECT_GT(get_evolution_factor(g.c(), 2), 0);
  EXPECT_EQ(get_evolution_factor(g.c(), 3), 0);
  EXPECT_EQ(get_evolution_factor(g.c(), 1), 0);
  EXPECT_EQ(get_evolution_factor(g.c(), 99), 0);
}

TEST(EvolutionFactorRules, MinimumGenerationHoldsSpeciesBack) {
  for (double gen : {1.0, 2.0, 3.0}) {
    StartedGame g{GameSetup::in_memory()};
    become(g, 20, gen);  // stage 5; species 70 asks for generation 2
    // Stops the test if the real catalogue no longer gives this species a minimum generation of 2,
    // since the loop relies on it.
    ASSERT_EQ(g.c().mon[70].min_gen, 2);
    EXPECT_EQ(get_evolution_factor(g.c(), 70) > 0, gen >= 2) << gen;
    EXPECT_GT(get_evolution_factor(g.c(), 26), 0) << gen;
  }
}

// Species 2 scores 1 + the earth bonus; species 3 (pure fire for a fire
// monster with 10000 fire points) 1 + 80 + 50 + 30 + 15 + 15 + 10 = 201.
class EvolutionDraw : public ::testing::Test {
 protected:
  // Earth points steer species 2 around the limit of 45 that an undiscovered species needs to
  // displace the discovered ones. The two flags say which species count as already discovered.
  void setup(double earth, double discovered2, double discovered3) {
    small_catalogue(g, {species_row(2, 3, 0), species_row(2, 1, 1)});
    control& c = g.c();
    c.mon_class1 = element_fire, c.mon_class2 = element_fire;
    c.mon_ele = {10000, 0, earth, 0, 0, 0};
    c.discovered_monsters[2] = discovered2;
    c.discovered_monsters[3] = discovered3;
  }
  StartedGame g{GameSetup::in_memory()};
};

// At 46.9 the undiscovered species pushes out the discovered one, although that one scores 201.
// One candidate remains, so the generator is not touched.
TEST_F(EvolutionDraw, StrongUndiscoveredSpeciesIsChosenWithoutADraw) {
  setup(289, 0, 1);  // 1 + 28.9 + 17 = 46.9
  ASSERT_NEAR(get_evolution_factor(g.c(), 2), 46.9, 1e-9);
  ASSERT_NEAR(get_evolution_factor(g.c(), 3), 201, 1e-9);
  const auto draws = g.w().rng.draws();
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), 2);
  EXPECT_EQ(g.w().rng.draws(), draws);
}

TEST_F(EvolutionDraw, WeakUndiscoveredSpeciesIsDrawnInProportion) {
  setup(256, 0, 1);  // 1 + 25.6 + 16 = 42.6: below 45, the discovered one stays
  // The bound is the whole part of the sum less one: irandom(242.6) gives 0..242.
  struct Case {
    std::uint64_t r;
    double id;
  };
  // The sum is 42.6 + 201 = 243.6. Species 2 covers the draws up to 42.6, so 42 still picks it and
  // 43 falls to species 3.
  for (const Case& k : {Case{0, 2}, Case{42, 2}, Case{43, 3}, Case{242, 3}}) {
    g.w().rng.script({raw(k.r, 243.6 - 1)});
    EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), k.id) << k.r;
    // An empty script proves that the value was used up by the draw.
    EXPECT_EQ(g.w().rng.scripted_left(), 0u);
  }
}

// The mirror case: with the flags swapped, species 3 is taken without a draw.
TEST_F(EvolutionDraw, DiscoveredSpeciesGivesWayToAStrongUndiscoveredOne) {
  setup(289, 1, 0);
  const auto draws = g.w().rng.draws();
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), 3);
  EXPECT_EQ(g.w().rng.draws(), draws);
}

// With both undiscovered, neither displaces the other and the draw covers 46.9 + 201 = 247.9. A
// draw of 46 still lies within the share of species 2, and 47 is past it.
TEST_F(EvolutionDraw, BothUndiscoveredAreDrawnTogether) {
  setup(289, 0, 0);  // sum 247.9
  g.w().rng.script({raw(46, 246.9), raw(47, 246.9)});
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), 2);
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), 3);
}

// Replaces the fixture's catalogue with a single water species, whose negative score keeps it out
// of the draw. The same answer of -1 comes at stage 6.
TEST_F(EvolutionDraw, NoSpeciesAboveZeroGivesMinusOne) {
  small_catalogue(g, {species_row(2, 2, 2)});
  g.c().mon_class1 = element_fire, g.c().mon_class2 = element_fire;
  EXPECT_LT(get_evolution_factor(g.c(), 2), 0);
  // The count matters even without a result, since one draw more or less would shift the random
  // numbers that follow.
  const auto draws = g.w().rng.draws();
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), -1);
  EXPECT_EQ(g.w().rng.draws(), draws + 1) << "the draw over an empty list is still made";
  g.c().mon_evo = 6;
  EXPECT_EQ(get_evolution_id(g.c(), g.w().rng), -1);
  EXPECT_EQ(g.w().rng.draws(), draws + 2);
}

// Scores are shown between 0 and 100, but the negative species 3 stays in the list as 0, unlike
// species 7 and 8, which are not possible next steps. Species 4 and 6 both score 1 and keep their
// catalogue order.
TEST(EvolutionTree, CandidatesSortedHighestFirstWithTiesInCatalogueOrder) {
  StartedGame g{GameSetup::in_memory()};
  small_catalogue(g, {
                         species_row(2, 1, 1),        // 2: 201, shown as 100
                         species_row(2, 2, 0),        // 3: -49, shown as 0
                         species_row(2, 0, 0),        // 4: 1
                         species_row(2, 1, 0),        // 5: 1 + 80 + 30 + 10 = 121, shown as 100
                         species_row(2, 3, 0),        // 6: 1
                         species_row(2, 0, 0, 0, 0, 0, 2),  // 7: not in generation 1
                         species_row(3, 1, 1),        // 8: not the next stage
                     });
  control& c = g.c();
  c.mon_class1 = element_fire, c.mon_class2 = element_fire;
  c.mon_ele = {10000, 0, 0, 0, 0, 0};
  // Both lists start with old entries of different lengths, to show that the call replaces their
  // contents rather than adding to them.
  rt::List scores = {9, 9}, ids = {9};
  get_evolution_tree_data(c, scores, ids);
  EXPECT_EQ(ids, (rt::List{2, 5, 4, 6, 3}));
  EXPECT_EQ(scores, (rt::List{100, 100, 1, 1, 0}));
}

// --- evolve -------------------------------------------------------------------------

IniFile timeline(StartedGame& g) { return IniStore::open(g.memory, "Timeline.ini"); }

// Hatching restarts the monster's life: the hatch date moves to now, so the three hours spent as
// an egg no longer count. Energy and hunger fall to a fifth, 10 to 2, while health is filled up.
TEST(Evolve, HatchingMakesTheBabyAndWritesTheFirstRecord) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_file_id = 0;
  c.monster_file_id[0] = 0;
  c.mon_date_hatch = date_inc_hour(g.now(), -3);
  std::fill(c.food_unlocks.begin(), c.food_unlocks.end(), 0);
  // Food 22 is the only known food, so it is the one possible favourite; the 7 set below has to
  // give way to it.
  c.food_unlocks[22] = 1;
  become(g, 0);
  c.mon_stat_energy = 10, c.mon_stat_hunger = 10, c.mon_stat_health = 3;
  c.mon_fav_food = 7;
  evolve(c, g.w());

  EXPECT_EQ(c.mon_stat_id, 1);
  EXPECT_EQ(c.mon_evo, 1);
  EXPECT_EQ(c.monster_file_id[0], 1);
  EXPECT_DOUBLE_EQ(c.mon_date_hatch, g.now());
  EXPECT_EQ(c.mon_age, 0);
  EXPECT_EQ(c.mon_age_last_evo, 0);
  EXPECT_EQ(c.mon_stat_health, 25) << "the egg's maximum health";
  EXPECT_DOUBLE_EQ(c.mon_stat_energy, 2);
  EXPECT_DOUBLE_EQ(c.mon_stat_hunger, 2);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_hp, 5);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_atk, 0.1);
  EXPECT_EQ(c.mon_evo_path[1], 1);
  EXPECT_EQ(c.discovered_monsters[1], 1);
  EXPECT_EQ(c.mon_fav_food, 22) << "chosen again after the evolution";
  EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_hatching);
  EXPECT_EQ(c.dialog_screen_map.num("card_count", -1), 0);
  EXPECT_EQ(c.dialog_screen_map.num("item_id", -1), 0);
  // The section is the monster's file slot. The key joins the generation and the stage it has just
  // left, here generation 1 and stage 0.
  EXPECT_TRUE(timeline(g).key_exists("0", "1_0"));
}

// One step of the ladder: the species it starts from, the stage it must reach and the item_id its
// dialog must carry.
struct StageCase {
  double from_species, new_stage, item_id;
  int first_wallpaper, last_wallpaper;  // made buyable; 0, -1 for none
};

class EvolveIntoSpecies : public ::testing::TestWithParam<StageCase> {};

// Which species comes out is left to the generator, so the checks compare against the species
// actually reached rather than a fixed id.
TEST_P(EvolveIntoSpecies, StageCardsGoIntoTheDialogAndWallpapersBecomeBuyable) {
  const StageCase& k = GetParam();
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  become(g, k.from_species);
  // The old stage and base attack are saved now because evolve overwrites both.
  const double old_stage = c.mon_evo;
  const double base_atk = c.mon_stat_base_atk;
  std::fill(c.wallpaper_buyable.begin(), c.wallpaper_buyable.end(), 0);
  // Three entries left from earlier rewards, spread over three parallel lists. If evolve did not
  // clear them first, the list would hold eight items instead of five.
  c.item_drop_type_list = {0, 0, 0};
  c.item_drop_id_list = {5, 5, 5};
  c.item_drop_rarity_list = {0, 0, 0};
  // A copy, not a reference, so that the cards added can be counted afterwards.
  const std::vector<double> pool_before = c.card_pool;
  evolve(c, g.w());

  ASSERT_EQ(c.mon_evo, k.new_stage);
  // The path is indexed by stage, so the new species goes one place after the stage just left.
  EXPECT_EQ(c.mon_evo_path[std::size_t(old_stage) + 1], c.mon_stat_id);
  EXPECT_EQ(c.discovered_monsters[std::size_t(c.mon_stat_id)], 1);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_atk, base_atk + c.mon[std::size_t(c.mon_stat_id)].atk_growth);
  EXPECT_EQ(c.monster_file_id[std::size_t(c.mon_file_id)], c.mon_stat_id);

  const rt::Map& m = c.dialog_screen_map;
  EXPECT_EQ(m.num("type", -1), dialog_evolution);
  EXPECT_EQ(m.num("item_id", -1), k.item_id);
  ASSERT_EQ(m.num("card_count", -1), 5);
  ASSERT_EQ(c.item_drop_id_list.size(), 5u) << "the earlier received items were cleared";
  double granted = 0;
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i);
    // The dialog's numbered results must follow the order of the received items; the flip and
    // animation values start at 0.
    EXPECT_EQ(m.num("booster_pack_result" + n, -1), c.item_drop_id_list[std::size_t(i)]);
    EXPECT_EQ(m.num("card_flip" + n, -1), 0);
    EXPECT_EQ(m.num("card_animation_counter" + n, -1), 0);
  }
  // Sums the growth over the whole pool, so two copies of the same card count as two.
  for (std::size_t i = 0; i < c.card_pool.size(); ++i) granted += c.card_pool[i] - pool_before[i];
  EXPECT_EQ(granted, 5);
  EXPECT_EQ(c.dialog_screen, 1);

  // Starts at 1, leaving wallpaper 0 out of the check.
  for (int i = 1; i < int(c.wallpaper_buyable.size()); ++i)
    EXPECT_EQ(c.wallpaper_buyable[std::size_t(i)], i >= k.first_wallpaper && i <= k.last_wallpaper ? 1 : 0) << i;
}

// A range of 0 to -1 contains no index, so these steps must leave wallpapers 1 and up locked.
// Reaching stage 3 opens 1 to 4, and reaching stage 5 opens 5 to 10.
INSTANTIATE_TEST_SUITE_P(Table, EvolveIntoSpecies,
                         ::testing::Values(StageCase{1, 2, 0, 0, -1}, StageCase{2, 3, 0, 1, 4},
                                           StageCase{8, 4, 0, 0, -1}, StageCase{14, 5, 1, 5, 10},
                                           StageCase{20, 6, 1, 0, -1}),
    [](const auto& info) { return "from_species" + vpet::test::case_number(info.param.from_species); });

// A final-stage monster returns to an egg of the next generation. Its trained points are carried
// over in full, element points by half, and base attack, defence and speed at 0.5 %, so 10 becomes
// 0.05. The inherited health is the base 300 plus half of the earlier 100.
TEST(Evolve, NewGenerationCarriesPartOfTheMonsterForward) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  c.mon_file_id = 2;
  c.monster_file_id[2] = 26;
  // Unlike hatching, this step restarts the age count by raising the age at the last evolution to
  // the current 500 hours.
  c.mon_date_hatch = date_inc_hour(g.now(), -500);
  c.mon_age_last_evo = 300;
  c.mon_stat_atk = 40, c.mon_stat_def = 30, c.mon_stat_spd = 20;
  c.mon_stat_base_atk = 10, c.mon_stat_base_def = 8, c.mon_stat_base_spd = 6, c.mon_stat_base_hp = 300;
  c.mon_stat_gen_hp = 100;
  c.mon_ele = {100, 50, 30, 0, 8, 2};
  c.mon_evo_path[6] = 26;
  // Every deck slot is filled beforehand, so the -1 expected later shows that evolve emptied it.
  for (auto& d : c.deck) d.fill(1);
  std::fill(c.wallpaper_buyable.begin(), c.wallpaper_buyable.end(), 0);
  become(g, 26);
  // Set after become so that recalculating the derived values cannot alter the starting amounts.
  c.mon_stat_energy = 100, c.mon_stat_hunger = 100;
  evolve(c, g.w());

  EXPECT_EQ(c.mon_stat_id, 0);
  EXPECT_EQ(c.mon_evo, 0);
  EXPECT_EQ(c.mon_stat_gen, 2);
  EXPECT_EQ(c.monster_file_id[2], 0);
  EXPECT_EQ(c.mon_stat_atk, 40) << "the egg keeps its trained points";
  EXPECT_EQ(c.mon_stat_gen_atk, 40);
  EXPECT_EQ(c.mon_stat_gen_def, 30);
  EXPECT_EQ(c.mon_stat_gen_spd, 20);
  EXPECT_DOUBLE_EQ(c.mon_stat_gen_hp, 300 + 50);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_atk, 0.05);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_def, 0.04);
  EXPECT_DOUBLE_EQ(c.mon_stat_base_spd, 0.03);
  EXPECT_EQ(c.mon_stat_base_hp, 0);
  EXPECT_EQ(c.mon_ele, (std::array<double, 6>{50, 25, 15, 0, 4, 1}));
  EXPECT_DOUBLE_EQ(c.mon_stat_energy, 10);
  EXPECT_DOUBLE_EQ(c.mon_stat_hunger, 20);
  EXPECT_NEAR(c.mon_age_last_evo, 500, 1e-9) << "the egg's time counts from now";
  EXPECT_EQ(c.mon_current_age_evo_progression, 0);
  for (const auto& d : c.deck)
    for (double s : d) EXPECT_EQ(s, -1);
  EXPECT_EQ(c.mon_evo_path[6], 26);
  EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_evolution);
  EXPECT_FALSE(c.dialog_screen_map.has("card_count"));
  for (int i = 11; i <= 19; ++i) EXPECT_EQ(c.wallpaper_buyable[std::size_t(i)], 1) << i;
  EXPECT_EQ(c.wallpaper_buyable[10], 0);
  // The record uses generation 1 and stage 6, the values before the step, although the monster is
  // already in generation 2.
  EXPECT_TRUE(timeline(g).key_exists("2", "1_6"));
}

// The catalogue has no stage 2 species, so evolve finds no successor and has to stop before its
// first change. Energy and favourite carry marks that a partial evolution would alter.
TEST(Evolve, NoNextSpeciesChangesNothing) {
  StartedGame g{GameSetup::in_memory()};
  small_catalogue(g, {});
  control& c = g.c();
  recalculate_mon_variables(c, g.w());
  c.mon_stat_energy = 10;
  c.mon_fav_food = 7;
  evolve(c, g.w());
  EXPECT_EQ(c.mon_stat_id, 1);
  EXPECT_EQ(c.mon_stat_energy, 10);
  EXPECT_EQ(c.mon_fav_food, 7);
  EXPECT_EQ(c.dialog_screen, 0);
  EXPECT_TRUE(g.memory.written.empty()) << "no history record and no saves";
}

TEST(Evolve, WritesTheHistoryThenTheMonsterFileThenTheGlobalFile) {
  StartedGame g{GameSetup::in_memory()};
  become(g, 0);
  evolve(g.c(), g.w());
  const auto& w = g.memory.written;
  // Finds the position of the first written name that starts with the prefix, or the list's size
  // when there is none.
  auto first = [&](const std::string& prefix) {
    auto it = std::find_if(w.begin(), w.end(), [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
    return it - w.begin();
  };
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w.front(), "Timeline.ini");
  // Both files must be present before their order is compared. A missing global file would get the
  // position past the end, and the last check would pass without it.
  ASSERT_LT(first("save0"), std::ptrdiff_t(w.size())) << "the monster file was saved";
  ASSERT_LT(first("global_save"), std::ptrdiff_t(w.size())) << "the global file was saved";
  EXPECT_LT(first("save0"), first("global_save"));
}

}  // namespace
}  // namespace vpet
