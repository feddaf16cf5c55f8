// The day's title matches and the week's, drawn into `battles_map`.
#include <algorithm>

#include "pet/daily.h"
#include "pet/daily_content.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/random.h"
#include "state/battles_map.h"
#include "state/game_state.h"
#include "state/random_picks.h"

namespace vpet::daily_content {

namespace {

// Gathers one battle's values while they are drawn, before `put` writes them. A food slot that
// gets no draw keeps -1, as the second one does at stage 3.
struct TitleMatch {
  double mon_id = 0;
  double gen = 1;
  double difficulty = 0;
  double cost = 0;
  double reward_money = 0;
  double reward_xp = 0;
  double reward_food0 = -1;
  double reward_food1 = -1;
};

// Writes all eight entries each time, -1 foods included, so a battle's set of keys is complete
// whatever its stage.
void put(rt::Map& map, Period period, int i, const TitleMatch& m) {
  using F = TitleMatchField;
  write_entry(map, title_match_key(period, i, F::mon_id), m.mon_id);
  write_entry(map, title_match_key(period, i, F::gen), m.gen);
  write_entry(map, title_match_key(period, i, F::difficulty), m.difficulty);
  write_entry(map, title_match_key(period, i, F::cost), m.cost);
  write_entry(map, title_match_key(period, i, F::reward_money), m.reward_money);
  write_entry(map, title_match_key(period, i, F::reward_xp), m.reward_xp);
  write_entry(map, title_match_key(period, i, F::reward_food0), m.reward_food0);
  write_entry(map, title_match_key(period, i, F::reward_food1), m.reward_food1);
}

// Better foods for older opponents, and from stage 4 on for a higher generation.
void draw_foods(const Catalogues& cat, rt::Random& rng, TitleMatch& m, double stage) {
  const bool older = m.gen > 1;
  if (stage == 3) {
    m.reward_food0 = get_random_food(cat, rng, rarity_common);
  } else if (stage == 4) {
    m.reward_food0 = get_random_food(cat, rng, rarity_uncommon);
    // `irandom` includes its upper bound, so 0 to 3 out of 0 to 10 gives a second food in 4 of 11
    // cases.
    if (rng.irandom(10) <= 3) m.reward_food1 = get_random_food(cat, rng, rarity_uncommon);
    // The rare food replaces the uncommon one already drawn; that first draw still moves the
    // generator on.
    if (older) m.reward_food0 = get_random_food(cat, rng, rarity_rare);
  } else if (stage == 5) {
    const double rarity = older ? rarity_super_rare : rarity_rare;
    m.reward_food0 = get_random_food(cat, rng, rarity);
    m.reward_food1 = get_random_food(cat, rng, rarity);
  } else if (stage == 6) {
    m.reward_food0 = get_random_food(cat, rng, older ? rarity_ultra_rare : rarity_super_rare);
    m.reward_food1 = get_random_food(cat, rng, older ? rarity_super_rare : rarity_rare);
  }
}

}  // namespace

void draw_2048_goal(GameState& c, rt::Random& rng) {
  // 41 outcomes: 0 gives a goal of 2000, 40 gives 6000.
  const double steps = rng.irandom(40);
  c.game_2048_daily_goal = (20 + steps) * 100;
}

void draw_daily_battles(const GameState& c, rt::Random& rng, rt::Map& map) {
  const double count = 7 + rng.irandom(3);
  write_entry(map, count_key(EntryCount::daily_battles), count);
  for (int i = 0; i < count; ++i) {
    TitleMatch m;
    // The stage's real is drawn for the last battle too, which is always of stage 6.
    const double spread = 3.0 * i / count;
    // With 7 battles, i = 3 has a spread of about 1.29; adding up to 0.5 rounds to 1 or 2, so the
    // stage is 4 or 5.
    double stage = 3 + round_nearest(spread + rng.random(0.5));
    if (i == count - 1) stage = 6;
    stage = std::min(stage, 6.0);
    m.gen = 1;
    // At generation 1 a species qualifies only with a `min_gen` below 1.
    m.mon_id = get_random_monster_id(c, rng, stage, m.gen);
    const double d = 0.8 + 0.07 * i;
    // The two terms in i add up to 0.1 per battle: 0.8 to 1.0 for the first, 1.7 to 1.9 for a
    // tenth.
    m.difficulty = d + rng.random(0.2) + 0.03 * i;
    // The first four battles are free and pay the floor of 20. For i = 4 at stage 5 the cost is 20
    // + 30 = 50 and the reward 75.
    m.cost = i < 4 ? 0 : round_nearest(5 * i + 10 * (stage - 2) + 100 * (m.gen - 1));
    m.reward_money = std::max(round_nearest(1.5 * m.cost), 20.0);
    m.reward_xp = 10 * m.difficulty + 3 * stage + 20 * (m.gen - 1);
    draw_foods(c, rng, m, stage);
    put(map, Period::daily, i, m);
  }
}

void draw_weekly_battle(const GameState& c, rt::Random& rng, rt::Map& map) {
  write_entry(map, count_key(EntryCount::weekly_battles), 1);
  TitleMatch m;
  const double stage = 6;
  m.gen = 2;
  m.mon_id = get_random_monster_id(c, rng, stage, m.gen);
  m.difficulty = 1 + rng.random(0.1 * m.gen);
  // Generation 2 makes this 200; the share of 1.8 to 2.8 then gives 360 to 560 money.
  m.cost = round_nearest(200 + 50 * (m.gen - 2));
  const double share = 1.8 + rng.random(1);
  m.reward_money = round_nearest(m.cost * share);
  m.reward_xp = 20 * m.difficulty + 3 * stage + 20 * (m.gen - 1);
  m.reward_food0 = get_random_food(c, rng, rarity_legendary);
  m.reward_food1 = get_random_food(c, rng, rarity_ultra_rare);
  put(map, Period::weekly, 0, m);
}

}  // namespace vpet::daily_content
