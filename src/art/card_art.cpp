// The card art sheet: every card's picture, which is also its projectile in
// battle, with a short looping animation over the card's frames.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/card_motifs.h"
#include "art/catalogue.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet::card_art {

using namespace paint;

namespace {
constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr double deg = std::numbers::pi / 180.0;
}  // namespace

// Five tones for one element, listed from dark to light. The third comes from element_pixel, so it
// follows the shared element colour, while the other four are set by hand round it and need
// another look if that colour changes. Element 0 and any number outside 1..6 get the greys.
Tones tones_of(int element) {
  switch (element) {
    case 1: return {rgb(120, 24, 32), rgb(206, 46, 18), element_pixel(1), rgb(255, 172, 48), rgb(255, 242, 160)};
    case 2: return {rgb(20, 46, 124), rgb(26, 112, 196), element_pixel(2), rgb(142, 232, 255), rgb(232, 252, 255)};
    case 3: return {rgb(72, 52, 44), rgb(112, 92, 78), element_pixel(3), rgb(206, 190, 160), rgb(244, 234, 206)};
    case 4: return {rgb(52, 104, 164), rgb(104, 168, 222), element_pixel(4), rgb(230, 246, 255), rgb(255, 255, 255)};
    case 5: return {rgb(30, 12, 46), rgb(58, 24, 76), element_pixel(5), rgb(164, 84, 196), rgb(236, 160, 255)};
    case 6: return {rgb(168, 116, 36), rgb(226, 184, 84), element_pixel(6), rgb(255, 252, 238), rgb(255, 255, 255)};
    default: return {pal::grey_dark, pal::grey, element_pixel(0), pal::grey_light, pal::white};
  }
}

// Phase is a fraction of a whole turn, so wave(0.25) equals cwave(0). As t covers one turn over
// the animation, the frame after the last would match the first and the loop closes without a
// jump.
double Motif::wave(double phase) const { return std::sin(two_pi * (t + phase)); }
double Motif::cwave(double phase) const { return std::cos(two_pi * (t + phase)); }

// Rows count downwards, so positive degrees turn clockwise on screen: at 90, a point 10 right of
// the centre lands 10 below it.
std::vector<Pt> rotated(std::vector<Pt> pts, double cx, double cy, double degrees) {
  const double c = std::cos(degrees * deg), s = std::sin(degrees * deg);
  for (Pt& p : pts) {
    const double dx = p.x - cx, dy = p.y - cy;
    p = {cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  return pts;
}

std::vector<Pt> translated(std::vector<Pt> pts, double dx, double dy) {
  for (Pt& p : pts) p = {p.x + dx, p.y + dy};
  return pts;
}

// Corners alternate between r_out and r_in, starting with an outer one. The -90 puts that first
// tip straight up; with 5 points the corners are 36 degrees apart.
std::vector<Pt> star(double cx, double cy, double r_out, double r_in, int points, double turn_deg) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = (-90.0 + turn_deg + 180.0 * i / points) * deg;
    const double r = (i % 2) ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// A flame-like outline of five points: w wide at the base, 0.6 of that halfway along, and closing
// at the tip. The floor on the length avoids a division by zero when tip and base coincide; every
// point then falls on the base.
std::vector<Pt> tongue(double bx, double by, double tip_x, double tip_y, double w) {
  // Perpendicular to the tongue's axis, for the two base corners.
  const double ax = tip_x - bx, ay = tip_y - by, len = std::max(1e-6, std::hypot(ax, ay));
  const double px = -ay / len * w / 2, py = ax / len * w / 2;
  return {{bx + px, by + py}, {bx + ax * 0.5 + px * 0.6, by + ay * 0.5 + py * 0.6}, {tip_x, tip_y},
          {bx + ax * 0.5 - px * 0.6, by + ay * 0.5 - py * 0.6}, {bx - px, by - py}};
}

// Floor, not a plain cast, so that positions left of zero don't round towards it and share texel
// 0.
int Pen::texel_x(double x) const { return int(std::floor(tx(x))); }
int Pen::texel_y(double y) const { return int(std::floor(ty(y))); }

void Pen::set(int x, int y, Pixel c) const {
  if (plain()) return img_.set(x, y, c);
  // Both edges of the design pixel are rounded, and its right edge is the left edge of the next
  // one, so neighbours meet with no gap or overlap. If tx multiplied by 1.5, pixel 0 would fill
  // texels 0 and 1, and pixel 1 only texel 2.
  const int x0 = int(std::lround(tx(x))), x1 = int(std::lround(tx(x + 1)));
  const int y0 = int(std::lround(ty(y))), y1 = int(std::lround(ty(y + 1)));
  for (int j = y0; j < y1; ++j)
    for (int i = x0; i < x1; ++i) img_.set(i, j, c);
}

namespace {
std::vector<Pt> placed(const Pen& p, const std::vector<Pt>& pts) {
  std::vector<Pt> out;
  out.reserve(pts.size());
  for (const Pt& q : pts) out.push_back({p.tx(q.x), p.ty(q.y)});
  return out;
}
}  // namespace

void fill_polygon(const Pen& p, const std::vector<Pt>& pts, Pixel c) {
  paint::fill_polygon(p.image(), p.plain() ? pts : placed(p, pts), c);
}
void fill_ellipse(const Pen& p, double cx, double cy, double rx, double ry, Pixel c) {
  paint::fill_ellipse(p.image(), p.tx(cx), p.ty(cy), p.len(rx), p.len(ry), c);
}
void fill_circle(const Pen& p, double cx, double cy, double r, Pixel c) {
  paint::fill_circle(p.image(), p.tx(cx), p.ty(cy), p.len(r), c);
}
void fill_ellipse_lit(const Pen& p, double cx, double cy, double rx, double ry, Pixel base) {
  paint::fill_ellipse_lit(p.image(), p.tx(cx), p.ty(cy), p.len(rx), p.len(ry), base);
}
void ellipse_outline(const Pen& p, double cx, double cy, double rx, double ry, Pixel c) {
  paint::ellipse_outline(p.image(), p.tx(cx), p.ty(cy), p.len(rx), p.len(ry), c);
}
void thick_line(const Pen& p, double x0, double y0, double x1, double y1, double width, Pixel c) {
  paint::thick_line(p.image(), p.tx(x0), p.ty(y0), p.tx(x1), p.ty(y1), p.len(width), c);
}
void line(const Pen& p, int x0, int y0, int x1, int y1, Pixel c) {
  if (p.plain()) return paint::line(p.image(), x0, y0, x1, y1, c);
  // Through the pixels' centres, about a design pixel wide.
  paint::thick_line(p.image(), p.tx(x0 + 0.5), p.ty(y0 + 0.5), p.tx(x1 + 0.5), p.ty(y1 + 0.5),
                    std::max(1.0, p.len(0.9)), c);
}
void fill_rect(const Pen& p, int x, int y, int w, int h, Pixel c) {
  if (p.plain()) return paint::fill_rect(p.image(), x, y, w, h, c);
  // The size is the difference of the rounded edges, never a rounded w or h, which could make
  // adjoining rectangles overlap or part.
  const int x0 = int(std::lround(p.tx(x))), x1 = int(std::lround(p.tx(x + w)));
  const int y0 = int(std::lround(p.ty(y))), y1 = int(std::lround(p.ty(y + h)));
  paint::fill_rect(p.image(), x0, y0, x1 - x0, y1 - y0, c);
}
void fill_round_rect(const Pen& p, int x, int y, int w, int h, int radius, Pixel c) {
  if (p.plain()) return paint::fill_round_rect(p.image(), x, y, w, h, radius, c);
  const int x0 = int(std::lround(p.tx(x))), x1 = int(std::lround(p.tx(x + w)));
  const int y0 = int(std::lround(p.ty(y))), y1 = int(std::lround(p.ty(y + h)));
  paint::fill_round_rect(p.image(), x0, y0, x1 - x0, y1 - y0, int(std::lround(p.len(radius))), c);
}
void blend(const Pen& p, int x, int y, Pixel c) {
  if (p.plain()) return paint::blend(p.image(), x, y, c);
  fill_rect(p, x, y, 1, 1, c);
}
void draw_rows(const Pen& p, int x, int y, std::initializer_list<std::string_view> rows, std::initializer_list<Key> key) {
  if (p.plain()) return paint::draw_rows(p.image(), x, y, rows, key);
  int j = 0;
  for (std::string_view row : rows) {
    // A character without a key leaves the picture as it was, and the first matching key wins.
    for (int i = 0; i < int(row.size()); ++i)
      for (const Key& k : key)
        if (k.ch == row[std::size_t(i)]) {
          fill_rect(p, x + i, y + j, 1, 1, k.colour);
          break;
        }
    ++j;
  }
}

// Joins the two layers, leaving the result in img. Shading and outline come before the merge, so
// they touch only the solid shapes; merging first would draw an ink edge round the glow as well.
// Call it once, after both layers are painted.
void finish(const Pen& img, const Pen& soft, bool shade) {
  Image& pic = img.image();
  if (shade) shade_top_left(pic, 0.3, 0.22);
  outline(pic, pal::ink);
  Image out = soft.image();
  blit(out, pic, 0, 0);
  pic = std::move(out);
}

void glow(const Pen& soft, double cx, double cy, double r, Pixel c, int alpha) {
  // The radius divides the distance below, so zero must stop here.
  if (r <= 0) return;
  const double x = soft.tx(cx), y = soft.ty(cy), R = soft.len(r);
  for (int j = int(std::floor(y - R)); j <= int(std::ceil(y + R)); ++j)
    for (int i = int(std::floor(x - R)); i <= int(std::ceil(x + R)); ++i) {
      const double d = std::hypot(i + 0.5 - x, j + 0.5 - y) / R;
      if (d >= 1.0) continue;
      const int ring = int(d * 3.0);  // three steps of light, no smooth ramp
      // ring is 0, 1 or 2, since d stays under 1, which gives 3/4, 2/4 and 1/4 of alpha: 120
      // becomes 90, 60 and 30 from the centre outwards.
      paint::blend(soft.image(), i, j, with_alpha(c, alpha * (3 - ring) / 4));
    }
}

void twinkle(const Pen& img, int x, int y, int r, Pixel c) {
  if (img.plain()) {
    for (int i = -r; i <= r; ++i) {
      paint::blend(img.image(), x + i, y, c);
      paint::blend(img.image(), x, y + i, c);
    }
    if (r >= 2) paint::blend(img.image(), x, y, pal::white);
    return;
  }
  // Enlarged, the arms grow longer but stay one texel thin.
  const int cx = img.texel_x(x + 0.5), cy = img.texel_y(y + 0.5), R = int(std::lround(img.len(r + 0.4)));
  for (int i = -R; i <= R; ++i) {
    paint::blend(img.image(), cx + i, cy, c);
    paint::blend(img.image(), cx, cy + i, c);
  }
  if (r >= 1) paint::blend(img.image(), cx, cy, pal::white);
}

void streaks(const Pen& soft, const Motif& m, double x_right, double y0, double y1, int count, Pixel c) {
  for (int i = 0; i < count; ++i) {
    // A single streak sits halfway between y0 and y1, which also avoids dividing by count - 1 = 0.
    const double y = count > 1 ? y0 + (y1 - y0) * i / (count - 1) : (y0 + y1) / 2;
    // Lengths repeat as 5, 8, 11.
    const double len = 5 + 3 * ((i * 7) % 3);
    // Each streak slides 8 design pixels left over one loop and wraps, so t = 0 and t = 1 would
    // look alike. The 3.0 per streak staggers them.
    const double shift = std::fmod(m.t * 8 + i * 3.0, 8.0);
    const int x1 = int(x_right - shift), x0 = int(x1 - len);
    if (soft.plain()) {
      for (int x = x0; x <= x1; ++x)
        paint::blend(soft.image(), x, int(y), with_alpha(c, 70 + 80 * (x - x0) / std::max(1, x1 - x0)));
      continue;
    }
    // Enlarged, a streak is a line one texel thin that fades in along its length.
    const int X0 = int(std::lround(soft.tx(x0))), X1 = int(std::lround(soft.tx(x1 + 1))) - 1;
    const int Y = soft.texel_y(int(y) + 0.5);
    for (int x = X0; x <= X1; ++x)
      paint::blend(soft.image(), x, Y, with_alpha(c, 70 + 80 * (x - X0) / std::max(1, X1 - X0)));
  }
}

// The motif keeps a pointer to r, so the range must outlive it. With first_frame 40 and animation
// 4, frame 43 gives k = 3 and t = 0.75; n is at least 1 to keep that division valid. A card with
// one element gets the same tones in a and b.
Motif motif_of(const CardArtRange& r, int frame) {
  Motif m;
  m.range = &r;
  m.n = std::max(1, r.animation);
  m.k = frame - r.first_frame;
  m.t = double(m.k) / m.n;
  m.a = tones_of(r.element_primary);
  m.b = tones_of(r.element_secondary > 0 ? r.element_secondary : r.element_primary);
  return m;
}

void paint_motif(const Pen& img, const Pen& soft, const Motif& m) {
  // The groups are tried in order and the first to return true ends the search. Nothing runs after
  // it, so a group has to call finish itself if its layers are to be merged.
  if (paint_attack_motif(img, soft, m) || paint_guard_motif(img, soft, m) || paint_speed_motif(img, soft, m) ||
      paint_magic_motif(img, soft, m))
    return;
  // A motif no group paints still shows an element orb, not a hole.
  fill_ellipse_lit(img, mid, mid, 9, 9, m.a.mid);
  // No extra shading, as the orb is already painted lit.
  finish(img, soft, false);
}

namespace {

// Foil runs catch the light: a few rainbow glints that wander round the
// picture as it animates, in the colours of the foil glow of the battle.
void foil_glints(const Pen& img, const Motif& m) {
  static constexpr Pixel foil[] = {rgb(228, 29, 231), rgb(33, 118, 235), rgb(2, 199, 245), rgb(44, 243, 86)};
  for (int i = 0; i < 3; ++i) {
    // The glints sit a third of a turn apart and go round once per loop, on an oval 17 by 15.
    const double a = two_pi * (m.t + i / 3.0);
    const int x = int(mid + 17 * std::cos(a)), y = int(mid + 15 * std::sin(a));
    // Adding i gives the three glints different colours; adding k moves each to the next colour
    // every frame.
    twinkle(img, x, y, 2, foil[(m.k + i) % 4]);
  }
}

// A frame outside every card's range leaves the image untouched. Glints come after paint_motif
// because finish replaces the picture and would otherwise outline them.
void paint_card_art(Image& img, int frame) {
  const CardArtRange* r = card_art_range_of(frame);
  if (!r) return;
  const Motif m = motif_of(*r, frame);
  Image soft(img.w, img.h);
  const Pen pen(img);
  paint_motif(pen, Pen(soft), m);
  if (r->foil) foil_glints(pen, m);
}

}  // namespace

}  // namespace vpet::card_art

namespace vpet {

void add_card_art_sheet(ArtCatalogue& art) {
  const int s = card_art::frame_size;
  art.add_sheet(spr_card_art, sheet_info_full("spr_card_art", card_art_frame_count, s, s, s / 2, s / 2),
                card_art::paint_card_art);
}

}  // namespace vpet
