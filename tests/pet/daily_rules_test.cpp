// Each rule of the day's and the week's content with constant draws: every
// draw at its lowest, in the middle or at its highest, so each rule's result
// follows from the rule alone and every value of every entry is pinned (the
// golden file pins one day's draws; these pin the rules).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pet/daily.h"
#include "pet/daily_content.h"
#include "pet/time_fixture.h"
#include "state/battles_map.h"
#include "state/random_picks.h"

namespace vpet {
namespace {

enum class Draw { lowest, middle, highest };

std::string draw_name(Draw d) {
  switch (d) {
    case Draw::lowest: return "lowest";
    case Draw::middle: return "middle";
    case Draw::highest: return "highest";
  }
  return "draw";
}

// One raw output for every draw: irandom(n) answers 0, floor((n + 1) / 2)
// or n, never rejected; random(r) answers 0, r / 2 or just below r.
std::uint64_t raw_of(Draw d) {
  switch (d) {
    case Draw::lowest: return 1;
    case Draw::middle: return (std::uint64_t{1} << 63) + 1;
    case Draw::highest: return ~std::uint64_t{0};
  }
  return 1;
}

rt::Random constant(Draw d) {
  rt::Random r;
  r.script(std::vector<std::uint64_t>(100000, raw_of(d)));
  return r;
}

// What one draw answers.
double real_drawn(Draw d, double r) { return constant(d).random(r); }
double whole_drawn(Draw d, double n) { return constant(d).irandom(n); }

// The picks the rules make through the shared helpers, with the same draw.
double species(const control& c, Draw d, double stage, double gen) {
  rt::Random r = constant(d);
  return get_random_monster_id(c, r, stage, gen);
}
double food(const control& c, Draw d, double rarity) {
  rt::Random r = constant(d);
  return get_random_food(c, r, rarity);
}
double card(const control& c, Draw d, double rarity) {
  rt::Random r = constant(d);
  return get_random_card(c, c, r, CardJudge{}, rarity, -1, 0, 0);
}

std::map<std::string, double> numbers(const rt::Map& m) {
  std::map<std::string, double> out;
  for (const auto& [k, v] : m) out[k] = v.num();
  return out;
}

// The same keys, and every value the same to rounding.
void expect_same_content(const rt::Map& actual, const rt::Map& expected) {
  const auto a = numbers(actual), e = numbers(expected);
  for (const auto& [k, v] : e) {
    auto it = a.find(k);
    if (it == a.end()) {
      ADD_FAILURE() << "missing " << k;
      continue;
    }
    EXPECT_NEAR(it->second, v, 1e-9) << k;
  }
  for (const auto& [k, v] : a)
    if (!e.count(k)) ADD_FAILURE() << "unexpected " << k << " = " << v;
}

class DailyRules : public ::testing::TestWithParam<Draw> {
 protected:
  control& c() { return g.c(); }
  TimeGame g;
  rt::Random rng = constant(GetParam());
};

TEST_P(DailyRules, TheGoalOf2048) {
  const double goal[] = {2000, 4000, 6000};
  daily_content::draw_2048_goal(c(), rng);
  EXPECT_EQ(c().game_2048_daily_goal, goal[int(GetParam())]);
}

TEST_P(DailyRules, DailyBattles) {
  const Draw d = GetParam();
  using F = TitleMatchField;
  // 7 + a draw of 0..3 battles; stage 3 + round(3 i / N + a draw below 0.5), the last 6.
  const std::vector<std::vector<double>> stages = {
      {3, 3, 4, 4, 5, 5, 6}, {3, 4, 4, 4, 5, 5, 5, 6, 6}, {3, 4, 4, 4, 5, 5, 5, 6, 6, 6}};
  // The first four are free, then round(5 i + 10 (stage - 2)); the reward
  // max(round(1.5 cost), 20).
  const std::vector<std::vector<double>> costs = {
      {0, 0, 0, 0, 50, 55, 70}, {0, 0, 0, 0, 50, 55, 60, 75, 80}, {0, 0, 0, 0, 50, 55, 60, 75, 80, 85}};
  const std::vector<std::vector<double>> money = {{20, 20, 20, 20, 75, 83, 105},
                                                  {20, 20, 20, 20, 75, 83, 90, 113, 120},
                                                  {20, 20, 20, 20, 75, 83, 90, 113, 120, 128}};
  const auto& stage = stages[int(d)];
  rt::Map expected;
  write_entry(expected, count_key(EntryCount::daily_battles), double(stage.size()));
  for (std::size_t i = 0; i < stage.size(); ++i) {
    const double s = stage[i];
    const double difficulty = 0.8 + 0.1 * double(i) + real_drawn(d, 0.2);
    write_entry(expected, title_match_key(Period::daily, double(i), F::mon_id), species(c(), d, s, 1));
    write_entry(expected, title_match_key(Period::daily, double(i), F::gen), 1);
    write_entry(expected, title_match_key(Period::daily, double(i), F::difficulty), difficulty);
    write_entry(expected, title_match_key(Period::daily, double(i), F::cost), costs[int(d)][i]);
    write_entry(expected, title_match_key(Period::daily, double(i), F::reward_money), money[int(d)][i]);
    write_entry(expected, title_match_key(Period::daily, double(i), F::reward_xp), 10 * difficulty + 3 * s);
    // Stage 4 adds a second food when a draw of 0..10 is at most 3.
    const double f0 = s == 3 ? food(c(), d, 0) : s == 4 ? food(c(), d, 1) : s == 5 ? food(c(), d, 2) : food(c(), d, 3);
    const double f1 = s == 3   ? -1
                      : s == 4 ? (d == Draw::lowest ? food(c(), d, 1) : -1)
                               : food(c(), d, 2);
    write_entry(expected, title_match_key(Period::daily, double(i), F::reward_food0), f0);
    write_entry(expected, title_match_key(Period::daily, double(i), F::reward_food1), f1);
  }
  rt::Map map;
  daily_content::draw_daily_battles(c(), rng, map);
  expect_same_content(map, expected);
  EXPECT_GT(rng.scripted_left(), 0u);
}

TEST_P(DailyRules, DailyTournaments) {
  const Draw d = GetParam();
  using F = TournamentField;
  using E = EntrantField;
  // 2 + a draw of 0..1 a level.
  const int a = d == Draw::lowest ? 2 : 3;
  const double place = whole_drawn(d, 15);
  // A draw of 0..2 that is 1 moves an entrant to stage 4 or 6; only the middle one is.
  const bool moves = d == Draw::middle;
  // A draw of 0..10 below 2 adds a generation after the first tournament; only the lowest is.
  const bool older = d == Draw::lowest;
  rt::Map expected;
  write_entry(expected, count_key(EntryCount::daily_tournaments), 2 * a);
  for (int t = 0; t < 2 * a; ++t) {
    const bool second = t >= a;
    const int u = second ? t - a : t;
    for (int j = 0; j < 15; ++j) {
      double s = 5;
      if (moves && j < 5 - 2 * t) s = 4;
      if (moves && j > 10 - 3 * t) s = 6;
      const double gen = (second ? 2 : 1) + (t > 0 && older ? 1 : 0);
      const double difficulty = 0.7 + 0.2 * u + 0.3 * gen + real_drawn(d, 0.1 * u);
      write_entry(expected, entrant_key(Period::daily, t, j, E::mon_id), species(c(), d, s, gen));
      write_entry(expected, entrant_key(Period::daily, t, j, E::gen), gen);
      write_entry(expected, entrant_key(Period::daily, t, j, E::difficulty), difficulty);
      write_entry(expected, entrant_key(Period::daily, t, j, E::reward_xp),
                  20 * difficulty + 3 * s + 20 * (gen - 1));
    }
    const double cost = second ? (u == 0 ? 0 : 150 + 200 * (u - 1)) : (t == 0 ? 0 : 100 + 200 * (t - 1));
    // Level 1: rarity 2 past the first when a draw of 0..10 is below 2.
    // Level 2: past the first, 2 when a draw of 0..10 is below 7, then 3 when one of 0..30 is below 1.
    double rarity = 1;
    if (!second && t > 0 && d == Draw::lowest) rarity = 2;
    if (second && u > 0) rarity = d == Draw::lowest ? 3 : d == Draw::middle ? 2 : 1;
    write_entry(expected, tournament_key(Period::daily, t, F::cost), cost);
    write_entry(expected, tournament_key(Period::daily, t, F::medal), u == 0 ? 0 : 1);
    write_entry(expected, tournament_key(Period::daily, t, F::reward_money), (t == 0 ? 100 : 250) + cost);
    write_entry(expected, tournament_key(Period::daily, t, F::reward_xp), t == 0 ? 150 : 200);
    write_entry(expected, tournament_key(Period::daily, t, F::reward_card0), card(c(), d, rarity));
    write_entry(expected, tournament_key(Period::daily, t, F::level), second ? 1 : 0);
    write_entry(expected, tournament_key(Period::daily, t, F::min_rank), second ? 50 + 50 * u : 0);
    write_entry(expected, tournament_key(Period::daily, t, F::max_rank), second ? 0 : 50 + 50 * t);
  }
  c().tournament_daily_position.fill(9);
  rt::Map map;
  daily_content::draw_daily_tournaments(c(), rng, map);
  expect_same_content(map, expected);
  for (int t = 0; t < 6; ++t)
    EXPECT_EQ(c().tournament_daily_position[std::size_t(t)], t < 2 * a ? place : 0) << "tournament " << t;
  EXPECT_GT(rng.scripted_left(), 0u);
}

TEST_P(DailyRules, TheWeeklyBattle) {
  const Draw d = GetParam();
  using F = TitleMatchField;
  const double difficulty = 1 + real_drawn(d, 0.2);
  const double money[] = {360, 460, 560};  // round(200 x (1.8 + a draw below 1))
  rt::Map expected;
  write_entry(expected, count_key(EntryCount::weekly_battles), 1);
  write_entry(expected, title_match_key(Period::weekly, 0, F::mon_id), species(c(), d, 6, 2));
  write_entry(expected, title_match_key(Period::weekly, 0, F::gen), 2);
  write_entry(expected, title_match_key(Period::weekly, 0, F::difficulty), difficulty);
  write_entry(expected, title_match_key(Period::weekly, 0, F::cost), 200);
  write_entry(expected, title_match_key(Period::weekly, 0, F::reward_money), money[int(d)]);
  write_entry(expected, title_match_key(Period::weekly, 0, F::reward_xp), 20 * difficulty + 18 + 20);
  write_entry(expected, title_match_key(Period::weekly, 0, F::reward_food0), food(c(), d, 5));
  write_entry(expected, title_match_key(Period::weekly, 0, F::reward_food1), food(c(), d, 4));
  rt::Map map;
  daily_content::draw_weekly_battle(c(), rng, map);
  expect_same_content(map, expected);
}

TEST_P(DailyRules, WeeklyTournaments) {
  const Draw d = GetParam();
  using F = TournamentField;
  using E = EntrantField;
  const double place = whole_drawn(d, 15);
  // Every "further" chance passes with the lowest draw and none with the others.
  const double gens[3][4] = {{3, 5, 6, 6}, {1, 2, 3, 3}, {1, 2, 3, 3}};
  const double rarities[3][4] = {{3, 3, 3, 4}, {2, 3, 3, 3}, {2, 3, 3, 3}};
  const double costs[] = {500, 50, 550, 75};
  const double medals[] = {2, 3, 2, 3};
  rt::Map expected;
  write_entry(expected, count_key(EntryCount::weekly_tournaments), 4);
  for (int t = 0; t < 4; ++t) {
    const bool second = t >= 2;
    const int u = second ? t - 2 : t;
    const double gen = gens[int(d)][t];
    for (int j = 0; j < 15; ++j) {
      // Only the middle draw of 0..2 is 1.
      double s = 5;
      if (d == Draw::middle && j < 5 - 2 * t) s = 4;
      if (d == Draw::middle && j > 5 - 3 * t) s = 6;
      if (t > 0) s = d == Draw::middle && j < 5 - 2 * t ? 5 : 6;
      const double difficulty = 1.2 + (second ? 1 : 0) + 0.15 * gen + real_drawn(d, 0.05 * gen);
      write_entry(expected, entrant_key(Period::weekly, t, j, E::mon_id), species(c(), d, s, gen));
      write_entry(expected, entrant_key(Period::weekly, t, j, E::gen), gen);
      write_entry(expected, entrant_key(Period::weekly, t, j, E::difficulty), difficulty);
      write_entry(expected, entrant_key(Period::weekly, t, j, E::reward_xp),
                  20 * difficulty + 3 * s + 20 * (gen - 1));
    }
    write_entry(expected, tournament_key(Period::weekly, t, F::cost), costs[t]);
    write_entry(expected, tournament_key(Period::weekly, t, F::medal), medals[t]);
    write_entry(expected, tournament_key(Period::weekly, t, F::reward_money), costs[t] + 500);
    write_entry(expected, tournament_key(Period::weekly, t, F::reward_xp), 400 + 100 * t);
    write_entry(expected, tournament_key(Period::weekly, t, F::reward_card0), card(c(), d, rarities[int(d)][t]));
    write_entry(expected, tournament_key(Period::weekly, t, F::level), second ? 1 : 0);
    write_entry(expected, tournament_key(Period::weekly, t, F::min_rank), second ? 200 + 50 * u : 0);
    write_entry(expected, tournament_key(Period::weekly, t, F::max_rank), second ? 0 : 200 + 50 * t);
  }
  rt::Map map;
  daily_content::draw_weekly_tournaments(c(), rng, map);
  expect_same_content(map, expected);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(c().tournament_weekly_position[std::size_t(t)], place) << "tournament " << t;
  EXPECT_GT(rng.scripted_left(), 0u);
}

INSTANTIATE_TEST_SUITE_P(ConstantDraws, DailyRules, ::testing::Values(Draw::lowest, Draw::middle, Draw::highest),
                         [](const auto& info) { return draw_name(info.param); });

// The chances drawn as a whole number 0..10 against a threshold, each at
// every value of its draw: every draw answers k of 0..10 (and, from the same
// raw output, proportionally for the other ranges), and each test reads only
// the values its threshold decides.
rt::Random every_draw_at(std::uint64_t k, double n) {
  rt::Random r;
  r.script(std::vector<std::uint64_t>(100000, raw_irandom(k, n)));
  return r;
}

double stage_of(const control& c, double species) { return c.mon[std::size_t(species)].evo_stage; }
double card_rarity(const control& c, double id) { return c.bullet[std::size_t(id)].rarity; }

class DailyChances : public ::testing::TestWithParam<int> {
 protected:
  control& c() { return g.c(); }
  std::uint64_t k() const { return std::uint64_t(GetParam()); }
  TimeGame g;
};

TEST_P(DailyChances, AStageFourBattleGivesASecondFoodAtADrawOfAtMostThree) {
  rt::Random rng = every_draw_at(k(), 10);
  rt::Map map;
  daily_content::draw_daily_battles(c(), rng, map);
  rt::Random same = every_draw_at(k(), 10);
  const double second_food = k() <= 3 ? get_random_food(c(), same, 1) : -1;
  int stage_four = 0;
  const double n = read_entry(map, count_key(EntryCount::daily_battles));
  for (int i = 0; i < n; ++i) {
    if (stage_of(c(), read_entry(map, title_match_key(Period::daily, i, TitleMatchField::mon_id))) != 4) continue;
    ++stage_four;
    EXPECT_EQ(read_entry(map, title_match_key(Period::daily, i, TitleMatchField::reward_food1)), second_food)
        << "battle " << i;
  }
  EXPECT_GT(stage_four, 0);
}

TEST_P(DailyChances, DailyTournamentsGrowOlderAndRarerBelowTheirThresholds) {
  rt::Random rng = every_draw_at(k(), 10);
  rt::Map map;
  daily_content::draw_daily_tournaments(c(), rng, map);
  const int count = int(read_entry(map, count_key(EntryCount::daily_tournaments)));
  const int a = count / 2;
  for (int t = 0; t < count; ++t) {
    const bool second = t >= a;
    const int u = second ? t - a : t;
    // A generation more after the first tournament below 2.
    const double gen = (second ? 2 : 1) + (t > 0 && k() < 2 ? 1 : 0);
    for (int j = 0; j < 15; ++j)
      EXPECT_EQ(read_entry(map, entrant_key(Period::daily, t, j, EntrantField::gen)), gen) << t << " " << j;
    // Level 1: rarity 2 below 2; level 2: rarity 2 below 7 (the draw of 0..30 stays above 0 here).
    double rarity = 1;
    if (!second && t > 0 && k() < 2) rarity = 2;
    if (second && u > 0 && k() < 7) rarity = 2;
    EXPECT_EQ(card_rarity(c(), read_entry(map, tournament_key(Period::daily, t, TournamentField::reward_card0))),
              rarity)
        << "tournament " << t;
  }
}

TEST_P(DailyChances, WeeklyEntrantsGrowOlderByEachFurtherChance) {
  rt::Random rng = every_draw_at(k(), 10);
  rt::Map map;
  daily_content::draw_weekly_tournaments(c(), rng, map);
  for (int t = 0; t < 4; ++t) {
    // 1; 2 below 5; 3 below 2. After the first: 2; 3 below 5; 4 below 2; 5 below 1. Level 2 one more.
    double gen = 1;
    if (k() < 5) gen = 2;
    if (k() < 2) gen = 3;
    if (t > 0) {
      gen = 2;
      if (k() < 5) gen = 3;
      if (k() < 2) gen = 4;
      if (k() < 1) gen = 5;
    }
    if (t >= 2) gen += 1;
    for (int j = 0; j < 15; ++j)
      EXPECT_EQ(read_entry(map, entrant_key(Period::weekly, t, j, EntrantField::gen)), gen) << t << " " << j;
    // Rarity 2, 3 after the first; 3 below 2 + the level.
    const double rarity = t > 0 ? 3 : k() < 2 ? 3 : 2;
    EXPECT_EQ(card_rarity(c(), read_entry(map, tournament_key(Period::weekly, t, TournamentField::reward_card0))),
              rarity)
        << "tournament " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDrawOf0To10, DailyChances, ::testing::Range(0, 11),
                         [](const auto& info) { return "draw_" + std::to_string(info.param); });

TEST(DailyChances, TheRarestCardsAtADrawOfZeroIn0To30) {
  for (std::uint64_t k : {0, 1}) {
    TimeGame g;
    const control& c = g.c();
    // 0 or 1 of 0..30 is 0 of 0..10: the level-2 daily card is rare at least.
    rt::Random daily = every_draw_at(k, 30);
    rt::Map map;
    daily_content::draw_daily_tournaments(g.c(), daily, map);
    const int count = int(read_entry(map, count_key(EntryCount::daily_tournaments)));
    for (int t = count / 2 + 1; t < count; ++t)
      EXPECT_EQ(card_rarity(c, read_entry(map, tournament_key(Period::daily, t, TournamentField::reward_card0))),
                k == 0 ? 3 : 2)
          << "daily tournament " << t << ", draw " << k;
    rt::Random weekly = every_draw_at(k, 30);
    rt::Map week;
    daily_content::draw_weekly_tournaments(g.c(), weekly, week);
    EXPECT_EQ(card_rarity(c, read_entry(week, tournament_key(Period::weekly, 3, TournamentField::reward_card0))),
              k == 0 ? 4 : 3)
        << "draw " << k;
  }
}

}  // namespace
}  // namespace vpet
