/*
 * Computes the scale and placement of a view inside a window, maps window positions back through
 * that fit, and shrinks a requested window to the screen, all as pure arithmetic.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace vpet::sdl {

ViewFit fit_view(double window_w, double window_h, double view_w, double view_h) {
  ViewFit f;
  // Written as !(x > 0) so that NaN is refused too; scale then stays 1.
  if (!(window_w > 0) || !(window_h > 0) || !(view_w > 0) || !(view_h > 0)) {
    f.w = std::max(view_w, 0.0);
    f.h = std::max(view_h, 0.0);
    return f;
  }
  f.scale = std::min(window_w / view_w, window_h / view_h);
  f.w = view_w * f.scale;
  f.h = view_h * f.scale;
  f.x = (window_w - f.w) / 2;
  f.y = (window_h - f.h) / 2;
  return f;
}

ViewPoint window_to_view(const ViewFit& fit, double window_x, double window_y) {
  if (!(fit.scale > 0)) return {window_x, window_y};
  return {(window_x - fit.x) / fit.scale, (window_y - fit.y) / fit.scale};
}

WindowSize fit_window(int w, int h, int screen_w, int screen_h) {
  WindowSize out{std::max(w, 1), std::max(h, 1)};
  if (screen_w <= 0 || screen_h <= 0) return out;
  // 576 x 1152 on a 1920 x 1080 screen: min(1, 3.17, 0.84375) gives 486 x 972.
  const double scale = std::min({1.0, 0.95 * screen_w / out.w, 0.9 * screen_h / out.h});
  out.w = std::max(1, int(std::floor(out.w * scale)));
  out.h = std::max(1, int(std::floor(out.h * scale)));
  return out;
}

}  // namespace vpet::sdl
