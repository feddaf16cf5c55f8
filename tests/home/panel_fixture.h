#pragma once
// A started game with the game's art on the recording backend, whose menu
// panel is drawn by hand one frame at a time with the pointer set for it.
#include <string>
#include <vector>

#include "home/sections.h"
#include "platform/headless/recording_canvas.h"
#include "state/game_state.h"
#include "ui/ui_game.h"

namespace vpet::hometest {

using uitest::hold_at;
using uitest::hover_at;
using uitest::press_at;
using uitest::release_at;
using uitest::TouchAt;

// The panel's two layouts and their sizes.
struct Layout {
  const char* name;
  double layout, w, h;
};
inline const Layout landscape{"Landscape", 0, 441, 571};
inline const Layout portrait{"Portrait", 1, 571, 530};

// The panel's origin in these tests.
inline constexpr double panel_x = 64, panel_y = 10;

class PanelGame {
 public:
  explicit PanelGame(double menu, double layout = 0, DeviceKind device = DeviceKind::desktop) : ui(device) {
    c().menu_state = menu;
    c().screen_layout = layout;
    c().menu_changed_delay = 0;
    c().dialog_screen = 0;
  }

  GameState& c() { return ui.c(); }
  rt::World& w() { return ui.w(); }
  RecordingCanvas& canvas() { return ui.canvas(); }

  // One frame of the panel with the pointer so.
  void frame(const TouchAt& t = hover_at(0, 0)) {
    ui.touch(t);
    draw_section1(c(), w(), panel_x, panel_y);
  }
  // A tap: pressed in one frame, released in the next.
  void tap(double x, double y) {
    frame(press_at(x, y));
    frame(release_at(x, y));
  }

  // What was drawn into surface `target` (-1 the screen).
  std::vector<TextRecord> texts_on(int target) {
    std::vector<TextRecord> out;
    for (const TextRecord& t : ui.canvas().texts())
      if (t.target == target) out.push_back(t);
    return out;
  }
  std::vector<SpriteRecord> sprites_on(int target, int sheet = -1) {
    std::vector<SpriteRecord> out;
    for (const SpriteRecord& s : ui.sprites(sheet))
      if (s.target == target) out.push_back(s);
    return out;
  }
  // The first text on `target` that reads `s` exactly, passing over the
  // black copies drawn under texts as their shadows.
  const TextRecord* text_on(int target, const std::string& s) {
    texts_ = texts_on(target);
    for (const TextRecord& t : texts_)
      if (t.text == s && t.colour != c_black) return &t;
    return nullptr;
  }

  uitest::UiGame ui;

 private:
  std::vector<TextRecord> texts_;
};

}  // namespace vpet::hometest
