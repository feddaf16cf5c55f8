#pragma once

namespace vpet {

class Control;

// Brings the current stage point's quest up to date with the progress
// (`world_map_stage`, `world_map_step`).
void update_world_map_stage(Control& c);

}  // namespace vpet
