// The device in both themes: frame 0 the body (rim, button wells, the
// buttons and the screen's bezel), frame 1 the shell the game tints with the
// monster's colour (pale greys, so a tint keeps its light and shade), frame
// 2 what lies over the scene (the screen's inner shadow and the glass).
#include <algorithm>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int device_w = 572, device_h = 401;

struct Theme {
  Pixel edge;         // the body's side under the shell
  Pixel well;         // recess around each button
  Pixel face;         // a button's top
  Pixel face_shadow;  // a button's lower rim
  Pixel bezel;        // around the screen
  Pixel shell_top, shell_bottom;  // the tinted shell, before tinting
};

constexpr Theme themes[2] = {
    {rgb(170, 172, 188), rgb(86, 90, 110), rgb(248, 248, 252), rgb(196, 200, 214), rgb(52, 50, 68), rgb(255, 255, 255),
     rgb(206, 208, 216)},
    {rgb(54, 56, 68), rgb(22, 22, 30), rgb(76, 78, 94), rgb(44, 46, 58), rgb(14, 14, 20), rgb(150, 150, 158),
     rgb(96, 96, 104)},
};

constexpr int well_margin = 6, bezel_margin = 12;

void paint_body(Image& img, const Theme& t) {
  fill_round_rect(img, 0, 0, device_w, device_h, 38, pal::ink);
  fill_round_rect(img, 3, 3, device_w - 6, device_h - 6, 35, t.edge);
  for (const auto& b : art_rows::device_buttons) {
    const int w = b.x2 - b.x1, h = b.y2 - b.y1;
    fill_round_rect(img, b.x1 - well_margin, b.y1 - well_margin, w + 2 * well_margin, h + 2 * well_margin, 16, pal::ink);
    fill_round_rect(img, b.x1 - well_margin + 2, b.y1 - well_margin + 2, w + 2 * well_margin - 4, h + 2 * well_margin - 4, 14, t.well);
    // The button stands out of its well: a lower rim, then its lit top.
    fill_round_rect(img, b.x1, b.y1, w, h, 12, t.face_shadow);
    fill_round_rect(img, b.x1, b.y1, w, h - 5, 12, t.face);
    fill_round_rect(img, b.x1 + 6, b.y1 + 4, w - 12, 4, 2, with_alpha(pal::white, 120));
    round_rect_outline(img, b.x1, b.y1, w, h, 12, pal::ink);
  }
  const int sx = art_rows::device_scene_x, sy = art_rows::device_scene_y;
  const int sw = art_rows::device_scene_w, sh = art_rows::device_scene_h;
  fill_round_rect(img, sx - bezel_margin, sy - bezel_margin, sw + 2 * bezel_margin, sh + 2 * bezel_margin, 18, pal::ink);
  fill_round_rect(img, sx - bezel_margin + 2, sy - bezel_margin + 2, sw + 2 * bezel_margin - 4, sh + 2 * bezel_margin - 4, 16,
                  t.bezel);
  fill_rect(img, sx - 2, sy - 2, sw + 4, sh + 4, pal::ink);
  // A small power light in the bezel's corner.
  fill_circle(img, sx + sw + 2, sy - 6, 2.5, pal::green_light);
}

void paint_shell(Image& img, const Theme& t) {
  fill_round_rect(img, 5, 5, device_w - 10, device_h - 10, 33, t.shell_top);
  dither_gradient(img, 5, 5, device_w - 10, device_h - 10, t.shell_top, t.shell_bottom);
  // A bevel: light along the top, shade along the bottom.
  round_rect_outline(img, 5, 5, device_w - 10, device_h - 10, 33, shade(t.shell_top, 0.0));
  fill_round_rect(img, 40, 8, device_w - 80, 3, 1, with_alpha(pal::white, 160));
  fill_round_rect(img, 40, device_h - 12, device_w - 80, 3, 1, with_alpha(shade(t.shell_bottom, -0.25), 200));
  // Holes where the wells and the screen show through from the body.
  auto cut = [&img](int x, int y, int w, int h, int r) {
    Image mask(img.w, img.h);
    fill_round_rect(mask, x, y, w, h, r, pal::white);
    for (std::size_t i = 0; i < img.px.size(); ++i)
      if (alpha_of(mask.px[i])) img.px[i] = 0;
  };
  for (const auto& b : art_rows::device_buttons)
    cut(b.x1 - well_margin, b.y1 - well_margin, b.x2 - b.x1 + 2 * well_margin, b.y2 - b.y1 + 2 * well_margin, 16);
  cut(art_rows::device_scene_x - bezel_margin, art_rows::device_scene_y - bezel_margin,
      art_rows::device_scene_w + 2 * bezel_margin, art_rows::device_scene_h + 2 * bezel_margin, 18);
}

void paint_overlay(Image& img) {
  const int sx = art_rows::device_scene_x, sy = art_rows::device_scene_y;
  const int sw = art_rows::device_scene_w, sh = art_rows::device_scene_h;
  // The screen sits a little deep: shade falls from its top and left edges.
  for (int i = 0; i < 4; ++i) {
    const Pixel s = rgba(0, 0, 0, 90 - 20 * i);
    fill_rect(img, sx, sy + i, sw, 1, s);
    fill_rect(img, sx + i, sy + 4, 1, sh - 4, s);
  }
  // Glass: a faint glare across the upper left and a bright corner.
  for (int y = 0; y < sh; ++y) {
    const int x0 = sx + 30 + y * 2 / 3, x1 = x0 + 26 - y / 8;
    if (x1 <= x0) break;
    for (int x = x0; x < x1 && x < sx + sw; ++x)
      if (dither_on(x, y, 0.5)) blend(img, x, sy + y, rgba(255, 255, 255, 26));
  }
  fill_rect(img, sx + 4, sy + 4, 10, 2, rgba(255, 255, 255, 90));
  fill_rect(img, sx + 4, sy + 6, 2, 8, rgba(255, 255, 255, 90));
}

void paint_device(Image& img, int theme, int frame) {
  const Theme& t = themes[theme];
  switch (frame) {
    case 0: paint_body(img, t); break;
    case 1: paint_shell(img, t); break;
    default: paint_overlay(img); break;
  }
}

}  // namespace

void add_device_sheets(ArtCatalogue& art) {
  const int ids[2] = {spr_ui_device_default, spr_ui_device_dark};
  const char* names[2] = {"spr_ui_device_default", "spr_ui_device_dark"};
  for (int theme = 0; theme < 2; ++theme)
    art.add_sheet(ids[theme], sheet_info_full(names[theme], 3, device_w, device_h, 0, 0),
                  [theme](Image& img, int frame) { paint_device(img, theme, frame); });
}

}  // namespace vpet
