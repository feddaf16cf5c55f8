/*
 * Checks how the monster behaves in its scene by writing the game state directly, running the
 * scene and reading the same state back. Speeds, stand points and food choice are tested as plain
 * function calls; walking, condition, moods, pokes and cravings go through pet_scene_step, while
 * eating and the fall below no health run whole frames. The tests share one pattern: a fresh
 * LoopGame per case, fields of its control set before the step, and then one step or a counted run
 * of them. Where chance matters, the random draws are scripted or counted, so an additional draw
 * in the scene can break a test.
 */
#include "shell/pet_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_fixture.h"
#include "pet/animation.h"
#include "state/menu_states.h"
#include "ui/pixel_explosion.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::LoopGame;

// --- Speeds and walking ---------------------------------------------------------------------------

TEST(PetSpeeds, FollowTheSpeedStatAndHalveTheWalkWhenHurt) {
  struct Case {
    const char* name;
    double spd;
    bool hurt;
    PetSpeeds want;
  };
  // The run speed rises from 0.005 at no speed to 0.0055 at 10000, a tenth more, and the healthy
  // walk is 0.3 of it. For the hurt case both speeds come to 0.5 x 0.3 x 0.0055 = 0.000825, so
  // distance to the target makes no difference to its pace.
  for (const Case& k : {
           Case{"no speed", 0, false, {0.005, 0.3 * 0.005}},
           Case{"speed 10000", 10000, false, {0.0055, 0.3 * 0.0055}},
           // A hurt monster walks at 0.15 x its healthy run speed and never runs.
           Case{"hurt", 10000, true, {0.5 * 0.3 * 0.0055, 0.5 * 0.3 * 0.0055}},
           Case{"a negative stat counts as none", -5, false, {0.005, 0.3 * 0.005}},
       }) {
    SCOPED_TRACE(k.name);
    const PetSpeeds s = pet_speeds(k.spd, k.hurt);
    EXPECT_DOUBLE_EQ(s.run, k.want.run);
    EXPECT_DOUBLE_EQ(s.walk, k.want.walk);
  }
}

struct WalkCase {
  const char* name;
  // Measured after wandering has shifted the target, so the test body subtracts that shift when it
  // sets the field.
  double gap;       // target - position, in walk speeds
  double moved;     // how far the monster moves toward it, in walk speeds (the run speed is 10/3 walks)
};

class PetWalk : public ::testing::TestWithParam<WalkCase> {};

// Toward a larger target: the facing becomes -1; the speed used is the step.
TEST_P(PetWalk, RunsWhenFarWalksWhenNearAndStandsWithinOneWalk) {
  const WalkCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  const PetSpeeds s = pet_speeds(c.mon_spd, false);
  c.walk_change_cooldown = 100;  // no new target, turn or stop
  // A facing of -1 points toward larger positions, so wandering adds one walk speed to the target.
  // For a gap of 3 the target is set 2 walks ahead of 0.5, becomes 3 ahead within the step, and
  // the monster then covers 1 of them.
  c.mon_direction = -1;
  // Wandering moves a target one walk speed on in the facing direction before the walk.
  c.mon_target_pos = 0.5 + k.gap * s.walk - s.walk;
  g.quiet();
  pet_scene_step(c, g.w());
  // The monster is expected to start at 0.5. The target is reached by adding and subtracting small
  // speeds, so the result is compared with a tolerance and not for equality.
  EXPECT_NEAR(c.mon_pos, 0.5 + k.moved * s.walk, 1e-12);
  EXPECT_NEAR(c.walk_animation_speed, k.moved * s.walk, 1e-12);
  EXPECT_EQ(c.mon_animation_state, k.moved > 0 ? anim_walk : anim_idle);
  EXPECT_EQ(c.mon_direction, -1);
}

// A gap of 20 walks is covered at the run speed, which is 1 / 0.3 = 10/3 walks, and a gap of 3 at
// the walk speed. At 0.9 a full step would overshoot the target, so the monster stands and the
// step is 0.
INSTANTIATE_TEST_SUITE_P(Table, PetWalk,
                         ::testing::Values(WalkCase{"far_runs", 20, 10.0 / 3}, WalkCase{"near_walks", 3, 1},
                                           WalkCase{"within_one_walk_stands", 0.9, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PetWalk, TurnsTowardSmallerPositions) {
  LoopGame g;
  control& c = g.c();
  const PetSpeeds s = pet_speeds(c.mon_spd, false);
  c.walk_change_cooldown = 100;
  c.mon_direction = 1;
  // Facing 1 is toward smaller positions, so wandering takes one walk speed off and the target
  // ends at 0.1. The gap of 0.4 is hundreds of walks, which is why a run step is expected.
  c.mon_target_pos = 0.1 + s.walk;
  g.quiet();
  pet_scene_step(c, g.w());
  EXPECT_NEAR(c.mon_pos, 0.5 - s.run, 1e-12);
  EXPECT_EQ(c.mon_direction, 1);
  EXPECT_EQ(c.mon_animation_state, anim_walk);
}

TEST(PetWalk, AnAsleepMonsterStaysPut) {
  LoopGame g;
  control& c = g.c();
  c.mon_state = mon_state_asleep;
  // The target is far enough away to make an awake monster run. It must also stay at 0.9, which
  // shows that wandering is skipped along with the walk.
  c.mon_target_pos = 0.9;
  g.quiet();
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.mon_pos, 0.5);
  EXPECT_EQ(c.mon_target_pos, 0.9);
  EXPECT_EQ(c.mon_animation_state, anim_idle);
}

// --- Food choice ------------------------------------------------------------------------------------

TEST(FoodStandPoint, StandsOnItsOwnSideOfThePieceAndOnTheFloor) {
  struct Case {
    const char* name;
    double mon, food, want;
  };
  // The side is picked by comparing the two positions, and a tie counts as the piece being behind,
  // so the monster stands at the larger position. By a wall the stand-off would lead outside the
  // floor, and the result is held to 0..1: for a monster at 1.0 and a piece at 0.97 it is 1.0.
  for (const Case& k : {
           Case{"piece ahead", 0.5, 0.7, 0.7 - food_stand_off},
           Case{"piece behind", 0.5, 0.3, 0.3 + food_stand_off},
           Case{"piece under the monster", 0.5, 0.5, 0.5 + food_stand_off},
           Case{"piece by the far wall", 1.0, 0.97, 1.0},
           Case{"piece by the near wall", 0.0, 0.03, 0.0},
       }) {
    SCOPED_TRACE(k.name);
    EXPECT_DOUBLE_EQ(food_stand_point(k.mon, k.food), k.want);
  }
}

// Five foods of the test's own making, so every rule has its food.
enum TestFood { plain = 0, health_food = 1, joy_food = 2, light_energy = 3, heavy_energy = 4, no_food = 99 };

void make_test_foods(GameState& c) {
  for (int i = 0; i < 5; ++i) c.food[std::size_t(i)] = FoodRow{};
  c.food[plain].hunger_gain = 0.3;
  c.food[health_food].health_gain = 0.3, c.food[health_food].hunger_gain = 0.05;
  c.food[joy_food].happiness_gain = 0.3, c.food[joy_food].hunger_gain = 0.05;
  c.food[light_energy].energy_gain = 0.3, c.food[light_energy].hunger_gain = 0.05;
  c.food[heavy_energy].energy_gain = 0.3, c.food[heavy_energy].hunger_gain = 0.2;
  for (int i = 0; i < 5; ++i) c.food_unlocks[std::size_t(i)] = 4;
}

struct Piece {
  double id, pos;
};

struct ChoiceCase {
  const char* name;
  std::vector<Piece> floor;
  double hunger, energy, health;  // of maxima of 1000
  // Index into the floor list above, or -1 when no piece is wanted.
  int want;
};

class FoodChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(FoodChoice, TakesThePieceOfTheHighestRuleNearerFirst) {
  const ChoiceCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  make_test_foods(c);
  c.mon_max_hunger = c.mon_max_energy = c.mon_max_health = 1000;
  c.mon_stat_hunger = k.hunger, c.mon_stat_energy = k.energy, c.mon_stat_health = k.health;
  // The pieces are put down in table order, so the index returned by choose_scene_food can be
  // compared with the index in the case.
  for (const Piece& p : k.floor) g.put_food(p.id, p.pos);
  EXPECT_EQ(choose_scene_food(c), k.want);
}

// Where two rules compete, the expected winner is listed second and is no nearer than the other
// piece, so neither distance nor list order can explain the result. Distance counts from the
// monster's 0.5: of plain pieces at 0.2 and 0.6 the second wins with 0.1 against 0.3. The heavy
// energy food is still taken at hunger 900 and energy 960, while the light one is left at 960 for
// both.
INSTANTIATE_TEST_SUITE_P(
    Table, FoodChoice,
    ::testing::Values(
        ChoiceCase{"empty_floor", {}, 500, 500, 500, -1},
        ChoiceCase{"health_food_beats_a_nearer_plain_one", {{plain, 0.6}, {health_food, 0.9}}, 400, 500, 900, 1},
        // At full health the health food is taken by the plain rule only, while hunger is below half.
        ChoiceCase{"full_health_hungry_takes_health_food", {{health_food, 0.9}}, 400, 500, 1000, 0},
        ChoiceCase{"full_health_fed_leaves_health_food", {{health_food, 0.9}}, 600, 500, 1000, -1},
        ChoiceCase{"joy_food_beats_energy", {{light_energy, 0.6}, {joy_food, 0.6}}, 600, 500, 1000, 1},
        ChoiceCase{"light_energy_beats_heavy_energy", {{heavy_energy, 0.6}, {light_energy, 0.6}}, 600, 500, 1000, 1},
        ChoiceCase{"rested_leaves_light_energy", {{light_energy, 0.6}}, 960, 960, 1000, -1},
        ChoiceCase{"heavy_energy_while_hungry", {{heavy_energy, 0.6}}, 900, 960, 1000, 0},
        ChoiceCase{"nearer_of_two_plain_pieces", {{plain, 0.2}, {plain, 0.6}}, 500, 500, 1000, 1},
        ChoiceCase{"earlier_of_two_at_equal_distance", {{plain, 0.7}, {plain, 0.7}}, 500, 500, 1000, 0},
        ChoiceCase{"full_monster_leaves_plain_food", {{plain, 0.6}}, 1000, 500, 1000, -1},
        ChoiceCase{"unknown_food_is_never_chosen", {{no_food, 0.6}, {plain, 0.9}}, 500, 500, 1000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Eating, with the real animation machine ----------------------------------------------------------

struct ReachCase {
  const char* name;
  // Positions on the floor, where 0 and 1 are the walls.
  double mon, piece;
};

class EatingInTheScene : public ::testing::TestWithParam<ReachCase> {};

// One bite per eat cycle, on the step the eat animation reaches its bite
// moment; the piece goes after its fourth bite. A piece by a wall is reached.
TEST_P(EatingInTheScene, BitesOncePerEatCycleUntilThePieceIsGone) {
  const ReachCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  c.food[0] = FoodRow{};
  c.food[0].hunger_gain = 0.01;  // always wanted, never filling
  c.food_unlocks[0] = 4;
  c.mon_stat_hunger = 0.05 * c.mon_max_hunger;  // too hungry for droppings
  // Position and target are set together so that no leftover walk delays or moves the monster
  // before it goes for the piece.
  c.mon_pos = c.mon_target_pos = k.mon;
  c.fx_volume_setting = 0;
  g.put_food(0, k.piece);

  std::vector<int> bite_steps;
  double bites = 0;
  // The limit only stops a run that never finishes. The longest way is under 0.4, about 80 steps
  // at a run speed of 0.005, and the three gaps between bites add 3 x 62 = 186, so 400 leaves
  // room.
  for (int step = 1; step <= 400 && !c.food_id_list.empty(); ++step) {
    g.frames();
    // The fourth bite removes the piece's entry from the lists, so index 0 no longer exists then.
    // The empty list itself is read as the fourth bite.
    const double now_bites = c.food_id_list.empty() ? 4 : c.food_bites_list[0];
    if (now_bites != bites) {
      // A jump of two would mean that two bites fell into one step.
      EXPECT_EQ(now_bites, bites + 1) << "step " << step;
      // (Once the piece is gone the eating stops in the same step.)
      if (!c.food_id_list.empty()) {
        EXPECT_EQ(c.mon_animation_state, anim_eat);
        EXPECT_EQ(c.mon_animation_sub_state, anim_eat_bite_phase);
      } else {
        EXPECT_NE(c.mon_animation_state, anim_eat);
      }
      if (bite_steps.empty()) {
        // A burst of white pixels rises from the piece.
        const pixel_explosion* burst = nullptr;
        // Keeps the last burst visited. Looking at the first bite alone avoids mixing it up with
        // bursts of later bites.
        g.w().for_each<pixel_explosion>([&](pixel_explosion& e) { burst = &e; });
        ASSERT_NE(burst, nullptr);
        // b is the margin kept free at both ends of the 510 wide floor, and it grows with the
        // monster's scale. With a scale of 1 it is 46, so a piece at 0.5 lies 31 + 46 + 0.5 x 418
        // = 286 to the right of section2_x.
        const double b = 30 + 16 * c.mon_scale;
        EXPECT_DOUBLE_EQ(burst->x, c.section2_x + 31 + b + k.piece * (510 - 2 * b));
        EXPECT_DOUBLE_EQ(burst->y, c.section2_y + 111 + c.mon_dy - 20);
        EXPECT_EQ(burst->number_of_pixels, 6);
        EXPECT_EQ(burst->pixel_size, 18);
        EXPECT_EQ(burst->pixel_color, c_white);
        EXPECT_EQ(burst->pixel_life, 90);
        EXPECT_EQ(burst->pixel_gravity, 0.06);
      }
      bite_steps.push_back(step);
      bites = now_bites;
    }
  }
  ASSERT_EQ(bite_steps.size(), 4u);
  EXPECT_TRUE(c.food_id_list.empty());
  // A piece is spread over parallel lists that share one index. If one list kept its entry, the
  // remaining pieces would be paired with wrong values from then on.
  EXPECT_TRUE(c.food_bites_list.empty() && c.food_pos_list.empty() && c.food_y_list.empty() &&
              c.food_date_list.empty());
  // Counted per finished piece, not per bite.
  EXPECT_EQ(c.statistics_monster[FoodEaten], 1);
  // Mouth open 30 steps, the bite, 30 steps of pause, then the next cycle begins.
  for (std::size_t i = 1; i < bite_steps.size(); ++i) EXPECT_EQ(bite_steps[i] - bite_steps[i - 1], 62);
}

// For the wall cases the stand point is cut off at the wall, so the monster is closer to the piece
// than the usual stand-off. It must still count as having arrived, or it would never eat.
INSTANTIATE_TEST_SUITE_P(Table, EatingInTheScene,
                         ::testing::Values(ReachCase{"standing_by_the_piece", 0.41, 0.5},
                                           ReachCase{"walking_to_the_piece", 0.1, 0.5},
                                           ReachCase{"piece_by_the_far_wall", 1.0, 0.97},
                                           ReachCase{"piece_by_the_near_wall", 0.0, 0.03}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Hurt, sleep and recovery ----------------------------------------------------------------------

struct ConditionCase {
  const char* name;
  double state, health, hunger;  // of maxima of 1000
  double want_state;
  double want_times_hurt;
};

class PetCondition : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(PetCondition, HurtAtNoHealthWokenByHungerRecoveredAboveHalfHealth) {
  const ConditionCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  c.mon_max_hunger = c.mon_max_energy = c.mon_max_health = 1000;
  c.mon_state = k.state, c.mon_stat_health = k.health, c.mon_stat_hunger = k.hunger;
  // Starting from a blink also makes the idle check below meaningful, since the step has to change
  // the animation itself.
  c.mon_animation_state = anim_blink;  // a sleeper is held standing
  g.quiet();
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.mon_state, k.want_state);
  EXPECT_EQ(c.statistics_monster[TimesHurt], k.want_times_hurt);
  if (c.mon_state == mon_state_asleep) EXPECT_EQ(c.mon_animation_state, anim_idle);
}

// The rows sit on the edges of the rules. Health has to reach 0 to hurt, and this applies to an
// awake monster but not to a sleeper. Hunger of exactly 0 wakes a sleeper, while 1 doesn't.
// Recovery needs more than half of the maximum: 500 of 1000 stays hurt and 500.5 recovers.
INSTANTIATE_TEST_SUITE_P(
    Table, PetCondition,
    ::testing::Values(ConditionCase{"awake_at_no_health_is_hurt", mon_state_awake, 0, 500, mon_state_hurt, 1},
                      ConditionCase{"awake_with_a_little_health", mon_state_awake, 0.5, 500, mon_state_awake, 0},
                      ConditionCase{"asleep_at_no_health_stays_asleep", mon_state_asleep, 0, 500, mon_state_asleep, 0},
                      ConditionCase{"asleep_and_starving_wakes", mon_state_asleep, 800, 0, mon_state_awake, 0},
                      ConditionCase{"asleep_and_fed_sleeps_on", mon_state_asleep, 800, 1, mon_state_asleep, 0},
                      ConditionCase{"hurt_at_half_health_stays_hurt", mon_state_hurt, 500, 500, mon_state_hurt, 0},
                      ConditionCase{"hurt_above_half_health_recovers", mon_state_hurt, 500.5, 500, mon_state_awake, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Health below 0 is held at 0 by the derived stats before the scene tests it.
TEST(PetCondition, AMonsterDrivenBelowNoHealthIsHurtOnce) {
  LoopGame g;
  control& c = g.c();
  c.mon_stat_health = -5;
  c.fx_volume_setting = 0;
  // A whole frame is needed here, because the derived stats are worked out outside pet_scene_step.
  g.frames();
  EXPECT_EQ(c.mon_state, mon_state_hurt);
  EXPECT_EQ(c.mon_stat_health, 0);
  EXPECT_EQ(c.statistics_monster[TimesHurt], 1);
  EXPECT_DOUBLE_EQ(c.mon_stat_happiness, 0.4);
  // The loss of happiness shows at once.
  EXPECT_EQ(c.mon_animation_state, anim_very_sad);
  // The count and the loss of happiness belong to the change from awake to hurt. Further frames in
  // the hurt state must not count again.
  g.frames(5);
  EXPECT_EQ(c.statistics_monster[TimesHurt], 1);
}

TEST(PetCondition, AnEggIsWokenAtOnceAndDoesNotLiveInTheScene) {
  LoopGame g;
  control& c = g.c();
  c.mon_evo = 0;
  c.mon_state = mon_state_asleep;
  // A distant target and an odd tick counter are set as markers. Both the unmoved position and the
  // unchanged 700 show that the egg skips walking and the live tick.
  c.mon_target_pos = 0.9;
  c.stat_change_tick_counter = 700;
  c.tap_monster = 15;
  const auto draws = g.w().rng.draws();
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.mon_state, mon_state_awake);
  EXPECT_EQ(c.mon_pos, 0.5);
  EXPECT_EQ(c.stat_change_tick_counter, 700);
  // Nothing is drawn: the egg was awake before the poke.
  EXPECT_EQ(g.w().rng.draws(), draws);
  // The tap value still runs down by one for an egg, although there is nobody left to wake.
  EXPECT_EQ(c.tap_monster, 14);
}

TEST(PetCondition, AMonsterAwayInAGameIsWoken) {
  LoopGame g;
  control& c = g.c();
  // Being in a game ends the sleep but also leaves out the poke, so the tap value stays at 15
  // instead of falling to 14.
  c.boIsingame = 1;
  c.mon_state = mon_state_asleep;
  c.tap_monster = 15;
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.mon_state, mon_state_awake);
  EXPECT_EQ(c.tap_monster, 15);  // the poke waits outside games
}

// --- Moods -----------------------------------------------------------------------------------------

struct MoodCase {
  const char* name;
  // Happiness at the previous sample and at this step; a last value of -1 means that there is no
  // sample to compare with.
  double last, now;
  double animation;  // running before the step
  double want_animation, want_happiness, want_last;
};

class PetMood : public ::testing::TestWithParam<MoodCase> {};

TEST_P(PetMood, ReactsToTheChangeOfHappinessWhileStandingOrWalking) {
  const MoodCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  // Standing against the wall it faces, so it does not walk.
  c.walk_change_cooldown = 100;
  c.mon_pos = c.mon_target_pos = 0;
  c.mon_direction = 1;
  c.mon_animation_state = k.animation;
  c.mon_stat_happiness_last = k.last;
  c.mon_stat_happiness = k.now;
  g.quiet();
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.mon_animation_state, k.want_animation);
  EXPECT_DOUBLE_EQ(c.mon_stat_happiness, k.want_happiness);
  EXPECT_DOUBLE_EQ(c.mon_stat_happiness_last, k.want_last);
}

// Rises and falls have different limits: a rise of 0.008 already shows, a fall of 0.009 doesn't
// and one of 0.011 does. Going from 0.99 to 1.2 is a rise of 0.21 but just 0.01 once held at 1,
// and the very happy reaction is expected. During a blink the last sample stays at 0.5, so the
// change isn't lost and can be shown later.
INSTANTIATE_TEST_SUITE_P(
    Table, PetMood,
    ::testing::Values(MoodCase{"small_rise_shows_nothing", 0.5, 0.5069, anim_idle, anim_idle, 0.5069, 0.5069},
                      MoodCase{"rise_is_happy", 0.5, 0.508, anim_idle, anim_happy, 0.508, 0.508},
                      MoodCase{"big_rise_is_very_happy", 0.5, 0.531, anim_idle, anim_very_happy, 0.531, 0.531},
                      MoodCase{"small_fall_shows_nothing", 0.5, 0.491, anim_idle, anim_idle, 0.491, 0.491},
                      MoodCase{"fall_is_sad", 0.5, 0.489, anim_idle, anim_sad, 0.489, 0.489},
                      MoodCase{"big_fall_is_very_sad", 0.5, 0.469, anim_idle, anim_very_sad, 0.469, 0.469},
                      MoodCase{"no_sample_yet_only_clamps", -1, 1.4, anim_idle, anim_idle, 1, 1},
                      MoodCase{"above_one_is_held_at_one", 0.99, 1.2, anim_idle, anim_very_happy, 1, 1},
                      MoodCase{"during_another_animation_it_waits", 0.5, 0.6, anim_blink, anim_blink, 0.6, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The poke --------------------------------------------------------------------------------------

struct PokeCase {
  const char* name;
  double tap_last, tap;  // before the step; the tap of this step already added
  int draw;              // what irandom(100) answers; -1: no draw is made
  double menu;
  // The second value is what the woke-by-tap entry of misc_info holds after the step: 1 once the
  // hint is done with, 0 while it stays.
  double want_state, want_hint_gone;
};

class PetPoke : public ::testing::TestWithParam<PokeCase> {};

TEST_P(PetPoke, ATapWakesASleeperByAChanceThatGrowsWithTheTaps) {
  const PokeCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  c.mon_state = mon_state_asleep;
  c.menu_state = k.menu;
  c.tap_monster_last = k.tap_last;
  c.tap_monster = k.tap;
  c.misc_info[misc_info_woke_by_tap] = 0;
  if (k.draw >= 0) g.script_irandom(100, {std::uint64_t(k.draw)});
  // The count covers the whole step, so a tap that wakes the monster must not bring further draws
  // with it in the same step.
  const auto draws = g.w().rng.draws();
  pet_scene_step(c, g.w());
  EXPECT_EQ(g.w().rng.draws() - draws, k.draw >= 0 ? 1u : 0u);
  EXPECT_EQ(c.mon_state, k.want_state);
  EXPECT_EQ(c.misc_info[misc_info_woke_by_tap], k.want_hint_gone);
  // The tap value is remembered before it runs down by one. After a tap of 15 the next step sees
  // 15 and 14, which is no rise, so one tap gives one draw.
  EXPECT_EQ(c.tap_monster_last, k.tap);
  EXPECT_EQ(c.tap_monster, k.tap - 1);
}

// irandom(100) answers 0 to 100, which is 101 values; 0 to 19 wake on the first tap, so 19 wakes
// and 20 misses. With the taps added up to 29 even a 33 wakes. The last two rows wake the monster
// under other menus, where the hint must not be marked as done.
INSTANTIATE_TEST_SUITE_P(
    Table, PetPoke,
    ::testing::Values(
        // The first tap has 20 chances in 101.
        PokeCase{"first_tap_last_chance_wakes", 0, 15, 19, menu_info, mon_state_awake, 1},
        PokeCase{"first_tap_first_miss", 0, 15, 20, menu_info, mon_state_asleep, 0},
        PokeCase{"quick_taps_add_up", 14, 29, 33, menu_info, mon_state_awake, 1},
        PokeCase{"no_new_tap_draws_nothing", 15, 14, -1, menu_info, mon_state_asleep, 0},
        PokeCase{"in_the_deck_editor_the_hint_stays", 0, 15, 0, menu_deck, mon_state_awake, 0},
        PokeCase{"over_a_full_screen_menu_the_hint_stays", 0, 15, 0, menu_tournament_view, mon_state_awake, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The craving -----------------------------------------------------------------------------------

TEST(PetCraving, LastsThirtySecondsAndNeverStartsWithFoodOnTheFloor) {
  LoopGame g;
  control& c = g.c();
  c.stat_change_tick_counter = -1e9;  // no live tick in this test
  // The largest raw value makes the rare events miss, while the other one makes the craving draw
  // hit. Scripts mix the two in the order in which the scene draws.
  const std::uint64_t big = ~std::uint64_t(0);
  const std::uint64_t craving = rt::Random::raw_for_irandom(1, 10000);

  // With a piece on the floor (not wanted yet) no craving is drawn for.
  c.mon_stat_hunger = 0.5 * c.mon_max_hunger;
  c.food[0].hunger_gain = 0.9;
  c.food_unlocks[0] = 4;
  g.put_food(0, 0.9);
  // Both values after the four misses would start a craving, so a draw made for it despite the
  // piece would show in the checks below.
  g.w().rng.script({big, big, big, big, craving, craving});
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.crave_fav_food_counter, 0);
  EXPECT_NE(c.mon_animation_state, anim_craving);

  // On an empty floor: three wandering draws, the dropping's, then the craving's.
  g.clear_floor();
  // Back to standing, so that an animation left from the first step can't hold back the craving.
  c.mon_animation_state = anim_idle;
  // The order matters: with one draw more or less before the craving's, the hit would land on
  // another event.
  g.w().rng.script({big, big, big, big, craving});
  pet_scene_step(c, g.w());
  ASSERT_EQ(c.mon_animation_state, anim_craving);
  ASSERT_EQ(c.crave_fav_food_counter, craving_steps);
  c.mon_stat_hunger = 0.95 * c.mon_max_hunger;  // no new craving
  // The counter falls by one per step: 1799 steps after the start it is at 1, so it began at 1800,
  // thirty seconds at 60 steps a second.
  for (int i = 0; i < 1799; ++i) pet_scene_step(c, g.w());
  EXPECT_EQ(c.crave_fav_food_counter, 1);
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.crave_fav_food_counter, 0);
  // One step past the end shows that the counter rests at 0 and doesn't go negative.
  pet_scene_step(c, g.w());
  EXPECT_EQ(c.crave_fav_food_counter, 0);
}

}  // namespace
}  // namespace vpet
