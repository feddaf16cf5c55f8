// Speed pictures: darts, wings, spinning stars and other fast things.
#include <algorithm>
#include <cmath>

#include "art/card_motifs.h"

namespace vpet::card_art {

using namespace paint;

namespace {

void dart(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 14, 17, 31, 4, m.a.light);
  // Fins seen edge-on as the dart spins: their height swings with the loop.
  const double fin = 2 + 5 * std::fabs(m.cwave() * 0.5 + m.cwave(0.25) * 0.5);
  // The fins go under the body. At x = 16 the body reaches 1.5 pixels from the centre line, so
  // even the smallest fin, 2 pixels, still shows past it.
  fill_polygon(img, {{9, 24}, {16, 24 - fin}, {20, 24}, {16, 24 + fin}}, m.b.mid);
  fill_polygon(img, {{10, 24}, {22, 21}, {40, 22.5}, {47, 24}, {40, 25.5}, {22, 27}}, m.a.light);
  fill_rect(img, 22, 23, 18, 1, m.a.glint);
  fill_rect(img, 30, 21, 3, 6, m.a.dark);
  finish(img, soft);
}

void feather(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 12, 16, 32, 3, m.a.light);
  const double flap = 6 * m.wave();
  // Four feathers fanned from the shoulder, their tips swept by the flap.
  for (int i = 3; i >= 0; --i) {
    // The flap moves the outermost tip fully and the innermost by a quarter: feather 0 ends at
    // (10, 10 - flap), feather 3 at (19, 25 - flap / 4). Counting down paints the longest feather
    // last, over the others.
    const double tip_x = 10 + 3 * i, tip_y = 10 + 5 * i - flap * (1 - i / 4.0);
    fill_polygon(img, tongue(30, 26, tip_x, tip_y, 7), i % 2 ? m.a.mid : m.a.light);
  }
  fill_ellipse(img, 32, 27, 9, 4, m.b.mid);  // the body that the wing carries
  fill_polygon(img, {{39, 25}, {46, 27}, {39, 29}}, m.a.light);
  finish(img, soft);
  fill_rect(img, 37, 26, 1, 1, pal::ink);
}

void shuriken(const Pen& img, const Pen& soft, const Motif& m) {
  // A quarter turn per loop: the four points meet themselves again.
  const double turn = 90.0 * m.t;
  // Two ghosts trail the star by 14 and 28 degrees with alpha 80 and 40. They go to soft, apart
  // from the solid star.
  for (int i = 1; i <= 2; ++i)
    fill_polygon(soft, star(mid, mid, 13, 5, 4, turn - 14.0 * i), with_alpha(m.a.light, 80 / i));
  fill_polygon(img, star(mid, mid, 13, 5, 4, turn), m.a.mid);
  // The inner star is turned by 45 degrees so that its points show between those of the outer one.
  fill_polygon(img, star(mid, mid, 8, 3.2, 4, turn + 45), m.b.light);
  fill_circle(img, mid, mid, 2.6, m.a.dark);
  finish(img, soft);
  fill_rect(img, 23, 23, 2, 2, pal::ink);
}

void pellet(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 24, 19, 29, 3, m.a.light);
  glow(soft, 30, 24, 8, m.a.light, 120);
  // Only the tail's tip moves with the wave. Its root is at the ball's centre, and the ball,
  // painted next, covers the joint.
  fill_polygon(img, tongue(30, 24, 14 + 2 * m.wave(), 24, 7), m.a.mid);
  fill_ellipse_lit(img, 30, 24, 4.6, 4.6, m.a.light);
  finish(img, soft, false);
}

void booster(const Pen& img, const Pen& soft, const Motif& m) {
  // Three chevrons that light up in turn, like runway lights.
  const int lit = m.k % 3;
  // The light runs from left to right: chevrons it has passed stay bright and those ahead are dim.
  // On frame 1 they are light, glint and mid.
  for (int i = 0; i < 3; ++i) {
    const double x = 12 + 10 * i;
    const Pixel c = i == lit ? m.a.glint : (i < lit ? m.a.light : m.b.mid);
    if (i == lit) glow(soft, x + 4, 24, 9, m.a.light, 140);
    thick_line(img, x, 15, x + 8, 24, 4, c);
    thick_line(img, x + 8, 24, x, 33, 4, c);
  }
  finish(img, soft);
}

void zigzag(const Pen& img, const Pen& soft, const Motif& m) {
  const double j = (m.k % 2) ? 1.5 : -1.5;  // the bolt crackles between two shapes
  // Some corners add j, some subtract it and some have none, so the bolt bends instead of sliding
  // as a whole. The core below uses the same j to stay inside it.
  const std::vector<Pt> bolt = {{4, 20 + j},  {16, 14 - j}, {18, 20},      {30, 12 + j}, {30, 19},
                                {46, 26 - j}, {32, 28},     {32, 36 + j}, {20, 28},     {18, 34 - j}};
  glow(soft, 24, 24, 18, m.a.light, 100);
  fill_polygon(img, bolt, m.b.mid);
  const std::vector<Pt> core = {{9, 20 + j}, {17, 17 - j}, {19, 22}, {28, 16 + j}, {28, 21},
                                {40, 26 - j}, {30, 26},    {30, 32 + j}, {21, 26}, {19, 30 - j}};
  fill_polygon(img, core, m.a.light);
  finish(img, soft, false);
}

void tornado(const Pen& img, const Pen& soft, const Motif& m) {
  // Rings widen towards the top and sway out of step with each other.
  for (int i = 0; i < 7; ++i) {
    // The rings are painted from the ground up: ring 0 has a radius of 3 at row 37, ring 6 has
    // 14.4 at row 13. Each wider ring overlaps the one beneath it.
    const double y = 37 - 4 * i, rx = 3 + 1.9 * i, sway = 2.2 * m.wave(i * 0.12);
    fill_ellipse(img, mid + sway, y, rx, 2.6, i % 2 ? m.a.mid : m.a.light);
  }
  finish(img, soft);
  for (int i = 0; i < 3; ++i) {
    const double a = 6.2832 * (m.t + i / 3.0);
    // The three bits of debris are a third of a turn apart and circle at their own heights, around
    // rows 32, 26 and 20. They come after finish, so they lie over the funnel.
    const int x = int(mid + 13 * std::cos(a)), y = int(24 + 8 - 6 * i + 2 * std::sin(a));
    fill_rect(img, x, y, 2, 2, m.b.dark);
  }
}

void wave(const Pen& img, const Pen& soft, const Motif& m) {
  // Only the points of the crest take c, so the water rises and falls on a fixed foot. The dark
  // hollow and the bright lip use it too and must keep doing so to stay on the wave.
  const double c = 2 * m.wave();
  std::vector<Pt> water = {{4, 36}, {8, 30}, {14, 26}, {20, 20 + c}, {27, 14 + c}, {35, 11 + c},
                           {42, 13 + c}, {45, 18 + c}, {40, 17 + c}, {36, 19 + c}, {34, 25}, {38, 36}};
  fill_polygon(img, water, m.a.mid);
  fill_polygon(img, {{14, 30}, {22, 24 + c}, {28, 20 + c}, {32, 26}, {30, 36}, {10, 36}}, m.a.dark);
  thick_line(img, 28, 15 + c, 41, 14 + c, 2.2, m.a.light);
  finish(img, soft);
  for (int i = 0; i < 4; ++i) {
    // The foam drifts right by a pixel a frame and wraps after seven, between x = 37 and 43. On
    // frame 0 the drops start at 37, 40, 43 and 39, so no two share a starting column. Odd drops
    // are two pixels wide and sit two rows higher.
    const int x = 40 + (i * 3 + m.k) % 7 - 3, y = int(12 + c) - (i % 2) * 2 - 1;
    fill_rect(img, x, y, 1 + i % 2, 1 + i % 2, pal::white);
  }
}

}  // namespace

// Returns false without painting when the motif is not a speed picture. As in the other two
// groups, m.range must be set, and each new picture needs its own case.
bool paint_speed_motif(const Pen& img, const Pen& soft, const Motif& m) {
  switch (m.range->motif) {
    case CardMotif::dart: dart(img, soft, m); return true;
    case CardMotif::feather: feather(img, soft, m); return true;
    case CardMotif::shuriken: shuriken(img, soft, m); return true;
    case CardMotif::pellet: pellet(img, soft, m); return true;
    case CardMotif::booster: booster(img, soft, m); return true;
    case CardMotif::zigzag: zigzag(img, soft, m); return true;
    case CardMotif::tornado: tornado(img, soft, m); return true;
    case CardMotif::wave: wave(img, soft, m); return true;
    default: return false;
  }
}

}  // namespace vpet::card_art
