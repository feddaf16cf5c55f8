#pragma once
#include "platform/runtime/object.h"

namespace vpet {

// A small live scene shown in the game room until the home screen draws
// itself: the egg rocking on its floor, the money with its coin, and a
// blurred backdrop kept on an off-screen surface.
class stand_in_scene : public rt::Object {
 public:
  void step() override;
  void draw() override;
  void destroy() override;

  int steps = 0;
  int backdrop = -1;

 private:
  void render_backdrop(int w, int h);
};

}  // namespace vpet
