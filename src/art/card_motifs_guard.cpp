// Defence pictures: shields, walls, guardians and towers. Two-lane cards
// stand about twice as tall as one-lane ones.
#include <algorithm>
#include <cmath>

#include "art/card_motifs.h"

namespace vpet::card_art {

using namespace paint;

namespace {

// A band of light that sweeps across the opaque pixels of the picture once
// per loop, as light runs over polished metal. The loop's first frame, the
// one the card face shows, is left clean; every later frame shows the band.
void sweep(const Pen& img, const Motif& m, double width = 4) {
  // Measured on the pixels' corners, so that an enlarged picture sweeps alike.
  double lo = 1e9, hi = -1e9;
  // The first pass measures the picture along a slanted axis, u = x + 0.6y, and keeps the smallest
  // and largest value found on pixels of alpha 200 or more. Fainter pixels don't count, so a
  // translucent edge can't stretch the sweep's path.
  img.each([&](double x, double y, Pixel& p) {
    const double u = (x - 0.5) + (y - 0.5) * 0.6;
    if (alpha_of(p) >= 200) lo = std::min(lo, u), hi = std::max(hi, u);
  });
  // With no opaque pixel, lo stays at 1e9 and hi at -1e9, so this test also stops the sweep on an
  // empty picture.
  if (m.k == 0 || hi < lo) return;
  // Frame 1 puts the band at lo and the last frame puts it at hi - width. With n = 8 the fraction
  // runs from 0/6 at k = 1 to 6/6 at k = 7. The max keeps a two-frame loop from dividing by zero.
  const double pos = lo + (hi - lo - width) * (m.k - 1) / std::max(1, m.n - 2);
  img.each([&](double x, double y, Pixel& p) {
    // The alpha limit must match the one in the first pass, or the band would light pixels that
    // its path was not measured on. Ink pixels are passed over so that drawn outlines stay dark.
    if (alpha_of(p) < 200 || p == pal::ink) return;
    const double d = ((x - 0.5) + (y - 0.5) * 0.6) - pos;
    if (d >= 0 && d < width) p = mix(p, pal::white, 0.55);
  });
}

// Bricks of a wall: mortar lines in `line` over the rectangle.
void bricks(const Pen& img, int x, int y, int w, int h, int row_h, Pixel line) {
  // Each course is row_h rows tall and its last row is mortar: with row_h = 5, rows 4, 9, 14 and
  // so on.
  for (int j = 0; j < h; ++j) {
    const int row = j / row_h;
    const bool mortar_row = j % row_h == row_h - 1;
    for (int i = 0; i < w; ++i) {
      // Upright joints come every six pixels, and odd courses shift them by half of that: columns
      // 5, 11, 17 in even courses, 2, 8, 14 in odd ones.
      const bool joint = ((i + (row % 2) * 3) % 6) == 5;
      // One test covers both kinds of line, so a pixel where they cross is blended once and a
      // translucent line gets no darker there.
      if (mortar_row || joint) blend(img, x + i, y + j, line);
    }
  }
}

// The glow goes to soft and the discs to img, so the sweep, which reads img alone, takes its path
// from the buckler and not from its light. The discs shrink from 11 to 9 to leave a dark rim two
// pixels wide.
void buckler(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 15, m.a.light, 70);
  fill_circle(img, mid, mid, 11, m.a.dark);
  fill_circle(img, mid, mid, 9, m.a.mid);
  fill_polygon(img, star(mid, mid, 7, 2.5, 4, 45), m.b.light);
  fill_circle(img, mid, mid, 3, m.a.light);
  sweep(img, m);
  finish(img, soft);
}

// The inner outline lies 2.5 pixels inside the outer one at the top and sides, and 3.5 at the
// point, which leaves the dark rim. Change both lists together to keep that rim even.
void shield(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 17, m.a.light, 70);
  const std::vector<Pt> outer = {{12, 10}, {36, 10}, {36, 24}, {24, 39}, {12, 24}};
  const std::vector<Pt> inner = {{14.5, 12.5}, {33.5, 12.5}, {33.5, 23.5}, {24, 35.5}, {14.5, 23.5}};
  fill_polygon(img, outer, m.b.dark);
  fill_polygon(img, inner, m.a.mid);
  fill_rect(img, 23, 13, 2, 22, m.a.light);
  fill_rect(img, 15, 19, 18, 2, m.a.light);
  sweep(img, m);
  finish(img, soft);
}

void wall(const Pen& img, const Pen& soft, const Motif& m) {
  fill_rect(img, 16, 7, 16, 38, m.a.mid);
  // Merlons four wide with gaps of two end at x = 32, flush with the wall's right edge.
  for (int x : {16, 22, 28}) fill_rect(img, x, 3, 4, 4, m.a.mid);
  bricks(img, 16, 7, 16, 38, 5, m.a.dark);
  // A band of the element's energy climbs the wall.
  const int band = 44 - int(40 * m.t);
  // The band starts at row 44, the wall's lowest, and rises with m.t: at t = 0.5 it covers rows 24
  // to 27.
  img.each([&](double x, double y, Pixel& p) {
    const double px = x - 0.5, py = y - 0.5;
    if (px < 16 || px >= 32 || py < band || py >= band + 4) return;
    // The alpha test keeps the energy on the stone. Without it the band would colour the rows
    // below the wall at the start of the loop and the gaps between the merlons near its end.
    if (alpha_of(p)) p = mix(p, m.b.light, 0.6);
  });
  glow(soft, mid, band + 2, 14, m.b.light, 90);
  finish(img, soft);
}

// Every part adds the same bob, so the body moves as one piece, a pixel higher on odd frames. A
// new part needs it too, or it would come loose from the rest.
void golem(const Pen& img, const Pen& soft, const Motif& m) {
  const int bob = m.k % 2 == 0 ? 0 : -1;
  fill_round_rect(img, 8, 20 + bob, 6, 12, 2, m.a.dark);   // arms
  fill_round_rect(img, 34, 20 + bob, 6, 12, 2, m.a.dark);
  fill_round_rect(img, 13, 12 + bob, 22, 26, 4, m.a.mid);
  fill_rect(img, 16, 37 + bob, 5, 3, m.a.dark);  // feet
  fill_rect(img, 27, 37 + bob, 5, 3, m.a.dark);
  line(img, 17, 30 + bob, 21, 27 + bob, m.a.dark);  // cracks in the stone
  line(img, 28, 16 + bob, 31, 20 + bob, m.a.dark);
  finish(img, soft);
  // The eyes are lit after finish, straight onto img, so their glow lies over the stone. A wave
  // between -1 and 1 becomes a pulse of 0 to 1, which gives a radius of 4 to 6.
  const double pulse = 0.5 + 0.5 * m.wave();
  glow(img, 20, 21 + bob, 4 + 2 * pulse, m.b.light, 150);
  glow(img, 28, 21 + bob, 4 + 2 * pulse, m.b.light, 150);
  fill_rect(img, 19, 20 + bob, 3, 2, m.b.glint);
  fill_rect(img, 27, 20 + bob, 3, 2, m.b.glint);
}

void rampart(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 22, m.a.light, 60);
  const std::vector<Pt> body = {{11, 8}, {24, 3}, {37, 8}, {37, 34}, {24, 45}, {11, 34}};
  fill_polygon(img, body, m.b.dark);
  fill_polygon(img, {{14, 10}, {24, 6}, {34, 10}, {34, 33}, {24, 42}, {14, 33}}, m.a.mid);
  fill_polygon(img, star(mid, 22, 7, 3, 5, 0), m.a.light);
  // Naming std::pair on the first rivet fixes the list's element type; the bare braces after it
  // could not do so alone.
  for (auto [x, y] : {std::pair{16, 12}, {31, 12}, {16, 31}, {31, 31}}) fill_rect(img, x, y, 2, 2, m.b.light);
  sweep(img, m, 5);
  finish(img, soft);
}

void mountain(const Pen& img, const Pen& soft, const Motif& m) {
  // The right foot at (47, 44) has no s and stays put while the other corners shift.
  const double s = m.k % 2 ? 1 : 0;  // the ground rumbles: the peak shakes a pixel
  fill_polygon(img, {{1 + s, 44}, {13 + s, 22}, {22 + s, 32}, {30 + s, 8}, {47, 44}}, m.a.mid);
  fill_polygon(img, {{30 + s, 8}, {47, 44}, {36 + s, 44}, {30 + s, 24}}, m.a.dark);
  fill_polygon(img, {{30 + s, 8}, {35 + s, 18}, {32 + s, 16}, {29 + s, 19}, {26 + s, 16}}, pal::white);
  fill_polygon(img, {{13 + s, 22}, {16 + s, 27}, {13 + s, 26}, {10 + s, 27}}, pal::white);
  // Drawn after the slopes, this strip covers their lowest rows, so the shaking foot doesn't show
  // against the ground.
  fill_rect(img, 1, 42, 46, 3, m.a.deep);
  glow(soft, 30, 30, 20, m.b.light, 50);
  finish(img, soft);
  for (int i = 0; i < 3; ++i) {
    // Three stones climb from row 36 to row 23 and wrap. They rise 14 rows per loop, the same as
    // the wrap length, so the last frame leads back to the first. At t = 0 they stand at rows 36,
    // 31 and 26.
    const int x = 8 + 14 * i, y = 36 - int(std::fmod(m.t * 14 + i * 5, 14.0));
    fill_rect(img, x, y, 2, 2, m.a.light);
    blend(img, x - 1, y + 2, with_alpha(m.a.light, 120));
  }
}

void turret(const Pen& img, const Pen& soft, const Motif& m) {
  // The barrel kicks back on the frame after the flash: offsets 0, -2, -1, then 0 for the rest of
  // the loop.
  const int recoil = m.k == 1 ? -2 : (m.k == 2 ? -1 : 0);
  fill_polygon(img, {{12, 44}, {36, 44}, {32, 30}, {16, 30}}, m.b.dark);  // base
  fill_rect(img, 15, 14, 18, 17, m.a.mid);
  fill_ellipse(img, mid, 14, 9, 6, m.b.mid);  // dome
  thick_line(img, 30 + recoil, 21, 43 + recoil, 21, 5, m.a.dark);  // barrel
  fill_rect(img, 18, 34, 12, 2, m.a.light);
  finish(img, soft);
  if (m.k == 0) {  // the shot leaves the barrel on the loop's first frame
    glow(img, 45, 21, 6, m.a.glint, 220);
    fill_polygon(img, star(45, 21, 4, 1.5, 4, 45), m.a.glint);
  }
  if (m.k > 0) {  // smoke drifts up from the barrel after the shot
    // The puff rises two rows a frame while it grows and fades. Its alpha is 175 at k = 1 and
    // reaches 0 at k = 8, so a loop of more than nine frames would take it below zero.
    const int y = 18 - 2 * m.k;
    fill_circle(img, 44 - m.k * 0.5, y, 1.5 + 0.3 * m.k, with_alpha(pal::grey_light, 200 - 25 * m.k));
  }
  fill_rect(img, 19, 18, 3, 3, m.k % 2 ? m.b.light : m.b.glint);  // the sighting eye
}

void crystal(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 22, m.a.light, 80);
  const std::vector<Pt> hex = {{24, 3}, {35, 12}, {35, 36}, {24, 45}, {13, 36}, {13, 12}};
  fill_polygon(img, hex, m.b.mid);
  // The right half is painted over the full hexagon in a darker tone, and both share the edge at x
  // = 24, which reads as a facet.
  fill_polygon(img, {{24, 3}, {35, 12}, {35, 36}, {24, 45}}, m.b.dark);
  fill_polygon(img, {{24, 8}, {30, 14}, {30, 34}, {24, 40}, {18, 34}, {18, 14}}, m.a.light);
  line(img, 24, 8, 24, 40, m.a.glint);
  finish(img, soft, false);
  // The glint goes once round a tall ellipse per loop, starting at (29, 24), and so ends where it
  // began.
  const double a = 6.2832 * m.t;
  twinkle(img, int(24 + 5 * std::cos(a)), int(24 + 14 * std::sin(a)), 2, pal::white);
}

void bubble(const Pen& img, const Pen& soft, const Motif& m) {
  // The radii change in opposite directions, so the bubble wobbles instead of growing: 16.2 by
  // 17.8 at a wave of 1, 13.8 by 20.2 at -1.
  const double rx = 15 + 1.2 * m.wave(), ry = 19 - 1.2 * m.wave();
  fill_ellipse(soft, mid, mid, rx, ry, with_alpha(m.a.light, 90));
  fill_ellipse(img, mid, mid, rx, ry, with_alpha(m.a.mid, 130));
  fill_ellipse(img, mid + 2, mid + 3, rx - 5, ry - 6, with_alpha(m.b.mid, 90));
  ellipse_outline(img, mid, mid, rx, ry, m.a.light);
  finish(img, soft, false);
  // Integer halves step the highlight up one row every two columns: rows 12, 12, 11, 11, 10.
  for (int i = 0; i < 5; ++i) fill_rect(img, 14 + i, 12 - i / 2, 1, 2, pal::white);
  fill_rect(img, 13, 16, 2, 3, pal::white);
}

void totem(const Pen& img, const Pen& soft, const Motif& m) {
  // Integer division shares the loop among the heads from the top down. With n = 8, frames 0 to 2
  // light head 0, 3 to 5 head 1, 6 and 7 head 2.
  const int lit = (m.k * 3) / std::max(1, m.n);  // one head after the other wakes
  for (int i = 0; i < 3; ++i) {
    const int y = 4 + 14 * i;
    fill_round_rect(img, 15, y, 18, 13, 2, i == 1 ? m.a.dark : m.a.mid);
    fill_rect(img, 12, y + 4, 3, 5, m.b.dark);
    fill_rect(img, 33, y + 4, 3, 5, m.b.dark);
  }
  finish(img, soft);
  // The faces wait until after finish so that the glow falls over the carved heads. This y must
  // stay equal to the one in the first loop, or the eyes would slip off their heads.
  for (int i = 0; i < 3; ++i) {
    const int y = 4 + 14 * i;
    const Pixel eye = i == lit ? m.b.glint : m.a.deep;
    if (i == lit) glow(img, mid, y + 5, 7 + (m.k % 4), m.b.light, 120);
    fill_rect(img, 18, y + 4, 4, 2, eye);
    fill_rect(img, 26, y + 4, 4, 2, eye);
    fill_rect(img, 21, y + 9, 6, 1, pal::ink);
  }
}

void mirror(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 22, m.b.light, 70);
  fill_ellipse(img, mid, mid, 12, 20, m.a.mid);
  fill_ellipse(img, mid, mid, 9, 17, m.a.deep);
  fill_ellipse(img, mid + 2, mid + 4, 6, 11, m.a.dark);
  for (int y : {5, 42}) fill_rect(img, 22, y, 4, 2, m.b.light);  // clasps of the frame
  // The glass shows the second element's light as a reflected streak.
  img.each([&](double x, double y, Pixel& p) {
    const double px = x - 0.5, py = y - 0.5;
    if (px < 15 || px >= 33 || py < 7 || py >= 41) return;
    // These radii, 9 and 17, are those of the glass painted above, so the streak stops at the
    // frame. Change them together.
    const double nx = (x - mid) / 9, ny = (y - mid) / 17;
    if (nx * nx + ny * ny > 1) return;
    // Half a column per row slants the streak, and its edge moves from -2 towards 20 over the
    // loop. At t = 0.5 it is at 9, so the pixel px = 21, py = 24 has d = 0 and starts the bright
    // part.
    const double d = (px - py * 0.5) - (-2 + 22 * m.t);
    if (d >= 0 && d < 3) p = m.b.light;
    else if (d >= 3 && d < 5) p = m.b.mid;
  });
  finish(img, soft, false);
}

void wheel(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 12, 15, 33, 3, m.a.light);
  // Six spokes: a sixth of a turn brings the wheel back to itself.
  const double turn = -60.0 * m.t;
  fill_circle(img, mid, mid, 12, m.a.dark);
  fill_circle(img, mid, mid, 9, with_alpha(m.a.deep, 255));
  for (int i = 0; i < 6; ++i) {
    // The spokes stand 60 degrees apart, and turn moves them all back by up to one such gap: at t
    // = 0.5 the first is at -30 degrees.
    const double a = (turn + 60.0 * i) * 3.14159265 / 180.0;
    thick_line(img, mid, mid, mid + 9 * std::cos(a), mid + 9 * std::sin(a), 2, m.a.light);
  }
  fill_circle(img, mid, mid, 3, m.a.mid);
  finish(img, soft);
}

void block(const Pen& img, const Pen& soft, const Motif& m) {
  fill_rect(img, 13, 5, 22, 38, m.a.mid);
  bricks(img, 13, 5, 22, 38, 6, m.a.dark);
  // The bright top edge comes after the bricks and covers their joints in the first two rows.
  // Nothing here reads the frame or the time, so this picture stands still.
  fill_rect(img, 13, 5, 22, 2, m.a.light);
  glow(soft, mid, mid, 20, m.a.light, 60);
  finish(img, soft);
}

}  // namespace

// False means that the motif belongs to another group and nothing was painted. A new motif of this
// group needs a case here, since the default takes any missing one without a word. m.range must
// not be null.
bool paint_guard_motif(const Pen& img, const Pen& soft, const Motif& m) {
  switch (m.range->motif) {
    case CardMotif::buckler: buckler(img, soft, m); return true;
    case CardMotif::shield: shield(img, soft, m); return true;
    case CardMotif::wall: wall(img, soft, m); return true;
    case CardMotif::golem: golem(img, soft, m); return true;
    case CardMotif::rampart: rampart(img, soft, m); return true;
    case CardMotif::mountain: mountain(img, soft, m); return true;
    case CardMotif::turret: turret(img, soft, m); return true;
    case CardMotif::crystal: crystal(img, soft, m); return true;
    case CardMotif::bubble: bubble(img, soft, m); return true;
    case CardMotif::totem: totem(img, soft, m); return true;
    case CardMotif::mirror: mirror(img, soft, m); return true;
    case CardMotif::wheel: wheel(img, soft, m); return true;
    case CardMotif::block: block(img, soft, m); return true;
    default: return false;
  }
}

}  // namespace vpet::card_art
