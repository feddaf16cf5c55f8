// The parts of the small card face: the card frame sheet (blank card,
// proficiency bands, level marks, collection mark) and the rarity sheet
// (rarity frame, ornament, glow, foil mark).
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/card_face.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int uw = card_face_units_w, uh = card_face_units_h;

constexpr Pixel card_body = rgb(255, 244, 222);
constexpr Pixel card_shadow = rgb(232, 212, 182);
constexpr Pixel window_top = rgb(52, 62, 110);
constexpr Pixel window_bottom = rgb(32, 36, 72);
constexpr Pixel effect_panel = rgb(238, 222, 190);
constexpr Pixel badge = rgb(44, 92, 196);
constexpr Pixel badge_dark = rgb(30, 58, 140);

// --- Card frame sheet, one pixel per unit ---------------------------------------

void blank_card(Image& img) {
  for (int y = 0; y < uh; ++y)
    for (int x = 0; x < uw; ++x) {
      const bool corner = (x == 0 || x == uw - 1) && (y == 0 || y == uh - 1);
      if (corner) continue;
      const bool edge = x == 0 || y == 0 || x == uw - 1 || y == uh - 1;
      img.set(x, y, edge ? pal::ink : (x == uw - 2 || y == uh - 2 ? card_shadow : card_body));
    }
  // The picture window; darker towards its foot so the art stands out.
  for (int y = 3; y <= 12; ++y)
    for (int x = 2; x <= 10; ++x) img.set(x, y, y >= 10 ? window_bottom : (y == 3 ? mix(window_top, pal::white, 0.15) : window_top));
  for (int y = 13; y <= 15; ++y)
    for (int x = 2; x <= 10; ++x)
      if (!((x == 2 || x == 10) && y == 15)) img.set(x, y, effect_panel);
  // The cost sits on an energy badge in the top right corner.
  draw_rows(img, 7, 0, {".kkk.", "kbbbk", "kbdbk", ".kkk."}, {{'k', pal::ink}, {'b', badge}, {'d', badge_dark}});
}

// Proficiency 0..4: a band at the foot of the card, red and pointing down
// for a weak element, grey when neutral, green and gold pointing up when
// the monster is good with it.
void proficiency_band(Image& img, int proficiency) {
  static constexpr Pixel strip[5] = {rgb(190, 40, 52), rgb(236, 124, 36), rgb(150, 152, 170), rgb(64, 180, 80),
                                     rgb(236, 184, 32)};
  const Pixel c = strip[proficiency];
  for (int x = 1; x <= uw - 2; ++x) {
    img.set(x, 16, shade(c, 0.25));
    img.set(x, 17, c);
  }
  // Arrows of two rows: one or two, pointing the way the strength goes.
  const Key w{'w', pal::white};
  switch (proficiency) {
    case 0: draw_rows(img, 3, 16, {"www.www", ".w...w."}, {w}); break;
    case 1: draw_rows(img, 5, 16, {"www", ".w."}, {w}); break;
    case 2: break;  // neutral: the plain strip
    case 3: draw_rows(img, 5, 16, {".w.", "www"}, {w}); break;
    default: draw_rows(img, 3, 16, {".w...w.", "www.www"}, {w}); break;
  }
}

// Level 1..5: gold pips up both sides of the picture, filled from the foot.
void level_marks(Image& img, int level) {
  for (int i = 0; i < level; ++i)
    for (int x : {1, uw - 2}) img.set(x, 12 - 2 * i, i == 4 ? pal::gold_light : pal::gold);
}

// A corner ribbon; the face tints it by collection status.
void collection_mark(Image& img) {
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {1, 3}}) img.set(x, y, pal::white);
}

void paint_card_frame(Image& img, int frame) {
  if (frame == card_frame_blank) return blank_card(img);
  if (frame >= card_frame_proficiency_0 && frame <= card_frame_proficiency_0 + 4)
    return proficiency_band(img, frame - card_frame_proficiency_0);
  if (frame > card_frame_level_0 && frame <= card_frame_level_0 + 5) return level_marks(img, frame - card_frame_level_0);
  if (frame == card_frame_collection_mark) collection_mark(img);
}

// --- Rarity sheet ------------------------------------------------------------------
// Drawn at half a unit per pixel and scaled up three times, so that its
// pixels are half those of the card frame and the two read as one card.

constexpr int hw = 2 * uw, hh = 2 * uh;  // 26 x 38

void rarity_frame(Image& half) {
  // A thin band inside the card's outline and a rim round the picture; white
  // and grey, so that the rarity colour it is tinted with reads as metal.
  for (int y = 2; y < hh - 2; ++y)
    for (int x = 2; x < hw - 2; ++x) {
      const bool outer = x == 2 || y == 2 || x == hw - 3 || y == hh - 3;
      const bool rim = (x == 3 || x == 22) && y >= 5 && y <= 26;
      const bool rim_h = (y == 5 || y == 26) && x >= 3 && x <= 22;
      if (!outer && !rim && !rim_h) continue;
      const bool lit = (outer && (x == 2 || y == 2)) || ((rim || rim_h) && (x == 3 || y == 5));
      half.set(x, y, lit ? pal::white : rgb(200, 200, 200));
    }
}

void rarity_ornament(Image& half) {
  const Key g{'g', pal::gold}, l{'l', pal::gold_light}, d{'d', pal::gold_dark}, r{'r', pal::red};
  // Gold brackets in three corners (the cost badge holds the fourth) and a
  // gem on either side of the picture.
  draw_rows(half, 1, 1, {"lllg", "lgd.", "ld..", "g..."}, {g, l, d});
  draw_rows(half, 1, hh - 5, {"g...", "ld..", "lgd.", "lggd"}, {g, l, d});
  draw_rows(half, hw - 5, hh - 5, {"...g", "..dg", ".dgg", "dggd"}, {g, l, d});
  for (int x : {1, hw - 3}) draw_rows(half, x, 14, {".l.", "lrg", ".d."}, {g, l, d, r});
  outline(half, pal::ink);
}

void rarity_glow(Image& screen) {
  // Light rays fan out from behind the picture and light up its window.
  const double cx = 39, cy = 46;
  for (int y = 18; y < 78; ++y)
    for (int x = 12; x < 66; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      const double ray = std::cos(std::atan2(dy, dx) * 6);
      int a = 0;
      if (d < 16) a = 150;
      else if (d < 24) a = 100;
      else if (ray > 0.55) a = d < 34 ? 110 : 70;
      else if (d < 30) a = 50;
      if (a) screen.set(x, y, rgba(255, 255, 255, a));
    }
  // A soft rim of light round the whole card.
  for (int y = 10; y < 114; ++y)
    for (int x = 0; x < 78; ++x) {
      const int edge = std::min({x, y - 10, 77 - x, 113 - y});
      if (edge < 3 && alpha_of(screen.at(x, y)) == 0) screen.set(x, y, rgba(255, 255, 255, 90 - 25 * edge));
    }
}

std::vector<Pt> foil_star(double cx, double cy) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (-90.0 + 36.0 * i) * 3.14159265358979 / 180.0, r = i % 2 ? 1.1 : 2.6;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

void rarity_foil(Image& half) {
  // Rainbow bands run across the card at a slant, as on a foil print.
  static constexpr Pixel rainbow[] = {rgb(228, 29, 231), rgb(33, 118, 235), rgb(2, 199, 245), rgb(44, 243, 86),
                                      rgb(255, 232, 64)};
  for (int y = 3; y < hh - 2; ++y)
    for (int x = 2; x < hw - 2; ++x) {
      const int band = ((x + y) / 3) % 5;
      half.set(x, y, with_alpha(rainbow[band], 56));
    }
  // And a small foil star in the top strip.
  fill_polygon(half, foil_star(10, 5.2), pal::white);
}

void paint_rarity(Image& img, int frame) {
  Image half(hw, hh);
  switch (frame) {
    case rarity_part_frame:
      rarity_frame(half);
      return blit(img, scale_up(half, 3), 0, 0);
    case rarity_part_ornament:
      rarity_ornament(half);
      return blit(img, scale_up(half, 3), 0, 0);
    case rarity_part_glow: {
      // Painted where it shows on the card and shifted by the offset the
      // face draws it at, so that it lands inside the face's cache.
      Image screen(78, 114);
      rarity_glow(screen);
      return blit(img, screen, 18, -10);
    }
    case rarity_part_foil:
      rarity_foil(half);
      return blit(img, scale_up(half, 3), 14, -7);
    default: return;
  }
}

}  // namespace

void add_card_face_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_card_frame, sheet_info_full("spr_card_frame", card_frame_count, uw, uh, 0, 0), paint_card_frame);
  // Nothing draws frames 1..3.
  art.declare_blank_frames(spr_card_frame, {1, 2, 3});
  art.add_sheet(spr_rarity, sheet_info_full("spr_rarity", rarity_part_count, rarity_sheet_w, rarity_sheet_h, 0, 0),
                paint_rarity);
}

}  // namespace vpet
