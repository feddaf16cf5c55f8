/*
 * Paints the backdrops and props of a scene straight into one picture, back to front. The sky and
 * ground overwrite whole columns or rows, so they go in before the things that stand on them. Most
 * props are drawn on a layer of their own through outlined, which inks them and lays them over the
 * scene. Scattered details take a seed, so the same call always places them alike.
 */
#include "art/scene_paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vpet::scene {

using namespace paint;

void sky(Image& img, Pixel top, Pixel bottom, int y0, int y1) {
  y0 = std::max(0, y0), y1 = std::min(img.h - 1, y1);
  const int span = std::max(1, y1 - y0);
  for (int y = y0; y <= y1; ++y) {
    // Four flat tones with a dithered seam between each pair.
    const double t = double(y - y0) / span * 3.0;
    // The last row reaches t = 3 and has to stay in band 2, where f = 1 makes it pure bottom. Over
    // rows 0 to 59, row 14 (f = 0.71) is still flat and row 15 (f = 0.76) starts the first seam.
    const int band = std::min(2, int(t));
    const double f = t - band;
    const Pixel a = mix(top, bottom, band / 3.0), b = mix(top, bottom, (band + 1) / 3.0);
    for (int x = 0; x < img.w; ++x) {
      Pixel c = a;
      if (f > 0.75) c = dither_on(x, y, (f - 0.75) * 4) ? b : a;
      img.set(x, y, c);
    }
  }
}

void ground_under(Image& img, const std::function<double(double)>& top_y, Pixel fill, Pixel rim) {
  for (int x = 0; x < img.w; ++x) {
    // Rounds to the nearest row: a height of 40.3 starts at row 40, 40.6 at row 41. Columns that
    // rise above the picture are filled from row 0 without a rim.
    const int t = int(std::floor(top_y(x + 0.5) + 0.5));
    for (int y = std::max(0, t); y < img.h; ++y) img.set(x, y, fill);
    if (rim != 0 && t >= 0 && t < img.h) img.set(x, t, rim);
  }
}

void ridge(Image& img, double base, double amp, double period, double phase, Pixel fill, Pixel rim) {
  // The two sine weights add up to 1, so the ridge stays within amp of base.
  const double k = 2 * std::numbers::pi / period;
  ground_under(img, [=](double x) {
    return base - amp * (0.62 * std::sin(x * k + phase) + 0.38 * std::sin(x * k * 2.3 + phase * 1.7));
  }, fill, rim);
}

void cloud(Image& img, double x, double y, double w, Pixel c, Pixel shadow) {
  const double r = w / 5;
  // The shadow goes down first and the puffs cover its upper part. The last loop finds puff pixels
  // by exact colour, so over an opaque picture c must be opaque too.
  fill_ellipse(img, x, y + r * 0.3, w / 2, r * 0.9, shadow);
  for (auto [dx, dy, s] : {std::array{-0.28, 0.0, 0.9}, {0.0, -0.45, 1.2}, {0.3, -0.1, 1.0}, {-0.05, 0.1, 1.0}})
    fill_circle(img, x + dx * w, y + dy * r, r * s, c);
  // Flat bottom: clouds sit on a line.
  for (int yy = int(y + r * 0.9); yy < int(y + r * 2); ++yy)
    for (int xx = int(x - w); xx < int(x + w); ++xx)
      if (img.in(xx, yy) && img.at(xx, yy) == c) img.set(xx, yy, shadow);
}

void stars(Image& img, std::uint32_t seed, int count, int y_max, Pixel c) {
  Dice d(seed);
  for (int i = 0; i < count; ++i) {
    const int x = d.range(0, img.w - 1), y = d.range(0, std::max(0, y_max));
    img.set(x, y, c);
    if (d.chance(0.15))
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) blend(img, x + dx, y + dy, with_alpha(c, 130));
  }
}

void glow(Image& img, double x, double y, double r, Pixel c, double strength) {
  for (int yy = int(y - r); yy <= int(y + r); ++yy)
    for (int xx = int(x - r); xx <= int(x + r); ++xx) {
      const double d = std::hypot(xx + 0.5 - x, yy + 0.5 - y) / r;
      if (d >= 1) continue;
      // Brightness is cut into quarters and the remainder dithered: 0.6 becomes 0.5 or 0.75, which
      // is alpha 80 or 120.
      const double a = (1 - d) * strength;
      // Stepped, as painted light is in pixel art.
      const double stepped = std::floor(a * 4) / 4 + (dither_on(xx, yy, a * 4 - std::floor(a * 4)) ? 0.25 : 0);
      blend(img, xx, yy, with_alpha(c, int(std::clamp(stepped, 0.0, 1.0) * 160)));
    }
}

void tufts(Image& img, std::uint32_t seed, int count, int y, Pixel c, int x0, int x1) {
  Dice d(seed);
  for (int i = 0; i < count; ++i) {
    const int x = d.range(x0, x1 - 1), h = d.range(1, 3);
    for (int j = 0; j < h; ++j) img.set(x, y - j, c);
    if (h > 1) img.set(x + (d.chance(0.5) ? 1 : -1), y - 1, c);
  }
}

void outlined(Image& img, const std::function<void(Image&)>& draw, bool shaded) {
  // The separate layer gives outline transparent pixels to ink; over a painted sky it would find
  // none.
  Image layer(img.w, img.h);
  draw(layer);
  if (shaded) shade_top_left(layer, 0.25, 0.2);
  outline(layer);
  blit(img, layer, 0, 0);
}

void tree(Image& img, double x, double base, double h, Pixel trunk, Pixel leaves) {
  outlined(img, [&](Image& l) {
    // The trunk reaches 0.45 h while the crown starts near 0.3 h, so the leaves painted after it
    // hide its top.
    fill_rect(l, int(x - 1), int(base - h * 0.45), 3, int(h * 0.45) + 1, trunk);
    const double r = h * 0.32;
    fill_ellipse_lit(l, x, base - h * 0.62, r * 1.15, r, leaves);
    fill_ellipse_lit(l, x - r * 0.6, base - h * 0.5, r * 0.8, r * 0.7, leaves);
    fill_ellipse_lit(l, x + r * 0.65, base - h * 0.52, r * 0.8, r * 0.7, leaves);
  }, false);
}

void pine(Image& img, double x, double base, double h, Pixel c) {
  outlined(img, [&](Image& l) {
    fill_rect(l, int(x), int(base - h * 0.2), 2, int(h * 0.2) + 1, pal::brown_dark);
    for (int i = 0; i < 3; ++i) {
      // Each tier is 0.42 h tall but starts only 0.25 h below the last, so it covers the foot of
      // the one above.
      const double top = base - h + i * h * 0.25, w = h * (0.22 + 0.1 * i);
      fill_polygon(l, {{x + 1, top}, {x + 1 + w, top + h * 0.42}, {x + 1 - w, top + h * 0.42}}, shade(c, -0.06 * i));
    }
  });
}

void rock(Image& img, double x, double base, double w, double h, Pixel c) {
  outlined(img, [&](Image& l) {
    fill_polygon(l, {{x - w / 2, base}, {x - w * 0.4, base - h * 0.6}, {x - w * 0.1, base - h}, {x + w * 0.3, base - h * 0.85},
                     {x + w / 2, base - h * 0.3}, {x + w / 2, base}},
                 c);
  });
}

void flame(Image& img, double x, double base, double w, double h, Pixel outer, Pixel inner) {
  fill_polygon(img, {{x - w / 2, base}, {x - w * 0.45, base - h * 0.5}, {x - w * 0.15, base - h * 0.35}, {x, base - h},
                     {x + w * 0.2, base - h * 0.45}, {x + w * 0.45, base - h * 0.62}, {x + w / 2, base}},
               outer);
  // Painted second, so the inner flame lies over the outer one.
  fill_polygon(img, {{x - w * 0.28, base}, {x, base - h * 0.55}, {x + w * 0.28, base}}, inner);
}

void crystal(Image& img, double x, double base, double w, double h, Pixel c) {
  outlined(img, [&](Image& l) {
    fill_polygon(l, {{x - w / 2, base}, {x - w / 2, base - h * 0.7}, {x, base - h}, {x + w / 2, base - h * 0.7}, {x + w / 2, base}}, c);
    line(l, int(x), int(base - h + 1), int(x), int(base - 1), shade(c, 0.35));
  });
}

}  // namespace vpet::scene
