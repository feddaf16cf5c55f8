/*
 * Checks what one bite does to a monster and which food becomes its favourite. The fixture
 * prepares an in-memory game with round starting values; a test then writes the columns of food 0,
 * and at times food 1, calls eat_food or get_fav_food, and compares fields of the shared control
 * object. Table tests call SetUp again at the top of their loops, so a case does not start from
 * the result of the one before. The food knowledge tests also script the random generator and
 * count its draws, because whether a draw is made is part of the expected behaviour.
 */
#include "pet/eating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "pet/derived_stats.h"
#include "platform/calendar/calendar.h"
#include "state/dialog_requests.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// The expected values are sums of decimal fractions that binary doubles cannot hold exactly, so
// they are compared within this margin.
constexpr double tol = 1e-12;

// A monster with set maxima and a food 0 whose columns each test writes; every
// other food is unknown and the diet is empty.
class Eating : public ::testing::Test {
 protected:
  // Runs before each test and again for each case in the loops. It resets the listed fields but
  // does not rebuild the game, so a test that writes some other field, such as the hatch date, has
  // to set it again in every case.
  void SetUp() override {
    c().mon_stat_id = 8;
    c().mon_evo = 3;
    // Gains scale with these maxima. For an awake monster a hunger_gain of 1 adds half of 200, an
    // energy_gain of 1 adds 40 of 100, and a health_gain of 0.2 adds 0.2 * 100 * 0.5 = 10.
    c().mon_max_health = 100;
    c().mon_max_energy = 100;
    c().mon_max_hunger = 200;
    c().mon_stat_health = 50;
    c().mon_stat_energy = 10;
    c().mon_stat_hunger = 20;
    c().mon_stat_happiness = 0.5;
    c().mon_stat_xp = 0;
    c().mon_state = mon_state_awake;
    c().mon_ele = {};
    c().mon_medal_effects = {};
    c().mon_fav_food = -1;
    c().crave_fav_food_counter = 0;
    c().eaten_food_list.clear();
    std::fill(c().food_unlocks.begin(), c().food_unlocks.end(), 0);
    std::fill(c().food_unlocks_factor.begin(), c().food_unlocks_factor.end(), 0);
    // Known at the final level, so no draw and no dialog unless a test asks.
    for (double& l : c().food_unlocks) l = 4;
    // Clears the columns a previous case wrote; a leftover gain would otherwise add to the next
    // case's result.
    food() = FoodRow{};
    food(1) = FoodRow{};
  }
  control& c() { return g.c(); }
  // Returns a reference into the game's own catalogue, so a write here changes what the next bite
  // reads.
  FoodRow& food(std::size_t id = 0) { return c().food[id]; }
  void eat(double id = 0) { eat_food(c(), g.w(), id); }

  StartedGame g{GameSetup::in_memory()};
};

// A hurt monster gets hunger 200 * 0.15 = 30 instead of 100 and energy 100 * 0.04 = 4 instead of
// 40, while health rises by 10 in all three states. The last check shows that eating neither wakes
// nor heals the monster.
TEST_F(Eating, HurtMonsterGainsLessAndNoElementsOrExperience) {
  struct Case {
    double state, hunger, energy, health, fire, xp;
  };
  for (const Case& k : {Case{mon_state_hurt, 20 + 30, 10 + 4, 50 + 10, 0, 0},
                        Case{mon_state_awake, 20 + 100, 10 + 40, 50 + 10, 2, 1},
                        Case{mon_state_asleep, 20 + 100, 10 + 40, 50 + 10, 2, 1}}) {
    SetUp();
    food().hunger_gain = 1, food().energy_gain = 1, food().health_gain = 0.2, food().ele_fire = 2;
    food().xp_gain = 1;
    c().mon_state = k.state;
    // Points and experience gathered before: the bite adds to them.
    c().mon_ele = {7, 3, 0, 0, 0, 1};
    c().mon_stat_xp = 250;
    eat();
    EXPECT_NEAR(c().mon_stat_hunger, k.hunger, tol) << k.state;
    EXPECT_NEAR(c().mon_stat_energy, k.energy, tol) << k.state;
    EXPECT_NEAR(c().mon_stat_health, k.health, tol) << k.state;
    EXPECT_EQ(c().mon_ele, (std::array<double, 6>{7 + k.fire, 3, 0, 0, 0, 1})) << k.state;
    EXPECT_NEAR(c().mon_stat_xp, 250 + k.xp, tol) << k.state;
    EXPECT_EQ(c().mon_state, k.state);
  }
}

// The extra needs both a counter above 0 and the eaten food being the favourite. The counter's
// size does not matter: 1 works like 1800.
TEST_F(Eating, CravedFavouriteCountsExtraAndOnlyWhileCraved) {
  struct Case {
    const char* name;
    double counter, favourite;
    bool extra;
  };
  for (const Case& k : {Case{"craved favourite", 1800, 0, true}, Case{"any craving counts", 1, 0, true},
                        Case{"not craving", 0, 0, false}, Case{"craving another food", 1800, 1, false}}) {
    SetUp();
    // These columns are small on purpose. Health of 0.05 or less, experience of 1 and a lean of at
    // most 10 points leave the mood alone, so the happiness check sees just the craving bonus and
    // the monotony penalty.
    food().energy_gain = 0.05;
    food().health_gain = 0.04;
    food().ele_fire = 2;
    food().xp_gain = 1;
    c().crave_fav_food_counter = k.counter;
    c().mon_fav_food = k.favourite;
    // Nine earlier bites would cost a plain bite its monotony penalty.
    c().eaten_food_list.assign(9, 0);
    eat();
    // F switches the bonuses on. With it, 2 fire points become 6, 1 experience becomes 6, energy
    // rises by 2.6 instead of 2 and health by 3.5 instead of 2.
    const double F = k.extra ? 1 : 0;
    EXPECT_NEAR(c().mon_ele[0], 2 * (1 + 2 * F), tol) << k.name;
    EXPECT_NEAR(c().mon_stat_xp, 1 * (1 + 5 * F), tol) << k.name;
    EXPECT_NEAR(c().mon_stat_energy, 10 + 40 * 0.05 * (1 + 0.3 * F), tol) << k.name;
    EXPECT_NEAR(c().mon_stat_health, 50 + 100 * 0.04 * 0.5 * (1 + 0.75 * F), tol) << k.name;
    // A craved bite escapes the penalty altogether, although it is the tenth of the same food.
    const double monotony = k.extra ? 0 : 0.0008;
    EXPECT_NEAR(c().mon_stat_happiness, 0.5 + 0.2 * F - monotony, tol) << k.name;
  }
}

// The first medal effect adds 0.3 % per point and applies to any amount: 4 * 1.3 = 5.2. The second
// adds 1 % per point, but just for foods below 2 experience: 1.9 doubles to 3.8 while 2 stays 2.
TEST_F(Eating, ExperienceTakesTheMedalBonusesAndNormalFoodBonusBelowTwo) {
  struct Case {
    double xp_gain, e2, e6, expected;
  };
  for (const Case& k : {Case{1, 100, 0, 1.3}, Case{1, 0, 50, 1.5}, Case{1.9, 0, 100, 3.8}, Case{2, 0, 100, 2},
                        Case{4, 100, 100, 5.2}}) {
    SetUp();
    food().xp_gain = k.xp_gain;
    c().mon_medal_effects[medal_effect_xp_gain] = k.e2;
    c().mon_medal_effects[medal_effect_normal_food_xp] = k.e6;
    c().mon_stat_xp = 40;
    eat();
    EXPECT_NEAR(c().mon_stat_xp, 40 + k.expected, 1e-9) << k.xp_gain << " " << k.e2 << " " << k.e6;
  }
}

// The penalty is 0.0008 for each bite past the ninth, counting the present one. Twelve earlier
// bites make this the thirteenth, so it costs 4 * 0.0008 = 0.0032.
TEST_F(Eating, MonotonyStartsWithTheTenthBiteOfOneFood) {
  struct Case {
    int earlier;
    double penalty;
  };
  for (const Case& k : {Case{8, 0}, Case{9, 0.0008}, Case{12, 0.0032}}) {
    SetUp();
    c().eaten_food_list.assign(k.earlier, 0);
    c().eaten_food_list.push_back(1);  // another food does not count
    eat();
    EXPECT_NEAR(c().mon_stat_happiness, 0.5 - k.penalty, tol) << k.earlier;
    EXPECT_EQ(c().eaten_food_list.back(), 0);
  }
}

// The list starts full, alternating 2, 1, 2, 1. Adding food 0 pushes out the front 2, which leaves
// a 1 in front and the size at 30.
TEST_F(Eating, DietKeepsTheLastThirtyFoods) {
  for (int i = 0; i < 30; ++i) c().eaten_food_list.push_back(i % 2 ? 1 : 2);
  const rt::List* same = &c().eaten_food_list;
  eat(0);
  ASSERT_EQ(c().eaten_food_list.size(), 30u);
  EXPECT_EQ(c().eaten_food_list.front(), 1);  // the oldest entry (2) went
  EXPECT_EQ(c().eaten_food_list.back(), 0);
  EXPECT_EQ(same, &c().eaten_food_list);
}

// Passing 0.4 on average doubles the harm from 5 health and 0.02 mood to 10 and 0.04. Four earlier
// bites give 4 * 0.5 / 5 = 0.4, still the lower step; five give 2.5 / 6, about 0.417, the higher
// one. A full diet divides by 30, not 31, as its length is capped.
TEST_F(Eating, TooMuchEnergyFoodHurtsHealthAndMood) {
  struct Case {
    const char* name;
    int earlier;  // earlier bites of the energy food (0.5 energy each)
    double eaten_energy;
    double health, happiness;
  };
  // The average is the diet's energy before this bite over the diet's length after it.
  for (const Case& k : {Case{"first bite", 0, 0.5, 50, 0.5}, Case{"average 0.25", 1, 0.5, 45, 0.48},
                        Case{"average exactly 0.4", 4, 0.5, 45, 0.48}, Case{"average above 0.4", 5, 0.5, 40, 0.46},
                        Case{"full diet", 30, 0.5, 40, 0.46}, Case{"mild food is not judged", 30, 0.1, 50, 0.5}}) {
    SetUp();
    // The diet holds food ids alone, so the energy of past bites comes from the catalogue row and
    // has to be set there.
    food(1).energy_gain = 0.5;
    food().energy_gain = k.eaten_energy;
    // The earlier bites are of food 1, not of the eaten food, so even thirty of them bring no
    // monotony penalty into the mood check.
    c().eaten_food_list.assign(k.earlier, 1);
    eat(0);
    EXPECT_NEAR(c().mon_stat_health, k.health, tol) << k.name;
    EXPECT_NEAR(c().mon_stat_happiness, k.happiness, tol) << k.name;
  }
}

TEST_F(Eating, TasteRewardsFoodThatBalancesALeaningAxis) {
  struct Case {
    const char* name;
    std::array<double, 6> ele;  // before the bite
    double fire, water, wind;   // the food's points
    double change;
  };
  // The food's own points land before the taste is judged.
  const Case cases[] = {
      {"water leaning eats fire", {0, 200.5, 0, 0, 0, 0}, 0.5, 0, 0, 0.005},
      {"fire leaning eats fire", {199.5, 0, 0, 0, 0, 0}, 0.5, 0, 0, -0.004},
      {"fire leaning eats water", {200.5, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005},
      {"water leaning eats water", {0, 199.5, 0, 0, 0, 0}, 0, 0.5, 0, -0.004},
      {"balanced within 10", {10.5, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0},
      {"just past 10", {11, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 0.1},
      {"at 50", {50.5, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 0.1},
      {"past 50", {51, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 0.5},
      {"at 100", {100.5, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 0.5},
      {"past 100", {101, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005},
      {"past 300", {301, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 1.3},
      {"past 500", {501, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 1.5},
      {"past 1000", {1001, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 2},
      {"at 10000", {10000.5, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 2},
      {"past 10000", {10001, 0, 0, 0, 0, 0}, 0, 0.5, 0, 0.005 * 5},
      {"a trace of water does not count", {200, 0, 0, 0, 0, 0}, 0, 0.1, 0, 0},
      {"earth leaning eats wind", {0, 0, 200.5, 0, 0, 0}, 0, 0, 0.5, 0.005},
      {"both elements of one axis", {0, 200, 0, 0, 0, 0}, 0.5, 0.5, 0, 0.005 - 0.004},
  };
  for (const Case& k : cases) {
    SetUp();
    food().ele_fire = k.fire;
    food().ele_water = k.water;
    food().ele_wind = k.wind;
    // Has to follow SetUp, which clears the points.
    c().mon_ele = k.ele;
    eat();
    EXPECT_NEAR(c().mon_stat_happiness, 0.5 + k.change, tol) << k.name;
  }
}

// Each row sets a single quality, so each mood constant is pinned by itself. The health bonus
// needs more than 0.05, and the experience bonus is there at 2 but not at 1.
TEST_F(Eating, HappinessFromTheFoodsQualities) {
  struct Case {
    const char* name;
    FoodRow food;
    double change;
  };
  auto row = [](double hunger, double energy, double health, double xp, double happiness) {
    FoodRow f;
    f.hunger_gain = hunger, f.energy_gain = energy, f.health_gain = health, f.xp_gain = xp;
    f.happiness_gain = happiness;
    return f;
  };
  const Case cases[] = {
      {"happiness", row(0, 0, 0, 0, 1), 0.02},       {"bad for health", row(0, 0, -0.5, 0, 0), -0.01},
      {"draining", row(0, -0.2, 0, 0, 0), -0.01},    {"makes hungry", row(-0.1, 0, 0, 0, 0), -0.003},
      {"healthy", row(0, 0, 0.1, 0, 0), 0.002},      {"barely healthy", row(0, 0, 0.05, 0, 0), 0},
      {"rich in experience", row(0, 0, 0, 2, 0), 0.02}, {"plain experience", row(0, 0, 0, 1, 0), 0},
  };
  for (const Case& k : cases) {
    SetUp();
    food() = k.food;
    eat();
    EXPECT_NEAR(c().mon_stat_happiness, 0.5 + k.change, tol) << k.name;
  }
}

// Positive hours make the monster older by moving its hatch date back: 2 hours turn 8:00 into
// 6:00, and -1 turns it into 9:00.
TEST_F(Eating, AgeFoodMovesTheHatchDate) {
  const double hatch = date_create_datetime(2025, 1, 10, 8, 0, 0);
  for (double hours : {2.0, -1.0, 0.0}) {
    SetUp();
    // SetUp does not touch this date, so without this line the shift of one case would carry into
    // the next.
    c().mon_date_hatch = hatch;
    food().age_hours = hours;
    eat();
    EXPECT_NEAR(c().mon_date_hatch, date_inc_hour(hatch, -hours), 1e-9) << hours;
  }
}

struct KnowledgeCase {
  const char* name;
  // The factor is the chance gathered so far: a draw at or below it raises the level. A dialog_up
  // other than 0 means another dialog is already open.
  double level, factor, dialog_up;
  int draw;  // what irandom(400) answers; -1: no draw is made
  double new_level, new_factor;
  bool dialog;
};

class FoodKnowledge : public ::testing::TestWithParam<KnowledgeCase> {};

TEST_P(FoodKnowledge, LevelsRiseByChanceAndOpenTheUnlockedDialog) {
  const KnowledgeCase& k = GetParam();
  // Uses a game of its own rather than the Eating fixture, which sets every food to the final
  // level, where nothing more can be learned.
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  const double f = 16;  // rarity 3
  // Stops the test if the catalogue gives this food another rarity, because the table's numbers
  // were written for rarity 3.
  ASSERT_EQ(c.food[std::size_t(f)].rarity, 3);
  c.food_unlocks[std::size_t(f)] = k.level;
  c.food_unlocks_factor[std::size_t(f)] = k.factor;
  c.dialog_screen = k.dialog_up;
  c.dialog_screen_map.clear();
  // Queues the raw value that irandom(400) turns into the wanted draw. The bound has to match the
  // one used by eat_food, or another number would come out.
  if (k.draw >= 0) g.w().rng.script({rt::Random::raw_for_irandom(std::uint64_t(k.draw), 400)});
  // Counted after the scripting and before the bite, so the difference covers the bite alone.
  const auto draws = g.w().rng.draws();
  eat_food(c, g.w(), f);
  EXPECT_EQ(g.w().rng.draws() - draws, k.draw >= 0 ? 1u : 0u);
  EXPECT_EQ(c.food_unlocks[std::size_t(f)], k.new_level);
  EXPECT_EQ(c.food_unlocks_factor[std::size_t(f)], k.new_factor);
  if (k.dialog) {
    EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_food_unlocked);
    EXPECT_EQ(c.dialog_screen_map.num("item_id", -1), f);
    EXPECT_EQ(c.dialog_screen, 1);
  } else {
    EXPECT_FALSE(c.dialog_screen_map.has("item_id"));
  }
}

// The first bite lifts level 0 to 1 without a draw, and level 4 makes none either. In between, a
// draw of 60 against a factor of 60 raises the level and resets the factor to 0, while 61 leaves
// the level and gathers 60 more. The level also rises while another dialog is up, but the unlocked
// dialog is then skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, FoodKnowledge,
    ::testing::Values(KnowledgeCase{"first_bite_makes_it_known", 0, 0, 0, -1, 1, 0, true},
                      KnowledgeCase{"known_while_a_dialog_is_up", 0, 0, 1, -1, 1, 0, false},
                      KnowledgeCase{"draw_at_the_factor_rises", 1, 60, 0, 60, 2, 0, true},
                      KnowledgeCase{"draw_above_the_factor_gathers", 1, 60, 0, 61, 1, 60 + 30 + 30, false},
                      KnowledgeCase{"level_two_gathers", 2, 0, 0, 1, 2, 10 + 15, false},
                      KnowledgeCase{"level_three_gathers", 3, 5, 0, 6, 3, 5 + 3 + 6, false},
                      KnowledgeCase{"level_three_rises_without_dialog", 3, 5, 1, 5, 4, 0, false},
                      KnowledgeCase{"level_four_is_final", 4, 7, 0, -1, 4, 7, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers a negative id, one too high and a fractional one. An id of 2.5 must not be rounded to a
// real food; the empty diet shows that no bite was recorded.
TEST_F(Eating, UnknownFoodIdIsIgnored) {
  const double hunger = c().mon_stat_hunger;
  for (double id : {-1.0, 35.0, 2.5}) eat(id);
  EXPECT_EQ(c().mon_stat_hunger, hunger);
  EXPECT_TRUE(c().eaten_food_list.empty());
}

class FavouriteFood : public Eating {
 protected:
  // The base has to run first because it sets the unlock levels to 4; locking all foods afterwards
  // lets a test choose which ones compete. Calls to SetUp inside the loops below reach this
  // version too.
  void SetUp() override {
    Eating::SetUp();
    std::fill(c().food_unlocks.begin(), c().food_unlocks.end(), 0);
  }
};

// The call stores its answer in mon_fav_food as well as returning it, so an outdated favourite is
// replaced by -1.
TEST_F(FavouriteFood, NoKnownFoodMeansNoFavourite) {
  c().mon_fav_food = 5;
  EXPECT_EQ(get_fav_food(c()), -1);
  EXPECT_EQ(c().mon_fav_food, -1);
}

// Happiness counts 10 per unit, so the score is -30 + 20 = -10 at first and 0 afterwards. A food
// has to score above 0 to be chosen.
TEST_F(FavouriteFood, ScoreOfZeroOrLessNeverWins) {
  food().health_gain = -0.5;  // -30
  food().happiness_gain = 2;  // +20
  c().food_unlocks[0] = 1;
  EXPECT_EQ(get_fav_food(c()), -1);
  food().happiness_gain = 3;  // exactly 0
  EXPECT_EQ(get_fav_food(c()), -1);
}

// A later food must beat the best score so far, not just equal it: 10 against 10 keeps food 0,
// 10.1 wins. The higher unlock level of food 1 brings no points.
TEST_F(FavouriteFood, TieKeepsTheEarlierFood) {
  food().happiness_gain = 1;
  food(1).happiness_gain = 1;
  c().food_unlocks[0] = 1, c().food_unlocks[1] = 2;
  EXPECT_EQ(get_fav_food(c()), 0);
  food(1).happiness_gain = 1.01;
  EXPECT_EQ(get_fav_food(c()), 1);
}

TEST_F(FavouriteFood, UnknownFoodIsNeverChosen) {
  food().happiness_gain = 1;
  food(1).happiness_gain = 5;
  c().food_unlocks[0] = 1;
  EXPECT_EQ(get_fav_food(c()), 0);
}

// Food 0 scores by elements against food 1 with a plain happiness score of
// 10 x its happiness: which one wins pins the element weights.
TEST_F(FavouriteFood, ElementsAreWeighedAgainstTheClasses) {
  struct Case {
    const char* name;
    double c1, c2;
    std::array<double, 6> points;  // of food 0
    double score;                  // what food 0 scores
  };
  // A point of the primary class counts 20 and of the secondary 10, adding up to 30 when both
  // classes are the same. A point opposite the primary costs 10 and one opposite the secondary
  // costs 8.
  const Case cases[] = {
      {"primary", element_fire, element_earth, {1, 0, 0, 0, 0, 0}, 20},
      {"secondary", element_fire, element_earth, {0, 0, 1, 0, 0, 0}, 10},
      {"both classes one element", element_fire, element_fire, {1, 0, 0, 0, 0, 0}, 30},
      {"negative primary raises", element_fire, element_earth, {-1, 0, 0, 0, 0, 0}, 10},
      {"negative secondary raises", element_fire, element_earth, {0, 0, -1, 0, 0, 0}, 5},
      {"primary's opposite", element_fire, element_earth, {1, 1, 0, 0, 0, 0}, 20 - 10},
      {"secondary's opposite", element_fire, element_earth, {2, 0, 0, 1, 0, 0}, 40 - 8},
      {"no classes", 0, 0, {1, 1, 1, 1, 1, 1}, 0},
  };
  for (const Case& k : cases) {
    // Food 1 is set half a point below and then half a point above the expected score. For 20 the
    // rivals are 29.5 and 30.5 against 30, so the winner must change, which pins the score within
    // half a point.
    for (double margin : {-0.5, 0.5}) {
      SetUp();
      c().mon_class1 = k.c1, c().mon_class2 = k.c2;
      // The six element columns lie side by side from column 3, in the same order as the points.
      for (int e = 0; e < 6; ++e) food().col(3 + e) = k.points[std::size_t(e)];
      // Without this base a case that scores 0 could never win, as a favourite needs more than 0.
      food().happiness_gain = 1;  // both foods get these 10 points
      food(1).happiness_gain = 1 + (k.score + margin) / 10;
      c().food_unlocks[0] = 1, c().food_unlocks[1] = 1;
      EXPECT_EQ(get_fav_food(c()), margin < 0 ? 0 : 1) << k.name << " " << margin;
    }
  }
}

TEST_F(FavouriteFood, QualitiesAddToTheScore) {
  struct Case {
    const char* name;
    FoodRow food;
    double score;
  };
  auto row = [](double hunger, double energy, double health, double xp, double age) {
    FoodRow f;
    f.hunger_gain = hunger, f.energy_gain = energy, f.health_gain = health, f.xp_gain = xp, f.age_hours = age;
    return f;
  };
  // Experience is not linear: 0.5 scores 5, but 1.5 scores 25 rather than 15.
  const Case cases[] = {
      {"ages", row(0, 0, 0, 0, 1), 10},          {"some experience", row(0, 0, 0, 0.5, 0), 5},
      {"much experience", row(0, 0, 0, 1.5, 0), 25}, {"healthy", row(0, 0, 0.06, 0, 0), 15},
      {"draining", row(0, -0.1, 0, 0, 0), -10},  {"makes hungry", row(-0.1, 0, 0, 0, 0), -10},
  };
  for (const Case& k : cases) {
    for (double margin : {-0.5, 0.5}) {
      SetUp();
      food() = k.food;
      // Comes after the row is copied in, since the copy overwrites the whole row. The lowest case
      // then stands at 40 - 10 = 30.
      food().happiness_gain = 4;  // lifts every case above 0
      food(1).happiness_gain = 4 + (k.score + margin) / 10;
      c().food_unlocks[0] = 1, c().food_unlocks[1] = 1;
      EXPECT_EQ(get_fav_food(c()), margin < 0 ? 0 : 1) << k.name << " " << margin;
    }
  }
}

}  // namespace
}  // namespace vpet
