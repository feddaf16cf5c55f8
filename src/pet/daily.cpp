#include "pet/daily.h"

#include <cstdint>

#include "pet/daily_content.h"
#include "pet/world_map.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/day_keys.h"
#include "state/game_state.h"

namespace vpet {

void generate_daily(GameState& c, rt::World& w) {
  const double now = w.clock.now();
  const double day_key = get_day_key(now);
  const double week_key = get_week_key(now);
  c.tournament_daily_date = day_key;
  c.tournament_weekly_date = week_key;

  w.rng.seed(static_cast<std::int64_t>(day_key));
  c.battles_map.clear();
  daily_content::draw_2048_goal(c, w.rng);
  daily_content::draw_daily_battles(c, w.rng, c.battles_map);
  daily_content::draw_daily_tournaments(c, w.rng, c.battles_map);

  w.rng.seed(static_cast<std::int64_t>(week_key));
  daily_content::draw_weekly_battle(c, w.rng, c.battles_map);
  daily_content::draw_weekly_tournaments(c, w.rng, c.battles_map);
  // Inside the week's sequence, so the map's layout and quests are the week's too.
  generate_world_map(c, w, week_key, c.battles_map);

  // Play must not follow the sequence every player shares.
  w.rng.seed_fresh();
}

double get_random_monster_id(const Catalogues& cat, rt::Random& rng, double stage, double generation) {
  // Two passes over the catalogue in place of a list: the count, then the pick.
  double count = 0;
  for (const MonRow& m : cat.mon)
    if (m.evo_stage == stage && m.min_gen < generation) ++count;
  if (count == 0) return 0;
  const double pick = rng.irandom(count - 1);
  double seen = 0;
  for (std::size_t id = 0; id < cat.mon.size(); ++id) {
    const MonRow& m = cat.mon[id];
    if (!(m.evo_stage == stage && m.min_gen < generation)) continue;
    if (seen == pick) return double(id);
    ++seen;
  }
  return 0;
}

}  // namespace vpet
