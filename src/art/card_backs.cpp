// The card sleeves: the back of every card of a deck, one frame per sleeve
// id. Painted at half size and doubled, as chunky as the card faces.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int w = 39, h = 57;  // half of the 78 x 114 card
constexpr int card_back_count = 12;
constexpr double pi = 3.14159265358979;

struct Sleeve {
  Pixel border, border_dark, field, field_dark, accent;
};

// Clamping finds the nearest point of the inner rectangle, and the pixel belongs to the card if it
// lies within 3 of that point. Along a straight side the distance is at most 3, so only corners
// are cut: (0, 0) gives 9 + 9 = 18 and is out, (1, 1) gives 4 + 4 = 8 and is in.
bool inside_card(int x, int y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return false;
  // Rounded corners of radius 3, matching the card's silhouette.
  const int cx = std::clamp(x, 3, w - 4), cy = std::clamp(y, 3, h - 4);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 9;
}

// Lays down the ground that every sleeve shares, so it has to run before the pattern and emblem,
// which paint over it. Pixels outside the rounded shape are left untouched.
void base(Image& img, const Sleeve& s) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!inside_card(x, y)) continue;
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      // A pixel with a neighbour outside the card is outline. Testing neighbours, not just the
      // distance to the image edge, carries the ink round the corners: (1, 1) is ink because (0,
      // 1) is outside.
      const bool rim = !inside_card(x - 1, y) || !inside_card(x + 1, y) || !inside_card(x, y - 1) ||
                       !inside_card(x, y + 1) || edge == 0;
      // The border is lit on its upper left half, in shadow on the rest.
      Pixel c = edge <= 3 ? (x + y < (w + h) / 2 ? s.border : s.border_dark) : s.field;
      img.set(x, y, rim ? pal::ink : c);
    }
  // An inner rule just inside the border.
  round_rect_outline(img, 5, 5, w - 10, h - 10, 2, s.accent);
}

// A repeating pattern over the field, inside the inner rule.
template <class F>
void pattern(Image& img, Pixel c, F on) {
  // The inner rule runs along x = 5 and x = 33, so the pattern keeps to x 6..32 and y 6..50.
  for (int y = 6; y < h - 6; ++y)
    for (int x = 6; x < w - 6; ++x)
      if (on(x, y)) img.set(x, y, c);
}

// Three discs from large to small, each covering the middle of the last, leave two rings round a
// dark centre. With r = 9 the radii are 10.5, 9 and 7.5; emblems are drawn on top afterwards.
void emblem_disc(Image& img, const Sleeve& s, double r = 9) {
  fill_circle(img, w / 2.0, h / 2.0, r + 1.5, s.border_dark);
  fill_circle(img, w / 2.0, h / 2.0, r, s.border);
  fill_circle(img, w / 2.0, h / 2.0, r - 1.5, s.field_dark);
}

// Corner points of a star with n tips, alternating between the outer radius ro and the inner
// radius ri. The first tip points straight up, as y grows downwards, and turn rotates the whole
// star in degrees. For n = 5 the corners are 36 degrees apart.
std::vector<Pt> star_pts(double cx, double cy, double ro, double ri, int n, double turn = 0) {
  std::vector<Pt> p;
  for (int i = 0; i < 2 * n; ++i) {
    const double a = (-90 + turn + 180.0 * i / n) * pi / 180, r = i % 2 ? ri : ro;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

void element_emblem(Image& img, int element, Pixel c, Pixel hi) {
  const double cx = w / 2.0, cy = h / 2.0;
  switch (element) {
    case 1:  // a flame
      fill_polygon(img, {{cx, cy - 7}, {cx + 5, cy}, {cx + 4, cy + 5}, {cx, cy + 7}, {cx - 4, cy + 5}, {cx - 5, cy}, {cx - 2, cy + 1}}, c);
      fill_polygon(img, {{cx, cy - 1}, {cx + 2.5, cy + 3}, {cx, cy + 6}, {cx - 2.5, cy + 3}}, hi);
      break;
    case 2:  // a drop
      fill_polygon(img, {{cx, cy - 7}, {cx + 4, cy}, {cx - 4, cy}}, c);
      fill_circle(img, cx, cy + 2, 4.6, c);
      fill_circle(img, cx - 1.5, cy + 1, 1.4, hi);
      break;
    case 3:  // a peak
      fill_polygon(img, {{cx - 7, cy + 5}, {cx - 1, cy - 6}, {cx + 2, cy - 1}, {cx + 3.5, cy - 3}, {cx + 7, cy + 5}}, c);
      fill_polygon(img, {{cx - 1, cy - 6}, {cx + 1, cy - 2}, {cx - 3, cy - 2}}, hi);
      break;
    case 4:  // a swirl of wind
      // The dots move outwards from radius 1 to 6.85 while the angle reaches 6.5 radians, a little
      // more than one full turn.
      for (int i = 0; i < 14; ++i) {
        const double a = i * 0.5, r = 1 + i * 0.45;
        fill_circle(img, cx + r * std::cos(a), cy + r * std::sin(a), 1.1, c);
      }
      break;
    case 5: {  // a crescent moon
      // The crescent is a disc with a second disc, centred 3 right and 2 up, cut out of it. It is
      // made on its own image because cutting directly into img would also erase the emblem disc
      // beneath.
      Image moon(w, h);
      fill_circle(moon, cx, cy, 6.5, c);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          if (std::hypot(x + 0.5 - cx - 3, y + 0.5 - cy + 2) < 5.5) moon.set(x, y, clear);
      blit(img, moon, 0, 0);
      // One bright pixel in the hollow of the crescent, where the moon has been cut away.
      fill_rect(img, int(cx + 3), int(cy + 3), 1, 1, hi);
      break;
    }
    default:  // a sun
      fill_polygon(img, star_pts(cx, cy, 7.5, 4.5, 8), c);
      fill_circle(img, cx, cy, 3.6, hi);
      break;
  }
}

// The frame number is the sleeve id, 0 to 11. Each case picks its colours, then calls base,
// pattern and emblem in that order, since later shapes cover earlier ones.
void paint_back(Image& img, int id) {
  Image half(w, h);
  switch (id) {
    case 0: {  // the sleeve every player starts with: navy with a lattice and an egg
      const Sleeve s{pal::cream, rgb(214, 196, 164), rgb(46, 58, 120), rgb(32, 40, 90), rgb(120, 140, 220)};
      base(half, s);
      // Two sets of diagonals, 6 pixels apart, cross to form the lattice. x - y can be as low as 6
      // - 50 = -44; adding 60, a multiple of 6, makes it positive without moving the lines.
      pattern(half, s.field_dark, [](int x, int y) { return (x + y) % 6 == 0 || (x - y + 60) % 6 == 0; });
      emblem_disc(half, s);
      fill_ellipse(half, w / 2.0, h / 2.0 + 0.5, 4, 5.2, pal::cream);
      fill_circle(half, w / 2.0 - 1.5, h / 2.0 - 1, 1.2, pal::green);
      fill_circle(half, w / 2.0 + 1.5, h / 2.0 + 2, 1, pal::green);
      break;
    }
    case 1: {  // red stripes
      const Sleeve s{rgb(255, 220, 120), rgb(214, 164, 72), rgb(196, 48, 60), rgb(150, 30, 48), rgb(255, 150, 140)};
      base(half, s);
      pattern(half, s.field_dark, [](int x, int y) { return (x + y) % 8 < 3; });
      emblem_disc(half, s, 7);
      fill_polygon(half, star_pts(w / 2.0, h / 2.0, 4.5, 2, 5), s.border);
      break;
    }
    case 2: {  // green dots
      const Sleeve s{pal::white, pal::grey_light, rgb(56, 168, 96), rgb(36, 120, 72), rgb(168, 236, 160)};
      base(half, s);
      pattern(half, s.field_dark, [](int x, int y) {
        // Each 5 x 5 cell holds one dot, and odd rows of cells move theirs 2 to the right. At (12,
        // 12) the cell row is 2, so the dot's centre is (12, 12) itself and the pixel is set.
        const int cx = (x / 5) * 5 + 2 + ((y / 5) % 2) * 2, cy = (y / 5) * 5 + 2;
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= 1;
      });
      emblem_disc(half, s, 7);
      fill_polygon(half, {{w / 2.0, h / 2.0 - 4}, {w / 2.0 + 4, h / 2.0}, {w / 2.0, h / 2.0 + 4}, {w / 2.0 - 4, h / 2.0}}, s.border);
      break;
    }
    case 3: {  // purple checks
      const Sleeve s{rgb(200, 210, 255), rgb(150, 160, 220), rgb(120, 70, 190), rgb(88, 44, 140), rgb(210, 170, 255)};
      base(half, s);
      pattern(half, s.field_dark, [](int x, int y) { return ((x / 4) + (y / 4)) % 2 == 0; });
      emblem_disc(half, s, 7);
      fill_circle(half, w / 2.0, h / 2.0, 3, s.border);
      break;
    }
    case 10: {  // a starry night in gold
      const Sleeve s{pal::gold, pal::gold_dark, rgb(24, 28, 64), rgb(16, 18, 44), pal::gold_light};
      base(half, s);
      Dice dice(101);
      // Every fifth star, counting from the first, is white: 6 of the 26. The disc drawn next
      // hides those that fall under it.
      for (int i = 0; i < 26; ++i) half.set(dice.range(7, w - 8), dice.range(7, h - 8), i % 5 ? pal::grey_light : pal::white);
      fill_circle(half, w / 2.0, h / 2.0, 8, s.field_dark);
      fill_polygon(half, star_pts(w / 2.0, h / 2.0, 8, 3, 4), pal::gold_light);
      fill_polygon(half, star_pts(w / 2.0, h / 2.0, 4, 1.5, 4, 45), pal::white);
      break;
    }
    case 11: {  // the finest sleeve: gold filigree round a ruby
      const Sleeve s{pal::gold_light, pal::gold_dark, rgb(120, 24, 48), rgb(84, 14, 36), pal::gold};
      base(half, s);
      pattern(half, s.field_dark, [](int x, int y) {
        const double dx = x + 0.5 - w / 2.0, dy = y + 0.5 - h / 2.0;
        // Rings 5 apart, each 1.2 thick. Scaling dy by 0.75 stretches them into upright ovals, and
        // the 40, a multiple of 5, does not shift them.
        return std::fmod(std::hypot(dx, dy * 0.75) + 40, 5.0) < 1.2;
      });
      round_rect_outline(half, 8, 8, w - 16, h - 16, 2, pal::gold);
      fill_polygon(half, star_pts(w / 2.0, h / 2.0, 11, 6, 8), pal::gold);
      fill_polygon(half, {{w / 2.0, h / 2.0 - 6}, {w / 2.0 + 5, h / 2.0}, {w / 2.0, h / 2.0 + 6}, {w / 2.0 - 5, h / 2.0}},
                   pal::red);
      fill_polygon(half, {{w / 2.0, h / 2.0 - 6}, {w / 2.0 + 2, h / 2.0 - 1}, {w / 2.0 - 2, h / 2.0 - 1}}, pal::pink);
      for (auto [x, y] : {std::pair{7, 7}, {w - 8, 7}, {7, h - 8}, {w - 8, h - 8}}) fill_circle(half, x + 0.5, y + 0.5, 2, pal::red);
      break;
    }
    default: {  // the six element sleeves, 4 fire .. 9 light
      const int e = id - 3;
      const Pixel c = element_pixel(e);
      // Element 5 gets a much smaller change of shade than the others, so its field and pattern
      // stay close to its own colour instead of being darkened by 0.45 and 0.6.
      const Sleeve s{shade(c, 0.35), shade(c, -0.25), shade(c, e == 5 ? 0.1 : -0.45), shade(c, e == 5 ? -0.2 : -0.6),
                     shade(c, 0.15)};
      base(half, s);
      pattern(half, s.field_dark, [e](int x, int y) {
        switch (e) {
          case 1: return (y + int(2 * std::sin(x * 0.8))) % 6 == 0;  // heat shimmer
          case 2: return (y + int(2 * std::sin(x * 0.6))) % 5 == 0;  // ripples
          case 3: return (x % 6 == 0) || (y % 6 == 0);               // stone blocks
          case 4: return (x * 2 + y) % 9 == 0;                       // gusts
          case 5: return (x * 7 + y * 13) % 23 == 0;                 // stars
          // Here the 60 does shift the pattern, as it leaves 4 when divided by 8. Pixel (10, 6) is
          // set, since 16 divides by 4 and 4 + 60 = 64 by 8.
          default: return (x + y) % 4 == 0 && (x - y + 60) % 8 == 0; // rays
        }
      });
      emblem_disc(half, s);
      element_emblem(half, e, s.border, pal::white);
      break;
    }
  }
  // Doubling turns 39 x 57 into the 78 x 114 of the registered frame.
  blit(img, scale_up(half, 2), 0, 0);
}

}  // namespace

void add_card_back_sheet(ArtCatalogue& art) {
  art.add_sheet(spr_card_backs, sheet_info_full("spr_card_backs", card_back_count, 2 * w, 2 * h, 0, 0), paint_back);
}

}  // namespace vpet
