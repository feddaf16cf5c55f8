#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The gap between two boxes' centres in the strip.
inline constexpr double droped_items_pitch = 70;

// Draws and runs the strip of received items, one box per entry of the
// three received-items lists, the newest ending at (x, y): it slides in
// from the right over its shadow with a coin sound, stays for as long as
// `droped_item_list_time` lasts (350 steps after the latest grant, counted
// only while it is drawn), fades over the last 30 and then empties the
// lists; the shadow fades out after. Called once a frame while no dialog
// is up. Leaves the text centred horizontally and at the top.
void draw_droped_items(GameState& c, rt::World& w, double x, double y);

}  // namespace vpet
