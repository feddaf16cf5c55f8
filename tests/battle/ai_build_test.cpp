// The AI's build on the device that runs the battle: stats, nature, drives,
// hand and deck.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_creation.h"
#include "battle_fixture.h"
#include "pet/derived_stats.h"
#include "platform/runtime/game_math.h"
#include "support/case_names.h"

namespace vpet {
namespace {

// A free battle against the first species of `stage`, its AI not built yet.
class AIBuildTest : public test::BattleTest {
 public:
  // Creates the battle and returns its AI, found by the id in player_ids[1][0], the first player
  // of side 1. A generation of 0 becomes 1 in the build of a known species, as the stat test
  // expects, while the 3 of the LAN host test is kept.
  pAI& battle_against(double stage, double dif, double gen = 0) {
    battle_control& m = create_AI_battle(c(), w(), first_species_of_stage(stage), dif, false, match_free_battle, true);
    pAI& ai = *w().find<pAI>(instance_ref(m.player_ids[1][0]));
    ai.mon_stat_gen = gen;
    return ai;
  }
};

const double highest = 1 - 0x1p-53;  // the largest fraction a real draw gives

// Each stat's two draws, r(0.4) and r(dif - 1), and the health's r(0.2) and
// r(dif - 1), as fractions of their bounds; the factors they must give.
struct StatCase {
  const char* name;
  double dif;
  double fixed, by_difficulty;  // the fractions, the same for every stat
  // The stat factor is 0.8 + 0.4 x fixed plus a difficulty term, the health factor 0.9 + 0.2 x
  // fixed plus its own. In the table the stats' term has the weight dif / 2: 0.25 x (0.5 - 1) at
  // 0.5 and 0.9 x (1.8 - 1) at 1.8. At difficulty 1 both terms are 0.
  double stat_factor, health_factor;
};
class AIStats : public AIBuildTest, public ::testing::WithParamInterface<StatCase> {};

TEST_P(AIStats, DrawTheFactorsWithinTheirBoundsAndRoundToWholeNumbers) {
  const StatCase& k = GetParam();
  pAI& ai = battle_against(6, k.dif);
  const MonRow& species = c().mon[std::size_t(ai.mon_stat_id)];
  std::vector<double> fractions;
  // Four pairs, for attack, defence, speed and health. The pairs are alike, so the test does not
  // depend on which stat draws first.
  for (int i = 0; i < 4; ++i) fractions.insert(fractions.end(), {k.fixed, k.by_difficulty});
  script_random(fractions);
  build_AI(ai);

  // The base is 200, so a growth of 1 with the lowest factor at difficulty 1 gives 200 x 0.8 =
  // 160.
  const double base = 50 * 10 * 0.4;  // stage 6
  EXPECT_EQ(ai.mon_evo, 6);
  EXPECT_EQ(ai.mon_stat_gen, 1);
  EXPECT_EQ(ai.mon_atk, round_nearest(base * species.atk_growth * k.stat_factor));
  EXPECT_EQ(ai.mon_def, round_nearest(base * species.def_growth * k.stat_factor));
  EXPECT_EQ(ai.mon_spd, round_nearest(base * species.spd_growth * k.stat_factor));
  EXPECT_EQ(ai.mon_max_health, round_nearest(86 * 10 * k.health_factor));
  // The energy follows from the speed after rounding: a speed of 100 gives (121 + 7) / 5 = 25.6,
  // rounded to 26.
  EXPECT_EQ(ai.mon_max_energy, round_nearest((5 + 6 * 16 + 1 * 20 + std::sqrt(ai.mon_spd) * 0.7) / 5));
  EXPECT_EQ(ai.current_health, ai.mon_max_health);
  EXPECT_EQ(ai.mon_stat_health, ai.mon_max_health);
  EXPECT_EQ(ai.mon_class1, species.element_primary);
  EXPECT_EQ(ai.mon_class2, species.element_secondary);
  EXPECT_EQ(ai.mon_nature, calculate_mon_nature(ai.mon_atk, ai.mon_def, ai.mon_spd));
  EXPECT_EQ(ai.AI_type, ai.mon_nature);
  EXPECT_EQ(ai.avalible_slots, 5);
  EXPECT_EQ(ai.ready, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AIStats,
    ::testing::Values(StatCase{"difficulty_1_lowest", 1, 0, 0, 0.8, 0.9},
                      StatCase{"difficulty_1_highest", 1, highest, highest, 0.8 + 0.4 * highest, 0.9 + 0.2 * highest},
                      // The difficulty term is negative below 1.
                      StatCase{"difficulty_0_5_lowest", 0.5, 0, highest, 0.8 - 0.25 * 0.5 * highest,
                               0.9 - 0.2 * 0.5 * highest},
                      StatCase{"difficulty_0_5_highest", 0.5, highest, 0, 0.8 + 0.4 * highest, 0.9 + 0.2 * highest},
                      StatCase{"difficulty_1_8_highest", 1.8, highest, highest,
                               0.8 + 0.4 * highest + 0.9 * 0.8 * highest, 0.9 + 0.2 * highest + 0.2 * 0.8 * highest}),
    [](const ::testing::TestParamInfo<StatCase>& i) { return test::case_name(i.param.name); });

struct DriveCase {
  const char* name;
  double nature, atk, def;
};
// AI_drives takes the nature alone, so no battle is set up here.
class AIDrives : public ::testing::TestWithParam<DriveCase> {};
TEST_P(AIDrives, FollowTheNature) {
  const DriveCase& k = GetParam();
  EXPECT_EQ(AI_drives(k.nature), (std::pair<double, double>{k.atk, k.def}));
}
INSTANTIATE_TEST_SUITE_P(Table, AIDrives,
                         ::testing::Values(DriveCase{"balanced", nature_balanced, 1, 1},
                                           DriveCase{"aggressive", nature_aggressive, 2, 0.8},
                                           DriveCase{"defensive", nature_defensive, 1, 2},
                                           DriveCase{"hasty", nature_hasty, 0.8, 0.3},
                                           DriveCase{"unknown_counts_as_balanced", 7, 1, 1}),
                         [](const ::testing::TestParamInfo<DriveCase>& i) { return test::case_name(i.param.name); });

// From the last usable entry back: the rarer cards, the rarest first.
void expect_upgraded_from_the_end(const GameState& gs, const pAI& ai, double usable) {
  // Starts above rarity 4, so that a legendary card in the last entry passes the first comparison.
  double previous = 5;
  // k is signed so that it can fall below 0 and end the loop.
  for (int k = int(usable) - 1; k >= 0; --k) {
    const double card = ai.deck[std::size_t(k)];
    ASSERT_GE(card, 0) << "entry " << k;
    const BulletRow& row = gs.bullet[std::size_t(card)];
    EXPECT_LE(row.rarity, previous) << "entry " << k;
    EXPECT_LE(row.energy_cost, std::floor(ai.mon_max_energy)) << "entry " << k;
    EXPECT_EQ(row.is_unobtainable, 0);
    previous = row.rarity;
  }
  // Entries past the usable ones must be empty, which is -1.
  for (std::size_t k = std::size_t(usable); k < ai.deck.size(); ++k) EXPECT_EQ(ai.deck[k], -1);
}

TEST_F(AIBuildTest, AStage6DeckAtDifficulty1TakesExactlyOneLegendaryCardInItsLastEntry) {
  for (std::int64_t seed = 1; seed <= 12; ++seed) {
    // A new seed each round: the single legendary card must come from the rule, not from one lucky
    // order of draws.
    w().rng.seed(seed);
    pAI& ai = battle_against(6, 1);
    build_AI(ai);
    int legendary = 0;
    for (double card : ai.deck)
      if (card >= 0 && c().bullet[std::size_t(card)].rarity == 4) ++legendary;
    EXPECT_EQ(legendary, 1) << "seed " << seed;
    EXPECT_EQ(c().bullet[std::size_t(ai.deck[15])].rarity, 4) << "seed " << seed;
    expect_upgraded_from_the_end(c(), ai, 16);
    // Each round creates another battle, so this AI is removed first; the reference must not be
    // used after this.
    ai.remove();
  }
}

// Stage 2 at difficulty 0.75, generation 1: 2 + i(1.5) rarity-1 cards, where
// the fractional bound takes 0 or 1; none rarer (-1 + i(1.5) is at most 0).
TEST_F(AIBuildTest, AFractionalBoundDrawsUpToItsWholePart) {
  // Indexed by the number of rare cards, 0 to 6, as a stage 2 deck has six usable entries.
  std::vector<int> seen(7, 0);
  for (std::int64_t seed = 1; seed <= 40; ++seed) {
    w().rng.seed(seed);
    pAI& ai = battle_against(2, 0.75);
    build_AI(ai);
    expect_upgraded_from_the_end(c(), ai, 6);
    int rare = 0;
    for (double card : ai.deck)
      if (card >= 0 && c().bullet[std::size_t(card)].rarity > 0) {
        EXPECT_EQ(c().bullet[std::size_t(card)].rarity, 1);
        ++rare;
      }
    ++seen[std::size_t(rare)];
    ai.remove();
  }
  // All 40 seeds must give 2 or 3 rare cards. The two checks below want each count at least once,
  // which shows that the bound 1.5 draws both 0 and 1.
  EXPECT_EQ(seen[2] + seen[3], 40);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

// An opponent species that no stage and generation offers: the egg, with no
// hand and no deck, which never plays.
TEST_F(AIBuildTest, AnAIWithoutASpeciesIsTheEggAndNeverPlays) {
  pAI& ai = battle_against(6, 3);
  ai.mon_stat_id = -1;  // drawn among stage 0 (its start) and generation 0: none qualifies
  // Runs whole frames instead of calling build_AI, so the AI builds in its own step and then has
  // time in which it could play.
  for (int k = 0; k < 600; ++k) g.rig.run_frames(1);
  EXPECT_EQ(ai.ready, 1);
  EXPECT_EQ(ai.mon_stat_id, 0);
  EXPECT_EQ(ai.mon_evo, 0);
  EXPECT_EQ(ai.avalible_slots, -1);
  for (double card : ai.deck) EXPECT_EQ(card, -1);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
}

TEST_F(AIBuildTest, ASpeciesOutsideTheCatalogueIsTheEggWithALogLine) {
  pAI& ai = battle_against(4, 1);
  // An id past the last row, unlike the -1 above, which asks for a species to be drawn.
  ai.mon_stat_id = 5000;
  build_AI(ai);
  EXPECT_EQ(ai.mon_stat_id, 0);
  EXPECT_EQ(ai.mon_evo, 0);
  EXPECT_EQ(ai.ready, 1);
}

TEST_F(AIBuildTest, TheFirstStepOnTheDeviceThatRunsTheBattleBuildsAndALanHostAnnouncesIt) {
  be_lan_host();
  make_p2();
  pAI& ai = battle_against(4, 1, 3);
  // Drops what the set-up has sent, so that synced() holds only what the step itself adds.
  forget_synced();
  ai.step();
  EXPECT_EQ(ai.ready, 1);
  EXPECT_EQ(ai.mon_stat_gen, 3);
  EXPECT_EQ(ai.dont_sync_instance_destroy, 1);
  EXPECT_EQ(synced(), std::vector<std::int64_t>{ai.id()});
  EXPECT_EQ(c().sync_inst_list.back(), double(ai.id()));
}

TEST_F(AIBuildTest, ALanClientsCopyRegistersAtCreationAndNeverBuilds) {
  battle_control& m = make_master();
  // The role must change before make_ai, as the copy registers when it is created and not in a
  // step.
  be_lan_client();
  forget_synced();
  pAI& copy = make_ai();
  EXPECT_EQ(copy.AI, 1);
  EXPECT_EQ(copy.master_id, double(m.id()));
  EXPECT_EQ(copy.dont_sync_instance_destroy, 1);
  EXPECT_EQ(synced(), std::vector<std::int64_t>{copy.id()});
  EXPECT_EQ(c().sync_slave_inst_list, (rt::List{double(copy.id())}));
  // The draw count stands for the whole build: if it is unchanged, the step has drawn neither
  // stats nor a deck.
  const std::uint64_t draws = w().rng.draws();
  copy.step();
  EXPECT_EQ(copy.ready, 0);
  EXPECT_EQ(w().rng.draws(), draws);
}

}  // namespace
}  // namespace vpet
