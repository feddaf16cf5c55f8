#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

inline constexpr double blur_quality_low = 0;
inline constexpr double blur_quality_high = 1;

// Draws `surface` at (x, y), blurred, at the current alpha. `radius` is the
// blur radius as a fraction of the surface, the aspect of the view port
// keeps it round; quality 1 is the finer blur, 0 the cheaper one. The
// caller's surface is left as it was: the blur works on a copy kept in the
// toolkit's own surface, made when first needed and remade when lost or
// of another size. A surface that does not exist draws nothing.
void draw_blur(GameState& c, rt::World& w, double surface, double x, double y, double radius, double quality);

// Frees the blur's copy (a layout change frees every off-screen surface).
void free_blur_surface(GameState& c, rt::World& w);

}  // namespace vpet
