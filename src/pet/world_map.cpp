/*
 * Builds the weekly map and follows the quest along it. generate_world_map first draws where the
 * stage points lie and what each one asks, writing these as entries of the given map, then fills
 * the base and layer grids, and last drops the cached picture so that the new grids get drawn. The
 * points must come before the terrain, because the terrain reseeds the same generator at each
 * tile. update_world_map_stage later reads the stored quest back to set its kind and alert.
 */
#include "pet/world_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "pet/daily.h"
#include "platform/log.h"
#include "platform/runtime/noise.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/battles_map.h"
#include "state/game_state.h"

namespace vpet {

namespace {

constexpr double noise_frequency = 0.08;

void put_point(rt::Map& map, int n, MapPointField field, double v) { write_entry(map, map_point_key(n, field), v); }

}  // namespace

double draw_world_map_stage_type(rt::Random& rng, int n) {
  // Each later rule overrides; a draw is made only where its point qualifies.
  double kind = map_stage_win_title_matches;
  // The upper bound is included, so this draws 0..10. Points 0 and 1 make one draw, 2 to 4 none, 5
  // and 6 one and 7 two; testing the draw before the point would shift every later result.
  if (n < 2 && rng.irandom(10) < 6) kind = map_stage_complete_training;
  if (n > 4 && rng.irandom(10) < 2) kind = map_stage_win_battles;
  if (n > 6 && rng.irandom(10) < 7) kind = map_stage_win_tournaments;
  return kind;
}

double draw_world_map_step_count(rt::Random& rng, double kind, int n) {
  if (kind == map_stage_win_tournaments) return rng.irandom_range(1, 2);
  if (kind == map_stage_win_battles) return rng.irandom_range(4 + n / 2.0, 6 + n);
  if (kind == map_stage_complete_training) return rng.irandom_range(9 + n, 15 + n);
  // The upper bound is held within 3..7: point 0 draws between 1 and 3, point 4 between 3 and 5,
  // point 7 between 4.5 and 7.
  return rng.irandom_range(1 + n / 2.0, std::clamp(1.0 + n, 3.0, 7.0));
}

namespace {

// A negative handle means that no picture is cached.
void discard_rendering(WorldMapFields& m, rt::Graphics& g) {
  const int s = static_cast<int>(m.world_surface[0]);
  if (m.world_surface[0] >= 0 && g.surface_exists(s)) g.surface_free(s);
  m.world_surface[0] = -1;
}

}  // namespace

const char* world_map_stage_type_text(double kind) {
  if (kind == map_stage_win_battles) return "Win Battles";
  if (kind == map_stage_win_title_matches) return "Win Daily or Weekly Battles";
  if (kind == map_stage_win_tournaments) return "Win Tournaments";
  if (kind == map_stage_complete_training) return "Complete Training Stages";
  return "";
}

void draw_world_map_stage_points(const StaticTables& st, rt::Random& rng, rt::Map& map) {
  const std::size_t layout = static_cast<std::size_t>(rng.irandom(double(st.world_map_layout.size()) - 1));
  const std::string& text = st.world_map_layout[layout];
  if (text.size() != std::size_t(world_map_size * world_map_size))
    log_line("world map: layout " + std::to_string(layout) + " holds " + std::to_string(text.size()) +
             " tiles, not " + std::to_string(world_map_size * world_map_size));
  for (std::size_t k = 0; k < text.size() && k < std::size_t(world_map_size * world_map_size); ++k) {
    // Digits 1 to 8 stand for points 0 to 7; other characters are skipped. A 3 at index
    // world_map_size + 1 puts point 2 in column 1, row 1. A digit absent from the layout leaves
    // that point's i and j unwritten.
    const int d = text[k] - '0';
    if (d < 1 || d > world_map_stage_points) continue;
    put_point(map, d - 1, MapPointField::i, double(k % world_map_size));
    put_point(map, d - 1, MapPointField::j, double(k / world_map_size));
  }
  for (int n = 0; n < world_map_stage_points; ++n) {
    put_point(map, n, MapPointField::battle_seed, rng.irandom(100));
    const double kind = draw_world_map_stage_type(rng, n);
    put_point(map, n, MapPointField::stage_type, kind);
    put_point(map, n, MapPointField::step_count, draw_world_map_step_count(rng, kind, n));
  }
}

void generate_world_terrain(WorldMapFields& m, rt::Random& rng, const WorldMapNoise& noise) {
  rt::Grid& base = m.world_base_grid;
  rt::Grid& layer = m.world_layer_grid;
  for (int row = 0; row < base.height(); ++row) {
    for (int col = 0; col < base.width(); ++col) {
      // The decorations differ from tile to tile and from one generation to the next.
      rng.seed_fresh();
      base.set(col, row, 0);
      layer.set(col, row, 0);
      const double v = noise(col, row);
      if (v > 30 && v < 50) {
        base.set(col, row, 1);
        continue;
      }
      if (v > 70) layer.set(col, row, v > 80 ? rng.irandom_range(11, 12) : rng.irandom_range(1, 7));
      // The second sample has the last word: a first value of 85 gives 11 or 12, but a second of
      // 75 replaces it with 1 to 7.
      const double second = noise(col + 100, row + 100);
      if (second > 70) layer.set(col, row, rng.irandom_range(1, 7));
    }
  }
  // Numbering waits for the full grid, since a tile depends on neighbours the loop reaches after
  // it.
  number_water_tiles(base);
}

void number_water_tiles(rt::Grid& base) {
  const rt::Grid plain = base;
  const auto wet = [&](int col, int row) { return !plain.in(col, row) || plain.get(col, row) > 0; };
  for (int row = 0; row < plain.height(); ++row)
    for (int col = 0; col < plain.width(); ++col) {
      if (plain.get(col, row) != 1) continue;
      const double bits = (wet(col + 1, row) ? 1 : 0) + (wet(col - 1, row) ? 2 : 0) + (wet(col, row + 1) ? 4 : 0) +
                          (wet(col, row - 1) ? 8 : 0);
      // Water to the right and below gives 1 + 1 + 4 = 6. The result spans 1..16, and 1 means no
      // water on any side.
      base.set(col, row, 1 + bits);
    }
}

void generate_world_map(GameState& c, rt::World& w, double seed, rt::Map& map) {
  draw_world_map_stage_points(c, w.rng, map);
  // Converting NaN or infinity to an integer is undefined, so the seed is replaced before the cast
  // below.
  if (!std::isfinite(seed)) {
    log_line("world map: seed " + rt::num_to_string(seed) + " is not a number; using 0");
    seed = 0;
  }
  const rt::SimplexNoise field(static_cast<std::int64_t>(seed));
  generate_world_terrain(c, w.rng, [&field](double col, double row) {
    return field.octaves(col, row, 1, 1, noise_frequency, 0, 100);
  });
  discard_rendering(c, w.gfx);
}

void update_world_map_stage(GameState& c) {
  const double stage = c.world_map_stage;
  if (stage >= world_map_done_stage) {
    c.world_map_alert = 0;
    return;
  }
  // The negated comparison also catches NaN.
  if (!(stage >= 0) || stage != std::floor(stage)) {
    log_line("world map: stage " + rt::num_to_string(stage) + " is not a stage point; the quest is unchanged");
    return;
  }
  // A missing or non-numeric entry keeps the previous quest kind.
  if (const rt::Value* type = find_entry(c.battles_map, map_point_key(stage, MapPointField::stage_type));
      type && type->is_number())
    c.world_map_stage_type = type->num();
  const double steps = read_entry(c.battles_map, map_point_key(stage, MapPointField::step_count), 0);
  // With 6 steps asked, 5 done gives 0.83 and no alert, 6 gives 1 and raises it.
  if (steps > 0 && std::clamp(c.world_map_step / steps, 0.0, 1.0) >= 1) c.world_map_alert = 1;
}

}  // namespace vpet
