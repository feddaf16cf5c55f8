#pragma once
#include <string>

#include "platform/colour.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/geometry.h"

// Buttons in one pass: each call draws the button, tests the pointer
// against it and answers whether it fired in this step, so a screen acts
// right there:
//
//   if (draw_button_ext(c, w, x, y, sprite, "Buy", 0, 0, 0, 1) && c.menu_changed_delay == 0) buy();
//
// Sprite buttons fire with a click on a release over the button their
// press began on (see ui/press.h); they do not look at the input lock
// `menu_changed_delay`: the screen tests it before acting. Rectangle
// buttons fire on any release over them; draw_button_simple then starts
// the lock. None of them sets a font; each leaves the drawing colour as it
// found it.
namespace vpet {

struct GameState;

// The box of a sprite button drawn at (x, y): the art's bounding box
// relative to its origin. An unknown art gives an empty box at (x, y).
rt::Box sprite_button_box(const rt::World& w, int sprite, double x, double y);

// A sprite button with the art `sprite` at (x, y): frame 0 normal, 1
// hover, 2 pressed, and a fourth frame, when the art has one, over it in
// every state. `text` ("" none) is centred on the box over a shadow; an
// icon art above 0 draws its `icon_frame` at (x + icon_x_offset, y) scaled
// by `icon_scale`. The pointer (px, py) is in the space the button is
// drawn in (the pointer minus a panel's origin, plus its scroll).
bool draw_button_ext_rel(GameState& c, rt::World& w, double x, double y, int sprite, const std::string& text,
                         int icon, double icon_frame, double icon_x_offset, double icon_scale, double px, double py);
// The same with the pointer in room coordinates.
bool draw_button_ext(GameState& c, rt::World& w, double x, double y, int sprite, const std::string& text, int icon,
                     double icon_frame, double icon_x_offset, double icon_scale);

// A grey rectangle button on (x1, y1)-(x2, y2) with its text and, while
// hovered, an outline; the pointer in room coordinates. Firing starts the
// input lock; its pressed look waits for the lock to run out.
bool draw_button_simple(GameState& c, rt::World& w, double x1, double y1, double x2, double y2,
                        const std::string& text, Colour outline);
// A rectangle button with the given pointer and fill alpha; it leaves the
// lock alone and shows its pressed look whatever the lock.
bool draw_button_simple_rel(GameState& c, rt::World& w, double x1, double y1, double x2, double y2,
                            const std::string& text, Colour outline, double px, double py, double fill_alpha);

// An on/off switch: a sprite button with the on art while `value` is set,
// else the off art. Answers the value, negated (1 or 0) when it fired.
double draw_switch(GameState& c, rt::World& w, double x, double y, int sprite_off, int sprite_on, double value);

}  // namespace vpet
