#pragma once
#include <string>

#include "platform/colour.h"

// The rules of a projectile's drawing that a reader may want on their own:
// the popups' texts, colours, paths and fades, and the foil glow's copies.
// bullet_obj::draw (projectile_draw.cpp) puts them on screen.
namespace vpet {

// A popup lives this many unpaused frames; it fades over the second half.
inline constexpr double stat_popup_life = 60;
inline constexpr double stat_popup_fade_start = 30;

// The text of a popup of `kind` (stat_popup_*) for the change `amount`:
// one to three "+" or "-" by the size of the change, "Dodge" for a dodge,
// "" for a kind the game does not know.
std::string stat_popup_text(int kind, double amount);

// Red for a loss, green for anything else.
Colour stat_popup_colour(double amount);

// How far below (+) or above (-) the projectile a popup stands: a loss
// sinks, anything else rises, each popup faster than the one before it
// (0.7 units a frame for the oldest, 0.4 more for each younger one).
double stat_popup_offset(double amount, double counter, int index);

// 1 for the first 30 frames, then falling to 0 at 60.
double stat_popup_alpha(double counter);

// The four tinted copies of a fresh foil card, drawn additively under the
// card: offset and tint, down-right, up-right, up-left, down-left.
struct FoilCopy {
  double dx, dy;
  Colour tint;
};
inline constexpr FoilCopy foil_copies[4] = {
    {4, 4, make_colour_rgb(228, 29, 231)},
    {4, -4, make_colour_rgb(33, 118, 235)},
    {-4, -4, make_colour_rgb(2, 199, 245)},
    {-4, 4, make_colour_rgb(44, 243, 86)},
};

}  // namespace vpet
