// The day's tournaments and the week's, with their 15 opponents each and the
// player's place in every bracket, drawn into `battles_map`.
#include "pet/daily.h"
#include "pet/daily_content.h"
#include "platform/runtime/random.h"
#include "state/battles_map.h"
#include "state/game_state.h"
#include "state/random_picks.h"

namespace vpet::daily_content {

namespace {

// Both callers set every field before `put`, so these defaults do not reach the map.
struct Tournament {
  double cost = 0;
  double medal = medal_daily_minor;
  double reward_money = 0;
  double reward_xp = 0;
  double reward_card0 = -1;
  double level = 0;  // 0 the first level, 1 the second
  double min_rank = 0;  // 0: no bound
  double max_rank = 0;
};

// Stage 5 is what an entrant keeps when no draw moves it. The stage is not written to the map; it
// only steers the choice of species and the experience.
struct Entrant {
  double stage = 5;
  double gen = 1;
  double mon_id = 0;
  double difficulty = 0;
  double reward_xp = 0;
};

void put(rt::Map& map, Period period, int t, const Tournament& m) {
  using F = TournamentField;
  write_entry(map, tournament_key(period, t, F::cost), m.cost);
  write_entry(map, tournament_key(period, t, F::medal), m.medal);
  write_entry(map, tournament_key(period, t, F::reward_money), m.reward_money);
  write_entry(map, tournament_key(period, t, F::reward_xp), m.reward_xp);
  write_entry(map, tournament_key(period, t, F::reward_card0), m.reward_card0);
  write_entry(map, tournament_key(period, t, F::level), m.level);
  write_entry(map, tournament_key(period, t, F::min_rank), m.min_rank);
  write_entry(map, tournament_key(period, t, F::max_rank), m.max_rank);
}

void put(rt::Map& map, Period period, int t, int j, const Entrant& e) {
  using F = EntrantField;
  write_entry(map, entrant_key(period, t, j, F::mon_id), e.mon_id);
  write_entry(map, entrant_key(period, t, j, F::gen), e.gen);
  write_entry(map, entrant_key(period, t, j, F::difficulty), e.difficulty);
  write_entry(map, entrant_key(period, t, j, F::reward_xp), e.reward_xp);
}

// The champion's card: any type, not leaning to the player's monster.
double draw_card(const GameState& c, rt::Random& rng, double rarity) {
  return get_random_card(c, c, rng, CardJudge{}, rarity, -1, 0, 0);
}

Entrant draw_daily_entrant(const GameState& c, rt::Random& rng, int t, int u, bool second_level, int j) {
  Entrant e;
  // The rules name the tournament's index t, also at the second level.
  if (j < 5 - 2 * t && rng.irandom(2) == 1) e.stage = 4;
  // One outcome of three passes. For t = 0 entrants 0 to 4 may drop to stage 4 and 11 to 14 may
  // rise to 6; as t grows the first range shrinks and the second widens. With t at most 5 the two
  // ranges do not overlap.
  if (j > 10 - 3 * t && rng.irandom(2) == 1) e.stage = 6;
  e.gen = second_level ? 2 : 1;
  if (t > 0 && rng.irandom(10) < 2) e.gen += 1;
  e.mon_id = get_random_monster_id(c, rng, e.stage, e.gen);
  // Uses the place u within the level, so a level's opening tournament has no random spread: u = 0
  // at generation 1 gives 1.0, and at stage 5 that earns 20 + 15 = 35 experience.
  const double d = 0.7 + 0.2 * u + 0.3 * e.gen;
  e.difficulty = d + rng.random(0.1 * u);
  e.reward_xp = 20 * e.difficulty + 3 * e.stage + 20 * (e.gen - 1);
  return e;
}

Entrant draw_weekly_entrant(const GameState& c, rt::Random& rng, int t, bool second_level, int j) {
  Entrant e;
  if (j < 5 - 2 * t && rng.irandom(2) == 1) e.stage = 4;
  if (j > 5 - 3 * t && rng.irandom(2) == 1) e.stage = 6;
  // After the first tournament the field is older; the draws above are made all the same.
  if (t > 0) {
    e.stage = 6;
    // In tournament 1 entrants 0 to 2 may fall back to stage 5, in tournament 2 only entrant 0,
    // and in tournament 3 none.
    if (j < 5 - 2 * t && rng.irandom(2) == 1) e.stage = 5;
  }
  // Each "further" chance is its own draw, always made; a pass overrides.
  e.gen = 1;
  // The last pass wins: an entrant that passes both tests is of generation 3, not 2.
  if (rng.irandom(10) < 5) e.gen = 2;
  if (rng.irandom(10) < 2) e.gen = 3;
  if (t > 0) {
    e.gen = 2;
    if (rng.irandom(10) < 5) e.gen = 3;
    if (rng.irandom(10) < 2) e.gen = 4;
    if (rng.irandom(10) < 1) e.gen = 5;
  }
  if (second_level) e.gen += 1;
  e.mon_id = get_random_monster_id(c, rng, e.stage, e.gen);
  // At the second level a generation of 3 gives 1.2 + 1 + 0.45 = 2.65, plus up to 0.15 at random.
  const double d = 1.2 + (second_level ? 1 : 0) + 0.15 * e.gen;
  e.difficulty = d + rng.random(0.05 * e.gen);
  e.reward_xp = 20 * e.difficulty + 3 * e.stage + 20 * (e.gen - 1);
  return e;
}

}  // namespace

void draw_daily_tournaments(GameState& c, rt::Random& rng, rt::Map& map) {
  // Two or three tournaments per level. The first half of the indices is the first level, the
  // second half the second, and u counts from 0 again within each.
  const int per_level = 2 + static_cast<int>(rng.irandom(1));
  const int count = 2 * per_level;
  write_entry(map, count_key(EntryCount::daily_tournaments), count);
  for (int t = 0; t < count; ++t) {
    const bool second_level = t >= per_level;
    const int u = second_level ? t - per_level : t;
    // A place from 0 to the bracket size less one. The index t can reach 5, so the array needs at
    // least six places.
    c.tournament_daily_position[std::size_t(t)] = rng.irandom(tournament_bracket_size - 1);
    // All entrants are drawn before the tournament's own card; swapping the two would change what
    // the same seed yields.
    for (int j = 0; j < tournament_entrant_count; ++j)
      put(map, Period::daily, t, j, draw_daily_entrant(c, rng, t, u, second_level, j));

    Tournament m;
    m.level = second_level ? 1 : 0;
    // First level: 0, 100, 300. Second level: 0, 150, 350.
    if (!second_level)
      m.cost = t == 0 ? 0 : 100 + 200 * (t - 1);
    else
      m.cost = u == 0 ? 0 : 150 + 200 * (u - 1);

    double rarity = rarity_uncommon;
    if (!second_level) {
      if (t > 0 && rng.irandom(10) < 2) rarity = rarity_rare;
    } else if (u > 0) {
      // Both draws are made for each later second-level tournament: 7 of 11 give a rare card, and
      // 1 of 31 overrides that with a super rare one.
      if (rng.irandom(10) < 7) rarity = rarity_rare;
      if (rng.irandom(30) < 1) rarity = rarity_super_rare;
    }
    m.reward_card0 = draw_card(c, rng, rarity);

    // Goes by t, not u: only the day's very first tournament pays the lower sums, while the free
    // opener of the second level pays 250.
    m.reward_money = t == 0 ? 100 + m.cost : 250 + m.cost;
    m.reward_xp = t == 0 ? 150 : 200;
    m.medal = u == 0 ? medal_daily_minor : medal_daily_major;
    // The bounds meet from both sides: at most rank 50, 100, 150 at the first level, at least 50,
    // 100, 150 at the second. A 0 leaves that side open.
    if (!second_level) {
      m.min_rank = 0;
      m.max_rank = 50 + 50 * t;
    } else {
      m.min_rank = 50 + 50 * u;
      m.max_rank = 0;
    }
    put(map, Period::daily, t, m);
  }
  // Places of tournaments the day does not hold stay at their start value.
  for (std::size_t t = std::size_t(count); t < c.tournament_daily_position.size(); ++t)
    c.tournament_daily_position[t] = 0;
}

void draw_weekly_tournaments(GameState& c, rt::Random& rng, rt::Map& map) {
  write_entry(map, count_key(EntryCount::weekly_tournaments), weekly_tournament_count);
  for (int t = 0; t < weekly_tournament_count; ++t) {
    const bool second_level = t >= 2;
    const int u = second_level ? t - 2 : t;
    c.tournament_weekly_position[std::size_t(t)] = rng.irandom(tournament_bracket_size - 1);
    for (int j = 0; j < tournament_entrant_count; ++j)
      put(map, Period::weekly, t, j, draw_weekly_entrant(c, rng, t, second_level, j));

    Tournament m;
    m.level = second_level ? 1 : 0;
    // Each test that holds replaces the cost set before it: 500, 50, 550 and 75 for t = 0 to 3.
    // The money reward is 500 above each.
    m.cost = 500;
    if (t > 0) m.cost = 50 + 500 * (t - 1);
    if (t > 2) m.cost = 75 + 500 * (t - 3);

    double rarity = rarity_rare;
    if (t > 0) rarity = rarity_super_rare;
    // This can change the result only for t = 0, since later tournaments already start at super
    // rare; the draw is made for them too and keeps the sequence the same.
    if (rng.irandom(10) < 2 + m.level) rarity = rarity_super_rare;
    if (t == 3 && rng.irandom(30) < 1) rarity = rarity_ultra_rare;
    m.reward_card0 = draw_card(c, rng, rarity);

    m.reward_money = m.cost + 500;
    m.reward_xp = 400 + 100 * t;
    // Tournaments 0 and 2 are the openers of their levels and give the minor medal.
    m.medal = (t == 0 || t == 2) ? medal_weekly_minor : medal_weekly_major;
    if (!second_level) {
      m.min_rank = 0;
      m.max_rank = 200 + 50 * t;
    } else {
      m.min_rank = 200 + 50 * u;
      m.max_rank = 0;
    }
    put(map, Period::weekly, t, m);
  }
}

}  // namespace vpet::daily_content
