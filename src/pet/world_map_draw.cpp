/*
 * Draws the map in two layers. The terrain changes only with the grids, so render_world_map paints
 * it once into a surface whose handle is kept in world_surface[0]; draw_world_map copies that
 * surface and paints the stage markers, the walking monster and an optional peer over it on each
 * call. Marker and walker positions are worked out from the map entries relative to the surface's
 * corner, and the caller's x and y are added only when drawing.
 */
#include "pet/world_map_draw.h"

#include <algorithm>
#include <cmath>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "pet/daily.h"
#include "pet/world_map.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "state/battles_map.h"
#include "state/game_state.h"

namespace vpet {

namespace {

constexpr double tile = 32;
constexpr Colour edge_glow_colour = make_colour_rgb(0, 191, 243);

double tile_left(int col) { return world_map_border + tile * col; }
double tile_top(int row) { return world_map_border + tile * row; }

// Water in a corner tile of the top row gets two glows, one for the side and one for the top. The
// glows are painted before the tiles, so the tiles cover what reaches inward.
void draw_edge_glows(const WorldMapFields& m, rt::Graphics& g) {
  const rt::Grid& base = m.world_base_grid;
  const int last_col = base.width() - 1;
  for (int row = 0; row < base.height(); ++row)
    for (int col = 0; col < base.width(); ++col) {
      if (!(base.get(col, row) > 0)) continue;
      // The water runs on past the edge of the map.
      if (col == 0)
        g.draw_sprite_ext(spr_world_map_glow, 0, tile_left(col) + 3, tile_top(row) + tile / 2, 0.6, 1, 90,
                          edge_glow_colour, 1);
      if (col == last_col)
        g.draw_sprite_ext(spr_world_map_glow, 0, tile_left(col) + tile - 3, tile_top(row) + tile / 2, 0.6, 1, 90,
                          edge_glow_colour, 1);
      if (row == 0)
        g.draw_sprite_ext(spr_world_map_glow, 0, tile_left(col) + tile / 2, tile_top(row) + 3, 0.6, 1, 0,
                          edge_glow_colour, 1);
    }
}

void draw_tiles(const WorldMapFields& m, rt::Graphics& g) {
  const rt::Grid& base = m.world_base_grid;
  for (int row = 0; row < base.height(); ++row)
    for (int col = 0; col < base.width(); ++col) {
      g.draw_sprite(spr_world_map_tiles, 0, tile_left(col), tile_top(row));
      const double water = base.get(col, row);
      // Water tiles are numbered from 1, while the sprite's frames start at 0: a tile of 6 shows
      // frame 5.
      if (water > 0) g.draw_sprite(spr_world_map_water, water - 1, tile_left(col), tile_top(row));
    }
}

void draw_decorations(const WorldMapFields& m, rt::Graphics& g) {
  const rt::Grid& layer = m.world_layer_grid;
  for (int row = 0; row < layer.height(); ++row)
    for (int col = 0; col < layer.width(); ++col) {
      const double d = layer.get(col, row);
      // Here the value is the frame itself, and 0 means no decoration.
      if (d > 0) g.draw_sprite(spr_world_map_decorations, d, tile_left(col), tile_top(row));
    }
}

}  // namespace

// The entry for i decides whether the point exists. Column 2 has its centre at the border + 64 +
// 16.
std::optional<MapPoint> world_map_point_centre(const rt::Map& map, double n) {
  const rt::Value* i = find_entry(map, map_point_key(n, MapPointField::i));
  if (!i) return std::nullopt;
  const double j = read_entry(map, map_point_key(n, MapPointField::j));
  return MapPoint{world_map_border + tile * i->num() + tile / 2, world_map_border + tile * j + tile / 2};
}

// Places the monster on the straight line from the previous point to the current one. With 3 of 4
// steps done between x 100 and 200 it stands at 175. There is no walker once the quest is
// finished, for a stage that is not whole, or when the target point has no position.
std::optional<MapWalker> world_map_walker(const rt::Map& map, double stage, double step) {
  if (!(stage >= 0 && stage < world_map_done_stage) || stage != std::floor(stage)) return std::nullopt;
  const std::optional<MapPoint> to = world_map_point_centre(map, stage);
  if (!to) return std::nullopt;
  // Stage 0 has no previous point and sets out from the fixed start, which also serves when the
  // previous point has no position.
  MapPoint from{world_map_start_x, world_map_start_y};
  if (stage > 0) {
    const std::optional<MapPoint> previous = world_map_point_centre(map, stage - 1);
    if (previous) from = *previous;
  }
  const double steps = read_entry(map, map_point_key(stage, MapPointField::step_count), 0);
  // A quest of no steps counts as done; steps beyond the count stop at the point.
  const double p = steps > 0 ? std::min(std::max(step, 0.0), steps) / steps : 1;
  MapWalker walker;
  walker.at = {from.x + (to->x - from.x) * p, from.y + (to->y - from.y) * p};
  // 1 faces left and -1 right; a target straight above or below counts as right.
  walker.facing = to->x < from.x ? 1 : -1;
  return walker;
}

void render_world_map(WorldMapFields& m, rt::Graphics& g) {
  int s = static_cast<int>(m.world_surface[0]);
  // The handle can outlive its surface, so both are checked; a surface that still exists is
  // painted over.
  if (!(m.world_surface[0] >= 0) || !g.surface_exists(s)) {
    s = g.surface_create(int(world_map_surface_size), int(world_map_surface_size));
    m.world_surface[0] = s;
  }
  if (s < 0 || !g.surface_set_target(s)) {
    log_line("world map: no surface to draw the map into");
    // The next draw finds no handle and tries again.
    m.world_surface[0] = -1;
    return;
  }
  // A reused surface still holds the old picture, and what the tiles and glows leave uncovered has
  // to stay see-through.
  g.draw_clear_alpha(c_black, 0);
  draw_edge_glows(m, g);
  draw_tiles(m, g);
  draw_decorations(m, g);
  // Without this, later drawing would land in the cached surface.
  g.surface_reset_target();
}

void draw_world_map(GameState& c, rt::World& w, double x, double y, const WorldMapPeer* peer) {
  rt::Graphics& g = w.gfx;
  // Changed grids alone do not trigger a new rendering; whoever changes them must drop the cached
  // surface.
  if (!(c.world_surface[0] >= 0) || !g.surface_exists(static_cast<int>(c.world_surface[0]))) render_world_map(c, g);
  if (c.world_surface[0] >= 0) g.draw_surface(static_cast<int>(c.world_surface[0]), x, y);

  // The opacity swings between 0.6 and 1, one cycle taking about 126 counts of the timestep
  // counter.
  const double pulse = 0.8 + 0.2 * std::sin(0.05 * c.animation_timestep_counter);
  for (int n = 0; n < world_map_stage_points; ++n) {
    const std::optional<MapPoint> centre = world_map_point_centre(c.battles_map, n);
    if (!centre) continue;
    // At stage 3, points 0 to 2 show as passed and point 3 as still ahead.
    const int frame = c.world_map_stage > n ? icon_marker_passed : icon_marker_ahead;
    g.draw_sprite_ext(spr_icons, frame, x + centre->x, y + centre->y, 4, 4, 0, c_white, pulse);
  }

  const std::optional<MapWalker> walker = world_map_walker(c.battles_map, c.world_map_stage, c.world_map_step);
  if (!walker) return;
  const double px = x + walker->at.x;
  const double py = y + walker->at.y;
  // Walking right the art is mirrored, so "ahead" is against the facing.
  const double ahead = -walker->facing;
  // Walking left, facing is 1 and the peer stands 15 pixels to the left. It is drawn first, so the
  // monster overlaps it.
  if (peer) g.draw_sprite_ext(peer->sheet, peer->frame, px + 15 * ahead, py + 5, walker->facing, 1, 0, c_white, 1);
  const double scale = c.mon_evo < 4 ? 1.5 : 1;
  // Only the horizontal scale carries the facing, so turning mirrors the monster without flipping
  // it upside down.
  g.draw_sprite_ext(static_cast<int>(c.mon_sprite), c.mon_index + c.mon_index_plus, px, py + 10,
                    walker->facing * scale, scale, 0, c_white, 1);
}

}  // namespace vpet
