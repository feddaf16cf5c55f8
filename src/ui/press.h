#pragma once

#include "platform/runtime/fwd.h"
#include "platform/runtime/geometry.h"

// The one button behaviour: how the pointer meets a control. Every widget,
// the card faces and the device buttons ask it, so the press rules hold
// the same everywhere:
//   - the pointer is the first touch or the mouse's left button; "pressed"
//     means the press began in this step, "released" that it ended in it;
//   - a control is under the pointer only strictly inside its box;
//   - inside an input-off scope no control is under the pointer at all;
//   - a sprite button is known by its drawing position: it takes a press
//     that begins on it and fires on a release over it while the press
//     record still names its position; a rectangle button keeps no record
//     and fires on any release over it;
//   - neither takes a press nor fires while the press has scrolled a list.
namespace vpet {

struct GameState;

// The pointer over one control in this step, in the control's space.
struct PointerOver {
  bool inside = false;    // strictly inside the box
  bool pressed = false;   // inside, and the press began in this step
  bool held = false;      // inside and held
  bool released = false;  // inside, and the press ended in this step
};

// Where the pointer is in room coordinates.
double pointer_x(const rt::World& w);
double pointer_y(const rt::World& w);

// The pointer (px, py) against `box`; all false inside an input-off scope.
PointerOver pointer_over(const GameState& c, const rt::World& w, const rt::Box& box, double px, double py);

// What a button does in this step.
struct ButtonPress {
  bool hover = false;    // the pointer is over it (the phones' look is the caller's)
  bool pressed = false;  // it shows its pressed look
  bool fired = false;
};

// A sprite button drawn at (x, y) with its box: takes a press that begins
// on it into the press record, and when it fires clears the record. Plays
// no sound: the widget does.
ButtonPress sprite_button_press(GameState& c, const rt::World& w, const rt::Box& box, double x, double y, double px,
                                double py);
// A rectangle button: no record, so a press that began anywhere fires it.
ButtonPress rect_button_press(const GameState& c, const rt::World& w, const rt::Box& box, double px, double py);

// Whether the press record names the button drawn at (x, y).
bool press_record_is(const GameState& c, double x, double y);
// Forgets the recorded press: the record is (0, 0) and names no button.
void clear_press_record(GameState& c);

// The click of a sprite button, unless the effects are silenced.
void play_click(const GameState& c, rt::World& w);
// Any effect sound of the widgets, unless the effects are silenced.
void play_ui_sound(const GameState& c, rt::World& w, int sound);

// --- The input-off scope ------------------------------------------------------
// Whatever is drawn inside it draws as usual but takes no pointer: no
// hover, no press, no press record, no firing, no card hold or tap. What
// lies beneath an open dialog and a screen drawn into a cache are drawn
// this way. Scopes nest; the outermost one's end lets the pointer back in.
//
//   {
//     InputOffScope off(c);
//     draw_panel_beneath(c, w);
//   }
class InputOffScope {
 public:
  explicit InputOffScope(GameState& c);
  ~InputOffScope();
  InputOffScope(const InputOffScope&) = delete;
  InputOffScope& operator=(const InputOffScope&) = delete;

 private:
  GameState& c_;
};

// The same scope for a screen whose opening and closing lie in different
// functions; every begin needs its end in the same frame.
void begin_input_off(GameState& c);
void end_input_off(GameState& c);
bool input_is_off(const GameState& c);

// The shell calls this once at the end of every frame: a scope left open
// by a screen is reported in the log and closed, so the next frame starts
// with the pointer on. Returns whether one was left open.
bool end_ui_frame(GameState& c);

}  // namespace vpet
