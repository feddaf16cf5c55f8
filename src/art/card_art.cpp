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

double Motif::wave(double phase) const { return std::sin(two_pi * (t + phase)); }
double Motif::cwave(double phase) const { return std::cos(two_pi * (t + phase)); }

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

std::vector<Pt> star(double cx, double cy, double r_out, double r_in, int points, double turn_deg) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = (-90.0 + turn_deg + 180.0 * i / points) * deg;
    const double r = (i % 2) ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

std::vector<Pt> tongue(double bx, double by, double tip_x, double tip_y, double w) {
  // Perpendicular to the tongue's axis, for the two base corners.
  const double ax = tip_x - bx, ay = tip_y - by, len = std::max(1e-6, std::hypot(ax, ay));
  const double px = -ay / len * w / 2, py = ax / len * w / 2;
  return {{bx + px, by + py}, {bx + ax * 0.5 + px * 0.6, by + ay * 0.5 + py * 0.6}, {tip_x, tip_y},
          {bx + ax * 0.5 - px * 0.6, by + ay * 0.5 - py * 0.6}, {bx - px, by - py}};
}

void finish(Image& img, const Image& soft, bool shade) {
  if (shade) shade_top_left(img, 0.3, 0.22);
  outline(img, pal::ink);
  Image out = soft;
  blit(out, img, 0, 0);
  img = std::move(out);
}

void glow(Image& soft, double cx, double cy, double r, Pixel c, int alpha) {
  if (r <= 0) return;
  for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
    for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1.0) continue;
      const int ring = int(d * 3.0);  // three steps of light, no smooth ramp
      blend(soft, x, y, with_alpha(c, alpha * (3 - ring) / 4));
    }
}

void twinkle(Image& img, int x, int y, int r, Pixel c) {
  for (int i = -r; i <= r; ++i) {
    blend(img, x + i, y, c);
    blend(img, x, y + i, c);
  }
  if (r >= 2) blend(img, x, y, pal::white);
}

void streaks(Image& soft, const Motif& m, double x_right, double y0, double y1, int count, Pixel c) {
  for (int i = 0; i < count; ++i) {
    const double y = count > 1 ? y0 + (y1 - y0) * i / (count - 1) : (y0 + y1) / 2;
    const double len = 5 + 3 * ((i * 7) % 3);
    const double shift = std::fmod(m.t * 8 + i * 3.0, 8.0);
    const int x1 = int(x_right - shift), x0 = int(x1 - len);
    for (int x = x0; x <= x1; ++x) blend(soft, x, int(y), with_alpha(c, 70 + 80 * (x - x0) / std::max(1, x1 - x0)));
  }
}

namespace {

// Foil runs catch the light: a few rainbow glints that wander round the
// picture as it animates, in the colours of the foil glow of the battle.
void foil_glints(Image& img, const Motif& m) {
  static constexpr Pixel foil[] = {rgb(228, 29, 231), rgb(33, 118, 235), rgb(2, 199, 245), rgb(44, 243, 86)};
  for (int i = 0; i < 3; ++i) {
    const double a = two_pi * (m.t + i / 3.0);
    const int x = int(mid + 17 * std::cos(a)), y = int(mid + 15 * std::sin(a));
    twinkle(img, x, y, 2, foil[(m.k + i) % 4]);
  }
}

void paint_card_art(Image& img, int frame) {
  const CardArtRange* r = card_art_range_of(frame);
  if (!r) return;
  Motif m;
  m.range = r;
  m.n = std::max(1, r->animation);
  m.k = frame - r->first_frame;
  m.t = double(m.k) / m.n;
  m.a = tones_of(r->element_primary);
  m.b = tones_of(r->element_secondary > 0 ? r->element_secondary : r->element_primary);
  Image soft(img.w, img.h);
  if (!paint_attack_motif(img, soft, m) && !paint_guard_motif(img, soft, m) && !paint_speed_motif(img, soft, m) &&
      !paint_magic_motif(img, soft, m)) {
    // A motif no group paints still shows an element orb, not a hole.
    fill_ellipse_lit(img, mid, mid, 9, 9, m.a.mid);
    finish(img, soft, false);
  }
  if (r->foil) foil_glints(img, m);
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
