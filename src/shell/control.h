#pragma once
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "state/game_state.h"

namespace vpet {

// What a control is made with; everything is optional.
struct ControlOptions {
  // When set, the start-up appends a short name for each step and each
  // builder it runs, in order.
  std::vector<std::string>* startup_trace = nullptr;
  // The orientation the start-up lays the screen out in (1 portrait, 0
  // landscape); a headless run's --portrait starts a desktop game turned.
  double start_orientation = 0;
};

struct FrameScreens;

// The one game-state object, as the game names it: the runtime object that
// carries the game state. Its creation runs the start-up; its step, draw,
// GUI and async-event operations are the main loop, the frame and the
// dialog layers.
class control : public rt::Object, public GameState {
 public:
  explicit control(ControlOptions options = {});

  void create() override;
  void step() override;
  void draw() override;
  void draw_gui() override;
  void async_event(const rt::AsyncEvent& e) override;

  // The screens the frame draws through; null for the game's own. Tests
  // put recorders here.
  const FrameScreens* screens = nullptr;

 private:
  std::vector<std::string>* trace_;
  double start_orientation_ = 0;
};

}  // namespace vpet
