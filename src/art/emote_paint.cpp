#include "art/emote_paint.h"

#include <cmath>
#include <vector>

#include "art/paint.h"

namespace vpet {

namespace {

using namespace paint;

constexpr Pixel w = pal::white;

// A letter Z of side n with its top-left corner at (x, y).
void zee(Image& img, int x, int y, int n) {
  fill_rect(img, x, y, n, 1, w);
  fill_rect(img, x, y + n - 1, n, 1, w);
  for (int i = 1; i < n - 1; ++i) img.set(x + n - 1 - i, y + i, w);
}

void heart(Image& img, double cx, double cy, double s) {
  fill_circle(img, cx - s * 0.5, cy - s * 0.25, s * 0.55, w);
  fill_circle(img, cx + s * 0.5, cy - s * 0.25, s * 0.55, w);
  fill_polygon(img, {{cx - s * 1.05, cy}, {cx + s * 1.05, cy}, {cx, cy + s * 1.1}}, w);
}

void star(Image& img, double cx, double cy, double r_out, double r_in, int points) {
  std::vector<Pt> pts;
  for (int i = 0; i < 2 * points; ++i) {
    const double a = (-90.0 + 180.0 * i / points) * 3.14159265358979 / 180.0, r = i % 2 ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  fill_polygon(img, pts, w);
}

void cloud(Image& img, double cx, double cy) {
  fill_circle(img, cx - 3, cy + 0.5, 2.6, w);
  fill_circle(img, cx + 0.2, cy - 1, 3.4, w);
  fill_circle(img, cx + 3.4, cy + 0.8, 2.4, w);
  fill_rect(img, int(cx - 4), int(cy + 1), 9, 2, w);
}

void sleep(Image& img, int phase, bool left) {
  struct Z {
    int x, y, n;
  };
  const std::vector<Z> zs = phase == 0 ? std::vector<Z>{{1, 11, 3}, {5, 6, 4}, {10, 0, 5}} : std::vector<Z>{{3, 9, 4}, {8, 2, 5}};
  for (Z z : zs) zee(img, left ? emote_size - z.x - z.n : z.x, z.y, z.n);
}

}  // namespace

void paint_emote(Image& img, int frame) {
  const int phase = frame % 2;
  switch (frame / 2) {
    case 0: return sleep(img, phase, false);
    case 1: return sleep(img, phase, true);
    case 2:  // hurt: a flash of pain
      star(img, 8, 8, phase ? 5.5 : 7.5, phase ? 2.2 : 3.0, 4);
      return;
    case 3:  // happy: a heart that bounces
      heart(img, 8, phase ? 6.5 : 7.5, phase ? 3.6 : 4.2);
      return;
    case 4:  // sad: a little rain cloud
      cloud(img, 8, 5);
      for (int i = 0; i < 3; ++i) fill_rect(img, 4 + 4 * i, 10 + (i + phase) % 2 * 2, 1, 2, w);
      return;
    case 5:  // very happy: two hearts and a sparkle
      heart(img, phase ? 5 : 6, 8, 3.2);
      heart(img, phase ? 11.5 : 12, phase ? 4 : 5, 2.2);
      star(img, phase ? 12 : 3, phase ? 12 : 2, 2.4, 0.8, 4);
      return;
    case 6: {  // very sad: a broken heart
      heart(img, 8, 7, 4.4);
      const int gap = phase ? 2 : 1;
      for (int y = 0; y < emote_size; ++y) {
        const int x = 8 + ((y / 2) % 2 ? 1 : -1) * (y % 2);
        for (int g = 0; g < gap; ++g) img.set(x + g - gap / 2, y, 0);
      }
      return;
    }
    case 7:  // surprise
      fill_rect(img, 7, 2 + phase, 3, 8, w);
      fill_rect(img, 7, 12 + phase, 3, 2, w);
      return;
    case 8:  // puzzled
      draw_rows(img, 4, 1 + phase, {".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."},
                {{'#', w}});
      return;
    case 9:  // away in a game: dots that take turns to rise
      for (int i = 0; i < 3; ++i) fill_rect(img, 2 + 5 * i, (i == 1) == bool(phase) ? 8 : 10, 3, 3, w);
      return;
    case 10:  // hungry: a drumstick that shakes
      fill_ellipse(img, 9 + phase, 6, 4.2, 3.6, w);
      thick_line(img, 6 + phase, 9, 3 + phase, 12, 2.0, w);
      fill_circle(img, 2.5 + phase, 12.5, 1.4, w);
      fill_circle(img, 3.5 + phase, 13.5, 1.4, w);
      return;
    case 11:  // singing: a note that sways
      fill_rect(img, 9 + phase, 2, 2, 9, w);
      fill_rect(img, 11 + phase, 2, 3, 2, w);
      fill_ellipse(img, 7.5 + phase, 11.5, 2.6, 2.0, w);
      return;
    case 12:  // nervous: a drop of sweat
      fill_circle(img, 8, 10 + phase, 3.4, w);
      fill_polygon(img, {{4.8, 9.0 + phase}, {8.0, 2.0 + phase}, {11.2, 9.0 + phase}}, w);
      return;
    case 13:  // craving: thought bubbles rising toward the food
      fill_circle(img, 3, 13, phase ? 1.6 : 1.2, w);
      fill_circle(img, 7, 9, phase ? 2.0 : 2.4, w);
      fill_circle(img, 11.5, 4, phase ? 3.4 : 3.0, w);
      return;
    default: return;
  }
}

}  // namespace vpet
