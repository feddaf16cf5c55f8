// Pictures of the cards whose power is their effect: heals, rings, portals,
// sparks, the firebird and the ember that waits for fire.
#include <algorithm>
#include <cmath>

#include "art/card_motifs.h"

namespace vpet::card_art {

using namespace paint;

namespace {

constexpr double two_pi = 6.283185307179586;

void vortex(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 18, m.a.glint, 90);
  fill_circle(img, mid, mid, 11, m.a.mid);
  // Three arms: a third of a turn per loop closes the animation.
  for (int arm = 0; arm < 3; ++arm)
    for (int i = 0; i < 10; ++i) {
      // An arm is ten short strokes that wind inwards. Each ends at radius r - 1 and angle a +
      // 0.32, just where the next one starts, so the arm has no gaps.
      const double a = two_pi * (arm / 3.0 - m.t / 3.0) + i * 0.32, r = 10.5 - i;
      thick_line(img, mid + r * std::cos(a), mid + r * std::sin(a), mid + (r - 1) * std::cos(a + 0.32),
                 mid + (r - 1) * std::sin(a + 0.32), 2, m.a.light);
    }
  // The dark eye goes on last and hides the tangle where the inner ends of the arms meet.
  fill_circle(img, mid, mid, 3.5, m.a.deep);
  finish(img, soft, false);
}

void halo(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 19, m.a.light, 110);
  img.each([&](double x, double y, Pixel& p) {
    const double d = std::hypot(x - mid, y - mid);
    // The ring lies between 8.5 and 12 pixels from the centre, and its part beyond 10.5 is darker.
    // Pixels outside these limits are left untouched, so the middle stays open.
    if (d <= 12 && d >= 8.5) p = d > 10.5 ? m.a.dark : m.a.mid;
  });
  finish(img, soft);
  for (int i = 0; i < 4; ++i) {
    // Four glints a quarter turn apart move a quarter turn per loop, so each ends where the next
    // one began and the loop closes.
    const double a = two_pi * (m.t / 4 + i / 4.0);
    twinkle(img, int(mid + 10 * std::cos(a)), int(mid + 10 * std::sin(a)), 2, m.a.glint);
  }
  twinkle(img, 24, 24, 3 + m.k % 2, pal::white);
}

void heart(const Pen& img, const Pen& soft, const Motif& m) {
  // A heartbeat: a quick double beat, then rest.
  static constexpr double beat[] = {1.0, 1.12, 1.02, 1.08, 0.97, 0.94};
  // The table is stretched over the loop whatever its length: with n = 8 the frames read entries
  // 0, 0, 1, 2, 3, 3, 4, 5. The remainder keeps the index inside the table should k reach n.
  const double s = beat[(m.k * 6 / std::max(1, m.n)) % 6];
  glow(soft, mid, mid, 16 * s, m.b.light, 110);
  std::vector<Pt> h;
  for (int i = 0; i < 40; ++i) {
    const double a = two_pi * i / 40;
    const double x = 16 * std::pow(std::sin(a), 3);
    // The sign is turned because rows count downwards. At a = 0 this gives -5, the notch at the
    // top, and at half a turn 17, the point at the bottom.
    const double y = -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a));
    h.push_back({mid + x * 0.72 * s, mid + 1 + y * 0.72 * s});
  }
  fill_polygon(img, h, pal::red);
  fill_circle(img, mid - 5 * s, mid - 3 * s, 3.2 * s, pal::pink);
  // The cross is not scaled by s, so it holds still while the heart beats round it.
  fill_rect(img, 27, 20, 2, 8, m.a.light);  // the healing cross of the element
  fill_rect(img, 24, 23, 8, 2, m.a.light);
  finish(img, soft);
}

void phoenix(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 26, 24, 22, m.a.light, 100);
  const double flap = m.wave();
  // Wing tips from high over the back to low under the belly; the loop
  // starts with the wings raised, as the card shows the bird.
  const double tip = 24 - 19 * m.wave(0.25);
  for (int i = 0; i < 3; ++i)
    fill_polygon(img, tongue(18, 26 + 2 * i, 2 + 2 * m.wave(i * 0.3), 22 + 6 * i, 7), i == 1 ? m.b.light : m.a.mid);
  // The far wing is painted before the body and the near wing after it, so the body passes between
  // them. Keep this order.
  fill_polygon(img, {{20, 22}, {30, 20}, {12 + 6 * std::fabs(flap), tip}}, m.a.light);  // far wing
  fill_ellipse(img, 26, 25, 10, 5, m.a.mid);
  fill_ellipse(img, 36, 19, 4.5, 4, m.a.mid);
  fill_polygon(img, {{39, 18}, {46, 20}, {39, 21}}, pal::gold);
  fill_polygon(img, {{34, 15}, {31, 8}, {37, 14}}, m.b.light);  // crest
  // The near wing's tip is the far one's mirrored about row 24: when tip is 5, this one is at 43.
  fill_polygon(img, {{22, 25}, {32, 24}, {16 + 4 * std::fabs(flap), 48 - tip}}, m.a.dark);  // near wing
  finish(img, soft);
  fill_rect(img, 37, 18, 1, 1, pal::ink);
}

void portal(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, mid, mid, 18, m.b.light, 120);
  img.each([&](double x, double y, Pixel& p) {
    // Dividing by the radii 10 and 15 turns the tall oval into a unit circle, so d is 1 on its
    // edge and the limits below are shares of the way out.
    const double nx = (x - mid) / 10, ny = (y - mid) / 15;
    const double d = std::sqrt(nx * nx + ny * ny);
    if (d > 1) return;
    if (d > 0.72) {
      // Dashes chase each other round the rim.
      const double a = std::atan2(ny, nx) / two_pi + m.t / 3;
      // Nine dashes go round the rim, and m.t / 3 moves them by three whole dashes per loop, so
      // the loop closes. The angle can be as low as -0.5, which makes a * 9 equal -4.5; adding 9
      // keeps fmod's result from going negative.
      p = std::fmod(a * 9 + 9, 1.0) < 0.5 ? m.a.light : m.a.mid;
    } else {
      p = d < 0.35 ? m.b.glint : m.b.mid;
    }
  });
  finish(img, soft, false);
}

void prism(const Pen& img, const Pen& soft, const Motif& m) {
  // A beam split into a fan of the two elements' lights.
  for (int i = 0; i < 3; ++i) {
    // The three beams aim 7 rows above, level with and 7 rows below row 24, each swaying at its
    // own phase.
    const double spread = (i - 1) * 7 + 2 * m.wave(i * 0.3);
    thick_line(soft, 30, 24, 45, 24 + spread, 2.2, with_alpha(i == 1 ? m.a.glint : (i == 0 ? m.b.light : m.b.mid), 200));
  }
  // The beams meet the prism at row 24, where its sides are at about x = 18.6 and x = 29.4. If the
  // triangle moves, these ends must move with it.
  thick_line(soft, 3, 24, 18, 24, 1.6, with_alpha(m.a.glint, 200));
  fill_polygon(img, {{14, 36}, {24, 10}, {34, 36}}, m.a.mid);
  fill_polygon(img, {{24, 10}, {34, 36}, {26, 36}}, m.a.dark);
  fill_polygon(img, {{20, 32}, {24, 20}, {26, 32}}, m.b.light);
  finish(img, soft);
}

void spark(const Pen& img, const Pen& soft, const Motif& m) {
  const double s = 1 + 0.18 * m.wave();
  // The glow and both stars share the scale s, so the light swells together with the spark.
  glow(soft, mid, mid, 16 * s, m.a.light, 120);
  fill_polygon(img, star(mid, mid, 13 * s, 3.4 * s, 4, 45 * m.t), m.a.light);
  fill_polygon(img, star(mid, mid, 7 * s, 2 * s, 4, 45 + 45 * m.t), m.b.mid);
  finish(img, soft, false);
  for (int i = 0; i < 2; ++i) {
    // The two glints stay half a turn apart and make one full round per loop on an oval of 15 by
    // 12.
    const double a = two_pi * (m.t + i / 2.0);
    twinkle(img, int(mid + 15 * std::cos(a)), int(mid + 12 * std::sin(a)), 1, m.a.glint);
  }
}

// A lump of coal; `heat` 0..1 how brightly its cracks burn.
void coal(const Pen& img, const Motif& m, double heat) {
  fill_polygon(img, {{18, 20}, {26, 15}, {34, 18}, {37, 26}, {31, 33}, {21, 32}, {16, 27}}, pal::grey_dark);
  fill_polygon(img, {{26, 15}, {34, 18}, {37, 26}, {30, 24}}, pal::grey);
  const Pixel crack = mix(m.a.dark, m.a.glint, heat);
  // All three cracks meet at (26, 23), so they look like one branching split. The coal's place is
  // fixed, and both ember and flame draw their light and smoke to suit it.
  line(img, 20, 26, 26, 23, crack);
  line(img, 26, 23, 30, 28, crack);
  line(img, 28, 19, 26, 23, crack);
}

void ember(const Pen& img, const Pen& soft, const Motif& m) {
  const double pulse = 0.5 + 0.5 * m.wave();
  glow(soft, 27, 25, 8 + 2 * pulse, m.a.dark, 90);
  // Smoke curls up from the cold ember.
  for (int i = 0; i < 3; ++i) {
    // The puffs are 4 rows apart on a path of 12 and climb 12 rows per loop, so the last frame
    // runs into the first. At t = 0 y is 14, 10 and 6. The sway depends on y, so it repeats as
    // well.
    const double y = 14 - std::fmod(m.t * 12 + i * 4, 12.0), x = 26 + 2 * std::sin(y * 0.7 + i);
    fill_circle(soft, x, y + 4, 1.6, with_alpha(pal::grey_light, 110));
  }
  // The heat stays at 0.3 or less for a pulse up to 1, well under the 1.0 that flame uses for the
  // same coal.
  coal(img, m, 0.3 * pulse);
  finish(img, soft);
}

void flame(const Pen& img, const Pen& soft, const Motif& m) {
  glow(soft, 28, 24, 18, m.a.light, 130);
  // Two waves at different phases drive the tongues, so they don't all stretch and shrink at once.
  const double f = m.wave(), g = m.wave(0.37);
  fill_polygon(img, tongue(30, 24, 4 + 3 * f, 14 + 2 * g, 22), m.b.mid);
  fill_polygon(img, tongue(30, 26, 5 - 2 * g, 34 + 2 * f, 18), m.a.dark);
  fill_polygon(img, tongue(30, 24, 7 + 2 * g, 24 + 2 * f, 18), m.a.mid);
  fill_polygon(img, tongue(32, 24, 14 - f, 23, 10), m.a.light);
  fill_ellipse(img, 32, 24, 10, 9, m.a.mid);
  coal(img, m, 1.0);
  // This hot spot comes after the coal because it lies on top of it.
  fill_ellipse(img, 36, 23, 4, 3, m.a.glint);
  finish(img, soft);
}

}  // namespace

// Works like paint_guard_motif: it paints and returns true for the motifs listed, and returns
// false with both layers untouched for others. A new picture above stays unused until it has a
// case here.
bool paint_magic_motif(const Pen& img, const Pen& soft, const Motif& m) {
  switch (m.range->motif) {
    case CardMotif::vortex: vortex(img, soft, m); return true;
    case CardMotif::halo: halo(img, soft, m); return true;
    case CardMotif::heart: heart(img, soft, m); return true;
    case CardMotif::phoenix: phoenix(img, soft, m); return true;
    case CardMotif::portal: portal(img, soft, m); return true;
    case CardMotif::prism: prism(img, soft, m); return true;
    case CardMotif::spark: spark(img, soft, m); return true;
    case CardMotif::ember: ember(img, soft, m); return true;
    case CardMotif::flame: flame(img, soft, m); return true;
    default: return false;
  }
}

}  // namespace vpet::card_art
