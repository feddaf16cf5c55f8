// Booster packs: three frames per pack, the whole pack, its body once the
// top is torn off, and the torn-off top in the place it had on the pack.
#include <cmath>
#include <vector>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int w = 60, h = 85;  // half size; doubled when painted
constexpr int pack_count = 2;
constexpr int tear_y = 14;     // the line the top tears off along
constexpr double pi = 3.14159265358979;

struct PackLook {
  Pixel foil, foil_dark, foil_light, gem;
};

// Pack 0 promises a rare (blue) card, pack 1 a super rare (purple) one, so
// the packs wear those colours.
PackLook look_of(int pack) {
  if (pack == 1) return {rgb(150, 60, 200), rgb(96, 32, 140), rgb(226, 150, 255), rarity_pixel(3)};
  return {rgb(40, 120, 220), rgb(24, 70, 150), rgb(140, 210, 255), rarity_pixel(2)};
}

// The crimped seam: a zigzag edge along y, pointing up (top) or down.
bool crimp_inside(int x, int y, int y_edge, bool top_edge) {
  const int tooth = (x % 4 < 2) ? x % 4 : 4 - x % 4;  // 0, 1, 2, 1
  return top_edge ? y >= y_edge - tooth : y <= y_edge + tooth;
}

// Where the tear runs across the pack, a jagged line round tear_y.
int tear_at(int x) { return tear_y + ((x * 7) % 5) / 2 - 1; }

void body(Image& img, const PackLook& l, int pack) {
  for (int y = 2; y < h - 2; ++y)
    for (int x = 4; x < w - 4; ++x) {
      if (!crimp_inside(x, y, 4, true) || !crimp_inside(x, y, h - 5, false)) continue;
      const bool seam = y < 10 || y > h - 11;
      // Foil catches light in a band across the upper left.
      const double band = std::fabs((x + y * 0.6) - 34);
      Pixel c = seam ? l.foil_dark : (band < 4 ? l.foil_light : (band < 9 ? l.foil : shade(l.foil, -0.12)));
      if (seam && (x % 2 == 0)) c = shade(c, 0.15);  // the ribs of the crimp
      img.set(x, y, c);
    }
  // The picture on the front: fanned cards in front of a burst of light.
  const double cx = w / 2.0, cy = 44;
  std::vector<Pt> burst;
  for (int i = 0; i < 24; ++i) {
    const double a = 2 * pi * i / 24, r = i % 2 ? 9 : 19;
    burst.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  fill_polygon(img, burst, with_alpha(pal::white, 90));
  for (int i : {0, 2, 1}) {  // the middle card in front
    const double a = (i - 1) * 20.0 * pi / 180, px = cx, py = cy + 16;
    std::vector<Pt> card;
    for (auto [dx, dy] : {std::pair{-7.0, -27.0}, {7.0, -27.0}, {7.0, -6.0}, {-7.0, -6.0}})
      card.push_back({px + dx * std::cos(a) - dy * std::sin(a), py + dx * std::sin(a) + dy * std::cos(a)});
    fill_polygon(img, card, pal::ink);
    std::vector<Pt> inner;
    for (auto [dx, dy] : {std::pair{-6.0, -26.0}, {6.0, -26.0}, {6.0, -7.0}, {-6.0, -7.0}})
      inner.push_back({px + dx * std::cos(a) - dy * std::sin(a), py + dx * std::sin(a) + dy * std::cos(a)});
    fill_polygon(img, inner, i == 1 ? pal::cream : rgb(46, 58, 120));
  }
  // The gem of the rarity it promises, on the front card.
  fill_polygon(img, {{cx, cy - 8}, {cx + 4.5, cy - 3}, {cx, cy + 3}, {cx - 4.5, cy - 3}}, l.gem);
  fill_polygon(img, {{cx, cy - 8}, {cx + 2, cy - 4}, {cx - 2, cy - 4}}, pal::white);
  // A band at the foot with stars, one more for the better pack.
  fill_rect(img, 8, 64, w - 16, 7, l.foil_dark);
  for (int i = 0; i < 3 + pack; ++i) {
    const double sx = w / 2.0 + (i - (2 + pack) / 2.0) * 8;
    std::vector<Pt> st;
    for (int j = 0; j < 10; ++j) {
      const double a = (-90 + 36.0 * j) * pi / 180, r = j % 2 ? 1.6 : 3.6;
      st.push_back({sx + r * std::cos(a), 67.5 + r * std::sin(a)});
    }
    fill_polygon(img, st, pal::gold_light);
  }
}

void paint_pack(Image& img, int frame) {
  const int pack = frame / 3, part = frame % 3;
  const PackLook l = look_of(pack);
  Image half(w, h);
  body(half, l, pack);
  if (part == 1) {
    // Opened: everything above the tear is gone and the inside shows dark.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (y < tear_at(x)) half.set(x, y, clear);
        else if (y < tear_at(x) + 3 && x > 5 && x < w - 6 && alpha_of(half.at(x, y))) half.set(x, y, rgb(24, 20, 40));
  } else if (part == 2) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (y >= tear_at(x)) half.set(x, y, clear);
  }
  shade_top_left(half, 0.2, 0.2);
  outline(half, pal::ink);
  blit(img, scale_up(half, 2), 0, 0);
}

}  // namespace

void add_booster_pack_sheet(ArtCatalogue& art) {
  art.add_sheet(spr_booster_packs, sheet_info_full("spr_booster_packs", 3 * pack_count, 2 * w, 2 * h, w, h), paint_pack);
}

}  // namespace vpet
