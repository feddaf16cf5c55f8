#pragma once
#include <array>

#include "platform/runtime/ds.h"

namespace vpet {

// The weekly world map: its size, its generated grids and the player's progress.
struct WorldMapFields {
  double world_width = 12;      // tiles
  double world_height = 12;     // tiles
  double world_tile_size = 32;  // pixels a tile
  rt::Grid world_base_grid{12, 12, 0};   // ground, indexed [x, y]
  rt::Grid world_layer_grid{12, 12, 0};  // decoration, indexed [x, y]
  std::array<double, 1> world_surface{-1};  // cached drawing of the map, -1 none

  double world_map_stage = 0;       // stage point reached 0..8 (saved)
  double world_map_step = 0;        // quest steps done (saved)
  double world_map_stage_type = 0;  // quest kind of the current stage
  double world_map_alert = 0;
};

}  // namespace vpet
