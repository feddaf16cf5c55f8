#pragma once
#include <string>
#include <string_view>

#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"

namespace vpet {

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

// --- The keys of `battles_map` --------------------------------------------------
// A family key is the family's prefix, the index, "_" and the field; an
// entrant of a tournament puts "mon_", the entrant's index and "_" between.
inline constexpr std::string_view daily_battle_family = "daily_battle_";
inline constexpr std::string_view weekly_battle_family = "weekly_battle_";
inline constexpr std::string_view daily_tournament_family = "daily_tournament_";
inline constexpr std::string_view weekly_tournament_family = "weekly_tournament_";
inline constexpr std::string_view world_map_family = "world_map_";
inline constexpr const char* daily_battles_amount_key = "daily_battles_amount";
inline constexpr const char* weekly_battles_amount_key = "weekly_battles_amount";
inline constexpr const char* daily_tournaments_amount_key = "daily_tournaments_amount";
inline constexpr const char* weekly_tournaments_amount_key = "weekly_tournaments_amount";

// "daily_battle_" + 3 + "_" + "mon_id" -> "daily_battle_3_mon_id".
std::string battles_map_key(std::string_view family, double index, std::string_view field);
// "daily_tournament_" + 1 + "_" + "mon_" + 14 + "_" + "difficulty".
std::string battles_map_entrant_key(std::string_view family, double tournament, double entrant,
                                    std::string_view field);

// Entrants of a tournament besides the player, who takes one of the 16 places.
inline constexpr int tournament_entrant_count = 15;

}  // namespace vpet
