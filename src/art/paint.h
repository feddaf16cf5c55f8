#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/image.h"

// A small pixel-art toolkit shared by every painter of the art catalogue.
// Everything works on whole pixels of a vpet::Image (0xAARRGGBB, not
// premultiplied); shapes are sampled at pixel centres so that small shapes
// stay symmetric and crisp. Nothing here keeps state between calls.
namespace vpet::paint {

constexpr Pixel rgb(int r, int g, int b) { return pixel_argb(255, r, g, b); }
constexpr Pixel rgba(int r, int g, int b, int a) { return pixel_argb(a, r, g, b); }
inline constexpr Pixel clear = 0;

constexpr int alpha_of(Pixel p) { return int(p >> 24); }
constexpr int red_of(Pixel p) { return int((p >> 16) & 255); }
constexpr int green_of(Pixel p) { return int((p >> 8) & 255); }
constexpr int blue_of(Pixel p) { return int(p & 255); }

// The game stores colours blue-high; pictures store them red-high.
constexpr Pixel from_colour(Colour c, int alpha = 255) {
  return pixel_argb(alpha, colour_red(c), colour_green(c), colour_blue(c));
}
constexpr Colour to_colour(Pixel p) { return make_colour_rgb(red_of(p), green_of(p), blue_of(p)); }

Pixel with_alpha(Pixel p, int alpha);
// Linear mix of two colours (alpha too): t = 0 gives a, 1 gives b.
Pixel mix(Pixel a, Pixel b, double t);
// amount > 0 lightens toward white, < 0 darkens toward black; alpha is kept.
Pixel shade(Pixel p, double amount);

// --- Palette ---------------------------------------------------------------
// The element and rarity colours below must match the game's static tables
// (element_color and rarity_color): cards, foods and the device are tinted
// with the tables, and the art must agree with them.
inline constexpr std::array<Pixel, 7> element_pixels = {
    rgb(192, 192, 192),  // normal
    rgb(255, 88, 0),     // fire
    rgb(38, 197, 231),   // water
    rgb(155, 141, 129),  // earth
    rgb(191, 229, 255),  // wind
    rgb(91, 40, 104),    // dark
    rgb(255, 246, 212),  // light
};
inline constexpr std::array<Pixel, 6> rarity_pixels = {
    rgb(128, 128, 128),  // common, grey
    rgb(0, 255, 0),      // uncommon, green
    rgb(0, 255, 255),    // rare, blue
    rgb(255, 0, 255),    // super rare, purple
    rgb(255, 160, 64),   // ultra rare, orange
    rgb(255, 255, 0),    // legendary, yellow
};
// Out-of-range indices clamp to the nearest entry.
Pixel element_pixel(int element);
Pixel rarity_pixel(int rarity);

// The house palette: one dark ink for every outline, and a few ramps that
// all sheets share so that the game looks of one piece.
namespace pal {
inline constexpr Pixel ink = rgb(34, 28, 48);  // outlines
inline constexpr Pixel white = rgb(255, 255, 255);
inline constexpr Pixel cream = rgb(255, 246, 224);
inline constexpr Pixel grey_light = rgb(196, 200, 212);
inline constexpr Pixel grey = rgb(138, 142, 160);
inline constexpr Pixel grey_dark = rgb(84, 86, 104);
inline constexpr Pixel red = rgb(232, 62, 72);
inline constexpr Pixel red_dark = rgb(160, 32, 56);
inline constexpr Pixel pink = rgb(255, 140, 170);
inline constexpr Pixel orange = rgb(255, 148, 40);
inline constexpr Pixel gold = rgb(255, 204, 48);
inline constexpr Pixel gold_light = rgb(255, 238, 140);
inline constexpr Pixel gold_dark = rgb(196, 128, 24);
inline constexpr Pixel yellow = rgb(255, 232, 64);
inline constexpr Pixel green = rgb(84, 200, 80);
inline constexpr Pixel green_dark = rgb(40, 128, 64);
inline constexpr Pixel green_light = rgb(168, 236, 120);
inline constexpr Pixel cyan = rgb(72, 212, 232);
inline constexpr Pixel blue = rgb(64, 124, 232);
inline constexpr Pixel blue_dark = rgb(40, 64, 160);
inline constexpr Pixel blue_light = rgb(150, 200, 255);
inline constexpr Pixel purple = rgb(150, 84, 210);
inline constexpr Pixel purple_dark = rgb(88, 44, 140);
inline constexpr Pixel brown = rgb(150, 92, 52);
inline constexpr Pixel brown_dark = rgb(96, 56, 36);
inline constexpr Pixel brown_light = rgb(204, 146, 92);
inline constexpr Pixel skin = rgb(255, 214, 170);
}  // namespace pal

// --- Pixels and compositing -------------------------------------------------
// Source-over blend of one pixel.
void blend(Image& img, int x, int y, Pixel p);
// Draws src over dst with its top-left corner at (x, y); opacity scales src.
void blit(Image& dst, const Image& src, int x, int y, double opacity = 1.0);
// Every pixel n x n times as large: chunky pixels from a small drawing.
Image scale_up(const Image& src, int n);
// Mirrors left to right in place.
void mirror_x(Image& img);
// Replaces the colour of every opaque pixel, keeping its alpha.
void recolour(Image& img, Pixel colour);

// --- Shapes -------------------------------------------------------------------
// Filled shapes blend their colour over what is there; coordinates are in
// pixels, x right and y down. A pixel belongs to a shape when its centre does.
void fill_rect(Image& img, int x, int y, int w, int h, Pixel c);
void rect_outline(Image& img, int x, int y, int w, int h, Pixel c);
void fill_round_rect(Image& img, int x, int y, int w, int h, int radius, Pixel c);
void round_rect_outline(Image& img, int x, int y, int w, int h, int radius, Pixel c);
void fill_circle(Image& img, double cx, double cy, double r, Pixel c);
void circle_outline(Image& img, double cx, double cy, double r, Pixel c);
void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Pixel c);
void ellipse_outline(Image& img, double cx, double cy, double rx, double ry, Pixel c);
// One-pixel line with both ends included.
void line(Image& img, int x0, int y0, int x1, int y1, Pixel c);
// A line of the given width with round ends.
void thick_line(Image& img, double x0, double y0, double x1, double y1, double width, Pixel c);

struct Pt {
  double x = 0, y = 0;
};
// Even-odd filled polygon; its edges are those of the point list, closed.
void fill_polygon(Image& img, const std::vector<Pt>& pts, Pixel c);
void polygon_outline(Image& img, const std::vector<Pt>& pts, Pixel c);

// --- Pixel-art finishing ---------------------------------------------------
// Puts a 1-pixel outline of `ink` on every transparent pixel that touches an
// opaque one (4 neighbours, or 8 with `corners`). Pixels under alpha 128
// count as transparent.
void outline(Image& img, Pixel ink = pal::ink, bool corners = false);
// Light from the top left: opaque pixels whose upper-left neighbour is
// transparent (or ink) are lightened by `light`, those whose lower-right
// neighbour is transparent are darkened by `dark`. Ink is left alone.
void shade_top_left(Image& img, double light = 0.35, double dark = 0.3, Pixel ink = pal::ink);
// A ball lit from the top left: a light, a middle and a shadow tone of
// `base`, stepped with ordered dither as pixel art shades a sphere.
void fill_ellipse_lit(Image& img, double cx, double cy, double rx, double ry, Pixel base);
// The tone of a lit surface whose brightness is `light` (0 dark .. 1 lit)
// at pixel (x, y), for painters that compute their own light.
Pixel lit_tone(Pixel base, double light, int x, int y);
// The 4x4 ordered-dither threshold at (x, y): true where a surface of
// coverage t (0..1) is "on".
bool dither_on(int x, int y, double t);
// Replaces the opaque pixels of the rectangle by a vertical ramp from `top`
// to `bottom`, dithered between the two in place of blending.
void dither_gradient(Image& img, int x, int y, int w, int h, Pixel top, Pixel bottom, bool only_opaque = true);

// --- Pictures from text ------------------------------------------------------
// A picture written as rows of characters, one per pixel; '.' and ' ' are
// transparent, every other character is looked up in the key.
struct Key {
  char ch;
  Pixel colour;
};
void draw_rows(Image& img, int x, int y, std::initializer_list<std::string_view> rows, std::initializer_list<Key> key);

// --- Deterministic variety --------------------------------------------------
// A tiny hash-based generator for generated art, seeded per picture so that a
// picture always comes out the same. It is not the game's generator and must
// never be used for game logic.
std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash_combine(std::uint32_t a, std::uint32_t b);

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : s_(hash32(seed ^ 0x9e3779b9u)) {}
  std::uint32_t next();
  double real();                  // [0, 1)
  int range(int lo, int hi);      // lo..hi inclusive
  bool chance(double p);          // true with probability p

 private:
  std::uint32_t s_;
};

}  // namespace vpet::paint
