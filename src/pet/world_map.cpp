#include "pet/world_map.h"

#include "state/control.h"

namespace vpet {

// The stage quests come with the world-map generator; with no generated map
// there is nothing to bring up to date.
void update_world_map_stage(Control&) {}

}  // namespace vpet
