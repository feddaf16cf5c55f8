/*
 * Raises projectile events by hand through bullet_event and checks what they change: the
 * projectiles, the fighters' health, the statistics, the combo, the screen shake and the bursts
 * left in the world. Most tests shape cards 40 and 41, put projectiles in flight with a chosen
 * strength and send one event with a partner's id, or the projectile's own id when no other is
 * involved. The result tells whether the projectile is gone. Statistics lie in rows of side x 2 +
 * position, so row 0 is the player and row 2 the AI. Random draws are scripted or counted where a
 * dodge can occur.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "art/sheet_ids.h"
#include "projectile_fixture.h"
#include "ui/pixel_explosion.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::ProjectileTest;

// The scale is enough to tell the bursts apart: 1 or -1 is a projectile's own explosion, 3 or -3
// the burst over a strong loser, 5 the large one of a strong tie. The negative ones belong to a
// projectile of the player.
std::vector<double> explosion_xscales(rt::World& w) {
  std::vector<double> out;
  w.for_each<explosion_bullet>([&](const explosion_bullet& e) { out.push_back(e.image_xscale); });
  return out;
}

// --- The clash ------------------------------------------------------------------------------------------

// A is the AI's projectile the clash is raised on (card 40, cost 5), B the
// player's that stepped into it (card 41, cost 9); both at energy 1.
struct ClashCase {
  // Strengths are given before any factor for the card type or the lanes. An effect of -1 means
  // none. The last fields are the expected results, with the shake starting from 0.
  const char* name;
  double a_type, a_strength, a_size, a_effect;
  double b_type, b_strength, b_size, b_effect;
  bool a_gone, b_gone;
  double a_clashes, b_clashes, shake;
  std::vector<double> explosions;  // their horizontal scales, in order
};
class Clash : public ProjectileTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(Clash, ComparesStrengthsWithinTheTieBand) {
  const ClashCase& k = GetParam();
  shape(40, k.a_type).size = k.a_size;
  shape(41, k.b_type).size = k.b_size;
  // The costs differ, 9 here and 5 for card 40, so that counting the wrong card's cost would show
  // in the clash energy.
  c().bullet[41].energy_cost = 9;
  c().bullet[40].effect_id = k.a_effect;
  c().bullet[41].effect_id = k.b_effect;
  bullet_obj& a = flying(ai(), 40, 1, 300, k.a_strength, 1);
  bullet_obj& b = flying(own(), 41, 1, 340, k.b_strength, 1);
  // Read before the event, so the comparison at the end covers the clash alone.
  const std::uint64_t draws = w().rng.draws();

  EXPECT_EQ(bullet_event(a, bullet_event_clash, b.id()), k.a_gone);
  EXPECT_EQ(a.removed(), k.a_gone);
  EXPECT_EQ(b.removed(), k.b_gone);
  // Row 2 is side 1, position 0, the AI; row 0 is side 0, position 0, the player.
  const auto& ra = m().player_stats[2];
  const auto& rb = m().player_stats[0];
  EXPECT_EQ(ra[player_stat_clashes], k.a_clashes);
  EXPECT_EQ(rb[player_stat_clashes], k.b_clashes);
  // Whoever wins, the cost counted is A's card's.
  EXPECT_EQ(ra[player_stat_clash_energy], k.a_clashes * 5);
  EXPECT_EQ(rb[player_stat_clash_energy], k.b_clashes * 5);
  EXPECT_EQ(m().shake_counter, k.shake);
  EXPECT_EQ(explosion_xscales(w()), k.explosions);
  EXPECT_EQ(w().rng.draws(), draws);  // no dodge roll between these cards
}

constexpr double atk = card_type_attack, def = card_type_defense, none = -1;

// The tie band is 0.15 of the mean of both strengths after their factors. Lane scaling at 100
// against one lane counts 50, and 60 wins because the gap of 10 exceeds 55 x 0.15 = 8.25. At 40
// against three lanes it counts 120 and beats 80. A loser of at least 60 shakes by 5; a tie shakes
// by 10 from a mean of 60, by 3 from 45 and not at all below. The loser's factored strength
// decides: 70 in defence counts 84 and bursts, the halved 50 doesn't.
INSTANTIATE_TEST_SUITE_P(
    Table, Clash,
    ::testing::Values(
        // Band 93 x 0.15 = 13.95 < 14: the stronger wins; its loser is strong, so a burst at the loser.
        ClashCase{"a_100_beats_86", atk, 100, 1, none, atk, 86, 1, none, false, true, 1, 0, 5, {-3, -1}},
        ClashCase{"b_100_beats_86", atk, 86, 1, none, atk, 100, 1, none, true, false, 0, 1, 5, {3, 1}},
        // Band 14.025 > 13: a tie destroys both, with the large burst from a mean of 60.
        ClashCase{"tie_100_87", atk, 100, 1, none, atk, 87, 1, none, true, true, 1, 1, 10, {5, -1, 1}},
        ClashCase{"tie_at_mean_45_shakes_a_little", atk, 45, 1, none, atk, 45, 1, none, true, true, 1, 1, 3,
                  {-1, 1}},
        ClashCase{"tie_below_mean_45", atk, 44, 1, none, atk, 44, 1, none, true, true, 1, 1, 0, {-1, 1}},
        ClashCase{"weak_loser_no_burst", atk, 100, 1, none, atk, 59, 1, none, false, true, 1, 0, 0, {-1}},
        ClashCase{"loser_at_60_bursts", atk, 100, 1, none, atk, 60, 1, none, false, true, 1, 0, 5, {-3, -1}},
        // A defense card counts 1.2 times: 75 is 90 against 100, a tie; 70 is 84, a loss.
        ClashCase{"defense_75_ties_100", def, 75, 1, none, atk, 100, 1, none, true, true, 1, 1, 10, {5, -1, 1}},
        ClashCase{"defense_70_loses_to_100", def, 70, 1, none, atk, 100, 1, none, true, false, 0, 1, 5, {3, 1}},
        // Lane scaling: half against one lane, times the size against wider cards.
        ClashCase{"lane_scaling_halved_against_one_lane", atk, 100, 1, effect_lane_scaling, atk, 60, 1, none, true,
                  false, 0, 1, 0, {1}},
        ClashCase{"lane_scaling_tripled_against_three_lanes", atk, 40, 1, effect_lane_scaling, atk, 80, 3, none,
                  false, true, 1, 0, 5, {-3, -1}},
        ClashCase{"lane_scaling_of_b_doubled_against_two_lanes", atk, 50, 2, none, atk, 40, 1, effect_lane_scaling,
                  true, false, 0, 1, 0, {1}},
        // A shield breaker and a shield destroy each other, whatever their strengths; nothing is counted.
        ClashCase{"breaker_against_a_shield", def, 200, 1, none, atk, 10, 1, effect_shield_breaker, true, true, 0,
                  0, 0, {-1, 1}},
        ClashCase{"shield_against_a_breaker", atk, 10, 1, effect_shield_breaker, def, 200, 1, none, true, true, 0,
                  0, 0, {-1, 1}},
        ClashCase{"breaker_against_an_attack_card", atk, 10, 1, effect_shield_breaker, atk, 200, 1, none, true,
                  false, 0, 1, 0, {1}}),
    [](const ::testing::TestParamInfo<ClashCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, ClashStrengthIsEnergyTimesAttackOrTimesDefenceForAShield) {
  shape(40, card_type_speed);
  shape(41, card_type_defense);
  bullet_obj& fast = flying(ai(), 40, 1, 300, 10, 1);
  bullet_obj& shield = flying(ai(), 41, 1, 300, 10, 1);
  // The 99s must not enter the result. The speed card gives 1.5 x 30 = 45 from its attack, the
  // shield 0.5 x 50 x 1.2 = 30 from its defence.
  fast.total_atk_strength = 30, fast.total_def_strength = 99, fast.energy = 1.5;
  shield.total_atk_strength = 99, shield.total_def_strength = 50, shield.energy = 0.5;
  EXPECT_DOUBLE_EQ(clash_strength(fast), 45);
  EXPECT_DOUBLE_EQ(clash_strength(shield), 30);
}

// --- Dodges -----------------------------------------------------------------------------------------------

// A speed card of the AI (strength 10) against the player's stronger
// shield (60), its dodge factor and the shield's speed as a case gives them.
struct DodgeCase {
  // The threshold is 1 + the dodge factor - half the shield's speed, kept between 1 and 3. The
  // roll runs from 0 to 3.5, so even the highest threshold leaves a chance to miss.
  const char* name;
  double dodge_factor, shield_speed;
  double roll;  // the draw, as a fraction of 3.5
  bool dodges;
};
class DodgeRoll : public ProjectileTest, public ::testing::WithParamInterface<DodgeCase> {};

TEST_P(DodgeRoll, DodgesWhenTheRollIsAtMostTheThreshold) {
  const DodgeCase& k = GetParam();
  shape(40, card_type_speed);
  shape(41, card_type_defense);
  // The effect makes the dodge event visible: if it arrives, the energy rises; if the roll fails,
  // it stays at 1.
  give_effect(40, effect_energy_on_dodge, bullet_event_dodged);
  bullet_obj& d = flying(ai(), 40, 1, 300, 10, 1);
  // The strength of 50 counts 1.2 times in defence, so the speed card's 10 faces 60 and is lost
  // without a dodge.
  bullet_obj& s = flying(own(), 41, 1, 340, 50, 1);
  d.total_dodge_factor = k.dodge_factor;
  s.total_speed = k.shield_speed;
  // Fixes the next draw, so it stands directly before the event that uses it.
  script_random({k.roll});
  bullet_event(d, bullet_event_clash, s.id());
  EXPECT_EQ(d.removed(), !k.dodges);
  EXPECT_FALSE(s.removed());
  if (k.dodges) {
    EXPECT_EQ(d.display_stat_change_type_list, (rt::List{stat_popup_dodge}));
    // The dodge reached it: 0.5 / its cost of 5.
    EXPECT_DOUBLE_EQ(d.energy, 1.1);
    // A dodged clash counts for nobody, while a lost one is a clash won by the player.
    EXPECT_EQ(m().player_stats[0][player_stat_clashes], 0);
  } else {
    EXPECT_EQ(d.energy, 1);
    EXPECT_EQ(m().player_stats[0][player_stat_clashes], 1);
  }
}

// The next double after 0.5. Times 3.5 it still lies above 1.75 after rounding, so this case and
// the one at the threshold together fix the comparison as "at most".
const double above_half = std::nextafter(0.5, 1.0);

INSTANTIATE_TEST_SUITE_P(
    Table, DodgeRoll,
    ::testing::Values(
        // Threshold 1 + 1.25 - 0.5 = 1.75, drawn as 0.5 x 3.5.
        DodgeCase{"at_the_threshold", 1.25, 1, 0.5, true},
        DodgeCase{"just_above_the_threshold", 1.25, 1, above_half, false},
        // Never below 1: 1 + 0.2 - 2 counts as 1.
        DodgeCase{"floor_of_1_dodges_at_0_875", 0.2, 4, 0.25, true},
        DodgeCase{"floor_of_1_misses_at_1_75", 0.2, 4, 0.5, false},
        // Never above 3: 1 + 5 counts as 3.
        DodgeCase{"ceiling_of_3_dodges_at_2_625", 5, 0, 0.75, true},
        DodgeCase{"ceiling_of_3_misses_at_3_0625", 5, 0, 0.875, false}),
    [](const ::testing::TestParamInfo<DodgeCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, AStrongerSpeedCardThatRolledADodgeWinsAndATieWithADodgeDestroysNothing) {
  shape(40, card_type_speed);
  shape(41, card_type_defense);
  bullet_obj& d = flying(ai(), 40, 1, 300, 100, 1);
  bullet_obj& s = flying(own(), 41, 1, 340, 10, 1);
  // The counter is compared afterwards to show that the roll is made even where the strengths
  // alone decide the clash.
  const std::uint64_t draws = w().rng.draws();
  // A roll of 0 lies under any threshold, since the threshold is at least 1.
  script_random({0});  // a dodge
  bullet_event(d, bullet_event_clash, s.id());
  EXPECT_EQ(w().rng.draws(), draws + 1);  // rolled all the same
  EXPECT_FALSE(d.removed());
  EXPECT_TRUE(s.removed());
  // The roll succeeded but wasn't needed, so no popup appears on the winner.
  EXPECT_TRUE(d.display_stat_change_type_list.empty());

  // 46 against 48 (1.2 x 40) is a tie.
  bullet_obj& d2 = flying(ai(), 40, 1, 300, 46, 1);
  bullet_obj& s2 = flying(own(), 41, 1, 340, 40, 1);
  script_random({0});
  // Here the event is raised on the shield and the speed card is the partner, so the dodge must
  // work from that side too. The gap of 2 is within 47 x 0.15 = 7.05, and without the dodge both
  // would be destroyed.
  bullet_event(s2, bullet_event_clash, d2.id());
  EXPECT_FALSE(d2.removed());
  EXPECT_FALSE(s2.removed());
  EXPECT_EQ(d2.display_stat_change_type_list, (rt::List{stat_popup_dodge}));
}

TEST_F(ProjectileTest, InALanGameTheDodgeRollReadsTheSharedBytesInTurn) {
  be_lan_host();
  shape(40, card_type_speed);
  bullet_obj& d = flying(ai(), 40, 1, 300, 10, 1);
  // r = byte / 73: 1, 0, 3, 2, 3.49 against the threshold 1.75.
  d.LAN_random = {73, 0, 219, 146, 255};
  // Against a speed of 1 the threshold is 1 + 1.25 - 0.5 = 1.75, so the first two bytes dodge and
  // the other three don't.
  d.total_dodge_factor = 1.25;
  const std::uint64_t draws = w().rng.draws();
  std::vector<bool> rolls;
  // Six rolls over five bytes: the sixth starts again at the first byte, 73, and leaves the
  // counter at 1.
  for (int k = 0; k < 6; ++k) rolls.push_back(roll_dodge(d, 1));
  EXPECT_EQ(rolls, (std::vector<bool>{true, true, false, false, false, true}));
  EXPECT_EQ(d.LAN_random_counter, 1);
  // The local generator must stay untouched. The result comes from the shared bytes, and a draw of
  // one's own could differ from the other device's.
  EXPECT_EQ(w().rng.draws(), draws);
}

// --- Pass-through history -----------------------------------------------------------------------------

TEST_F(ProjectileTest, AFriendInTheHistoryIsIgnoredAndTheNewestPartnerGoesToItsFront) {
  shape(40);
  shape(41);
  // Each pass that reaches the effect costs the projectile 0.1 energy.
  give_effect(40, effect_energy_on_win, bullet_event_pass_through, -0.5);
  bullet_obj& p = flying(ai(), 40, 1, 100, 10, 1);
  std::vector<bullet_obj*> friends;
  // Four friends for a history of three places, so the first one has to fall out.
  for (int k = 0; k < 4; ++k) friends.push_back(&flying(ai(), 41, 1, 100, 10, 1));
  double energy = 1;
  for (bullet_obj* f : friends) {
    EXPECT_FALSE(bullet_event(p, bullet_event_pass_through, f->id()));
    energy -= 0.1;
  }
  // The ids are kept as doubles, newest first; friends[0] is already gone.
  EXPECT_EQ(p.pass_through_history,
            (std::array<double, 3>{double(friends[3]->id()), double(friends[2]->id()), double(friends[1]->id())}));
  EXPECT_DOUBLE_EQ(p.energy, energy);
  // A friend still in the history: nothing happens, not even the effect of another event.
  c().bullet_effect[effect_energy_on_win].effect_trigger_id = bullet_event_won;
  EXPECT_FALSE(bullet_event(p, bullet_event_won, friends[1]->id()));
  EXPECT_DOUBLE_EQ(p.energy, energy);
  c().bullet_effect[effect_energy_on_win].effect_trigger_id = bullet_event_pass_through;
  EXPECT_FALSE(bullet_event(p, bullet_event_pass_through, friends[1]->id()));
  EXPECT_DOUBLE_EQ(p.energy, energy);
  // Meeting a known friend again doesn't move it to the front, so it will still fall out in its
  // old turn.
  EXPECT_EQ(p.pass_through_history[0], double(friends[3]->id()));
  // The oldest fell out: it is a new partner again.
  bullet_event(p, bullet_event_pass_through, friends[0]->id());
  EXPECT_DOUBLE_EQ(p.energy, energy - 0.1);
  EXPECT_EQ(p.pass_through_history[0], double(friends[0]->id()));
}

// --- Hits and combos ---------------------------------------------------------------------------------------

TEST_F(ProjectileTest, AHitCostsThreeTimesTheAttackAndCountsIt) {
  shape(40).element_primary = element_fire;
  bullet_obj& b = flying(ai(), 40, 1, 701, 8.25, 1);
  b.display_x = 123, b.display_y = 45;
  // The projectile's own id stands as the partner, as a hit on a fighter involves no second
  // projectile.
  EXPECT_TRUE(bullet_event(b, bullet_event_hit_monster, b.id()));
  EXPECT_TRUE(b.removed());
  // 8.25 x 3 = 24.75 at energy 1. The same amount goes to the target's row as taken and to the
  // shooter's row as dealt.
  EXPECT_DOUBLE_EQ(own().current_health, 250 - 24.75);
  EXPECT_DOUBLE_EQ(m().player_stats[0][player_stat_damage_taken], 24.75);
  EXPECT_DOUBLE_EQ(m().player_stats[2][player_stat_damage_dealt], 24.75);
  // The struck fighter shows its hit pose by this offset and counts it with the 30 below.
  EXPECT_EQ(own().mon_index_plus, 3);
  EXPECT_EQ(own().animation_count, 30);
  EXPECT_DOUBLE_EQ(m().shake_counter, 3);  // 8.25 / 7 is below the floor of 3
  // The combo is a speed card's.
  EXPECT_EQ(m().player_combo_cooldown[0][0], 0);
  ASSERT_EQ(w().count<explosion_bullet>(), 1);
  const explosion_bullet& e = *w().first<explosion_bullet>();
  EXPECT_EQ(e.x, 123);
  EXPECT_EQ(e.y, 45);
  EXPECT_EQ(e.image_xscale, 1);
  EXPECT_DOUBLE_EQ(e.animation_speed, 0.2);
  EXPECT_EQ(e.image_color, c().element_color[element_fire]);
  EXPECT_EQ(e.layer(), "explosions_layer");
  // A red burst thrown away from the AI's end.
  ASSERT_EQ(w().count<pixel_explosion>(), 1);
  const pixel_explosion& burst = *w().first<pixel_explosion>();
  EXPECT_EQ(burst.x, 123);
  EXPECT_EQ(burst.y, 45);
  EXPECT_DOUBLE_EQ(burst.force, 7.5);
  EXPECT_EQ(burst.force_direction, -1);
  EXPECT_EQ(burst.wall_direction, 0);
  EXPECT_EQ(burst.curve, 0);
  EXPECT_EQ(burst.number_of_pixels, 20);
  EXPECT_EQ(burst.pixel_size, 14);
  EXPECT_EQ(burst.spawn_size, 0);
  EXPECT_EQ(burst.pixel_color, c_red);
  EXPECT_EQ(burst.pixel_life, 180);
  EXPECT_DOUBLE_EQ(burst.pixel_friction, 0.11);
  EXPECT_EQ(burst.pixel_gravity, 0);
}

TEST_F(ProjectileTest, ADoubleDamageCardCountsItsAttackTwiceAfterItsEffect) {
  shape(40);
  give_effect(40, effect_double_damage, bullet_event_hit_monster);
  bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
  b.energy = 1.5;
  bullet_event(b, bullet_event_hit_monster, b.id());
  // Energy 1.5 makes the attack of 10 into 15, the effect doubles it to 30, and a hit costs three
  // times that, 90.
  EXPECT_DOUBLE_EQ(own().current_health, 250 - 90);
}

// Two hits of the AI's speed cards on the player, `apart` battle steps apart.
struct ComboCase {
  // Level and factor are those after the second hit; the factor applies to that hit's damage of
  // 30.
  const char* name;
  int apart;
  double level, factor;
};
class ComboTiming : public ProjectileTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(ComboTiming, FollowsTheStepsBetweenHits) {
  const ComboCase& k = GetParam();
  shape(40, card_type_speed);
  bullet_obj& first = flying(ai(), 40, 1, 701, 10, 1);
  bullet_event(first, bullet_event_hit_monster, first.id());
  // The first hit opens the combo at level 0 and does the plain 30 damage, 250 to 220. From then
  // on the cooldown of 180 measures the time to the next hit.
  EXPECT_EQ(m().player_combo[0][0], 0);
  EXPECT_EQ(m().player_combo_cooldown[0][0], 180);
  EXPECT_DOUBLE_EQ(own().current_health, 220);
  // Battle steps count the cooldown down. After 9 steps 171 are left and the hit still counts as
  // quick; after 10 steps 170 are left and it doesn't.
  for (int i = 0; i < k.apart; ++i) m().step();
  bullet_obj& second = flying(ai(), 40, 1, 701, 10, 1);
  bullet_event(second, bullet_event_hit_monster, second.id());
  EXPECT_EQ(m().player_combo[0][0], k.level);
  // The cooldown starts anew from the table entry of the level just reached, so it isn't fixed at
  // 180.
  EXPECT_EQ(m().player_combo_cooldown[0][0], m().combo_cooldown[std::size_t(k.level)]);
  EXPECT_NEAR(own().current_health, 220 - 30 * k.factor, 1e-9);
}

// A quick second hit jumps straight to level 2 and costs 30 x 1.4 = 42; a slower one reaches level
// 1 and costs 36. At 180 steps the cooldown has run out, so the hit opens a new combo without a
// factor.
INSTANTIATE_TEST_SUITE_P(Table, ComboTiming,
                         ::testing::Values(ComboCase{"5_apart_reach_level_2", 5, 2, 1.4},
                                           ComboCase{"9_apart_reach_level_2", 9, 2, 1.4},
                                           ComboCase{"10_apart_reach_level_1", 10, 1, 1.2},
                                           ComboCase{"20_apart_reach_level_1", 20, 1, 1.2},
                                           ComboCase{"179_apart_reach_level_1", 179, 1, 1.2},
                                           ComboCase{"180_apart_start_anew", 180, 0, 1}),
                         [](const ::testing::TestParamInfo<ComboCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, ACombosLevelsRiseToTenAndTheProjectilesComboFactorMultiplies) {
  shape(40, card_type_speed);
  // With the usual health the fighter would reach 0 during the series, and the loss per hit would
  // be cut short.
  own().mon_max_health = own().current_health = 1e6;
  std::vector<double> levels;
  double health = own().current_health;
  for (int k = 0; k < 12; ++k) {
    bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
    b.combo_factor = 2;
    bullet_event(b, bullet_event_hit_monster, b.id());
    levels.push_back(m().player_combo[0][0]);
    const double lost = health - own().current_health;
    health = own().current_health;
    const double level = m().player_combo[0][0];
    // The projectile's own factor of 2 takes no part in the opening hit, which costs 30. From the
    // second hit on it multiplies with the table's factor for the new level. The tolerance allows
    // for subtracting from a large health.
    EXPECT_NEAR(lost, k == 0 ? 30 : 30 * 2 * m().combo_damage_factor[std::size_t(level)], 1e-6) << k;
  }
  // With no steps between the hits, the second jumps to 2, later ones add 1, and the level stays
  // at 10, which keeps the table index in range.
  EXPECT_EQ(levels, (std::vector<double>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}));
}

TEST_F(ProjectileTest, AnAttackCardLeavesAnOpenComboAlone) {
  shape(40, card_type_attack);
  m().player_combo[0][0] = 3;
  m().player_combo_cooldown[0][0] = 50;
  bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
  // An attack card neither raises the level nor renews the cooldown, and it gets no combo factor:
  // 250 - 30 = 220.
  bullet_event(b, bullet_event_hit_monster, b.id());
  EXPECT_EQ(m().player_combo[0][0], 3);
  EXPECT_EQ(m().player_combo_cooldown[0][0], 50);
  EXPECT_DOUBLE_EQ(own().current_health, 220);
}

TEST_F(ProjectileTest, AHitOnTheCoopSideTakesTheFrontPlayerAndOneOnTheAiItsOnlyPlace) {
  be_lan_host();
  p2& partner = make_p2();
  partner.side = 0, partner.position = 1;
  partner.current_health = partner.mon_max_health = 100;
  // Two places are now taken on the player's side. The id entered below is how the hit finds the
  // partner, so both must agree with its side and position.
  m().players[0] = 2;
  m().player_ids[0][1] = double(partner.id());
  // A swap of 1 puts position 1 in front, so the partner takes the hit and not the local player.
  own().swap_pos = 1;
  shape(40);
  bullet_obj& at_us = flying(ai(), 40, 1, 701, 10, 1);
  bullet_event(at_us, bullet_event_hit_monster, at_us.id());
  // The mirror's health is the peer's to change; the statistics and the pose are ours.
  EXPECT_EQ(partner.current_health, 100);
  EXPECT_EQ(own().current_health, 250);
  EXPECT_EQ(m().player_stats[1][player_stat_damage_taken], 30);
  EXPECT_EQ(partner.mon_index_plus, 3);
  bullet_obj& at_ai = flying(own(), 40, 1, -1, 10, 1);
  bullet_event(at_ai, bullet_event_hit_monster, at_ai.id());
  // The swap belongs to the player's side. The AI has a single place, which is hit whatever the
  // swap says.
  EXPECT_EQ(ai().current_health, 170);
  EXPECT_EQ(m().player_stats[0][player_stat_damage_dealt], 30);
}

TEST_F(ProjectileTest, WithoutALocalPlayerTheHitTakesPosition0) {
  pAI& front = make_ai();
  pAI& back = make_ai();
  front.side = back.side = 0;
  back.position = 1;
  front.current_health = back.current_health = 100;
  m().player_ids[0][0] = double(front.id());
  m().player_ids[0][1] = double(back.id());
  // The swap would choose position 1, but it is held by the local player, who is removed next. The
  // hit then falls back to position 0: 100 - 30 = 70.
  own().swap_pos = 1;
  own().remove();
  shape(40);
  bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
  bullet_event(b, bullet_event_hit_monster, b.id());
  EXPECT_EQ(front.current_health, 70);
  EXPECT_EQ(back.current_health, 100);
}

// --- Damage and healing ------------------------------------------------------------------------------------

struct OwnerCase {
  // The last field tells whether this device may change the target's health. Statistics, pose and
  // shake are expected in all cases.
  const char* name;
  int lan;  // 0 none, 1 the host, 2 the client
  int target;  // 0 p1, 1 p2, 2 pAI
  bool changes;
};
class HealthOwner : public ProjectileTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(HealthOwner, OnlyTheDeviceThatOwnsAFighterChangesItsHealth) {
  const OwnerCase& k = GetParam();
  if (k.lan == 1) be_lan_host();
  if (k.lan == 2) be_lan_client();
  p2& mirror = make_p2();
  battle_player* target = k.target == 0 ? static_cast<battle_player*>(&own())
                          : k.target == 1 ? static_cast<battle_player*>(&mirror)
                                          : static_cast<battle_player*>(&ai());
  target->side = k.target == 2 ? 1 : 0;
  target->position = k.target == 1 ? 1 : 0;
  target->mon_max_health = 300;
  target->current_health = 200;
  shape(40);
  // The shooter is taken from the side opposite the target.
  bullet_obj& b = flying(k.target == 2 ? static_cast<battle_player&>(own()) : ai(), 40, 1, 350, 10, 1);
  // Starting at 20 keeps the result, about 21.43, between the limits of 3 and 25, so the plain
  // addition of strength / 7 can be seen.
  m().shake_counter = 20;
  hurt_player(b, target, 10);
  // Three times 10 makes 200 into 170, and healing 50 makes 220, below the maximum of 300. A
  // device that doesn't own the fighter leaves it at 200 throughout.
  EXPECT_EQ(target->current_health, k.changes ? 170 : 200);
  EXPECT_DOUBLE_EQ(m().shake_counter, 20 + 10.0 / 7);
  heal_player(b, target, 50);
  EXPECT_EQ(target->current_health, k.changes ? 220 : 200);
  const auto& row = m().player_stats[std::size_t(target->side * 2 + target->position)];
  EXPECT_EQ(row[player_stat_damage_taken], 30);
  EXPECT_EQ(row[player_stat_healing_received], 50);
  EXPECT_EQ(target->mon_index_plus, 3);
}

// The AI belongs to the host, so a client leaves its health alone. The mirror is never changed
// here, on neither device, while the player's own fighter is changed in all three setups.
INSTANTIATE_TEST_SUITE_P(Table, HealthOwner,
                         ::testing::Values(OwnerCase{"alone_player", 0, 0, true},
                                           OwnerCase{"alone_ai", 0, 2, true},
                                           OwnerCase{"host_player", 1, 0, true},
                                           OwnerCase{"host_ai", 1, 2, true},
                                           OwnerCase{"host_mirror", 1, 1, false},
                                           OwnerCase{"client_player", 2, 0, true},
                                           OwnerCase{"client_ai", 2, 2, false},
                                           OwnerCase{"client_mirror", 2, 1, false}),
                         [](const ::testing::TestParamInfo<OwnerCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, DamageAndHealingStayWithinTheHealthBoundsAndTheShakeWithin3And25) {
  shape(40);
  bullet_obj& b = flying(ai(), 40, 1, 350, 10, 1);
  own().mon_max_health = 300;
  own().current_health = 20;
  // The cost of 600 is far above the health of 20, and 200 / 7 is about 28.6, so both the floor of
  // health and the ceiling of the shake apply.
  hurt_player(b, &own(), 200);
  EXPECT_EQ(own().current_health, 0);
  EXPECT_EQ(m().shake_counter, 25);
  // The statistics take the full 600, not the 20 really lost. The healing below likewise counts 50
  // although just 10 fit under the maximum.
  EXPECT_EQ(m().player_stats[0][player_stat_damage_taken], 600);
  own().current_health = 290;
  heal_player(b, &own(), 50);
  EXPECT_EQ(own().current_health, 300);
  EXPECT_EQ(m().player_stats[0][player_stat_healing_received], 50);
  EXPECT_EQ(m().player_stats[2][player_stat_healing_done], 50);
  EXPECT_EQ(own().mon_index_plus, 3);  // from the hit; healing shows no pose
  own().mon_index_plus = 0;
  heal_player(b, &own(), 5);
  EXPECT_EQ(own().mon_index_plus, 0);
  // An empty place takes nothing.
  hurt_player(b, nullptr, 10);
  heal_player(b, nullptr, 10);
  EXPECT_EQ(m().player_stats[0][player_stat_damage_taken], 600);
}

TEST_F(ProjectileTest, UnderFieldControlHitsAndHealsMovePointsNotHealth) {
  m().tc_enable = 1;
  m().tc_total = {20, 3};
  shape(40);
  bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
  bullet_event(b, bullet_event_hit_monster, b.id());
  // A strength of 10 takes 5 points from the side that is hit: 20 becomes 15. The statistics still
  // record the usual 30.
  EXPECT_DOUBLE_EQ(m().tc_total[0], 15);
  EXPECT_EQ(own().current_health, 250);
  EXPECT_EQ(m().shake_counter, 0);
  EXPECT_EQ(m().player_stats[0][player_stat_damage_taken], 30);
  EXPECT_EQ(m().player_stats[2][player_stat_damage_dealt], 30);
  bullet_obj& c2 = flying(own(), 40, 1, -1, 10, 1);
  hurt_player(c2, &ai(), 10);
  // 3 - 5 would be negative, so the total stops at 0.
  EXPECT_EQ(m().tc_total[1], 0);  // not below 0
  heal_player(c2, &own(), 100);
  // Healing 100 gives 20 points, so 15 becomes 35. There is no sign of an upper limit at the
  // starting 20.
  EXPECT_DOUBLE_EQ(m().tc_total[0], 35);
  EXPECT_EQ(own().current_health, 250);
  EXPECT_EQ(m().player_stats[0][player_stat_healing_received], 100);
}

TEST_F(ProjectileTest, AHitAfterTheBattleIsOverStillExplodesAndMovesTheComboButCountsNothing) {
  // Set before the event, so the hit itself runs in the finished battle. The projectile must still
  // go, or it would stay in the world, but health, pose, shake and statistics are closed.
  m().battle_is_over = 1;
  shape(40, card_type_speed);
  bullet_obj& b = flying(ai(), 40, 1, 701, 10, 1);
  EXPECT_TRUE(bullet_event(b, bullet_event_hit_monster, b.id()));
  EXPECT_TRUE(b.removed());
  EXPECT_EQ(w().count<explosion_bullet>(), 1);
  EXPECT_EQ(m().player_combo_cooldown[0][0], 180);
  EXPECT_EQ(own().current_health, 250);
  EXPECT_EQ(own().mon_index_plus, 0);
  EXPECT_EQ(m().player_stats[0][player_stat_damage_taken], 0);
  EXPECT_EQ(m().shake_counter, 0);
  heal_player(b, &own(), 10);
  EXPECT_EQ(own().current_health, 250);
  EXPECT_EQ(m().player_stats[0][player_stat_healing_received], 0);
}

// --- Destruction and the explosion -----------------------------------------------------------------------------

TEST_F(ProjectileTest, ADestroyedProjectileExplodesInItsElementsColourAndGoes) {
  shape(40).element_primary = element_water;
  bullet_obj& b = flying(own(), 40, 1, 300, 10, 2.5);
  b.total_speed = 2.5;
  b.energy = 1.5;
  b.display_x = 50, b.display_y = 60;
  // A destroyed event also carries the projectile's own id. It removes the projectile and leaves
  // two objects behind, the explosion and the burst of pixels, both at the display position and
  // not at the place in the lane.
  EXPECT_TRUE(bullet_event(b, bullet_event_destroyed, b.id()));
  EXPECT_TRUE(b.removed());
  ASSERT_EQ(w().count<explosion_bullet>(), 1);
  const explosion_bullet& e = *w().first<explosion_bullet>();
  // The player's projectile mirrors its explosion horizontally; the vertical scale stays positive.
  EXPECT_EQ(e.image_xscale, -1);
  EXPECT_EQ(e.image_yscale, 1);
  EXPECT_DOUBLE_EQ(e.animation_speed, 0.5);
  EXPECT_EQ(e.image_color, c().element_color[element_water]);
  EXPECT_EQ(e.sprite_index, spr_explosion_bullet);
  // A burst in the same colour, thrown away from the player's end: 5 + 4.5 rounded up.
  ASSERT_EQ(w().count<pixel_explosion>(), 1);
  const pixel_explosion& burst = *w().first<pixel_explosion>();
  EXPECT_EQ(burst.x, 50);
  EXPECT_EQ(burst.y, 60);
  // Force and number of pixels depend on the projectile's values, so changing its speed or energy
  // above changes the expected numbers here.
  EXPECT_DOUBLE_EQ(burst.force, 8.25);
  EXPECT_EQ(burst.force_direction, -1);
  EXPECT_EQ(burst.wall_direction, 180);
  EXPECT_EQ(burst.number_of_pixels, 10);
  EXPECT_EQ(burst.pixel_size, 14);
  EXPECT_EQ(burst.spawn_size, 0);
  EXPECT_EQ(burst.pixel_color, c().element_color[element_water]);
  EXPECT_EQ(burst.pixel_life, 100);
  EXPECT_DOUBLE_EQ(burst.pixel_friction, 0.15);
  EXPECT_EQ(burst.pixel_gravity, 0);
}

TEST_F(ProjectileTest, AnExplosionPlaysItsFramesOnceAtItsSpeed) {
  g.rig.fake_sheets().add(spr_explosion_bullet, FakeSheets::info(4, 32, 32));
  explosion_bullet& e = make_explosion_bullet(c(), w(), 0, 0, spr_explosion_bullet, 1, 1, 0.25, c_white);
  int steps = 0;
  // The limit of 100 ends the loop should the explosion never finish.
  while (!e.removed() && steps < 100) {
    e.step();
    ++steps;
  }
  EXPECT_EQ(steps, 16);  // 4 frames at a quarter frame a step
  // A speed of 0 would never reach the last frame. The first step replaces it by 0.5, so the
  // explosion ends after 4 / 0.5 = 8 steps: one, then six to an index of 3.5, then the last.
  explosion_bullet& slow = make_explosion_bullet(c(), w(), 0, 0, spr_explosion_bullet, 1, 1, 0, c_white);
  slow.step();
  EXPECT_EQ(slow.animation_speed, 0.5);
  EXPECT_EQ(slow.counter, 0.5);
  EXPECT_EQ(slow.image_index, 0.5);
  for (int k = 0; k < 6; ++k) slow.step();
  EXPECT_FALSE(slow.removed());
  slow.step();
  EXPECT_TRUE(slow.removed());
}

}  // namespace
}  // namespace vpet
