/*
 * Steps a battle controller through its life and checks the state it leaves behind, from creation
 * through fighting, scoring and pausing to the results screen or a broken-off LAN game. Most tests
 * stand on a fixture that creates an AI battle, keeps hold of the controller and both fighters,
 * and lets the test write their fields directly before stepping. Time is counted in controller
 * steps, so timers and rates are checked by exact step counts. LAN tests set the device's role and
 * add the peer before the first step, because a LAN battle without a peer is ended in that step.
 * Tables of named cases run one test body over the boundary values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle_fixture.h"
#include "state/card_progression.h"
#include "state/dialog_requests.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

// An AI battle of the current monster against a ready AI of 200 health.
class RunningBattle : public BattleTest {
 protected:
  // Must be called before m(), own(), ai(), steps() or results(), which all rely on what it sets.
  // The fighters are looked up through the first player id of each side: side 0 holds the own
  // monster and side 1 the AI. Fixed AI health, energy maximum and speed keep the expected numbers
  // independent of the species picked.
  battle_control& start_battle(double match_type = match_free_battle) {
    master_ = &create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_type, true);
    own_ = w().find<p1>(instance_ref(master_->player_ids[0][0]));
    ai_ = w().find<pAI>(instance_ref(master_->player_ids[1][0]));
    ai_->ready = 1;
    ai_->mon_max_health = 200;
    ai_->current_health = 200;
    ai_->mon_max_energy = 30;
    ai_->mon_spd = 100;
    // The battle counts are read before the first step, so results() reports only what this battle
    // adds, whatever the counts held before.
    won_before_ = c().statistics_monster[BattlesWon];
    lost_before_ = c().statistics_monster[BattlesLost];
    return *master_;
  }
  battle_control& m() { return *master_; }
  p1& own() { return *own_; }
  pAI& ai() { return *ai_; }

  // Stops early once a step has removed the master, as a lost peer does, so a removed battle is
  // not stepped again.
  void steps(int n) {
    for (int i = 0; i < n && !master_->removed(); ++i) master_->step();
  }
  // The results applied since the battle began, "won" or "lost" each, as
  // the monster's battle counts tell them.
  std::vector<std::string> results() {
    // Built from two differences, so wins come first and losses after them, whatever order they
    // were applied in. A result applied twice shows up as two entries.
    std::vector<std::string> out(std::size_t(c().statistics_monster[BattlesWon] - won_before_), "won");
    out.insert(out.end(), std::size_t(c().statistics_monster[BattlesLost] - lost_before_), "lost");
    return out;
  }

  battle_control* master_ = nullptr;
  p1* own_ = nullptr;
  pAI* ai_ = nullptr;
  double won_before_ = 0, lost_before_ = 0;
};

// --- Creation -------------------------------------------------------------------------------

TEST_F(RunningBattle, AMasterMakesItselfTheRunningBattleWithItsStartValues) {
  // A value no new master would be given, so the match below can come only from the creation
  // itself.
  c().battle_controller = -1;
  battle_control& a = make_master();
  EXPECT_EQ(c().battle_controller, double(a.id()));
  EXPECT_EQ(a.match_type, -1);
  EXPECT_EQ(a.match_id, -1);
  EXPECT_EQ(a.post_battle_state, 0);
  EXPECT_EQ(a.combo_cooldown, (std::array<double, 11>{180, 150, 120, 96, 90, 84, 78, 36, 30, 24, 18}));
  EXPECT_EQ(a.combo_damage_factor, (std::array<double, 11>{1, 1.2, 1.4, 1.8, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 3}));
  for (double window : a.combo_cooldown) EXPECT_GT(window, 0);
  EXPECT_EQ(a.field_width, 700);
  EXPECT_EQ(a.field_height, 192);
  EXPECT_EQ(a.tc_grid.width(), 20);
  EXPECT_EQ(a.tc_grid.height(), 3);
  EXPECT_EQ(a.tc_total_to_win, 500);
}

struct StatInfoCase {
  const char* name;
  double slot, gen, stage, expected;
};
class StatInfo : public BattleTest, public ::testing::WithParamInterface<StatInfoCase> {};

TEST_P(StatInfo, LabelsTheResultsOnlyForAFirstMonsterBeforeItsLastStage) {
  const StatInfoCase& k = GetParam();
  c().mon_file_id = k.slot;
  c().mon_stat_gen = k.gen;
  c().mon_evo = k.stage;
  EXPECT_EQ(make_master().show_post_battle_stat_info, k.expected);
}

// The label needs all three conditions at once: slot 0, generation 1 and a stage below 6. Stages 5
// and 6 are the two sides of the last limit, and the other two rows each break one condition at a
// stage that would otherwise pass.
INSTANTIATE_TEST_SUITE_P(Table, StatInfo,
                         ::testing::Values(StatInfoCase{"slot_0_gen_1_stage_5", 0, 1, 5, 1},
                                           StatInfoCase{"slot_0_gen_1_stage_6", 0, 1, 6, 0},
                                           StatInfoCase{"slot_1", 1, 1, 3, 0},
                                           StatInfoCase{"gen_2", 0, 2, 3, 0}),
                         [](const ::testing::TestParamInfo<StatInfoCase>& i) { return test::case_name(i.param.name); });

TEST_F(BattleTest, AMasterOnALanClientRegistersAsTheHostsCopy) {
  be_lan_client();
  battle_control& a = make_master();
  EXPECT_TRUE(synced(a));
  EXPECT_EQ(c().sync_slave_inst_list, (rt::List{double(a.id())}));
  EXPECT_EQ(a.dont_sync_instance_destroy, 1);
}

// --- Start and placement --------------------------------------------------------------------

TEST_F(RunningBattle, TheFirstUnpausedStepStartsTheBattleAndTakesEveryCardsLevel) {
  // Paused steps must not start the battle, so three of them come first. Levels are read at the
  // start: card 5 has experience and gets a level above 0, card 6 has none and stays at 0. The 3
  // put into the levelled list is a leftover that the start has to clear.
  start_battle();
  c().card_pool_xp[5] = 1000;  // levelled before the battle
  m().pause = 1;
  steps(3);
  EXPECT_EQ(m().battle_has_started, 0);
  m().pause = 0;
  m().card_leveled_list = {3};
  steps(1);
  EXPECT_EQ(m().battle_has_started, 1);
  ASSERT_EQ(m().card_level.size(), 197u);
  EXPECT_EQ(m().card_level[5], get_card_level(c(), c(), c(), 5));
  EXPECT_GT(m().card_level[5], 0);
  EXPECT_EQ(m().card_level[6], 0);
  EXPECT_TRUE(m().card_leveled_list.empty());
}

TEST_F(RunningBattle, TheFieldIsCentredAndShakesOnlyInLandscape) {
  start_battle();
  Canvas& view = w().gfx.canvas();
  const double vw = view.view_width(), vh = view.view_height();
  m().shake_counter = 10;
  // The first draw moves x and the second moves y. With the counter at 10, a draw of 0 gives an
  // offset of -5 and a draw of 0.5 gives none, so the shake is spread evenly around the centred
  // position.
  script_random({0, 0.5});
  steps(1);
  EXPECT_EQ(m().x, (vw - 700) / 2 - 5);
  EXPECT_EQ(m().y, (vh - 192) / 2);
  EXPECT_EQ(m().shake_counter, 9);
  // The counter drops by a whole 1 and is not clamped, so 0.5 ends at -0.5. From there the next
  // step no longer shakes, and the field is back at its exact centre.
  m().shake_counter = 0.5;
  steps(1);
  EXPECT_EQ(m().shake_counter, -0.5);
  steps(1);
  EXPECT_EQ(m().x, (vw - 700) / 2);
  EXPECT_EQ(m().y, (vh - 192) / 2);

  c().screen_layout = 1;
  m().shake_counter = 10;
  // In the other layout width and height trade places. The counter stays at 10 and the number of
  // random draws does not change, so later random results are not shifted by a shake that is not
  // shown.
  const std::uint64_t draws = w().rng.draws();
  steps(1);
  EXPECT_EQ(m().x, (vw - 192) / 2);
  EXPECT_EQ(m().y, (vh - 700) / 2);
  EXPECT_EQ(m().shake_counter, 10);
  EXPECT_EQ(w().rng.draws(), draws);
}

// --- Energy ---------------------------------------------------------------------------------------

struct EnergyCase {
  const char* name;
  double spd, per_step;
};
class EnergyRegeneration : public RunningBattle, public ::testing::WithParamInterface<EnergyCase> {};

// The starting step already gathers energy, so 60 steps give 60 gains. A maximum of 1000 keeps the
// clamp out of the way: even at speed 1000 the sum is only about 3.5. The expected rates have four
// decimals, so the tolerance is half of the last one and grows with the number of steps.
TEST_P(EnergyRegeneration, GrowsWithSpeed) {
  const EnergyCase& k = GetParam();
  start_battle();
  own().mon_spd = k.spd;
  own().mon_max_energy = 1000;
  steps(1);
  EXPECT_NEAR(own().current_energy, k.per_step, 5e-5);
  steps(59);
  EXPECT_NEAR(own().current_energy, 60 * k.per_step, 60 * 5e-5);
}

// The gain rises far more slowly than speed: ten times the speed, from 100 to 1000, only about
// doubles it, and speed 0 still gathers a little.
INSTANTIATE_TEST_SUITE_P(Table, EnergyRegeneration,
                         ::testing::Values(EnergyCase{"speed_0", 0, 0.0055}, EnergyCase{"speed_100", 100, 0.0285},
                                           EnergyCase{"speed_1000", 1000, 0.0584}),
                         [](const ::testing::TestParamInfo<EnergyCase>& i) { return test::case_name(i.param.name); });

TEST_F(RunningBattle, EnergyAndHealthStayWithinTheirMaxima) {
  start_battle();
  own().mon_max_energy = 40;
  // One step at speed 100 adds about 0.0285, which would make 40.0185, so the clamp has to act in
  // the same step as the gain.
  own().current_energy = 39.99;
  own().current_health = 400;  // over its 300
  ai().mon_max_energy = 0;     // no maximum: nothing is clamped
  ai().current_energy = 55;
  steps(1);
  EXPECT_EQ(own().current_energy, 40);
  EXPECT_EQ(own().current_health, 300);
  EXPECT_GT(ai().current_energy, 55);
}

TEST_F(RunningBattle, AFighterAtZeroHealthNeverGathersEnergy) {
  start_battle(match_field_control);  // where health does not end the battle
  own().current_health = 0;
  own().current_energy = 5;
  // The 5 does not survive the step: what is left is a single step's gain at speed 100. Ten more
  // steps leave exactly the same value, so a fallen fighter's energy does not build up.
  steps(1);
  const double one = own().current_energy;
  EXPECT_NEAR(one, 0.0285, 5e-5);
  steps(10);
  EXPECT_EQ(own().current_energy, one);
}

TEST_F(RunningBattle, NoEnergyWhilePaused) {
  start_battle();
  // One step first, so that the pause falls on a battle that has started and is already gathering
  // energy.
  steps(1);
  const double e = own().current_energy;
  m().pause = 1;
  steps(5);
  EXPECT_EQ(own().current_energy, e);
}

TEST_F(BattleTest, ThePeersMirrorGathersNoEnergyOfItsOwn) {
  be_lan_host();
  make_p1();
  p2& peer = make_p2();
  peer.ready = 1;
  peer.current_health = 100;
  peer.mon_max_health = 100;
  peer.mon_max_energy = 50;
  peer.mon_spd = 100;
  peer.current_energy = 3;
  battle_control& bm = create_AI_battle(c(), w(), 30, 1, false, match_free_battle, true);
  bm.step();
  bm.step();
  // Without this check and the own player's gain below, an unchanged peer would prove nothing,
  // since a battle that had not started would leave it at 3 as well.
  EXPECT_EQ(bm.battle_has_started, 1);
  EXPECT_EQ(peer.current_energy, 3);
  EXPECT_GT(w().first<p1>()->current_energy, 0);
}

// --- The end test ---------------------------------------------------------------------------------

struct EndCase {
  const char* name;
  bool coop;
  bool field_control;
  double own_health, partner_health, ai_health;
  // Field control points of side 0 and side 1, written over the controller's totals before the
  // first step.
  std::array<double, 2> points;
  bool paused_from_the_start;
  bool ai_ready;
  // Expected.
  bool over;
  // Compared only when the battle is expected to be over; in the other rows it has no effect.
  double winning_side;
};

class EndTest : public RunningBattle, public ::testing::WithParamInterface<EndCase> {};

// The partner has to be in place before the battle is created and stepped. The second step is
// there to catch a result applied twice: results() must still hold one entry. The own player must
// also come out marked as post-battle and no longer ready.
TEST_P(EndTest, EndsOnceWithTheRightWinner) {
  const EndCase& k = GetParam();
  p2* partner = nullptr;
  if (k.coop) {
    be_lan_host();
    make_p1();
    partner = &make_p2();
    partner->ready = 1;
    partner->mon_max_health = 100;
  }
  start_battle(k.field_control ? match_field_control : match_free_battle);
  if (k.paused_from_the_start) m().pause = 1;
  ai().ready = k.ai_ready ? 1 : 0;
  own().current_health = k.own_health;
  ai().current_health = k.ai_health;
  if (partner) partner->current_health = k.partner_health;
  m().tc_total = k.points;

  steps(1);
  steps(1);

  EXPECT_EQ(m().battle_is_over, k.over ? 1 : 0);
  if (!k.over) {
    EXPECT_EQ(m().post_battle_state, 0);
    EXPECT_TRUE(results().empty());
    return;
  }
  EXPECT_EQ(m().winning_side, k.winning_side);
  EXPECT_EQ(m().post_battle_state, 1);
  EXPECT_EQ(m().applyed_result, 1);
  EXPECT_EQ(results(), (std::vector<std::string>{k.winning_side == 0 ? "won" : "lost"}));
  // A world-map battle won for the current stage moves the map on.
  EXPECT_EQ(c().world_map_stage, k.field_control && k.winning_side == 0 ? 1 : 0);
  EXPECT_EQ(own().post_battle, 1);
  EXPECT_EQ(own().ready, 0);
}

// In co-op side 0 loses only when both of its players are down, while one fallen fighter is enough
// when it stands alone. The point limit is met at exactly 500; with an empty grid no points are
// added, so 499.99 stays short through both steps. A battle paused from the start or facing an AI
// that is not ready does not end, even with the AI at zero health.
INSTANTIATE_TEST_SUITE_P(
    Table, EndTest,
    ::testing::Values(
        EndCase{"alive", false, false, 100, 0, 100, {0, 0}, false, true, false, 0},
        EndCase{"ai_falls", false, false, 100, 0, 0, {0, 0}, false, true, true, 0},
        EndCase{"ai_below_zero", false, false, 100, 0, -30, {0, 0}, false, true, true, 0},
        EndCase{"player_falls", false, false, 0, 0, 100, {0, 0}, false, true, true, 1},
        // Side 0 is tested first; the result is applied once.
        EndCase{"both_fall_in_one_step", false, false, 0, 0, 0, {0, 0}, false, true, true, 1},
        EndCase{"coop_front_falls_partner_stands", true, false, 0, 50, 100, {0, 0}, false, true, false, 0},
        EndCase{"coop_partner_falls_front_stands", true, false, 60, 0, 100, {0, 0}, false, true, false, 0},
        EndCase{"coop_both_fall", true, false, 0, 0, 100, {0, 0}, false, true, true, 1},
        EndCase{"coop_ai_falls", true, false, 60, 60, 0, {0, 0}, false, true, true, 0},
        EndCase{"field_control_points_just_short", false, true, 100, 0, 100, {0, 499.99}, false, true, false, 0},
        EndCase{"field_control_side_1_reaches_500", false, true, 100, 0, 100, {0, 500}, false, true, true, 1},
        EndCase{"field_control_side_0_reaches_500", false, true, 100, 0, 100, {500, 0}, false, true, true, 0},
        // Under field control health ends nothing, and a fallen fighter never wins for its own side.
        EndCase{"field_control_health_zero", false, true, 0, 0, 0, {0, 0}, false, true, false, 0},
        EndCase{"field_control_fallen_side_does_not_win", false, true, 100, 0, 0, {0, 0}, false, true, false, 0},
        EndCase{"not_started", false, false, 100, 0, 0, {0, 0}, true, true, false, 0},
        EndCase{"ai_not_ready", false, false, 100, 0, 0, {0, 0}, false, false, false, 0}),
    [](const ::testing::TestParamInfo<EndCase>& i) { return test::case_name(i.param.name); });

TEST_F(RunningBattle, TheVersusClientWinsForItsOwnSide) {
  start_battle();
  // Winning is judged against this device's side. The fighter on side 0 falls, side 1 wins, and
  // because this device now belongs to side 1 the result counts as a win.
  m().my_players_side = 1;
  own().current_health = 0;
  steps(1);
  EXPECT_EQ(m().winning_side, 1);
  EXPECT_EQ(results(), std::vector<std::string>{"won"});
}

// --- The post-battle timers ---------------------------------------------------------------------

TEST_F(RunningBattle, TheHeadlineLasts250StepsAndTheResultsScreenArrivesIn100) {
  start_battle();
  c().card_surface[8] = 12345;  // not a surface any more
  steps(1);
  ai().current_health = 0;
  // A projectile still in flight when the battle ends, to show that it is cleared with the change
  // to state 2.
  bullet_obj& b = *create_bullet(c(), w(), own(), 3, 1);
  steps(1);  // the end test fires
  ASSERT_EQ(m().post_battle_state, 1);
  // Card 8 levels up during the post-battle.
  c().card_pool_xp[8] = 1000;

  // Starts at 1 because the step in which the end test fired already counts as the first step of
  // state 1. The limit of 1000 keeps a timer that does not run out from hanging the test.
  int in_state_1 = 1;
  while (m().post_battle_state == 1 && in_state_1 < 1000) {
    steps(1);
    if (m().post_battle_state == 1) {
      ++in_state_1;
      // The counter grows by 0.004 a step, so it reaches 1 after 250 steps, which is where the
      // headline gives way to state 2.
      EXPECT_DOUBLE_EQ(m().post_battle_counter, m().post_battle_steps * 0.004);
    }
  }
  EXPECT_EQ(in_state_1, 250);
  EXPECT_EQ(m().post_battle_state, 2);
  EXPECT_EQ(m().post_battle_counter, 0);
  // The battle is paused from here on, yet the next timer still has to run its 100 steps, so the
  // post-battle timers must not depend on the pause.
  EXPECT_EQ(m().pause, 1);
  EXPECT_TRUE(b.removed());
  // Card 8 gained its experience after the start had stored the card levels, so it is found by
  // comparing the two. Its surface is reset to -1 along with that, so the old value 12345 is not
  // used again.
  EXPECT_EQ(m().card_leveled_list, (rt::List{8}));
  EXPECT_EQ(c().card_surface[8], -1);

  int in_state_2 = 1;
  while (m().post_battle_state == 2 && in_state_2 < 1000) {
    steps(1);
    if (m().post_battle_state == 2) ++in_state_2;
  }
  EXPECT_EQ(in_state_2, 100);
  EXPECT_EQ(m().post_battle_state, 3);
  // State 3 has no timer: it lasts until something outside these steps ends it, and no further
  // result is applied meanwhile.
  steps(500);
  EXPECT_EQ(m().post_battle_state, 3);
  EXPECT_EQ(results().size(), 1u);
}

// --- The health trail and the combo window ------------------------------------------------------

TEST_F(RunningBattle, TheHealthTrailWaits60StepsAfterAChangeThenFollowsBy10) {
  start_battle();
  own().current_health = 40;
  steps(70);  // at rest
  // The counter stops at 60, which means at rest, although 70 steps have passed. The trail is then
  // set to 40 by hand so that the sequence below starts from a known value.
  ASSERT_EQ(m().hp_bar_counter[0][0], 60);
  m().hp_bar_display[0][0] = 40;
  own().current_health = 60;  // healed
  std::vector<double> shown;
  for (int i = 0; i < 64; ++i) {
    steps(1);
    shown.push_back(m().hp_bar_display[0][0]);
  }
  // The change is noticed in the first step, and 60 readings stay at the old health of 40. The
  // trail then closes the gap of 20 by 10 a step, 50 and 60, and stays there without overshooting.
  // The trail follows a rise in health the same way as a loss.
  std::vector<double> expected(60, 40);
  for (double v : {50.0, 60.0, 60.0, 60.0}) expected.push_back(v);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(m().hp_bar_last[0][0], 60);

  // Damage while the trail is still moving restarts the wait from the health before it.
  own().current_health = 25;
  steps(1);
  EXPECT_EQ(m().hp_bar_display[0][0], 60);
  EXPECT_EQ(m().hp_bar_counter[0][0], 0);
}

TEST_F(RunningBattle, AChangeRightAfterARestStartsTheTrailFromTheHealthBeforeIt) {
  start_battle();
  own().current_health = 100;
  steps(61);
  m().hp_bar_display[0][0] = 70;  // still draining towards 100
  own().current_health = 80;
  steps(1);
  // The trail jumps from 70 to 100, the health before the hit, and not to the new health of 80.
  // The loss shown is therefore the 20 points just taken.
  EXPECT_EQ(m().hp_bar_display[0][0], 100);
  EXPECT_EQ(m().hp_bar_counter[0][0], 0);
}

TEST_F(RunningBattle, AComboWindowClosesWhenItsStepsRunOut) {
  start_battle();
  steps(1);
  // Entries are indexed by side and then player, so this is the AI's combo. With 3 steps left the
  // count of 4 must survive two of them and drop to 0 in the third, together with the window.
  m().player_combo[1][0] = 4;
  m().player_combo_cooldown[1][0] = 3;
  steps(2);
  EXPECT_EQ(m().player_combo[1][0], 4);
  EXPECT_EQ(m().player_combo_cooldown[1][0], 1);
  steps(1);
  EXPECT_EQ(m().player_combo[1][0], 0);
  EXPECT_EQ(m().player_combo_cooldown[1][0], 0);
}

// --- Projectiles' moved flags ----------------------------------------------------------------------

TEST_F(RunningBattle, MovedFlagsAreClearedInEveryUnpausedStepOfARunningBattle) {
  start_battle();
  bullet_obj& a = *create_bullet(c(), w(), own(), 3, 1);
  bullet_obj& b = *create_bullet(c(), w(), ai(), 4, 0);
  // Cleared in a running step, but kept both while paused and once the battle is over. Code that
  // relies on the flag being reset can therefore count on it only during live fighting.
  a.has_moved = b.has_moved = 1;
  steps(1);
  EXPECT_EQ(a.has_moved, 0);
  EXPECT_EQ(b.has_moved, 0);
  a.has_moved = 1;
  m().pause = 1;
  steps(1);
  EXPECT_EQ(a.has_moved, 1);
  m().pause = 0;
  m().battle_is_over = 1;
  steps(1);
  EXPECT_EQ(a.has_moved, 1);
}

// --- The forced co-op swap --------------------------------------------------------------------

TEST_F(RunningBattle, TheLivingPartnerComesToTheFront) {
  be_lan_host();
  make_p1();
  p2& partner = make_p2();
  partner.ready = 1;
  partner.mon_max_health = 100;
  partner.current_health = 80;
  start_battle();
  // Both players carry the same swap flag, so the two must change together or they would disagree
  // about who stands in front. One living player on the side also keeps the battle from ending.
  own().current_health = 0;
  steps(1);
  EXPECT_EQ(own().swap_pos, 1);
  EXPECT_EQ(partner.swap_pos, 1);
  EXPECT_EQ(own().swap_pos_cooldown, 120);
  EXPECT_EQ(partner.swap_pos_cooldown, 120);
  EXPECT_EQ(m().battle_is_over, 0);

  own().current_health = 50;
  partner.current_health = 0;
  // The partner is in front now, and its fall swaps the two back. This happens although both
  // cooldowns are still at 120, so the cooldown does not hold up a forced swap.
  steps(1);
  EXPECT_EQ(own().swap_pos, 0);
  EXPECT_EQ(partner.swap_pos, 0);
  EXPECT_EQ(own().swap_pos_cooldown, 120);
}

TEST_F(RunningBattle, NoForcedSwapWithOnePlayerOnSideZero) {
  // In a free battle zero health would end the fight; field control keeps it running, so a missing
  // swap really is due to there being no partner.
  start_battle(match_field_control);
  own().current_health = 0;
  steps(1);
  EXPECT_EQ(own().swap_pos, 0);
  EXPECT_EQ(own().swap_pos_cooldown, 0);
}

// --- Field control ------------------------------------------------------------------------------------

TEST_F(RunningBattle, PressureBeyondAFullCellLeaksOnePercentOfItsExcess) {
  start_battle(match_field_control);
  // Positive pressure belongs to side 0 and negative to side 1. Only the part beyond 100 leaks:
  // 300 loses 1% of 200 and becomes 298, 100.5 loses 1% of 0.5, and -40 is below the limit and
  // keeps its value.
  m().tc_grid.set(0, 0, 300);
  m().tc_grid.set(5, 1, -300);
  m().tc_grid.set(6, 1, 150);
  m().tc_grid.set(7, 2, 100.5);
  m().tc_grid.set(8, 2, -40);
  steps(1);
  EXPECT_DOUBLE_EQ(m().tc_grid.get(0, 0), 298);
  EXPECT_DOUBLE_EQ(m().tc_grid.get(5, 1), -298);
  EXPECT_DOUBLE_EQ(m().tc_grid.get(6, 1), 149.5);
  EXPECT_DOUBLE_EQ(m().tc_grid.get(7, 2), 100.495);
  EXPECT_EQ(m().tc_grid.get(8, 2), -40);
  // The output is limited too: 300 gives the same 0.8 in size as a full cell. It is not
  // proportional to the pressure, since 40 gives 0.16, a fifth of the full output for two fifths
  // of the pressure.
  EXPECT_DOUBLE_EQ(m().tc_grid_output.get(0, 0), 0.8);
  EXPECT_DOUBLE_EQ(m().tc_grid_output.get(5, 1), -0.8);
  EXPECT_DOUBLE_EQ(m().tc_grid_output.get(8, 2), -0.16);
  EXPECT_EQ(m().tc_grid_output.get(9, 2), 0);
  // Each cell counts at most 100.
  EXPECT_DOUBLE_EQ(m().tc_current[0], 100 + 100 + 100);
  // Side 1 holds the cell at -300, counted as 100, and the one at -40. The sums are kept as
  // positive numbers for both sides.
  EXPECT_DOUBLE_EQ(m().tc_current[1], 100 + 40);
}

struct LaneCase {
  const char* name;
  double cell0, other_cells, last_cell;
  double owner;
};
class LaneOwnership : public RunningBattle, public ::testing::WithParamInterface<LaneCase> {};

// Only the middle lane is filled, so the other two must stay unowned. The points after one step
// have two parts: 0.1 for an owned lane, and up to 0.1 for the side's share of 6000, the pressure
// of 3 lanes with 20 cells of 100. With 1990 in an owned lane that makes 0.1 + 0.0332 = 0.1332.
TEST_P(LaneOwnership, ALaneIsOwnedWhenOneSideAloneFillsMoreThan1850) {
  const LaneCase& k = GetParam();
  start_battle(match_field_control);
  for (int i = 0; i < 20; ++i) m().tc_grid.set(i, 1, i == 0 ? k.cell0 : i == 19 ? k.last_cell : k.other_cells);
  steps(1);
  EXPECT_EQ(m().tc_lane, (std::array<double, 3>{0, k.owner, 0}));
  const double side0 = m().tc_current[0], side1 = m().tc_current[1];
  const double bonus0 = k.owner == tc_lane_side0 ? 0.1 : 0, bonus1 = k.owner == tc_lane_side1 ? 0.1 : 0;
  EXPECT_DOUBLE_EQ(m().tc_total[0], bonus0 + side0 / 6000 * 0.1);
  EXPECT_DOUBLE_EQ(m().tc_total[1], bonus1 + side1 / 6000 * 0.1);
}

// The lane sum is the first cell, 18 middle cells and the last one. A sum of 50 + 1800 = 1850 is
// not enough, while 50.5 + 1800 is. In one_cell_against side 0 has 1900, over the limit, but a
// single cell at -1 keeps the lane contested.
INSTANTIATE_TEST_SUITE_P(
    Table, LaneOwnership,
    ::testing::Values(LaneCase{"side_0_with_1990", 90, 100, 100, tc_lane_side0},
                      LaneCase{"one_cell_against", -1, 100, 100, tc_lane_contested},
                      LaneCase{"side_0_just_1850", 50, 100, 0, tc_lane_contested},
                      LaneCase{"side_0_past_1850", 50.5, 100, 0, tc_lane_side0},
                      LaneCase{"side_1_full", -100, -100, -100, tc_lane_side1},
                      LaneCase{"empty", 0, 0, 0, tc_lane_contested}),
    [](const ::testing::TestParamInfo<LaneCase>& i) { return test::case_name(i.param.name); });

TEST_F(RunningBattle, FullLanesGiveAtMostATenthOfAPointAStepToEachSide) {
  start_battle(match_field_control);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 20; ++i) m().tc_grid.set(i, j, 100);
  // At 0.4 points a step, the rate of a fully held field, reaching 500 points takes 1250 steps.
  // Paused steps must add nothing to that.
  steps(10);
  // 0.1 from the pressure of three full lanes and 0.1 for each owned lane.
  EXPECT_NEAR(m().tc_total[0], 10 * 0.4, 1e-12);
  EXPECT_EQ(m().tc_total[1], 0);
  m().pause = 1;
  steps(5);
  EXPECT_NEAR(m().tc_total[0], 10 * 0.4, 1e-12);
}

TEST_F(RunningBattle, TheLanClientTakesTheHostsPoints) {
  be_lan_client();
  make_p1();
  p2& host = make_p2();
  host.ready = 1;
  // The host's totals arrive on its player object. The client copies them over its own and adds
  // nothing, so both devices end the battle on the same score, while the pressure sums are still
  // worked out locally from the grid.
  host.tc_total = {12, 34};
  start_battle(match_field_control);
  m().tc_grid.set(3, 0, 100);
  steps(2);
  EXPECT_EQ(m().tc_total, (std::array<double, 2>{12, 34}));
  EXPECT_EQ(m().tc_current[0], 100);
}

// --- A battle without its peer or its own player ------------------------------------------------

void expect_ended_without_peer(BattleTest& t, const std::string& message) {
  GameState& gs = t.c();
  EXPECT_EQ(gs.battle_state, battle_state_start);
  EXPECT_EQ(gs.battle_controller, 0);
  EXPECT_EQ(gs.menu_state, menu_lan);
  EXPECT_EQ(gs.boIsingame, 0);
  EXPECT_EQ(gs.dialog_screen, 1);
  EXPECT_EQ(gs.dialog_screen_map.num(dialog_key::type, -1), dialog_message);
  EXPECT_EQ(gs.dialog_screen_map.text(dialog_key::message), message);
  EXPECT_EQ(t.w().count<battle_control>(), 0);
  EXPECT_EQ(t.w().count<pAI>(), 0);
  EXPECT_EQ(t.w().count<bullet_obj>(), 0);
  if (const p1* own = t.w().first<p1>()) {
    EXPECT_EQ(own->ready, 0);
  }
}

TEST_F(RunningBattle, AHostWithoutPeerCannotStartABattle) {
  be_lan_host(1);
  start_battle();
  // Both values are set to those of a battle in progress so that the reset to the start state and
  // out of the game can be seen.
  c().battle_state = battle_state_running;
  c().boIsingame = 1;
  steps(1);
  expect_ended_without_peer(*this, "Cannot battle without another player while in LAN mode");
  EXPECT_EQ(w().count<p1>(), 1);
}

TEST_F(RunningBattle, APeerLostMidBattleEndsItWithLostConnection) {
  be_lan_host();
  make_p1();
  p2& peer = make_p2();
  peer.ready = 1;
  start_battle();
  steps(3);
  // Whether the battle had started decides the message: before the start it says that a battle is
  // not possible, afterwards that the connection was lost. The projectile is added so that its
  // removal is covered as well.
  ASSERT_EQ(m().battle_has_started, 1);
  create_bullet(c(), w(), own(), 3, 1);
  peer.remove();
  c().number_of_players = 1;
  steps(1);
  expect_ended_without_peer(*this, "Lost connection to other player");
}

struct GoneCase {
  const char* name;
  bool lan_client;
  int steps_before;  // 0: mid-battle; past the end: on the results screen
};
class OwnPlayerGone : public RunningBattle, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(OwnPlayerGone, EndsTheBattleAsALostPeer) {
  const GoneCase& k = GetParam();
  if (k.lan_client) {
    be_lan_client();
    make_p1();
    make_p2().ready = 1;
  }
  start_battle();
  steps(2);
  if (k.steps_before > 0) {
    ai().current_health = 0;
    // The headline takes 250 steps and the wait after it 100, so 400 steps are enough to reach
    // state 3.
    steps(k.steps_before);
    ASSERT_EQ(m().post_battle_state, 3);
  }
  // The battle must end even where it is already paused on the results screen, and with the same
  // message when there was no peer at all. own() must not be used after this.
  own().remove();
  steps(1);
  expect_ended_without_peer(*this, "Lost connection to other player");
}

INSTANTIATE_TEST_SUITE_P(Table, OwnPlayerGone,
                         ::testing::Values(GoneCase{"alone_mid_battle", false, 0},
                                           GoneCase{"alone_on_the_results_screen", false, 400},
                                           GoneCase{"coop_client_mid_battle", true, 0}),
                         [](const ::testing::TestParamInfo<GoneCase>& i) { return test::case_name(i.param.name); });

// --- The LAN pause ------------------------------------------------------------------------------------

struct PauseCase {
  const char* name;
  bool started;
  double peer_ready, peer_post_battle, peer_menu, peer_pause_state;
  double request1, request2, pause_before;
  // Expected.
  double pause, own_pause_state, request2_after;
};
class LanPause : public RunningBattle, public ::testing::WithParamInterface<PauseCase> {};

// The start flag is written by hand, so one step is enough to test each phase. In all rows the own
// pause state ends up as a copy of this device's request, and the stored peer request as a copy of
// the peer's pause state.
TEST_P(LanPause, FollowsBothDevicesRequests) {
  const PauseCase& k = GetParam();
  be_lan_host();
  make_p1();
  p2& peer = make_p2();
  start_battle();
  c().menu_state = menu_battle_running;
  m().battle_has_started = k.started ? 1 : 0;
  peer.ready = k.peer_ready;
  peer.post_battle = k.peer_post_battle;
  peer.menu_state = k.peer_menu;
  peer.pause_state = k.peer_pause_state;
  m().pause_requested1 = k.request1;
  m().pause_requested2 = k.request2;
  m().pause = k.pause_before;
  steps(1);
  EXPECT_EQ(m().pause, k.pause);
  EXPECT_EQ(own().pause_state, k.own_pause_state);
  EXPECT_EQ(m().pause_requested2, k.request2_after);
}

// The pause is decided before the peer's request is refreshed, so a peer's request takes effect
// one step later: the first step only stores it, the next one pauses. Before the start, a peer
// that is not ready or still post-battle forces the pause. After the start the requests set it
// with peer menu 12, while with 33 the pause keeps its value even against an own request.
INSTANTIATE_TEST_SUITE_P(
    Table, LanPause,
    ::testing::Values(
        PauseCase{"waits_for_the_peer_to_be_ready", false, 0, 0, 33, 0, 0, 0, 0, 1, 0, 0},
        PauseCase{"waits_while_the_peer_is_post_battle", false, 1, 1, 33, 0, 0, 0, 0, 1, 0, 0},
        PauseCase{"both_ready_no_request", false, 1, 0, 33, 0, 0, 0, 1, 0, 0, 0},
        PauseCase{"own_request_at_once", false, 1, 0, 33, 0, 1, 0, 0, 1, 1, 0},
        PauseCase{"peers_request_the_step_after", false, 1, 0, 33, 1, 0, 0, 0, 0, 0, 1},
        PauseCase{"peers_request_held", false, 1, 0, 33, 1, 0, 1, 0, 1, 0, 1},
        PauseCase{"started_peer_elsewhere_follows_requests", true, 1, 0, 12, 0, 0, 1, 0, 1, 0, 0},
        PauseCase{"started_peer_elsewhere_no_request", true, 1, 0, 12, 0, 0, 0, 1, 0, 0, 0},
        PauseCase{"started_same_screen_keeps_the_pause", true, 1, 0, 33, 0, 1, 0, 0, 0, 1, 0}),
    [](const ::testing::TestParamInfo<PauseCase>& i) { return test::case_name(i.param.name); });

// --- The developer keys ---------------------------------------------------------------------------

class DeveloperKeys : public RunningBattle {
 protected:
  DeveloperKeys() : RunningBattle() {}
  // The key is held for exactly one step and then cleared, since later steps would otherwise act
  // on it again.
  void press(const std::string& key) {
    w().input.pressed = {key};
    steps(1);
    w().input.pressed.clear();
  }
};

TEST_F(DeveloperKeys, DoNothingOutsideADeveloperBuild) {
  start_battle();
  steps(1);
  const double energy = own().current_energy;
  bullet_obj& b = *create_bullet(c(), w(), own(), 3, 1);
  for (const char* key : {"enter", "shift", "space", "q"}) press(key);
  EXPECT_EQ(ai().current_health, 200);
  // Normal gathering over the four key steps adds only about 0.11, while the shift key's bonus
  // would add 5, so a margin of 1 separates the two.
  EXPECT_LT(own().current_energy, energy + 1);
  EXPECT_EQ(m().pause, 0);
  EXPECT_EQ(b.energy, 1);
}

class DeveloperBuildKeys : public RunningBattle {
 protected:
  DeveloperBuildKeys() {
    // Has to be set before the keys are stepped, since the profile decides whether they do
    // anything.
    w().profile = make_profile(DeviceKind::desktop, true);
  }
  void press(const std::string& key) {
    w().input.pressed = {key};
    steps(1);
    w().input.pressed.clear();
  }
};

TEST_F(DeveloperBuildKeys, ActOnTheBattle) {
  start_battle();
  steps(1);
  press("enter");
  EXPECT_EQ(ai().current_health, 100);
  const double energy = own().current_energy;
  press("shift");
  // The bonus of 5 comes on top of the step's ordinary gain of 0.0285 at speed 100.
  EXPECT_NEAR(own().current_energy, energy + 5 + 0.0285, 1e-4);
  bullet_obj& b = *create_bullet(c(), w(), own(), 3, 1);
  press("q");
  EXPECT_DOUBLE_EQ(b.energy, 1.3);
  press("space");
  EXPECT_EQ(m().pause, 1);
  // The key must still be read while the battle is paused, or the pause could not be lifted again.
  press("space");
  EXPECT_EQ(m().pause, 0);
}

TEST_F(DeveloperBuildKeys, EnterScoresInFieldControlAndSpaceAsksThePeerInALanGame) {
  be_lan_host();
  make_p1();
  make_p2().ready = 1;
  start_battle(match_field_control);
  // This is also the step that starts the battle, so the 100 points must not be wiped by the
  // start. In field control the key scores for side 0 and leaves the AI's health alone.
  press("enter");
  EXPECT_NEAR(m().tc_total[0], 100, 1e-9);
  EXPECT_EQ(ai().current_health, 200);
  press("space");
  // In a LAN game the key records a request instead of just switching the pause, and the own
  // player's pause state carries it so that the peer can follow.
  EXPECT_EQ(m().pause_requested1, 1);
  EXPECT_EQ(own().pause_state, 1);
}

}  // namespace
}  // namespace vpet
