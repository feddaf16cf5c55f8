/*
 * Pins the text of the keys under which battle data sits in a runtime map, and the behaviour of
 * the helpers that use those keys. Key builders turn a period, an index and a field into a
 * BattlesKey, whose text() is compared with literal strings. The last test passes such keys
 * through read, find and write on a local map, then looks at the same entries through plain string
 * keys, so both routes have to agree on the spelling.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"
#include "state/battles_map.h"

namespace vpet {
namespace {

struct Spelling {
  BattlesKey key;
  const char* text;
};

// Every field of every family, spelt as the game's content spells it.
TEST(BattlesMap, KeysAreSpeltAsTheGameSpellsThem) {
  using T = TitleMatchField;
  using U = TournamentField;
  using E = EntrantField;
  using M = MapPointField;
  // The expected side is made of literals, so a slip in a builder cannot be mirrored by the string
  // it is compared with. Entrant keys carry two indices, the tournament first and the mon second:
  // (1, 14) gives daily_tournament_1_mon_14.
  const std::vector<Spelling> cases = {
      {title_match_key(Period::daily, 3, T::mon_id), "daily_battle_3_mon_id"},
      {title_match_key(Period::daily, 0, T::gen), "daily_battle_0_gen"},
      {title_match_key(Period::daily, 9, T::difficulty), "daily_battle_9_difficulty"},
      {title_match_key(Period::daily, 1, T::cost), "daily_battle_1_cost"},
      {title_match_key(Period::daily, 2, T::reward_money), "daily_battle_2_reward_money"},
      {title_match_key(Period::daily, 4, T::reward_xp), "daily_battle_4_reward_xp"},
      {title_match_key(Period::daily, 5, T::reward_food0), "daily_battle_5_reward_food0"},
      {title_match_key(Period::weekly, 0, T::reward_food1), "weekly_battle_0_reward_food1"},
      {tournament_key(Period::daily, 5, U::cost), "daily_tournament_5_cost"},
      {tournament_key(Period::daily, 0, U::medal), "daily_tournament_0_medal"},
      {tournament_key(Period::daily, 1, U::reward_money), "daily_tournament_1_reward_money"},
      {tournament_key(Period::daily, 2, U::reward_xp), "daily_tournament_2_reward_xp"},
      {tournament_key(Period::daily, 3, U::reward_card0), "daily_tournament_3_reward_card0"},
      {tournament_key(Period::weekly, 3, U::level), "weekly_tournament_3_level"},
      {tournament_key(Period::weekly, 0, U::min_rank), "weekly_tournament_0_min_rank"},
      {tournament_key(Period::weekly, 1, U::max_rank), "weekly_tournament_1_max_rank"},
      {entrant_key(Period::daily, 1, 14, E::difficulty), "daily_tournament_1_mon_14_difficulty"},
      {entrant_key(Period::daily, 0, 0, E::mon_id), "daily_tournament_0_mon_0_mon_id"},
      {entrant_key(Period::weekly, 0, 0, E::gen), "weekly_tournament_0_mon_0_gen"},
      {entrant_key(Period::weekly, 3, 7, E::reward_xp), "weekly_tournament_3_mon_7_reward_xp"},
      {map_point_key(7, M::step_count), "world_map_7_step_count"},
      {map_point_key(0, M::i), "world_map_0_i"},
      {map_point_key(8, M::j), "world_map_8_j"},
      {map_point_key(2, M::battle_seed), "world_map_2_battle_seed"},
      {map_point_key(3, M::stage_type), "world_map_3_stage_type"},
      {count_key(EntryCount::daily_battles), "daily_battles_amount"},
      {count_key(EntryCount::weekly_battles), "weekly_battles_amount"},
      {count_key(EntryCount::daily_tournaments), "daily_tournaments_amount"},
      {count_key(EntryCount::weekly_tournaments), "weekly_tournaments_amount"},
  };
  for (const Spelling& s : cases) EXPECT_EQ(s.key.text(), s.text);
}

// Indices are written as the game writes numbers into keys.
TEST(BattlesMap, AnIndexIsWrittenInItsShortestForm) {
  EXPECT_EQ(title_match_key(Period::daily, 12, TitleMatchField::gen).text(), "daily_battle_12_gen");
  // Negative zero must lose its sign, or the key would name a different entry from the one at
  // index 0.
  EXPECT_EQ(title_match_key(Period::daily, -0.0, TitleMatchField::gen).text(), "daily_battle_0_gen");
  // A fraction is kept, not cut to 1, so index 1.5 cannot fall on the entry of index 1.
  EXPECT_EQ(map_point_key(1.5, MapPointField::i).text(), "world_map_1.5_i");
}

TEST(BattlesMap, ReadsWhatWasWrittenAndTheFallbackOtherwise) {
  rt::Map m;
  const BattlesKey cost = title_match_key(Period::daily, 2, TitleMatchField::cost);
  EXPECT_EQ(read_entry(m, cost, -7), -7);
  // Asked after the read above, this also shows that read_entry does not insert its fallback into
  // the map.
  EXPECT_EQ(find_entry(m, cost), nullptr);
  write_entry(m, cost, 35);
  EXPECT_EQ(read_entry(m, cost, -7), 35);
  ASSERT_NE(find_entry(m, cost), nullptr);
  EXPECT_EQ(m.num("daily_battle_2_cost"), 35);
  // An entry that is not a number reads as the fallback but is found.
  m.set("daily_battle_2_gen", "two");
  const BattlesKey gen = title_match_key(Period::daily, 2, TitleMatchField::gen);
  EXPECT_EQ(read_entry(m, gen, -1), -1);
  EXPECT_NE(find_entry(m, gen), nullptr);
  // With no fallback passed, a missing entry reads as 0. The daily cost at index 2 is 35 by now,
  // so this also shows that the two periods do not share an entry.
  EXPECT_EQ(read_entry(m, title_match_key(Period::weekly, 2, TitleMatchField::cost)), 0);
}

}  // namespace
}  // namespace vpet
