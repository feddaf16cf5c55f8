#pragma once
#include <memory>

#include "platform/input.h"

struct SDL_Window;

namespace vpet {

class SdlCanvas;

// Input from SDL's event queue, one step at a time: the mouse (and SDL's
// emulation of the first finger) is touch 0, fingers are touches 1 to 6, all
// in view units through the window's letterbox; the wheel counts one notch a
// step; keys by the names of input.h; typed text; quit; the first
// accelerometer as the tilt, in g. Render-target resets are handed to the
// canvas.
class SdlInput final : public InputSource {
 public:
  // The window and canvas must outlive the input.
  SdlInput(SDL_Window* window, SdlCanvas& canvas);
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void poll(InputState& into) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> p_;
};

}  // namespace vpet
