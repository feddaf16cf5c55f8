#pragma once
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

// Small drawing pieces the SDL canvas and the blur share.
namespace vpet::sdl {

// 0..1 to 0..255, rounded; NaN and out-of-range values are clamped.
std::uint8_t alpha_byte(double alpha);

// A texture's colour and alpha modulation and blend mode for one draw.
void set_texture_mods(SDL_Texture* t, Colour tint, double alpha, BlendMode mode);
// The renderer's draw colour and blend mode for untextured shapes.
void set_draw_colour(SDL_Renderer* r, Colour c, double alpha, BlendMode mode);

// Draws the part `src` (whole texture when null) of a texture as the box
// [left, left + w] x [top, top + h] of local units around an anchor at
// (x, y): scaled by (sx, sy) (negative mirrors), then rotated about the
// anchor by `angle` degrees anticlockwise on a y-down screen.
void draw_texture_box(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, double left, double top, double w, double h,
                      double x, double y, double sx, double sy, double angle);

struct Vertex {
  double x = 0, y = 0;
  Colour colour = c_white;
};

// Filled triangles, three vertices each, with per-vertex colours.
void fill_triangles(SDL_Renderer* r, const std::vector<Vertex>& tri_vertices, double alpha, BlendMode mode);
// A filled convex polygon, fanned from its first vertex.
void fill_convex(SDL_Renderer* r, const std::vector<Vertex>& polygon, double alpha, BlendMode mode);
// Line segments through the points; `closed` joins the last to the first.
void draw_polyline(SDL_Renderer* r, const std::vector<Vertex>& points, bool closed, Colour c, double alpha,
                   BlendMode mode);

// Segments for a circle of radius r: enough that the edge looks round, few
// enough that a big circle stays cheap.
int circle_segments(double radius);

}  // namespace vpet::sdl
