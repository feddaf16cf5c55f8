#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "art/paint.h"

// Shared helpers of the icon painters (not for other sheets: the key and
// the finishing are tuned for 16x16 icons).
namespace vpet::icons {

inline constexpr int size = 16;
// Texels per unit of the icon sheet.
inline constexpr int density = 4;

// Rows of characters over the whole 16x16 frame, starting at row y, in the
// icon key: k ink, w white, e cream, s/S/d light grey to dark grey, r/R red,
// p pink, o orange, y/Y/l gold and its shades, j yellow, g/G/h greens,
// c cyan, b/B/i blues, u/U purples, n/N/m browns, f skin.
void rows(Image& img, int y, std::initializer_list<std::string_view> r);

// Shading from the top left (optional) and the dark outline every icon wears.
void finish(Image& img, bool shade = true);

std::vector<paint::Pt> star_points(double cx, double cy, double r_out, double r_in, int points, double turn_deg = 0);
std::vector<paint::Pt> rotated_rect(double cx, double cy, double w, double h, double angle_deg);
// A thick arc from a0 to a1 degrees (0 right, counterclockwise, y down).
void arc(Image& img, double cx, double cy, double r, double a0, double a1, double width, Pixel c);
// A disc with a small light spot at its upper left.
void disc(Image& img, double cx, double cy, double r, Pixel c);
// Tick and cross strokes centred on (cx, cy), s the half size.
void tick(Image& img, double cx, double cy, double s, double width, Pixel c);
void cross(Image& img, double cx, double cy, double s, double width, Pixel c);

// Each group paints the frames it owns and answers whether it did.
bool paint_icons_status(Image& img, int frame);   // frames 0..27
bool paint_icons_menus(Image& img, int frame);    // frames 28..55
bool paint_icons_misc(Image& img, int frame);     // frames 56..79
bool paint_icons_info(Image& img, int frame);     // frames 80..85
// The icons painted on the sheet's fine texels (64 x 64) rather than on the
// 16 x 16 grid: the world-map markers.
bool paint_fine_icon(Image& img, int frame);

}  // namespace vpet::icons
