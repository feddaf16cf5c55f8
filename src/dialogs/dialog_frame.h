#pragma once

#include <string>

#include "platform/runtime/fwd.h"

// What every dialog type shares: its input for the frame and the standard
// panel. A dialog is run once a frame by draw_dialog (dialogs/dialog.h) and
// keeps whatever it needs between frames in its request.
namespace vpet {

struct GameState;

// The pointer and keys as a dialog sees them in this frame: a press (the
// pointer going down), a release (it going up) and the back key. All false
// while the dialog's layer does not take the pointer (an input-off scope).
struct DialogInput {
  bool press = false;
  bool release = false;
  bool back = false;
};
DialogInput dialog_input(const GameState& c, const rt::World& w);

// The input lock `menu_changed_delay` is on.
bool input_locked(const GameState& c);

// The screen's centre in GUI units.
struct DialogCentre {
  double x = 0, y = 0;
};
DialogCentre dialog_centre(rt::World& w);

// How far above the screen's centre the title line and the standard
// panel's centre lie.
inline constexpr double dialog_title_above = 75;
inline constexpr double dialog_panel_above = 100;
// Texts of a panel wrap at this width with this distance between lines.
inline constexpr double dialog_text_width = 530;
inline constexpr double dialog_line_pitch = 22;

// The standard dialog panel, centred 100 units above the screen's centre.
void draw_dialog_panel(rt::World& w);
// A text centred on the screen, its top on the title line, wrapped.
void draw_dialog_text(rt::World& w, const std::string& text);
// A title centred on the title line.
void draw_dialog_title(rt::World& w, const std::string& title);

// The close rule of the dialogs that wait for a tap: a press or the back
// key while the input lock is free.
bool closes_on_tap(const GameState& c, const DialogInput& in);

}  // namespace vpet
