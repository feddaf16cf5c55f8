#pragma once
#include "platform/runtime/object.h"

namespace vpet {

// The only object of the first room: hands over to the game room at once,
// except in a developer build on the desktop, where it first shows
// "Loading..." for 30 steps.
class pre_loader : public rt::Object {
 public:
  void create() override;
  void step() override;
  void draw() override;

  int step_count = 0;
};

}  // namespace vpet
