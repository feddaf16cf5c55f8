/*
 * Paints the single parts of a creature from the positions in its Rig and the colours and choices
 * in its Plan. The caller owns the order: tops are split into those behind the head and those in
 * front, and several parts leave their roots inside the body for a later part to cover. Ears,
 * horns, manes and spikes start from Oval::rim, while small details are pixel rows centred by
 * put_rows. Coordinates are image pixels with y downwards, and the creature looks left, so its
 * back is on the right. paint_aura differs from the rest in reading the finished picture to find
 * its outline.
 */
#include "art/monster_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/element_tones.h"

namespace vpet::monster {

using namespace paint;

namespace {

// Angles here are written in degrees; multiplying by this gives the radians sin and cos take.
constexpr double deg = std::numbers::pi / 180.0;

Pt add(Pt a, double dx, double dy) { return {a.x + dx, a.y + dy}; }

// An ellipse turned by `angle` degrees (clockwise, 0 = long axis up), as a
// polygon, for ears, leaves and feathers that lean.
std::vector<Pt> leaning_oval(Pt c, double half_len, double half_w, double angle) {
  std::vector<Pt> pts;
  const double s = std::sin(angle * deg), co = std::cos(angle * deg);
  for (int i = 0; i < 20; ++i) {
    const double t = i * 2 * std::numbers::pi / 20;
    const double u = std::sin(t) * half_w, v = -std::cos(t) * half_len;  // v up the long axis
    // Turns the point by the angle with y downwards. The first point has u 0 and v -half_len, so
    // at angle 0 it lies straight above the centre and at 90 it lies half_len to the right, which
    // makes positive angles lean right.
    pts.push_back({c.x + u * co - v * s, c.y + u * s + v * co});
  }
  return pts;
}

// A quadratic curve drawn as a tapering thick line.
void taper(Image& img, Pt a, Pt ctrl, Pt b, double w0, double w1, Pixel c) {
  constexpr int steps = 10;
  Pt prev = a;
  for (int i = 1; i <= steps; ++i) {
    const double t = double(i) / steps, u = 1 - t;
    Pt q{u * u * a.x + 2 * u * t * ctrl.x + t * t * b.x, u * u * a.y + 2 * u * t * ctrl.y + t * t * b.y};
    // The width is taken at the end of the segment, so a line from 2.4 to 1.4 starts at 2.3 and
    // its last piece is exactly 1.4.
    thick_line(img, prev.x, prev.y, q.x, q.y, w0 + (w1 - w0) * t, c);
    prev = q;
  }
}

// Points of a wing given in its own units (u outward, v up) from the root.
std::vector<Pt> wing_points(Pt root, double size, double side, std::initializer_list<Pt> local) {
  std::vector<Pt> pts;
  // A side of -1 mirrors the wing to the left. v is subtracted because image rows count downwards.
  for (Pt l : local) pts.push_back({root.x + side * l.x * size, root.y - l.y * size});
  return pts;
}

// Picks the mark's tone from the light already on the body, so a pattern keeps the body's shading.
// The weights add up to 10, so a pixel ten levels brighter than the body colour in each channel
// gives d = 100 and a lighter mark, one ten levels darker gives -100 and a mark mixed with violet,
// and a difference of up to 60 leaves the mark as it is.
Pixel pattern_tone(Pixel under, Pixel body, Pixel mark) {
  auto lum = [](Pixel p) { return red_of(p) * 3 + green_of(p) * 6 + blue_of(p); };
  const int d = lum(under) - lum(body);
  if (d > 60) return shade(mark, 0.3);
  if (d < -60) return mix(mark, rgb(72, 52, 120), 0.3);
  return mark;
}

}  // namespace

// Gives the rim point at `d` degrees clockwise from the top: 0 is the top, 90 the right end and
// -90 the left end. On an oval that is not a circle, 45 is not the point seen at a true 45
// degrees, as the radii stretch x and y separately.
Pt Oval::rim(double d) const { return {x + rx * std::sin(d * deg), y - ry * std::cos(d * deg)}; }

void put_rows(Image& img, double cx, double cy, std::initializer_list<std::string_view> rows, Pixel eye) {
  const int h = int(rows.size());
  int w = 0;
  for (auto r : rows) w = std::max(w, int(r.size()));
  // Rounds the top left corner so the rows sit centred on cx, cy, using the longest row as the
  // width. With cx 16, three columns start at 15 and cover 15 to 17; two columns also start at 15.
  const int x0 = int(std::floor(cx - w / 2.0 + 0.5)), y0 = int(std::floor(cy - h / 2.0 + 0.5));
  draw_rows(img, x0, y0, rows,
            {{'k', pal::ink}, {'w', pal::white}, {'r', pal::red_dark}, {'p', pal::pink}, {'y', pal::gold},
             {'o', pal::orange}, {'g', eye}, {'b', rgb(120, 190, 255)}, {'c', with_alpha(pal::pink, 200)}});
}

void paint_flame(Image& img, double x, double base_y, double w, double h, double lean, Pixel outer, Pixel inner) {
  // Three tongues: a tall middle one and two short ones, leaning with `lean`.
  std::vector<Pt> f = {{x - w / 2, base_y},
                       {x - w * 0.55 + lean * 0.3, base_y - h * 0.45},
                       {x - w * 0.28 + lean * 0.5, base_y - h * 0.3},
                       {x + lean, base_y - h},
                       {x + w * 0.3 + lean * 0.5, base_y - h * 0.35},
                       {x + w * 0.58 + lean * 0.3, base_y - h * 0.55},
                       {x + w / 2, base_y}};
  fill_polygon(img, f, outer);
  // The inner glow dips 0.14 h below base_y, so a flame reaches a little lower than its base.
  fill_ellipse(img, x + lean * 0.2, base_y - h * 0.08, w * 0.3, h * 0.22, inner);
  fill_polygon(img, {{x - w * 0.2, base_y - h * 0.05}, {x + lean * 0.55, base_y - h * 0.6}, {x + w * 0.2, base_y - h * 0.05}},
               inner);
}

// Decides which of the two top painters a top belongs to, and paint_rig relies on it to call just
// one. A new top that goes behind the head needs a case here as well as in paint_top_behind.
// Top::none gives false, so the caller tests for it separately.
bool top_is_behind(Top t) {
  switch (t) {
    case Top::cat_ears:
    case Top::round_ears:
    case Top::long_ears:
    case Top::flame:
    case Top::fin:
    case Top::crest: return true;
    default: return false;
  }
}

// Runs before the head is painted, so the lower ends may reach inside the head's oval and are
// covered later. Sizes use fz, which grows more slowly than the body's z.
void paint_top_behind(Image& img, const Plan& p, const Rig& r) {
  const Oval& h = r.head;
  const double z = r.fz;
  const Pixel inner = p.element_primary == 5 ? p.accent : mix(pal::pink, p.belly, 0.4);
  switch (p.top) {
    case Top::cat_ears:
      for (double side : {-1.0, 1.0}) {
        // The ear stands on the rim between 22 and 58 degrees, its tip pushed out and up. The
        // inner ear uses a narrower base, 30 to 48, and a lower tip, which leaves a border of body
        // colour.
        Pt a = h.rim(side * 22), b = h.rim(side * 58), tip = add(h.rim(side * 36), side * 2.2 * z, -4.6 * z);
        fill_polygon(img, {a, tip, b}, p.body_colour);
        Pt ia = h.rim(side * 30), ib = h.rim(side * 48), itip = add(h.rim(side * 37), side * 1.4 * z, -2.8 * z);
        fill_polygon(img, {ia, itip, ib}, inner);
      }
      break;
    case Top::round_ears:
      for (double side : {-1.0, 1.0}) {
        Pt c = add(h.rim(side * 48), side * 0.6 * z, -0.6 * z);
        fill_ellipse_lit(img, c.x, c.y, 2.8 * z, 2.8 * z, p.body_colour);
        fill_ellipse(img, c.x + side * 0.3, c.y + 0.3, 1.5 * z, 1.5 * z, inner);
      }
      break;
    case Top::long_ears:
      for (double side : {-1.0, 1.0}) {
        Pt base = h.rim(side * 24);
        // The centre is 3.6 z above the rim but the oval is 4.6 z long each way, so even with the
        // lean its lower end falls about 0.8 z below the rim point and tucks in behind the head.
        Pt c = add(base, side * 1.6 * z, -3.6 * z);
        fill_polygon(img, leaning_oval(c, 4.6 * z, 1.8 * z, side * 16), p.body_colour);
        fill_polygon(img, leaning_oval(add(c, 0, 0.6 * z), 3.2 * z, 0.8 * z, side * 16), inner);
      }
      break;
    case Top::flame: {
      const Pixel outer = p.element_primary == 1 ? element_tones(1).body[2] : p.accent;
      // The base lies 2.5 z below the head's top, where the head hides it, so 4 z of the 6.5 z
      // flame stands clear.
      paint_flame(img, h.x + 0.5, h.top() + 2.5 * z, h.rx * 1.1, 6.5 * z, -1.2 * z, outer, element_tones(1).accent);
      break;
    }
    case Top::fin: {
      const double t = h.top();
      fill_polygon(img, {{h.x - h.rx * 0.25, t + 1.8 * z}, {h.x + h.rx * 0.1, t - 4.5 * z}, {h.x + h.rx * 0.85, t - 2.2 * z},
                         {h.x + h.rx * 0.75, t + 2.5 * z}},
                   p.accent);
      // Ribs of the fin.
      for (int i = 0; i < 2; ++i) {
        const double fx = h.x + h.rx * (0.15 + 0.3 * i);
        line(img, int(fx), int(t + 1), int(fx + 1), int(t - 2.8 * z + i), shade(p.accent, -0.25));
      }
      break;
    }
    case Top::crest:
      for (int i = -1; i <= 1; ++i) {
        // Three leaves stand at rim angles -8, 6 and 20 and lean by -12, 12 and 36 degrees. The
        // fan is turned towards the back, and its middle leaf keeps the plain accent.
        Pt base = h.rim(i * 14 + 6);
        Pt c = add(base, i * 1.6 * z + 0.8 * z, -3.4 * z);
        fill_polygon(img, leaning_oval(c, 3.6 * z, 1.2 * z, i * 24 + 12), i == 0 ? p.accent : shade(p.accent, 0.25));
      }
      break;
    default: break;
  }
}

// Runs after the head is painted, so these tops overlap it and their bases stay in view. A top
// handled by paint_top_behind falls through to the default and paints nothing.
void paint_top_front(Image& img, const Plan& p, const Rig& r) {
  const Oval& h = r.head;
  const double z = r.fz;
  switch (p.top) {
    case Top::horn: {
      Pt a = h.rim(-30), b = h.rim(6), tip = add(h.rim(-12), -1.6 * z, -5.6 * z);
      fill_polygon(img, {a, tip, b}, p.horn);
      // Growth rings.
      for (int i = 1; i <= 2; ++i) {
        const double t = i / 3.0;
        // Points a third and two thirds of the way up both edges of the horn. Half a pixel is
        // taken off each end of the line so the ring keeps inside the edges.
        Pt l{a.x + (tip.x - a.x) * t, a.y + (tip.y - a.y) * t}, rr{b.x + (tip.x - b.x) * t, b.y + (tip.y - b.y) * t};
        line(img, int(l.x + 0.5), int(l.y), int(rr.x - 0.5), int(rr.y), shade(p.horn, -0.3));
      }
      break;
    }
    case Top::twin_horns:
      for (double side : {-1.0, 1.0}) {
        Pt a = h.rim(side * 22), b = h.rim(side * 44), tip = add(h.rim(side * 34), side * 2.8 * z, -4.4 * z);
        // This extra corner on the inner edge sends the horn almost straight up first and then
        // outwards to its tip.
        Pt mid = add(h.rim(side * 34), side * 0.4 * z, -2.8 * z);
        fill_polygon(img, {a, mid, tip, b}, p.horn);
      }
      break;
    case Top::ram_horns:
      for (double side : {-1.0, 1.0}) {
        Pt s = h.rim(side * 50);
        // The control point lies out and up from the root and the end lies out and down, so the
        // horn arches over and curls down beside the head.
        Pt c1 = add(s, side * 3.6 * z, -1.8 * z), e = add(s, side * 3.0 * z, 2.6 * z);
        taper(img, s, c1, e, 2.8 * z, 1.6 * z, p.horn);
      }
      break;
    case Top::antennae:
      for (double side : {-1.0, 1.0}) {
        Pt s = h.rim(side * 20), e = add(s, side * 2.2 * z, -4.2 * z);
        line(img, int(s.x), int(s.y), int(e.x), int(e.y), pal::ink);
        fill_ellipse_lit(img, e.x, e.y, 1.5 * z, 1.5 * z, p.accent);
      }
      break;
    case Top::sprout: {
      Pt s = h.rim(-4);
      line(img, int(s.x), int(s.y), int(s.x), int(s.y - 2.2 * z), pal::green_dark);
      const Pixel leaf = element_tones(3).accent;
      // Angles of -62 and 58 lay the two leaves nearly flat, one to each side of the stem.
      fill_polygon(img, leaning_oval({s.x - 2.0 * z, s.y - 2.6 * z}, 2.4 * z, 1.2 * z, -62), leaf);
      fill_polygon(img, leaning_oval({s.x + 2.0 * z, s.y - 3.0 * z}, 2.6 * z, 1.3 * z, 58), shade(leaf, 0.2));
      break;
    }
    default: break;
  }
}

// Draws the tail from tail_root out to the right as a tapering curve, then adds what its tip
// carries. The swing is added to the end and not to the root, so the tail sways from a fixed base,
// which the body later covers.
void paint_tail(Image& img, const Plan& p, const Rig& r) {
  const double z = r.z, len = r.tail_len, sw = r.tail_swing;
  const Pt a = r.tail_root;
  const Pixel c = p.body_colour;
  switch (p.tail) {
    case Tail::none: break;
    // A nub has no length to sway, so it ignores both tail_len and the swing.
    case Tail::nub: fill_ellipse_lit(img, a.x + 1.2 * z, a.y, 2.0 * z, 1.8 * z, c); break;
    case Tail::curl: {
      Pt end = add(a, len * 0.6 + sw, -len * 1.1);
      // The control point lies farther out than the end, so the tail bulges away and bends back.
      // With len 6 and no swing it bends by way of 7.2 to the right and ends 3.6 right and 6.6 up,
      // within the 1.2 len that fit_of allows above the root.
      taper(img, a, add(a, len * 1.2, len * 0.1), end, 2.4 * z, 1.4 * z, c);
      fill_ellipse(img, end.x - 0.8 * z, end.y + 0.4 * z, 1.2 * z, 1.2 * z, c);
      break;
    }
    case Tail::flame: {
      Pt end = add(a, len * 0.8 + sw, -len * 0.55);
      taper(img, a, add(a, len * 0.7, len * 0.2), end, 2.4 * z, 1.4 * z, c);
      const auto& fire = element_tones(1);
      // The flame's base is set 1.2 z below the tail's end so the two overlap, and half the swing
      // goes into its lean.
      paint_flame(img, end.x, end.y + 1.2 * z, 3.8 * z, 5.5 * z, 0.8 * z + sw * 0.5, fire.body[2], fire.accent);
      break;
    }
    case Tail::leaf: {
      Pt end = add(a, len * 0.8 + sw, -len * 0.6);
      taper(img, a, add(a, len * 0.8, len * 0.1), end, 2.2 * z, 1.2 * z, c);
      fill_polygon(img, leaning_oval(add(end, 1.4 * z, -1.6 * z), 2.8 * z, 1.5 * z, 40), element_tones(3).accent);
      break;
    }
    case Tail::spade: {
      Pt end = add(a, len * 0.85 + sw, -len * 0.7);
      taper(img, a, add(a, len * 0.9, len * 0.2), end, 1.8 * z, 1.2 * z, c);
      fill_polygon(img, {add(end, -0.6 * z, 1.4 * z), add(end, 2.8 * z, 0.6 * z), add(end, 1.6 * z, -3.0 * z), add(end, -1.6 * z, -1.2 * z)},
                   p.deep);
      break;
    }
    case Tail::fish: {
      Pt end = add(a, len * 0.6 + sw * 0.5, -len * 0.25);
      taper(img, a, add(a, len * 0.4, len * 0.05), end, 2.6 * z, 1.6 * z, c);
      // The swing moves the two lobes in opposite directions, so the fin opens and closes. At z 1
      // they are 5.4 apart at rest; a swing of 1.5 closes them to 4.2 and one of -1 opens them to
      // 6.2.
      fill_polygon(img, {add(end, -0.5 * z, 0), add(end, 2.6 * z, -3.2 * z + sw * 0.4), add(end, 1.8 * z, 0),
                         add(end, 3.0 * z, 2.2 * z - sw * 0.4)},
                   p.accent);
      break;
    }
    case Tail::plume: {
      Pt end = add(a, len * 0.7 + sw, -len * 0.7);
      taper(img, a, add(a, len * 0.7, 0), end, 2.0 * z, 1.2 * z, c);
      fill_polygon(img, leaning_oval(add(end, 1.0 * z, -2.2 * z), 3.4 * z, 1.7 * z, 28), p.accent);
      // The second, lighter feather is painted over the first and leans farther out.
      fill_polygon(img, leaning_oval(add(end, 2.4 * z, -0.8 * z), 2.4 * z, 1.2 * z, 62), shade(p.accent, 0.3));
      break;
    }
    case Tail::club: {
      Pt end = add(a, len * 0.85 + sw, -len * 0.2);
      taper(img, a, add(a, len * 0.5, -len * 0.1), end, 2.4 * z, 1.8 * z, c);
      fill_ellipse_lit(img, end.x + 0.8 * z, end.y, 2.6 * z, 2.4 * z, p.horn);
      break;
    }
  }
}

// Paints one wing, its size set by wing_size. The far one is a mirrored copy at 0.8 of the size,
// its root moved left and up and its colours darkened; paint_rig lays it down first so the near
// wing overlaps it. The reach to the left in fit_of counts on that root shift of 1.5 z.
void paint_wing(Image& img, const Plan& p, const Rig& r, bool far) {
  const double s = r.wing_size * (far ? 0.8 : 1.0), side = far ? -1.0 : 1.0;
  const Pt root = far ? add(r.wing_root, -1.5 * r.z, -0.5 * r.z) : r.wing_root;
  switch (p.wings) {
    case Wings::none: break;
    case Wings::bat: {
      const Pixel membrane = far ? shade(p.deep, -0.15) : p.deep;
      // The arm rises to the wrist, three fingers spread from it and the
      // membrane hangs between them in scallops.
      fill_polygon(img, wing_points(root, s, side, {{0, 0.1}, {0.45, 1.1}, {1.38, 0.98}, {1.02, 0.62}, {1.16, 0.34}, {0.8, 0.28},
                                                   {0.72, 0.02}, {0.3, -0.1}}),
                   membrane);
      const Pixel bone = shade(p.body_colour, far ? -0.25 : -0.05);
      // Uses the same mapping as wing_points. The wrist and finger tips repeat corners of the
      // membrane above, so if one of those corners moves, its copy here has to move with it.
      auto at = [&](double u, double v) { return Pt{root.x + side * u * s, root.y - v * s}; };
      const Pt wrist = at(0.45, 1.1);
      thick_line(img, at(0, 0.1).x, at(0, 0.1).y, wrist.x, wrist.y, 1.4, bone);
      for (Pt tip : {at(1.38, 0.98), at(1.16, 0.34), at(0.72, 0.02)})
        line(img, int(std::floor(wrist.x)), int(std::floor(wrist.y)), int(std::floor(tip.x)), int(std::floor(tip.y)), bone);
      break;
    }
    case Wings::feather: {
      // A fan of long feathers, the longest on top, tipped in the accent.
      const Pixel f = far ? shade(p.belly, -0.2) : p.belly;
      const Pixel tip = far ? shade(p.accent, -0.2) : p.accent;
      // Counts down so that feather 0, the longest and most upright, is painted last and lies on
      // top. From 0 to 3 the feathers turn 18, 38, 58 and 78 degrees from straight up, with
      // lengths of 1.25, 1.08, 0.91 and 0.74 times s.
      for (int i = 3; i >= 0; --i) {
        const double a = (18 + 20 * i) * deg, len = s * (1.25 - 0.17 * i);
        const double dx = side * std::sin(a), dy = -std::cos(a);
        // Centring the oval at half its length makes the feather start at the root. The coloured
        // tip further down covers from 0.66 to 0.98 of the length, so a thin edge of the feather
        // shows past it.
        Pt c{root.x + dx * len * 0.5, root.y + dy * len * 0.5};
        fill_polygon(img, leaning_oval(c, len * 0.5, 0.2 * s, side * (18 + 20 * i)), i % 2 ? shade(f, -0.08) : f);
        Pt e{root.x + dx * len * 0.82, root.y + dy * len * 0.82};
        fill_polygon(img, leaning_oval(e, len * 0.16, 0.15 * s, side * (18 + 20 * i)), tip);
      }
      break;
    }
    case Wings::fin: {
      const Pixel f = far ? shade(p.accent, -0.2) : p.accent;
      fill_polygon(img, wing_points(root, s * 0.9, side, {{0, 0}, {0.25, 0.95}, {1.15, 1.0}, {0.8, 0.45}, {1.0, 0.15}}), f);
      for (int i = 0; i < 2; ++i) {
        Pt a{root.x + side * 0.15 * s, root.y - 0.2 * s}, b{root.x + side * (0.6 + 0.3 * i) * s, root.y - (0.9 - 0.35 * i) * s};
        line(img, int(a.x), int(a.y), int(b.x), int(b.y), shade(f, -0.3));
      }
      break;
    }
  }
}

void paint_spikes(Image& img, const Plan& p, const Rig& r) {
  const Oval& b = r.body;
  const double z = r.z;
  // Along the back: the upper right of the body for walkers and floaters.
  const double from = p.body == Body::quadruped ? -20 : 25, to = p.body == Body::quadruped ? 75 : 110;
  for (int i = 0; i < p.spike_count; ++i) {
    // Puts each spike in the middle of an equal share of the arc. Three spikes on a quadruped
    // share 95 degrees and stand at about -4, 28 and 59. With a count of 0 the loop does not run,
    // so nothing is divided by it.
    const double a = from + (to - from) * (i + 0.5) / p.spike_count;
    Pt c = b.rim(a);
    const double nx = std::sin(a * deg), ny = -std::cos(a * deg);
    const double tx = -ny, ty = nx;  // along the rim
    // The spike at count / 2 is the tall one: the second of three, or the third of four. The base
    // corners below are sunk one pixel inside the rim, so the body painted later closes over them.
    const double hgt = (i == p.spike_count / 2 ? 3.4 : 2.7) * z, half = 1.5 * z;
    fill_polygon(img, {{c.x - tx * half - nx, c.y - ty * half - ny}, {c.x + nx * hgt, c.y + ny * hgt}, {c.x + tx * half - nx, c.y + ty * half - ny}},
                 p.horn);
  }
}

void paint_wisps(Image& img, const Plan& p, const Rig& r) {
  const Oval& b = r.body;
  const double z = r.z;
  for (int i = 0; i < p.wisps; ++i) {
    // Spreads the roots evenly from 0.45 rx left of the middle to 0.45 rx right of it. A single
    // wisp goes in the middle, which also avoids dividing by zero.
    const double t = p.wisps == 1 ? 0.5 : double(i) / (p.wisps - 1);
    const Pt root{b.x - b.rx * 0.45 + t * b.rx * 0.9, b.bottom() - 1.5 * z};
    // Neighbouring wisps bend opposite ways, and the tail's swing shifts them all the same way
    // during a step.
    const double sway = (i % 2 ? 1.6 : -1.6) * z + r.tail_swing * 0.6;
    // The tips reach 2.2 z below the body. base_rig floats a floater 2.5 z above the ground, so
    // they end just short of it.
    const Pt end{root.x + sway * 0.6, b.bottom() + 2.2 * z};
    taper(img, root, {root.x + sway, root.y + 1.8 * z}, end, 2.4 * z, 0.9, p.body_colour);
  }
}

void paint_gem(Image& img, const Plan& p, const Rig& r) {
  const Oval& h = r.head;
  // On the brow, clear of the eyes; a small head has no room for it.
  if (h.ry < 5.5 || p.top == Top::horn) return;
  // Takes the higher of two places, four pixels above the eyes or three below the head's top, so
  // the gem keeps clear of the eyes. The five-row gem needs eight pixels between the head's top
  // and the eyes; otherwise the three-row one is used.
  const double x = h.x + r.face_dx * 0.5, y = std::min(r.eye_y - 4.0, h.top() + 3.0);
  if (p.stage >= 5 && r.eye_y - h.top() >= 8)
    put_rows(img, x, y, {"..k..", ".kwk.", "kgggk", ".kgk.", "..k.."}, p.gem_colour);
  else
    put_rows(img, x, y, {".k.", "kgk", ".k."}, p.gem_colour);
}

void paint_pattern(Image& layer, const Plan& p, const Oval& o, bool is_head, const Rig& r) {
  // Marks are drawn freely on a sheet of their own and may run past the oval, since the last loop
  // copies them only onto pixels the part has already filled. That keeps the part's shape, and so
  // its later outline, unchanged.
  Image marks(layer.w, layer.h);
  const double z = r.z;
  // The seed comes from the plan, so the rolls repeat in each pose and the spots do not jump
  // about. Head and body differ by 7 to get separate rolls. Adding or reordering rolls below moves
  // the existing spots.
  Dice d(p.pattern_seed + (is_head ? 7u : 0u));
  switch (p.pattern) {
    case Pattern::none: break;
    case Pattern::belly:
      // The belly patch belongs to the body alone. A creature whose head is its body still gets
      // it, since that oval is painted with is_head false.
      if (is_head) break;
      if (p.body == Body::quadruped)
        fill_ellipse(marks, o.x - o.rx * 0.05, o.y + o.ry * 0.62, o.rx * 0.72, o.ry * 0.5, p.belly);
      else
        fill_ellipse(marks, o.x - o.rx * 0.12, o.y + o.ry * 0.34, o.rx * 0.6, o.ry * 0.56, p.belly);
      break;
    case Pattern::spots: {
      const int n = is_head ? 1 : d.range(3, 5);
      for (int i = 0; i < n; ++i) {
        // Spots keep off the face, on the back half of the body.
        const double a = (20 + d.real() * 150) * deg, rad = 0.35 + 0.45 * d.real();
        fill_circle(marks, o.x + std::sin(a) * o.rx * rad + (is_head ? o.rx * 0.4 : 0), o.y - std::cos(a) * o.ry * rad,
                    (0.9 + 0.8 * d.real()) * z, p.accent);
      }
      break;
    }
    case Pattern::stripes: {
      if (is_head && !r.head_is_body) break;
      // Stripes are triangles 1.5 z wide at the top, placed 3.2 z apart and pointing down to just
      // below the middle. They begin a pixel above the oval, so the clipping below gives them
      // clean upper ends.
      const double step = 3.2 * z;
      for (double x = o.x - o.rx * 0.2; x < o.x + o.rx; x += step)
        fill_polygon(marks, {{x - 0.7 * z, o.top() - 1}, {x + 0.8 * z, o.top() - 1}, {x + 0.3 * z, o.y + o.ry * 0.1}}, p.accent);
      break;
    }
    case Pattern::mask:
      // A pale patch around the face, so the eyes stay readable on it.
      if (!is_head && !r.head_is_body) break;
      fill_ellipse(marks, o.x + r.face_dx, r.eye_y + 1.2 * z, o.rx * 0.72, 3.0 * z, p.belly);
      break;
    case Pattern::two_tone:
      for (int y = 0; y < marks.h; ++y)
        for (int x = 0; x < marks.w; ++x) {
          // t is 0 just above the oval's middle and grows downwards, reaching 1 after 0.9 z rows.
          // Above 0 the accent is solid; between 0 and 1 it is dithered more and more thinly,
          // which softens the seam; beyond 1 the body colour stays.
          const double t = (y + 0.5 - (o.y - o.ry * 0.05)) / (0.9 * z);
          if (t < 0 || (t < 1 && dither_on(x, y, 1 - t))) marks.set(x, y, p.accent);
        }
      break;
  }
  // The two sheets have the same size, so one index serves both. The marks replace the part's
  // pixels in a tone matched to the pixel below.
  for (std::size_t i = 0; i < layer.px.size(); ++i)
    if (alpha_of(layer.px[i]) > 0 && alpha_of(marks.px[i]) > 0)
      layer.px[i] = pattern_tone(layer.px[i], p.body_colour, marks.px[i]);
}

// Draws eyes, cheeks and mouth as pixel rows placed from the scaled rig. The rows themselves do
// not scale; faces from stage 4 on get larger versions of some of them. Hurt and closed eyes
// replace the plan's eye style, keeping only the difference between one eye and two.
void paint_face(Image& img, const Plan& p, const Rig& r, Pose pose) {
  const double fx = r.head.x + r.face_dx, ey = r.eye_y, gap = r.eye_gap;
  const bool big_face = p.stage >= 4;
  const Pixel eye = p.eye;
  // Eyes.
  if (pose == Pose::hurt) {
    if (p.eyes == Eyes::cyclops) {
      put_rows(img, fx, ey, {"k...k", ".k.k.", "..k.."});
    } else {
      put_rows(img, fx - gap, ey, {"k..", ".kk", "k.."});
      put_rows(img, fx + gap, ey, {"..k", "kk.", "..k"});
    }
  } else if (pose == Pose::eyes_closed) {
    if (p.eyes == Eyes::cyclops) {
      // Closed lids sit one pixel lower than open eyes.
      put_rows(img, fx, ey + 1, {"k...k", ".kkk."});
    } else {
      put_rows(img, fx - gap, ey + 1, {"k..k", ".kk."});
      put_rows(img, fx + gap, ey + 1, {"k..k", ".kk."});
    }
  } else {
    switch (p.eyes) {
      case Eyes::dot:
        put_rows(img, fx - gap, ey, {"kk", "kk"});
        put_rows(img, fx + gap, ey, {"kk", "kk"});
        break;
      case Eyes::round:
        put_rows(img, fx - gap, ey, {"wk", "kk", "kk"});
        put_rows(img, fx + gap, ey, {"wk", "kk", "kk"});
        break;
      case Eyes::big:
        put_rows(img, fx - gap, ey, {".kk.", "kwkk", "kkkk", ".kk."});
        put_rows(img, fx + gap, ey, {".kk.", "kwkk", "kkkk", ".kk."});
        break;
      case Eyes::narrow:
        put_rows(img, fx - gap, ey, {"kk.", ".kk"});
        put_rows(img, fx + gap, ey, {".kk", "kk."});
        break;
      case Eyes::glow:
        // Passes the plan's eye colour, which the letter g stands for in these rows.
        put_rows(img, fx - gap, ey, {"kk.", "ggk", ".gg"}, eye);
        put_rows(img, fx + gap, ey, {".kk", "kgg", "gg."}, eye);
        break;
      case Eyes::cyclops:
        if (big_face)
          put_rows(img, fx, ey, {".kkkk.", "kwwwwk", "kkkwwk", "kkkwwk", ".kkkk."});
        else
          put_rows(img, fx, ey, {".kkk.", "kkwwk", "kkwwk", ".kkk."});
        break;
    }
  }
  if (p.cheeks && pose != Pose::hurt) {
    // A cyclops has no second eye to measure from, so its cheeks use a fixed distance; otherwise
    // they sit 1.5 pixels outside the eye centres.
    const double cx = p.eyes == Eyes::cyclops ? 3.5 : gap + 1.5;
    put_rows(img, fx - cx - 0.5, ey + 3, {"cc"});
    put_rows(img, fx + cx + 0.5, ey + 3, {"cc"});
  }
  // Mouth.
  const double my = r.mouth_y;
  // On a muzzle the mouth sits slightly left of its centre, towards the way the creature looks.
  // mouth_y was already taken from the muzzle in base_rig.
  const double mx = p.muzzle ? r.muzzle.x - r.muzzle.rx * 0.1 : fx;
  if (pose == Pose::hurt) {
    put_rows(img, mx, my + 0.5, {".k.k.", "k.k.k"});
  } else if (pose == Pose::mouth_open) {
    if (p.mouth == Mouth::beak)
      put_rows(img, mx, my + 0.5, {"kkkk", "kyyk", "krrk", "kyyk", ".kk."});
    else if (big_face)
      put_rows(img, mx, my + 1, {".kkkk.", "krrrrk", "krpprk", ".kkkk."});
    else
      put_rows(img, mx, my + 1, {".kk.", "krrk", "kppk", ".kk."});
    // Painted after the open mouth, so the tooth lies over its upper edge, left of the middle.
    if (p.mouth == Mouth::fang || p.mouth == Mouth::grin) put_rows(img, mx - (big_face ? 1.5 : 1), my, {"w"});
  } else {
    switch (p.mouth) {
      case Mouth::smile:
        if (big_face)
          put_rows(img, mx, my, {"k..k", ".kk."});
        else
          put_rows(img, mx, my, {"k.k", ".k."});
        break;
      case Mouth::fang: put_rows(img, mx, my, {"kkkk", "w..w"}); break;
      case Mouth::cat: put_rows(img, mx, my, {"k.k.k", ".k.k."}); break;
      case Mouth::grin: put_rows(img, mx, my, {"kkkkk", "kwwwk", ".kkk."}); break;
      case Mouth::beak: put_rows(img, mx, my + 0.5, {"kkkk", "kyyk", ".kk."}); break;
    }
  }
  if (pose == Pose::hurt) {
    // A drop of sweat beside the head.
    const Pt s = r.head.rim(58);
    put_rows(img, s.x + 2, s.y - 1, {".k.", "kbk", "kwk", ".k."});
  }
}

}  // namespace vpet::monster

namespace vpet::monster {

namespace {

// Tests a point against the oval, the rim included. Both radii must be above zero, as they are
// divided by.
bool in_oval(const Oval& o, double x, double y) {
  const double dx = (x - o.x) / o.rx, dy = (y - o.y) / o.ry;
  return dx * dx + dy * dy <= 1.0;
}

}  // namespace

void paint_mane(Image& img, const Plan& p, const Rig& r) {
  // Fanned back from the crown of the head over the nape: the creature
  // looks left, so the mane sweeps right.
  const Oval& h = r.head;
  const int n = p.stage == 6 ? 5 : 4;
  const double len = h.ry * (p.stage == 6 ? 0.95 : 0.8);
  // Painted from the nape up, so the tuft at the crown ends on top. Four tufts stand at 28, 54, 80
  // and 106 degrees, and the first and last are shorter to round off the fan.
  for (int i = n - 1; i >= 0; --i) {
    const double a = 28 + 78.0 * i / (n - 1);  // degrees from straight up, towards the back
    const Pt base0 = h.rim(a - 11), base1 = h.rim(a + 11), mid = h.rim(a);
    const double l = len * (i == 0 || i == n - 1 ? 0.8 : 1.0);
    const Pt tip{mid.x + std::sin((a + 14) * deg) * l, mid.y - std::cos((a + 14) * deg) * l};
    // Tips are turned 14 degrees farther than their bases, which sweeps the hair back. The last
    // corner is the head's centre, so the head painted next leaves no gap at the roots.
    fill_polygon(img, {base0, tip, base1, {h.x, h.y}}, i % 2 ? shade(p.accent, 0.2) : p.accent);
  }
}

// Paints armour shaped to the kind of body, after the body itself and before a quadruped's near
// legs and the arms, which therefore lie over it. `edge` and `low` are the plate colour made
// lighter and darker for its lit and shaded borders.
void paint_armour(Image& img, const Plan& p, const Rig& r) {
  const Oval& b = r.body;
  const Pixel plate = p.armour_colour, edge = shade(plate, 0.4), low = shade(plate, -0.25);
  switch (p.body) {
    case Body::biped: {
      // A breastplate with a ridge down its middle and two rivets.
      const double cx = b.x - b.rx * 0.12, cy = b.y + b.ry * 0.02, a = b.rx * 0.62, h = b.ry * 0.72;
      fill_polygon(img, {{cx - a, cy - h}, {cx - a * 0.3, cy - h * 0.78}, {cx + a * 0.3, cy - h * 0.78}, {cx + a, cy - h},
                         {cx + a * 0.92, cy + h * 0.28}, {cx, cy + h}, {cx - a * 0.92, cy + h * 0.28}},
                   plate);
      line(img, int(cx), int(cy - h * 0.7), int(cx), int(cy + h * 0.85), edge);
      fill_polygon(img, {{cx + a * 0.15, cy + h * 0.45}, {cx + a * 0.85, cy + h * 0.2}, {cx + a * 0.85, cy - h * 0.2}}, low);
      for (double sx : {-0.55, 0.55}) img.set(int(cx + sx * a), int(cy - h * 0.5), pal::white);
      break;
    }
    case Body::quadruped: {
      // Barding over the back: a plate that follows the body's top, lined
      // along its lower edge.
      std::vector<Pt> band;
      for (int i = 0; i <= 10; ++i) band.push_back(b.rim(-62 + 124.0 * i / 10));
      // The lower edge is walked backwards so that the polygon closes as a band; in the same
      // direction as the upper edge its sides would cross.
      for (int i = 10; i >= 0; --i) {
        const Pt q = b.rim(-62 + 124.0 * i / 10);
        band.push_back({b.x + (q.x - b.x) * 0.62, b.y + (q.y - b.y) * 0.5});
      }
      fill_polygon(img, band, plate);
      for (int i = 1; i < 5; ++i) {
        // The four studs fall at -30, -10, 10 and 30 degrees, and are drawn two pixels below the
        // rim.
        const Pt q = b.rim(-50 + 100.0 * i / 5);
        img.set(int(q.x), int(q.y + 2), edge);
      }
      for (int i = 0; i <= 10; ++i) {
        const Pt q = b.rim(-62 + 124.0 * i / 10);
        blend(img, int(b.x + (q.x - b.x) * 0.62), int(b.y + (q.y - b.y) * 0.5), low);
      }
      break;
    }
    default: {
      // A girdle of plates round the middle, studded.
      const double y0 = b.y + b.ry * 0.12, y1 = b.y + b.ry * 0.42;
      for (int y = int(y0); y <= int(y1); ++y)
        for (int x = int(b.x - b.rx); x <= int(b.x + b.rx); ++x)
          if (in_oval(b, x + 0.5, y + 0.5)) img.set(x, y, y == int(y0) ? edge : (y == int(y1) ? low : plate));
      for (double x = b.x - b.rx + 2.5; x < b.x + b.rx - 1.5; x += 4)
        if (in_oval(b, x, (y0 + y1) / 2)) img.set(int(x), int((y0 + y1) / 2), pal::white);
      break;
    }
  }
}

void paint_pauldron(Image& img, const Plan& p, const Rig& r) {
  // paint_rig calls this for any armoured creature, but the cap is shaped for a biped's shoulder,
  // so other bodies leave the layer empty.
  if (p.body != Body::biped) return;
  const Pt s = r.shoulder_l;
  const double rx = 2.8 * r.z, ry = 2.3 * r.z;
  std::vector<Pt> cap;
  for (int i = 0; i <= 12; ++i) {
    // Walks the cap from its left end over the top to its right end; the two points added
    // afterwards close it underneath. It is painted after the arms, so it covers the top of the
    // left one.
    const double a = std::numbers::pi * i / 12;
    cap.push_back({s.x - rx * std::cos(a), s.y + 0.8 - ry * std::sin(a)});
  }
  cap.push_back({s.x + rx * 0.8, s.y + 1.8});
  cap.push_back({s.x - rx * 0.8, s.y + 1.8});
  fill_polygon(img, cap, p.armour_colour);
  if (p.stage == 6) fill_polygon(img, {{s.x - 1.2, s.y - ry + 1.2}, {s.x - 2.6, s.y - ry - 2.6}, {s.x + 0.6, s.y - ry + 0.8}}, shade(p.armour_colour, 0.3));
  img.set(int(s.x - rx * 0.35), int(s.y - ry * 0.4), pal::white);
}

void paint_crown(Image& img, const Plan& p, const Rig& r) {
  // These tops are painted in front of the head just before the crown and stand where it would go.
  // Ears, flame, fin and crest lie behind the head and can share it with a crown.
  switch (p.top) {
    case Top::horn:
    case Top::twin_horns:
    case Top::ram_horns:
    case Top::antennae:
    case Top::sprout: return;  // the brow is taken
    default: break;
  }
  const Oval& h = r.head;
  // The base sits 1.6 fz below the head's top, so the crown rests on the head instead of balancing
  // on its edge. The middle point is the highest: at fz 1 it rises 3.25 above the base, 1.65 above
  // the head.
  const double cx = h.x + r.face_dx * 0.6, w = std::max(3.5, h.rx * 0.5), base = h.top() + 1.6 * r.fz;
  const double tall = 2.6 * r.fz;
  fill_polygon(img, {{cx - w, base}, {cx - w, base - tall}, {cx - w * 0.5, base - tall * 0.45}, {cx, base - tall * 1.25},
                     {cx + w * 0.5, base - tall * 0.45}, {cx + w, base - tall}, {cx + w, base}},
               pal::gold);
  for (double x = cx - w + 1; x < cx + w - 0.5; x += 1) img.set(int(x), int(base - 1), pal::gold_dark);
  img.set(int(cx), int(base - tall * 0.6), pal::red);
  img.set(int(cx - w + 0.5), int(base - tall + 0.5), pal::gold_light);
}

void paint_aura(Image& img, const Plan& p, int pose) {
  // A copy of the creature from before any glow, so the light and motes painted below are not
  // taken for parts of its body.
  const Image src = img;
  const int W = img.w, H = img.h;
  auto solid = [&](int x, int y) { return src.in(x, y) && alpha_of(src.at(x, y)) >= 128; };
  int left = W, right = -1, top = H, bottom = -1;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (solid(x, y)) left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  // With no solid pixel there is no outline to glow from, and the bounds would be meaningless to
  // the motes.
  if (right < 0) return;
  // Three steps of glow out from the outline: each solid pixel lights the
  // clear pixels round it, the nearest step winning.
  std::vector<int> glow(std::size_t(W) * H, 0);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (!solid(x, y)) continue;
      for (int j = -3; j <= 3; ++j)
        for (int i = -3; i <= 3; ++i) {
          const int gx = x + i, gy = y + j;
          // Leaves a free border of one pixel at the top and sides and two rows at the bottom.
          if (gx < 1 || gx >= W - 1 || gy < 1 || gy >= H - 2) continue;
          const int d2 = i * i + j * j;
          // Strength falls with squared distance: a diagonal neighbour has 2 and gets 120, an
          // offset of 2 and 1 has 5 and gets 72, 3 and 1 has 10 and gets 34, while 3 and 2 has 13
          // and gets nothing.
          const int a = d2 <= 2 ? 120 : (d2 <= 5 ? 72 : (d2 <= 10 ? 34 : 0));
          int& g = glow[std::size_t(gy) * W + gx];
          g = std::max(g, a);
        }
    }
  for (int y = 1; y < H - 2; ++y)
    for (int x = 1; x < W - 1; ++x) {
      const int a = glow[std::size_t(y) * W + x];
      // Fills only fully clear pixels, so soft edges of the creature keep their own colour.
      if (a && alpha_of(src.at(x, y)) == 0) img.set(x, y, with_alpha(p.aura_colour, a));
    }
  // Motes rise through the glow, a little higher in each pose.
  Dice dice(hash_combine(0x6d6f7465u, std::uint32_t(p.species)));
  for (int i = 0; i < 6; ++i) {
    const int x = dice.range(std::max(1, left - 2), std::min(W - 2, right + 2));
    const int span = std::max(1, bottom - top);
    // Each pose step lifts a mote by two rows, and one that passes the top comes back at the
    // bottom. With span 20 and a roll of 5, poses 1, 2 and 3 give offsets 3, 1 and 19. The span is
    // at least 1, so the remainder is defined even for a creature one row high.
    const int y = top + (dice.range(0, span) + span - pose * 2) % span;
    // Skips motes near the edges or over the creature. Both rolls are made before this test, so a
    // skipped mote does not shift the ones after it.
    if (y < 1 || y >= H - 3 || alpha_of(src.at(x, y)) != 0) continue;
    img.set(x, y, with_alpha(i % 2 ? pal::white : shade(p.aura_colour, 0.5), 230));
  }
}

}  // namespace vpet::monster
