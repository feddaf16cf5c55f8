#pragma once
#include "art/paint.h"

// The two looks of the game's UI sheets (one sheet per UI role and look).
// The default look is bright and rounded, with candy buttons on blue
// panels; the dark look is slate with neon edges. Both draw their pixel
// art at half size and double it, so that their pixels match the cards'.
namespace vpet::ui_art {

inline constexpr int theme_default = 0;
inline constexpr int theme_dark = 1;

struct Theme {
  Pixel panel, panel_low;       // panel fill, top to bottom
  Pixel rim, rim_dark;          // the panel's border
  Pixel button, button_low;     // a plain button's face, top to bottom
  Pixel action, action_low;     // the main action button's face
  Pixel quiet, quiet_low;       // secondary buttons
  Pixel edge;                   // the dark look's neon edge; the default look's light rim
  Pixel track;                  // behind bars and graphs
  bool neon;                    // edges glow rather than bevel
};
const Theme& theme(int look);

// Button faces in the three states of a sprite button.
enum class ButtonState { normal = 0, hover = 1, pressed = 2 };

// Paints a button into `half` (the half-size drawing) over its whole size.
void paint_button(Image& half, const Theme& t, Pixel face, Pixel face_low, ButtonState state, int radius);
// The optional fourth frame of a button: a sheen over its upper half,
// drawn over label and icon, so it stays faint.
void paint_button_sheen(Image& half, const Theme& t, int radius);
// A framed panel: fill (with_fill) and the rim over it.
void paint_panel(Image& half, const Theme& t, int radius, bool with_fill);

// Doubles a half-size drawing into the frame, cropping what falls outside.
void place_doubled(Image& frame, const Image& half, int x = 0, int y = 0);

}  // namespace vpet::ui_art
