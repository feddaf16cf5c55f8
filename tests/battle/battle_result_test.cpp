// What a finished battle leaves behind: statistics, competitions, rewards,
// experience, wear, the headline and the saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle_result.h"
#include "battle/battle_values.h"
#include "battle_fixture.h"
#include "pet/world_map.h"
#include "state/battles_map.h"
#include "state/item_grants.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::BattleTest;

using State = std::map<std::string, double>;

// Both index food_amount and must stay below 35, the first food id that is refused.
constexpr double reward_food_a = 3, reward_food_b = 5;
// Both ids serve the daily and the weekly lists, so they must fit the shorter weekly ones, where
// title match 2 and tournament 4 are already past the end.
constexpr double title_id = 1, tournament_id = 2;

// The current monster (stage 4, generation 2) against an AI of its own stage
// and generation at difficulty 1, every value the result touches set apart
// from its default.
class Result : public BattleTest {
 public:
  // A derived fixture can pass another setup to run on real save files; the default keeps the
  // saves in memory. The values below are written after the base has been built, so they replace
  // its own.
  explicit Result(GameSetup setup = GameSetup::in_memory()) : BattleTest(setup) {
    GameState& gs = c();
    // With happiness 1 and no medal effects, an experience gain equals the reward, or 5 percent of
    // it after a loss. Tests that want the factor to show lower the happiness.
    gs.mon_stat_happiness = 1;
    gs.mon_medal_effects = {};
    gs.mon_wallpaper = 0;
    gs.mon_stat_hunger = 50;
    gs.mon_stat_energy = 100;
    gs.mon_stat_health = 250;
    gs.mon_stat_xp = 1000;
    gs.mon_ele = {10, 20, 30, 40, 50, 60};
    // Starts at 3 wins and 4 losses, so one won battle must leave 4 wins.
    gs.statistics_monster = {3, 4, 0, 0, 0, 0, 0};
    gs.money = 500;
    gs.pvp_score = {2, 5};
    gs.tournament_medals = {1, 0, 2, 0};
    // The drop tests compare the whole list of received items, so leftovers would fail them.
    clear_received_items(gs);
    // Picks the first obtainable card with an id above 10. state() indexes card_pool with it, so
    // the loop has to find one; -1 means none found yet.
    for (std::size_t id = 0; id < gs.bullet.size() && reward_card < 0; ++id)
      if (gs.bullet[id].is_unobtainable == 0 && id > 10) reward_card = double(id);
    // The map's current stage 2 asks for training, which no battle moves.
    gs.world_map_stage = 2;
    // Step and alert start at 1, so that a return to 0 shows up in the snapshot as well as a step
    // forward.
    gs.world_map_step = 1;
    gs.world_map_alert = 1;
    // A hundred steps keep stage 2 from being completed by the single step a win can give.
    set_quest(2, map_stage_complete_training, 100);
    // Stage 3 gets its kind in advance: it is what world_map_stage_type must become once the
    // battle of stage 2 is won.
    set_quest(3, map_stage_win_tournaments, 5);
  }

  // Writes the quest into the battles map. world_map_stage must be set before the call, since the
  // current stage also keeps its kind in world_map_stage_type and the two have to agree.
  void set_quest(double stage, double kind, double steps) {
    write_entry(c().battles_map, map_point_key(stage, MapPointField::stage_type), kind);
    write_entry(c().battles_map, map_point_key(stage, MapPointField::step_count), steps);
    if (stage == c().world_map_stage) c().world_map_stage_type = kind;
  }

  // A battle of `match_type` with the local player at (0, 0) and the AI at (1, 0).
  battle_control& battle(double match_type, double match_id) {
    // The fixture keeps plain pointers and deletes nothing through them. A test may call battle()
    // again in a loop; they then refer to the newest master, player and AI.
    m_ = &make_master();
    own_ = &make_p1();
    // Raised so that the result's clearing of ready to 0 can be seen.
    own_->ready = 1;
    ai_ = &make_ai();
    // Difficulty 1 makes the wear factor d equal to 1, so won_wear and lost_wear can be used with
    // their defaults.
    ai_->dif = 1;
    ai_->mon_evo = 4;
    ai_->mon_stat_gen = 2;
    ai_->mon_stat_id = first_species_of_stage(4);
    m_->players = {1, 1};
    // The first index is the side, the second the place on that side.
    m_->player_ids[0][0] = double(own_->id());
    m_->player_ids[1][0] = double(ai_->id());
    m_->match_type = match_type;
    m_->match_id = match_id;
    return *m_;
  }
  // Call it after battle(), since the rewards go into the master created there.
  void title_rewards() {
    m_->reward_money = 40;
    m_->reward_xp = 20;
    m_->reward_food0 = reward_food_a;
    m_->reward_food1 = reward_food_b;
    m_->reward_card0 = reward_card;
  }

  // Applies the result; the random drop finds nothing unless `drop` scripts
  // its draws, which follow any `before` (the bracket's ties).
  void apply(bool won, std::vector<std::uint64_t> before = {}, const std::vector<std::uint64_t>* drop = nullptr) {
    // The script has to follow the order in which the numbers are used: the bracket's ties first,
    // then the random drop. A wrong number of tie draws would shift the others onto the wrong
    // step.
    std::vector<std::uint64_t> raw = std::move(before);
    if (drop) {
      raw.insert(raw.end(), drop->begin(), drop->end());
    } else {
      // A draw finds something when it is at or below its threshold, so four draws of 10000, the
      // top of the range, find nothing.
      for (int i = 0; i < 4; ++i) raw.push_back(rt::Random::raw_for_irandom(10000, 10000));
    }
    w().rng.script(raw);
    // Type and id are read from the master, so a test may still change them between battle() and
    // apply().
    apply_battle_resault(c(), w(), *m_, m_->match_type, m_->match_id, won);
  }

  // Every value the result may change.
  State state() {
    // A test takes a snapshot, edits the copy into the expected outcome, applies the result and
    // compares. Take it after battle(), or the two reward entries are missing and go unchecked.
    const GameState& gs = c();
    State s{{"money", gs.money},
            {"money_earned", gs.statistics_global[TotalMoneyEarned]},
            {"xp", gs.mon_stat_xp},
            {"hunger", gs.mon_stat_hunger},
            {"energy", gs.mon_stat_energy},
            {"health", gs.mon_stat_health},
            {"happiness", gs.mon_stat_happiness},
            {"won", gs.statistics_monster[BattlesWon]},
            {"lost", gs.statistics_monster[BattlesLost]},
            {"card", gs.card_pool[std::size_t(reward_card)]},
            {"food_a", gs.food_amount[std::size_t(reward_food_a)]},
            {"food_b", gs.food_amount[std::size_t(reward_food_b)]},
            {"grants", received_item_count(gs)},
            {"title_daily", gs.title_match_daily_state[std::size_t(title_id)]},
            {"title_weekly", gs.title_match_weekly_state[std::size_t(title_id)]},
            {"daily_state", gs.tournament_daily_state[std::size_t(tournament_id)]},
            {"daily_stage", gs.tournament_daily_stage[std::size_t(tournament_id)]},
            {"weekly_state", gs.tournament_weekly_state[std::size_t(tournament_id)]},
            {"weekly_stage", gs.tournament_weekly_stage[std::size_t(tournament_id)]},
            {"map_stage", gs.world_map_stage},
            {"map_step", gs.world_map_step},
            {"map_type", gs.world_map_stage_type},
            {"map_alert", gs.world_map_alert},
            {"pvp_won", gs.pvp_score[0]},
            {"pvp_lost", gs.pvp_score[1]}};
    for (std::size_t e = 0; e < gs.mon_ele.size(); ++e) s["ele" + std::to_string(e)] = gs.mon_ele[e];
    for (std::size_t k = 0; k < gs.tournament_medals.size(); ++k)
      s["medal" + std::to_string(k)] = gs.tournament_medals[k];
    // Both brackets of the tournament are recorded in full, so a win written to the wrong period
    // or slot fails too.
    for (std::size_t k = 0; k < tournament_bracket_size; ++k) {
      s["daily_slot" + std::to_string(k)] = gs.tournament_daily_resault_data[std::size_t(tournament_id)][k];
      s["weekly_slot" + std::to_string(k)] = gs.tournament_weekly_resault_data[std::size_t(tournament_id)][k];
    }
    if (m_) {
      s["reward_money"] = m_->reward_money;
      s["reward_xp"] = m_->reward_xp;
    }
    return s;
  }
  // Walks the keys of the expectation, so a value the test did not edit must be unchanged. A
  // misspelt key adds a new entry to the expectation, and at() then throws instead of letting it
  // pass. The tolerance absorbs floating-point rounding.
  void expect_state(const State& want) {
    const State got = state();
    for (const auto& [key, value] : want) EXPECT_NEAR(got.at(key), value, 1e-9) << key;
  }

  // What any win against this AI (difficulty d) does to the monster at stage 4.
  static void won_wear(State& s, double d = 1) {
    s["won"] += 1;
    s["hunger"] -= 16 * d;
    // A flat amount, while hunger, energy and the elements follow d.
    s["happiness"] += 0.03;
    // A win costs three quarters of the energy of a loss: 12 against 16 at d = 1.
    s["energy"] -= 0.75 * 16 * d;
    for (int e = 0; e < 6; ++e) s["ele" + std::to_string(e)] += 0.05 * d;
  }
  // The counterpart for a defeat. Health falls to 70 percent whatever d is, so 250 becomes 175,
  // while hunger and energy follow d. The elements stay as they are.
  static void lost_wear(State& s, double d = 1) {
    s["lost"] += 1;
    s["hunger"] -= 16 * d;
    s["health"] *= 0.7;
    s["happiness"] -= 0.01;
    s["energy"] -= 16 * d;
  }

  // These accessors need battle() or versus() to have run. versus() leaves ai_ null, so ai()
  // belongs to the tests against the AI.
  battle_control& m() { return *m_; }
  p1& own() { return *own_; }
  pAI& ai() { return *ai_; }

  double reward_card = -1;
  battle_control* m_ = nullptr;
  p1* own_ = nullptr;
  pAI* ai_ = nullptr;
};

// --- Free battles --------------------------------------------------------------------------------

TEST_F(Result, AFreeBattleWonGivesExperienceByTheOpponentsDifficultyStageAndGeneration) {
  // Difficulty 1 counts 10 and stage 3 counts 3 x 3 = 9. The first generation adds nothing, the
  // second 20 and the third 40, as other tests here show.
  battle(match_free_battle, -1);
  ai().mon_evo = 3;
  ai().mon_stat_gen = 1;
  State want = state();
  apply(true);
  // (10 + 9 + 0) x 0.5
  want["reward_xp"] = 9.5;
  want["xp"] += 9.5;
  won_wear(want);
  expect_state(want);
  EXPECT_EQ(m().result_string, "Flawless Victory");
  // The local player is marked as past the battle and is no longer ready, although battle() had
  // set ready to 1.
  EXPECT_EQ(own().post_battle, 1);
  EXPECT_EQ(own().ready, 0);
}

// The master shows a reward of 18.75, but a loss credits 5 percent of it times happiness 0.5,
// which is 0.46875. At difficulty 2 hunger and energy each fall by 32.
TEST_F(Result, AFreeBattleLostGivesAScrapOfItsExperienceAndWearsTheMonster) {
  battle(match_free_battle, -1);
  ai().dif = 2;
  ai().mon_evo = 5;
  ai().mon_stat_gen = 3;
  c().mon_stat_happiness = 0.5;
  State want = state();
  apply(false);
  // (20 + 15 + 40) x 0.5 x 0.5
  want["reward_xp"] = 18.75;
  want["xp"] += 18.75 * 0.05 * 0.5;
  lost_wear(want, 2);
  expect_state(want);
  EXPECT_EQ(m().result_string, "Defeat");
}

struct CopyCase {
  const char* name;
  bool client;
  // In the client rows 0 stands for a value the copy does not carry. expected_xp is compared with
  // the master's reward_xp, not with the monster's gain.
  double ai_stage, ai_gen, expected_xp;
};
class FreeBattleCopy : public Result, public ::testing::WithParamInterface<CopyCase> {};

// A co-op client's AI copy carries no stage and no generation; the host's
// build takes the stage from the species and generation 1 for none.
TEST_P(FreeBattleCopy, TakesTheStageFromTheSpeciesOnAClient) {
  const CopyCase& k = GetParam();
  if (k.client) be_lan_client();
  battle(match_free_battle, -1);
  // The species is of stage 3 in all rows, so a row with another ai_stage tells which of the two
  // was read.
  ai().mon_stat_id = first_species_of_stage(3);
  ai().mon_evo = k.ai_stage;
  ai().mon_stat_gen = k.ai_gen;
  apply(true);
  EXPECT_DOUBLE_EQ(m().reward_xp, k.expected_xp);
}
// The host row with stage 5 gives (10 + 15) x 0.5 = 12.5, so the field wins over the species. The
// unset client copy falls back to stage 3 and gives (10 + 9) x 0.5 = 9.5; with generation 2 it
// gives (10 + 9 + 20) x 0.5 = 19.5.
INSTANTIATE_TEST_SUITE_P(
    Table, FreeBattleCopy,
    ::testing::Values(CopyCase{"host_built_ai", false, 3, 1, 9.5},
                      // The host reads the AI's own fields, whatever its species.
                      CopyCase{"host_ai_of_another_stage", false, 5, 1, 12.5},
                      CopyCase{"client_copy_unset", true, 0, 0, 9.5},
                      CopyCase{"client_copy_keeps_a_given_generation", true, 0, 2, 19.5}),
    [](const ::testing::TestParamInfo<CopyCase>& i) { return test::case_name(i.param.name); });

// --- Title matches ---------------------------------------------------------------------------------

struct TitleCase {
  const char* name;
  double match_type;
  // The record of this match before the battle. Complete means it was won earlier and selects the
  // half reward.
  double state_before;
  bool won;
};
class TitleMatch : public Result, public ::testing::WithParamInterface<TitleCase> {};

// Builds one expectation for both periods and both outcomes. The record is set before the snapshot
// is taken, so a lost match must leave it as it was.
TEST_P(TitleMatch, CompletesTheMatchAndPaysHalfWhenItWasWonBefore) {
  const TitleCase& k = GetParam();
  const bool daily = k.match_type == match_daily_battle;
  (daily ? c().title_match_daily_state[std::size_t(title_id)] : c().title_match_weekly_state[std::size_t(title_id)]) =
      k.state_before;
  battle(k.match_type, title_id);
  title_rewards();
  State want = state();
  apply(k.won);

  const std::string record = daily ? "title_daily" : "title_weekly";
  // This 1 is neither in the earned total nor among the grants: a first daily win takes the money
  // from 500 to 541 but raises the earned total by 40.
  if (daily) want["money"] += 1;  // win or lose, without the dialog
  if (k.won) {
    // Read from the case and not from the game state, which the result has already overwritten at
    // this point.
    const bool again = k.state_before == title_match_state_complete;
    want[record] = title_match_state_complete;
    // The card is the one reward a repeated win leaves out; both foods are given again.
    if (!again) want["card"] += 1;
    want["food_a"] += 1;
    want["food_b"] += 1;
    const double money = again ? 20 : 40, xp = again ? 10 : 20;
    want["money"] += money;
    want["money_earned"] += money;
    // The master's reward fields must end up with what was paid, not with what was offered.
    want["reward_money"] = money;
    want["reward_xp"] = xp;
    want["xp"] += xp;
    // The money, the two foods and, on a first win, the card count as one grant apiece.
    want["grants"] += again ? 3 : 4;
    won_wear(want);
  } else {
    // 5 percent of the full 20, even for a match completed before: the halving belongs to wins.
    want["xp"] += 20 * 0.05;
    lost_wear(want);
  }
  expect_state(want);
}
INSTANTIATE_TEST_SUITE_P(
    Table, TitleMatch,
    ::testing::Values(TitleCase{"daily_first_win", match_daily_battle, title_match_state_paid, true},
                      TitleCase{"daily_won_again", match_daily_battle, title_match_state_complete, true},
                      TitleCase{"daily_lost", match_daily_battle, title_match_state_paid, false},
                      TitleCase{"daily_lost_after_a_win", match_daily_battle, title_match_state_complete, false},
                      TitleCase{"weekly_first_win", match_weekly_battle, title_match_state_paid, true},
                      TitleCase{"weekly_won_again", match_weekly_battle, title_match_state_complete, true},
                      TitleCase{"weekly_lost", match_weekly_battle, title_match_state_paid, false}),
    [](const ::testing::TestParamInfo<TitleCase>& i) { return test::case_name(i.param.name); });

// --- World-map quests --------------------------------------------------------------------------------

struct QuestCase {
  const char* name;
  double quest;
  double match_type, match_id;
  bool won;
  // How far the step must move from its start at 1.
  double steps;
};
class Quest : public Result, public ::testing::WithParamInterface<QuestCase> {};

TEST_P(Quest, AWinCountsForTheQuestOfItsKind) {
  const QuestCase& k = GetParam();
  // Replaces the constructor's training quest; 100 steps keep one win from ending the stage.
  set_quest(2, k.quest, 100);
  // At stage 3 the next win is the final, which completes the tournament. These fields matter to
  // the tournament rows alone.
  c().tournament_daily_stage[std::size_t(tournament_id)] = 3;
  c().tournament_daily_state[std::size_t(tournament_id)] = tournament_state_entered;
  c().tournament_daily_position[std::size_t(tournament_id)] = 0;
  c().tournament_daily_resault_data[std::size_t(tournament_id)].fill(0);
  // The player is the one entrant with 3 wins, so there is no pair to decide and no tie draw to
  // script.
  c().tournament_daily_resault_data[std::size_t(tournament_id)][0] = 3;
  battle(k.match_type, k.match_id);
  apply(k.won);
  EXPECT_EQ(c().world_map_step, 1 + k.steps);
  EXPECT_EQ(c().world_map_stage, 2);
}
// A title win counts for the battles quest, but a free win does not count for the title quest. The
// field-control row uses stage 5 while the map stands at 2, so it must not move the map either.
INSTANTIATE_TEST_SUITE_P(
    Table, Quest,
    ::testing::Values(
        QuestCase{"battles_free_win", map_stage_win_battles, match_free_battle, -1, true, 1},
        QuestCase{"battles_free_loss", map_stage_win_battles, match_free_battle, -1, false, 0},
        // A title match is a battle too.
        QuestCase{"battles_title_win", map_stage_win_battles, match_daily_battle, title_id, true, 1},
        // Another stage's world-map battle is no battle of this quest.
        QuestCase{"battles_world_map_win", map_stage_win_battles, match_field_control, 5, true, 0},
        QuestCase{"title_matches_title_win", map_stage_win_title_matches, match_weekly_battle, title_id, true, 1},
        QuestCase{"title_matches_free_win", map_stage_win_title_matches, match_free_battle, -1, true, 0},
        QuestCase{"tournaments_final_won", map_stage_win_tournaments, match_daily_tournament, tournament_id, true, 1},
        QuestCase{"tournaments_final_lost", map_stage_win_tournaments, match_daily_tournament, tournament_id, false,
                  0},
        QuestCase{"training_moves_on_no_win", map_stage_complete_training, match_free_battle, -1, true, 0}),
    [](const ::testing::TestParamInfo<QuestCase>& i) { return test::case_name(i.param.name); });

// --- Tournaments -------------------------------------------------------------------------------------

struct TournamentLossCase {
  const char* name;
  double state_before, state_after;
};
class TournamentLoss : public Result, public ::testing::WithParamInterface<TournamentLossCase> {};

TEST_P(TournamentLoss, CostsOneAttemptUpToFailedAndLeavesACompletedOneAlone) {
  const TournamentLossCase& k = GetParam();
  for (bool daily : {true, false}) {
    SCOPED_TRACE(daily ? "daily" : "weekly");
    // The daily round's loss took 0.01 of happiness, which scales the experience gain. Without
    // this reset the weekly round would gain less than 30 x 0.05.
    c().mon_stat_happiness = 1;
    const std::string pre = daily ? "daily_" : "weekly_";
    (daily ? c().tournament_daily_state[std::size_t(tournament_id)] : c().tournament_weekly_state[std::size_t(tournament_id)]) = k.state_before;
    (daily ? c().tournament_daily_stage[std::size_t(tournament_id)] : c().tournament_weekly_stage[std::size_t(tournament_id)]) = 2;
    battle(daily ? match_daily_tournament : match_weekly_tournament, tournament_id);
    m().reward_xp = 30;
    // Taken anew in each round, since the daily loss has already changed the loss count, the
    // hunger, the health and the energy.
    State want = state();
    apply(false);
    // The state is the one tournament value that moves; the stage stays at 2 and the snapshot
    // holds the bracket to its old numbers.
    want[pre + "state"] = k.state_after;
    want["xp"] += 30 * 0.05;
    lost_wear(want);
    expect_state(want);
  }
}
// Three losses fail an entered tournament. After that a further loss changes nothing in its state,
// and a completed one cannot be lost again.
INSTANTIATE_TEST_SUITE_P(
    Table, TournamentLoss,
    ::testing::Values(TournamentLossCase{"entered", tournament_state_entered, tournament_state_lost_once},
                      TournamentLossCase{"lost_once", tournament_state_lost_once, tournament_state_lost_twice},
                      TournamentLossCase{"lost_twice", tournament_state_lost_twice, tournament_state_failed},
                      TournamentLossCase{"failed_stays_failed", tournament_state_failed, tournament_state_failed},
                      TournamentLossCase{"completed_stays_completed", tournament_state_completed,
                                         tournament_state_completed},
                      // A co-op client that never entered.
                      TournamentLossCase{"new", tournament_state_new, tournament_state_entered}),
    [](const ::testing::TestParamInfo<TournamentLossCase>& i) { return test::case_name(i.param.name); });

// Runs its tests for both periods, with true for daily. The helpers pick the fields, entry keys
// and medal of the period, so a test body names neither.
class Tournament : public Result, public ::testing::WithParamInterface<bool> {
 protected:
  bool daily() const { return GetParam(); }
  std::string pre() const { return daily() ? "daily_" : "weekly_"; }
  Period period() const { return daily() ? Period::daily : Period::weekly; }
  double match_type() const { return daily() ? match_daily_tournament : match_weekly_tournament; }
  // A slot's number is the count of rounds its entrant has won; the entrants whose number equals
  // the current stage are still in.
  std::array<double, tournament_bracket_size>& slots() {
    const std::size_t t = std::size_t(tournament_id);
    return daily() ? c().tournament_daily_resault_data[t] : c().tournament_weekly_resault_data[t];
  }
  // Stage is the number of rounds won so far and place the player's slot. The bracket is set
  // separately, and the player's slot there has to show the same number as the stage.
  void enter(double stage, double state, double place) {
    (daily() ? c().tournament_daily_stage[std::size_t(tournament_id)]
             : c().tournament_weekly_stage[std::size_t(tournament_id)]) = stage;
    (daily() ? c().tournament_daily_state[std::size_t(tournament_id)]
             : c().tournament_weekly_state[std::size_t(tournament_id)]) = state;
    (daily() ? c().tournament_daily_position[std::size_t(tournament_id)]
             : c().tournament_weekly_position[std::size_t(tournament_id)]) = place;
  }
  // Entrants are the opponents alone, 15 for 16 slots: a slot below the player's place holds the
  // entrant of the same number, a slot above it the entrant one lower.
  void difficulties(const std::vector<double>& by_entrant) {
    for (std::size_t j = 0; j < by_entrant.size(); ++j)
      write_entry(c().battles_map, entrant_key(period(), tournament_id, double(j), EntrantField::difficulty),
                  by_entrant[j]);
  }
  void final_rewards() {
    m().reward_money = 200;
    m().reward_xp = 60;
    m().reward_card0 = reward_card;
    m().reward_medal = daily() ? medal_daily_major : medal_weekly_major;
  }
};

// The player in slot 5 wins its first match: the pairs (0,1), (2,3), (4,5),
// ... are decided, (4,5) for the player, the others by difficulty, where
// slot 6 holds entrant 5; ties go to a draw.
TEST_P(Tournament, AFirstWinDecidesEveryPairOfTheFirstRound) {
  enter(0, tournament_state_entered, 5);
  slots().fill(0);
  //            e0 e1 e2 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14
  difficulties({1, 2, 3, 1, 9, 3, 1, 2, 2, 1, 1, 2, 1, 1, 1.2});
  battle(match_type(), tournament_id);
  m().reward_xp = 30;
  State want = state();
  // The tie of slots 8 and 9 draws 1 (the first), that of 10 and 11 draws 0.
  apply(true, {rt::Random::raw_for_irandom(1, 1), rt::Random::raw_for_irandom(0, 1)});
  // Pair by pair: 2 beats 1 in slot 1, 3 beats 1 in slot 2, the player in slot 5 beats a 9, and 3
  // beats 1 in slot 6. The ties go to slots 8 and 11, then 2 beats 1 in slot 12 and 1.2 beats 1 in
  // slot 15.
  const std::array<double, 16> bracket{0, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};
  for (std::size_t s = 0; s < bracket.size(); ++s) want[pre() + "slot" + std::to_string(s)] = bracket[s];
  want[pre() + "stage"] = 1;
  want["xp"] += 30;
  won_wear(want);
  expect_state(want);
  // The two ties and the four drop draws have used up the script, so a pair decided by difficulty
  // draws nothing.
  EXPECT_EQ(w().rng.scripted_left(), 0u);
}

// Three still in at stage 1: the first pair is played, the third has no
// partner and the scan ends; the player's stage grows all the same.
TEST_P(Tournament, TheAdvanceEndsAtAnEntrantWithoutAPartner) {
  enter(1, tournament_state_lost_once, 5);
  slots().fill(0);
  slots()[1] = 1;
  slots()[2] = 1;
  slots()[5] = 1;
  slots()[12] = 2;  // not of this round
  // With the player in slot 5, slots 1 and 2 hold entrants 1 and 2. Difficulty 4 beats 1, so slot
  // 2 is the one that moves on.
  difficulties({0, 1, 4});
  battle(match_type(), tournament_id);
  State want = state();
  apply(true);
  // Slot 5 keeps its 1 although the player's stage grows to 2.
  want[pre() + "slot2"] = 2;
  want[pre() + "stage"] = 2;
  // A win does not take back the earlier loss.
  want[pre() + "state"] = tournament_state_lost_once;
  won_wear(want);
  expect_state(want);
}

TEST_P(Tournament, TheFourthWinCompletesItWithItsMedalAndCard) {
  // Three rounds won with two losses behind it: the state must go from lost twice straight to
  // completed.
  enter(3, tournament_state_lost_twice, 0);
  slots().fill(0);
  slots()[0] = 3;
  // The last opponent still in. The player's own win decides this pair, so no difficulty is needed
  // for it.
  slots()[9] = 3;
  battle(match_type(), tournament_id);
  final_rewards();
  // Lets the completed tournament count for the map quest too, which gives the extra map step
  // expected below.
  set_quest(2, map_stage_win_tournaments, 100);
  State want = state();
  apply(true);
  const std::string medal = "medal" + std::to_string(daily() ? medal_daily_major : medal_weekly_major);
  want[pre() + "slot0"] = 4;
  want[pre() + "stage"] = 4;
  want[pre() + "state"] = tournament_state_completed;
  want["card"] += 1;
  want[medal] += 1;
  want["money"] += 200;
  want["money_earned"] += 200;
  want["xp"] += 60;
  // The card and the money; the medal is not counted as a grant.
  want["grants"] += 2;
  want["map_step"] += 1;
  won_wear(want);
  expect_state(want);
}

// A final won again (a co-op client that completed it before): no card and
// no medal, half the money and experience, and the bracket stays.
TEST_P(Tournament, AFinalWonAgainPaysHalfAndLeavesTheCompletedBracket) {
  enter(4, tournament_state_completed, 0);
  slots().fill(0);
  slots()[0] = 4;
  slots()[9] = 3;
  battle(match_type(), tournament_id);
  final_rewards();
  State want = state();
  apply(true);
  want["money"] += 100;
  want["money_earned"] += 100;
  want["reward_money"] = 100;
  want["reward_xp"] = 30;
  want["xp"] += 30;
  // The money is the single grant left. The card and medal counts stay in the snapshot unedited,
  // so giving either again would fail here.
  want["grants"] += 1;
  won_wear(want);
  expect_state(want);
}
INSTANTIATE_TEST_SUITE_P(Kinds, Tournament, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "daily" : "weekly"; });

// --- The world map's stage battle ---------------------------------------------------------------------

struct MapCase {
  const char* name;
  double match_id;
  bool won;
  // Whether the map is expected to move on. A win that does not move it pays half.
  bool moves;
};
class WorldMapBattle : public Result, public ::testing::WithParamInterface<MapCase> {};

TEST_P(WorldMapBattle, MovesTheMapOnOnlyFromTheCurrentStage) {
  const MapCase& k = GetParam();
  battle(match_field_control, k.match_id);
  // Field control rules out the flawless headline, which the last check relies on.
  m().tc_enable = 1;
  m().reward_money = 60;
  m().reward_xp = 40;
  State want = state();
  apply(k.won);
  want["map_alert"] = 0;  // win or lose
  if (k.won) {
    if (k.moves) {
      want["map_stage"] = 3;
      want["map_step"] = 0;
      // This kind comes from the entry for stage 3 that the constructor wrote.
      want["map_type"] = map_stage_win_tournaments;
    }
    // A win on another stage than the current one counts as rewarded before: 60 becomes 30 and 40
    // becomes 20.
    const double money = k.moves ? 60 : 30, xp = k.moves ? 40 : 20;
    want["money"] += money;
    want["money_earned"] += money;
    want["reward_money"] = money;
    want["reward_xp"] = xp;
    want["xp"] += xp;
    want["grants"] += 1;
    won_wear(want);
  } else {
    want["xp"] += 40 * 0.05;
    lost_wear(want);
  }
  expect_state(want);
  // Field control never gives a flawless victory.
  EXPECT_EQ(m().result_string, k.won ? "Victory" : "Defeat");
}
// The map stands at stage 2. Winning stage 3 must not skip ahead, and winning stage 1 must not set
// the map back.
INSTANTIATE_TEST_SUITE_P(Table, WorldMapBattle,
                         ::testing::Values(MapCase{"current_stage_won", 2, true, true},
                                           MapCase{"next_stage_won", 3, true, false},
                                           MapCase{"earlier_stage_won", 1, true, false},
                                           MapCase{"current_stage_lost", 2, false, false}),
                         [](const ::testing::TestParamInfo<MapCase>& i) { return test::case_name(i.param.name); });

TEST_F(Result, TheLastStageOfTheMapLeadsToTheDoneMap) {
  c().world_map_stage = 7;
  battle(match_field_control, 7);
  apply(true);
  EXPECT_EQ(c().world_map_stage, world_map_done_stage);
  EXPECT_EQ(c().world_map_step, 0);
  EXPECT_EQ(c().world_map_alert, 0);
}

TEST_F(Result, ABattleOfTheDoneMapMovesNothingAndCountsAsRewarded) {
  c().world_map_stage = world_map_done_stage;
  battle(match_field_control, world_map_done_stage);
  m().reward_money = 60;
  // Has to exist before apply(), so that it catches the line logged while the result is applied.
  LogCapture log;
  apply(true);
  EXPECT_EQ(c().world_map_stage, world_map_done_stage);
  EXPECT_EQ(m().reward_money, 30);
  EXPECT_EQ(log.count("world-map stage 8"), 1);
}

// --- LAN versus ------------------------------------------------------------------------------------------

class Versus : public Result {
 protected:
  // This device's player on `side`, the peer's mirror on the other.
  void versus(double side) {
    be_lan_host();
    m_ = &make_master();
    own_ = &make_p1();
    p2& peer = make_p2();
    m_->players = {1, 1};
    m_->my_players_side = side;
    m_->player_ids[std::size_t(side)][0] = double(own_->id());
    m_->player_ids[std::size_t(1 - side)][0] = double(peer.id());
    m_->match_type = match_lan_versus;
    // Below 1, so that the tests show both places where happiness enters: the reward and the gain.
    c().mon_stat_happiness = 0.5;
  }
};

TEST_F(Versus, AWinCountsInTheScoreAndGivesFourTimesHappinessSquared) {
  versus(0);
  State want = state();
  apply(true);
  want["pvp_won"] += 1;
  // The reward is 4 x 0.5 = 2; the gain multiplies by happiness again and comes to 1.
  want["reward_xp"] = 4 * 0.5;
  want["xp"] += 4 * 0.5 * 0.5;
  // Against a player the factor d is 1.
  want["won"] += 1;
  want["hunger"] -= 16;
  want["happiness"] += 0.03;
  want["energy"] -= 12;
  for (int e = 0; e < 6; ++e) want["ele" + std::to_string(e)] += 0.05;
  expect_state(want);
  EXPECT_EQ(m().result_string, "Flawless Victory");
}

TEST_F(Versus, ALossCountsInTheScoreAndGivesAScrap) {
  versus(0);
  State want = state();
  apply(false);
  want["pvp_lost"] += 1;
  // A loss shows a reward of 0.5 and credits 5 percent of it times happiness, which is 0.0125.
  want["reward_xp"] = 0.5;
  want["xp"] += 0.5 * 0.05 * 0.5;
  lost_wear(want);
  expect_state(want);
}

// Against a player the random drop's factor is 1: the card kind is chosen
// at a draw of 100 x 10 and not above.
TEST_F(Versus, TheRandomDropAgainstAPlayerHasFactorOne) {
  // The two draws lie on the threshold and just past it, so the bound is inclusive: 1000 finds the
  // card and 1001 does not.
  for (std::uint64_t draw : {1000u, 1001u}) {
    versus(0);
    // The card found in the first round must be gone before the second, which expects an empty
    // list.
    clear_received_items(c());
    std::vector<std::uint64_t> drop{rt::Random::raw_for_irandom(draw, 10000)};
    // The remaining draws stay at the top of the range, so that no second kind joins the list.
    for (int i = 0; i < 3; ++i) drop.push_back(rt::Random::raw_for_irandom(10000, 10000));
    apply(true, {}, &drop);
    EXPECT_EQ(c().item_drop_type_list, draw == 1000 ? rt::List{item_type_card} : rt::List{}) << draw;
  }
}

// --- The random drop against the AI ---------------------------------------------------------------------

struct DropCase {
  const char* name;
  double dif, ai_stage, ai_gen;
  std::uint64_t threshold;  // 100 x the card kind's 10 x the factor
};
class RandomDrop : public Result, public ::testing::WithParamInterface<DropCase> {};

TEST_P(RandomDrop, TheFactorFollowsTheOpponentsDifficultyStageAndGeneration) {
  const DropCase& k = GetParam();
  // Testing the threshold and its successor fixes the factor exactly; a draw far below would also
  // pass with a larger one.
  for (std::uint64_t draw : {k.threshold, k.threshold + 1}) {
    battle(match_free_battle, -1);
    ai().dif = k.dif;
    ai().mon_evo = k.ai_stage;
    ai().mon_stat_gen = k.ai_gen;
    clear_received_items(c());
    std::vector<std::uint64_t> drop{rt::Random::raw_for_irandom(draw, 10000)};
    for (int i = 0; i < 3; ++i) drop.push_back(rt::Random::raw_for_irandom(10000, 10000));
    apply(true, {}, &drop);
    EXPECT_EQ(c().item_drop_type_list, draw == k.threshold ? rt::List{item_type_card} : rt::List{}) << draw;
  }
}
// The own monster has stage 4 and generation 2. An equal opponent of difficulty 2 gives 1000 x 2 =
// 2000. A younger stage halves that, an older stage multiplies it by 1.3 and an older generation
// by 1.5, so both together give 2000 x 1.3 x 1.5 = 3900.
INSTANTIATE_TEST_SUITE_P(Table, RandomDrop,
                         ::testing::Values(DropCase{"equal", 2, 4, 2, 2000},
                                           DropCase{"younger_stage_halves", 2, 3, 2, 1000},
                                           DropCase{"older_stage", 2, 5, 2, 2600},
                                           DropCase{"older_generation", 2, 4, 3, 3000},
                                           DropCase{"older_stage_and_generation", 2, 5, 3, 3900}),
                         [](const ::testing::TestParamInfo<DropCase>& i) { return test::case_name(i.param.name); });

TEST_F(Result, NoDropOnALoss) {
  battle(match_free_battle, -1);
  // A draw that would find a card.
  std::vector<std::uint64_t> drop{rt::Random::raw_for_irandom(0, 10000)};
  apply(false, {}, &drop);
  EXPECT_TRUE(c().item_drop_type_list.empty());
  // The scripted value is still there: a loss skips the draw itself, not just the item.
  EXPECT_EQ(w().rng.scripted_left(), 1u);
}

// --- Headline ------------------------------------------------------------------------------------------

struct HeadlineCase {
  const char* name;
  bool won;
  double side;
  bool coop, field_control;
  // Damage taken in the row of the local player and in that of the other side.
  double own_damage, other_row_damage;
  const char* expected;
};
class Headline : public Result, public ::testing::WithParamInterface<HeadlineCase> {};

TEST_P(Headline, FlawlessNeedsALonePlayerUntouchedOutsideFieldControl) {
  const HeadlineCase& k = GetParam();
  battle(match_free_battle, -1);
  m().my_players_side = k.side;
  // A second player on the side is enough to rule out flawless, even when no damage was taken.
  if (k.coop) m().players[0] = 2;
  m().tc_enable = k.field_control ? 1 : 0;
  // Side 0 uses row 0 and side 1 uses row 2, so 2 - own_row is the row of the other side.
  const std::size_t own_row = std::size_t(k.side) * 2, other_row = 2 - own_row;
  m().player_stats[own_row][player_stat_damage_taken] = k.own_damage;
  m().player_stats[other_row][player_stat_damage_taken] = k.other_row_damage;
  apply(k.won);
  EXPECT_EQ(m().result_string, k.expected);
}
// The two flawless rows give the other side 50 and 80 damage, so reading the wrong row would turn
// them into a plain victory.
INSTANTIATE_TEST_SUITE_P(
    Table, Headline,
    ::testing::Values(HeadlineCase{"untouched", true, 0, false, false, 0, 50, "Flawless Victory"},
                      HeadlineCase{"touched", true, 0, false, false, 0.5, 0, "Victory"},
                      HeadlineCase{"coop_side_untouched", true, 0, true, false, 0, 0, "Victory"},
                      HeadlineCase{"field_control_untouched", true, 0, false, true, 0, 0, "Victory"},
                      // The versus client's own row is side 1's.
                      HeadlineCase{"versus_client_untouched", true, 1, false, false, 0, 80, "Flawless Victory"},
                      HeadlineCase{"versus_client_touched", true, 1, false, false, 3, 0, "Victory"},
                      HeadlineCase{"lost_untouched", false, 0, false, false, 0, 0, "Defeat"}),
    [](const ::testing::TestParamInfo<HeadlineCase>& i) { return test::case_name(i.param.name); });

// --- Vitals ----------------------------------------------------------------------------------------------

TEST_F(Result, AStarvingMonsterPaysInHealthInsteadOfHunger) {
  c().mon_stat_hunger = 0;
  battle(match_free_battle, -1);
  State want = state();
  apply(true);
  // won_wear takes hunger off as well, so the old value is kept and put back. The monster pays
  // with health instead: 250 x 0.92 = 230.
  const double hunger = want["hunger"];
  won_wear(want);
  want["hunger"] = hunger;
  want["health"] *= 0.92;
  want["reward_xp"] = (10 + 12 + 20) * 0.5;  // an AI of stage 4, generation 2
  want["xp"] += 21;
  expect_state(want);
}

TEST_F(Result, AStarvingMonsterThatLosesPaysTwice) {
  c().mon_stat_hunger = -3;
  // A weekly match keeps the expectation short: it brings no daily money, and with no reward_xp
  // set the experience stays the same.
  battle(match_weekly_battle, title_id);
  State want = state();
  apply(false);
  lost_wear(want);
  want["hunger"] = -3;
  // Starving takes 8 percent and the defeat 30 percent of what is left: 250, 230, 161. A hunger of
  // -3 is treated as empty, just like 0.
  want["health"] = 250 * 0.92 * 0.7;
  expect_state(want);
}

// The monster's wallpaper gives its experience bonus and element weights,
// scaled by the difficulty, and medals raise every experience gain.
TEST_F(Result, AWinTeachesTheWallpapersElementsAndBonusByDifficulty) {
  c().mon_wallpaper = 12;  // fire 1.7, water -0.6, dark 1.3, light -0.3, bonus 0.15
  c().mon_medal_effects[medal_effect_xp_gain] = 50;
  c().mon_stat_happiness = 0.8;
  battle(match_weekly_battle, title_id);
  ai().dif = 2;
  m().reward_xp = 20;
  State want = state();
  apply(true);
  // The medals give 1 + 50 x 0.003 = 1.15, and happiness 0.8 brings that to 0.92. The gain is 20 x
  // 0.92 = 18.4 from the reward plus 0.15 x 2 x 0.92 = 0.276 from the wallpaper.
  const double factor = (1 + 50 * 0.003) * 0.8;
  want["title_weekly"] = title_match_state_complete;
  want["xp"] += 20 * factor + 0.15 * 2 * factor;
  won_wear(want, 2);
  // The weights come on top of the 0.05 x 2 that won_wear adds, so the first element rises by 1.8
  // and the second falls by 0.5.
  want["ele0"] += 1.7;
  want["ele1"] -= 0.6;
  want["ele4"] += 1.3;
  want["ele5"] -= 0.3;
  expect_state(want);
}

// Nothing is clamped here: the next derivation of the monster's values does that.
TEST_F(Result, TheWearIsNotClamped) {
  c().mon_stat_energy = 5;
  // Still above 0, so the battle takes its 16 from hunger and not from health.
  c().mon_stat_hunger = 1;
  c().mon_stat_happiness = 1.2;
  battle(match_free_battle, -1);
  apply(true);
  // Code that reads these values right after a result has to expect an energy of -7, a hunger of
  // -15 or a happiness above 1.
  EXPECT_EQ(c().mon_stat_energy, 5 - 12);
  EXPECT_EQ(c().mon_stat_hunger, 1 - 16);
  EXPECT_DOUBLE_EQ(c().mon_stat_happiness, 1.23);
}

// --- Without a local player ---------------------------------------------------------------------------

TEST_F(Result, WithoutALocalPlayerTheRestApplies) {
  battle(match_free_battle, -1);
  // The test leaves the master's player_ids as they are, so the result has to cope with an id
  // whose player is gone and still count the loss and set the headline.
  own().remove();
  State want = state();
  apply(false);
  EXPECT_EQ(c().statistics_monster[BattlesLost], want["lost"] + 1);
  EXPECT_EQ(m().result_string, "Defeat");
}

// --- Saves ------------------------------------------------------------------------------------------------

TEST_F(Result, SavesTheMonsterThenThePlayer) {
  c().mon_file_id = 3;
  battle(match_free_battle, -1);
  // Drops the writes made before the result, so that just its own two are counted.
  g.memory.written.clear();
  apply(true);
  // ASSERT ends the test on a wrong count, since the lines below index both entries.
  ASSERT_EQ(g.memory.written.size(), 2u);
  EXPECT_EQ(g.memory.written[0].rfind("save3", 0), 0u) << g.memory.written[0];
  EXPECT_EQ(g.memory.written[1].rfind("global_save", 0), 0u) << g.memory.written[1];
}

// In a real save folder both records carry the result, the monster's one
// save before the player's.
class ResultOnDisk : public Result {
 public:
  // The default setup, unlike in_memory(), works with a real save folder.
  ResultOnDisk() : Result(GameSetup{}) {}

  // The largest save counter among a record's two twins, -1 when neither has one.
  double newest(const std::vector<std::string>& twins) {
    // Both twins are read because the newer save may be in either of them; the larger counter
    // tells which one it is.
    double best = -1;
    for (const std::string& name : twins) {
      // A missing file leaves the stream closed and the text empty, so the search finds nothing
      // and the twin is passed over.
      std::ifstream in(std::filesystem::path(g.rig.save_dir()) / name);
      std::stringstream text;
      text << in.rdbuf();
      std::smatch found;
      const std::string s = text.str();
      if (std::regex_search(s, found, std::regex(R"(save_inc\s*=\s*([0-9]+))")))
        best = std::max(best, std::stod(found[1]));
    }
    return best;
  }
};

TEST_F(ResultOnDisk, TheMonsterFileIsWrittenJustBeforeTheGlobalOne) {
  c().mon_file_id = 2;
  battle(match_free_battle, -1);
  // The two records share one run of save numbers, so the starting point is the larger of their
  // newest counters.
  const double before = std::max(newest({"save2.ini", "save2_1.ini"}), newest({"global_save.ini", "global_save_1.ini"}));
  apply(true);
  const double monster = newest({"save2.ini", "save2_1.ini"});
  const double global = newest({"global_save.ini", "global_save_1.ini"});
  EXPECT_GT(monster, before);
  // Exactly one more: the monster was saved first and no other save came between.
  EXPECT_EQ(global, monster + 1);
}

// --- Records outside their arrays --------------------------------------------------------------------

struct OutsideCase {
  const char* name;
  double match_type, match_id;
  // -1 means that the battle offers no such reward.
  double medal, food, card;
  const char* logged;  // "" for a result that skips nothing
};
class OutsideRecord : public Result, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideRecord, IsSkippedWithOneLogLineAndTheRestApplies) {
  const OutsideCase& k = GetParam();
  // The player alone in its round: the bracket draws nothing.
  for (auto& t : c().tournament_daily_resault_data) t.fill(9), t[0] = 0;
  // Every tournament is filled, not just tournament_id, since the rows use other ids.
  for (auto& t : c().tournament_weekly_resault_data) t.fill(9), t[0] = 0;
  battle(k.match_type, k.match_id);
  m().reward_medal = k.medal;
  m().reward_food0 = k.food;
  m().reward_card0 = k.card;
  // Pays one grant, which is the + 1 in the count below.
  m().reward_money = 10;
  const double grants = received_item_count(c());
  LogCapture log;
  g.memory.written.clear();
  apply(true);
  // Counts the lines that contain "skips", so a bad record must be reported once and a valid row
  // must report nothing.
  EXPECT_EQ(log.count("skips"), std::string(k.logged).empty() ? 0 : 1) << ::testing::PrintToString(log.lines());
  if (*k.logged) {
    EXPECT_EQ(log.count(k.logged), 1);
  }
  // The rest of the result applies: the count, the money, the headline and the saves.
  EXPECT_EQ(c().statistics_monster[BattlesWon], 4);
  // Foods 0 to 34 and cards 0 to 196 exist. Both -1 and an index past the end add no grant, though
  // just the latter is logged.
  const double valid_grants = (k.food >= 0 && k.food < 35 ? 1 : 0) + (k.card >= 0 && k.card < 197 ? 1 : 0);
  EXPECT_EQ(received_item_count(c()), grants + 1 + valid_grants);
  EXPECT_EQ(m().result_string, "Flawless Victory");
  EXPECT_EQ(g.memory.written.size(), 2u);
}
// Daily battles, daily tournaments, medals and foods are tested at their last valid index and at
// the first one past it. As a title match id -1 is logged, while in the reward columns it stands
// for nothing to give.
INSTANTIATE_TEST_SUITE_P(
    Table, OutsideRecord,
    ::testing::Values(OutsideCase{"last_daily_battle", match_daily_battle, 9, -1, -1, -1, ""},
                      OutsideCase{"daily_battle_past_the_end", match_daily_battle, 10, -1, -1, -1, "daily title match 10"},
                      OutsideCase{"weekly_battle_past_the_end", match_weekly_battle, 2, -1, -1, -1, "weekly title match 2"},
                      OutsideCase{"negative_match_id", match_daily_battle, -1, -1, -1, -1, "daily title match -1"},
                      OutsideCase{"fractional_match_id", match_weekly_battle, 0.5, -1, -1, -1, "weekly title match 0.5"},
                      OutsideCase{"last_daily_tournament", match_daily_tournament, 5, -1, -1, -1, ""},
                      OutsideCase{"daily_tournament_past_the_end", match_daily_tournament, 6, -1, -1, -1,
                                  "daily tournament 6"},
                      OutsideCase{"weekly_tournament_past_the_end", match_weekly_tournament, 4, -1, -1, -1,
                                  "weekly tournament 4"},
                      OutsideCase{"last_medal", match_free_battle, -1, 3, -1, -1, ""},
                      OutsideCase{"medal_past_the_end", match_free_battle, -1, 4, -1, -1, "tournament medal 4"},
                      OutsideCase{"last_food", match_free_battle, -1, -1, 34, -1, ""},
                      OutsideCase{"food_past_the_end", match_free_battle, -1, -1, 35, -1, "reward food 35"},
                      OutsideCase{"card_past_the_end", match_free_battle, -1, -1, -1, 197, "reward card 197"}),
    [](const ::testing::TestParamInfo<OutsideCase>& i) { return test::case_name(i.param.name); });

TEST_F(Result, ATournamentPlaceOutsideTheBracketLeavesItButTheStageGrows) {
  // Slots run from 0 to 15, so 16 is the first place outside the bracket.
  c().tournament_daily_position[std::size_t(tournament_id)] = 16;
  c().tournament_daily_stage[std::size_t(tournament_id)] = 1;
  c().tournament_daily_state[std::size_t(tournament_id)] = tournament_state_entered;
  // With all slots at the current stage 1, advancing even one pair would raise a slot to 2 and
  // fail the loop at the end.
  c().tournament_daily_resault_data[std::size_t(tournament_id)].fill(1);
  battle(match_daily_tournament, tournament_id);
  LogCapture log;
  apply(true);
  EXPECT_EQ(log.count("place 16"), 1);
  EXPECT_EQ(c().tournament_daily_stage[std::size_t(tournament_id)], 2);
  for (double s : c().tournament_daily_resault_data[std::size_t(tournament_id)]) EXPECT_EQ(s, 1);
}

}  // namespace
}  // namespace vpet
