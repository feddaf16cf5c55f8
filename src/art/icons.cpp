/*
 * Provides the shapes the icon painters share and registers the icon sheet with the callback that
 * paints its frames. Coordinates in the helpers are in units of the 16 x 16 grid with y running
 * down. For a frame, the fine painter is asked first, then the groups in turn on a small image,
 * which is enlarged to the sheet's density at the end.
 */
#include <cmath>
#include <numbers>

#include "art/catalogue.h"
#include "art/icon_frames.h"
#include "art/icon_paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet::icons {

using namespace paint;

namespace {
constexpr double deg = std::numbers::pi / 180.0;

// The letters the icon painters use in their row strings; changing a colour here recolours every
// icon that draws with that letter.
const std::initializer_list<Key> icon_key = {
    {'k', pal::ink},        {'w', pal::white},      {'e', pal::cream},       {'s', pal::grey_light},
    {'S', pal::grey},       {'d', pal::grey_dark},  {'r', pal::red},         {'R', pal::red_dark},
    {'p', pal::pink},       {'o', pal::orange},     {'y', pal::gold},        {'Y', pal::gold_dark},
    {'l', pal::gold_light}, {'j', pal::yellow},     {'g', pal::green},       {'G', pal::green_dark},
    {'h', pal::green_light}, {'c', pal::cyan},      {'b', pal::blue},        {'B', pal::blue_dark},
    {'i', pal::blue_light}, {'u', pal::purple},     {'U', pal::purple_dark}, {'n', pal::brown},
    {'N', pal::brown_dark}, {'m', pal::brown_light}, {'f', pal::skin},
};
}  // namespace

void rows(Image& img, int y, std::initializer_list<std::string_view> r) { draw_rows(img, 0, y, r, icon_key); }

void finish(Image& img, bool shade) {
  // Shading runs before the outline exists, so it works on the icon's own pixels and the outline
  // goes on afterwards in plain ink.
  if (shade) shade_top_left(img, 0.35, 0.25);
  outline(img, pal::ink);
}

std::vector<Pt> star_points(double cx, double cy, double r_out, double r_in, int points, double turn_deg) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // Starts straight up and alternates outer and inner corners at 180 / points degrees: a
    // five-pointed star has ten corners, 36 degrees apart.
    double a = (-90.0 + turn_deg + 180.0 * i / points) * deg;
    double r = (i % 2) ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

std::vector<Pt> rotated_rect(double cx, double cy, double w, double h, double angle_deg) {
  double c = std::cos(angle_deg * deg), s = std::sin(angle_deg * deg);
  std::vector<Pt> pts;
  // Corners go round the rectangle in order, so the points form a simple outline. With y down, a
  // positive angle turns it clockwise on screen.
  for (auto [dx, dy] : {std::pair{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}})
    pts.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
  return pts;
}

void arc(Image& img, double cx, double cy, double r, double a0, double a1, double width, Pixel c) {
  // About one straight piece per 6 degrees, and at least four for short arcs: 90 degrees gives 15
  // pieces, 12 degrees gives 4.
  int steps = std::max(4, int(std::fabs(a1 - a0) / 6.0));
  for (int i = 0; i < steps; ++i) {
    double t0 = (a0 + (a1 - a0) * i / steps) * deg, t1 = (a0 + (a1 - a0) * (i + 1) / steps) * deg;
    // The sine is subtracted because y runs down, which makes growing angles turn counterclockwise
    // on screen.
    thick_line(img, cx + r * std::cos(t0), cy - r * std::sin(t0), cx + r * std::cos(t1), cy - r * std::sin(t1), width, c);
  }
}

void disc(Image& img, double cx, double cy, double r, Pixel c) {
  fill_circle(img, cx, cy, r, c);
  // The spot scales with the disc: a radius of 6.6 puts it about 2.5 up and left, with a radius of
  // about 1.8.
  fill_circle(img, cx - r * 0.38, cy - r * 0.38, r * 0.28, shade(c, 0.45));
}

void tick(Image& img, double cx, double cy, double s, double width, Pixel c) {
  // Both strokes share the low corner at (cx - 0.35 s, cy + 0.65 s), so move it in both lines or
  // the tick breaks apart.
  thick_line(img, cx - s, cy, cx - s * 0.35, cy + s * 0.65, width, c);
  thick_line(img, cx - s * 0.35, cy + s * 0.65, cx + s, cy - s * 0.7, width, c);
}

void cross(Image& img, double cx, double cy, double s, double width, Pixel c) {
  thick_line(img, cx - s, cy - s, cx + s, cy + s, width, c);
  thick_line(img, cx - s, cy + s, cx + s, cy - s, width, c);
}

}  // namespace vpet::icons

namespace vpet {

void add_icon_sheet(ArtCatalogue& art) {
  // Painted at 4 texels a unit: the icons are drawn on their 16 x 16 grid
  // and enlarged, so they look as they always did at any scale; the map
  // markers, drawn four times as large on the world map, use the fine
  // texels to sit on one tile with the map's own pixel size.
  art.add_sheet(spr_icons,
                sheet_info_full("spr_icons", icon_frame_count, icons::size, icons::size, 8, 8, icons::density),
                [](Image& img, int frame) {
                  // This painter gets the full-density image itself, so a frame it accepts must
                  // skip the enlargement below.
                  if (icons::paint_fine_icon(img, frame)) return;
                  Image small(icons::size, icons::size);
                  // The chain stops at the first group that answers true, so a group must return
                  // false for frames it does not own.
                  if (!icons::paint_icons_status(small, frame) && !icons::paint_icons_menus(small, frame) &&
                      !icons::paint_icons_misc(small, frame) && !icons::paint_icons_info(small, frame)) {
                    // A frame no group paints still shows something rather than a hole.
                    icons::disc(small, 8, 8, 3.5, paint::pal::grey_light);
                    icons::finish(small);
                  }
                  // Replaces the whole image, 16 x 4 = 64 texels a side.
                  img = paint::scale_up(small, icons::density);
                });
}

}  // namespace vpet
