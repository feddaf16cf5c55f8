#pragma once
// A started game drawing with the game's own art on the recording backend,
// plus a few test sheets of known sizes, and the pointer set by hand for
// one widget call at a time.
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "platform/headless/recording_canvas.h"
#include "support/started_game.h"

namespace vpet::uitest {

// Test sheets, at ids the game leaves free.
inline constexpr int spr_test_button = 200;   // 100 x 40, 3 frames, origin at the centre
inline constexpr int spr_test_button4 = 201;  // the same with a fourth frame drawn over it
inline constexpr int spr_test_inset = 202;    // 100 x 40, origin (10, 10), box (20, 5)-(79, 34)
inline constexpr int spr_test_icon = 203;     // 16 x 16, 4 frames

struct TouchAt {
  double x = 0, y = 0;
  bool pressed = false, held = false, released = false;
};
inline TouchAt hover_at(double x, double y) { return {x, y, false, false, false}; }
inline TouchAt press_at(double x, double y) { return {x, y, true, true, false}; }
inline TouchAt hold_at(double x, double y) { return {x, y, false, true, false}; }
inline TouchAt release_at(double x, double y) { return {x, y, false, false, true}; }

class UiGame {
 public:
  explicit UiGame(DeviceKind device = DeviceKind::desktop);

  GameState& c() { return game_->c(); }
  rt::World& w() { return game_->w(); }
  RecordingCanvas& canvas() { return game_->rig.canvas(); }
  RecordingAudio& audio() { return game_->rig.audio(); }
  ArtCatalogue& art() { return *art_; }
  StartedGame& game() { return *game_; }

  // The first touch as a step's input; the recorded drawing starts afresh.
  void touch(const TouchAt& t);
  // The sprites drawn since the last touch() (of one sheet, or all).
  std::vector<SpriteRecord> sprites(int sheet = -1) const { return game_->rig.canvas().sprites(sheet); }

 private:
  std::unique_ptr<ArtCatalogue> art_;
  std::unique_ptr<StartedGame> game_;
};

}  // namespace vpet::uitest
