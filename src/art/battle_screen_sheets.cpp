// The battle screen's own pictures: the monsters' floor shadow, the lane
// separators and midfield marks, field-control tiles and lane glows, the
// aim and cooldown marks at a lane's end, the combo badges, the co-op swap
// button, the loading spinner, the press mark, the tournament medals, the
// defeat stamp. Marks the screen tints are painted
// white, so one picture serves every colour.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

// A soft rectangle in `c`: fully opaque `core` pixels in from each edge,
// then falling off in flat steps, as a glow does in pixel art.
void soft_rect(Image& img, int edge, Pixel c, int peak_alpha) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const int d = std::min(std::min(x, img.w - 1 - x), std::min(y, img.h - 1 - y));
      const double level = d >= edge ? 1.0 : (d + 1.0) / (edge + 1.0);
      img.set(x, y, with_alpha(c, int(std::lround(peak_alpha * level))));
    }
}

// Digits 3 x 5, and an "x", for the badges.
const char* glyph(char ch) {
  switch (ch) {
    case '0': return "###" "#.#" "#.#" "#.#" "###";
    case '1': return ".#." "##." ".#." ".#." "###";
    case '2': return "###" "..#" "###" "#.." "###";
    case '3': return "###" "..#" ".##" "..#" "###";
    case '4': return "#.#" "#.#" "###" "..#" "..#";
    case '5': return "###" "#.." "###" "..#" "###";
    case '6': return "###" "#.." "###" "#.#" "###";
    case '7': return "###" "..#" ".#." ".#." ".#.";
    case '8': return "###" "#.#" "###" "#.#" "###";
    case '9': return "###" "#.#" "###" "..#" "###";
    case 'x': return "..." "#.#" ".#." "#.#" "...";
    default: return "..." "..." "..." "..." "...";
  }
}

// `text` in chunky pixels of side `px`, centred on (cx, cy).
void chunky_text(Image& img, const std::string& text, double cx, double cy, int px, Pixel c) {
  const int w = int(text.size()) * 4 * px - px, h = 5 * px;
  const int x0 = int(std::lround(cx - w / 2.0)), y0 = int(std::lround(cy - h / 2.0));
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char* g = glyph(text[k]);
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 3; ++gx)
        if (g[gy * 3 + gx] == '#') fill_rect(img, x0 + int(k) * 4 * px + gx * px, y0 + gy * px, px, px, c);
  }
}

void paint_combo_badge(Image& img, int frame) {
  // A burst that turns hotter with the level: gold, orange, red, purple.
  const int level = frame + 1;
  const Pixel tones[] = {pal::gold, pal::gold, pal::orange, pal::orange, pal::red,
                         pal::red,  pal::pink, pal::purple, pal::purple, pal::purple_dark};
  const Pixel base = tones[std::clamp(frame, 0, 9)];
  const double c = img.w / 2.0;
  std::vector<Pt> star;
  const int points = 8 + level / 2;
  for (int k = 0; k < 2 * points; ++k) {
    const double a = k * std::numbers::pi / points - std::numbers::pi / 2;
    const double r = k % 2 == 0 ? c - 3 : c - 14;
    star.push_back({c + r * std::cos(a), c + r * std::sin(a)});
  }
  fill_polygon(img, star, base);
  fill_circle(img, c, c, c - 18, shade(base, 0.25));
  circle_outline(img, c, c, c - 18, shade(base, -0.35));
  shade_top_left(img, 0.3, 0.25);
  Image label(img.w, img.h);
  chunky_text(label, "x" + std::to_string(level), c, c, level >= 10 ? 5 : 6, pal::white);
  outline(label, pal::ink, true);
  blit(img, label, 0, 0);
  outline(img, pal::ink);
}

void paint_swap_button(Image& img, int frame) {
  // A plate with two figures: the one in front larger and lit. Frame 0
  // shows this device's player (cyan) in front, frame 1 the partner (orange).
  fill_round_rect(img, 1, 1, img.w - 2, img.h - 2, 10, pal::blue_dark);
  round_rect_outline(img, 1, 1, img.w - 2, img.h - 2, 10, pal::ink);
  round_rect_outline(img, 2, 2, img.w - 4, img.h - 4, 9, shade(pal::blue, 0.2));
  const Pixel own = pal::cyan, partner = pal::orange;
  const Pixel front = frame == 0 ? own : partner, back = frame == 0 ? partner : own;
  Image fig(img.w, img.h);
  // The back figure, small and dim, at the upper right.
  fill_circle(fig, 64, 18, 6, shade(back, -0.3));
  fill_round_rect(fig, 56, 25, 16, 16, 5, shade(back, -0.3));
  // The front figure, large, at the lower left.
  fill_circle(fig, 34, 22, 9, front);
  fill_round_rect(fig, 22, 32, 24, 22, 7, front);
  shade_top_left(fig, 0.3, 0.25);
  outline(fig, pal::ink);
  blit(img, fig, 0, 0);
  // The swap arrows between them.
  thick_line(img, 52, 48, 80, 48, 2.5, pal::white);
  fill_polygon(img, {{80, 43}, {88, 48}, {80, 53}}, pal::white);
  thick_line(img, 86, 36, 76, 28, 2.0, with_alpha(pal::white, 200));
}

void paint_spinner(Image& img, int frame) {
  // Eight dots round a ring; the bright one turns a step a frame, a fading tail behind it.
  const double c = img.w / 2.0;
  for (int k = 0; k < 8; ++k) {
    const double a = k * std::numbers::pi / 4 - std::numbers::pi / 2;
    const int age = (frame - k + 8) % 8;
    const Pixel tone = age == 0 ? pal::white : age == 1 ? pal::grey_light : age == 2 ? pal::grey : pal::grey_dark;
    fill_circle(img, c + 8 * std::cos(a), c + 8 * std::sin(a), age == 0 ? 2.6 : 2.0, tone);
  }
  outline(img, pal::ink);
}

void paint_press_marker(Image& img) {
  const double c = img.w / 2.0;
  circle_outline(img, c, c, 10, pal::white);
  circle_outline(img, c, c, 9, with_alpha(pal::white, 150));
  fill_circle(img, c, c, 3, pal::white);
  outline(img, pal::ink);
}

void paint_medal(Image& img, int frame) {
  // Bronze, silver, gold and crystal, on a ribbon.
  const Pixel tones[] = {rgb(205, 127, 50), pal::grey_light, pal::gold, pal::cyan};
  const Pixel metal = tones[std::clamp(frame, 0, 3)];
  fill_polygon(img, {{6, 0}, {11, 0}, {14, 11}, {9, 11}}, pal::blue);
  fill_polygon(img, {{18, 0}, {13, 0}, {10, 11}, {15, 11}}, pal::red);
  fill_ellipse_lit(img, 12, 18, 8, 8, metal);
  circle_outline(img, 12, 18, 5, shade(metal, -0.3));
  fill_polygon(img, {{12, 14}, {13.3, 16.8}, {16, 17}, {14, 19}, {14.6, 22}, {12, 20.4}, {9.4, 22}, {10, 19}, {8, 17},
                     {10.7, 16.8}},
               shade(metal, 0.4));
  outline(img, pal::ink);
}

void paint_defeat(Image& img, int frame) {
  // A red stamp lands: a ring grows, then the two strokes of a cross.
  const double c = img.w / 2.0;
  const double t = (frame + 1) / 6.0;
  Image stamp(img.w, img.h);
  const double r = 8 + 12 * std::min(1.0, t * 2);
  circle_outline(stamp, c, c, r, pal::red);
  circle_outline(stamp, c, c, r - 1, pal::red);
  const double s1 = std::clamp((t - 0.3) / 0.35, 0.0, 1.0), s2 = std::clamp((t - 0.6) / 0.4, 0.0, 1.0);
  if (s1 > 0) thick_line(stamp, c - 12, c - 12, c - 12 + 24 * s1, c - 12 + 24 * s1, 5, pal::red);
  if (s2 > 0) thick_line(stamp, c + 12, c - 12, c + 12 - 24 * s2, c - 12 + 24 * s2, 5, pal::red);
  // A drip under the first stroke, so the mirrored stamp reads as mirrored.
  if (frame == 5) fill_rect(stamp, int(c + 9), int(c + 12), 3, 6, pal::red_dark);
  shade_top_left(stamp, 0.25, 0.3);
  outline(stamp, pal::ink);
  blit(img, stamp, 0, 0);
}

}  // namespace

void add_battle_screen_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_combo_badges, sheet_info_full("spr_combo_badges", 10, 96, 96, 48, 48), paint_combo_badge);
  art.add_sheet(spr_swap_icons, sheet_info_full("spr_swap_icons", 2, 96, 62, 0, 0), paint_swap_button);
  art.add_sheet(spr_medals, sheet_info_full("spr_medals", 4, 24, 28, 12, 14), paint_medal);
  art.add_sheet(spr_waiting, sheet_info_full("spr_waiting", 8, 24, 24, 12, 12), paint_spinner);
  art.add_sheet(spr_press_marker, sheet_info_full("spr_press_marker", 1, 24, 24, 12, 12),
                [](Image& img, int) { paint_press_marker(img); });
  art.add_sheet(spr_battle_shadow, sheet_info_full("spr_battle_shadow", 1, 64, 16, 32, 8), [](Image& img, int) {
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const double dx = (x + 0.5 - 32) / 31.5, dy = (y + 0.5 - 8) / 7.5, d = std::sqrt(dx * dx + dy * dy);
        if (d < 1) img.set(x, y, with_alpha(pal::ink, int(std::lround(120 * std::ceil((1 - d) * 3) / 3))));
      }
  });
  art.add_sheet(spr_lane_separator, sheet_info_full("spr_lane_separator", 1, 700, 4, 350, 2), [](Image& img, int) {
    // Dashes along the field, solid near both ends.
    for (int x = 0; x < img.w; ++x)
      if (x < 40 || x >= img.w - 40 || (x / 14) % 2 == 0) fill_rect(img, x, 0, 1, 4, pal::white);
  });
  art.add_sheet(spr_midfield_mark, sheet_info_full("spr_midfield_mark", 1, 24, 12, 12, 0), [](Image& img, int) {
    fill_polygon(img, {{0, 0}, {24, 0}, {12, 12}}, pal::white);
  });
  art.add_sheet(spr_field_tile, sheet_info_full("spr_field_tile", 1, 36, 64, 18, 32),
                [](Image& img, int) { soft_rect(img, 3, pal::white, 255); });
  art.add_sheet(spr_lane_glow, sheet_info_full("spr_lane_glow", 1, 700, 64, 350, 32), [](Image& img, int) {
    // Brightest along the lane's middle, fading to both edges.
    for (int y = 0; y < img.h; ++y) {
      const double across = 1 - std::fabs(y + 0.5 - 32) / 32;
      const int a = int(std::lround(90 + 120 * std::ceil(across * 4) / 4));
      for (int x = 0; x < img.w; ++x) img.set(x, y, with_alpha(pal::white, a));
    }
  });
  art.add_sheet(spr_lane_mark, sheet_info_full("spr_lane_mark", 2, 48, 64, 24, 32), [](Image& img, int frame) {
    if (frame == 0) {
      // Two chevrons pointing down the lane, towards the opponent.
      for (int k = 0; k < 2; ++k) {
        const double x0 = 6 + 18 * k;
        fill_polygon(img, {{x0, 8}, {x0 + 8, 8}, {x0 + 20, 32}, {x0 + 8, 56}, {x0, 56}, {x0 + 12, 32}}, pal::white);
      }
      return;
    }
    // The cooldown mark: a striped bar across the lane.
    soft_rect(img, 2, pal::white, 150);
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if ((x + y) % 12 < 5) blend(img, x, y, with_alpha(pal::white, 120));
  });
  art.add_sheet(spr_defeat_mark, sheet_info_full("spr_defeat_mark", 6, 48, 48, 24, 24), paint_defeat);
}

}  // namespace vpet
