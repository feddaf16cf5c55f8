/*
 * Turns the first touch and a control's box into hover, pressed and fired flags for one step. Both
 * button functions go through pointer_over, which answers all false while the input-off depth is
 * above zero, so neither needs its own check. Sprite buttons share one press record in the game
 * state: a press writes it and a release is compared with it.
 */
#include "ui/press.h"

#include <string>

#include "art/sound_bank.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

double pointer_x(const rt::World& w) { return w.input.touch[0].x; }
double pointer_y(const rt::World& w) { return w.input.touch[0].y; }

PointerOver pointer_over(const GameState& c, const rt::World& w, const rt::Box& box, double px, double py) {
  PointerOver p;
  if (input_is_off(c)) return p;
  p.inside = px > box.left && px < box.right && py > box.top && py < box.bottom;
  if (!p.inside) return p;
  const Touch& t = w.input.touch[0];
  p.pressed = t.pressed;
  p.held = t.held;
  p.released = t.released;
  return p;
}

// The compare is exact, so a button that moves between press and release loses its press. The flag
// is tested too, because a cleared record holds (0, 0) and would otherwise match a button drawn at
// the origin.
bool press_record_is(const GameState& c, double x, double y) {
  return c.button_pressed_none == 0 && c.button_pressed_x == x && c.button_pressed_y == y;
}

void clear_press_record(GameState& c) {
  c.button_pressed_x = 0;
  c.button_pressed_y = 0;
  c.button_pressed_none = 1;
}

ButtonPress sprite_button_press(GameState& c, const rt::World& w, const rt::Box& box, double x, double y, double px,
                                double py) {
  const PointerOver p = pointer_over(c, w, box, px, py);
  const bool free = c.menu_scrolled == 0;
  // Written before the record is read below, so a press and release that arrive in the same step
  // can still fire.
  if (p.pressed && free) {
    c.button_pressed_x = x;
    c.button_pressed_y = y;
    c.button_pressed_none = 0;
  }
  ButtonPress b;
  b.hover = p.inside;
  b.pressed = p.held && free && press_record_is(c, x, y);
  b.fired = p.released && free && press_record_is(c, x, y);
  if (b.fired) clear_press_record(c);
  return b;
}

ButtonPress rect_button_press(const GameState& c, const rt::World& w, const rt::Box& box, double px, double py) {
  const PointerOver p = pointer_over(c, w, box, px, py);
  const bool free = c.menu_scrolled == 0;
  ButtonPress b;
  b.hover = p.inside;
  b.pressed = p.held && free;
  b.fired = p.released && free;
  return b;
}

void play_ui_sound(const GameState& c, rt::World& w, int sound) {
  if (c.fx_volume_setting > 0) w.audio.play(sound);
}

void play_click(const GameState& c, rt::World& w) { play_ui_sound(c, w, sound_click1); }

// --- The input-off scope

InputOffScope::InputOffScope(GameState& c) : c_(c) { begin_input_off(c_); }
InputOffScope::~InputOffScope() { end_input_off(c_); }

// A depth instead of a flag lets scopes nest: from 2, one end leaves 1 and the pointer stays off.
void begin_input_off(GameState& c) { c.input_off_depth += 1; }

void end_input_off(GameState& c) {
  // A scope the frame's end has already closed must not close a later one.
  if (c.input_off_depth > 0) c.input_off_depth -= 1;
}

bool input_is_off(const GameState& c) { return c.input_off_depth > 0; }

bool end_ui_frame(GameState& c) {
  if (c.input_off_depth == 0) return false;
  log_line("ui: " + rt::num_to_string(c.input_off_depth) +
           " input-off scope(s) left open at the end of the frame; the pointer is on again");
  c.input_off_depth = 0;
  return true;
}

}  // namespace vpet
