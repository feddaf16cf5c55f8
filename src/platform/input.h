#pragma once
#include <array>
#include <set>
#include <string>
#include <vector>

namespace vpet {

// Keys the game reads, by name. Printable keys use their lower-case
// character ("a", "1"); others: "backspace", "enter", "escape", "left",
// "right", "up", "down", "space", "tab", "delete", "shift", "ctrl" (either
// of the two), "f1".."f12".
using Key = std::string;

struct Touch {
  bool held = false;
  bool pressed = false;   // went down this step
  bool released = false;  // went up this step
  double x = 0, y = 0;    // view units; kept after release
};

inline constexpr int max_touches = 7;  // the mouse or first finger is 0, then up to 6 more

// The input of one step, filled by a backend before the step runs.
struct InputState {
  std::array<Touch, max_touches> touch{};
  int wheel = 0;  // +1 one notch up, -1 one notch down, 0 none (one notch a step)
  std::set<Key> held;
  std::set<Key> pressed;
  std::string typed;  // text typed this step (for the text-input overlay)
  bool has_tilt = false;
  double tilt_x = 0, tilt_y = 0, tilt_z = 0;  // gravity, in g
  bool quit = false;

  bool key_held(const Key& k) const { return held.count(k) != 0; }
  bool key_pressed(const Key& k) const { return pressed.count(k) != 0; }
};

// A backend's source of input: called once at the start of each step.
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void poll(InputState& into) = 0;
};

}  // namespace vpet
