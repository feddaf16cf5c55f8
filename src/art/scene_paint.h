#pragma once
#include <cstdint>
#include <functional>

#include "art/paint.h"

// Helpers of the environment painters. Scenes are painted small (170 by 60)
// and shown three times as large, so their pixels sit between the sizes of
// the creatures' and the foods'; everything here works on that small
// picture.
namespace vpet::scene {

inline constexpr int width = 170;
inline constexpr int height = 60;
// The row the creatures stand on (the scene's floor line, 170 of 180).
inline constexpr double floor_row = 56.7;

using paint::Pt;

// A vertical ramp from `top` to `bottom` over rows y0..y1, stepped in four
// tones with ordered dither between them, over the whole width.
void sky(Image& img, Pixel top, Pixel bottom, int y0 = 0, int y1 = height - 1);
// Everything below y = base - amp * wave(x) (a sum of two sines of period
// `period`), filled with `fill`, its top row in `rim` when that is not 0.
void ridge(Image& img, double base, double amp, double period, double phase, Pixel fill, Pixel rim = 0);
// Same, under any height profile.
void ground_under(Image& img, const std::function<double(double)>& top_y, Pixel fill, Pixel rim = 0);
// A fluffy cloud with a flat, shaded underside.
void cloud(Image& img, double x, double y, double w, Pixel c, Pixel shadow);
// Scattered one-pixel stars (some with a plus shape) above row y_max.
void stars(Image& img, std::uint32_t seed, int count, int y_max, Pixel c);
// A soft round light: rings of decreasing opacity, dithered.
void glow(Image& img, double x, double y, double r, Pixel c, double strength);
// Short blades of grass or reeds along row y.
void tufts(Image& img, std::uint32_t seed, int count, int y, Pixel c, int x0 = 0, int x1 = width);
// Paints `draw` on a layer of its own, outlines it in ink and lays it over.
void outlined(Image& img, const std::function<void(Image&)>& draw, bool shade = true);

// Common props, outlined.
void tree(Image& img, double x, double base, double h, Pixel trunk, Pixel leaves);
void pine(Image& img, double x, double base, double h, Pixel c);
void rock(Image& img, double x, double base, double w, double h, Pixel c);
void flame(Image& img, double x, double base, double w, double h, Pixel outer, Pixel inner);
void crystal(Image& img, double x, double base, double w, double h, Pixel c);

}  // namespace vpet::scene
