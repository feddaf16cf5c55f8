// Attack pictures: bolts, blades, beasts and the other things that hit.
#include <algorithm>
#include <cmath>

#include "art/card_motifs.h"

namespace vpet::card_art {

using namespace paint;

namespace {

// A fiery tail of three layered tongues streaming left from (x, y).
void tail(const Pen& img, const Motif& m, double x, double y, double length, double width) {
  // Two waves about a third of a turn apart keep the three tips from moving in step. The tongues
  // go from longest and widest to shortest and narrowest (1, 0.78 and 0.5 of the length), so each
  // later one leaves a rim of the one before it showing.
  const double f = m.wave(), g = m.wave(0.33);
  fill_polygon(img, tongue(x, y, x - length + 2 * f, y + 2 * g, width), m.b.dark);
  fill_polygon(img, tongue(x, y, x - length * 0.78 - 2 * g, y - 1.5 * f, width * 0.7), m.a.mid);
  fill_polygon(img, tongue(x, y, x - length * 0.5 + f, y + g, width * 0.42), m.a.light);
}

// Painted back to front: the tail starts at x = 28, inside the ball, which then covers its root.
// The bright core sits a little ahead of the ball's centre and the glint up and to the left, on
// the side the light comes from.
void bolt(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 29, 24, 13, m.a.light, 120);
  tail(img, m, 28, 24, 20, 12);
  fill_ellipse_lit(img, 29, 24, 7, 7, m.a.mid);
  fill_circle(img, 30, 24, 3.6, m.a.light);
  fill_circle(img, 28.5, 22.5, 1.6, m.a.glint);
  finish(img, soft);
}

void arrow(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 14, 19, 29, 3, m.a.light);
  const double turn = 5 * m.wave();
  // The arrow is drawn level on a scratch image and turned while it is copied. The scratch must
  // match the target's size, because `over` keeps the same zoom and offset. The streaks go
  // straight to the soft layer, so they stay level.
  Image pic_img(img.image().w, img.image().h);
  const Pen pic = img.over(pic_img);
  thick_line(pic, 10, 24, 36, 24, 3, m.a.dark);
  fill_polygon(pic, {{34, 18}, {45, 24}, {34, 30}, {36.5, 24}}, m.a.light);
  fill_polygon(pic, {{38, 22}, {44, 24}, {38, 24.5}}, m.a.glint);
  for (int s : {-1, 1}) fill_polygon(pic, {{8, 24}, {15, 24}, {11, 24 + 7.0 * s}, {5, 24 + 7.0 * s}}, m.b.mid);
  // The arrow quivers in flight: the whole picture turns a few degrees.
  const double a = -turn * std::acos(-1.0) / 180.0, ca = std::cos(a), sa = std::sin(a);
  // Works backwards from each target texel to the scratch texel it came from, turning by the
  // opposite angle about the frame's centre, so the turned picture gets no holes. Sources outside
  // the scratch or transparent leave the target as it was.
  img.each([&](double x, double y, Pixel& out) {
    const double dx = x - mid, dy = y - mid;
    const int sx = pic.texel_x(mid + dx * ca - dy * sa);
    const int sy = pic.texel_y(mid + dx * sa + dy * ca);
    if (pic_img.in(sx, sy) && alpha_of(pic_img.at(sx, sy))) out = pic_img.at(sx, sy);
  });
  // Finishing comes after the turn, so the outline is drawn round the turned shape and the light
  // still falls from the top left.
  finish(img, soft);
}

void comet(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 30, 24, 16, m.a.light, 110);
  // Four sparks, 5 px apart, drift left from x = 24 towards 4 and wrap. The drift over one loop
  // equals the 20 px span, so the last frame leads into the first. Spark 3 at t = 0.5 has 10 + 15
  // = 25, wrapped to 5, hence x = 19.
  for (int i = 0; i < 4; ++i) {
    const double x = 24 - std::fmod(m.t * 20 + i * 5.0, 20.0);
    blend(soft, int(x), 16 + (i * 5) % 16, with_alpha(m.a.glint, 200));
  }
  tail(img, m, 29, 24, 26, 17);
  fill_ellipse_lit(img, 31, 24, 9, 9, m.a.mid);
  fill_circle(img, 32, 24.5, 5, m.a.light);
  fill_circle(img, 30, 21.5, 2, m.a.glint);
  finish(img, soft);
}

void beast(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 12, 16, 32, 4, m.a.light);
  // A mane of the second element streams back like flame.
  const double f = m.wave();
  for (int i = 0; i < 3; ++i)
    fill_polygon(img, tongue(20, 17 + 5 * i, 6 + 2 * m.wave(i / 3.0), 15 + 6 * i + f, 7), i == 1 ? m.b.mid : m.b.dark);
  fill_ellipse(img, 23, 24, 11, 9, m.a.mid);
  fill_polygon(img, {{17, 17}, {21, 8}, {26, 16}}, m.a.dark);  // ear
  // The jaw's drop runs from 2.5 to 5, so the mouth never shuts completely.
  const double jaw = 2.5 + 2.5 * (0.5 + 0.5 * m.wave());
  fill_polygon(img, {{26, 27}, {40, 28}, {38, 28 + jaw}, {27, 30 + jaw}}, m.a.dark);  // lower jaw
  fill_ellipse(img, 33, 25, 8, 4.5, m.a.light);  // snout
  for (int x : {31, 35}) fill_rect(img, x, 28, 1, 2, pal::white);  // fangs
  finish(img, soft);
  // Eye and nose go on after finishing, which keeps the outline and the shading from altering such
  // small marks.
  draw_rows(img, 25, 19, {"kkw", "kkk"}, {{'k', pal::ink}, {'w', pal::white}});
  fill_rect(img, 40, 24, 2, 2, pal::ink);  // nose
}

void blade(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 10, 18, 30, 3, m.a.light);
  glow(soft, 30, 24, 12, m.a.mid, 90);
  fill_polygon(img, {{17, 21}, {38, 21}, {45, 24}, {38, 27}, {17, 27}}, m.a.light);
  fill_rect(img, 17, 23, 21, 2, m.a.glint);
  fill_round_rect(img, 13, 15, 4, 18, 1, m.b.mid);  // crossguard
  thick_line(img, 6, 24, 13, 24, 3.2, pal::brown);
  fill_circle(img, 5, 24, 2.4, m.b.light);
  finish(img, soft);
  // A glint runs along the edge.
  const int gx = 18 + int(22 * m.t);
  // Three pixels on a diagonal, starting at x = 18 and moving up to 22 px right over the loop; at
  // t = 0.5 the middle one is at x = 29. Blended after finishing so that they stay pure white.
  blend(img, gx, 22, pal::white);
  blend(img, gx + 1, 23, pal::white);
  blend(img, gx - 1, 21, with_alpha(pal::white, 160));
}

void wisp(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 28, 24, 15, m.a.light, 130);
  for (int i = 0; i < 3; ++i)
    fill_polygon(img, tongue(26, 20 + 4 * i, 8 + 3 * m.wave(i * 0.3), 18 + 6 * i + 2 * m.cwave(i * 0.2), 8),
                 i == 1 ? m.a.mid : m.b.mid);
  fill_ellipse_lit(img, 28, 24, 9, 8.5, m.a.light);
  finish(img, soft, false);
  const int blink = m.k == m.n - 1 ? 1 : 3;
  // The eyes blink on the run's last frame. The offset 3 - blink keeps their lower edge in place:
  // open they fill rows 21 to 23, closed only row 23.
  fill_rect(img, 27, 21 + (3 - blink), 2, blink, pal::ink);
  fill_rect(img, 32, 21 + (3 - blink), 2, blink, pal::ink);
  fill_rect(img, 29, 27, 3, 1, m.a.deep);
}

void dragon(const Pen& img, const Pen& soft, const Motif& m) {
  const double open = 0.5 + 0.5 * m.wave();
  // Fire shows only while the mouth is at least nearly half open, and is painted before the jaws
  // so that they overlap its root. At t = 0 the opening is 0.5, giving a glow of radius 7.5 and a
  // flame 2.5 wide.
  if (open > 0.45) {
    glow(soft, 43, 28, 6 + 3 * open, m.a.light, 170);
    fill_polygon(img, tongue(37, 28, 46, 28 + m.wave(0.2), 5 * open), m.a.light);
  }
  fill_polygon(img, {{10, 20}, {6, 30}, {16, 33}}, m.a.dark);  // neck
  fill_ellipse(img, 20, 24, 10, 8.5, m.a.mid);
  fill_polygon(img, {{22, 19}, {38, 22}, {40, 26}, {24, 28}}, m.a.mid);  // upper jaw
  fill_polygon(img, {{23, 28}, {36, 29 + 5 * open}, {22, 32}}, m.a.dark);  // lower jaw
  fill_polygon(img, {{14, 18}, {6, 8}, {19, 16}}, m.b.light);  // horns
  fill_polygon(img, {{19, 17}, {16, 6}, {24, 16}}, m.b.light);
  for (int i = 0; i < 3; ++i) fill_polygon(img, {{10.0 + 4 * i, 31}, {12.0 + 4 * i, 36}, {14.0 + 4 * i, 31}}, m.a.light);
  finish(img, soft);
  draw_rows(img, 24, 21, {"jk", "kk"}, {{'k', pal::ink}, {'j', pal::yellow}});
  fill_rect(img, 36, 23, 1, 1, pal::ink);
}

void meteor(const Pen& img, const Pen& soft, const Motif& m) {
  // A three-lane rock: it fills the frame, and the card face shows it at
  // half size.
  glow(soft, 28, 24, 23, m.a.light, 120);
  // Five tongues of fire stream back from the rock, each flickering in its
  // own time, dark outside and bright at the core.
  for (int i = 0; i < 5; ++i) {
    // The middle tongue is the longest, and the outer ones start further back and fan outwards.
    // For i = 0 at t = 0 the base is (21, 9) and the dark tip is at (7, 5).
    const double y = 9 + 7.5 * i, len = (i == 2 ? 21 : (i % 2 ? 18 : 14)) + 2.5 * m.wave(i * 0.23);
    const double bend = (i - 2) * 2.0, base = 24 - std::fabs(i - 2.0) * 1.5;
    fill_polygon(img, tongue(base, y, base - len, y + bend, 10), m.b.dark);
    fill_polygon(img, tongue(base, y, base - len * 0.8, y + bend * 0.8, 7), m.a.mid);
    fill_polygon(img, tongue(base, y, base - len * 0.55, y + bend * 0.5, 4), m.a.light);
  }
  fill_ellipse_lit(img, 31, 24, 15, 16, pal::brown);
  fill_circle(img, 35, 18, 3.6, pal::brown_dark);
  fill_circle(img, 28, 31, 2.8, pal::brown_dark);
  fill_circle(img, 39, 30, 2, pal::brown_dark);
  fill_circle(img, 26, 16, 1.6, pal::brown_dark);
  // Its front edge glows with the heat of the fall.
  img.each([&](double x, double y, Pixel& out) {
    // The box confines the glow to the front, since the crescent tested below would otherwise run
    // on over the rock's top and bottom.
    if (x < 38 || x > 47 || y < 8 || y > 41) return;
    // Inside the rock's ellipse, scaled here to a circle of radius 16, but outside a smaller
    // circle set further back. What is left is a crescent, about 3 px thick at y = 24 (x from 43
    // to 46).
    if (std::hypot((x - 31) * 16.0 / 15.0, y - 24) <= 16 && std::hypot(x - 28.5, y - 24) > 14.5) out = m.a.light;
  });
  finish(img, soft);
}

void claw(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 26, 24, 14, m.b.mid, 110);
  // The card shows the three marks whole; in flight they are raked again
  // one after the other, each a crescent thin at its ends.
  const double p = m.n > 1 ? double(m.k) / (m.n - 1) : 1.0;
  for (int i = 0; i < 3; ++i) {
    // How much of mark i is drawn, each starting later than the one before. In a run of five,
    // frame 1 has p = 0.25 and reaches of 1, 0.35 and 0.2. Frame 0 is forced whole for the card,
    // and by the last frame all three are whole again, so the loop joins.
    const double reach = m.k == 0 ? 1.0 : std::clamp(p * 3 - i * 0.7 + 0.3, 0.2, 1.0);
    const double x0 = 25 + 7 * i, y0 = 9 + 2 * i, x1 = 11 + 7 * i, y1 = 39 - 2 * i, bx = 25 + 7 * i, by = 26;
    // Stamps 25 discs along a quadratic curve from (x0, y0) to (x1, y1), pulled towards (bx, by).
    // The width follows the place on the full curve, 0.6 at the ends and 2.1 in the middle, so a
    // half-drawn mark ends thick. Only the thick middle gets a glint.
    for (int k = 0; k <= 24; ++k) {
      const double s = reach * k / 24.0, u = 1 - s;
      const double x = u * u * x0 + 2 * u * s * bx + s * s * x1, y = u * u * y0 + 2 * u * s * by + s * s * y1;
      const double w = 0.6 + 1.5 * std::sin(3.14159 * s);
      fill_circle(img, x, y, w, m.a.light);
      if (w > 1.6) fill_circle(img, x - 0.6, y, w * 0.4, m.a.glint);
    }
  }
  finish(img, soft);
  // A glint slides down the first mark.
  const double s = std::fmod(m.t + 0.15, 1.0), u = 1 - s;
  // Repeats the curve of mark 0 with its numbers written out, so a change to that mark's points
  // must be made here too. At t = 0, s = 0.15 puts the twinkle at (24, 14).
  twinkle(img, int(u * u * 25 + 2 * u * s * 25 + s * s * 11), int(u * u * 9 + 2 * u * s * 26 + s * s * 39), 1, pal::white);
}

void hammer(const Pen& img, const Pen& soft, const Motif& m) {
  const double swing = 24 * m.wave();
  glow(soft, 33, 24, 12, m.b.light, 90);
  std::vector<Pt> handle = {{6, 22.5}, {30, 22.5}, {30, 25.5}, {6, 25.5}};
  std::vector<Pt> head = {{28, 13}, {40, 13}, {40, 35}, {28, 35}};
  std::vector<Pt> band = {{32, 13}, {35, 13}, {35, 35}, {32, 35}};
  // All three parts turn by the same angle, up to 24 degrees either way, about the same point near
  // the handle's end; a different pivot for one would pull the hammer apart.
  fill_polygon(img, rotated(handle, 10, 24, swing), pal::brown);
  fill_polygon(img, rotated(head, 10, 24, swing), m.a.mid);
  fill_polygon(img, rotated(band, 10, 24, swing), m.b.light);
  finish(img, soft);
}

void lance(const Pen& img, const Pen& soft, const Motif& m) {
  streaks(soft, m, 12, 20, 30, 3, m.a.light);
  thick_line(img, 3, 24, 34, 24, 2.6, pal::gold_dark);
  fill_polygon(img, {{33, 19}, {46, 24}, {33, 29}}, m.a.light);
  fill_polygon(img, {{35, 23}, {44, 24}, {35, 24.6}}, m.a.glint);
  fill_rect(img, 31, 20, 2, 9, pal::gold);
  // A pennant flutters from the shaft.
  std::vector<Pt> flag;
  // The edge along the shaft runs left to right and the outer edge comes back right to left, so
  // the points form one outline that does not cross itself. Both edges share the same ripple,
  // which keeps the cloth's height steady in time while it narrows from 8 to 4.4 px.
  for (int i = 0; i <= 6; ++i) flag.push_back({12.0 + 2.5 * i, 23 - 1.5 * std::sin(6.283 * (m.t + i / 8.0))});
  for (int i = 6; i >= 0; --i)
    flag.push_back({12.0 + 2.5 * i, 15 + i * 0.6 - 1.5 * std::sin(6.283 * (m.t + i / 8.0))});
  fill_polygon(img, flag, m.a.mid);
  finish(img, soft);
}

void trident(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 38, 24, 11, m.a.light, 100 + int(40 * m.wave()));
  thick_line(img, 3, 24, 32, 24, 3, m.b.dark);
  fill_round_rect(img, 29, 13, 5, 23, 2, m.a.mid);  // the crossbar that holds the prongs
  for (int y : {15, 24, 33}) {
    const double tip = y == 24 ? 47 : 43;
    // A shaft 3.2 wide that broadens to a 6.4 wide head over its last 5 px. The middle prong
    // reaches x = 47, the outer two 43.
    fill_polygon(img, {{32, y - 1.6}, {tip - 5, y - 1.6}, {tip - 5, y - 3.2}, {tip, double(y)}, {tip - 5, y + 3.2},
                       {tip - 5, y + 1.6}, {32, y + 1.6}},
                 m.a.light);
  }
  finish(img, soft);
  // A glint runs out along the middle prong.
  const int gx = 34 + int(10 * m.t);
  fill_rect(img, gx, 23, 2, 1, pal::white);
}

}  // namespace

// Reads the motif through `range`, which is null in a default Motif, so it must be set first.
// False means nothing was painted, leaving the caller free to try another group. A new attack
// picture needs its own case here.
bool paint_attack_motif(const Pen& img, const Pen& soft, const Motif& m) {
  switch (m.range->motif) {
    case CardMotif::bolt: bolt(img, soft, m); return true;
    case CardMotif::arrow: arrow(img, soft, m); return true;
    case CardMotif::comet: comet(img, soft, m); return true;
    case CardMotif::beast: beast(img, soft, m); return true;
    case CardMotif::blade: blade(img, soft, m); return true;
    case CardMotif::wisp: wisp(img, soft, m); return true;
    case CardMotif::dragon: dragon(img, soft, m); return true;
    case CardMotif::meteor: meteor(img, soft, m); return true;
    case CardMotif::claw: claw(img, soft, m); return true;
    case CardMotif::hammer: hammer(img, soft, m); return true;
    case CardMotif::lance: lance(img, soft, m); return true;
    case CardMotif::trident: trident(img, soft, m); return true;
    default: return false;
  }
}

}  // namespace vpet::card_art
