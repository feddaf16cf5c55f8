// The device in both themes: frame 0 the moulded body (its rim, the side
// wall below it, the button wells with their raised caps and the inset
// screen bezel), frame 1 the faceplate the game tints with the monster's
// colour (greys, so a tint keeps its light and shade), frame 2 what lies
// over the scene and the faceplate (the screen's inner shadow, the glass,
// the gloss on the plate).
#include <algorithm>
#include <cmath>
#include <utility>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int device_w = 572, device_h = 401;
constexpr int outer_radius = 40;
constexpr int wall = 9;          // the side wall showing under the rim's front
constexpr int plate_inset = 9;   // the faceplate's edge, inside the rim
constexpr int well_margin = 6, bezel_margin = 12;

struct Theme {
  Pixel rim, wall;                // the body's front rim and its side wall
  Pixel well;                     // the recess round each button
  Pixel cap, cap_low, skirt;      // a button cap's top, its lower part, its side
  Pixel cap_edge;                 // the light on a cap's upper rim
  Pixel bezel, bezel_light;       // the screen's frame and the light on it
  Pixel plate_top, plate_bottom;  // the faceplate, before tinting (greys)
};

constexpr Theme themes[2] = {
    {rgb(184, 186, 202), rgb(116, 118, 138), rgb(66, 70, 92), rgb(250, 250, 254), rgb(220, 224, 236), rgb(168, 172, 192),
     rgb(255, 255, 255), rgb(44, 42, 60), rgb(104, 102, 128), rgb(255, 255, 255), rgb(196, 196, 196)},
    {rgb(60, 62, 78), rgb(30, 31, 40), rgb(16, 16, 24), rgb(82, 86, 106), rgb(62, 64, 82), rgb(38, 40, 52),
     rgb(0, 210, 255), rgb(12, 12, 18), rgb(52, 56, 76), rgb(150, 150, 150), rgb(92, 92, 92)},
};

// A rounded rectangle: where a point lies in it (how deep, and which way its
// nearest edge faces), so that mouldings can be lit by the side they face.
struct Rounded {
  double x, y, w, h, r;
  // Depth inside (negative outside) of a pixel centre, and the outward
  // normal of the nearest edge.
  double depth(double px, double py, double& nx, double& ny) const {
    const double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
    const double vx = px - cx, vy = py - cy, len = std::sqrt(vx * vx + vy * vy);
    if (len > 1e-9) {
      nx = vx / len, ny = vy / len;
      return r - len;
    }
    const double d[4] = {px - x, x + w - px, py - y, y + h - py};
    const int k = int(std::min_element(d, d + 4) - d);
    nx = k == 0 ? -1 : (k == 1 ? 1 : 0);
    ny = k == 2 ? -1 : (k == 3 ? 1 : 0);
    return d[k];
  }
};

// Light comes from the upper left: how much an edge facing (nx, ny) is lit,
// -1 .. 1.
double facing_light(double nx, double ny) { return -0.55 * nx - 0.83 * ny; }

// Paints a moulded rounded shape: its body in `base` (or a banded ramp from
// `base` to `low` down its height), its edges within `bevel` lit or shaded
// by the way they face, in two steps as pixel art does. A `sunk` shape is a
// recess: the light falls on its far walls instead.
void moulded(Image& img, const Rounded& q, Pixel base, Pixel low, int bevel, double lift, bool sunk = false) {
  // The five bands of the ramp, each plain, lit and shaded at two strengths.
  Pixel tone[5][5];
  for (int b = 0; b < 5; ++b) {
    const Pixel c = mix(base, low, b / 4.0);
    tone[b][0] = c;
    tone[b][1] = shade(c, lift), tone[b][2] = shade(c, lift * 0.5);
    tone[b][3] = shade(c, -lift), tone[b][4] = shade(c, -lift * 0.5);
  }
  const int x0 = std::max(0, int(q.x)), x1 = std::min(img.w, int(std::ceil(q.x + q.w)));
  const int y0 = std::max(0, int(q.y)), y1 = std::min(img.h, int(std::ceil(q.y + q.h)));
  for (int y = y0; y < y1; ++y) {
    const int band = int(std::clamp((y + 0.5 - q.y) / q.h, 0.0, 0.999) * 5);
    for (int x = x0; x < x1; ++x) {
      double nx = 0, ny = 0;
      const double d = q.depth(x + 0.5, y + 0.5, nx, ny);
      if (d < 0) continue;
      int k = 0;
      if (d < bevel) {
        const double l = facing_light(nx, ny) * (sunk ? -1 : 1);
        const bool strong = d < bevel / 2.0;
        if (l > 0.3) k = strong ? 1 : 2;
        else if (l < -0.3) k = strong ? 3 : 4;
      }
      img.px[std::size_t(y) * img.w + x] = tone[band][k];
    }
  }
}

Rounded well_of(const art_rows::DeviceButton& b) {
  return {double(b.x1 - well_margin), double(b.y1 - well_margin), double(b.x2 - b.x1 + 2 * well_margin),
          double(b.y2 - b.y1 + 2 * well_margin), 16};
}

Rounded bezel_of() {
  return {double(art_rows::device_scene_x - bezel_margin), double(art_rows::device_scene_y - bezel_margin),
          double(art_rows::device_scene_w + 2 * bezel_margin), double(art_rows::device_scene_h + 2 * bezel_margin), 18};
}

// The pixels of row y (by their centres) inside a rounded rectangle, as a
// span [x0, x1); empty when x1 <= x0. Filling by spans keeps the big shapes
// of the device cheap to paint.
std::pair<int, int> row_span(const Rounded& q, int y) {
  const double py = y + 0.5;
  if (py < q.y || py > q.y + q.h) return {0, 0};
  const double dy = std::max({0.0, q.y + q.r - py, py - (q.y + q.h - q.r)});
  if (dy > q.r) return {0, 0};
  const double half = std::sqrt(q.r * q.r - dy * dy);
  const double lo = std::max(q.x, q.x + q.r - half), hi = std::min(q.x + q.w, q.x + q.w - q.r + half);
  return {int(std::ceil(lo - 0.5)), int(std::floor(hi - 0.5)) + 1};
}

Rounded grown(const Rounded& q, double g) { return {q.x - g, q.y - g, q.w + 2 * g, q.h + 2 * g, q.r + g}; }

void fill_rounded(Image& img, const Rounded& q0, Pixel c, double grow = 0) {
  const Rounded q = grown(q0, grow);
  const bool opaque = alpha_of(c) == 255 || c == 0;  // 0 clears
  for (int y = std::max(0, int(q.y)); y < std::min(img.h, int(std::ceil(q.y + q.h)) + 1); ++y) {
    const auto [a, b] = row_span(q, y);
    for (int x = std::max(0, a); x < std::min(img.w, b); ++x) {
      if (opaque) img.px[std::size_t(y) * img.w + x] = c;
      else blend(img, x, y, c);
    }
  }
}

// A line one pixel wide just inside a rounded rectangle's edge.
void rounded_line(Image& img, const Rounded& q, Pixel c) {
  const Rounded in = grown(q, -1);
  for (int y = std::max(0, int(q.y)); y < std::min(img.h, int(std::ceil(q.y + q.h)) + 1); ++y) {
    const auto [a, b] = row_span(q, y);
    const auto [ia, ib] = row_span(in, y);
    for (int x = std::max(0, a); x < std::min(img.w, b); ++x)
      if ((x < ia || x >= ib) && alpha_of(img.at(x, y))) img.set(x, y, c);
  }
}

// A raised cap in its well: a side skirt below the top, a lit top with a
// gloss streak, and its shadow on the well's floor.
void button(Image& img, const Theme& t, const art_rows::DeviceButton& b, bool neon) {
  const Rounded well = well_of(b);
  fill_rounded(img, well, pal::ink);
  moulded(img, {well.x + 1, well.y + 1, well.w - 2, well.h - 2, well.r - 1}, t.well, shade(t.well, -0.2), 4, 0.35, true);
  const int w = b.x2 - b.x1, h = b.y2 - b.y1;
  const int skirt = 6;
  // The cap's shadow falls to the lower right inside the well.
  fill_round_rect(img, b.x1 + 3, b.y1 + 4, w, h, 12, with_alpha(pal::ink, 110));
  fill_round_rect(img, b.x1, b.y1, w, h, 12, pal::ink);
  moulded(img, {double(b.x1 + 1), double(b.y1 + 1), double(w - 2), double(h - 2), 11}, t.skirt, shade(t.skirt, -0.25), 2,
          0.2);
  const Rounded top{double(b.x1 + 1), double(b.y1 + 1), double(w - 2), double(h - 2 - skirt), 11};
  moulded(img, top, t.cap, t.cap_low, 4, 0.18);
  // The top's lower rim turns down into the skirt.
  for (int x = b.x1 + 10; x < b.x2 - 10; ++x) img.set(x, b.y2 - 1 - skirt, shade(t.cap_low, -0.18));
  // Light on the upper rim, a gloss streak, a glint in the corner.
  for (int x = b.x1 + 12; x < b.x2 - 12; ++x) img.set(x, b.y1 + 2, neon ? mix(t.cap, t.cap_edge, 0.7) : t.cap_edge);
  fill_round_rect(img, b.x1 + 8, b.y1 + 5, w - 16, 5, 2, with_alpha(pal::white, neon ? 40 : 110));
  fill_rect(img, b.x1 + 6, b.y1 + 7, 3, 3, with_alpha(pal::white, neon ? 90 : 200));
  if (neon)
    for (int y = b.y1 + 12; y < b.y2 - skirt - 10; ++y) img.set(b.x1 + 2, y, mix(t.cap, t.cap_edge, 0.45));
}

void paint_body(Image& img, const Theme& t, bool neon) {
  const Rounded outer{0, 0, device_w, device_h, outer_radius};
  fill_rounded(img, outer, pal::ink);
  // The side wall, seen below the front, and the front rim over it.
  moulded(img, {2, 2, device_w - 4.0, device_h - 4.0, outer_radius - 2.0}, t.wall, shade(t.wall, -0.25), 3, 0.25);
  const Rounded front{2, 2, device_w - 4.0, device_h - 4.0 - wall, outer_radius - 2.0};
  moulded(img, front, t.rim, shade(t.rim, -0.12), 7, 0.3);
  // A thin ink seam where the front meets the wall.
  for (int x = outer_radius; x < device_w - outer_radius; ++x) img.set(x, int(front.y + front.h), shade(t.wall, -0.5));
  // The screen sits in a bezel sunk into the body: the body slopes down to
  // it, a glossy frame holds the glass.
  const Rounded bezel = bezel_of();
  fill_rounded(img, bezel, shade(t.rim, -0.35), 3);
  fill_rounded(img, bezel, pal::ink, 1);
  moulded(img, bezel, t.bezel, shade(t.bezel, -0.3), 5, 0.6, true);
  const int sx = art_rows::device_scene_x, sy = art_rows::device_scene_y;
  const int sw = art_rows::device_scene_w, sh = art_rows::device_scene_h;
  // The frame's own light: a bright line along its upper inner edge.
  fill_rect(img, sx - 4, sy - 6, sw + 8, 1, with_alpha(t.bezel_light, 200));
  fill_rect(img, sx - 6, sy - 4, 1, sh + 8, with_alpha(t.bezel_light, 120));
  fill_rect(img, sx - 2, sy - 2, sw + 4, sh + 4, pal::ink);
  // A power light and a speaker grille in the frame.
  fill_circle(img, sx + sw + 3, sy - 6, 3.2, pal::ink);
  fill_circle(img, sx + sw + 3, sy - 6, 2.3, pal::green);
  img.set(sx + sw + 2, sy - 7, pal::green_light);
  for (int i = 0; i < 6; ++i) {
    fill_rect(img, sx + 6 + 6 * i, sy + sh + 5, 3, 3, pal::ink);
    img.set(sx + 7 + 6 * i, sy + sh + 7, shade(t.bezel_light, -0.2));
  }
  for (const auto& b : art_rows::device_buttons) button(img, t, b, neon);
}

// Holes where the body shows through the plate.
void cut(Image& img, const Rounded& q, double grow) { fill_rounded(img, q, 0, grow); }

// The faceplate round a hole slopes into it: shaded where it falls away
// from the light, lit on the hole's far side.
void chamfer(Image& img, const Rounded& q, double grow, int width, double lift) {
  const Rounded g{q.x - grow, q.y - grow, q.w + 2 * grow, q.h + 2 * grow, q.r + grow};
  for (int y = int(g.y) - width; y < int(g.y + g.h) + width; ++y)
    for (int x = int(g.x) - width; x < int(g.x + g.w) + width; ++x) {
      if (!img.in(x, y) || alpha_of(img.at(x, y)) == 0) continue;
      double nx = 0, ny = 0;
      const double d = -g.depth(x + 0.5, y + 0.5, nx, ny);  // outside the hole
      if (d < 0 || d >= width) continue;
      const double l = facing_light(-nx, -ny);
      if (l > 0.3) img.set(x, y, shade(img.at(x, y), -lift));
      else if (l < -0.3) img.set(x, y, shade(img.at(x, y), lift));
    }
}

void paint_plate(Image& img, const Theme& t) {
  const Rounded plate{plate_inset, plate_inset, device_w - 2.0 * plate_inset, device_h - 2.0 * plate_inset - wall,
                      outer_radius - plate_inset};
  moulded(img, plate, t.plate_top, t.plate_bottom, 6, 0.22);
  // A fine brushed grain across the plate.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) && (x + 3 * y) % 17 == 0) img.set(x, y, shade(img.at(x, y), 0.06));
  // A groove that runs round the plate just inside its edge.
  rounded_line(img, grown(plate, -9), shade(t.plate_bottom, -0.15));
  for (const auto& b : art_rows::device_buttons) {
    cut(img, well_of(b), 0);
    chamfer(img, well_of(b), 0, 3, 0.22);
  }
  cut(img, bezel_of(), 3);
  chamfer(img, bezel_of(), 3, 4, 0.25);
}

void paint_overlay(Image& img) {
  const int sx = art_rows::device_scene_x, sy = art_rows::device_scene_y;
  const int sw = art_rows::device_scene_w, sh = art_rows::device_scene_h;
  // The screen sits deep: shade falls from its top and left edges.
  for (int i = 0; i < 5; ++i) {
    const Pixel s = rgba(0, 0, 0, 100 - 20 * i);
    fill_rect(img, sx, sy + i, sw, 1, s);
    fill_rect(img, sx + i, sy + 5, 1, sh - 5, s);
  }
  // Glass: a faint glare across the upper left and a bright corner.
  for (int y = 0; y < sh; ++y) {
    const int x0 = sx + 30 + y * 2 / 3, x1 = x0 + 26 - y / 8;
    if (x1 <= x0) break;
    for (int x = x0; x < x1 && x < sx + sw; ++x)
      if (dither_on(x, y, 0.5)) blend(img, x, sy + y, rgba(255, 255, 255, 26));
  }
  fill_rect(img, sx + 5, sy + 5, 10, 2, rgba(255, 255, 255, 90));
  fill_rect(img, sx + 5, sy + 7, 2, 8, rgba(255, 255, 255, 90));
  // Gloss on the faceplate: a streak along its top edge and its lower left
  // curve, which the tint leaves white.
  for (int x = 64; x < device_w - 64; ++x)
    if (x % 2 == 0 || (x > 120 && x < device_w - 120)) blend(img, x, plate_inset + 2, rgba(255, 255, 255, 120));
  const double r = outer_radius - plate_inset - 3;
  const double cx = plate_inset + outer_radius - plate_inset, cy = device_h - wall - outer_radius;
  for (int i = 0; i <= 24; ++i) {
    const double a = 3.14159265 * (0.58 + 0.34 * i / 24.0);
    blend(img, int(cx + r * std::cos(a)), int(cy + r * std::sin(a)), rgba(255, 255, 255, 80));
  }
}

void paint_device(Image& img, int theme, int frame) {
  const Theme& t = themes[theme];
  switch (frame) {
    case 0: paint_body(img, t, theme == 1); break;
    case 1: paint_plate(img, t); break;
    default: paint_overlay(img); break;
  }
}

}  // namespace

void add_device_sheets(ArtCatalogue& art) {
  const int ids[2] = {spr_ui_device_default, spr_ui_device_dark};
  const char* names[2] = {"spr_ui_device_default", "spr_ui_device_dark"};
  for (int theme = 0; theme < 2; ++theme)
    art.add_sheet(ids[theme], sheet_info_full(names[theme], 3, device_w, device_h, 0, 0),
                  [theme](Image& img, int frame) { paint_device(img, theme, frame); });
}

}  // namespace vpet
