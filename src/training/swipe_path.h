#pragma once

#include "platform/runtime/object.h"

namespace vpet {

// One dot of the attack training game's swipe path, at its position (x, y)
// in view units. The layout exchanges x and y of every dot when the view
// turns, so the path follows the turned screen.
class swipe_path_object : public rt::Object {};

}  // namespace vpet
