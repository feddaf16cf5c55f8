// The AI's play: the threat scan, the defend and attack rolls, the choice
// and scoring of cards, and the play of the hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/ai_player.h"
#include "projectile_fixture.h"
#include "state/card_progression.h"
#include "support/case_names.h"

namespace vpet {
namespace {

// The AI of a started battle, ready: a balanced stage-4 opponent of
// difficulty 1 with 30 energy at most and three hand slots holding card 40
// (an attack card of cost 5), its deck all card 40.
class AIPlayTest : public test::ProjectileTest {
 public:
  // Writes by hand what a build would draw, so that each test knows the hand and the deck. The
  // energy starts at 0, below the cost of card 40, so a decision to play stays pending until a
  // test gives energy. With a deck of one card, a refilled slot holds 40 again.
  AIPlayTest() {
    pAI& a = ai();
    a.mon_evo = 4;
    a.avalible_slots = 3;
    a.dif = 1;
    a.AI_type = nature_balanced;
    a.current_energy = 0;
    a.deck.fill(40);
    shape(40);
    hand({40, 40, 40});
  }
  void hand(const std::vector<double>& cards) {
    // Fills from slot 0 up and makes each filled slot ready at once; slots past the end of the
    // list keep what they hold.
    for (std::size_t i = 0; i < cards.size(); ++i) {
      ai().slot[i][slot_card] = cards[i];
      ai().slot[i][slot_cooldown] = 0;
    }
  }
  // The next draws answer k of irandom(n), in turn.
  void draws(const std::vector<std::pair<std::uint64_t, double>>& kn) {
    // irandom(n) can give n itself, so k runs from 0 to n. Each pair becomes the raw value that
    // makes irandom(n) answer k, so the pairs must follow the order and the bounds of the calls
    // the code makes. {1000, 1000} is the usual entry below: the highest answer, with which the
    // attack roll fails.
    std::vector<std::uint64_t> raw;
    for (const auto& [k, n] : kn) raw.push_back(rt::Random::raw_for_irandom(k, n));
    w().rng.script(raw);
  }
  // An enemy projectile (the player's card 41) at `pos`.
  bullet_obj& enemy(double lane, double pos, double energy = 1) {
    bullet_obj& b = flying(own(), 41, lane, pos, 10, 1);
    // Both values are set, so the projectile does not look as if its energy had just changed.
    b.energy = b.prev_energy = energy;
    return b;
  }
  std::vector<bullet_obj*> ais_projectiles() {
    std::vector<bullet_obj*> out;
    // Side 1 is the AI's, so the projectiles made by enemy() are left out. The pointers hold only
    // while the projectiles exist.
    w().for_each<bullet_obj>([&](bullet_obj& b) {
      if (b.side == 1) out.push_back(&b);
    });
    return out;
  }
};

// --- The threat scan ------------------------------------------------------------------------------------

// The enemy's card 41 and where it flies; the AI's own card 42 (an attack
// card of Atk `guard_atk`, or a defense card) in the enemy's lane at `guard_pos`.
struct ThreatCase {
  const char* name;
  double type, atk, def, size, effect;
  double energy, pos, lane;
  // A guard_pos of -1 means that there is no guard, and a guard_lane of -1 puts the guard in the
  // threat's own lane.
  double guard_pos = -1, guard_atk = 30, guard_type = card_type_attack, guard_size = 1, guard_lane = -1;
  // What the scan must leave behind. Lane -1, priority 0 and no wanted kind mean that no threat
  // was found.
  double lane_def = -1, priority = 0;
  int def_type = def_type_none;
};
ThreatCase threat(const char* name, double type, double atk, double def, double size, double effect, double energy,
                  double pos, double lane, double lane_def, double priority, int def_type) {
  // Only the first nine fields are set by position; the guard keeps its defaults until guarded()
  // replaces them.
  ThreatCase k{name, type, atk, def, size, effect, energy, pos, lane};
  k.lane_def = lane_def, k.priority = priority, k.def_type = def_type;
  return k;
}
ThreatCase guarded(ThreatCase k, double pos, double atk, double type = card_type_attack, double size = 1,
                   double lane = -1) {
  // k is a copy, so guarded() can wrap a threat() row right inside the table.
  k.guard_pos = pos, k.guard_atk = atk, k.guard_type = type, k.guard_size = size, k.guard_lane = lane;
  return k;
}
class ThreatScan : public AIPlayTest, public ::testing::WithParamInterface<ThreatCase> {};

TEST_P(ThreatScan, FindsTheMostUrgentUnguardedThreatAndWhatItWants) {
  const ThreatCase& k = GetParam();
  shape(41, k.type, k.atk, k.def).size = k.size;
  c().bullet[41].effect_id = k.effect;
  enemy(k.lane, k.pos, k.energy);
  if (k.guard_pos >= 0) {
    shape(42, k.guard_type, k.guard_atk).size = k.guard_size;
    flying(ai(), 42, k.guard_lane >= 0 ? k.guard_lane : k.lane, k.guard_pos, 10, 1);
  }
  // Neither roll passes.
  if (k.lane_def >= 0) draws({{100, 100}, {1000, 1000}});
  else draws({{1000, 1000}});
  ai().step();
  // The script holds two answers when a threat is expected and one when none is. Nothing may be
  // left over: a found threat costs a defend roll, irandom(100), before the attack roll,
  // irandom(1000), which is made in both cases.
  EXPECT_EQ(w().rng.scripted_left(), 0u);
  EXPECT_EQ(ai().shoot_lane_def, k.lane_def);
  EXPECT_DOUBLE_EQ(ai().def_priority, k.priority);
  EXPECT_EQ(ai().def_type, k.def_type);
  EXPECT_EQ(ai().shoot_now, 0);
}

// Positions count from the AI's end of a lane 700 long, so 140 is x = 0.2 and 350 the middle.
// Strength counts with the energy: 45 x 1.5 = 67.5 is a strong attack, 40 x 1.5 = 60 is not yet
// one. A shield of 50 wants a breaker, while one of 49 only halves the priority from 2.4 to 1.2.
// An attack card guards the lane with Atk 30 but not with 19. At 420, x = 0.6, a threat is seen
// only by its charge: 1.3 is enough, 1.1 only for an absorber.
INSTANTIATE_TEST_SUITE_P(
    Table, ThreatScan,
    ::testing::Values(
        // A balanced AI at x = 0.2: 1 x 3 x 0.8 = 2.4.
        threat("attack_card_wants_a_shield", card_type_attack, 20, 5, 1, -1, 1, 140, 1, 1, 2.4, def_type_shield),
        threat("strong_attack_of_one_lane_wants_a_strong_shield", card_type_attack, 45, 5, 1, -1, 1.5, 140, 0, 0, 2.4,
               def_type_strong_shield),
        threat("strong_attack_of_two_lanes_wants_lane_scaling", card_type_attack, 45, 5, 2, -1, 1.5, 140, 2, 2, 2.4,
               def_type_lane_scaling),
        threat("attack_of_exactly_60_is_not_strong", card_type_attack, 40, 5, 1, -1, 1.5, 140, 1, 1, 2.4,
               def_type_shield),
        threat("speed_card_wants_an_attack", card_type_speed, 20, 5, 1, -1, 1, 140, 1, 1, 2.4, def_type_attack),
        threat("shield_of_50_wants_a_breaker", card_type_defense, 5, 50, 1, -1, 1, 140, 1, 1, 2.4,
               def_type_shield_breaker),
        threat("shield_of_50_over_three_lanes_wants_lane_scaling", card_type_defense, 5, 50, 3, -1, 1, 140, 1, 1, 2.4,
               def_type_lane_scaling),
        threat("weak_shield_halves_the_priority", card_type_defense, 5, 49, 1, -1, 1, 140, 1, 1, 1.2,
               def_type_shield),
        threat("at_the_middle_no_threat", card_type_attack, 20, 5, 1, -1, 1, 350, 1, -1, 0, def_type_none),
        threat("just_before_the_middle_a_threat", card_type_attack, 20, 5, 1, -1, 1, 349, 1, 1, 3 * (1 - 349.0 / 700),
               def_type_shield),
        // An own projectile between the threat and the AI guards the lane; one it passed does not.
        guarded(threat("guarded_lane", card_type_attack, 20, 5, 1, -1, 1, 140, 1, -1, 0, def_type_none), 100, 30),
        guarded(threat("passed_guard", card_type_attack, 20, 5, 1, -1, 1, 140, 1, 1, 2.4, def_type_shield), 200, 30),
        guarded(threat("weak_attacker_is_no_guard", card_type_attack, 20, 5, 1, -1, 1, 140, 1, 1, 2.4,
                       def_type_shield),
                100, 19),
        guarded(threat("a_two_lane_shield_guards_the_lane_below", card_type_attack, 20, 5, 1, -1, 1, 140, 0, -1, 0,
                       def_type_none),
                100, 5, card_type_defense, 2, 1),
        guarded(threat("a_three_lane_shield_guards_the_lane_above", card_type_attack, 20, 5, 1, -1, 1, 140, 2, -1, 0,
                       def_type_none),
                100, 5, card_type_defense, 3, 1),
        // A heal flying home wants a fast card, unless it is already an urgent threat.
        threat("heal_wants_a_speed_card", card_type_attack, 5, 5, 1, effect_heal, 1, 350, 1, 1, 2, def_type_speed),
        threat("heal_at_three_quarters_is_left_alone", card_type_attack, 5, 5, 1, effect_heal, 1, 525, 1, -1, 0,
               def_type_none),
        threat("close_heal_is_first_an_attack", card_type_attack, 5, 5, 1, effect_heal, 1, 140, 1, 1, 2.4,
               def_type_shield),
        // A charged projectile further off wants a drain, with the defence drive as priority.
        threat("charged_attack_wants_a_drain", card_type_attack, 20, 5, 1, -1, 1.3, 420, 1, 1, 1, def_type_drain),
        threat("charged_strong_attack_wants_a_strong_drain", card_type_attack, 50, 5, 1, -1, 1.3, 420, 1, 1, 1,
               def_type_strong_drain),
        threat("charged_strong_shield_wants_a_strong_drain", card_type_defense, 5, 60, 1, -1, 1.3, 420, 1, 1, 1,
               def_type_strong_drain),
        threat("absorber_above_one_card_wants_a_drain", card_type_attack, 20, 5, 1, effect_absorb_friendly, 1.1, 420,
               1, 1, 1, def_type_drain),
        threat("slightly_charged_is_no_threat", card_type_attack, 20, 5, 1, -1, 1.1, 420, 1, -1, 0, def_type_none),
        threat("charged_at_three_quarters_is_no_threat", card_type_attack, 20, 5, 1, -1, 1.3, 525, 1, -1, 0,
               def_type_none)),
    [](const ::testing::TestParamInfo<ThreatCase>& i) { return test::case_name(i.param.name); });

TEST_F(AIPlayTest, TheFrontIsTheOwnProjectileNearestTheAIsEnd) {
  shape(42, card_type_attack, 30);
  shape(43, card_type_defense, 5).size = 3;
  flying(ai(), 42, 0, 300, 10, 1);
  flying(ai(), 42, 0, 200, 10, 1);
  flying(ai(), 43, 1, 250, 10, 1);  // covers all three, where none is nearer
  draws({{1000, 1000}});
  ai().step();
  // Lane 0 holds 300, 200 and the wide shield's 250, of which 200 is the nearest; lanes 1 and 2
  // have only the shield.
  EXPECT_EQ(ai().front, (std::array<double, 3>{200, 250, 250}));
}

// An own booster gives the lane to attack through.
struct BoosterCase {
  const char* name;
  double effect, pos;
  // -1 means that no booster gives a lane.
  double lane_atk;
};
class Booster : public AIPlayTest, public ::testing::WithParamInterface<BoosterCase> {};
TEST_P(Booster, GivesTheLaneOfTheAttack) {
  const BoosterCase& k = GetParam();
  shape(42, card_type_defense, 5);
  c().bullet[42].effect_id = k.effect;
  flying(ai(), 42, 2, k.pos, 10, 1);
  draws({{1000, 1000}});
  ai().step();
  EXPECT_EQ(ai().shoot_lane_atk, k.lane_atk);
}
// On a lane of 700 the limits lie at 0.6 x 700 = 420 and 0.3 x 700 = 210, and a booster exactly on
// its limit no longer counts. The first two effects still count at 600; a heal gives no lane even
// at 100.
INSTANTIATE_TEST_SUITE_P(Table, Booster,
                         ::testing::Values(BoosterCase{"power_up_pass", effect_power_up_pass, 600, 2},
                                           BoosterCase{"absorb", effect_absorb_friendly, 600, 2},
                                           BoosterCase{"speed_up_all_before_0_6", effect_speed_up_all, 419, 2},
                                           BoosterCase{"speed_up_all_at_0_6", effect_speed_up_all, 420, -1},
                                           BoosterCase{"match_speed_before_0_3", effect_match_speed, 209, 2},
                                           BoosterCase{"match_speed_at_0_3", effect_match_speed, 210, -1},
                                           BoosterCase{"another_effect", effect_heal, 100, -1}),
                         [](const ::testing::TestParamInfo<BoosterCase>& i) { return test::case_name(i.param.name); });

// --- The rolls ------------------------------------------------------------------------------------------

// A threat at x = 0.2 (priority 2.4): the AI defends when irandom(100) is
// below 13 x 2.4 x dif. Card 40 costs more than the AI has, so the decision waits.
struct DefendCase {
  const char* name;
  double dif;
  std::uint64_t roll;
  bool defends;
};
class DefendRoll : public AIPlayTest, public ::testing::WithParamInterface<DefendCase> {};
TEST_P(DefendRoll, DefendsBelowThirteenTimesThePriorityAndTheDifficulty) {
  const DefendCase& k = GetParam();
  ai().dif = k.dif;
  shape(41, card_type_attack, 20);
  enemy(1, 140);
  // Then the best card (rank 0 for any difficulty) and a failed attack roll.
  if (k.defends && k.dif < 1) draws({{k.roll, 100}, {9, 10}, {9, 10}, {1000, 1000}});
  else if (k.defends) draws({{k.roll, 100}, {9, 10}, {19, 20}, {1000, 1000}});
  else draws({{k.roll, 100}, {1000, 1000}});
  // Below difficulty 1 the card choice draws irandom(10) twice; at 1 it draws irandom(10) and then
  // irandom(20). The high answers 9 and 19 pass over the second and third best card. The attack
  // roll comes last and is made even after a decision to defend.
  ai().step();
  EXPECT_EQ(w().rng.scripted_left(), 0u);
  EXPECT_EQ(ai().shoot_now, k.defends ? 1 : 0);
  if (k.defends) {
    // The defence goes into the threat's lane; no lane is drawn for it.
    EXPECT_EQ(ai().shoot_lane, 1);
    EXPECT_EQ(ai().shoot_slot, 2);  // three equal scores: the highest slot
  }
}
// The limit is 13 x 2.4 x 1 = 31.2 at difficulty 1 and 15.6 at 0.5, so 31 and 15 are the last
// whole draws that pass.
INSTANTIATE_TEST_SUITE_P(Table, DefendRoll,
                         ::testing::Values(DefendCase{"difficulty_1_draw_31_defends", 1, 31, true},
                                           DefendCase{"difficulty_1_draw_32_does_not", 1, 32, false},
                                           DefendCase{"difficulty_0_5_draw_15_defends", 0.5, 15, true},
                                           DefendCase{"difficulty_0_5_draw_16_does_not", 0.5, 16, false}),
                         [](const ::testing::TestParamInfo<DefendCase>& i) { return test::case_name(i.param.name); });

// The attack roll: irandom(1000) below 10 x the attack drive, ten times that
// drive above 90% of the energy. Cards cost more than the AI has.
struct AttackCase {
  const char* name;
  double nature, energy;
  // False where the energy is too low for the roll to be made at all; the roll value beside it is
  // then unused.
  bool rolls;
  std::uint64_t roll;
  bool attacks;
};
class AttackRoll : public AIPlayTest, public ::testing::WithParamInterface<AttackCase> {};
TEST_P(AttackRoll, AttacksBelowTenTimesThePriority) {
  const AttackCase& k = GetParam();
  // 29 is above the highest energy in the table, 27.01, so the chosen slot and lane stay in the AI
  // to be checked; a play would reset them.
  shape(40).energy_cost = 29;
  ai().AI_type = k.nature;
  const auto drives = AI_drives(k.nature);
  // The factors are taken from the same nature as AI_type, so that the limit is the one the table
  // means: 10 x 2 = 20 for an aggressive AI.
  ai().AI_atk_factor = drives.first;
  ai().AI_def_factor = drives.second;
  ai().current_energy = k.energy;
  if (k.attacks) draws({{k.roll, 1000}, {2, 2}});  // then the lane
  else if (k.rolls) draws({{k.roll, 1000}});
  const std::uint64_t before = w().rng.draws();
  ai().step();
  EXPECT_EQ(w().rng.scripted_left(), 0u);
  // Two draws for an attack (the roll and the lane), one for a failed roll, none where no roll is
  // made.
  EXPECT_EQ(w().rng.draws(), before + (k.rolls ? (k.attacks ? 2u : 1u) : 0u));
  EXPECT_EQ(ai().shoot_now, k.attacks ? 1 : 0);
  if (k.attacks) {
    EXPECT_EQ(ai().shoot_slot, 2);
    EXPECT_EQ(ai().shoot_lane, 2);
  }
}
// Of 30 energy at most, 90% is 27 and 30% is 9, and both must be exceeded: 27 still rolls against
// 10 x 1 = 10, 27.01 against 100, and a defensive AI with 9 does not roll. A draw equal to the
// limit fails, so 9 attacks and 10 does not.
INSTANTIATE_TEST_SUITE_P(
    Table, AttackRoll,
    ::testing::Values(AttackCase{"balanced_draw_9_attacks", nature_balanced, 10, true, 9, true},
                      AttackCase{"balanced_draw_10_does_not", nature_balanced, 10, true, 10, false},
                      AttackCase{"aggressive_draw_19_attacks", nature_aggressive, 10, true, 19, true},
                      AttackCase{"at_90_percent_still_once", nature_balanced, 27, true, 10, false},
                      AttackCase{"above_90_percent_ten_times_draw_99", nature_balanced, 27.01, true, 99, true},
                      AttackCase{"above_90_percent_ten_times_draw_100", nature_balanced, 27.01, true, 100, false},
                      AttackCase{"defensive_at_30_percent_never_rolls", nature_defensive, 9, false, 0, false},
                      AttackCase{"defensive_above_30_percent_rolls", nature_defensive, 9.01, true, 9, true}),
    [](const ::testing::TestParamInfo<AttackCase>& i) { return test::case_name(i.param.name); });

// Which slot an attack takes.
struct AttackSlotCase {
  const char* name;
  double nature;
  std::vector<double> types;  // of cards 41, 42, 43 in slots 0..2; 4 = attack with a shield breaker
  std::vector<double> cooldowns;
  // The slot of an earlier decision, or -1 when there is none.
  double pending_slot;
  std::vector<std::pair<std::uint64_t, double>> more_draws;  // after the roll
  double slot;
};
class AttackSlot : public AIPlayTest, public ::testing::WithParamInterface<AttackSlotCase> {};
TEST_P(AttackSlot, TakesTheLastReadyAttackCard) {
  const AttackSlotCase& k = GetParam();
  for (std::size_t i = 0; i < 3; ++i) {
    BulletRow& r = shape(41 + double(i), k.types[i] == 4 ? card_type_attack : k.types[i]);
    // A cost above the energy of 10 keeps the play waiting. If the card were played, shoot_slot
    // would be back at -1 before the check.
    r.energy_cost = 29;
    if (k.types[i] == 4) r.effect_id = effect_shield_breaker;
    ai().slot[i][slot_card] = 41 + double(i);
    ai().slot[i][slot_cooldown] = k.cooldowns[i];
  }
  ai().AI_type = k.nature;
  // 10 is above 30% of 30; at 9 or less the defensive rows would make no attack roll.
  ai().current_energy = 10;
  ai().shoot_slot = k.pending_slot;
  // An answer of 0 passes the attack roll for a drive above 0. The draw of a slot, if the row has
  // one, comes next and the lane's irandom(2) last.
  std::vector<std::pair<std::uint64_t, double>> all{{0, 1000}};
  all.insert(all.end(), k.more_draws.begin(), k.more_draws.end());
  all.push_back({0, 2});
  draws(all);
  ai().step();
  EXPECT_EQ(w().rng.scripted_left(), 0u);
  EXPECT_EQ(ai().shoot_slot, k.slot);
}
// A, D and S also serve the CardScore table further down; B belongs to this table alone.
const double A = card_type_attack, D = card_type_defense, S = card_type_speed, B = 4;
// A balanced AI looks for attack cards: {A, S, A} gives slot 2, but {A, S, B} gives slot 0, as a
// shield breaker is not spent on a plain attack. A defensive AI looks for speed cards first. Where
// nothing fits, a slot that is already pending stays; with none pending, irandom(2) draws among
// slots 0 to 2, here 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AttackSlot,
    ::testing::Values(AttackSlotCase{"last_attack_card", nature_balanced, {A, S, A}, {0, 0, 0}, 0, {}, 2},
                      AttackSlotCase{"not_a_shield_breaker", nature_balanced, {A, S, B}, {0, 0, 0}, 0, {}, 0},
                      AttackSlotCase{"not_one_cooling_down", nature_balanced, {A, A, A}, {0, 0, 3}, 0, {}, 1},
                      AttackSlotCase{"a_defensive_ai_takes_its_last_speed_card", nature_defensive, {S, S, A}, {0, 0, 0},
                                     0, {}, 1},
                      AttackSlotCase{"a_defensive_ai_without_speed_cards_attacks", nature_defensive, {A, D, D},
                                     {0, 0, 0}, 0, {}, 0},
                      AttackSlotCase{"none_keeps_a_pending_slot", nature_balanced, {D, S, D}, {0, 0, 0}, 1, {}, 1},
                      AttackSlotCase{"none_and_none_pending_draws_a_slot", nature_balanced, {D, S, D}, {0, 0, 0}, -1,
                                     {{1, 2}}, 1}),
    [](const ::testing::TestParamInfo<AttackSlotCase>& i) { return test::case_name(i.param.name); });

TEST_F(AIPlayTest, AnAttackFiresThroughAFriendlyBooster) {
  // The cost holds the play back here too, so that shoot_lane can still be read after the step.
  shape(40).energy_cost = 29;
  shape(42, card_type_defense, 5);
  c().bullet[42].effect_id = effect_power_up_pass;
  flying(ai(), 42, 0, 100, 10, 1);
  ai().current_energy = 10;
  draws({{0, 1000}});  // no lane draw follows
  const std::uint64_t before = w().rng.draws();
  ai().step();
  // The booster's lane takes the place of the lane draw, so the attack roll is the only draw.
  EXPECT_EQ(w().rng.draws(), before + 1);
  EXPECT_EQ(ai().shoot_lane, 0);
}

// --- Choosing the defence card ---------------------------------------------------------------------------

// Five slots whose shield scores are 10, 30, 20, 30 and 5: ranked slot 3,
// 1, 2, 0, 4 (equal scores to the higher slot).
struct RankCase {
  const char* name;
  double dif;
  std::vector<std::pair<std::uint64_t, double>> draws;
  int slot;
};
class FindDefCard : public AIPlayTest, public ::testing::WithParamInterface<RankCase> {};
TEST_P(FindDefCard, TakesTheRankTheDifficultyDraws) {
  const RankCase& k = GetParam();
  ai().avalible_slots = 5;
  ai().dif = k.dif;
  // Energy above the cost counts as the cost, so each shield scores its full Def.
  ai().current_energy = 100;
  const double defs[5] = {10, 30, 20, 30, 5};
  for (int i = 0; i < 5; ++i) {
    shape(41 + i, card_type_defense, 5, defs[i]);
    ai().slot[std::size_t(i)][slot_card] = 41 + i;
  }
  draws(k.draws);
  const std::uint64_t before = w().rng.draws();
  EXPECT_EQ(AI_find_def_card(ai(), def_type_shield, 2), (std::pair<int, int>{k.slot, 0}));
  // The number of draws must match exactly: two at most up to difficulty 1, one at 1.5 and none at
  // 1.8.
  EXPECT_EQ(w().rng.draws(), before + k.draws.size());
}
// The rows sit on both sides of each limit. At 0.5 the first irandom(10) takes the second best up
// to 4; from 5 on another irandom(10) takes the third best up to 2 and the best from 3. At 1 the
// second best goes up to 1, and then only a 0 of irandom(20) takes the third best. At 1.5 a 0 of
// irandom(20) takes the second best, and other answers the best.
INSTANTIATE_TEST_SUITE_P(
    Table, FindDefCard,
    ::testing::Values(RankCase{"weak_second_best", 0.5, {{4, 10}}, 1},
                      RankCase{"weak_third_best", 0.5, {{5, 10}, {2, 10}}, 2},
                      RankCase{"weak_best", 0.5, {{5, 10}, {3, 10}}, 3},
                      RankCase{"difficulty_1_second_best", 1, {{1, 10}}, 1},
                      RankCase{"difficulty_1_third_best", 1, {{2, 10}, {0, 20}}, 2},
                      RankCase{"difficulty_1_best", 1, {{2, 10}, {1, 20}}, 3},
                      RankCase{"difficulty_1_5_second_best", 1.5, {{0, 20}}, 1},
                      RankCase{"difficulty_1_5_best", 1.5, {{1, 20}}, 3},
                      RankCase{"difficulty_1_8_always_the_best", 1.8, {}, 3}),
    [](const ::testing::TestParamInfo<RankCase>& i) { return test::case_name(i.param.name); });

TEST_F(AIPlayTest, TheRankIsCappedByTheHandAndNoHandChoosesNoSlot) {
  ai().avalible_slots = 2;
  ai().dif = 0.5;
  draws({{5, 10}, {0, 10}});  // the third best of two
  // Both slots hold card 40 and score alike, so slot 1 ranks before slot 0. The third rank is cut
  // to the second, which is slot 0.
  EXPECT_EQ(AI_find_def_card(ai(), def_type_shield, 1).first, 0);
  ai().avalible_slots = 0;
  const std::uint64_t before = w().rng.draws();
  // Without slots the answer is -1, and the count below shows that it comes before a rank is
  // drawn.
  EXPECT_EQ(AI_find_def_card(ai(), def_type_shield, 1), (std::pair<int, int>{-1, 0}));
  EXPECT_EQ(w().rng.draws(), before);
}

// --- Scoring a card -----------------------------------------------------------------------------------------

// Card 41 of cost 10 with the AI at energy `energy`; card 45 is the shield
// a shield-making card makes (Def 60).
struct ScoreCase {
  const char* name;
  int def_type;
  double type, atk, def, spd, effect;
  double energy;
  double score;
};
class CardScore : public AIPlayTest, public ::testing::WithParamInterface<ScoreCase> {};
TEST_P(CardScore, ScoresDirectlyThenByFallbackThenGenerically) {
  const ScoreCase& k = GetParam();
  BulletRow& r = shape(41, k.type, k.atk, k.def, k.spd);
  // With a cost of 10 the share of the energy is easy to read: 5 is half.
  r.energy_cost = 10;
  r.effect_id = k.effect;
  // Names card 45. It matters only for an effect that makes a shield, where the score comes from
  // that shield's Def of 60 and not from the card's own 50.
  r.effect_argument = 45;
  shape(45, card_type_defense, 5, 60);
  ai().current_energy = k.energy;
  // Compared up to rounding, as the fallback rows multiply by 0.6 several times over.
  EXPECT_DOUBLE_EQ(AI_get_card_def_factor(ai(), k.def_type, 41, 3), k.score);
}
const double half = 5;  // energy for half the cost
// For a plain kind such as attack the stat is scaled by the energy's share of the cost: Atk 40 at
// half gives 20. A strong kind keeps three quarters firm: 0.75 + 0.25 x 0.5 = 0.875, so Atk 40
// gives 35, and still 30 without energy. A card that does not suit the wanted kind is scored as
// the next kind in a chain, times 0.6 for each link: three links below a strong shield Atk 40
// gives 0.216 x 20 = 4.32. The share stops at 1, so energy 25 gives 40, not 100.
INSTANTIATE_TEST_SUITE_P(
    Table, CardScore,
    ::testing::Values(
        ScoreCase{"attack_for_attack", def_type_attack, A, 40, 20, 30, -1, half, 20},
        ScoreCase{"speed_for_attack_by_the_speed_fallback", def_type_attack, S, 40, 20, 30, -1, half, 0.6 * 10},
        ScoreCase{"shield_for_shield", def_type_shield, D, 40, 50, 30, -1, half, 25},
        ScoreCase{"shield_maker_for_shield_by_its_shield", def_type_shield, A, 40, 50, 30, effect_shield_ahead, half,
                  60 * 0.5 * 0.5},
        ScoreCase{"attack_for_shield_by_the_attack_fallback", def_type_shield, A, 40, 50, 30, -1, half, 0.6 * 20},
        ScoreCase{"speed_for_speed_by_its_def", def_type_speed, S, 40, 20, 30, -1, half, 10},
        ScoreCase{"attack_for_speed_generic", def_type_speed, A, 40, 20, 30, -1, half, 40 * 0.5 * 0.5},
        ScoreCase{"shield_for_speed_generic", def_type_speed, D, 40, 20, 30, -1, half, 20 * 0.5 * 0.65},
        ScoreCase{"drainer_for_speed_generic_by_its_spd", def_type_speed, D, 40, 20, 30, effect_drain_on_destroyed,
                  half, 30 * 0.5},
        ScoreCase{"clearer_for_speed_generic_by_half_its_spd", def_type_speed, D, 40, 20, 30, effect_clear_energy,
                  half, 30 * 0.5 * 0.5},
        ScoreCase{"attack_for_strong_attack", def_type_strong_attack, A, 40, 20, 30, -1, half, 40 * 0.875},
        ScoreCase{"shield_for_strong_shield", def_type_strong_shield, D, 40, 50, 30, -1, half, 50 * 0.875},
        ScoreCase{"shield_maker_for_strong_shield", def_type_strong_shield, A, 40, 50, 30, effect_shield_ahead, half,
                  60 * 0.5},
        ScoreCase{"attack_for_strong_shield_three_links_down", def_type_strong_shield, A, 40, 50, 30, -1, half,
                  0.6 * 0.6 * 0.6 * 20},
        ScoreCase{"drainer_for_drain", def_type_drain, S, 40, 20, 50, effect_drain_on_destroyed, half, 25},
        ScoreCase{"clearer_for_drain", def_type_drain, S, 40, 20, 50, effect_clear_energy, half, 12.5},
        ScoreCase{"teleporter_for_drain", def_type_drain, S, 40, 20, 50, effect_teleport_back, half, 10},
        ScoreCase{"drainer_for_strong_drain", def_type_strong_drain, S, 40, 20, 50, effect_drain_on_destroyed, half,
                  12.5},
        ScoreCase{"clearer_for_strong_drain", def_type_strong_drain, S, 40, 20, 50, effect_clear_energy, half,
                  50 * 0.875},
        ScoreCase{"teleporter_for_strong_drain", def_type_strong_drain, S, 40, 20, 50, effect_teleport_back, half, 25},
        ScoreCase{"breaker_for_breaker", def_type_shield_breaker, A, 40, 20, 50, effect_shield_breaker, half, 50},
        ScoreCase{"lane_scaler_for_lane_scaling", def_type_lane_scaling, A, 40, 20, 50, effect_lane_scaling, half, 50},
        ScoreCase{"shield_for_breaker_by_strong_shield", def_type_shield_breaker, D, 40, 50, 30, -1, half,
                  0.6 * 50 * 0.875},
        ScoreCase{"speed_for_breaker_five_links_down", def_type_shield_breaker, S, 40, 25, 30, -1, half,
                  0.6 * 0.6 * 0.6 * 0.6 * 0.6 * 12.5},
        ScoreCase{"energy_above_the_cost_counts_as_the_cost", def_type_attack, A, 40, 20, 30, -1, 25, 40},
        ScoreCase{"no_energy_scores_nothing", def_type_strong_attack, A, 40, 20, 30, -1, 0, 30},
        ScoreCase{"no_energy_and_no_firm_part_scores_0", def_type_attack, A, 40, 20, 30, -1, 0, 0}),
    [](const ::testing::TestParamInfo<ScoreCase>& i) { return test::case_name(i.param.name); });

TEST_F(AIPlayTest, ACardOutsideTheCatalogueOrOfNoCostScores0) {
  EXPECT_EQ(AI_get_card_def_factor(ai(), def_type_attack, 500, 1), 0);
  EXPECT_EQ(AI_get_card_def_factor(ai(), def_type_attack, -1, 1), 0);
  // A cost of 0 leaves no share of energy to cost to scale by; the score must be 0 even though the
  // AI has energy.
  shape(41, card_type_attack, 40).energy_cost = 0;
  ai().current_energy = 10;
  EXPECT_EQ(AI_get_card_def_factor(ai(), def_type_attack, 41, 1), 0);
}

// --- Playing the hand ----------------------------------------------------------------------------------------

TEST_F(AIPlayTest, APendingPlayWaitsUntilTheEnergyIsStrictlyAboveTheCost) {
  c().card_pool_xp[40] = 1e6;  // the player's own level of the card
  ai().shoot_now = 1;
  ai().shoot_slot = 1;
  ai().shoot_lane = 0;
  // Exactly the cost is not enough: the decision stays pending and nothing is fired.
  ai().current_energy = 5;
  draws({{1000, 1000}});
  ai().step();
  EXPECT_EQ(ai().shoot_now, 1);
  EXPECT_EQ(w().count<bullet_obj>(), 0);

  // The same decision is still waiting. Just above the cost it is carried out and leaves 5.5 - 5 =
  // 0.5.
  ai().current_energy = 5.5;
  draws({{1000, 1000}});
  ai().step();
  ASSERT_EQ(ais_projectiles().size(), 1u);
  const bullet_obj& b = *ais_projectiles()[0];
  EXPECT_EQ(b.bullet_id, 40);
  EXPECT_EQ(b.lane, 0);
  EXPECT_EQ(b.side, 1);
  // The AI's card flies at the level that the player's own experience gives card 40. The large
  // pool lifts that level above 0, so a projectile left at level 0 would be noticed.
  EXPECT_EQ(b.card_level, get_card_level(c(), c(), c(), 40));
  EXPECT_GT(b.card_level, 0);
  EXPECT_DOUBLE_EQ(ai().current_energy, 0.5);
  // The play clears the decision together with its slot and lane, so that the next step does not
  // fire the card again.
  EXPECT_EQ(ai().shoot_now, 0);
  EXPECT_EQ(ai().shoot_slot, -1);
  EXPECT_EQ(ai().shoot_lane, -1);
  // Read after the step that plays. In the Aim table below a lane at 3 stands at 2 after such a
  // step, so one step both starts new cooldowns and runs the old ones down.
  EXPECT_EQ(ai().slot[1][slot_cooldown], 29);
  EXPECT_EQ(ai().slot[1][slot_card], 40);  // refilled from the deck
  EXPECT_EQ(ai().lane_cooldown, (std::array<double, 3>{59, 0, 0}));
  EXPECT_EQ(ai().mon_index_plus, 2);
  EXPECT_EQ(ai().animation_count, 29);
  // The AI's plays are counted in entry 2. The energy spent is the card's cost of 5, not the 5.5
  // the AI had.
  const auto& stats = m().player_stats[2];
  EXPECT_EQ(stats[player_stat_cards_played], 1);
  EXPECT_EQ(stats[player_stat_attack_cards], 1);
  EXPECT_EQ(stats[player_stat_energy_spent], 5);
  EXPECT_EQ(c().card_pool_xp[40], 1e6);  // the AI's plays bring the player no experience
}

// Where a card aimed at a lane goes, which lanes must be free and which one
// cools down.
struct AimCase {
  const char* name;
  double size, aimed;
  std::array<double, 3> cooling;  // before the step
  bool plays;
  // Checked only when the card is played; -1 fills the other rows.
  double lane;
  std::array<double, 3> after;
};
class Aim : public AIPlayTest, public ::testing::WithParamInterface<AimCase> {};
TEST_P(Aim, PlaysWhenTheCoveredLanesAreFreeAndCoolsOnlyTheAimedOne) {
  const AimCase& k = GetParam();
  shape(40).size = k.size;
  // 20 is well above the cost of 5, so only the lanes can hold the play back.
  ai().current_energy = 20;
  ai().lane_cooldown = k.cooling;
  ai().shoot_now = 1;
  ai().shoot_slot = 0;
  ai().shoot_lane = k.aimed;
  draws({{1000, 1000}});
  ai().step();
  EXPECT_EQ(ais_projectiles().size(), k.plays ? 1u : 0u);
  if (k.plays) EXPECT_EQ(ais_projectiles()[0]->lane, k.lane);
  // A blocked play is not dropped; it stays pending for a later step.
  EXPECT_EQ(ai().shoot_now, k.plays ? 0 : 1);
  EXPECT_EQ(ai().lane_cooldown, k.after);
}
// A card of two lanes covers its own lane and the one below it in number, so one aimed at lane 0
// goes to 1, and one aimed at 2 is blocked by a cooling lane 1. A card of three lanes goes to 1
// and needs all three free. The lanes are checked before they are counted down: a lane at 1 still
// blocks, although it stands at 0 after the step.
INSTANTIATE_TEST_SUITE_P(
    Table, Aim,
    ::testing::Values(AimCase{"one_lane", 1, 2, {0, 0, 0}, true, 2, {0, 0, 59}},
                      AimCase{"one_lane_beside_a_cooling_one", 1, 2, {0, 3, 0}, true, 2, {0, 2, 59}},
                      AimCase{"one_lane_cooling", 1, 2, {0, 0, 1}, false, -1, {0, 0, 0}},
                      AimCase{"two_lanes_at_lane_0_go_to_1", 2, 0, {0, 0, 0}, true, 1, {0, 59, 0}},
                      AimCase{"two_lanes_at_lane_2_cover_1_and_2", 2, 2, {0, 4, 0}, false, -1, {0, 3, 0}},
                      AimCase{"two_lanes_at_lane_1_cover_0_and_1", 2, 1, {0, 0, 5}, true, 1, {0, 59, 4}},
                      AimCase{"three_lanes_go_to_1", 3, 2, {0, 0, 0}, true, 1, {0, 59, 0}},
                      AimCase{"three_lanes_need_all_three", 3, 1, {2, 0, 0}, false, -1, {1, 0, 0}}),
    [](const ::testing::TestParamInfo<AimCase>& i) { return test::case_name(i.param.name); });

TEST_F(AIPlayTest, ADecisionPendingOnARestingSlotIsCarriedOutWhenTheSlotIsReady) {
  ai().current_energy = 20;
  ai().shoot_now = 1;
  ai().shoot_slot = 2;
  ai().shoot_lane = 1;
  ai().slot[2][slot_cooldown] = 3;
  int steps = 0;
  // The bound of 10 ends the loop if the card is not played, so the test fails on the count
  // instead of hanging.
  while (ais_projectiles().empty() && steps < 10) {
    // The attack roll is made even while a decision waits, so each step needs its own answer in
    // the script.
    draws({{1000, 1000}});
    ai().step();
    ++steps;
  }
  // 3, 2, 1 are seen and counted down; the fourth step sees 0.
  EXPECT_EQ(steps, 4);
}

TEST_F(AIPlayTest, ThePoseReturnsThirtyStepsAfterAPlay) {
  ai().current_energy = 20;
  ai().shoot_now = 1;
  ai().shoot_slot = 0;
  ai().shoot_lane = 1;
  draws({{1000, 1000}});
  ai().step();
  ASSERT_EQ(ai().mon_index_plus, 2);
  // The count is 29 after the play. 28 more steps bring it to 1 with the pose still up, and the
  // next one to 0: 1 + 28 + 1 = 30 steps with the play's own.
  for (int k = 0; k < 28; ++k) {
    draws({{1000, 1000}});
    ai().step();
  }
  EXPECT_EQ(ai().mon_index_plus, 2);
  draws({{1000, 1000}});
  ai().step();
  EXPECT_EQ(ai().mon_index_plus, 0);
}

TEST_F(AIPlayTest, AnEmptySlotIsRefilledFromTheDeck) {
  // -1 marks an empty slot. The deck holds only card 40, so the result does not depend on which
  // entry is taken.
  ai().slot[1][slot_card] = -1;
  draws({{1000, 1000}});
  ai().step();
  EXPECT_EQ(ai().slot[1][slot_card], 40);
}

TEST_F(AIPlayTest, NothingHappensWhilePausedOrOverAndTheCooldownsStandStill) {
  ai().slot[0][slot_cooldown] = 5;
  ai().lane_cooldown = {3, 0, 0};
  // The first round pauses a running battle, the second ends an unpaused one, so each flag must
  // stop the step by itself.
  for (int over = 0; over < 2; ++over) {
    m().pause = over == 0 ? 1 : 0;
    m().battle_is_over = over;
    const std::uint64_t before = w().rng.draws();
    ai().step();
    // An unchanged count shows that neither the defend nor the attack roll was made.
    EXPECT_EQ(w().rng.draws(), before);
    EXPECT_EQ(ai().slot[0][slot_cooldown], 5);
    EXPECT_EQ(ai().lane_cooldown[0], 3);
  }
}

TEST_F(AIPlayTest, AMissingMasterIsTakenFromTheRunningBattleAndTheStepEnds) {
  ai().master_id = 0;
  const std::uint64_t before = w().rng.draws();
  // This step only looks the master up. The unchanged draw count shows that the rolls are left to
  // a later step.
  ai().step();
  EXPECT_EQ(ai().master_id, double(m().id()));
  EXPECT_EQ(w().rng.draws(), before);
}

}  // namespace
}  // namespace vpet
