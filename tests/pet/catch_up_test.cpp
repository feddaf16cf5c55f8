#include "pet/catch_up.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pet/derived_stats.h"
#include "pet/time_fixture.h"
#include "platform/calendar/calendar.h"
#include "support/case_names.h"

namespace vpet {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// --- How a span is split -----------------------------------------------------------

TEST(SimulationPlan, WholeIterationsOfAStretchedSpanNeverAboveTheLimit) {
  struct Case {
    double seconds, speed, iterations, loop_factor, per_iteration;
  };
  const Case cases[] = {
      {10, 1, 1, 1, 10},                       // the live tick
      {1, 0.5, 1, 1, 20},                      // a part of an iteration still runs one
      {250, 0.5, 13, 1, 20},                   // 12.5 iterations round up
      {300, 0.5, 15, 1, 20},
      {1, 0.01, 1, 1, 1000},                   // the last second of a 301 s absence
      {28500, 0.01, 29, 1, 1000},              // the rest of 8 hours
      {200000, 0.01, 200, 1, 1000},            // exactly at the limit: no stretch
      {2591700, 0.01, 200, 12.9585, 12958.5},  // the rest of 30 days
      {1234267, 0.01, 200, 6.171335, 6171.335},
  };
  for (const Case& k : cases) {
    const SimulationPlan p = plan_simulation(k.seconds, k.speed);
    EXPECT_EQ(p.iterations, k.iterations) << k.seconds << " s at " << k.speed;
    EXPECT_NEAR(p.loop_factor, k.loop_factor, 1e-9) << k.seconds << " s at " << k.speed;
    EXPECT_NEAR(p.seconds_per_iteration, k.per_iteration, 1e-6) << k.seconds << " s at " << k.speed;
  }
}

TEST(SimulateTime, RefusesSpansAndSpeedsThatAreNotPositive) {
  struct Case {
    double seconds, speed;
  };
  for (const Case& k : {Case{0, 1}, Case{-5, 1}, Case{10, 0}, Case{10, -0.5}, Case{nan, 1}, Case{10, nan},
                        Case{inf, 1}, Case{10, inf}}) {
    TimeGame g;
    g.c().boIsingame = 0;
    const double hunger = g.c().mon_stat_hunger;
    const std::uint64_t draws = g.w().rng.draws();
    EXPECT_EQ(simulate_time(g.c(), g.w(), k.seconds, k.speed), -1) << k.seconds << " s at " << k.speed;
    EXPECT_EQ(g.c().mon_stat_hunger, hunger);
    EXPECT_EQ(g.w().rng.draws(), draws) << "nothing is drawn for a refused span";
    EXPECT_TRUE(g.c().hunger_graph_list.empty());
  }
}

// --- State changes --------------------------------------------------------------------

struct WakeCase {
  const char* name;
  double state, energy, hunger, health;  // shares of the maxima
  double speed;
  int draw;  // irandom(100) of the rule, -1 when no draw may be made
  double state_after;
};

class WakingAndRecovery : public ::testing::TestWithParam<WakeCase> {};

TEST_P(WakingAndRecovery, OneIterationChangesTheStateByItsRule) {
  const WakeCase& k = GetParam();
  TimeGame g;
  control& c = g.c();
  c.mon_state = k.state;
  c.mon_stat_energy = k.energy * c.mon_max_energy;
  c.mon_stat_hunger = k.hunger * c.mon_max_hunger;
  c.mon_stat_health = k.health * c.mon_max_health;
  if (k.draw >= 0) g.script({raw_irandom(std::uint64_t(k.draw), 100)});
  const std::uint64_t draws = g.w().rng.draws();
  // Ten seconds is one iteration at any of these speeds, with no eating or droppings.
  ASSERT_EQ(simulate_time(c, g.w(), 10, k.speed), 1);
  EXPECT_EQ(c.mon_state, k.state_after);
  EXPECT_EQ(g.w().rng.draws() - draws, k.draw >= 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WakingAndRecovery,
    ::testing::Values(
        WakeCase{"rested_sleeper_wakes_at_once_live", mon_state_asleep, 1, 0.5, 0.5, 1, -1, mon_state_awake},
        WakeCase{"starving_sleeper_wakes_at_once_live", mon_state_asleep, 0.5, 0, 0.5, 1, -1, mon_state_awake},
        WakeCase{"tired_sleeper_sleeps_on", mon_state_asleep, 0.5, 0.5, 0.5, 1, -1, mon_state_asleep},
        WakeCase{"tired_sleeper_sleeps_on_caught_up", mon_state_asleep, 0.5, 0.5, 0.5, 0.5, -1, mon_state_asleep},
        // Caught up at half speed the chance is 5 x 2 = 10.
        WakeCase{"rested_sleeper_wakes_by_chance", mon_state_asleep, 1, 0.5, 0.5, 0.5, 9, mon_state_awake},
        WakeCase{"rested_sleeper_misses_the_chance", mon_state_asleep, 1, 0.5, 0.5, 0.5, 10, mon_state_asleep},
        // At a hundredth of the speed the chance is 500: always.
        WakeCase{"rested_sleeper_always_wakes_slowly", mon_state_asleep, 1, 0.5, 0.5, 0.01, 100, mon_state_awake},
        WakeCase{"hurt_above_half_recovers", mon_state_hurt, 0.5, 0.5, 0.51, 0.5, -1, mon_state_awake},
        WakeCase{"hurt_at_half_needs_the_chance", mon_state_hurt, 0.5, 0.5, 0.5, 0.5, 39, mon_state_awake},
        WakeCase{"hurt_misses_the_chance_of_40", mon_state_hurt, 0.5, 0.5, 0.3, 0.5, 40, mon_state_hurt},
        WakeCase{"hurt_above_a_quarter_recovers_slowly", mon_state_hurt, 0.5, 0.5, 0.26, 0.01, -1, mon_state_awake},
        WakeCase{"hurt_at_a_quarter_stays_hurt", mon_state_hurt, 0.5, 0.5, 0.25, 0.01, -1, mon_state_hurt}),
    [](const auto& info) { return std::string(info.param.name); });

struct SleepCase {
  const char* name;
  bool egg;
  double in_game, hunger, energy;  // shares of the maxima
  bool food_on_floor;
  int draw;  // irandom(10000), -1 when no draw may be made
  double state_after;
};

class FallingAsleep : public ::testing::TestWithParam<SleepCase> {};

TEST_P(FallingAsleep, AnAwakeMonsterDozesOffByTiredness) {
  const SleepCase& k = GetParam();
  TimeGame g;
  control& c = g.c();
  if (k.egg) c.mon_stat_id = 0, c.mon_evo = 0;
  c.boIsingame = k.in_game;
  c.mon_stat_hunger = k.hunger * c.mon_max_hunger;
  c.mon_stat_energy = k.energy * c.mon_max_energy;
  // Tiredness is read after this iteration's regeneration; keep it at the start's.
  c.mon_energy_regen_speed = 0;
  if (k.food_on_floor) g.put_food(0, 0.5, g.now());
  if (k.draw >= 0) g.script({raw_irandom(std::uint64_t(k.draw), 10000)});
  simulate_time(c, g.w(), 10, 1);
  EXPECT_EQ(c.mon_state, k.state_after);
  EXPECT_EQ(g.w().rng.scripted_left(), 0u) << "the rule's draw comes first in the iteration";
}

// At half energy the chance is 100 + 0.5 x 2000 = 1100 in 10001.
INSTANTIATE_TEST_SUITE_P(
    Table, FallingAsleep,
    ::testing::Values(SleepCase{"tired_enough", false, 0, 0.5, 0.5, false, 1099, mon_state_asleep},
                      SleepCase{"just_not", false, 0, 0.5, 0.5, false, 1100, mon_state_awake},
                      SleepCase{"rested_still_may", false, 0, 0.5, 1, false, 99, mon_state_asleep},
                      SleepCase{"food_keeps_a_hungry_one_up", false, 0, 0.5, 0.5, true, -1, mon_state_awake},
                      SleepCase{"full_one_dozes_beside_food", false, 0, 0.95, 0.5, true, 0, mon_state_asleep},
                      SleepCase{"never_in_a_game", false, 1, 0.5, 0.5, false, -1, mon_state_awake},
                      SleepCase{"never_starving", false, 0, 0, 0.5, false, -1, mon_state_awake},
                      SleepCase{"an_egg_never_dozes", true, 0, 0.5, 0.5, false, -1, mon_state_awake}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Vitals -------------------------------------------------------------------------

TEST(SimulateTime, RegenerationAndHungerPerIteration) {
  struct Case {
    const char* name;
    double state, health, speed, seconds;
    double hunger_after, health_after, energy_after;
  };
  // Hunger 500 of 1000, energy 500, regeneration speeds 1, hunger speed 0.1.
  const Case cases[] = {
      // awake: health + 0.5, energy + 0.5 x (1 + 500.5 / 1000), hunger - 0.1
      {"awake_live", mon_state_awake, 500, 1, 10, 499.9, 500.5, 500 + 0.5 * 1.5005},
      // asleep: health + 0.5 + 0.5, energy + (0.5 x (1 + 501 / 1000) + 0.5), hunger - 0.02
      {"asleep_live", mon_state_asleep, 500, 1, 10, 499.98, 501, 500 + 0.5 * 1.501 + 0.5},
      // no health left: both waste away by 0.05, hunger as awake
      {"no_health", mon_state_awake, 0, 1, 10, 499.9, 0, 499.95},
      // at a hundredth of the speed over 300000 s the loop factor is 1.5
      {"stretched", mon_state_awake, 500, 0.01, 300000, 500 - 200 * 0.15, -1, -1},
  };
  for (const Case& k : cases) {
    TimeGame g;
    control& c = g.c();
    c.mon_state = k.state;
    c.mon_stat_hunger = 500;
    c.mon_stat_health = k.health;
    // Keep the state as it is: a rested sleeper would wake.
    if (k.state == mon_state_asleep) c.mon_stat_energy = 500;
    simulate_time(c, g.w(), k.seconds, k.speed);
    EXPECT_NEAR(c.mon_stat_hunger, k.hunger_after, 1e-9) << k.name;
    if (k.health_after >= 0) {
      EXPECT_NEAR(c.mon_stat_health, k.health_after, 1e-9) << k.name;
    }
    if (k.energy_after >= 0) {
      EXPECT_NEAR(c.mon_stat_energy, k.energy_after, 1e-9) << k.name;
    }
  }
}

// 300,000 s at a hundredth of the speed: 200 iterations stretched by L = 1.5.
// With no regeneration every vital moves by its rule alone: hunger and the
// starving loss scale with L, the wasting of a monster with no health left
// does not.
struct StretchedCase {
  const char* name;
  double state, hunger, health, energy;
  double hunger_after, health_after, energy_after;
};

class StretchedIterations : public ::testing::TestWithParam<StretchedCase> {};

TEST_P(StretchedIterations, ScaleHungerAndStarvingByTheLoopFactorButNotWasting) {
  const StretchedCase& k = GetParam();
  TimeGame g;
  control& c = g.c();
  c.mon_state = k.state;
  c.mon_stat_hunger = k.hunger;
  c.mon_stat_health = k.health;
  c.mon_stat_energy = k.energy;
  c.mon_health_regen_speed = 0;
  c.mon_energy_regen_speed = 0;
  const std::uint64_t draws = g.w().rng.draws();
  ASSERT_EQ(plan_simulation(300000, 0.01).loop_factor, 1.5);
  ASSERT_EQ(simulate_time(c, g.w(), 300000, 0.01), 200);
  EXPECT_NEAR(c.mon_stat_hunger, k.hunger_after, 1e-9);
  EXPECT_NEAR(c.mon_stat_health, k.health_after, 1e-9);
  EXPECT_NEAR(c.mon_stat_energy, k.energy_after, 1e-9);
  EXPECT_EQ(c.mon_state, k.state);
  EXPECT_TRUE(c.poop_pos_list.empty());
  // Only the placing after a catch-up draws: the place and the facing.
  EXPECT_EQ(g.w().rng.draws() - draws, k.state == mon_state_asleep ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StretchedIterations,
    ::testing::Values(
        // Hunger 0.1 x 1.5 an iteration awake, 0.02 x 1.5 asleep or hurt; at
        // 10 % fullness or less an awake or hurt monster leaves no droppings.
        StretchedCase{"awake", mon_state_awake, 100, 500, 500, 100 - 200 * 0.15, 500, 500},
        StretchedCase{"asleep", mon_state_asleep, 500, 500, 500, 500 - 200 * 0.03, 500, 500},
        StretchedCase{"hurt", mon_state_hurt, 100, 100, 500, 100 - 200 * 0.03, 100, 500},
        // Starving: 0.05 x 1.5 health an iteration.
        StretchedCase{"starving", mon_state_awake, 0, 500, 500, 0, 500 - 200 * 0.075, 500},
        // Starving from the 10th iteration on: 191 of them.
        StretchedCase{"starving_later", mon_state_awake, 1.4, 500, 500, 0, 500 - 191 * 0.075, 500},
        // Wasting: 0.05 energy an iteration, however long each stands for.
        StretchedCase{"wasting", mon_state_awake, 100, 0, 500, 100 - 200 * 0.15, 0, 500 - 200 * 0.05},
        StretchedCase{"wasting_asleep", mon_state_asleep, 1000, 0, 500, 1000 - 200 * 0.03, 0, 500 - 200 * 0.05}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimulateTime, StarvingAwakeMonsterLosesHealthAndVitalsStayInRange) {
  TimeGame g;
  control& c = g.c();
  c.mon_stat_hunger = 0.05;
  c.mon_stat_health = 0.01;
  c.mon_stat_energy = 1000;
  c.mon_health_regen_speed = 0;
  c.mon_energy_regen_speed = 5;
  simulate_time(c, g.w(), 10, 1);
  // hunger 0.05 - 0.1 < 0 costs 0.05 health; all three are clamped.
  EXPECT_EQ(c.mon_stat_hunger, 0);
  EXPECT_EQ(c.mon_stat_health, 0);
  EXPECT_EQ(c.mon_stat_energy, 1000);
}

TEST(SimulateTime, HappinessStaysWithinZeroAndOneOverAMonthOnADirtyFloor) {
  TimeGame g;
  control& c = g.c();
  g.put_droppings(10, 0);
  g.put_droppings(10, 1);
  c.mon_stat_happiness = 0.5;
  // 200 stretched iterations; unclamped the drift swings wider every one.
  simulate_time(c, g.w(), 30 * 86400, 0.01);
  EXPECT_GE(c.mon_stat_happiness, 0);
  EXPECT_LE(c.mon_stat_happiness, 1);
  EXPECT_EQ(c.mon_stat_happiness_last, c.mon_stat_happiness) << "the scene shows no mood for the catch-up";
}

TEST(SimulateTime, HappinessDriftsUpWhenWellAndDownWhenHurtOrDirty) {
  struct Case {
    const char* name;
    double state, droppings, after;
    double written;  // the drift taken as one step: mood - 0.00015 x droppings x happiness
  };
  const Case cases[] = {
      {"well", mon_state_awake, 0, 0.5005, 0.5005},
      {"hurt", mon_state_hurt, 0, 0.4997, 0.4997},
      // Relaxed toward the balance 0.0005 / 0.0006 over one live tick.
      {"dirty", mon_state_awake, 4, 0.5001999400119982, 0.5 + 0.0005 - 0.00015 * 4 * 0.5},
      {"hurt_and_dirty", mon_state_hurt, 4, 0.49940017996400543, 0.5 - 0.0003 - 0.00015 * 4 * 0.5},
  };
  for (const Case& k : cases) {
    TimeGame g;
    control& c = g.c();
    c.mon_state = k.state;
    if (k.state == mon_state_hurt) c.mon_stat_health = 100;  // stays hurt
    g.put_droppings(int(k.droppings));
    simulate_time(c, g.w(), 10, 1);
    EXPECT_NEAR(c.mon_stat_happiness, k.after, 1e-11) << k.name;
    EXPECT_NEAR(c.mon_stat_happiness, k.written, 1e-6) << k.name << ": live, the written step barely differs";
    EXPECT_EQ(c.mon_state, k.state) << k.name;
  }
}

// After a long absence happiness settles where the good mood and the dirty
// floor balance: 0.0005 / (0.00015 x droppings), from above as from below.
struct SettleCase {
  int droppings;
  double days;
  double start;
};

class HappinessAfterAnAbsence : public ::testing::TestWithParam<SettleCase> {};

TEST_P(HappinessAfterAnAbsence, SettlesAtTheBalanceOfMoodAndDroppings) {
  const SettleCase& k = GetParam();
  TimeGame g;
  control& c = g.c();
  // Too hungry to leave droppings, so the floor keeps its count.
  c.mon_stat_hunger = 50;
  c.mon_stat_happiness = k.start;
  g.put_droppings(k.droppings);
  g.away_for(k.days * 86400);
  ASSERT_EQ(time_skip(c, g.w()), 0);
  const double balance = 0.0005 / (0.00015 * k.droppings);
  EXPECT_NEAR(c.mon_stat_happiness, balance, 1e-6);
  EXPECT_EQ(c.mon_stat_happiness_last, c.mon_stat_happiness);
  EXPECT_EQ(c.poop_pos_list.size(), std::size_t(k.droppings));
  EXPECT_EQ(c.mon_state, mon_state_awake);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HappinessAfterAnAbsence,
    ::testing::Values(SettleCase{5, 30, 0}, SettleCase{5, 31, 1}, SettleCase{5, 45, 0.2}, SettleCase{5, 60, 1},
                      SettleCase{5, 200, 0.9}, SettleCase{10, 30, 1}, SettleCase{10, 31, 0}, SettleCase{10, 45, 0.9},
                      SettleCase{10, 60, 0}, SettleCase{10, 200, 1}),
    [](const auto& info) {
      const SettleCase& k = info.param;
      return std::to_string(k.droppings) + "_droppings_" + test::case_number(k.days) + "_days_from_" +
             test::case_number(k.start);
    });

TEST(SimulateTime, MoreDroppingsNeverGiveMoreHappiness) {
  const double gaps[] = {2, 300, 3600, 8 * 3600, 86400, 30 * 86400, 31 * 86400, 45 * 86400, 60 * 86400, 200 * 86400};
  TimeGame g;
  control& c = g.c();
  for (double state : {mon_state_awake, mon_state_hurt}) {
    for (double start : {0.0, 0.3, 1.0}) {
      for (double gap : gaps) {
        double cleaner = 2;  // above any happiness
        for (int droppings = 0; droppings <= 10; ++droppings) {
          g.steady();
          c.mon_state = state;
          c.mon_stat_hunger = 50;
          c.mon_stat_health = 100;  // a hurt monster stays hurt
          c.mon_stat_happiness = start;
          g.put_droppings(droppings);
          g.away_for(gap);
          time_skip(c, g.w());
          const double h = c.mon_stat_happiness;
          EXPECT_GE(h, 0);
          EXPECT_LE(h, cleaner) << "state " << state << ", from " << start << ", away " << gap << " s, "
                                << droppings << " droppings";
          cleaner = h;
        }
      }
    }
  }
}

// --- Food on the floor -------------------------------------------------------------

class FloorFood : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  // The steady monster, mid-hungry at the middle of the floor, and a small
  // menu in foods 0..4: plain, healing, cheering, energising, filling; all
  // known, so eating opens no dialog, and all legendary, so none spoils.
  void reset() {
    g.steady();
    for (std::size_t i = 0; i < 5; ++i) {
      c().food[i] = FoodRow{};
      c().food[i].rarity = rarity_legendary;
      c().food_unlocks[i] = 4;
    }
    c().food[0].hunger_gain = 0.1;
    c().food[1].health_gain = 0.2, c().food[1].hunger_gain = 0.05;
    c().food[2].happiness_gain = 0.2, c().food[2].hunger_gain = 0.05;
    c().food[3].energy_gain = 0.2, c().food[3].hunger_gain = 0.05;
    c().food[4].hunger_gain = 0.5;
    c().mon_pos = 0.5;
    c().mon_stat_hunger = 400;
  }
  control& c() { return g.c(); }
  TimeGame g;
};

TEST_F(FloorFood, TheMonsterPicksWhatItNeedsMostThenWhatIsNearest) {
  struct Case {
    const char* name;
    std::vector<std::pair<double, double>> pieces;  // food id, position
    double health, energy, hunger;
    double chosen;
  };
  const Case cases[] = {
      {"a_lone_piece", {{4, 0.9}}, 500, 500, 400, 0},
      {"healing_when_hurt", {{0, 0.5}, {1, 1.0}}, 500, 500, 400, 1},
      {"no_healing_at_full_health", {{1, 0.5}, {0, 1.0}}, 1000, 500, 800, 1},
      {"cheer_over_energy", {{3, 0.5}, {2, 0.9}}, 1000, 500, 800, 1},
      {"energy_when_tired", {{0, 0.5}, {3, 0.9}}, 1000, 500, 800, 1},
      {"no_energy_food_when_rested", {{3, 0.5}, {0, 0.9}}, 1000, 960, 800, 1},
      {"the_nearest_plain_food", {{0, 0.1}, {4, 0.6}, {0, 0.45}}, 1000, 960, 100, 2},
      {"the_first_of_two_as_near", {{0, 0.25}, {0, 0.75}}, 1000, 960, 100, 0},
      {"healing_beats_plain_on_the_same_spot", {{0, 0.5}, {1, 0.5}}, 500, 500, 400, 1},
  };
  for (const Case& k : cases) {
    reset();
    for (auto [id, pos] : k.pieces) g.put_food(id, pos, g.now());
    c().mon_stat_health = k.health;
    c().mon_stat_energy = k.energy;
    c().mon_stat_hunger = k.hunger;
    EXPECT_EQ(choose_floor_food(c()), k.chosen) << k.name;
  }
  reset();
  EXPECT_EQ(choose_floor_food(c()), -1) << "an empty floor";
}

TEST_F(FloorFood, ABiteAnIterationCountsThePieceOnceAndTheFourthFinishesIt) {
  c().statistics_monster[FoodEaten] = 7;
  g.put_food(0, 0.5, g.now(), 0);
  // One iteration of 20 seconds at half speed: long enough to eat.
  ASSERT_EQ(simulate_time(c(), g.w(), 20, 0.5), 1);
  EXPECT_EQ(c().statistics_monster[FoodEaten], 8);
  ASSERT_EQ(c().food_bites_list.size(), 1u);
  EXPECT_EQ(c().food_bites_list[0], 1);

  c().food_bites_list[0] = 2;
  simulate_time(c(), g.w(), 20, 0.5);
  ASSERT_EQ(c().food_bites_list.size(), 1u) << "the third bite leaves the piece";
  EXPECT_EQ(c().food_bites_list[0], 3);
  simulate_time(c(), g.w(), 20, 0.5);
  EXPECT_EQ(c().statistics_monster[FoodEaten], 8) << "a piece already bitten counts no more";
  EXPECT_TRUE(c().food_id_list.empty());
  EXPECT_TRUE(c().food_pos_list.empty());
  EXPECT_TRUE(c().food_y_list.empty());
  EXPECT_TRUE(c().food_date_list.empty());
  EXPECT_TRUE(c().food_bites_list.empty());

  // Five pieces, 100 s at half speed: five iterations, five bites, no more:
  // the first piece finished in four, one bite of the next.
  for (int i = 0; i < 5; ++i) g.put_food(0, 0.5, g.now(), 0);
  simulate_time(c(), g.w(), 100, 0.5);
  EXPECT_EQ(c().food_id_list.size(), 4u);
  double bites = 0;
  for (double b : c().food_bites_list) bites += b;
  EXPECT_EQ(bites, 1);
  EXPECT_EQ(c().statistics_monster[FoodEaten], 10);
}

TEST_F(FloorFood, NoBiteLiveWhenFullOrAsAnEgg) {
  struct Case {
    const char* name;
    double seconds, speed, hunger;
    bool egg;
  };
  for (const Case& k : {Case{"live_tick", 10, 1, 400, false}, Case{"too_full", 20, 0.5, 1000, false},
                        Case{"egg", 20, 0.5, 400, true}}) {
    reset();
    if (k.egg) c().mon_stat_id = 0, c().mon_evo = 0;
    c().mon_stat_hunger = k.hunger;
    g.put_food(4, 0.5, g.now());
    simulate_time(c(), g.w(), k.seconds, k.speed);
    ASSERT_EQ(c().food_bites_list.size(), 1u) << k.name;
    EXPECT_EQ(c().food_bites_list[0], 0) << k.name;
    EXPECT_EQ(c().statistics_monster[FoodEaten], 0) << k.name;
  }
}

TEST_F(FloorFood, SpoiledByTheSimulatedDateEachPieceByItsRarity) {
  struct Case {
    double rarity, age_hours, medal;
    bool spoiled;
  };
  // food_life: 1, 5, 24, 36, 48, 720 hours; medal effect 3 adds 1 % a point.
  for (const Case& k : {Case{0, 0.99, 0, false}, Case{0, 1.01, 0, true}, Case{2, 23.9, 0, false},
                        Case{2, 24.1, 0, true}, Case{5, 719.9, 0, false}, Case{5, 720.1, 0, true},
                        Case{5, 791.9, 10, false}, Case{5, 792.1, 10, true},
                        // A life that ends exactly now has passed.
                        Case{0, 1, 0, true}, Case{1, 5, 0, true}, Case{2, 24, 0, true}, Case{3, 36, 0, true},
                        Case{4, 48, 0, true}, Case{5, 720, 0, true}, Case{5, 792, 10, true}}) {
    reset();
    c().food[0].rarity = k.rarity;
    c().mon_medal_effects[3] = k.medal;
    c().mon_stat_hunger = 1000;  // not eaten
    g.put_food(0, 0.3, date_inc_second(g.now(), -3600 * k.age_hours));
    simulate_time(c(), g.w(), 10, 1);
    EXPECT_EQ(c().food_id_list.empty(), k.spoiled) << "rarity " << k.rarity << ", " << k.age_hours << " h";
    if (k.spoiled) {
      ASSERT_EQ(c().poop_id_list.size(), 1u);
      EXPECT_EQ(c().poop_id_list[0], 1);
      EXPECT_EQ(c().poop_pos_list[0], 0.3);
    }
  }
}

TEST_F(FloorFood, EveryPieceDueSpoilsInOneIterationPastTheDroppingsLimit) {
  c().mon_stat_hunger = 1000;
  g.put_droppings(9);
  g.put_food(4, 0.1, date_inc_hour(g.now(), -800));
  g.put_food(0, 0.2, date_inc_hour(g.now(), -1));  // still fresh
  g.put_food(4, 0.3, date_inc_hour(g.now(), -900));
  g.put_food(4, 0.4, date_inc_hour(g.now(), -721));
  simulate_time(c(), g.w(), 10, 1);
  ASSERT_EQ(c().food_id_list.size(), 1u);
  EXPECT_EQ(c().food_pos_list[0], 0.2);
  ASSERT_EQ(c().poop_id_list.size(), 12u);
  EXPECT_EQ((std::vector<double>(c().poop_pos_list.begin() + 9, c().poop_pos_list.end())),
            (std::vector<double>{0.1, 0.3, 0.4}));
}

TEST_F(FloorFood, SpoilsAtTheSimulatedDateAcrossBothCallsOfACatchUp) {
  // 8 hours away: 300 s at half speed, then 29 iterations of 1000 s whose
  // last stands for 300 + 28000 s into the absence. A piece due 28200 s in
  // is spoiled by then.
  c().food[4].rarity = 3;  // 36 hours
  c().mon_stat_hunger = 1000;
  c().mon_hunger_degrade_speed = 0.0001;  // stays too full to eat
  g.away_for(8 * 3600);
  const double start = c().mon_date_last_active;
  g.put_food(4, 0.7, date_inc_second(start, 28200 - 36 * 3600));
  time_skip(c(), g.w());
  EXPECT_TRUE(c().food_id_list.empty()) << "the second call counts the first call's 300 s";
  ASSERT_FALSE(c().poop_id_list.empty());
  EXPECT_EQ(c().poop_id_list.back(), 1);
}

TEST_F(FloorFood, ASecondCallOfOneAbsenceDatesItsIterationsAfterTheFirst) {
  c().mon_stat_hunger = 1000;
  c().food[4].rarity = 0;  // one hour
  g.put_food(4, 0.7, date_inc_second(g.now(), -3600 + 200));
  simulate_time(c(), g.w(), 1000, 0.01, 0);
  EXPECT_EQ(c().food_id_list.size(), 1u);
  simulate_time(c(), g.w(), 1000, 0.01, 300);
  EXPECT_TRUE(c().food_id_list.empty());
}

// --- Droppings ------------------------------------------------------------------

TEST(SimulateTime, DroppingsByAChanceOfTheInverseSpeed) {
  struct Case {
    const char* name;
    double state, hunger_share;
    int lying;
    int draw;  // irandom(10000), -1: no draw may be made
    bool drops;
  };
  // At a hundredth of the speed the chance is 100 in 10001.
  for (const Case& k : {Case{"drops", mon_state_awake, 0.5, 0, 99, true},
                        Case{"misses", mon_state_awake, 0.5, 0, 100, false},
                        Case{"hurt_drops_too", mon_state_hurt, 0.5, 0, 0, true},
                        Case{"not_asleep", mon_state_asleep, 0.5, 0, -1, false},
                        Case{"on_nine", mon_state_awake, 0.5, 9, 0, true},
                        Case{"not_on_ten", mon_state_awake, 0.5, 10, -1, false},
                        Case{"just_above_a_tenth_full", mon_state_awake, 0.1001, 0, 5, true},
                        Case{"not_at_a_tenth_full", mon_state_awake, 0.1, 0, -1, false},
                        Case{"not_nearly_starving", mon_state_awake, 0.05, 0, -1, false}}) {
    TimeGame g;
    control& c = g.c();
    c.mon_state = k.state;
    c.mon_stat_hunger = k.hunger_share * c.mon_max_hunger;
    c.mon_hunger_degrade_speed = 0;  // the fullness the rule reads is the one set here
    if (k.state == mon_state_hurt) c.mon_stat_health = 100;
    g.put_droppings(k.lying);
    if (k.draw >= 0) g.script({raw_irandom(std::uint64_t(k.draw), 10000)});
    if (k.drops) g.script({raw_irandom(std::uint64_t(k.draw), 10000), raw_random(0.25)});
    simulate_time(c, g.w(), 1000, 0.01);
    const std::size_t expected = std::size_t(k.lying) + (k.drops ? 1 : 0);
    ASSERT_EQ(c.poop_pos_list.size(), expected) << k.name;
    ASSERT_EQ(c.poop_id_list.size(), expected) << k.name;
    if (k.drops) {
      EXPECT_EQ(c.poop_pos_list.back(), 0.25) << k.name;
      EXPECT_EQ(c.poop_id_list.back(), 0) << k.name;
    }
  }
}

// --- After a long call ------------------------------------------------------------

TEST(SimulateTime, AMonsterThatWokeIsPlacedAtRandomAfterACatchUp) {
  TimeGame g;
  control& c = g.c();
  c.mon_pos = 0.5;
  c.mon_target_pos = 0.5;
  c.mon_direction = 1;
  // Two iterations without droppings; then the place and the facing.
  c.mon_stat_hunger = 50;
  g.script({raw_random(0.75), raw_irandom(0, 1)});
  simulate_time(c, g.w(), 40, 0.5);
  EXPECT_EQ(c.mon_pos, 0.75);
  EXPECT_EQ(c.mon_target_pos, 0.75);
  EXPECT_EQ(c.mon_direction, -1);
}

TEST(SimulateTime, AMonsterAsleepThroughoutOrAnEggStaysWhereItIs) {
  for (bool egg : {false, true}) {
    TimeGame g;
    control& c = g.c();
    if (egg) c.mon_stat_id = 0, c.mon_evo = 0;
    else c.mon_state = mon_state_asleep;
    c.mon_stat_energy = 100;
    c.mon_pos = 0.5;
    c.mon_target_pos = 0.5;
    simulate_time(c, g.w(), 2000, 0.01);
    EXPECT_EQ(c.mon_pos, 0.5) << (egg ? "egg" : "sleeper");
    EXPECT_EQ(c.mon_target_pos, 0.5) << (egg ? "egg" : "sleeper");
  }
}

// --- Evolution in the catch-up ------------------------------------------------------

// A baby ready to evolve by the natural rule; at a hundredth of the speed the
// chance of 500 always passes.
void ready_baby(TimeGame& g) {
  control& c = g.c();
  c.mon_date_hatch = date_inc_hour(g.now(), -100);
  c.mon_stat_xp = 10000;
  c.mon_stat_id = 1;
  recalculate_mon_variables(c, g.w());
  c.mon_stat_energy = c.mon_max_energy;
  c.mon_stat_health = c.mon_max_health;
  c.mon_stat_hunger = c.mon_max_hunger;
  c.boIsingame = 0;
}

TEST(SimulateTime, EvolvesOnlyWithNoGameAndNoDialogUp) {
  struct Case {
    const char* name;
    double in_game, dialog;
    bool evolves;
  };
  for (const Case& k : {Case{"free", 0, 0, true}, Case{"in_a_game", 1, 0, false}, Case{"dialog_up", 0, 1, false}}) {
    TimeGame g;
    ready_baby(g);
    g.c().boIsingame = k.in_game;
    g.c().dialog_screen = k.dialog;
    simulate_time(g.c(), g.w(), 1000, 0.01);
    EXPECT_EQ(g.c().mon_evo > 1, k.evolves) << k.name;
  }
}

}  // namespace
}  // namespace vpet
