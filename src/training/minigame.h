#pragma once

#include "platform/runtime/object.h"

namespace vpet {

// One level of a training game. `current_minigame` of control holds the
// running instance; a record reset removes every instance of this type.
class minigame : public rt::Object {};

}  // namespace vpet
