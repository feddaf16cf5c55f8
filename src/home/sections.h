#pragma once

#include "platform/runtime/fwd.h"

// The home screen's three sections. Each draws at its origin and handles
// its own pointer in the same pass; the frame decides where, in which order
// and whether into the cache (then with input off).
namespace vpet {

struct GameState;

// The menu panel of the current `menu_state` (below 30) at (x, y), the
// origin of section 1.
void draw_section1(GameState& c, rt::World& w, double x, double y);
// The device with the pet's scene at (x, y): section 2's origin plus the
// slot swipe's offset. Takes no presses.
void draw_section2(GameState& c, rt::World& w, double x, double y);
// The slot bar at (x, y) with the vitals and the money; `secondary` 1 is
// the extra bar at the bottom of a tall view, without vitals and money.
void draw_section3(GameState& c, rt::World& w, double x, double y, double secondary);

}  // namespace vpet
