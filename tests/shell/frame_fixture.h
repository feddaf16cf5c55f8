#pragma once
// A started game whose frame draws through recorders in place of the
// screens: each call notes what was drawn, where, into which target and
// whether the pointer was off. The pointer is set by hand and the frame's
// two passes are called directly, so no main loop runs between them.
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/recording_canvas.h"
#include "platform/input.h"
#include "shell/frame.h"
#include "support/started_game.h"

namespace vpet::shelltest {

struct ScreenCall {
  std::string what;  // section1, section2, section3, card_pool, fullscreen, primary, overlay
  double x = 0, y = 0, secondary = 0;
  bool input_off = false;
  int target = -1;
};

struct ScreenLog {
  std::vector<ScreenCall> calls;
  // What the dialogs answer: 1 closes the layer.
  double primary_answer = 0, overlay_answer = 0;
  // Run inside the menu panel's drawing, after it is noted.
  std::function<void(GameState&, rt::World&)> in_section1;
};

struct TouchAt {
  double x = 0, y = 0;
  bool pressed = false, held = false, released = false;
};
inline TouchAt idle_at(double x, double y) { return {x, y, false, false, false}; }
inline TouchAt press_at(double x, double y) { return {x, y, true, true, false}; }
inline TouchAt hold_at(double x, double y) { return {x, y, false, true, false}; }
inline TouchAt release_at(double x, double y) { return {x, y, false, false, true}; }

class FrameGame {
 public:
  explicit FrameGame(GameSetup setup = GameSetup::in_memory());
  ~FrameGame();
  FrameGame(const FrameGame&) = delete;
  FrameGame& operator=(const FrameGame&) = delete;

  control& c() { return game.c(); }
  rt::World& w() { return game.w(); }
  RecordingCanvas& canvas() { return game.rig.canvas(); }

  // The pointer for the next pass.
  void touch(const TouchAt& t);
  // One pass each, recorded afresh (the GUI pass first settles the
  // pointer's layer, as the draw pass would have).
  void draw();
  void gui();
  // Both passes, with the pointer.
  void frame(const TouchAt& t = {});

  // The calls of one kind, in order.
  std::vector<ScreenCall> calls(const std::string& what) const;
  std::vector<std::string> order() const;
  // The records of the last pass drawn onto the screen, of one kind.
  std::vector<DrawRecord> on_screen(DrawKind kind);
  // Opens a primary dialog, and an overlay over it when asked.
  void open_dialog(bool overlay = false);

  StartedGame game;
  ScreenLog log;
};

}  // namespace vpet::shelltest
