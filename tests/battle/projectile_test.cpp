/*
 * Checks projectiles in two ways: strength, speed, lane and field bonus arithmetic by tables of
 * direct calls, and the projectile's life by running it in a battle. The battle tests shape a card
 * in the catalogue c(), shoot it or place it in flight for side 0, own(), or side 1, ai(), and
 * call frame() until the step of interest. Side 1 travels from field position 0 up, side 0 from
 * 700 down. The master m() holds shared state such as pause, arena and statistics. The first step
 * fixes the strengths and raises the creation event, so many tests run one frame before they
 * change anything.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/field_bonus.h"
#include "projectile_fixture.h"
#include "state/card_progression.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "ui/pixel_explosion.h"

namespace vpet {
namespace {

using test::ProjectileTest;

// --- Strength, speed and collision lanes -----------------------------------------------------------

struct StrengthCase {
  const char* name;
  double type, atk, def, spd, level, prof, mon_atk, mon_def, mon_spd;
  double want_atk, want_def, want_spd;
};
// WithParamInterface, not TestWithParam: the latter brings its own ::testing::Test base, which
// would clash with the one ProjectileTest already has.
class Strengths : public ProjectileTest, public ::testing::WithParamInterface<StrengthCase> {};

// The expected attack and defense fit card value x (0.3 x level boost x proficiency + weight x
// proficiency x sqrt(owner's stat) / 10), where the weight depends on the card's type. Speed fits
// 0.3 + 0.03 x card value plus a share of the owner's speed, with neither boost.
TEST_P(Strengths, FollowTheCardsTypeLevelProficiencyAndTheOwnersStats) {
  const StrengthCase& k = GetParam();
  BulletRow card;
  card.card_type = k.type;
  card.atk = k.atk;
  card.def = k.def;
  card.spd = k.spd;
  const BulletStrengths s = bullet_strengths(c(), card, k.level, k.prof, k.mon_atk, k.mon_def, k.mon_spd);
  EXPECT_NEAR(s.atk, k.want_atk, 1e-9);
  EXPECT_NEAR(s.def, k.want_def, 1e-9);
  EXPECT_NEAR(s.spd, k.want_spd, 1e-9);
}

// First row: attack 20 x (0.3 x 1.08 x 1.1 + 0.25 x 1.1 x 0.8) = 11.528, defense 10 x (0.3564 +
// 0.05 x 1.1 x 0.5) = 3.839. In the last row level 6 and proficiency 5 lie past their tables and
// both factors become 1: 15 x 0.55 = 8.25.
INSTANTIATE_TEST_SUITE_P(
    Table, Strengths,
    ::testing::Values(
        // Level boost 1.08, proficiency 1.1; sqrt 8, 5, 7.
        StrengthCase{"attack_level_3_proficiency_4", card_type_attack, 20, 10, 10, 3, 4, 64, 25, 49, 11.528, 3.839,
                     0.635},
        // Level boost 1.15, proficiency 0.8.
        StrengthCase{"defense_level_5_proficiency_0", card_type_defense, 10, 40, 5, 5, 0, 100, 100, 100, 3.16, 19.04,
                     0.47},
        // Level boost 1.02, proficiency 1.05.
        StrengthCase{"speed_level_1_proficiency_3", card_type_speed, 30, 5, 60, 1, 3, 100, 100, 100, 12.789, 1.659,
                     2.7},
        StrengthCase{"outside_the_tables_counts_as_level_0_neutral", card_type_attack, 15, 15, 15, 6, 5, 100, 100,
                     100, 8.25, 5.25, 0.825}),
    [](const ::testing::TestParamInfo<StrengthCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, TheBasicCardOfAMonsterOf100IsAsTheGameStatesIt) {
  const BulletRow& card0 = c().bullet[0];
  ASSERT_EQ(card0.card_type, card_type_attack);
  ASSERT_EQ(card0.atk, 15);
  own().mon_atk = own().mon_def = own().mon_spd = 100;
  bullet_obj& b = shoot(own(), 0);
  // The strengths are worked out in the first step, so a frame must run before they are read: 15 x
  // (0.3 + 0.25) = 8.25 and 15 x (0.3 + 0.05) = 5.25.
  frame();
  EXPECT_NEAR(b.total_atk_strength, 8.25, 1e-12);
  EXPECT_NEAR(b.total_def_strength, 5.25, 1e-12);
  EXPECT_NEAR(b.total_spd_strength, 0.825, 1e-12);
  // Fixed at the first step: the owner's later stats do not touch them.
  own().mon_atk = 400;
  frame();
  EXPECT_NEAR(b.total_atk_strength, 8.25, 1e-12);
}

struct SpeedCase {
  const char* name;
  double base, adjustment, want;
};
class Speeds : public ::testing::TestWithParam<SpeedCase> {};

// Base and adjustment are added, then held between 0.3 and 10. With that floor no slowdown, not
// even -100, stops or turns a projectile.
TEST_P(Speeds, StayWithinAThirdAndTen) {
  EXPECT_DOUBLE_EQ(bullet_speed(GetParam().base, GetParam().adjustment), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Table, Speeds,
                         ::testing::Values(SpeedCase{"unadjusted", 0.825, 0, 0.825},
                                           SpeedCase{"slowed_to_the_floor", 0.8, -0.5, 0.3},
                                           SpeedCase{"slowed_past_the_floor", 0.8, -0.50001, 0.3},
                                           SpeedCase{"slowed_far_past_the_floor", 0.8, -100, 0.3},
                                           SpeedCase{"just_above_the_floor", 0.8, -0.49, 0.31},
                                           SpeedCase{"just_below_the_ceiling", 9.5, 0.4, 9.9},
                                           SpeedCase{"at_the_ceiling", 9, 1, 10},
                                           SpeedCase{"past_the_ceiling", 9, 40, 10}),
                         [](const ::testing::TestParamInfo<SpeedCase>& i) { return test::case_name(i.param.name); });

struct LanesCase {
  const char* name;
  double size, lane, energy;
  std::array<double, 3> want;
};
class CollisionLanes : public ::testing::TestWithParam<LanesCase> {};

TEST_P(CollisionLanes, FollowSizeLaneAndWidening) {
  const LanesCase& k = GetParam();
  EXPECT_EQ(collision_lanes(k.size, k.lane, k.energy), k.want);
}

// A size 2 card covers its lane and the one below, so lane 2 gives {0, 1, 1}. Energy strictly
// above 2.3 adds a neighbour on either side, cut off at the field's edge: size 1 on lane 0 becomes
// {1, 1, 0}, and on lane 1 it fills the field.
INSTANTIATE_TEST_SUITE_P(
    Table, CollisionLanes,
    ::testing::Values(LanesCase{"size_1_lane_0", 1, 0, 1, {1, 0, 0}}, LanesCase{"size_1_lane_1", 1, 1, 1, {0, 1, 0}},
                      LanesCase{"size_1_lane_2", 1, 2, 1, {0, 0, 1}}, LanesCase{"size_2_lane_1", 2, 1, 1, {1, 1, 0}},
                      LanesCase{"size_2_lane_2", 2, 2, 1, {0, 1, 1}}, LanesCase{"size_3", 3, 1, 1, {1, 1, 1}},
                      LanesCase{"lane_1_at_2_3_keeps_its_lane", 1, 1, 2.3, {0, 1, 0}},
                      LanesCase{"lane_1_above_2_3_covers_all", 1, 1, 2.31, {1, 1, 1}},
                      LanesCase{"lane_0_above_2_3", 1, 0, 2.31, {1, 1, 0}},
                      LanesCase{"lane_2_above_2_3", 1, 2, 2.31, {0, 1, 1}},
                      LanesCase{"size_2_on_lane_2_above_2_3_covers_all", 2, 2, 2.31, {1, 1, 1}},
                      LanesCase{"size_2_on_lane_2_at_2_3", 2, 2, 2.3, {0, 1, 1}}),
    [](const ::testing::TestParamInfo<LanesCase>& i) { return test::case_name(i.param.name); });

struct BonusCase {
  const char* name;
  double primary, secondary, card, wallpaper, want;
};
class FieldBonus : public ProjectileTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(FieldBonus, IsTheArenasWeightForTheCardsElementsLessTheirOpposites) {
  const BonusCase& k = GetParam();
  WallpaperRow& arena = c().wallpaper[3];
  // Clears the arena's own weights first; any left in could enter the sum beside the two set here.
  arena = WallpaperRow{};
  arena.ele_fire = 1;
  arena.ele_water = -0.1;
  c().bullet[40].element_primary = k.primary;
  c().bullet[40].element_secondary = k.secondary;
  EXPECT_NEAR(get_bullet_field_bonus(c(), k.card, k.wallpaper), k.want, 1e-12);
}

// Fire counts its own weight less water's, 1 - (-0.1) = 1.1, and 0.03 x 1.1 = 0.033. Water is the
// mirror image, -0.1 - 1 = -1.1, so a card with both comes to 0, and the same element twice counts
// twice. An arena or card index outside the catalogue gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldBonus,
    ::testing::Values(BonusCase{"fire", element_fire, 0, 40, 3, 0.033},
                      BonusCase{"water", element_water, 0, 40, 3, -0.033},
                      BonusCase{"fire_twice", element_fire, element_fire, 40, 3, 0.066},
                      BonusCase{"fire_and_water", element_fire, element_water, 40, 3, 0},
                      BonusCase{"no_element", 0, 0, 40, 3, 0},
                      BonusCase{"no_arena", element_fire, 0, 40, -1, 0},
                      BonusCase{"arena_not_in_the_catalogue", element_fire, 0, 40, 20, 0},
                      BonusCase{"card_not_in_the_catalogue", element_fire, 0, 197, 3, 0}),
    [](const ::testing::TestParamInfo<BonusCase>& i) { return test::case_name(i.param.name); });

// --- Making a projectile ------------------------------------------------------------------------------

TEST_F(ProjectileTest, ASide0CardStartsAtTheFarEndAndASide1CardAt0) {
  script_random({0.5});
  bullet_obj& a = *create_bullet_ext(c(), w(), own(), 12, 2, 3, 4);
  EXPECT_EQ(a.layer(), "bullet_layer");
  EXPECT_EQ(a.bullet_id, 12);
  EXPECT_EQ(a.side, 0);
  EXPECT_EQ(a.lane, 2);
  EXPECT_EQ(a.card_level, 3);
  EXPECT_EQ(a.ele_prof_factor, 4);
  EXPECT_EQ(a.mov_direction, -1);
  EXPECT_EQ(a.field_pos, 700);
  EXPECT_EQ(a.next_pos, -1);
  EXPECT_EQ(a.player_master, double(own().id()));
  EXPECT_EQ(a.player_master_pos, 0);
  EXPECT_EQ(a.battle_master, double(m().id()));
  EXPECT_EQ(a.energy, 1);
  EXPECT_EQ(a.col_lane, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(a.pass_through_history, (std::array<double, 3>{-1, -1, -1}));
  EXPECT_EQ(a.LAN_random, (std::array<double, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(a.float_animation_counter, 5);
  EXPECT_EQ(a.prev_lane, -1);
  EXPECT_EQ(a.display_x, -100);
  EXPECT_EQ(a.create_trigger, 0);
  EXPECT_EQ(a.setup, 0);

  bullet_obj& b = *create_bullet_ext(c(), w(), ai(), -3, 0, 0, 2);
  EXPECT_EQ(b.bullet_id, 0);  // below 0 becomes the basic card
  EXPECT_EQ(b.side, 1);
  EXPECT_EQ(b.mov_direction, 1);
  EXPECT_EQ(b.field_pos, 0);
}

TEST_F(ProjectileTest, CreateBulletTakesTheLevelFromThePlayersPoolAndTheProficiencyFromTheCaller) {
  c().card_pool_xp[30] = 1000;
  ai().mon_class1 = c().bullet[30].element_primary;
  bullet_obj& b = *create_bullet(c(), w(), ai(), 30, 1);
  EXPECT_EQ(b.card_level, get_card_level(c(), c(), c(), 30));
  EXPECT_GT(b.card_level, 0);
  EXPECT_EQ(b.ele_prof_factor, get_card_proficency(c(), c(), ai(), 30));
}

TEST_F(ProjectileTest, InALanGameAProjectileDrawsItsFiveSharedBytes) {
  be_lan_host();
  // Must come before shoot(): the bytes are drawn while the projectile is made, in array order,
  // and no frame runs here. The script holds both ends of the range, 0 and 255.
  g.script_irandom(255, {7, 0, 255, 128, 3});
  bullet_obj& b = shoot(own(), 12);
  EXPECT_EQ(b.LAN_random, (std::array<double, 5>{7, 0, 255, 128, 3}));
}

struct RefusedCase {
  const char* name;
  double card, lane, level, prof, side, position;
  bool made;
};
class RefusedProjectile : public ProjectileTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedProjectile, IsMadeOnlyFromValuesInTheirRanges) {
  const RefusedCase& k = GetParam();
  // Side and position are read from the owner, not passed as arguments, so the bad values go in
  // there.
  own().side = k.side;
  own().position = k.position;
  LogCapture log;
  bullet_obj* b = create_bullet_ext(c(), w(), own(), k.card, k.lane, k.level, k.prof);
  EXPECT_EQ(b != nullptr, k.made);
  EXPECT_EQ(w().count<bullet_obj>(), k.made ? 1 : 0);
  EXPECT_EQ(log.count("no projectile"), k.made ? 0 : 1);
}

// Each refused row has one value out of range, so it tests one check alone. The two accepted rows
// stand at the limits: cards 0 to 196, lanes 0 to 2, levels 0 to 5, proficiencies 0 to 4. A card
// below 0 is not listed because it becomes card 0 instead.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedProjectile,
    ::testing::Values(RefusedCase{"last_card_top_lane_top_level_and_proficiency", 196, 2, 5, 4, 0, 1, true},
                      RefusedCase{"card_past_the_catalogue", 197, 1, 0, 2, 0, 0, false},
                      RefusedCase{"fractional_card", 3.5, 1, 0, 2, 0, 0, false},
                      RefusedCase{"lane_below_0", 3, -1, 0, 2, 0, 0, false},
                      RefusedCase{"lane_3", 3, 3, 0, 2, 0, 0, false},
                      RefusedCase{"fractional_lane", 3, 0.5, 0, 2, 0, 0, false},
                      RefusedCase{"level_6", 3, 1, 6, 2, 0, 0, false},
                      RefusedCase{"level_below_0", 3, 1, -1, 2, 0, 0, false},
                      RefusedCase{"proficiency_5", 3, 1, 0, 5, 0, 0, false},
                      RefusedCase{"proficiency_below_0", 3, 1, 0, -1, 0, 0, false},
                      RefusedCase{"position_2", 3, 1, 0, 2, 0, 2, false},
                      RefusedCase{"side_2", 3, 1, 0, 2, 2, 0, false},
                      RefusedCase{"first_card_bottom_lane_lowest_values", 0, 0, 0, 0, 1, 0, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& i) { return test::case_name(i.param.name); });

// --- The first steps ---------------------------------------------------------------------------------

TEST_F(ProjectileTest, TheFirstStepMovesOnceThenRaisesTheCreationEventWithTheFieldBonus) {
  shape(40, card_type_attack, 20, 20, 20).element_primary = element_fire;
  c().wallpaper[3] = WallpaperRow{};
  c().wallpaper[3].ele_fire = 1;
  c().wallpaper[3].ele_water = -0.1;
  m().field_wallpaper = 3;
  bullet_obj& b = shoot(ai(), 40, 1);
  frame();
  // Speed 0.3 + 0.6 + 20 x 10 x 10 x 0.00005 (own stats are the AI's 100s).
  EXPECT_NEAR(b.total_speed, 1.0, 1e-12);
  // The step moves from 0 to 1 and then looks ahead: next_pos is the place of the following step.
  EXPECT_NEAR(b.field_pos, 1.0, 1e-12);
  EXPECT_NEAR(b.next_pos, 2.0, 1e-12);
  EXPECT_EQ(b.has_moved, 1);
  EXPECT_EQ(b.col_lane, (std::array<double, 3>{0, 1, 0}));
  EXPECT_NEAR(b.energy, 1.033, 1e-12);
  EXPECT_EQ(b.create_trigger, 1);
  EXPECT_EQ(b.setup, 1);
  // Row 2 of the statistics belongs to side 1. The same 1 after the second frame shows that a
  // projectile is counted once.
  EXPECT_EQ(m().player_stats[2][player_stat_projectiles], 1);
  EXPECT_TRUE(b.display_stat_change_type_list.empty());

  // The bonus shows in the second step, in which the projectile meets nothing.
  frame();
  EXPECT_EQ(b.display_stat_change_type_list, (rt::List{stat_popup_energy}));
  EXPECT_NEAR(b.display_stat_change_amount_list[0], 0.033, 1e-12);
  EXPECT_EQ(b.display_stat_change_counter_list, (rt::List{0}));
  EXPECT_EQ(b.col_lane, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(m().player_stats[2][player_stat_projectiles], 1);
  frame();
  EXPECT_EQ(b.col_lane, (std::array<double, 3>{0, 1, 0}));
  EXPECT_EQ(b.display_stat_change_type_list.size(), 1u);
}

TEST_F(ProjectileTest, ALanClientsCopyGetsNoFieldBonusAndTheHostAnnouncesItsProjectilesAfterTheFirstStep) {
  shape(40).element_primary = element_fire;
  c().wallpaper[3] = WallpaperRow{};
  c().wallpaper[3].ele_fire = 1;
  m().field_wallpaper = 3;
  be_lan_host();
  make_p2().ready = 1;
  forget_synced();
  bullet_obj& hosts = shoot(ai(), 40, 1);
  // Made but not announced: the host waits for the first step, when the energy includes the field
  // bonus. It is 1 + 0.03 x 1 = 1.03 here, as the cleared arena has no water weight.
  EXPECT_TRUE(synced().empty());
  frame();
  // Announcing it, the host keeps its energy as single precision carries it to the client.
  EXPECT_EQ(hosts.energy, double(1.03f));
  EXPECT_TRUE(synced(hosts));
  EXPECT_EQ(hosts.dont_sync_instance_destroy, 1);
  forget_synced();

  be_lan_client();
  bullet_obj& copy = w().create<bullet_obj>(0, 0, "bullet_layer", c());
  EXPECT_EQ(synced(), std::vector<std::int64_t>{copy.id()});
  EXPECT_EQ(copy.battle_master, double(m().id()));
  EXPECT_EQ(copy.dont_sync_instance_destroy, 1);
  copy.bullet_id = 40;
  copy.side = 1;
  copy.field_pos = 1;
  frame();
  // The creation event is marked as done, yet the energy keeps its 1: the bonus is the host's to
  // add, and adding it here as well would count it twice.
  EXPECT_EQ(copy.energy, 1);
  EXPECT_EQ(copy.create_trigger, 1);
  EXPECT_EQ(synced(), std::vector<std::int64_t>{copy.id()});  // the client announces nothing
}

TEST_F(ProjectileTest, WithoutItsMasterAProjectileRemovesItselfAndWithoutItsOwnerItWaits) {
  shape(40);
  bullet_obj& a = shoot(ai(), 40);
  // The owner's place empty: it stays where it is and does nothing.
  m().player_ids[1][0] = 0;
  frames(3);
  EXPECT_FALSE(a.removed());
  EXPECT_EQ(a.field_pos, 0);
  // player_master follows the master's table from step to step, so emptying the place shows as 0
  // here, and restoring the id below lets the projectile find its owner again.
  EXPECT_EQ(a.player_master, 0);
  EXPECT_EQ(a.setup, 0);
  // An owner that is not ready, while the battle runs, holds it too.
  m().player_ids[1][0] = double(ai().id());
  ai().ready = 0;
  frame();
  EXPECT_EQ(a.field_pos, 0);
  m().battle_is_over = 1;
  frame();
  EXPECT_GT(a.field_pos, 0);
  // A projectile without a card never moves.
  bullet_obj& none = shoot(ai(), 40);
  // With -1 as its card the projectile stands still but stays in the world; the missing master
  // below still removes it.
  none.bullet_id = -1;
  frames(2);
  EXPECT_EQ(none.field_pos, 0);
  EXPECT_FALSE(none.removed());
  // The master gone: every projectile goes at its next step.
  c().battle_controller = 0;
  frame();
  EXPECT_TRUE(a.removed());
  EXPECT_TRUE(none.removed());
}

// --- Slide, bob, frames, glow, display ------------------------------------------------------------

TEST_F(ProjectileTest, ALaneSlideLastsExactlyTenUnpausedSteps) {
  shape(40);
  bullet_obj& b = shoot(ai(), 40, 2);
  frame();
  EXPECT_EQ(b.prev_lane, 2);
  b.lane = 0;
  m().pause = 1;
  frame();
  EXPECT_EQ(b.lane_change_animation, 0);  // a pause holds the slide
  m().pause = 0;
  // Nine steps show the slide, the tenth ends it. The offset is one band of 64 even though two
  // lanes are crossed: lane 0's band is at 160, so step 1 gives 160 - 57.6 = 102.4 and step 9
  // gives 160 - 6.4 = 153.6.
  for (int k = 1; k <= 9; ++k) {
    frame();
    EXPECT_DOUBLE_EQ(b.lane_change_animation, k / 10.0) << k;
    EXPECT_EQ(b.prev_lane, 2) << k;
    // Lane 0's band less what is left of the slide, coming down from lane 2.
    EXPECT_NEAR(b.display_y - m().y, 64 * 2 + 32 - (1 - k / 10.0) * 64, 1e-9) << k;
  }
  frame();
  // The counter goes from 0.9 straight back to 0, and prev_lane catches up in the same step, so
  // that the finished slide does not start again.
  EXPECT_EQ(b.lane_change_animation, 0);
  EXPECT_EQ(b.prev_lane, 0);
  EXPECT_NEAR(b.display_y - m().y, 64 * 2 + 32, 1e-9);
}

struct DisplayCase {
  const char* name;
  double layout, size, lane, energy, want_x, want_y, want_scale;
};
class DisplayPosition : public ProjectileTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayPosition, FollowsTheLaneTheSizeAndTheOrientation) {
  const DisplayCase& k = GetParam();
  c().screen_layout = k.layout;
  shape(40).size = k.size;
  bullet_obj& b = shoot(own(), 40, k.lane);
  // prev_energy is set along with it, so the new energy does not count as a change that queues a
  // popup.
  b.energy = b.prev_energy = k.energy;
  m().pause = 1;  // only the display runs
  b.step();
  // The master was placed at the view's centre by its step.
  EXPECT_NEAR(b.display_x - m().x, k.want_x, 1e-9);
  EXPECT_NEAR(b.display_y - m().y, k.want_y, 1e-9);
  EXPECT_NEAR(b.draw_scale, k.want_scale, 1e-12);
  EXPECT_EQ(b.field_pos, 700);
}

// Lanes 0, 1 and 2 have their centres at 160, 96 and 32. Size 2 sits between its two lanes, (96 +
// 32) / 2 = 64 on lane 2, and size 3 on the middle one. Portrait swaps the axes. The scale fits
// 1.5 x (1 + energy): 3 at energy 1, 4.5 at 2 and 2.25 at 0.5.
INSTANTIATE_TEST_SUITE_P(Table, DisplayPosition,
                         ::testing::Values(DisplayCase{"landscape_lane_0", 0, 1, 0, 1, 700, 160, 3},
                                           DisplayCase{"landscape_lane_2", 0, 1, 2, 1, 700, 32, 3},
                                           DisplayCase{"landscape_size_2_on_lane_2", 0, 2, 2, 1, 700, 64, 3},
                                           DisplayCase{"landscape_size_3", 0, 3, 1, 2, 700, 96, 4.5},
                                           DisplayCase{"portrait_lane_0", 1, 1, 0, 0.5, 160, 700, 2.25},
                                           DisplayCase{"portrait_size_2_on_lane_1", 1, 2, 1, 1, 128, 700, 3}),
                         [](const ::testing::TestParamInfo<DisplayCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, TheArtFrameCountsTenthsUpToTheCardsAnimationCount) {
  // With a count of 2 the index runs from 0.1 to 1.9, and the twentieth step wraps it to 0 instead
  // of reaching 2.
  shape(40).animation = 2;
  bullet_obj& b = shoot(ai(), 40);
  for (int k = 1; k < 20; ++k) {
    frame();
    EXPECT_DOUBLE_EQ(b.index_plus, k / 10.0) << k;
  }
  frame();
  EXPECT_EQ(b.index_plus, 0);
}

TEST_F(ProjectileTest, AFoilCardGlowsFromItsFirstStepForFiftySteps) {
  shape(40).is_foil = 1;
  bullet_obj& b = shoot(ai(), 40);
  frame();
  // The first step sets the full glow and each later one takes off 0.02, leaving 0.02 after step
  // 50 and 0 after step 51. The last frame shows that it does not start again.
  EXPECT_EQ(b.foil_glow, 1);
  for (int k = 1; k < 50; ++k) {
    frame();
    EXPECT_DOUBLE_EQ(b.foil_glow, (50 - k) / 50.0) << k;
  }
  frame();
  EXPECT_EQ(b.foil_glow, 0);
  frame();
  EXPECT_EQ(b.foil_glow, 0);
}

TEST_F(ProjectileTest, OnlyADefenseCardBobsAndOnlyWhileUnpaused) {
  shape(40, card_type_defense);
  shape(41, card_type_attack);
  bullet_obj& shield = shoot(ai(), 40, 0);
  bullet_obj& attack = shoot(ai(), 41, 2);
  // Read rather than assumed: the test is about the change, 0.05 per step, whatever the counter
  // starts at.
  const double s0 = shield.float_animation_counter, a0 = attack.float_animation_counter;
  frames(2);
  EXPECT_NEAR(shield.float_animation_counter, s0 + 0.1, 1e-12);
  EXPECT_EQ(attack.float_animation_counter, a0);
  m().pause = 1;
  frame();
  EXPECT_NEAR(shield.float_animation_counter, s0 + 0.1, 1e-12);
}

TEST_F(ProjectileTest, SpeedAndEnergyChangesQueuePopups) {
  shape(40);
  bullet_obj& b = shoot(ai(), 40);
  frame();
  // Set after the first step, so the changes stand against settled previous values. The popup
  // reports the adjustment as set, -3, though the speed itself stops at 0.3.
  b.speed_adjustment = -3;
  b.energy = 1.25;
  frame();
  EXPECT_EQ(b.display_stat_change_type_list, (rt::List{stat_popup_speed, stat_popup_energy}));
  EXPECT_EQ(b.display_stat_change_amount_list, (rt::List{-3, 0.25}));
  EXPECT_EQ(b.display_stat_change_counter_list, (rt::List{0, 0}));
  EXPECT_DOUBLE_EQ(b.total_speed, 0.3);
  EXPECT_DOUBLE_EQ(b.total_dodge_factor, 0.15);
  frame();
  EXPECT_EQ(b.display_stat_change_type_list.size(), 2u);
}

// --- Milestones and the ends ---------------------------------------------------------------------------

TEST_F(ProjectileTest, TheEachSecondEventComesAtEverySixtiethUnpausedStep) {
  shape(40);
  // The effect serves as a probe: hung on the event under test, it adds 0.1 energy each time the
  // event is raised, which makes the event countable. The midfield and own-end tests use it the
  // same way.
  give_effect(40, effect_energy_on_win, bullet_event_each_second);
  bullet_obj& b = shoot(ai(), 40);
  frames(59);
  m().pause = 1;
  frames(5);
  EXPECT_EQ(b.energy, 1);
  m().pause = 0;
  frame();
  EXPECT_DOUBLE_EQ(b.energy, 1.1);
  frames(59);
  EXPECT_DOUBLE_EQ(b.energy, 1.1);
  frame();
  EXPECT_DOUBLE_EQ(b.energy, 1.2);
}

TEST_F(ProjectileTest, TheMidfieldEventComesOncePerCrossingFromTheMoveOnly) {
  shape(40, card_type_attack, 20, 20, 20);  // speed 1
  give_effect(40, effect_energy_on_win, bullet_event_midfield);
  // Starting on half positions keeps both from landing on 350 itself. They fly in different lanes,
  // so they pass without a collision.
  bullet_obj& out = flying(ai(), 40, 1, 348.5, 10, 1);
  bullet_obj& back = flying(own(), 40, 2, 351.5, 10, 1);
  frame();  // 349.5 and 350.5: neither is across yet
  EXPECT_EQ(out.energy, 1);
  EXPECT_EQ(back.energy, 1);
  frame();  // 350.5 and 349.5
  EXPECT_DOUBLE_EQ(out.energy, 1.1);
  EXPECT_DOUBLE_EQ(back.energy, 1.1);
  frames(5);
  EXPECT_DOUBLE_EQ(out.energy, 1.1);
  EXPECT_DOUBLE_EQ(back.energy, 1.1);
  // Put back across the middle by something else: no event.
  out.field_pos = 300;
  frame();
  EXPECT_DOUBLE_EQ(out.energy, 1.1);
}

TEST_F(ProjectileTest, AProjectilePastTheOpposingEndHitsInTheNextStep) {
  shape(40, card_type_attack, 20, 20, 20);
  bullet_obj& b = flying(ai(), 40, 1, 699.5, 10, 1);
  // The move carries it past 700 but the hit waits: the end is tested at the position a step
  // begins with, so the health changes one frame later.
  frame();
  EXPECT_EQ(b.field_pos, 700.5);
  EXPECT_FALSE(b.removed());
  EXPECT_EQ(own().current_health, 250);
  frame();
  EXPECT_TRUE(b.removed());
  EXPECT_EQ(own().current_health, 220);
}

TEST_F(ProjectileTest, AReturningProjectileRaisesItsOwnEndAtEveryStepBeyondIt) {
  shape(40, card_type_attack, 20, 20, 20);
  give_effect(40, effect_energy_on_win, bullet_event_own_end);
  bullet_obj& b = flying(own(), 40, 1, 699.5, 10, 1);
  b.mov_direction = 1;
  // next_pos looks one step ahead, so turning the direction by hand means setting it too: 699.5 +
  // 1 = 700.5.
  b.next_pos = 700.5;
  frames(3);
  EXPECT_FALSE(b.removed());
  // Beyond its end at the second and third step.
  EXPECT_DOUBLE_EQ(b.energy, 1.2);
  EXPECT_EQ(ai().current_health, 200);
}

TEST_F(ProjectileTest, AProjectileBelowATenthOfACardGoesWithoutExplosion) {
  shape(40);
  bullet_obj& b = shoot(ai(), 40);
  frame();
  b.energy = 0.1;
  frame();
  EXPECT_FALSE(b.removed());
  // The limit is strict: exactly 0.1 went on flying, 0.0999 does not.
  b.energy = 0.0999;
  frame();
  EXPECT_TRUE(b.removed());
  EXPECT_EQ(w().count<explosion_bullet>(), 0);
  EXPECT_EQ(w().count<pixel_explosion>(), 0);
}

TEST_F(ProjectileTest, EveryRemovalRaisesTheRemovedEventOnce) {
  shape(40);
  // No card's effect hangs on the removal; a heal of 10 x energy made to
  // shows each removal in the statistics of its side.
  give_effect(40, effect_heal, bullet_event_removed, 10);
  // Three projectiles, three ways to go: this one runs out of energy, the next begins beyond 700
  // and hits, the last stays in flight until remove_all().
  bullet_obj& low = shoot(ai(), 40);
  flying(ai(), 40, 0, 701, 10, 1);  // hits
  shoot(own(), 40, 2);
  frame();
  low.energy = 0.05;
  frame();
  // The hit at energy 1 heals 10 and the low one 10 x 0.05 = 0.5, both for side 1. Side 0's
  // projectile is still flying, so its row is 0.
  EXPECT_DOUBLE_EQ(m().player_stats[2][player_stat_healing_done], 10 + 0.5);
  EXPECT_EQ(m().player_stats[0][player_stat_healing_done], 0);
  m().pause = 1;
  // Removal from outside raises the event too, even during a pause. Side 1's total stays at 10.5,
  // so the two already gone are not counted again.
  w().remove_all<bullet_obj>();
  EXPECT_DOUBLE_EQ(m().player_stats[2][player_stat_healing_done], 10 + 0.5);
  EXPECT_DOUBLE_EQ(m().player_stats[0][player_stat_healing_done], 10);
}

TEST_F(ProjectileTest, UnderFieldControlEachCollisionLanePushesItsCellByStrength) {
  m().tc_enable = 1;
  shape(40, card_type_attack);
  shape(41, card_type_defense).size = 2;
  bullet_obj& attack = flying(ai(), 40, 0, 350, 10, 1);
  attack.energy = attack.prev_energy = 2;  // energy does not scale the push
  bullet_obj& shield = flying(own(), 41, 2, 20, 10, 1);
  // A defense card pushes by its defense strength. The push fits 0.3 x strength: 0.3 x 30 = 9
  // here, against 3 for the attack card's 10.
  shield.total_def_strength = 30;
  bullet_obj& beyond = flying(own(), 40, 1, -40, 10, 1);
  frame();
  // 351 of 700 is cell 9.53 -> 10, 19 is cell 0.52 -> 1; side 1 pushes down, side 0 up.
  EXPECT_NEAR(m().tc_grid.get(10, 0), -3, 1e-12);
  // The cell is position x 19 / 700, rounded. Size 2 on lane 2 covers lanes 1 and 2, and both get
  // the full 9; it is not split between them.
  EXPECT_NEAR(m().tc_grid.get(1, 2), 9, 1e-12);
  EXPECT_NEAR(m().tc_grid.get(1, 1), 9, 1e-12);
  EXPECT_TRUE(beyond.removed());  // it hit before the push
  EXPECT_NEAR(m().tc_grid.get(0, 1), 0, 1e-12);
  EXPECT_NEAR(attack.field_pos, 351, 1e-12);
  EXPECT_NEAR(shield.field_pos, 19, 1e-12);
}

}  // namespace
}  // namespace vpet
