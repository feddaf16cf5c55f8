/*
 * Paints shapes, lines and text pictures into an Image, then finishes them with outlines, shading
 * and dither. A curved shape is an inside test on pixel centres; shared box loops run it and hand
 * the hits to blend, which drops points outside the picture, so painters may draw past its edges.
 * The finishing steps read what is already painted and overwrite it, so they come after the
 * shapes. Dice alone keeps state between calls, and its results depend on the order of draws.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>

namespace vpet::paint {

namespace {

int clamp255(double v) { return int(std::clamp(std::lround(v), 0L, 255L)); }

// Runs `inside(px, py)` on the pixel centres of the box and returns which
// pixels belong to the shape, so fills and outlines share one definition.
template <class Inside>
void fill_shape(Image& img, int x0, int y0, int x1, int y1, Pixel c, Inside inside) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, img.w - 1), y1 = std::min(y1, img.h - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (inside(x + 0.5, y + 0.5)) blend(img, x, y, c);
}

// The shape's own border: pixels inside whose 4-neighbour lies outside.
template <class Inside>
void outline_shape(Image& img, int x0, int y0, int x1, int y1, Pixel c, Inside inside) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, img.w - 1), y1 = std::min(y1, img.h - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5, py = y + 0.5;
      if (!inside(px, py)) continue;
      // Neighbours are tested against the shape, not the picture, so a shape cut off by the
      // picture's edge gets no border along the cut.
      if (!inside(px - 1, py) || !inside(px + 1, py) || !inside(px, py - 1) || !inside(px, py + 1))
        blend(img, x, y, c);
    }
}

struct RoundRect {
  double x, y, w, h, r;
  bool operator()(double px, double py) const {
    if (px < x || py < y || px > x + w || py > y + h) return false;
    // The nearest point of the box shrunk by r on each side; in a corner that is the centre of the
    // arc. In a 4 by 4 box with r = 2, the pixel centre (0.5, 0.5) is 1.5 and 1.5 away from (2,
    // 2), and 4.5 > 4 leaves it out. If r exceeded half the shorter side, the clamp bounds would
    // cross.
    double cx = std::clamp(px, x + r, x + w - r);
    double cy = std::clamp(py, y + r, y + h - r);
    double dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r + 1e-9;
  }
};

struct Ellipse {
  double cx, cy, rx, ry;
  bool operator()(double px, double py) const {
    if (rx <= 0 || ry <= 0) return false;
    double dx = (px - cx) / rx, dy = (py - cy) / ry;
    return dx * dx + dy * dy <= 1.0 + 1e-9;
  }
};

// The finishing steps also ask about pixels one step past the border, so this relies on Image::at
// accepting such coordinates.
bool solid(const Image& img, int x, int y) { return alpha_of(img.at(x, y)) >= 128; }

}  // namespace

Pixel with_alpha(Pixel p, int alpha) { return (p & 0x00ffffffu) | (Pixel(std::clamp(alpha, 0, 255)) << 24); }

Pixel mix(Pixel a, Pixel b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  auto ch = [t](int u, int v) { return clamp255(u + (v - u) * t); };
  return pixel_argb(ch(alpha_of(a), alpha_of(b)), ch(red_of(a), red_of(b)), ch(green_of(a), green_of(b)),
                    ch(blue_of(a), blue_of(b)));
}

Pixel shade(Pixel p, double amount) {
  Pixel target = amount >= 0 ? rgb(255, 255, 255) : rgb(0, 0, 0);
  // Mixing with an opaque target pulls the alpha toward 255 as well, so the original alpha is put
  // back.
  return with_alpha(mix(p, target, std::fabs(amount)), alpha_of(p));
}

Pixel element_pixel(int element) { return element_pixels[std::size_t(std::clamp(element, 0, 6))]; }
Pixel rarity_pixel(int rarity) { return rarity_pixels[std::size_t(std::clamp(rarity, 0, 5))]; }

void blend(Image& img, int x, int y, Pixel p) {
  if (!img.in(x, y)) return;
  int sa = alpha_of(p);
  if (sa == 0) return;
  Pixel& d = img.px[std::size_t(y) * img.w + x];
  int da = alpha_of(d);
  if (sa == 255 || da == 0) {
    d = p;
    return;
  }
  // Colours are stored unmultiplied, so the weighted channels are divided by the combined alpha.
  // White at alpha 128 over opaque black has weights 0.502 and 0.498 and gives opaque grey 128.
  // The early return for alpha 0 keeps the divisor above zero.
  double as = sa / 255.0, ad = da / 255.0 * (1.0 - as);
  double ao = as + ad;
  auto ch = [&](int s, int dc) { return clamp255((s * as + dc * ad) / ao); };
  d = pixel_argb(clamp255(ao * 255.0), ch(red_of(p), red_of(d)), ch(green_of(p), green_of(d)), ch(blue_of(p), blue_of(d)));
}

void blit(Image& dst, const Image& src, int x, int y, double opacity) {
  opacity = std::clamp(opacity, 0.0, 1.0);
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      Pixel p = src.px[std::size_t(j) * src.w + i];
      if (opacity < 1.0) p = with_alpha(p, clamp255(alpha_of(p) * opacity));
      blend(dst, x + i, y + j, p);
    }
}

Image scale_up(const Image& src, int n) {
  n = std::max(n, 1);
  Image out(src.w * n, src.h * n);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.px[std::size_t(y) * out.w + x] = src.px[std::size_t(y / n) * src.w + x / n];
  return out;
}

void mirror_x(Image& img) {
  for (int y = 0; y < img.h; ++y) {
    auto row = img.px.begin() + std::ptrdiff_t(y) * img.w;
    std::reverse(row, row + img.w);
  }
}

void recolour(Image& img, Pixel colour) {
  for (Pixel& p : img.px)
    if (alpha_of(p) > 0) p = with_alpha(colour, alpha_of(p));
}

void fill_rect(Image& img, int x, int y, int w, int h, Pixel c) {
  for (int j = std::max(y, 0); j < std::min(y + h, img.h); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, img.w); ++i) blend(img, i, j, c);
}

void rect_outline(Image& img, int x, int y, int w, int h, Pixel c) {
  if (w <= 0 || h <= 0) return;
  // The strips do not overlap, so a translucent colour is blended only once at each corner. With h
  // = 1 the sides get height -1 and draw nothing.
  fill_rect(img, x, y, w, 1, c);
  if (h > 1) fill_rect(img, x, y + h - 1, w, 1, c);
  fill_rect(img, x, y + 1, 1, h - 2, c);
  if (w > 1) fill_rect(img, x + w - 1, y + 1, 1, h - 2, c);
}

void fill_round_rect(Image& img, int x, int y, int w, int h, int radius, Pixel c) {
  double r = std::clamp(double(radius), 0.0, std::min(w, h) / 2.0);
  fill_shape(img, x, y, x + w - 1, y + h - 1, c, RoundRect{double(x), double(y), double(w), double(h), r});
}

void round_rect_outline(Image& img, int x, int y, int w, int h, int radius, Pixel c) {
  double r = std::clamp(double(radius), 0.0, std::min(w, h) / 2.0);
  outline_shape(img, x, y, x + w - 1, y + h - 1, c, RoundRect{double(x), double(y), double(w), double(h), r});
}

void fill_circle(Image& img, double cx, double cy, double r, Pixel c) { fill_ellipse(img, cx, cy, r, r, c); }
void circle_outline(Image& img, double cx, double cy, double r, Pixel c) { ellipse_outline(img, cx, cy, r, r, c); }

void fill_ellipse(Image& img, double cx, double cy, double rx, double ry, Pixel c) {
  fill_shape(img, int(std::floor(cx - rx)), int(std::floor(cy - ry)), int(std::ceil(cx + rx)), int(std::ceil(cy + ry)), c,
             Ellipse{cx, cy, rx, ry});
}

void ellipse_outline(Image& img, double cx, double cy, double rx, double ry, Pixel c) {
  outline_shape(img, int(std::floor(cx - rx)), int(std::floor(cy - ry)), int(std::ceil(cx + rx)),
                int(std::ceil(cy + ry)), c, Ellipse{cx, cy, rx, ry});
}

// Bresenham's integer line: dy is kept negative, and when both tests pass the step is diagonal.
// From (0, 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
void line(Image& img, int x0, int y0, int x1, int y1, Pixel c) {
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(img, x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

void thick_line(Image& img, double x0, double y0, double x1, double y1, double width, Pixel c) {
  double r = width / 2.0;
  double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  auto inside = [&](double px, double py) {
    // The nearest point on the segment, from 0 at one end to 1 at the other. The clamp makes the
    // ends round; equal ends give a disc.
    double t = len2 > 0 ? std::clamp(((px - x0) * vx + (py - y0) * vy) / len2, 0.0, 1.0) : 0.0;
    double dx = px - (x0 + t * vx), dy = py - (y0 + t * vy);
    return dx * dx + dy * dy <= r * r + 1e-9;
  };
  fill_shape(img, int(std::floor(std::min(x0, x1) - r)), int(std::floor(std::min(y0, y1) - r)),
             int(std::ceil(std::max(x0, x1) + r)), int(std::ceil(std::max(y0, y1) + r)), c, inside);
}

void fill_polygon(Image& img, const std::vector<Pt>& pts, Pixel c) {
  if (pts.size() < 3) return;
  double minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
  for (const Pt& p : pts) minx = std::min(minx, p.x), maxx = std::max(maxx, p.x), miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
  auto inside = [&](double px, double py) {
    bool in = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Pt &a = pts[i], &b = pts[j];
      // Each edge crossed to the right of the point flips the answer. Comparing both ends with the
      // same strict test counts a shared corner once where the outline passes through it, and
      // skips horizontal edges, so the division never meets zero.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  };
  fill_shape(img, int(std::floor(minx)), int(std::floor(miny)), int(std::ceil(maxx)), int(std::ceil(maxy)), c, inside);
}

void polygon_outline(Image& img, const std::vector<Pt>& pts, Pixel c) {
  for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
    line(img, int(std::floor(pts[j].x)), int(std::floor(pts[j].y)), int(std::floor(pts[i].x)), int(std::floor(pts[i].y)), c);
}

void outline(Image& img, Pixel ink, bool corners) {
  std::vector<std::pair<int, int>> edge;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      if (solid(img, x, y)) continue;
      bool touch = solid(img, x - 1, y) || solid(img, x + 1, y) || solid(img, x, y - 1) || solid(img, x, y + 1);
      if (!touch && corners)
        touch = solid(img, x - 1, y - 1) || solid(img, x + 1, y - 1) || solid(img, x - 1, y + 1) || solid(img, x + 1, y + 1);
      if (touch) edge.emplace_back(x, y);
    }
  // Inked only after the scan, since ink written during it would count as solid and spread across
  // the picture.
  for (auto [x, y] : edge) img.set(x, y, ink);
}

void shade_top_left(Image& img, double light, double dark, Pixel ink) {
  const Image src = img;
  auto open = [&](int x, int y) { return !solid(src, x, y) || src.at(x, y) == ink; };
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      Pixel p = src.at(x, y);
      if (!solid(src, x, y) || p == ink) continue;
      // The lit side is tested first, so a stroke one pixel wide is lightened and never darkened.
      if (open(x - 1, y) || open(x, y - 1))
        img.set(x, y, shade(p, light));
      else if (open(x + 1, y) || open(x, y + 1))
        img.set(x, y, shade(p, -dark));
    }
}

Pixel lit_tone(Pixel base, double light, int x, int y) {
  // Shadows lean cool and lights warm, as painted pixel art does; plain
  // darkening toward black would turn pale colours grey.
  const Pixel hi = with_alpha(mix(base, rgb(255, 252, 230), 0.45), alpha_of(base));
  const Pixel lo = with_alpha(mix(base, rgb(72, 52, 120), 0.3), alpha_of(base));
  // Two dithered bands join the three flat tones. A light of 0.76 lies halfway between 0.70 and
  // 0.82, so half the pixels of a 4 by 4 block take hi.
  if (light > 0.82) return hi;
  if (light > 0.70) return dither_on(x, y, (light - 0.70) / 0.12) ? hi : base;
  if (light > 0.38) return base;
  if (light > 0.24) return dither_on(x, y, (0.38 - light) / 0.14) ? lo : base;
  return lo;
}

void fill_ellipse_lit(Image& img, double cx, double cy, double rx, double ry, Pixel base) {
  if (rx <= 0 || ry <= 0) return;
  // Light from the upper left and a little in front.
  const double lx = -0.48, ly = -0.58, lz = 0.66;
  for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
    for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
      double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry, d = nx * nx + ny * ny;
      if (d > 1.0 + 1e-9) continue;
      // The height of a unit sphere over this point completes the surface normal. The light vector
      // is about one long; at the centre the product is 0.66, the flat base tone, and surfaces
      // turned away clamp to 0.
      double nz = std::sqrt(std::max(0.0, 1.0 - d));
      double l = std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
      blend(img, x, y, with_alpha(lit_tone(base, l, x, y), alpha_of(base)));
    }
}

bool dither_on(int x, int y, double t) {
  static constexpr int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The added half step makes t = 0 switch on no pixel and t = 1 all 16; t = 0.5 gives 8. The
  // pattern follows picture coordinates, so neighbouring fills share one grid.
  return (bayer[y & 3][x & 3] + 0.5) / 16.0 < t;
}

void dither_gradient(Image& img, int x, int y, int w, int h, Pixel top, Pixel bottom, bool only_opaque) {
  for (int j = 0; j < h; ++j) {
    double t = h > 1 ? double(j) / (h - 1) : 0.0;
    for (int i = 0; i < w; ++i) {
      int px = x + i, py = y + j;
      if (!img.in(px, py)) continue;
      Pixel old = img.at(px, py);
      if (only_opaque && alpha_of(old) == 0) continue;
      Pixel c = dither_on(px, py, t) ? bottom : top;
      img.set(px, py, only_opaque ? with_alpha(c, alpha_of(old)) : c);
    }
  }
}

void draw_rows(Image& img, int x, int y, std::initializer_list<std::string_view> rows, std::initializer_list<Key> key) {
  int j = 0;
  for (std::string_view row : rows) {
    for (int i = 0; i < int(row.size()); ++i) {
      char ch = row[std::size_t(i)];
      if (ch == '.' || ch == ' ') continue;
      // The first matching key wins; a character without a key leaves its pixel untouched but
      // still takes a column.
      for (const Key& k : key)
        if (k.ch == ch) {
          blend(img, x + i, y + j, k.colour);
          break;
        }
    }
    ++j;
  }
}

// Each step is reversible, so different inputs give different results. 0 maps to 0, so callers mix
// in a constant first.
std::uint32_t hash32(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

std::uint32_t hash_combine(std::uint32_t a, std::uint32_t b) { return hash32(a ^ (hash32(b) + 0x9e3779b9u + (a << 6) + (a >> 2))); }

std::uint32_t Dice::next() {
  // The odd step takes the counter through all 2^32 values before it repeats. An extra draw
  // anywhere changes whatever is drawn from this Dice afterwards.
  s_ += 0x9e3779b9u;
  return hash32(s_);
}

// The top 24 bits over 2^24 stay below 1, so chance(1) always holds.
double Dice::real() { return (next() >> 8) * (1.0 / 16777216.0); }

int Dice::range(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  // The inclusive count, 3 for range(1, 3); hi - lo has to fit in an int. A draw is used up even
  // when lo equals hi.
  std::uint32_t span = std::uint32_t(hi - lo) + 1u;
  return lo + int(next() % span);
}

bool Dice::chance(double p) { return real() < p; }

}  // namespace vpet::paint
