#pragma once

namespace vpet {

class control;

// The game's upkeep in every step, in its fixed order.
void control_step(control& c);

}  // namespace vpet
