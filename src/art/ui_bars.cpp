// Bars of both looks. The fills are white and grey, for the game tints them
// with the bar's colour; the dark look's fills carry a glow 26 px wide round
// the bar (30 px above the horizontal one), which the game's bar drawing
// allows for. The frame is drawn over the fill, turned for vertical bars.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/ui_sheets.h"
#include "art/ui_theme.h"

namespace vpet::ui_art {

using namespace paint;

namespace {

constexpr int bar_len = 276, bar_thick = 18;  // a full horizontal bar
constexpr int vbar_len = 272, vbar_thick = 14;
constexpr int glow_margin = 26, glow_above = 30;

std::string sheet_name(const char* role, int look) { return std::string("spr_ui_") + role + (look ? "_dark" : "_default"); }

// The tone across a bar's thickness: lit at its upper (or left) edge.
Pixel fill_tone(int i, int thick) {
  const double f = double(i) / std::max(1, thick - 1);
  if (i == 1) return pal::white;
  if (f < 0.5) return rgb(240, 240, 240);
  if (f < 0.8) return rgb(212, 212, 212);
  return rgb(176, 176, 176);
}

// A stepped glow round the bar's rectangle [x0, x1) x [y0, y1).
void glow_round(Image& img, int x0, int y0, int x1, int y1) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int dx = std::max({x0 - x, x - (x1 - 1), 0}), dy = std::max({y0 - y, y - (y1 - 1), 0});
      const double d = std::hypot(dx, dy);
      if (d == 0 || d > glow_margin) continue;
      const int a = d < 5 ? 72 : (d < 13 ? 34 : 12);
      img.set(x, y, rgba(255, 255, 255, a));
    }
}

void paint_fill(Image& img, int look) {
  const int x0 = look ? glow_margin : 0, y0 = look ? glow_above : 0;
  if (look) glow_round(img, x0, y0, x0 + bar_len, y0 + bar_thick);
  for (int j = 0; j < bar_thick; ++j)
    for (int i = 0; i < bar_len; ++i) {
      // Faint slanted stripes give the fill some life when tinted.
      Pixel c = fill_tone(j / 2 * 2 + (j == 1), bar_thick);
      if (((i + j) / 2) % 8 == 0) c = shade(c, -0.05);
      img.set(x0 + i, y0 + j, c);
    }
}

void paint_fill_vertical(Image& img, int look) {
  const int x0 = look ? 34 : 0, y0 = look ? glow_margin : 0;
  if (look) glow_round(img, x0, y0, x0 + vbar_thick, y0 + vbar_len);
  for (int j = 0; j < vbar_len; ++j)
    for (int i = 0; i < vbar_thick; ++i) {
      Pixel c = fill_tone(i / 2 * 2 + (i == 1), vbar_thick);
      if (((i + j) / 2) % 8 == 0) c = shade(c, -0.05);
      img.set(x0 + i, y0 + j, c);
    }
}

// The frame round a horizontal bar, its inside left clear but for a glassy
// light along the top and a shadow along the foot.
constexpr int frame_w = bar_len + 8, frame_h = bar_thick + 8, frame_orig = 4;

void paint_bar_frame(Image& img, int look) {
  const Theme& t = theme(look);
  Image half(frame_w / 2, frame_h / 2);
  for (int y = 0; y < half.h; ++y)
    for (int x = 0; x < half.w; ++x) {
      const int e = std::min({x, y, half.w - 1 - x, half.h - 1 - y});
      const bool corner = (x == 0 || x == half.w - 1) && (y == 0 || y == half.h - 1);
      if (corner) continue;
      if (e == 0) half.set(x, y, pal::ink);
      else if (e == 1) half.set(x, y, t.neon ? t.edge : (x + y < (half.w + half.h) / 2 ? t.rim : t.rim_dark));
      else if (y == 2) half.set(x, y, rgba(255, 255, 255, 70));
      else if (y == half.h - 3) half.set(x, y, rgba(0, 0, 0, 60));
      else if ((x - 2) % 34 == 0 && x > 2 && x < half.w - 3) half.set(x, y, rgba(0, 0, 0, 50));  // quarter marks
    }
  place_doubled(img, half);
}

}  // namespace

void add_ui_bars(ArtCatalogue& art) {
  for (int look = 0; look < 2; ++look) {
    const int fw = look ? bar_len + 2 * glow_margin : bar_len, fh = look ? 79 : bar_thick;
    art.add_sheet(ui_theme_sheet(5, look), sheet_info_full(sheet_name("bar_fill", look), 1, fw, fh, 0, 0),
                  [look](Image& img, int) { paint_fill(img, look); });
    const int vw = look ? 79 : vbar_thick, vh = look ? vbar_len + 2 * glow_margin : vbar_len;
    art.add_sheet(ui_theme_sheet(6, look), sheet_info_full(sheet_name("bar_fill_vertical", look), 1, vw, vh, 0, 0),
                  [look](Image& img, int) { paint_fill_vertical(img, look); });
    art.add_sheet(ui_theme_sheet(7, look),
                  sheet_info_full(sheet_name("bar_frame", look), 1, frame_w, frame_h, frame_orig, frame_orig),
                  [look](Image& img, int) { paint_bar_frame(img, look); });
  }
}

}  // namespace vpet::ui_art

namespace vpet {

void add_ui_theme_sheets(ArtCatalogue& art) {
  ui_art::add_ui_buttons(art);
  ui_art::add_ui_panels(art);
  ui_art::add_ui_bars(art);
}

}  // namespace vpet
