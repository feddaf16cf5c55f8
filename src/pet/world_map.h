#pragma once
#include <functional>

#include "platform/runtime/fwd.h"
#include "state/fields_pet.h"
#include "state/static_tables.h"

namespace vpet {

struct GameState;

// Quest kinds of a stage point (`world_map_stage_type`).
inline constexpr double map_stage_win_battles = 0;
inline constexpr double map_stage_win_title_matches = 1;
inline constexpr double map_stage_win_tournaments = 2;
inline constexpr double map_stage_complete_training = 3;

// The quest's title on the world map screen; "" for an unknown kind.
const char* world_map_stage_type_text(double kind);

inline constexpr int world_map_stage_points = 8;
// `world_map_stage` once every point has been passed.
inline constexpr double world_map_done_stage = 8;

// Generates the week's map from `seed` (the week key) into `map` (the
// `battles_map`) and the map grids: a layout of the eight stage points and
// their quests, drawn from the generator in its present state, then the
// terrain, whose water follows the seeded noise and is the same for every
// player, while decorations are drawn afresh. Discards the cached drawing.
void generate_world_map(GameState& c, rt::World& w, double seed, rt::Map& map);

// One of the five layouts and, for each stage point n, "world_map_" n "_"
// "i" and "j" (its column and row), "battle_seed", "stage_type" and
// "step_count".
void draw_world_map_stage_points(const StaticTables& st, rt::Random& rng, rt::Map& map);

// The quest kind of stage point n: title matches, or training for points
// 0..1 by a chance of 6 in 11; battles for points 5..7 by 2 in 11; then
// tournaments for point 7 by 7 in 11, each later rule overriding.
double draw_world_map_stage_type(rt::Random& rng, int n);
// The steps the quest of `kind` at point n needs, a whole number between its
// bounds (which may have a half).
double draw_world_map_step_count(rt::Random& rng, double kind, int n);

// The noise value 0..100 at a tile (column, row); tests give their own.
using WorldMapNoise = std::function<double(double column, double row)>;

// Every tile of the two grids, row by row: water where the noise lies above
// 30 and below 50, else decorations where it or a second sample at
// (column + 100, row + 100) lies above 70, each tile drawn from a fresh seed.
// Then the water tiles are numbered by their neighbours.
void generate_world_terrain(WorldMapFields& m, rt::Random& rng, const WorldMapNoise& noise);

// Each water tile (base 1) becomes 1 + 1 (water to the right) + 2 (left) +
// 4 (below) + 8 (above), a side beyond the grid counting as water; read
// from a copy, so a numbered tile still counts as water for the next.
void number_water_tiles(rt::Grid& base);

// Brings the current stage point's quest kind and alert up to date with the
// progress (`world_map_stage`, `world_map_step`); the alert is raised once
// the quest's steps are done and is not cleared here while the quest is open.
void update_world_map_stage(GameState& c);

}  // namespace vpet
