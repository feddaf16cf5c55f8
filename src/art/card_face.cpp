// The parts of the small card face: the card frame sheet (blank card,
// proficiency bands, level pips, collection mark), painted one texel per
// pixel of the full-size face, and the rarity sheet (rarity frame,
// ornament, glow, foil mark), which the face draws pixel for pixel.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/card_face.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int W = card_face_w, H = card_face_h;  // 78 x 114

constexpr Pixel metal = rgb(206, 200, 190);
constexpr Pixel metal_light = rgb(244, 240, 232);
constexpr Pixel metal_dark = rgb(146, 140, 136);
constexpr Pixel parchment = rgb(255, 244, 222);
constexpr Pixel parchment_dark = rgb(240, 224, 196);
constexpr Pixel parchment_shade = rgb(222, 200, 168);
constexpr Pixel plate = rgb(238, 222, 190);
constexpr Pixel recess = rgb(32, 36, 72);
constexpr Pixel slot = rgb(92, 80, 84);
constexpr Pixel gem = rgb(44, 92, 196);
constexpr Pixel gem_dark = rgb(26, 52, 132);
constexpr Pixel gem_light = rgb(120, 180, 255);

// The card's shape: a rounded rectangle of the whole face.
constexpr int corner = 7;

// --- Card frame sheet ------------------------------------------------------------

// A frame of a rectangle `thick` texels wide, light on its top and left
// sides and dark on the others, as a bevel catches light from the top left.
void bevel_ring(Image& img, int x, int y, int w, int h, Pixel light, Pixel dark) {
  fill_rect(img, x, y, w, 1, light);
  fill_rect(img, x, y + 1, 1, h - 1, light);
  fill_rect(img, x + 1, y + h - 1, w - 1, 1, dark);
  fill_rect(img, x + w - 1, y + 1, 1, h - 2, dark);
}

void blank_card(Image& img) {
  // Ink two texels wide, so that the half-size face keeps its edge.
  fill_round_rect(img, 0, 0, W, H, corner, pal::ink);
  fill_round_rect(img, 2, 2, W - 4, H - 4, corner - 2, metal);
  // The metal border is moulded: lit on its outer top and left, shaded on
  // its inner edge, and the reverse at the bottom and right.
  round_rect_outline(img, 2, 2, W - 4, H - 4, corner - 2, metal_light);
  for (int y = 2; y < H - 2; ++y)
    for (int x = 2; x < W - 2; ++x)
      if (img.at(x, y) == metal_light && x + y > (W + H) / 2 + 8) img.set(x, y, metal_dark);
  // The field inside the border: parchment with a faint woven grain.
  fill_round_rect(img, 6, 6, W - 12, H - 12, 2, pal::ink);
  for (int y = 7; y < H - 7; ++y)
    for (int x = 7; x < W - 7; ++x) {
      const bool grain = ((x + 2 * y) % 7 == 0) || ((2 * x - y + 70) % 11 == 0);
      img.set(x, y, grain ? parchment_dark : parchment);
    }
  fill_rect(img, 7, 7, W - 14, 1, pal::white);
  fill_rect(img, 7, H - 8, W - 14, 1, parchment_shade);
  fill_rect(img, W - 8, 8, 1, H - 16, parchment_shade);

  // The groove the window's mat sits in, and the dark window behind it.
  const int gx0 = card_window_x - 5, gy0 = card_window_y - 5, gs = card_window_size + 10;
  bevel_ring(img, gx0, gy0, gs, gs, parchment_shade, pal::white);
  bevel_ring(img, gx0 + 1, gy0 + 1, gs - 2, gs - 2, metal_dark, parchment_dark);
  fill_rect(img, card_window_x - 2, card_window_y - 2, card_window_size + 4, card_window_size + 4, recess);

  // The slot of the element band, under the band itself.
  fill_round_rect(img, card_band_x - 1, card_band_y - 1, card_band_w + 2, card_band_h + 2, 4, parchment_shade);

  // The effect plate: set into the card, shaded on its upper and left edges.
  const int px0 = 9, px1 = W - 10;
  fill_rect(img, px0, card_plate_y0, px1 - px0 + 1, card_plate_y1 - card_plate_y0 + 1, plate);
  bevel_ring(img, px0, card_plate_y0, px1 - px0 + 1, card_plate_y1 - card_plate_y0 + 1, parchment_shade, pal::white);
  for (int y = card_plate_y0 + 2; y < card_plate_y1 - 1; y += 3)
    for (int x = px0 + 2 + (y % 2); x < px1 - 1; x += 4) img.set(x, y, mix(plate, parchment_shade, 0.5));
  // A pressed flourish across the plate: a rule with a diamond in its middle.
  const int my = (card_plate_y0 + card_plate_y1) / 2;
  for (int x = px0 + 5; x < px1 - 4; ++x)
    if (std::abs(x - W / 2) > 5) img.set(x, my, parchment_shade), img.set(x, my + 1, pal::white);
  fill_polygon(img, {{W / 2.0, my - 4.0}, {W / 2.0 + 4.5, my + 0.5}, {W / 2.0, my + 5.0}, {W / 2.0 - 4.5, my + 0.5}},
               parchment_shade);
  fill_polygon(img, {{W / 2.0, my - 2.0}, {W / 2.0 + 2.5, my + 0.5}, {W / 2.0, my + 3.0}, {W / 2.0 - 2.5, my + 0.5}}, plate);

  // The slot of the proficiency band.
  fill_rect(img, 6, card_band_foot_y0, W - 12, card_band_foot_y1 - card_band_foot_y0 + 1, slot);
  fill_rect(img, 6, card_band_foot_y0, W - 12, 1, shade(slot, -0.4));
  fill_rect(img, 6, card_band_foot_y1 + 1, W - 12, 1, pal::white);

  // The cost gem in its gold setting, set into the border's top right; wide
  // enough for a cost of two figures.
  const double gx = card_gem_x, gy = card_gem_y + 0.5, rx = card_gem_rx, ry = card_gem_ry;
  fill_ellipse(img, gx, gy, rx + 1, ry + 1, pal::ink);
  fill_ellipse(img, gx, gy, rx, ry, pal::gold_dark);
  fill_ellipse(img, gx - 0.5, gy - 0.5, rx - 0.5, ry - 0.5, pal::gold);
  fill_ellipse(img, gx, gy, rx - 2, ry - 2, pal::ink);
  fill_ellipse(img, gx, gy, rx - 3, ry - 3, gem);
  // Facets: a lit upper left, a deep lower right, a glint.
  const double fx = rx - 3, fy = ry - 3;
  fill_polygon(img, {{gx - fx, gy}, {gx - fx * 0.45, gy - fy * 0.9}, {gx + fx * 0.15, gy - fy}, {gx - fx * 0.3, gy - fy * 0.3},
                     {gx - fx * 0.45, gy + fy * 0.15}},
               gem_light);
  fill_polygon(img, {{gx + fx, gy}, {gx + fx * 0.45, gy + fy * 0.9}, {gx - fx * 0.15, gy + fy}, {gx + fx * 0.3, gy + fy * 0.3},
                     {gx + fx * 0.45, gy - fy * 0.15}},
               gem_dark);
  fill_circle(img, gx - fx * 0.5, gy - fy * 0.55, 1.3, pal::white);
  for (int i = 0; i < 8; ++i) {
    const double a = i * std::numbers::pi / 4;
    img.set(int(gx + (rx - 0.9) * std::cos(a)), int(gy + (ry - 0.9) * std::sin(a)), pal::gold_light);
  }
}

// Proficiency 0..4: a band in the foot slot, red and pointing down for a
// weak element, grey and level when neutral, green and gold pointing up
// when the monster is good with it. Strokes are two texels, so the
// half-size face keeps them.
void proficiency_band(Image& img, int proficiency) {
  static constexpr Pixel strip[5] = {rgb(190, 40, 52), rgb(236, 124, 36), rgb(150, 152, 170), rgb(64, 180, 80),
                                     rgb(236, 184, 32)};
  const Pixel c = strip[proficiency];
  const int x0 = 7, x1 = W - 8, y0 = card_band_foot_y0 + 1, y1 = card_band_foot_y1;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      Pixel p = c;
      if (y == y0) p = shade(c, 0.35);
      else if (y == y0 + 1) p = shade(c, 0.15);
      else if (y == y1) p = shade(c, -0.3);
      img.set(x, y, p);
    }
  const Key w{'w', pal::white}, k{'k', shade(c, -0.45)};
  const int y = y0 + 2;
  auto up = [&](int x) { draw_rows(img, x, y, {"...k...", "..kwk..", ".kwwwk.", "kww.wwk", "ww...ww"}, {w, k}); };
  auto down = [&](int x) { draw_rows(img, x, y - 1, {"ww...ww", "kww.wwk", ".kwwwk.", "..kwk..", "...k..."}, {w, k}); };
  switch (proficiency) {
    case 0: down(27), down(44); break;
    case 1: down(36); break;
    case 2: draw_rows(img, 33, y + 1, {"kkkkkkkkkkkk", "kwwwwwwwwwwk", "kkkkkkkkkkkk"}, {w, k}); break;
    case 3: up(36); break;
    default: up(27), up(44); break;
  }
}

// Level 1..5: gold pips up both sides of the window, from its foot.
void level_pips(Image& img, int level) {
  const Key k{'k', pal::ink}, l{'l', pal::gold_light}, y{'y', pal::gold}, d{'d', pal::gold_dark}, w{'w', pal::white};
  for (int i = 0; i < level; ++i)
    for (int x : card_pip_x) {
      if (i == 4) draw_rows(img, x, card_pip_y[i] - 2, {".kk.", "kwlk", "klyk", "klyk", ".kk."}, {k, l, y, w});
      else draw_rows(img, x, card_pip_y[i] - 2, {".kk.", "klyk", "kyyk", "kydk", ".kk."}, {k, l, y, d});
    }
}

// A corner ribbon over the card's top-left corner; the face tints it by
// collection status, so it is painted in greys.
void collection_mark(Image& img) {
  Image corner_shape(W, H);
  fill_round_rect(corner_shape, 0, 0, W, H, corner, pal::white);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) {
      if (x + y > 15 || alpha_of(corner_shape.at(x, y)) == 0) continue;
      Pixel c = x + y >= 14 ? rgb(70, 70, 70) : (x + y >= 12 ? rgb(190, 190, 190) : pal::white);
      img.set(x, y, c);
    }
  // A small star stamped into the ribbon.
  for (auto [x, y] : {std::pair{5, 3}, {4, 4}, {5, 4}, {6, 4}, {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5}, {4, 6}, {6, 6}})
    img.set(x, y, rgb(200, 200, 200));
}

void paint_card_frame(Image& img, int frame) {
  if (frame == card_frame_blank) return blank_card(img);
  if (frame >= card_frame_proficiency_0 && frame <= card_frame_proficiency_0 + 4)
    return proficiency_band(img, frame - card_frame_proficiency_0);
  if (frame > card_frame_level_0 && frame <= card_frame_level_0 + 5) return level_pips(img, frame - card_frame_level_0);
  if (frame == card_frame_collection_mark) collection_mark(img);
}

// --- Rarity sheet ------------------------------------------------------------------
// Drawn pixel for pixel over the full-size face, so it is painted in the
// face's own pixels and lies on the frame's border and round its window.

constexpr Pixel grey_lit = rgb(240, 240, 240), grey_mid = rgb(188, 188, 188), grey_shade = rgb(128, 128, 128);

void rarity_frame(Image& img) {
  // Metal in the rarity's colour over the border: lit top left, shaded
  // bottom right, with a bright bead along its middle.
  for (int y = 2; y < H - 2; ++y)
    for (int x = 2; x < W - 2; ++x) {
      const int ring = std::min({x - 2, y - 2, W - 3 - x, H - 3 - y});
      if (ring > 3) continue;
      const bool inside = [&] {
        // Rounded corners: keep to the border's own curve.
        const int cx = std::clamp(x, 2 + corner - 2, W - 3 - (corner - 2)), cy = std::clamp(y, 2 + corner - 2, H - 3 - (corner - 2));
        return std::hypot(x + 0.5 - (cx + 0.5), y + 0.5 - (cy + 0.5)) <= corner - 2 + 0.3;
      }();
      if (!inside) continue;
      // The cost gem's gold setting keeps its own colour.
      const double gdx = (x + 0.5 - card_gem_x) / (card_gem_rx + 1.5), gdy = (y + 0.5 - card_gem_y - 0.5) / (card_gem_ry + 1.5);
      if (gdx * gdx + gdy * gdy <= 1) continue;
      const bool lit = x + y < (W + H) / 2;
      Pixel c = grey_mid;
      if (ring == 0) c = lit ? grey_lit : grey_shade;
      else if (ring == 2) c = grey_lit;
      else if (ring == 3) c = lit ? grey_shade : grey_lit;
      img.set(x, y, c);
    }
  // A rim round the window's mat.
  const int x0 = card_window_x - 5, y0 = card_window_y - 5, s = card_window_size + 10;
  bevel_ring(img, x0, y0, s, s, grey_lit, grey_shade);
  bevel_ring(img, x0 + 1, y0 + 1, s - 2, s - 2, grey_mid, grey_mid);
  // And a thin line round the effect plate.
  const int px0 = 8, px1 = W - 9;
  bevel_ring(img, px0, card_plate_y0 - 1, px1 - px0 + 1, card_plate_y1 - card_plate_y0 + 3, grey_mid, grey_lit);
}

void rarity_ornament(Image& img) {
  Image layer(img.w, img.h);
  const Pixel g = pal::gold, l = pal::gold_light, d = pal::gold_dark;
  // Gold mounts over three corners of the border (the cost gem holds the
  // fourth), following its curve.
  auto mount = [&](bool right, bool bottom, int arm) {
    for (int i = 0; i < arm; ++i)
      for (int t = 0; t < 4; ++t) {
        const int along = corner + i, across = 2 + t;
        const int x1 = right ? W - 1 - along : along, y1 = bottom ? H - 1 - across : across;  // along the top or bottom
        const int x2 = right ? W - 1 - across : across, y2 = bottom ? H - 1 - along : along;   // along the side
        const Pixel c = t == 1 ? l : (t == 3 ? d : g);
        layer.set(x1, y1, c);
        layer.set(x2, y2, c);
      }
    for (int i = 0; i < corner; ++i)
      for (int j = 0; j < corner; ++j) {
        const double dx = corner - i - 0.5, dy = corner - j - 0.5, r = std::hypot(dx, dy);
        if (r < corner - 5.5 || r > corner - 1.2) continue;
        layer.set(right ? W - 1 - i : i, bottom ? H - 1 - j : j, r < corner - 3.5 ? d : (r < corner - 2.5 ? g : l));
      }
    // A bead at the end of each arm.
    const int e = corner + arm;
    fill_circle(layer, right ? W - 0.5 - e : e + 0.5, bottom ? H - 4.5 : 4.5, 2.2, l);
    fill_circle(layer, right ? W - 4.5 : 4.5, bottom ? H - 0.5 - e : e + 0.5, 2.2, l);
  };
  mount(false, false, 5);
  mount(false, true, 11);
  mount(true, true, 11);
  // A red gem set into each side of the border, level with the window.
  for (int x : {4, W - 5}) {
    const double cy = card_window_y + card_window_size / 2.0;
    fill_polygon(layer, {{x + 0.5, cy - 6}, {x + 3.5, cy}, {x + 0.5, cy + 6}, {x - 2.5, cy}}, g);
    fill_polygon(layer, {{x + 0.5, cy - 4}, {x + 2.2, cy}, {x + 0.5, cy + 4}, {x - 1.2, cy}}, pal::red);
    layer.set(x, int(cy) - 2, pal::pink);
  }
  outline(layer, pal::ink);
  blit(img, layer, 0, 0);
}

void rarity_glow(Image& screen) {
  // Light rays fan out from behind the picture and round its window.
  const double cx = card_window_x + card_window_size / 2.0, cy = card_window_y + card_window_size / 2.0;
  for (int y = 10; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
      const double ray = std::cos(std::atan2(dy, dx) * 8);
      int a = 0;
      if (d < 30) a = 150;
      else if (d < 36) a = 110;
      else if (ray > 0.6 && d < 52) a = d < 44 ? 120 : 70;
      else if (d < 40) a = 50;
      if (a && dither_on(x, y, d < 44 ? 1.0 : 0.6)) screen.set(x, y, rgba(255, 255, 255, a));
    }
  // A soft rim of light round the whole card.
  for (int y = 10; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int edge = std::min({x, y - 10, W - 1 - x, H - 1 - y});
      if (edge < 4 && alpha_of(screen.at(x, y)) == 0) screen.set(x, y, rgba(255, 255, 255, 100 - 22 * edge));
    }
}

std::vector<Pt> foil_star(double cx, double cy, double r) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (-90.0 + 36.0 * i) * std::numbers::pi / 180.0, rr = i % 2 ? r * 0.42 : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  return pts;
}

void rarity_foil(Image& card) {
  // Rainbow bands run across the card at a slant, as on a foil print.
  static constexpr Pixel rainbow[] = {rgb(228, 29, 231), rgb(33, 118, 235), rgb(2, 199, 245), rgb(44, 243, 86),
                                      rgb(255, 232, 64)};
  for (int y = 6; y < H - 6; ++y)
    for (int x = 6; x < W - 6; ++x) {
      const int band = ((x + y) / 5) % 5;
      card.set(x, y, with_alpha(rainbow[band], (x + y) % 5 == 0 ? 80 : 50));
    }
  // And a foil star stamped on the effect plate.
  const double sx = 16, sy = (card_plate_y0 + card_plate_y1) / 2.0;
  fill_polygon(card, foil_star(sx, sy, 5.5), pal::white);
  fill_polygon(card, foil_star(sx, sy, 3), rgb(2, 199, 245));
  outline(card, rgba(255, 255, 255, 160));
}

void paint_rarity(Image& img, int frame) {
  switch (frame) {
    case rarity_part_frame: return rarity_frame(img);
    case rarity_part_ornament: return rarity_ornament(img);
    case rarity_part_glow: {
      // Painted where it shows on the card and shifted by the offset the
      // face draws it at, so that it lands inside the face's cache.
      Image screen(W, H);
      rarity_glow(screen);
      return blit(img, screen, 18, -10);
    }
    case rarity_part_foil: {
      Image card(W, H);
      rarity_foil(card);
      return blit(img, card, 14, -7);
    }
    default: return;
  }
}

}  // namespace

void add_card_face_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_card_frame,
                sheet_info_full("spr_card_frame", card_frame_count, card_face_units_w, card_face_units_h, 0, 0,
                                card_frame_density),
                paint_card_frame);
  // Nothing draws frames 1..3.
  art.declare_blank_frames(spr_card_frame, {1, 2, 3});
  art.add_sheet(spr_rarity, sheet_info_full("spr_rarity", rarity_part_count, rarity_sheet_w, rarity_sheet_h, 0, 0),
                paint_rarity);
}

}  // namespace vpet
