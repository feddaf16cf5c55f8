// Whole battles to their end: the current monster against the AI, its hand
// played by the harness's bot, until the teardown.
#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/local_player.h"
#include "battle/projectile.h"
#include "support/battle_harness.h"
#include "support/started_game.h"
#include "state/menu_states.h"

namespace vpet {
namespace {

// A started game saving into memory, for one battle after the other.
struct Game {
  Game() : g(GameSetup::in_memory()) {}
  BattleOutcome play(const BattleSetup& s) {
    return run_battle(g.c(), g.w(), s, [this] { g.rig.run_frames(1); });
  }
  StartedGame g;
};
class WholeBattle : public ::testing::Test, public Game {};

// What must hold in every battle.
void expect_sound(const BattleOutcome& o, const std::string& what) {
  EXPECT_TRUE(o.ended) << what;
  EXPECT_TRUE(o.torn_down) << what;
  EXPECT_EQ(o.faults, std::vector<std::string>{}) << what;
  EXPECT_EQ(o.most_masters, 1) << what;
  EXPECT_EQ(o.results_applied, 1) << what;
  EXPECT_TRUE(o.winner == 0 || o.winner == 1) << what;
}

TEST_F(WholeBattle, ABattleEndsIsTornDownAndLeavesTheScreenItCameFrom) {
  BattleSetup s;
  s.seed = 3;
  const BattleOutcome o = play(s);
  expect_sound(o, "seed 3");
  EXPECT_GT(o.steps, 0);
  EXPECT_FALSE(o.player.cards.empty());
  EXPECT_FALSE(o.ai.cards.empty());
  EXPECT_GE(o.projectiles, long(o.player.cards.size() + o.ai.cards.size()));
  // The loser is out of health.
  EXPECT_EQ(o.winner == 0 ? o.ai.health : o.player.health, 0);
  EXPECT_EQ(g.c().menu_state, menu_battle_list);
  EXPECT_EQ(g.c().battle_state, battle_state_start);
  EXPECT_EQ(g.w().count<battle_control>() + g.w().count<pAI>() + g.w().count<p1>() + g.w().count<bullet_obj>(), 0);
}

// A seed gives one battle in any game started the same way. In one game the
// pet's life goes on between battles and draws from the same random stream,
// so a second battle of the same seed is sound but need not be the same.
TEST_F(WholeBattle, TheSameSeedGivesTheSameBattleInAnotherGame) {
  BattleSetup s;
  s.stage = 5;
  s.difficulty = 1.4;
  s.arena = true;
  s.seed = 11;
  const std::string first = battle_outcome_json(play(s));
  Game fresh;
  EXPECT_EQ(battle_outcome_json(fresh.play(s)), first);
  BattleSetup other = s;
  other.seed = 12;
  Game another;
  EXPECT_NE(battle_outcome_json(another.play(other)), first);
  expect_sound(play(s), "seed 11 again in the same game");
}

TEST_F(WholeBattle, AFieldControlBattleIsWonOnPointsAndGoesBackToTheWorldMap) {
  BattleSetup s;
  s.field_control = true;
  s.seed = 5;
  const BattleOutcome o = play(s);
  expect_sound(o, "field control");
  EXPECT_EQ(g.c().menu_state, menu_world_map);
}

// Stages 2 to 6, difficulties 0.1 to 3, with and without an arena and field
// control, decks that together hold every obtainable card, one game for
// them all; some are played again, each in two fresh games, for one line. The thousands run in vpet-headless
// --battles, outside the sanitizers.
TEST_F(WholeBattle, SoakOfSeededBattles) {
  const std::vector<double> difficulties{0.1, 0.5, 1, 1.5, 2, 3};
  std::set<double> dealt;
  long battles = 0, steps = 0, longest = 0;
  int wins = 0;
  // Each stage's decks follow each other through the cards it can pay.
  std::array<std::uint64_t, 7> next_card{};
  for (std::int64_t seed = 1; seed <= 150; ++seed) {
    BattleSetup s;
    s.seed = seed;
    s.stage = 2 + double(seed % 5);
    s.deck_start = next_card[std::size_t(s.stage)];
    next_card[std::size_t(s.stage)] += std::uint64_t(g.c().deck_size[std::size_t(s.stage)]);
    s.difficulty = difficulties[std::size_t(seed / 5) % difficulties.size()];
    s.arena = seed % 3 == 0;
    s.field_control = seed % 7 == 0;
    const BattleOutcome o = play(s);
    const std::string line = battle_outcome_json(o);
    expect_sound(o, line);
    if (seed % 30 == 0) {
      Game a, b;
      EXPECT_EQ(battle_outcome_json(a.play(s)), battle_outcome_json(b.play(s))) << line;
    }
    for (double d : g.c().deck[0]) dealt.insert(d);
    ++battles;
    steps += o.steps;
    longest = std::max(longest, o.steps);
    wins += o.winner == 0 ? 1 : 0;
  }
  for (std::size_t id = 0; id < g.c().bullet.size(); ++id)
    if (g.c().bullet[id].is_unobtainable == 0) EXPECT_TRUE(dealt.count(double(id))) << "card " << id << " was in no deck";
  std::cout << "[ soak     ] " << battles << " battles, " << steps << " steps (longest " << longest
            << "), the player won " << wins << "\n";
}

}  // namespace
}  // namespace vpet
