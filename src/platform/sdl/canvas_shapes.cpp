// Rectangles, circles, lines and triangles of the SDL canvas.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sdl/canvas_impl.h"
#include "platform/sdl/draw_helpers.h"

namespace vpet {

using sdl::Vertex;

namespace {

// One NaN or infinite value rejects the whole shape, since the arithmetic that follows gives no
// usable geometry for it.
bool finite(std::initializer_list<double> v) {
  return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
}

// Mixes two colours channel by channel; t = 0 gives a.
Colour mix(Colour a, Colour b, double t) {
  // The difference is signed, so a falling channel mixes correctly: 200 towards 100 at t = 0.25
  // gives 175.
  auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return make_colour_rgb(ch(colour_red(a), colour_red(b)), ch(colour_green(a), colour_green(b)),
                         ch(colour_blue(a), colour_blue(b)));
}

}  // namespace

// Matching corner colours allow SDL's own rectangle calls. Differing ones need triangles with a
// colour per vertex, and so a shaded outline is built from four thin filled quads.
void SdlCanvas::rect(const RectCmd& c) {
  Impl& p = *p_;
  if (!finite({c.x1, c.y1, c.x2, c.y2})) return;
  // Corners are inclusive, as the game draws them: (x, y, x, y) is one pixel.
  double l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2) + 1;
  double t = std::min(c.y1, c.y2), b = std::max(c.y1, c.y2) + 1;
  bool uniform = c.c1 == c.c2 && c.c2 == c.c3 && c.c3 == c.c4;
  if (!c.outline) {
    if (uniform) {
      sdl::set_draw_colour(p.r, c.c1, c.alpha, p.blend);
      SDL_FRect fr{float(l), float(t), float(r - l), float(b - t)};
      SDL_RenderFillRectF(p.r, &fr);
    } else {
      // Corner colours run clockwise from the top left. The fan splits the quad along the c1 to c3
      // diagonal, so each half blends just three of the four colours.
      sdl::fill_convex(p.r, {{l, t, c.c1}, {r, t, c.c2}, {r, b, c.c3}, {l, b, c.c4}}, c.alpha, p.blend);
    }
    return;
  }
  if (uniform) {
    sdl::set_draw_colour(p.r, c.c1, c.alpha, p.blend);
    SDL_FRect fr{float(l), float(t), float(r - l), float(b - t)};
    SDL_RenderDrawRectF(p.r, &fr);
    return;
  }
  // One-pixel bands along each side, shaded between their corners' colours.
  double h = b - t, w = r - l;
  // The last pixel row starts (h - 1) / h of the way down: with h = 10 it takes the colour 0.9 of
  // the way from c1 to c4.
  Colour left_low = mix(c.c1, c.c4, h > 1 ? (h - 1) / h : 0);
  Colour right_low = mix(c.c2, c.c3, h > 1 ? (h - 1) / h : 0);
  Colour top_right = mix(c.c1, c.c2, w > 1 ? (w - 1) / w : 0);
  Colour bottom_right = mix(c.c4, c.c3, w > 1 ? (w - 1) / w : 0);
  sdl::fill_convex(p.r, {{l, t, c.c1}, {r, t, top_right}, {r, t + 1, top_right}, {l, t + 1, c.c1}}, c.alpha, p.blend);
  sdl::fill_convex(p.r, {{l, b - 1, left_low}, {r, b - 1, bottom_right}, {r, b, bottom_right}, {l, b, left_low}},
                   c.alpha, p.blend);
  // The top and bottom bands already cover the corner pixels, so the sides run from t + 1 to b -
  // 1. At h = 2 those bands fill the height and no side remains.
  if (h > 2) {
    sdl::fill_convex(p.r, {{l, t + 1, c.c1}, {l + 1, t + 1, c.c1}, {l + 1, b - 1, left_low}, {l, b - 1, left_low}},
                     c.alpha, p.blend);
    sdl::fill_convex(p.r, {{r - 1, t + 1, c.c2}, {r, t + 1, c.c2}, {r, b - 1, right_low}, {r - 1, b - 1, right_low}},
                     c.alpha, p.blend);
  }
}

void SdlCanvas::circle(const CircleCmd& c) {
  Impl& p = *p_;
  if (!finite({c.x, c.y, c.r}) || !(c.r > 0)) return;
  int n = sdl::circle_segments(c.r);
  std::vector<Vertex> ring;
  ring.reserve(std::size_t(n));
  // Point n would repeat point 0, so it is left out; the closed polyline or the fan joins the
  // ends.
  for (int i = 0; i < n; ++i) {
    double a = 2 * std::numbers::pi * i / n;
    ring.push_back({c.x + c.r * std::cos(a), c.y + c.r * std::sin(a), c.colour});
  }
  if (c.outline)
    sdl::draw_polyline(p.r, ring, true, c.colour, c.alpha, p.blend);
  else
    sdl::fill_convex(p.r, ring, c.alpha, p.blend);
}

void SdlCanvas::line(const LineCmd& c) {
  Impl& p = *p_;
  if (!finite({c.x1, c.y1, c.x2, c.y2, c.width})) return;
  double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
  double len = std::hypot(dx, dy);
  // Zero and negative widths land here too and give the same thin line.
  if (c.width <= 1) {
    sdl::set_draw_colour(p.r, c.colour, c.alpha, p.blend);
    SDL_RenderDrawLineF(p.r, float(c.x1), float(c.y1), float(c.x2), float(c.y2));
    return;
  }
  double half = c.width / 2;
  // Without length there is no direction to divide by, so the line becomes a square of side width
  // centred on the point.
  if (len == 0) {
    sdl::fill_convex(p.r,
                     {{c.x1 - half, c.y1 - half, c.colour},
                      {c.x1 + half, c.y1 - half, c.colour},
                      {c.x1 + half, c.y1 + half, c.colour},
                      {c.x1 - half, c.y1 + half, c.colour}},
                     c.alpha, p.blend);
    return;
  }
  // The unit normal times half the width. From (0, 0) to (10, 0) at width 4 it is (0, 2), so the
  // quad spans y = -2 to 2 and stops flush at both end points.
  double nx = -dy / len * half, ny = dx / len * half;
  sdl::fill_convex(p.r,
                   {{c.x1 + nx, c.y1 + ny, c.colour},
                    {c.x2 + nx, c.y2 + ny, c.colour},
                    {c.x2 - nx, c.y2 - ny, c.colour},
                    {c.x1 - nx, c.y1 - ny, c.colour}},
                   c.alpha, p.blend);
}

void SdlCanvas::triangle(const TriangleCmd& c) {
  Impl& p = *p_;
  if (!finite({c.x1, c.y1, c.x2, c.y2, c.x3, c.y3})) return;
  std::vector<Vertex> v{{c.x1, c.y1, c.colour}, {c.x2, c.y2, c.colour}, {c.x3, c.y3, c.colour}};
  if (c.outline)
    sdl::draw_polyline(p.r, v, true, c.colour, c.alpha, p.blend);
  else
    sdl::fill_triangles(p.r, v, c.alpha, p.blend);
}

}  // namespace vpet
