/*
 * Sets a test clock, runs generate_daily and checks what it leaves in the control: entries of
 * battles_map, the tournament positions, the 2048 goal and the water grid. The check_ functions
 * hold the rules for one date, and check_content runs them together for a long row of dates.
 * Further tests compare two runs on one date or within one week, script the first random draws,
 * and look at the seed left behind. The day and week keys and get_random_monster_id are also
 * tested on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "pet/daily.h"
#include "pet/time_fixture.h"
#include "pet/world_map.h"
#include "platform/calendar/calendar.h"
#include "state/battles_map.h"
#include "state/day_keys.h"

namespace vpet {
namespace {

// Reads an entry that must exist. A missing one is reported here and the caller goes on with -999;
// food_rarity then reads that as no food, so this EXPECT may be the only sign of the gap.
double key(const control& c, const BattlesKey& k) {
  EXPECT_NE(find_entry(c.battles_map, k), nullptr) << k.text();
  return read_entry(c.battles_map, k, -999);
}

double stage_of(const control& c, double species) { return c.mon[std::size_t(species)].evo_stage; }
// A negative id stands for no item. Its rarity of -1 keeps it apart from the real rarity 0, and
// the catalogue isn't indexed with it.
double food_rarity(const control& c, double id) { return id < 0 ? -1 : c.food[std::size_t(id)].rarity; }
double card_rarity(const control& c, double id) { return id < 0 ? -1 : c.bullet[std::size_t(id)].rarity; }

// Ids and counts are held as doubles, so a range check alone would let 7.5 through. Negative whole
// numbers pass, so callers test the range too.
bool whole(double v) { return v == std::floor(v); }

// A species fit for an opponent of `stage` and `gen`; 0 stands for none.
void expect_species(const control& c, double species, double gen, const std::string& where) {
  ASSERT_TRUE(species >= 0 && species < double(c.mon.size()) && whole(species)) << where;
  if (species == 0) return;
  // Strictly below: a species with min_gen 1 fits generation 2 but not generation 1.
  EXPECT_LT(c.mon[std::size_t(species)].min_gen, gen) << where;
}

// The index i sets the difficulty band and part of the price, while the stage of the drawn species
// decides the food and the rest of the price, so the species is read first.
void check_daily_battles(const control& c) {
  const double n = read_entry(c.battles_map, count_key(EntryCount::daily_battles), -1);
  ASSERT_TRUE(n >= 7 && n <= 10 && whole(n)) << n;
  for (int i = 0; i < n; ++i) {
    const std::string where = "daily battle " + std::to_string(i);
    const double species = key(c, title_match_key(Period::daily, i, TitleMatchField::mon_id));
    const double gen = key(c, title_match_key(Period::daily, i, TitleMatchField::gen));
    EXPECT_EQ(gen, 1) << where;
    expect_species(c, species, gen, where);
    ASSERT_NE(species, 0) << where << ": every stage has a first-generation species";
    const double stage = stage_of(c, species);
    EXPECT_TRUE(stage >= 3 && stage <= 6) << where;
    if (i == n - 1) { EXPECT_EQ(stage, 6) << where; }
    const double difficulty = key(c, title_match_key(Period::daily, i, TitleMatchField::difficulty));
    // Each band is 0.2 wide and moves up by 0.1 per battle, so neighbours overlap: battle 3 lies
    // between 1.1 and 1.3. The 1e-12 absorbs rounding in the sums.
    EXPECT_GE(difficulty, 0.8 + 0.1 * i - 1e-12) << where;
    EXPECT_LT(difficulty, 1.0 + 0.1 * i + 1e-12) << where;
    const double cost = key(c, title_match_key(Period::daily, i, TitleMatchField::cost));
    // Battle 6 against stage 6 costs 5 * 6 + 10 * 4 = 70 and pays 1.5 times that, 105. The four
    // free battles pay the minimum of 20.
    EXPECT_EQ(cost, i < 4 ? 0 : 5 * i + 10 * (stage - 2)) << where;
    EXPECT_EQ(key(c, title_match_key(Period::daily, i, TitleMatchField::reward_money)), std::max(std::round(1.5 * cost), 20.0)) << where;
    EXPECT_NEAR(key(c, title_match_key(Period::daily, i, TitleMatchField::reward_xp)), 10 * difficulty + 3 * stage, 1e-9) << where;
    const double f0 = food_rarity(c, key(c, title_match_key(Period::daily, i, TitleMatchField::reward_food0)));
    const double f1 = food_rarity(c, key(c, title_match_key(Period::daily, i, TitleMatchField::reward_food1)));
    // Here -1 means an empty slot. Only stage 4 leaves a choice: its second slot may be empty or
    // hold a food of rarity 1.
    if (stage == 3) { EXPECT_TRUE(f0 == 0 && f1 == -1) << where; }
    if (stage == 4) { EXPECT_TRUE(f0 == 1 && (f1 == -1 || f1 == 1)) << where; }
    if (stage == 5) { EXPECT_TRUE(f0 == 2 && f1 == 2) << where; }
    if (stage == 6) { EXPECT_TRUE(f0 == 3 && f1 == 2) << where; }
  }
}

void check_daily_tournaments(const control& c) {
  const double count = read_entry(c.battles_map, count_key(EntryCount::daily_tournaments), -1);
  ASSERT_TRUE(count == 4 || count == 6) << count;
  const int a = int(count) / 2;
  for (int t = 0; t < count; ++t) {
    const std::string where = "daily tournament " + std::to_string(t);
    const bool second = t >= a;
    // Rules go by t, the place in the whole list, or by u, the place within its half. With 6
    // tournaments a is 3, so t = 4 has u = 1; with 4 tournaments t = 3 has it.
    const int u = second ? t - a : t;
    const double pos = c.tournament_daily_position[std::size_t(t)];
    EXPECT_TRUE(pos >= 0 && pos <= 15 && whole(pos)) << where;
    for (int j = 0; j < tournament_entrant_count; ++j) {
      const std::string who = where + " entrant " + std::to_string(j);
      const double gen = key(c, entrant_key(Period::daily, t, j, EntrantField::gen));
      const double lowest = second ? 2 : 1;
      // The very first tournament stays at generation 1. Later ones may go one above the lowest of
      // their half, so the second half holds generations 2 and 3.
      EXPECT_TRUE(gen == lowest || (t > 0 && gen == lowest + 1)) << who << " gen " << gen;
      const double species = key(c, entrant_key(Period::daily, t, j, EntrantField::mon_id));
      expect_species(c, species, gen, who);
      ASSERT_NE(species, 0) << who;
      const double stage = stage_of(c, species);
      // Stage 4 is confined to low j and stage 6 to high j, and both limits drop as t grows. At t
      // = 1 stage 4 needs j < 3 and stage 6 needs j > 7; from t = 3 on stage 4 can't occur.
      EXPECT_TRUE(stage == 5 || (stage == 4 && j < 5 - 2 * t) || (stage == 6 && j > 10 - 3 * t)) << who;
      const double difficulty = key(c, entrant_key(Period::daily, t, j, EntrantField::difficulty));
      // With u = 1 and generation 2 the base is 0.7 + 0.2 + 0.6 = 1.5 and the spread 0.1. At u = 0
      // the spread is zero, so the generation alone fixes the difficulty.
      const double base = 0.7 + 0.2 * u + 0.3 * gen;
      EXPECT_GE(difficulty, base - 1e-12) << who;
      EXPECT_LE(difficulty, base + 0.1 * u + 1e-12) << who;
      EXPECT_NEAR(key(c, entrant_key(Period::daily, t, j, EntrantField::reward_xp)), 20 * difficulty + 3 * stage + 20 * (gen - 1),
                  1e-9)
          << who;
    }
    const double cost = key(c, tournament_key(Period::daily, t, TournamentField::cost));
    const double costs_first[] = {0, 100, 300};
    const double costs_second[] = {0, 150, 350};
    EXPECT_EQ(cost, second ? costs_second[u] : costs_first[u]) << where;
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::level)), second ? 1 : 0) << where;
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::medal)), u == 0 ? medal_daily_minor : medal_daily_major) << where;
    // The cost comes back on top of the prize: t = 1 costs 100 and pays 350. The prize goes by t,
    // so the free tournament that opens the second half still pays 250.
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::reward_money)), (t == 0 ? 100 : 250) + cost) << where;
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::reward_xp)), t == 0 ? 150 : 200) << where;
    // The first half has upper limits of 50, 100 and 150, the second half has lower limits in the
    // same steps, and the opposite limit is stored as 0.
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::min_rank)), second ? 50 + 50 * u : 0) << where;
    EXPECT_EQ(key(c, tournament_key(Period::daily, t, TournamentField::max_rank)), second ? 0 : 50 + 50 * t) << where;
    const double card = key(c, tournament_key(Period::daily, t, TournamentField::reward_card0));
    ASSERT_GE(card, 0) << where;
    EXPECT_EQ(c.bullet[std::size_t(card)].is_unobtainable, 0) << where;
    const double r = card_rarity(c, card);
    if (!second) EXPECT_TRUE(r == 1 || (t > 0 && r == 2)) << where << " rarity " << r;
    else EXPECT_TRUE(r == 1 || (u > 0 && (r == 2 || r == 3))) << where << " rarity " << r;
  }
  // Places past the count must be 0, so a day with 4 tournaments can't keep positions from an
  // earlier day with 6.
  for (std::size_t t = std::size_t(count); t < c.tournament_daily_position.size(); ++t)
    EXPECT_EQ(c.tournament_daily_position[t], 0) << "unused place " << t;
}

void check_weekly(const control& c) {
  EXPECT_EQ(read_entry(c.battles_map, count_key(EntryCount::weekly_battles), -1), 1);
  const double species = key(c, title_match_key(Period::weekly, 0, TitleMatchField::mon_id));
  expect_species(c, species, 2, "weekly battle");
  ASSERT_NE(species, 0);
  EXPECT_EQ(stage_of(c, species), 6);
  EXPECT_EQ(key(c, title_match_key(Period::weekly, 0, TitleMatchField::gen)), 2);
  const double difficulty = key(c, title_match_key(Period::weekly, 0, TitleMatchField::difficulty));
  EXPECT_TRUE(difficulty >= 1 && difficulty < 1.2) << difficulty;
  EXPECT_EQ(key(c, title_match_key(Period::weekly, 0, TitleMatchField::cost)), 200);
  const double money = key(c, title_match_key(Period::weekly, 0, TitleMatchField::reward_money));
  EXPECT_TRUE(money >= 360 && money <= 560 && whole(money)) << money;
  // The 18 is 3 * 6 for the stage checked above and the last 20 belongs to generation 2, so a
  // difficulty of 1.1 gives 60.
  EXPECT_NEAR(key(c, title_match_key(Period::weekly, 0, TitleMatchField::reward_xp)), 20 * difficulty + 18 + 20, 1e-9);
  EXPECT_EQ(food_rarity(c, key(c, title_match_key(Period::weekly, 0, TitleMatchField::reward_food0))), 5);
  EXPECT_EQ(food_rarity(c, key(c, title_match_key(Period::weekly, 0, TitleMatchField::reward_food1))), 4);

  EXPECT_EQ(read_entry(c.battles_map, count_key(EntryCount::weekly_tournaments), -1), 4);
  // Indexed by tournament: places 0 and 1 have an upper rank limit and level 0, places 2 and 3 a
  // lower limit and level 1.
  const double costs[] = {500, 50, 550, 75};
  const double medals[] = {2, 3, 2, 3};
  const double min_ranks[] = {0, 0, 200, 250};
  const double max_ranks[] = {200, 250, 0, 0};
  for (int t = 0; t < 4; ++t) {
    const std::string where = "weekly tournament " + std::to_string(t);
    const double pos = c.tournament_weekly_position[std::size_t(t)];
    EXPECT_TRUE(pos >= 0 && pos <= 15 && whole(pos)) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::cost)), costs[t]) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::medal)), medals[t]) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::min_rank)), min_ranks[t]) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::max_rank)), max_ranks[t]) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::level)), t >= 2 ? 1 : 0) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::reward_money)), costs[t] + 500) << where;
    EXPECT_EQ(key(c, tournament_key(Period::weekly, t, TournamentField::reward_xp)), 400 + 100 * t) << where;
    const double r = card_rarity(c, key(c, tournament_key(Period::weekly, t, TournamentField::reward_card0)));
    // Rarity 3 is allowed at each place; only the first may give 2 instead, and only the last 4.
    EXPECT_TRUE(r == 3 || (t == 0 && r == 2) || (t == 3 && r == 4)) << where << " rarity " << r;
    for (int j = 0; j < tournament_entrant_count; ++j) {
      const std::string who = where + " entrant " + std::to_string(j);
      const double gen = key(c, entrant_key(Period::weekly, t, j, EntrantField::gen));
      const double lo = t == 0 ? 1 : t == 1 ? 2 : 3;
      const double hi = t == 0 ? 3 : t == 1 ? 5 : 6;
      EXPECT_TRUE(gen >= lo && gen <= hi && whole(gen)) << who << " gen " << gen;
      const double s = key(c, entrant_key(Period::weekly, t, j, EntrantField::mon_id));
      expect_species(c, s, gen, who);
      ASSERT_NE(s, 0) << who;
      const double stage = stage_of(c, s);
      // In the first tournament entrant 5 is bound to stage 5, as 4 needs a lower j and 6 a higher
      // one. Elsewhere stage 5 needs j < 3 at t = 1 and j < 1 at t = 2, so t = 3 is stage 6
      // throughout.
      if (t == 0)
        EXPECT_TRUE(stage == 5 || (stage == 4 && j < 5) || (stage == 6 && j > 5)) << who;
      else
        EXPECT_TRUE(stage == 6 || (stage == 5 && j < 5 - 2 * t)) << who;
      const double difficulty = key(c, entrant_key(Period::weekly, t, j, EntrantField::difficulty));
      // At t = 2 generation 3 gives 1.2 + 1 + 0.45 = 2.65, and the spread of 0.05 * 3 allows up to
      // 2.8.
      const double base = 1.2 + (t >= 2 ? 1 : 0) + 0.15 * gen;
      EXPECT_GE(difficulty, base - 1e-12) << who;
      EXPECT_LE(difficulty, base + 0.05 * gen + 1e-12) << who;
      EXPECT_NEAR(key(c, entrant_key(Period::weekly, t, j, EntrantField::reward_xp)),
                  20 * difficulty + 3 * stage + 20 * (gen - 1), 1e-9)
          << who;
    }
  }
}

void check_world_map(const control& c) {
  // The eight points lie where one of the layouts puts them.
  int matches = 0;
  for (int l = 0; l < 5; ++l) {
    bool all = true;
    for (int n = 0; n < 8; ++n)
      all = all && key(c, map_point_key(n, MapPointField::i)) == world_map_points[l][n][0] &&
            key(c, map_point_key(n, MapPointField::j)) == world_map_points[l][n][1];
    matches += all ? 1 : 0;
  }
  // Zero matches would mean points mixed from several layouts or from none; two would mean that
  // layouts coincide.
  EXPECT_EQ(matches, 1);
  for (int n = 0; n < 8; ++n) {
    const double seed = key(c, map_point_key(n, MapPointField::battle_seed));
    EXPECT_TRUE(seed >= 0 && seed <= 100 && whole(seed)) << n;
  }
}

void check_content(control& c) {
  // Names the date in failures of the nested checks, which run the same lines for each date.
  SCOPED_TRACE("day key " + rt::num_to_string(c.tournament_daily_date));
  const double goal = c.game_2048_daily_goal;
  EXPECT_TRUE(goal >= 2000 && goal <= 6000 && std::fmod(goal, 100) == 0) << goal;
  check_daily_battles(c);
  check_daily_tournaments(c);
  check_weekly(c);
  check_world_map(c);
}

TEST(DailyContent, EveryDateGivesContentWithinItsRules) {
  TimeGame g;
  const double first = *parse_datetime("2024-11-20 09:30:00");
  for (int d = 0; d < 300; ++d) {
    // The fraction shifts the time of day along with the date. One game serves the whole loop, so
    // each pass after the first also has to replace older content.
    g.rig.clock().set(first + d * 1.37);
    generate_daily(g.c(), g.w());
    EXPECT_EQ(g.c().tournament_daily_date, get_day_key(g.now()));
    EXPECT_EQ(g.c().tournament_weekly_date, get_week_key(g.now()));
    check_content(g.c());
    // An ASSERT in a helper ends only that helper, so the loop must stop itself after a fatal
    // failure.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// Copies the entries whose key starts with the prefix into an ordered map, so that a whole group
// can be compared as one value.
std::map<std::string, double> numbers(const rt::Map& m, std::string_view prefix = "") {
  std::map<std::string, double> out;
  for (const auto& [k, v] : m)
    if (k.compare(0, prefix.size(), prefix) == 0) out[k] = v.num();
  return out;
}

TEST(DailyContent, TheSameDateGivesTheSameContentWhateverTheGeneratorHeld) {
  TimeGame g;
  control& c = g.c();
  generate_daily(c, g.w());
  const auto first = numbers(c.battles_map);
  const auto daily_places = c.tournament_daily_position;
  const auto weekly_places = c.tournament_weekly_position;
  const double goal = c.game_2048_daily_goal;
  // Moves the generator on by 17 draws. The content can only repeat if generate_daily doesn't
  // depend on where the generator stood.
  for (int i = 0; i < 17; ++i) g.w().rng.irandom(1000);
  // A stray entry that survived the second run would make the comparison with first fail.
  c.battles_map.set("left_over", 1);
  generate_daily(c, g.w());
  EXPECT_EQ(numbers(c.battles_map), first);
  EXPECT_EQ(c.tournament_daily_position, daily_places);
  EXPECT_EQ(c.tournament_weekly_position, weekly_places);
  EXPECT_EQ(c.game_2048_daily_goal, goal);
}

TEST(DailyContent, TwoDaysOfOneWeekShareTheWeeksContentAndWater) {
  // Monday 13 and Saturday 18 January 2025: one week of one month.
  TimeGame g;
  control& c = g.c();
  g.rig.clock().set(*parse_datetime("2025-01-13 08:00:00"));
  generate_daily(c, g.w());
  // The copies are taken before the clock moves, because the second run writes to the same
  // control.
  const auto weekly = numbers(c.battles_map, "weekly_");
  const auto map = numbers(c.battles_map, "world_map_");
  const auto daily = numbers(c.battles_map, "daily_");
  const auto places = c.tournament_weekly_position;
  const rt::Grid water = c.world_base_grid;
  g.rig.clock().set(*parse_datetime("2025-01-18 21:00:00"));
  generate_daily(c, g.w());
  EXPECT_EQ(c.tournament_weekly_date, get_week_key(*parse_datetime("2025-01-13 08:00:00")));
  EXPECT_EQ(numbers(c.battles_map, "weekly_"), weekly);
  EXPECT_EQ(numbers(c.battles_map, "world_map_"), map);
  EXPECT_EQ(c.tournament_weekly_position, places);
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 12; ++col) EXPECT_EQ(c.world_base_grid.get(col, row), water.get(col, row));
  // Without this, a generator that ignored the clock would pass the comparisons above.
  EXPECT_NE(numbers(c.battles_map, "daily_"), daily) << "the days themselves differ";
}

TEST(DailyContent, TheGoalAndTheBattleCountComeFirstFromTheDayKey) {
  struct Case {
    // Both draws include their upper bounds, 40 and 3. The goal is 2000 + 100 * goal_draw and the
    // count 7 + count_draw, so 13 and 1 give 3300 and 8.
    std::uint64_t goal_draw, count_draw;
    double goal, count;
  };
  for (const Case& k : {Case{0, 0, 2000, 7}, Case{40, 3, 6000, 10}, Case{13, 1, 3300, 8}}) {
    TimeGame g;
    // The order is part of the contract: a new draw placed before these two would take the goal's
    // number and shift both results.
    g.script({raw_irandom(k.goal_draw, 40), raw_irandom(k.count_draw, 3)});
    generate_daily(g.c(), g.w());
    EXPECT_EQ(g.c().game_2048_daily_goal, k.goal);
    EXPECT_EQ(read_entry(g.c().battles_map, count_key(EntryCount::daily_battles)), k.count);
    check_daily_battles(g.c());
  }
}

TEST(DailyContent, LeavesTheGeneratorOnAFreshSeed) {
  TimeGame g;
  generate_daily(g.c(), g.w());
  // The game pins its fresh seeds (12345, then 12346, ...): the generator
  // must stand on one of them, not on the day's or the week's seed.
  bool on_fresh_seed = false;
  // Tries seeds 12345 to 17344, as the test doesn't fix how many were used. An equal state also
  // means that nothing was drawn after the last seeding.
  for (std::int64_t k = 0; k < 5000 && !on_fresh_seed; ++k) {
    rt::Random fresh;
    fresh.seed(12345 + k);
    on_fresh_seed = g.w().rng.state() == fresh.state();
  }
  EXPECT_TRUE(on_fresh_seed);
}

TEST(DailyContent, DayAndWeekKeys) {
  struct Case {
    const char* when;
    double day, week;
  };
  // A day key is year * 1000 + month * 100 + day, so months from 10 on carry into the year: 3
  // November 2024 gives 2024000 + 1100 + 3 = 2025103. A week key has the number of Sundays so far
  // that year in place of the day.
  for (const Case& k : {Case{"2025-01-15 12:00:00", 2025115, 2025102},
                        Case{"2025-01-04 12:00:00", 2025104, 2025100},   // before the first Sunday
                        Case{"2025-01-05 00:00:00", 2025105, 2025101},   // the first Sunday
                        Case{"2024-11-03 10:00:00", 2025103, 2024000 + 1100 + 44},
                        Case{"2025-12-31 23:59:59", 2026231, 2025000 + 1200 + 52}}) {
    const double dt = *parse_datetime(k.when);
    EXPECT_EQ(get_day_key(dt), k.day) << k.when;
    EXPECT_EQ(get_week_key(dt), k.week) << k.when;
  }
}

// --- get_random_monster_id --------------------------------------------------------------

TEST(RandomMonsterId, DrawsAmongTheStageWithAMinimumGenerationBelowTheAsked) {
  Catalogues cat;
  const auto row = [](double stage, double min_gen) {
    MonRow r;
    r.evo_stage = stage;
    r.min_gen = min_gen;
    return r;
  };
  // The position is the species id, and id 0 doubles as the answer for none. Stage 5 sits at 1, 3
  // and 4 with minimum generations 0, 2 and 1.
  cat.mon = {row(0, 0), row(5, 0), row(4, 0), row(5, 2), row(5, 1), row(6, 2)};
  struct Case {
    double stage, gen;
    // The bound is one less than the number of candidates. For stage 5 and generation 3 these are
    // 1, 3 and 4, so the bound is 2 and pick 1 gives species 3.
    std::uint64_t pick, of;  // the scripted irandom(of)
    double species;
  };
  for (const Case& k : {Case{5, 1, 0, 0, 1}, Case{5, 2, 1, 1, 4}, Case{5, 2, 0, 1, 1}, Case{5, 3, 1, 2, 3},
                        Case{5, 3, 2, 2, 4}, Case{4, 1, 0, 0, 2}}) {
    rt::Random rng;
    rng.script({raw_irandom(k.pick, double(k.of))});
    EXPECT_EQ(get_random_monster_id(cat, rng, k.stage, k.gen), k.species) << k.stage << " " << k.gen;
    EXPECT_EQ(rng.draws(), 1u) << "one draw, also for a lone candidate";
  }
  // Species 5 is the only one of stage 6 and its minimum of 2 isn't below 2; stage 3 has no row at
  // all. With no candidate the generator stays untouched.
  for (auto [stage, gen] : {std::pair{6.0, 2.0}, std::pair{3.0, 5.0}}) {
    rt::Random rng;
    EXPECT_EQ(get_random_monster_id(cat, rng, stage, gen), 0) << stage;
    EXPECT_EQ(rng.draws(), 0u);
  }
}

TEST(RandomMonsterId, AMinimumGenerationOfTwoNeedsGenerationThree) {
  TimeGame g;
  const control& c = g.c();
  std::set<double> for_gen2, for_gen3;
  rt::Random rng;
  rng.seed(7);
  // The fixed seed makes the run repeatable. The checks below work both ways, so the draws must be
  // many enough to show each allowed species at least once.
  for (int i = 0; i < 2000; ++i) {
    for_gen2.insert(get_random_monster_id(c, rng, 6, 2));
    for_gen3.insert(get_random_monster_id(c, rng, 6, 3));
  }
  bool any_gen2_species = false;
  for (std::size_t id = 0; id < c.mon.size(); ++id) {
    if (c.mon[id].evo_stage != 6) continue;
    const bool allowed2 = c.mon[id].min_gen < 2;
    EXPECT_EQ(for_gen2.count(double(id)) == 1, allowed2) << "species " << id;
    EXPECT_EQ(for_gen3.count(double(id)) == 1, c.mon[id].min_gen < 3) << "species " << id;
    // Only a species with a minimum of exactly 2 separates the two sets; without one, a wrong
    // limit would go unnoticed.
    any_gen2_species = any_gen2_species || c.mon[id].min_gen == 2;
  }
  EXPECT_TRUE(any_gen2_species) << "the catalogue has stage-6 species of a later generation";
}

}  // namespace
}  // namespace vpet
