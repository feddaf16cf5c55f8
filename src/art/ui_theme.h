#pragma once
#include "art/paint.h"

// The two looks of the game's UI sheets (one sheet per UI role and look).
// The default look is bright and rounded, gold-capped frames and glossy
// candy buttons on blue panels dotted with diamonds; the dark look is slate
// with cut corners, neon edges and a circuit grid. Both draw their pixel art
// at half size and double it: the menus' bold two-pixel pixels.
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

// The outline of a look's frames and buttons: the default look is rounded
// with radius r, the dark look's corners are cut at 45 degrees.
// ring(x, y) is 0 on a shape's outermost pixels and grows inwards, -1
// outside; face_light(x, y) tells from the side a ring pixel lies on how it
// catches the light from the top left (1 lit, -1 shaded, 0 neither).
struct Shape {
  int w, h, r;
  bool cut;
  int ring(int x, int y) const;
  int face_light(int x, int y) const;
};
Shape shape_of(const Theme& t, int w, int h, int radius);

// Paints a button into `half` (the half-size drawing) over its whole size:
// a face on a lower lip of its own darker colour (pressed, the face sinks
// onto the lip), outlined in ink, lit from the top left; the default look
// has a gloss over the face's top, the dark look a neon edge and scan lines.
void paint_button(Image& half, const Theme& t, Pixel face, Pixel face_low, ButtonState state, int radius);
// The optional fourth frame of a button: a sheen over its upper half,
// drawn over label and icon, so it stays faint.
void paint_button_sheen(Image& half, const Theme& t, int radius);
// A framed panel, as a nine-slice frame: ink, a moulded rim with corner
// pieces and a mark in the middle of each long side, ink again; inside it,
// when with_fill, the panel's fill with the look's faint pattern. The
// inner shadow the rim casts inwards lies over the fill, or is painted on
// its own (translucent) when the frame is an overlay over other drawing.
void paint_panel(Image& half, const Theme& t, int radius, bool with_fill);
// How many half-size pixels a panel's frame takes from each side.
inline constexpr int panel_frame_width = 5;

// Doubles a half-size drawing into the frame, cropping what falls outside.
void place_doubled(Image& frame, const Image& half, int x = 0, int y = 0);

}  // namespace vpet::ui_art
