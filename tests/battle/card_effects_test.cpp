// The card effects that change projectiles in flight: energy, speed, lanes,
// places, healing and reflection.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/battle_creation.h"
#include "effect_fixture.h"
#include "support/case_names.h"
#include "ui/pixel_explosion.h"

namespace vpet {
namespace {

using test::EffectTest;

// --- Energy ------------------------------------------------------------------------------------------

// P (card 40) carries the effect with energy `e` and strengths `p_strength`;
// O (card 46) is its partner with energy `o_energy`. Cards cost what the case says.
struct EnergyCase {
  const char* name;
  // The argument reaches the effect unchanged, and its role differs by effect: points to drain,
  // points to give, or nothing for the absorb cases, which pass 0 because their sum does not use
  // it.
  double effect, argument;
  // Amounts are reckoned in points, and dividing by a card's cost turns them into energy: 3.3
  // points against a cost of 5 are 0.66 energy. A cost of 0 means a free card, whose own energy
  // the cases expect to stay as it was.
  double p_cost, e, p_strength;
  double o_cost, o_energy, o_strength;
  bool with_partner;
  // Both energies are expected in each case, so an effect that should touch one projectile also
  // fails when it changes the other.
  double p_after, o_after;
  bool p_removed, o_removed;
};
// The fixture is a test class already, so the table rows come in through WithParamInterface
// instead of a second base that is a test class itself.
class EnergyArithmetic : public EffectTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(EnergyArithmetic, MovesEnergyAsTheEffectSays) {
  const EnergyCase& k = GetParam();
  // The costs are set before the effect runs because they are the divisors: P's cost for what P
  // gains, O's cost for what O gains or loses.
  shape(40).energy_cost = k.p_cost;
  shape(46).energy_cost = k.o_cost;
  bullet_obj& p = carrier(ai(), 40, 1, 300, k.e, k.p_strength);
  // O belongs to the other side even in the cases that speak of a friend. The expected gains
  // therefore hold only while these effects act on the named partner without checking its side
  // themselves; a check added there would break the table.
  bullet_obj& o = carrier(own(), 46, 1, 330, k.o_energy, k.o_strength);
  // Without a partner the event names one that no longer exists.
  EXPECT_EQ(activate_bullet_effect(p, k.effect, k.argument, k.with_partner ? o.id() : 999999), k.p_removed);
  // The expected sums, such as 1 - 3.3 / 5, are not exact in binary, so the energies are compared
  // with a few units of rounding allowed.
  EXPECT_DOUBLE_EQ(p.energy, k.p_after);
  EXPECT_DOUBLE_EQ(o.energy, k.o_after);
  // The return value says whether the carrier went. It is held against the same flag as removed(),
  // so the two cannot drift apart. Both objects are still read here after a removal.
  EXPECT_EQ(p.removed(), k.p_removed);
  EXPECT_EQ(o.removed(), k.o_removed);
}

// Each row runs effect and argument, then cost, energy and strength of P, the same three of O, the
// partner flag, and the results. The two plain gains divide the argument by P's own cost: 1 / 4
// and 1.5 / 6 both give 0.25, so P ends at 1.25. In the pass, P ends at 1.2 - 0.05 = 1.15 and O at
// 1 + 0.36.
INSTANTIATE_TEST_SUITE_P(
    Table, EnergyArithmetic,
    ::testing::Values(
        // d = 1.5 x (2 + (10 + 10) x 0.01) = 3.3, over the cost of 5.
        EnergyCase{"drain_by_d_over_the_cost", effect_drain_on_destroyed, 2, 5, 1.5, 10, 5, 1, 0, true, 1.5,
                   1 - 3.3 / 5, false, false},
        EnergyCase{"drain_of_a_free_card_does_nothing", effect_drain_on_destroyed, 2, 5, 1.5, 10, 0, 1, 0, true,
                   1.5, 1, false, false},
        EnergyCase{"drain_without_a_partner", effect_drain_on_destroyed, 2, 5, 1.5, 10, 5, 1, 0, false, 1.5, 1,
                   false, false},
        // 1.2 x (3 x 0.5 + 15 / 15 x 3) / 15 = 0.36; P pays 0.05.
        EnergyCase{"power_up_pass", effect_power_up_pass, 3, 5, 1.2, 10, 15, 1, 0, true, 1.15, 1.36, false, false},
        EnergyCase{"power_up_pass_of_a_free_friend_still_costs_p", effect_power_up_pass, 3, 5, 1.2, 10, 0, 1, 0,
                   true, 1.15, 1, false, false},
        // 1.5 x 2 / 6 = 0.5, and P is consumed; also without a friend.
        EnergyCase{"power_up_one", effect_power_up_one, 2, 5, 1.5, 10, 6, 1, 0, true, 1.5, 1.5, true, false},
        EnergyCase{"power_up_one_without_a_friend_is_consumed", effect_power_up_one, 2, 5, 1.5, 10, 6, 1, 0, false,
                   1.5, 1, true, false},
        // (8 x 0.5 + (25 + 25) x 0.01) x 1.5 / 10 = 0.675; the friend is absorbed.
        EnergyCase{"absorb_friendly", effect_absorb_friendly, 0, 10, 1, 10, 8, 1.5, 25, true, 1.675, 1.5, false,
                   true},
        EnergyCase{"absorb_by_a_free_card_takes_no_energy", effect_absorb_friendly, 0, 0, 1, 10, 8, 1.5, 25, true,
                   1, 1.5, false, true},
        // d = 1 x (2 + 0) = 2 against cost 10: 15 - 2 is not below 10, so the gain is cleared ...
        EnergyCase{"clear_energy_clears_a_gain", effect_clear_energy, 2, 5, 1, 0, 10, 1.5, 0, true, 1, 1, false,
                   false},
        // ... 11 - 2 is, so it is drained by 0.2.
        EnergyCase{"clear_energy_drains_without_a_gain", effect_clear_energy, 2, 5, 1, 0, 10, 1.1, 0, true, 1,
                   1.1 - 0.2, false, false},
        // 12 - 2 = 10 is not below 10: the edge clears.
        EnergyCase{"clear_energy_at_the_edge_clears", effect_clear_energy, 2, 5, 1, 0, 10, 1.2, 0, true, 1, 1,
                   false, false},
        EnergyCase{"energy_on_win", effect_energy_on_win, 1, 4, 1, 10, 5, 1, 0, true, 1.25, 1, false, false},
        EnergyCase{"energy_on_dodge", effect_energy_on_dodge, 1.5, 6, 1, 10, 5, 1, 0, true, 1.25, 1, false, false},
        // The descriptions only do nothing.
        EnergyCase{"energy_on_speed_up_does_nothing", effect_energy_on_speed_up, 1, 4, 1, 10, 5, 1, 0, true, 1, 1,
                   false, false},
        EnergyCase{"steal_on_dodge_does_nothing", effect_steal_on_dodge, 1, 4, 1, 10, 5, 1, 0, true, 1, 1, false,
                   false}),
    [](const ::testing::TestParamInfo<EnergyCase>& i) { return test::case_name(i.param.name); });

// The boost is paid for with a whole card of energy, and a carrier holding less neither boosts nor
// pays. It multiplies the factor, so a second success would show as 1.5 x 1.5 = 2.25.
TEST_F(EffectTest, ComboBoostMultipliesAFriendsComboFactorFromAFullCard) {
  shape(40).energy_cost = 5;
  shape(46, card_type_speed);
  bullet_obj& p = carrier(ai(), 40, 1, 300, 1);
  bullet_obj& o = carrier(ai(), 46, 1, 310);
  activate_bullet_effect(p, effect_combo_boost, 1.5, o.id());
  EXPECT_EQ(o.combo_factor, 1.5);
  EXPECT_EQ(p.energy, 0);  // 1 - 0.2 x 5
  // At 0.9 the carrier cannot cover the price of 1. An unchanged factor of 1.5 and an unchanged
  // energy of 0.9 show that the effect stops before either half of the exchange.
  bullet_obj& weak = carrier(ai(), 40, 1, 300, 0.9);
  activate_bullet_effect(weak, effect_combo_boost, 1.5, o.id());
  EXPECT_EQ(o.combo_factor, 1.5);
  EXPECT_EQ(weak.energy, 0.9);
}

// --- Healing -------------------------------------------------------------------------------------------

TEST_F(EffectTest, AHealGivesItsSideTheArgumentTimesItsEnergyAndGoes) {
  shape(40);
  own().current_health = 100;
  bullet_obj& p = carrier(own(), 40, 1, 701, 1.5);
  // A heal has no partner, so the projectile names itself. The gain is 20 x 1.5 = 30, taking the
  // health from 100 to 130.
  EXPECT_TRUE(activate_bullet_effect(p, effect_heal, 20, p.id()));
  EXPECT_TRUE(p.removed());
  EXPECT_EQ(own().current_health, 130);
  // The healed health could be right while the carrier still burst at the end of its flight, so
  // the missing explosion is checked separately.
  EXPECT_EQ(w().count<explosion_bullet>(), 0);
}

// A LAN co-op host's side 0: its own p1 at position 0 and the peer's mirror
// at position 1, both of 200 maximum health. The statistics show who was healed.
struct CoopCase {
  const char* name;
  double health0, health1;
  // These are the amounts given to each player, not the change in health. They may be larger than
  // what the player was missing.
  double healed0, healed1;
};
// Built on BattleTest because the test has to become a host and add the peer before the battle is
// created, while EffectTest comes with a battle already started.
class CoopHeal : public test::BattleTest, public ::testing::WithParamInterface<CoopCase> {};

TEST_P(CoopHeal, SplitsTheHealBetweenTheTwoPlayers) {
  const CoopCase& k = GetParam();
  be_lan_host();
  // The peer's player must exist before the battle is created, so that the battle can put it at
  // position 1 of side 0.
  p2& peer = make_p2();
  battle_control& master = create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_free_battle, true);
  p1& own = *w().first<p1>();
  // An assertion that stops the test: with anyone else at position 1, the split below would say
  // nothing about the peer.
  ASSERT_EQ(master.player_at(0, 1), &peer);
  // Equal maxima make the rows easy to read: 200 is full, 0 is fallen, and anything between is
  // wounded.
  own.mon_max_health = peer.mon_max_health = 200;
  own.current_health = k.health0;
  peer.current_health = k.health1;
  bullet_obj& heal = *create_bullet_ext(c(), w(), own, 0, 1, 0, 2);
  // The whole 100 is meant for side 0; heal_side alone decides which of its two positions receives
  // how much.
  heal_side(heal, master, 0, 100);
  // The statistic counts the share before the cap at maximum health. With both players full, the
  // front one is credited with 100 although its health stays at 200.
  EXPECT_EQ(master.player_stats[0][player_stat_healing_received], k.healed0);
  EXPECT_EQ(master.player_stats[1][player_stat_healing_received], k.healed1);
  // The host changes only its own player's health; the peer's arrives from the peer.
  EXPECT_EQ(own.current_health, std::min(200.0, k.health0 + k.healed0));
  EXPECT_EQ(peer.current_health, k.health1);
}

// A share goes to each player who is standing and below the maximum, whatever is missing: with 120
// and 199 the split is 50 and 50, though the back lacks 1 point. A full or fallen player leaves
// the whole amount to the other, and if both are full the front takes it.
INSTANTIATE_TEST_SUITE_P(Table, CoopHeal,
                         ::testing::Values(CoopCase{"front_full_gives_all_to_the_back", 200, 120, 0, 100},
                                           CoopCase{"back_full_gives_all_to_the_front", 120, 200, 100, 0},
                                           CoopCase{"back_fallen_gives_all_to_the_front", 120, 0, 100, 0},
                                           CoopCase{"front_fallen_gives_all_to_the_back", 0, 120, 0, 100},
                                           CoopCase{"both_wounded_share", 120, 199, 50, 50},
                                           CoopCase{"both_full_go_to_the_front", 200, 200, 100, 0}),
                         [](const ::testing::TestParamInfo<CoopCase>& i) { return test::case_name(i.param.name); });

// --- Speed and dodge ---------------------------------------------------------------------------------------

TEST_F(EffectTest, SpeedUpOneFeedsAFriendOnceAndIsConsumedEvenAlone) {
  shape(40);
  shape(46);
  // The friend's card gains 0.1 energy at each sped-up event it gets.
  c().bullet[46].effect_id = effect_energy_on_win;
  // Adding the argument over the card's cost makes 0.5 into the 0.1 gain checked below. It works
  // as a counter: two events would leave the friend at 1.2.
  c().bullet[46].effect_argument = 0.5;
  // The table decides at which event an effect runs, so moving this entry to the sped-up event
  // turns an effect for wins into a probe for speed-ups.
  c().bullet_effect[effect_energy_on_win].effect_trigger_id = bullet_event_sped_up;
  bullet_obj& p = carrier(ai(), 40, 1, 300, 1.5);
  bullet_obj& o = carrier(ai(), 46, 1, 310);
  o.speed_adjustment = 0.2;
  EXPECT_TRUE(activate_bullet_effect(p, effect_speed_up_one, 2, o.id()));
  // The gain is the argument times P's energy, 2 x 1.5 = 3, added to the 0.2 the friend already
  // had.
  EXPECT_DOUBLE_EQ(o.speed_adjustment, 0.2 + 3);
  EXPECT_DOUBLE_EQ(o.energy, 1.1);
  bullet_obj& alone = carrier(ai(), 40, 1, 300);
  // The id belongs to nobody, yet the result is still true: the carrier is used up whether or not
  // a friend took the speed.
  EXPECT_TRUE(activate_bullet_effect(alone, effect_speed_up_one, 2, 999999));
}

TEST_F(EffectTest, SpeedUpAllStaysAndSlowKillerSlowsItsKiller) {
  shape(40);
  shape(46);
  bullet_obj& p = carrier(ai(), 40, 1, 300, 0.5);
  bullet_obj& o = carrier(ai(), 46, 1, 310);
  EXPECT_FALSE(activate_bullet_effect(p, effect_speed_up_all, 3, o.id()));
  // Argument times P's energy: 3 x 0.5 = 1.5. The slowing below uses the same product with a minus
  // sign, 1 x 0.5 = 0.5 off the killer.
  EXPECT_EQ(o.speed_adjustment, 1.5);
  bullet_obj& killer = carrier(own(), 46, 1, 320);
  EXPECT_FALSE(activate_bullet_effect(p, effect_slow_killer, 1, killer.id()));
  EXPECT_EQ(killer.speed_adjustment, -0.5);
  // Neither effect uses up its carrier, which is why one P can serve for both calls.
  EXPECT_FALSE(p.removed());
}

TEST_F(EffectTest, TheDodgeEffectsDoubleTheDodgeFactorOfTheFirstStep) {
  shape(40, card_type_speed, 20, 20, 20);
  for (double effect : std::vector<double>{effect_dodge_weak, effect_dodge_expensive}) {
    // The effect is put on the card before the shot because nothing here calls it directly: it has
    // to run from the projectile's own events during the frames.
    c().bullet[40].effect_id = effect;
    bullet_obj& p = shoot(ai(), 40);
    frame();
    // The result needs two frames. The first stores half the total speed as an adjustment; the
    // total factor contains it from the second, where it equals the full total speed, twice the
    // half it would be otherwise.
    EXPECT_DOUBLE_EQ(p.dodge_adjustment, p.total_speed * 0.5);
    frame();
    EXPECT_DOUBLE_EQ(p.total_dodge_factor, p.total_speed);
    // Each round must start without the last one's projectile, as the loop runs in one battle.
    p.remove();
  }
}

// P (speed 1) meets a friend O ahead of it in the same direction.
struct MatchCase {
  const char* name;
  double o_speed, o_dir;
  bool matches;
};
class MatchSpeed : public EffectTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchSpeed, CatchesUpWithAFasterFriendGoingItsWay) {
  const MatchCase& k = GetParam();
  shape(40);
  shape(46);
  bullet_obj& p = carrier(ai(), 40, 1, 300);
  p.speed_adjustment = 0.25;
  // No frame runs before the effect, so the total of base speed 1 and adjustment 0.25 has to be
  // written by hand; the effect compares O's speed with it.
  p.total_speed = 1.25;
  bullet_obj& o = carrier(ai(), 46, 1, 310, 1, 10, k.o_speed);
  // The carrier starts with its side's direction, so the friend going back has to be turned
  // afterwards.
  o.mov_direction = k.o_dir;
  EXPECT_FALSE(activate_bullet_effect(p, effect_match_speed, 0, o.id()));
  if (k.matches) {
    // The new adjustment replaces the old 0.25 instead of adding to it: for a friend of speed 3 it
    // is 3 - 1.25 = 1.75.
    EXPECT_DOUBLE_EQ(p.speed_adjustment, k.o_speed - 1.25);
    // P lands two of the friend's steps ahead of it: 310 + 3 x 2 x 1 = 316. Its next position
    // still uses the total speed from before the change, 316 + 1.25 = 317.25.
    EXPECT_DOUBLE_EQ(p.field_pos, 310 + k.o_speed * 2 * k.o_dir);
    EXPECT_DOUBLE_EQ(p.next_pos, p.field_pos + 1.25);
  } else {
    // A refusal must leave both the adjustment and the place alone. Equal speed is refused too, so
    // the comparison is a strict one.
    EXPECT_EQ(p.speed_adjustment, 0.25);
    EXPECT_EQ(p.field_pos, 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MatchSpeed,
                         ::testing::Values(MatchCase{"faster_friend", 3, 1, true},
                                           MatchCase{"friend_of_the_same_speed", 1.25, 1, false},
                                           MatchCase{"slower_friend", 1, 1, false},
                                           MatchCase{"faster_friend_going_back", 3, -1, false}),
                         [](const ::testing::TestParamInfo<MatchCase>& i) { return test::case_name(i.param.name); });

// --- Lanes -----------------------------------------------------------------------------------------------------

struct LaneCase {
  const char* name;
  double lane;
  bool lan;
  double draw_or_byte;  // outside LAN the draw of irandom(1), in LAN the byte
  // The counter picks which of the five shared bytes is read and then moves on by one. Past the
  // last index, 4, it starts again, so 5 reads the first byte and leaves 1.
  double counter;
  double new_lane, counter_after;
};
class LaneChange : public EffectTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneChange, MovesToTheMiddleOrToAnOuterLaneAndSlides) {
  const LaneCase& k = GetParam();
  if (k.lan) be_lan_host();
  shape(40);
  bullet_obj& p = carrier(ai(), 40, k.lane, 300);
  // All five bytes are equal, so these cases test the threshold and the counter but not which byte
  // was read; the test of the two devices covers that.
  p.LAN_random = {k.draw_or_byte, k.draw_or_byte, k.draw_or_byte, k.draw_or_byte, k.draw_or_byte};
  p.LAN_random_counter = k.counter;
  // Outer lanes have one way to go and need no chance. From the middle, a LAN game takes its byte
  // instead of the random generator.
  const bool draws = !k.lan && k.lane == 1;
  if (draws) script_irandom(1, {std::uint64_t(k.draw_or_byte)});
  // Counting the draws guards the random sequence: one draw too many here would shift every later
  // random result of the battle.
  const std::uint64_t before = w().rng.draws();
  EXPECT_FALSE(activate_bullet_effect(p, effect_lane_change, 0, p.id()));
  EXPECT_EQ(p.lane, k.new_lane);
  EXPECT_EQ(p.prev_lane, k.lane);
  // While the slide has not begun the projectile occupies no lane for collisions. The next frame
  // starts the animation and fills in the lanes of its new place.
  EXPECT_EQ(p.col_lane, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(p.LAN_random_counter, k.counter_after);
  EXPECT_EQ(w().rng.draws(), before + (draws ? 1 : 0));
  be_alone();  // the frame of a LAN game without its peer would end the battle
  frame();
  EXPECT_DOUBLE_EQ(p.lane_change_animation, 0.1);
  EXPECT_EQ(p.col_lane, collision_lanes(1, k.new_lane, 1));
}

// The bytes 127 and 128 sit on both sides of the threshold: up to 127 goes down to lane 0, from
// 128 on goes up to lane 2. Outside LAN, a draw of 0 goes down and 1 goes up.
INSTANTIATE_TEST_SUITE_P(Table, LaneChange,
                         ::testing::Values(LaneCase{"bottom_to_middle", 0, false, 0, 0, 1, 0},
                                           LaneCase{"top_to_middle", 2, false, 0, 0, 1, 0},
                                           LaneCase{"middle_down_by_the_draw", 1, false, 0, 0, 0, 0},
                                           LaneCase{"middle_up_by_the_draw", 1, false, 1, 0, 2, 0},
                                           LaneCase{"lan_byte_127_goes_down", 1, true, 127, 2, 0, 3},
                                           LaneCase{"lan_byte_128_goes_up", 1, true, 128, 4, 2, 5},
                                           LaneCase{"lan_counter_past_4_starts_again", 1, true, 200, 5, 2, 1}),
                         [](const ::testing::TestParamInfo<LaneCase>& i) { return test::case_name(i.param.name); });

// Two devices of a LAN game hold the same bytes, so both pick the same lane.
TEST_F(EffectTest, BothDevicesOfALanGameChangeToTheSameLane) {
  shape(40);
  be_lan_host();
  bullet_obj& host = carrier(ai(), 40, 1, 300);
  host.LAN_random = {10, 200, 30, 40, 50};
  host.LAN_random_counter = 1;
  // One process plays both devices in turn. The role is switched around each call, so each
  // projectile changes lane under the role it stands for.
  be_lan_client();
  bullet_obj& client = carrier(ai(), 40, 1, 300);
  client.LAN_random = host.LAN_random;
  client.LAN_random_counter = 1;
  activate_bullet_effect(client, effect_lane_change, 0, client.id());
  be_lan_host();
  activate_bullet_effect(host, effect_lane_change, 0, host.id());
  // Counter 1 reads the second byte, 200, which is at least 128 and so leads up. Reading the first
  // byte, 10, would have led to lane 0.
  EXPECT_EQ(host.lane, 2);
  EXPECT_EQ(client.lane, host.lane);
}

// --- Reflect and teleport back ------------------------------------------------------------------------

TEST_F(EffectTest, AReflectedEnemyContinuesOnTheWinnersSideWithoutExploding) {
  shape(40, card_type_defense, 10, 60);
  c().bullet[40].effect_id = effect_reflect;
  c().bullet[40].effect_argument = 0.2;
  shape(46, card_type_attack, 20);
  bullet_obj& p = carrier(ai(), 40, 1, 300, 1, 60);
  bullet_obj& o = carrier(own(), 46, 2, 340, 1.5, 10);
  o.card_level = 4;
  o.ele_prof_factor = 3;
  o.speed_adjustment = 0.7;
  // The newest id is taken before the clash, so that whatever the event makes can be told from P
  // and O.
  const std::int64_t last = newest();
  // O steps into P and loses.
  EXPECT_FALSE(bullet_event(p, bullet_event_clash, o.id()));
  EXPECT_TRUE(o.removed());
  EXPECT_EQ(w().count<explosion_bullet>(), 0);
  EXPECT_EQ(w().count<pixel_explosion>(), 0);
  test::Made want;
  // The new projectile keeps O's card, lane and place but P's side and direction. The argument of
  // 0.2 is the part of the energy lost: 1.5 x 0.8 = 1.2.
  want.card = 46, want.side = 1, want.lane = 2, want.dir = 1, want.pos = 340, want.energy = 1.5 * 0.8;
  // O's speed adjustment, level and proficiency are carried over. A create_trigger of 1 keeps the
  // copy from having a creation event of its own.
  want.speed = want.prev_speed = 0.7, want.create_trigger = 1, want.level = 4, want.prof = 3;
  want.owner = p.player_master, want.owner_pos = p.player_master_pos;
  EXPECT_EQ(made_after(last), std::vector<test::Made>{want});
}

TEST_F(EffectTest, ReflectWithoutTheBeatenOneMakesNothing) {
  shape(40);
  bullet_obj& p = carrier(ai(), 40, 1, 300);
  const std::int64_t last = newest();
  EXPECT_FALSE(activate_bullet_effect(p, effect_reflect, 0.2, 999999));
  EXPECT_TRUE(made_after(last).empty());
}

// P destroyed by O: O goes back to near its own start and is drained.
struct TeleportCase {
  const char* name;
  bool p_is_ai;
  double o_pos, o_after;
};
class TeleportBack : public EffectTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(TeleportBack, PutsTheKillerBackNearItsStartDrainedAndGoesWithoutExplosion) {
  const TeleportCase& k = GetParam();
  shape(40).energy_cost = 6;
  c().bullet[40].effect_id = effect_teleport_back;
  c().bullet[40].effect_argument = 0.8;
  shape(46).energy_cost = 4;
  // The two players have different types, so one branch is cast to the common base to give the
  // conditional a single type.
  battle_player& p_owner = k.p_is_ai ? static_cast<battle_player&>(ai()) : own();
  battle_player& o_owner = k.p_is_ai ? static_cast<battle_player&>(own()) : ai();
  bullet_obj& p = carrier(p_owner, 40, 1, 300, 1, 10);
  bullet_obj& o = carrier(o_owner, 46, 1, k.o_pos, 2, 10, 1.5);
  // Called through the event and not directly, so the card's effect must also be found under the
  // destroyed trigger. The true result means P is gone.
  EXPECT_TRUE(bullet_event(p, bullet_event_destroyed, o.id()));
  EXPECT_TRUE(p.removed());
  EXPECT_EQ(w().count<explosion_bullet>(), 0);
  EXPECT_DOUBLE_EQ(o.field_pos, k.o_after);
  // The next position is renewed with the place, or the following step would start from the old
  // spot. For the player's killer it is 630 - 1.5 = 628.5.
  EXPECT_DOUBLE_EQ(o.next_pos, k.o_after + 1.5 * o.mov_direction);
  // d = 1 x (0.8 + 20 x 0.01) = 1, over O's cost of 4.
  EXPECT_DOUBLE_EQ(o.energy, 2 - 0.25);
}

// The player's projectiles move towards lower positions, so 650 is nearer their start than 630,
// and 40 is nearer the AI's start than 70. A killer that has not yet come that far is drained but
// not pulled forward.
INSTANTIATE_TEST_SUITE_P(Table, TeleportBack,
                         ::testing::Values(TeleportCase{"players_killer_back_to_630", true, 200, 630},
                                           TeleportCase{"players_killer_beyond_630_stays", true, 650, 650},
                                           TeleportCase{"ais_killer_back_to_70", false, 500, 70},
                                           TeleportCase{"ais_killer_before_70_stays", false, 40, 40}),
                         [](const ::testing::TestParamInfo<TeleportCase>& i) {
                           return test::case_name(i.param.name);
                         });

// --- Follow shield ----------------------------------------------------------------------------------------

TEST_F(EffectTest, AFollowerTakesItsPlaceBehindAShieldOncePerLane) {
  shape(40);
  shape(46, card_type_defense).size = 2;
  bullet_obj& shield = carrier(ai(), 46, 1, 300, 1, 10, 0.5);  // covers lanes 0 and 1
  bullet_obj& first = carrier(ai(), 40, 1, 280, 1, 10, 2);
  bullet_obj& second = carrier(ai(), 40, 1, 290, 1, 10, 2);
  bullet_obj& other_lane = carrier(ai(), 40, 0, 285, 1, 10, 2);
  // The order matters: the first one takes the place in lane 1, so the second finds it taken. The
  // third asks for lane 0, which is still free.
  for (bullet_obj* f : {&first, &second, &other_lane})
    EXPECT_FALSE(activate_bullet_effect(*f, effect_follow_shield, 0, shield.id()));
  // The place is two of the shield's steps and a gap of 15 behind it: 300 - (1 + 15) = 284. The
  // follower also drops to the shield's speed, 0.5 - 2 = -1.5.
  const double behind = 300 - (0.5 * 2 + 15);
  EXPECT_DOUBLE_EQ(first.speed_adjustment, -1.5);
  EXPECT_DOUBLE_EQ(first.field_pos, behind);
  EXPECT_EQ(second.speed_adjustment, 0);
  EXPECT_EQ(second.field_pos, 290);
  EXPECT_DOUBLE_EQ(other_lane.field_pos, behind);
  // One mark is kept for each lane, and the lane the shield does not cover stays 0.
  EXPECT_EQ(shield.bullet_following, (std::array<double, 3>{1, 1, 0}));
}

struct FollowCase {
  const char* name;
  double o_type, o_speed, o_dir;
};
class FollowShieldRefused : public EffectTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowShieldRefused, FollowsOnlyASlowerShieldGoingItsWay) {
  const FollowCase& k = GetParam();
  shape(40);
  shape(46, k.o_type);
  bullet_obj& o = carrier(ai(), 46, 1, 300, 1, 10, k.o_speed);
  o.mov_direction = k.o_dir;
  // The follower moves at speed 2, so a shield of speed 2 is not slower and is refused.
  bullet_obj& p = carrier(ai(), 40, 1, 280, 1, 10, 2);
  EXPECT_FALSE(activate_bullet_effect(p, effect_follow_shield, 0, o.id()));
  EXPECT_EQ(p.field_pos, 280);
  EXPECT_EQ(p.speed_adjustment, 0);
  // A refused follower must not mark a lane, or it would block a later one that may follow.
  EXPECT_EQ(o.bullet_following, (std::array<double, 3>{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Table, FollowShieldRefused,
                         ::testing::Values(FollowCase{"not_a_shield", card_type_attack, 0.5, 1},
                                           FollowCase{"a_shield_as_fast", card_type_defense, 2, 1},
                                           FollowCase{"a_shield_going_back", card_type_defense, 0.5, -1}),
                         [](const ::testing::TestParamInfo<FollowCase>& i) { return test::case_name(i.param.name); });

// --- Removal at the middle and the no-ops -----------------------------------------------------------------

TEST_F(EffectTest, HalfFieldAndShieldBreakerCardsGoAtTheMiddleWithoutExplosion) {
  shape(40, card_type_defense, 20, 20, 20);  // speed 1
  shape(41, card_type_attack, 20, 20, 20);
  c().bullet[40].effect_id = effect_half_field;
  c().bullet[41].effect_id = effect_shield_breaker;
  // The two are enemies about to cross, so they stand in the outer lanes 0 and 2 and cannot remove
  // each other. One step of 1 takes each past the middle at 350: 349.5 to 350.5, and 350.2 to
  // 349.2.
  bullet_obj& shield = carrier(ai(), 40, 0, 349.5);
  bullet_obj& breaker = carrier(own(), 41, 2, 350.2);
  frame();
  EXPECT_TRUE(shield.removed());
  EXPECT_TRUE(breaker.removed());
  EXPECT_EQ(w().count<explosion_bullet>(), 0);
}

TEST_F(EffectTest, DescriptionsOnlyAndTheEffectsOfHitAndClashChangeNothingHere) {
  shape(40);
  shape(46);
  // Effect ids are doubles, so a negative and a fractional one are tried along with the named
  // effects; they too must fall through without a change.
  for (double effect : std::vector<double>{effect_energy_on_speed_up, effect_teleport_forward, effect_double_damage,
                        effect_element_hand_bonus, effect_steal_on_dodge, effect_shield_behind, effect_self_damage,
                        effect_lane_scaling, 39.0, -1.0, 2.5}) {
    bullet_obj& p = carrier(ai(), 40, 1, 300, 1.5);
    bullet_obj& o = carrier(ai(), 46, 1, 310);
    const std::int64_t last = newest();
    EXPECT_FALSE(activate_bullet_effect(p, effect, 2, o.id())) << effect;
    EXPECT_EQ(p.energy, 1.5);
    EXPECT_EQ(p.field_pos, 300);
    EXPECT_EQ(o.energy, 1);
    EXPECT_EQ(o.speed_adjustment, 0);
    EXPECT_TRUE(made_after(last).empty()) << effect;
    // Both leave before the next effect, so every round begins with a fresh pair.
    p.remove();
    o.remove();
  }
}

// --- The history -----------------------------------------------------------------------------------------

// A booster speeds up every friend that passes it, each once: a friend it
// passed lately is not sped up again, until three newer ones have pushed it
// out of the history.
TEST_F(EffectTest, AFriendPassedLatelyIsNotSpedUpAgain) {
  shape(40);
  shape(41);
  c().bullet[40].effect_id = effect_speed_up_all;
  c().bullet[40].effect_argument = 0.5;
  bullet_obj& booster = carrier(ai(), 40, 1, 100);
  std::vector<bullet_obj*> friends;
  for (int k = 0; k < 4; ++k) friends.push_back(&carrier(ai(), 41, 1, 100));
  bullet_obj& first = *friends[0];
  bullet_event(booster, bullet_event_pass_through, first.id());
  // The repeated event must add nothing: the adjustment stays at 0.5 x 1 = 0.5.
  bullet_event(booster, bullet_event_pass_through, first.id());
  EXPECT_EQ(first.speed_adjustment, 0.5);
  // Three other friends fill the three places of the history, and each gets its own speed-up on
  // the way. That pushes out the first, whose next pass counts again: 0.5 + 0.5 = 1.
  for (int k = 1; k < 4; ++k) bullet_event(booster, bullet_event_pass_through, friends[std::size_t(k)]->id());
  for (int k = 1; k < 4; ++k) EXPECT_EQ(friends[std::size_t(k)]->speed_adjustment, 0.5);
  bullet_event(booster, bullet_event_pass_through, first.id());
  EXPECT_EQ(first.speed_adjustment, 1);
}

}  // namespace
}  // namespace vpet
