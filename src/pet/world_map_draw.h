#pragma once
#include <optional>

#include "platform/runtime/fwd.h"
#include "state/fields_pet.h"

namespace vpet {

struct GameState;

// The cached drawing: 12 tiles of 32 with a border of 20 all round.
inline constexpr double world_map_border = 20;
inline constexpr double world_map_surface_size = 12 * 32 + 2 * world_map_border;  // 424
// Where the monster sets out for the first point: below the middle of the bottom row.
inline constexpr double world_map_start_x = 212;
inline constexpr double world_map_start_y = 420;

// A point on the map, relative to its top-left corner.
struct MapPoint {
  double x = 0;
  double y = 0;
};

// The centre of stage point n, from its "i" and "j" keys in `map`; nothing
// when the map has no such point.
std::optional<MapPoint> world_map_point_centre(const rt::Map& map, double n);

// Where the monster stands on its way to the current point: from the
// previous point (the start for point 0) toward the current one, at the
// share of its quest's steps done. `facing` is -1 when it walks right (the
// art is drawn mirrored), 1 when the target lies to the left. Nothing once
// the map is done or when the current point is not on the map.
struct MapWalker {
  MapPoint at;
  double facing = -1;
};
std::optional<MapWalker> world_map_walker(const rt::Map& map, double stage, double step);

// The LAN peer's monster walking with the player's, when the peer's battle
// player exists: its art sheet and the frame to show.
struct WorldMapPeer {
  int sheet = 0;
  double frame = 0;
};

// Draws the water glow at the map's edges, the ground and water tiles and
// the decorations into the cached surface, which it makes when missing.
void render_world_map(WorldMapFields& m, rt::Graphics& g);

// Draws the map with its top-left corner at (x, y), rendering it first when
// the cached surface is missing; then the pulsing stage markers and the
// monster walking toward its current point (with the LAN peer beside it
// when `peer` is given).
void draw_world_map(GameState& c, rt::World& w, double x, double y, const WorldMapPeer* peer = nullptr);

}  // namespace vpet
