/*
 * Blurs a picture by way of a copy: the source is drawn into an off-screen surface, that surface
 * is blurred in place and then drawn at the wanted position. The copy's id lives in the game state
 * and is reused from call to call while the surface exists and its size fits.
 */
#include "ui/blur.h"

#include <cmath>

#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

int surface_id(double s) { return std::isfinite(s) && s >= 0 ? int(s) : -1; }

// The toolkit's copy, of the given size, or -1 when none can be made.
int blur_copy(GameState& c, rt::Graphics& g, int w, int h) {
  int s = surface_id(c.blur_surface);
  if (s >= 0 && g.surface_exists(s) && g.surface_get_width(s) == w && g.surface_get_height(s) == h) return s;
  // Freed before the id is overwritten below, or the old surface could no longer be reached.
  if (s >= 0 && g.surface_exists(s)) g.surface_free(s);
  s = g.surface_create(w, h);
  c.blur_surface = s;
  return s;
}

}  // namespace

void draw_blur(GameState& c, rt::World& w, double surface, double x, double y, double radius, double quality) {
  rt::Graphics& g = w.gfx;
  const int src = surface_id(surface);
  if (src < 0 || !g.surface_exists(src)) return;
  const int sw = g.surface_get_width(src), sh = g.surface_get_height(src);
  const int copy = blur_copy(c, g, sw, sh);
  if (copy < 0 || !g.surface_set_target(copy)) {
    // No copy to blur: the picture unblurred rather than none.
    g.draw_surface(src, x, y);
    return;
  }
  g.draw_clear_alpha(c_black, 0);
  // Copied at opacity 1, so that the caller's alpha counts once, in the final draw.
  g.draw_surface_ext(src, 0, 0, 1, 1, 0, c_white, 1);
  g.surface_reset_target();
  Canvas& canvas = g.canvas();
  // The cast keeps the fraction: a view of 1280 x 720 gives about 1.78.
  const double ratio = canvas.view_height() > 0 ? double(canvas.view_width()) / canvas.view_height() : 1;
  g.blur_surface(copy, quality == blur_quality_high ? BlurQuality::high : BlurQuality::low, ratio, radius);
  g.draw_surface(copy, x, y);
}

void free_blur_surface(GameState& c, rt::World& w) {
  const int s = surface_id(c.blur_surface);
  if (s >= 0 && w.gfx.surface_exists(s)) w.gfx.surface_free(s);
  c.blur_surface = -1;
}

}  // namespace vpet
