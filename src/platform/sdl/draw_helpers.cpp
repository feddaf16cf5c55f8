/*
 * Translates the canvas's colours, 0..1 alpha and blend modes into SDL state and draw calls.
 * Textures carry their tint, alpha and blend mode themselves, so set_texture_mods has to run
 * before draw_texture_box, which sets none of them. The shape functions take colour and blend mode
 * as arguments and set the renderer state they need on each call. Coordinates stay double until
 * they are handed to SDL as floats.
 */
#include "platform/sdl/draw_helpers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace vpet::sdl {
namespace {

SDL_BlendMode sdl_blend(BlendMode m) { return m == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

SDL_Color sdl_colour(Colour c, double alpha) {
  return SDL_Color{Uint8(colour_red(c)), Uint8(colour_green(c)), Uint8(colour_blue(c)), alpha_byte(alpha)};
}

}  // namespace

std::uint8_t alpha_byte(double alpha) {
  if (!(alpha > 0)) return 0;  // also NaN
  if (alpha >= 1) return 255;
  // Rounds to nearest: 0.5 gives 127.5 and so 128.
  return std::uint8_t(std::lround(alpha * 255));
}

// These settings stay on the texture after the draw, so a texture drawn again with another tint or
// alpha needs a new call first.
void set_texture_mods(SDL_Texture* t, Colour tint, double alpha, BlendMode mode) {
  SDL_SetTextureColorMod(t, Uint8(colour_red(tint)), Uint8(colour_green(tint)), Uint8(colour_blue(tint)));
  SDL_SetTextureAlphaMod(t, alpha_byte(alpha));
  SDL_SetTextureBlendMode(t, sdl_blend(mode));
}

void set_draw_colour(SDL_Renderer* r, Colour c, double alpha, BlendMode mode) {
  SDL_SetRenderDrawColor(r, Uint8(colour_red(c)), Uint8(colour_green(c)), Uint8(colour_blue(c)), alpha_byte(alpha));
  SDL_SetRenderDrawBlendMode(r, sdl_blend(mode));
}

void draw_texture_box(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, double left, double top, double w, double h,
                      double x, double y, double sx, double sy, double angle) {
  // The negated comparisons also reject a NaN width or height.
  if (!t || !(w > 0) || !(h > 0) || sx == 0 || sy == 0 || !std::isfinite(sx) || !std::isfinite(sy)) return;
  // A mirrored box grows the other way from the anchor, so its far edge
  // becomes the destination's left (or top) side.
  double dx = sx > 0 ? x + left * sx : x + (left + w) * sx;
  // With left = 2, w = 10, x = 100 and sx = -1, the box covers 88 to 98, so dx is 100 + 12 * -1 =
  // 88.
  double dy = sy > 0 ? y + top * sy : y + (top + h) * sy;
  SDL_FRect dst{float(dx), float(dy), float(w * std::abs(sx)), float(h * std::abs(sy))};
  int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
  if (angle == 0 && flip == 0) {
    SDL_RenderCopyF(r, t, src, &dst);
    return;
  }
  // SDL takes the pivot relative to the destination's top left corner; subtracting dx and dy puts
  // it back on the anchor, even when that lies outside the box.
  SDL_FPoint centre{float(x - dx), float(y - dy)};
  // SDL turns clockwise on screen; the game's angles turn anticlockwise.
  SDL_RenderCopyExF(r, t, src, &dst, -angle, &centre, SDL_RendererFlip(flip));
}

void fill_triangles(SDL_Renderer* r, const std::vector<Vertex>& tri_vertices, double alpha, BlendMode mode) {
  if (tri_vertices.size() < 3) return;
  std::vector<SDL_Vertex> v;
  // Leftover vertices that make no full triangle are dropped: 7 vertices give 6.
  v.reserve(tri_vertices.size() - tri_vertices.size() % 3);
  for (std::size_t i = 0; i + 2 < tri_vertices.size(); i += 3)
    for (std::size_t k = i; k < i + 3; ++k)
      v.push_back(SDL_Vertex{SDL_FPoint{float(tri_vertices[k].x), float(tri_vertices[k].y)},
                             sdl_colour(tri_vertices[k].colour, alpha), SDL_FPoint{0, 0}});
  SDL_SetRenderDrawBlendMode(r, sdl_blend(mode));
  SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), nullptr, 0);
}

void fill_convex(SDL_Renderer* r, const std::vector<Vertex>& polygon, double alpha, BlendMode mode) {
  if (polygon.size() < 3) return;
  std::vector<SDL_Vertex> v;
  v.reserve(polygon.size());
  for (const Vertex& p : polygon)
    v.push_back(SDL_Vertex{SDL_FPoint{float(p.x), float(p.y)}, sdl_colour(p.colour, alpha), SDL_FPoint{0, 0}});
  std::vector<int> idx;
  idx.reserve((polygon.size() - 2) * 3);
  // Each triangle shares vertex 0, so a quad becomes 0 1 2 and 0 2 3. A polygon with a dent would
  // be filled outside its edge.
  for (int i = 1; i + 1 < int(polygon.size()); ++i) {
    idx.push_back(0);
    idx.push_back(i);
    idx.push_back(i + 1);
  }
  SDL_SetRenderDrawBlendMode(r, sdl_blend(mode));
  SDL_RenderGeometry(r, nullptr, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

void draw_polyline(SDL_Renderer* r, const std::vector<Vertex>& points, bool closed, Colour c, double alpha,
                   BlendMode mode) {
  if (points.size() < 2) return;
  std::vector<SDL_FPoint> p;
  p.reserve(points.size() + 1);
  for (const Vertex& v : points) p.push_back(SDL_FPoint{float(v.x), float(v.y)});
  // SDL joins consecutive points and does not close the path, so the first point is repeated; the
  // reserve above leaves room for it.
  if (closed) p.push_back(p.front());
  set_draw_colour(r, c, alpha, mode);
  SDL_RenderDrawLinesF(r, p.data(), int(p.size()));
}

int circle_segments(double radius) {
  if (!(radius > 0)) return 0;
  // Three segments for every four pixels of radius, within limits: radius 10 gives 12, radius 100
  // gives 75, and from about 127 up it stays at 96.
  return std::clamp(int(std::ceil(radius * 0.75)), 12, 96);
}

}  // namespace vpet::sdl
