#pragma once

#include "platform/runtime/ds.h"

// The fields the training games write: src/training owns them.
namespace vpet {

// The 2048 board and the battle simulator's lesson (not saved).
struct TrainingFields {
  rt::Map game_2048_map;  // the whole game, made by setup_2048
  double batsim_step = 0;  // step within the simulator's current lesson
};

}  // namespace vpet
