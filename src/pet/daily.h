#pragma once
#include "platform/runtime/fwd.h"

namespace vpet {

struct Catalogues;
struct GameState;

// Generates the day's content from today's day key and the week's from its
// week key, so that every player sees the same: the 2048 goal, the daily
// battles and tournaments (with the player's bracket places), the weekly
// battle and tournaments and the weekly world map, all into a cleared
// `battles_map`. Stores the keys in `tournament_daily_date` and
// `tournament_weekly_date` and leaves the generator with a fresh seed.
void generate_daily(GameState& c, rt::World& w);

// A uniformly drawn species of `stage` whose `min_gen` lies strictly below
// `generation`, in catalogue order; the draw is made even when one species
// qualifies. 0 (the egg) with no draw when none does.
double get_random_monster_id(const Catalogues& cat, rt::Random& rng, double stage, double generation);

// Entrants of a tournament besides the player, who takes one of the 16 places.
inline constexpr int tournament_entrant_count = 15;

}  // namespace vpet
