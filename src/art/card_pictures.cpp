// The small card face's pictures: for every card, a window holding a little
// scene in its element (a vignette laid out by the card's kind: a burst
// behind an attack, a ward behind a defence, streaks behind a speed card)
// with the card's motif enlarged to fill it; round it the window's mat in
// the element's colour, and above it the element band with the card's
// element and kind marks. One frame per card, at the frame numbers of the
// flying art, which stays as it is for the lanes.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string_view>

#include "art/card_art_table.h"
#include "art/card_face.h"
#include "art/card_motifs.h"
#include "art/catalogue.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

// Plain toolkit painting; the motif alone goes through the card art's pen.
namespace vpet::card_pictures {

using namespace paint;
using card_art::Motif;
using card_art::Pen;
using card_art::star;
using card_art::Tones;
using card_art::tones_of;

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;
constexpr int win = card_window_size;  // 48
// Where the window, its mat and the band lie in the picture's frame.
constexpr int win_x = card_window_x - card_picture_left, win_y = card_window_y - card_picture_top;
constexpr int mat = 3;

// The vignette's variety is seeded by the card's motif, so the six members
// of a family share one scene, each in its own element.
Dice scene_dice(const CardArtRange& r) { return Dice(hash_combine(0x76676e74u, std::uint32_t(r.motif) * 7919u + 13u)); }

// A sky from `top` to `bottom` in flat bands, each meeting the next over one
// checkered row, as pixel art shades a sky: smooth enough full size, and
// still clean when the half-size face drops every other texel.
void sky(Image& w, Pixel top, Pixel bottom, int y0 = 0, int y1 = win) {
  const int steps = std::max(2, (y1 - y0) / 6);
  for (int y = y0; y < y1; ++y) {
    const double f = double(y - y0) / std::max(1, y1 - y0 - 1) * (steps - 1);
    const int band = int(f);
    const bool seam = f - band > 0.86 && band + 1 < steps;
    for (int x = 0; x < win; ++x) {
      const int b = seam && (x + y) % 2 ? band + 1 : band;
      w.set(x, y, mix(top, bottom, double(b) / (steps - 1)));
    }
  }
}

// A ridge of hills from x = 0 to win along `base`, each hill `h` tall.
std::vector<Pt> ridge(Dice& d, double base, double h, int hills) {
  std::vector<Pt> pts = {{-1, double(win + 1)}};
  for (int i = 0; i <= hills; ++i) {
    const double x = -1 + (win + 2.0) * i / hills;
    const double y = base - (i % 2 ? h * (0.6 + 0.4 * d.real()) : h * 0.15 * d.real());
    pts.push_back({x, y});
  }
  pts.push_back({double(win + 1), double(win + 1)});
  return pts;
}

// --- Backdrops, one per element ------------------------------------------------------------

void fire_scene(Image& w, Dice& d) {
  sky(w, rgb(70, 14, 30), rgb(220, 86, 34), 0, 36);
  sky(w, rgb(220, 86, 34), rgb(255, 170, 70), 36, win);
  // A red sun low over the volcanoes.
  const double sx = 10 + 28 * d.real();
  fill_circle(w, sx, 30, 9, rgba(255, 200, 90, 110));
  fill_circle(w, sx, 30, 6, rgba(255, 230, 140, 150));
  fill_polygon(w, ridge(d, 38, 10, 4), rgb(96, 22, 30));
  fill_polygon(w, ridge(d, 43, 6, 6), rgb(54, 12, 24));
  // Lava runs down the near slope, embers rise.
  for (int i = 0; i < 3; ++i) {
    const double x = 6 + 14 * i + 6 * d.real();
    thick_line(w, x, 41 + d.real() * 2, x + 3 * (d.real() - 0.5), win, 1.2, rgb(255, 120, 40));
  }
  for (int i = 0; i < 10; ++i) blend(w, d.range(1, win - 2), d.range(2, 34), with_alpha(rgb(255, 220, 120), d.range(120, 230)));
}

void water_scene(Image& w, Dice& d) {
  sky(w, rgb(96, 196, 238), rgb(16, 54, 132));
  // Shafts of light slant down from the surface.
  for (int i = 0; i < 3; ++i) {
    const double x = 4 + 16 * i + 6 * d.real();
    fill_polygon(w, {{x, 0}, {x + 6, 0}, {x + 16, double(win)}, {x + 9, double(win)}}, rgba(220, 250, 255, 34));
  }
  // The surface ripples at the top.
  for (int x = 0; x < win; ++x)
    if ((x + 2) % 6 < 3) blend(w, x, 1 + (x / 6) % 2, rgba(255, 255, 255, 110));
  // Weed sways up from the sand.
  fill_polygon(w, ridge(d, 44, 3, 5), rgb(40, 70, 112));
  for (int i = 0; i < 4; ++i) {
    double x = 3 + 12 * i + 5 * d.real(), y = win;
    const double h = 8 + 8 * d.real();
    for (int k = 0; k < 6; ++k) {
      const double nx = x + 1.6 * std::sin(k * 1.3 + i), ny = y - h / 6;
      thick_line(w, x, y, nx, ny, 1.6, rgb(30, 120, 110));
      x = nx, y = ny;
    }
  }
  for (int i = 0; i < 6; ++i) {
    const double r = 0.9 + 1.4 * d.real();
    circle_outline(w, 3 + (win - 6) * d.real(), 6 + 34 * d.real(), r, rgba(214, 246, 255, 170));
  }
}

void earth_scene(Image& w, Dice& d) {
  sky(w, rgb(250, 222, 168), rgb(222, 170, 112), 0, 30);
  sky(w, rgb(232, 186, 128), rgb(222, 170, 112), 30, 36);
  // Mesas in layers of rock, the near ones darker.
  const double m1 = 4 + 10 * d.real(), m2 = 26 + 12 * d.real();
  fill_polygon(w, {{m1 - 8, 36}, {m1 - 4, 17}, {m1 + 10, 17}, {m1 + 14, 36}}, rgb(190, 122, 84));
  fill_polygon(w, {{m2 - 6, 36}, {m2 - 3, 22}, {m2 + 12, 22}, {m2 + 16, 36}}, rgb(170, 106, 74));
  for (int y = 20; y < 36; y += 4) fill_rect(w, 0, y, win, 1, rgba(120, 70, 50, 60));
  sky(w, rgb(150, 112, 84), rgb(98, 72, 58), 36, win);
  fill_polygon(w, ridge(d, 38, 3, 8), rgb(128, 96, 74));
  for (int i = 0; i < 7; ++i) {
    const double x = 2 + (win - 4) * d.real(), y = 40 + 7 * d.real();
    fill_ellipse(w, x, y, 1.6 + d.real(), 1.0, rgb(176, 150, 120));
    blend(w, int(x) - 1, int(y) - 1, rgb(214, 196, 166));
  }
}

void wind_scene(Image& w, Dice& d) {
  sky(w, rgb(64, 128, 210), rgb(160, 206, 246));
  // Clouds drift in two banks.
  for (int i = 0; i < 3; ++i) {
    const double cx = 4 + 18 * i + 8 * d.real(), cy = 8 + (i % 2) * 24 + 4 * d.real();
    for (int k = 0; k < 4; ++k) fill_circle(w, cx + k * 3.2 - 5, cy - (k == 1 || k == 2 ? 2.2 : 0), 3.2, rgb(196, 226, 250));
    for (int k = 0; k < 4; ++k) fill_circle(w, cx + k * 3.2 - 5.5, cy - 1 - (k == 1 || k == 2 ? 2.2 : 0), 2.8, pal::white);
  }
  // Gusts curl across the sky.
  for (int i = 0; i < 3; ++i) {
    const double y = 12 + 12 * i + 3 * d.real(), x0 = 2 + 10 * d.real();
    for (int k = 0; k < 18; ++k) blend(w, int(x0 + k), int(y + 1.5 * std::sin(k * 0.5 + i)), rgba(255, 255, 255, 150));
    const double cx = x0 + 20, cy = y - 2;
    for (int a = 0; a < 10; ++a) {
      const double t = a * 0.55;
      blend(w, int(cx + 2.2 * std::cos(t - 1.6)), int(cy + 2.2 * std::sin(t - 1.6)), rgba(255, 255, 255, 150));
    }
  }
  fill_polygon(w, ridge(d, 45, 3, 6), rgb(150, 206, 170));
}

void dark_scene(Image& w, Dice& d) {
  sky(w, rgb(12, 6, 26), rgb(70, 34, 96));
  for (int i = 0; i < 16; ++i) {
    const int x = d.range(1, win - 2), y = d.range(1, 32);
    blend(w, x, y, with_alpha(i % 3 ? rgb(220, 200, 255) : pal::white, d.range(110, 255)));
  }
  for (int i = 0; i < 2; ++i) {
    const int x = d.range(4, win - 5), y = d.range(4, 20);
    for (int k = -2; k <= 2; ++k) {
      blend(w, x + k, y, rgba(255, 255, 255, 200 - 50 * std::abs(k)));
      blend(w, x, y + k, rgba(255, 255, 255, 200 - 50 * std::abs(k)));
    }
  }
  // A crescent moon.
  const double mx = d.chance(0.5) ? 10 : 38, my = 10;
  fill_circle(w, mx, my, 5.5, rgb(236, 224, 255));
  fill_circle(w, mx + 2.6, my - 1.4, 4.8, rgb(22, 10, 38));
  // Crooked spires and mist.
  fill_polygon(w, ridge(d, 40, 9, 7), rgb(36, 18, 52));
  for (int y = 38; y < win; ++y)
    for (int x = 0; x < win; ++x) blend(w, x, y, rgba(150, 110, 190, y < 42 ? 30 : (y < 45 ? 50 : 70)));
}

void light_scene(Image& w, Dice& d) {
  sky(w, rgb(252, 214, 120), rgb(214, 142, 56));
  // Rays fan out from a bright point high in the sky.
  const double cx = 14 + 20 * d.real(), cy = -4;
  for (int y = 0; y < win; ++y)
    for (int x = 0; x < win; ++x) {
      const double a = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
      if (std::fmod(a * 10 / std::numbers::pi + 20, 2.0) < 1.0) blend(w, x, y, rgba(255, 246, 200, 60));
    }
  // Clouds at the foot, lit gold from above.
  for (int i = 0; i < 5; ++i) fill_circle(w, -2 + 12 * i + 4 * d.real(), 46 - 3 * d.real(), 6, rgb(255, 236, 196));
  for (int i = 0; i < 5; ++i) fill_circle(w, -1 + 12 * i + 4 * d.real(), 47, 5, pal::white);
  for (int i = 0; i < 6; ++i) {
    const int x = d.range(2, win - 3), y = d.range(2, 30);
    blend(w, x, y, pal::white);
    blend(w, x - 1, y, rgba(255, 255, 255, 120));
    blend(w, x + 1, y, rgba(255, 255, 255, 120));
  }
}

void neutral_scene(Image& w, Dice& d) {
  sky(w, rgb(200, 204, 216), rgb(120, 124, 142));
  fill_polygon(w, ridge(d, 40, 6, 5), rgb(96, 98, 116));
}

void backdrop(Image& w, int element, Dice& d) {
  switch (element) {
    case 1: return fire_scene(w, d);
    case 2: return water_scene(w, d);
    case 3: return earth_scene(w, d);
    case 4: return wind_scene(w, d);
    case 5: return dark_scene(w, d);
    case 6: return light_scene(w, d);
    default: return neutral_scene(w, d);
  }
}

// --- What stands behind the motif, by the card's kind --------------------------------------

void attack_burst(Image& w, const Tones& t, Dice& d) {
  // A jagged burst where the blow lands.
  const double turn = 360.0 * d.real();
  fill_polygon(w, star(win / 2.0, win / 2.0, 23, 11, 9, turn), with_alpha(t.light, 70));
  fill_polygon(w, star(win / 2.0, win / 2.0, 15, 8, 9, turn + 20), with_alpha(t.glint, 80));
}

void defence_ward(Image& w, const Tones& t) {
  // A ward of two rings and a paved floor the guard stands on.
  const double c = win / 2.0;
  for (double r : {19.0, 15.0}) {
    circle_outline(w, c, c - 2, r, with_alpha(t.glint, 120));
    circle_outline(w, c, c - 2, r - 1, with_alpha(t.light, 60));
  }
  for (int i = 0; i < 8; ++i) {
    const double a = two_pi * i / 8;
    fill_circle(w, c + 17 * std::cos(a), c - 2 + 17 * std::sin(a), 1.2, with_alpha(t.glint, 150));
  }
  fill_rect(w, 0, 41, win, win - 41, rgba(40, 36, 56, 90));
  for (int x = 0; x < win; ++x) blend(w, x, 41, rgba(255, 255, 255, 60));
  for (int x = 3; x < win; x += 8) fill_rect(w, x, 42, 1, win - 42, rgba(20, 16, 30, 70));
}

void speed_streaks(Image& w, const Tones& t, Dice& d) {
  // Long streaks race across behind the motif.
  for (int i = 0; i < 9; ++i) {
    const int y = 3 + i * 5 + d.range(-1, 1), len = d.range(10, 26), x0 = d.range(-4, win - 8);
    for (int x = x0; x < x0 + len; ++x)
      blend(w, x, y, with_alpha(i % 2 ? pal::white : t.glint, 40 + 110 * (x - x0) / std::max(1, len)));
  }
}

// Darkens the window towards its corners in two flat steps.
void vignette(Image& w, Pixel deep) {
  for (int y = 0; y < win; ++y)
    for (int x = 0; x < win; ++x) {
      const double dx = (x + 0.5) / win * 2 - 1, dy = (y + 0.5) / win * 2 - 1;
      const double r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1.18) w.set(x, y, mix(w.at(x, y), deep, 0.5));
      else if (r >= 0.98) w.set(x, y, mix(w.at(x, y), deep, 0.28));
    }
}

// --- The motif, enlarged to fill the window ----------------------------------------------------

struct Fit {
  double zoom = 1, ox = 0, oy = 0;
};

// The motif's solid part (its glow left out) measured at its own size,
// then enlarged so that its longer side fills most of the window and
// centred in it.
Fit fit_motif(const Motif& m) {
  constexpr int fs = card_art::frame_size;
  Image img(fs, fs), soft(fs, fs);
  card_art::paint_motif(Pen(img), Pen(soft), m);
  int x0 = fs, y0 = fs, x1 = -1, y1 = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) >= 230) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  Fit f;
  if (x1 < 0) return f;
  const double bw = x1 - x0 + 1, bh = y1 - y0 + 1;
  f.zoom = std::clamp(std::min(43.0 / bw, 43.0 / bh), 0.85, 2.4);
  f.ox = win / 2.0 - (x0 + bw / 2) * f.zoom;
  f.oy = win / 2.0 - (y0 + bh / 2) * f.zoom;
  return f;
}

Image window_picture(const CardArtRange& r) {
  Image w(win, win);
  const Tones a = tones_of(r.element_primary);
  const Tones b = tones_of(r.element_secondary > 0 ? r.element_secondary : r.element_primary);
  Dice d = scene_dice(r);
  backdrop(w, r.element_primary, d);
  switch (r.card_type) {
    case 2: defence_ward(w, b); break;
    case 3: speed_streaks(w, b, d); break;
    default: attack_burst(w, b, d); break;
  }
  vignette(w, a.deep);

  const Motif m = card_art::motif_of(r, r.first_frame);
  const Fit f = fit_motif(m);
  Image pic(win, win), soft(win, win);
  card_art::paint_motif(Pen(pic, f.zoom, f.ox, f.oy), Pen(soft, f.zoom, f.ox, f.oy), m);
  // A shadow under the motif lifts it off its scene.
  for (int y = win - 1; y >= 0; --y)
    for (int x = win - 1; x >= 0; --x)
      if (alpha_of(pic.at(x, y)) >= 160 && pic.in(x + 1, y + 2) && alpha_of(pic.at(x + 1, y + 2)) < 160)
        blend(w, x + 1, y + 2, with_alpha(a.deep, 120));
  blit(w, pic, 0, 0);
  // A foil card's picture catches rainbow glints round its motif.
  if (r.foil) {
    static constexpr Pixel foil[] = {rgb(228, 29, 231), rgb(33, 118, 235), rgb(2, 199, 245), rgb(44, 243, 86)};
    for (int i = 0; i < 4; ++i) {
      const double a = two_pi * (i / 4.0 + 0.1);
      const int x = int(win / 2.0 + 19 * std::cos(a)), y = int(win / 2.0 + 18 * std::sin(a));
      for (int k = -3; k <= 3; ++k) {
        blend(w, x + k, y, with_alpha(foil[i], 255 - 50 * std::abs(k)));
        blend(w, x, y + k, with_alpha(foil[i], 255 - 50 * std::abs(k)));
      }
      w.set(x, y, pal::white);
    }
  }
  // Light falls into the window from its top edge; its lower edge is in shade.
  for (int x = 0; x < win; ++x) {
    blend(w, x, 0, rgba(0, 0, 0, 110));
    blend(w, x, 1, rgba(0, 0, 0, 50));
    blend(w, x, win - 1, rgba(255, 255, 255, 40));
  }
  for (int y = 0; y < win; ++y) {
    blend(w, 0, y, rgba(0, 0, 0, 90));
    blend(w, win - 1, y, rgba(255, 255, 255, 30));
  }
  return w;
}

// --- Band and mat -------------------------------------------------------------------------------

// Seven by seven marks, white with an ink outline.
void element_mark(Image& img, int x, int y, int element) {
  static constexpr std::string_view marks[7][7] = {
      {".......", "..www..", ".wwwww.", ".wwwww.", ".wwwww.", "..www..", "......."},  // none: a dot
      {"...w...", "..ww...", "..www.w", ".wwwwww", "wwwwwww", "wwwwwww", ".wwwww."},  // fire: a flame
      {"...w...", "...w...", "..www..", ".wwwww.", ".wwwww.", ".wwwww.", "..www.."},  // water: a drop
      {"...w...", "..www..", "..wwww.", ".wwwwww", ".wwwwww", "wwwwwww", "wwwwwww"},  // earth: a peak
      {"wwwww..", ".....w.", "wwww..w", "....ww.", "wwwwww.", "......w", "wwwww.."},  // wind: gusts
      {"..www..", ".ww....", "ww.....", "ww.....", "ww.....", ".ww....", "..www.."},  // dark: a crescent
      {"w..w..w", ".w.w.w.", "..www..", "wwwwwww", "..www..", ".w.w.w.", "w..w..w"},  // light: a sun
  };
  Image layer(img.w, img.h);
  const auto& rows = marks[std::clamp(element, 0, 6)];
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 7; ++i)
      if (rows[std::size_t(j)][std::size_t(i)] == 'w') layer.set(x + i, y + j, pal::white);
  outline(layer, pal::ink);
  blit(img, layer, 0, 0);
}

void kind_mark(Image& img, int x, int y, int card_type) {
  static constexpr std::string_view marks[3][7] = {
      {"......w", ".....w.", "....w..", "w..w...", ".ww....", ".ww....", "w..w..."},  // attack: a sword
      {"wwwwwww", "wwwwwww", "wwwwwww", "wwwwwww", ".wwwww.", "..www..", "...w..."},  // defence: a shield
      {".......", "w...w..", ".w...w.", "..w...w", ".w...w.", "w...w..", "......."},  // speed: chevrons
  };
  Image layer(img.w, img.h);
  const auto& rows = marks[std::clamp(card_type - 1, 0, 2)];
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 7; ++i)
      if (rows[std::size_t(j)][std::size_t(i)] == 'w') layer.set(x + i, y + j, pal::white);
  outline(layer, pal::ink);
  blit(img, layer, 0, 0);
}

// The band across the card's head, in the element's colour: the element
// marks on the left, the card's kind on the right.
void element_band(Image& img, const CardArtRange& r) {
  const Tones t = tones_of(r.element_primary);
  const int x = card_band_x - card_picture_left, y = card_band_y - card_picture_top;
  const int w = card_band_w, h = card_band_h;
  fill_round_rect(img, x, y, w, h, 3, pal::ink);
  fill_round_rect(img, x + 1, y + 1, w - 2, h - 2, 2, t.mid);
  fill_rect(img, x + 3, y + 1, w - 6, 1, t.light);
  fill_rect(img, x + 2, y + 2, w - 4, 1, mix(t.mid, t.light, 0.5));
  fill_rect(img, x + 3, y + h - 2, w - 6, 1, t.dark);
  // A second element shows as the band's far end in its colour.
  if (r.element_secondary > 0 && r.element_secondary != r.element_primary) {
    const Tones u = tones_of(r.element_secondary);
    for (int j = 1; j < h - 1; ++j)
      for (int i = 10; i < w - 1; ++i)
        if (i - 10 > (h - 1 - j) / 2) img.set(x + i, y + j, j == 1 ? u.light : (j == h - 2 ? u.dark : u.mid));
  }
  element_mark(img, x + 2, y + 2, r.element_primary);
  if (r.element_secondary > 0 && r.element_secondary != r.element_primary) element_mark(img, x + 13, y + 2, r.element_secondary);
  kind_mark(img, x + w - 9, y + 2, r.card_type);
}

// The mat round the window: ink, a bevel in the element's colour, ink.
void window_mat(Image& img, const CardArtRange& r) {
  const Tones t = tones_of(r.element_primary);
  const int x0 = win_x - mat, y0 = win_y - mat, x1 = win_x + win - 1 + mat, y1 = win_y + win - 1 + mat;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const int ring = std::min({x - x0, y - y0, x1 - x, y1 - y});
      if (ring >= mat) continue;
      const bool lit = (x - x0) + (y - y0) < (x1 - x) + (y1 - y);
      Pixel c = pal::ink;
      if (ring == 1) c = lit ? t.light : t.dark;
      if (ring == 2) c = (x - x0 == 2 || y - y0 == 2) ? t.mid : shade(t.mid, -0.2);
      img.set(x, y, c);
    }
  // Corner studs.
  for (auto [x, y] : {std::pair{x0 + 1, y0 + 1}, {x1 - 2, y0 + 1}, {x0 + 1, y1 - 2}, {x1 - 2, y1 - 2}}) {
    fill_rect(img, x, y, 2, 2, t.glint);
    img.set(x + 1, y + 1, t.dark);
  }
}

void paint_card_picture(Image& img, int frame) {
  const CardArtRange* r = card_art_range_of(frame);
  if (!r || frame != r->first_frame) return;
  element_band(img, *r);
  window_mat(img, *r);
  blit(img, window_picture(*r), win_x, win_y);
}

}  // namespace

}  // namespace vpet::card_pictures

namespace vpet {

void add_card_picture_sheet(ArtCatalogue& art) {
  art.add_sheet(spr_card_picture,
                sheet_info_full("spr_card_picture", card_art_frame_count, card_picture_w, card_picture_h,
                                card_picture_xorig, card_picture_yorig),
                card_pictures::paint_card_picture);
  // Only a card's first frame is its picture; the frames between are the
  // flying art's animation and are never asked for here.
  std::vector<int> between;
  for (const CardArtRange& r : card_art_ranges())
    for (int k = 1; k < r.animation; ++k) between.push_back(r.first_frame + k);
  art.declare_blank_frames(spr_card_picture, std::move(between));
}

}  // namespace vpet
