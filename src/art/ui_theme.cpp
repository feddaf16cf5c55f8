#include "art/ui_theme.h"

#include <algorithm>
#include <cmath>

namespace vpet::ui_art {

using namespace paint;

const Theme& theme(int look) {
  static const Theme looks[2] = {
      {rgb(66, 104, 172), rgb(50, 78, 142), rgb(255, 246, 224), rgb(206, 188, 160), rgb(255, 166, 52),
       rgb(222, 110, 28), rgb(96, 200, 84), rgb(48, 146, 72), rgb(104, 160, 236), rgb(60, 104, 196),
       rgb(255, 255, 255), rgba(20, 26, 56, 110), false},
      {rgb(30, 32, 46), rgb(20, 22, 32), rgb(58, 64, 88), rgb(38, 42, 60), rgb(50, 56, 80), rgb(34, 38, 56),
       rgb(44, 76, 84), rgb(28, 50, 58), rgb(46, 50, 70), rgb(32, 34, 50), rgb(0, 210, 255), rgba(0, 0, 0, 120),
       true},
  };
  return looks[look == theme_dark ? 1 : 0];
}

// --- Shapes ---------------------------------------------------------------------------

int Shape::ring(int x, int y) const {
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  const int side = std::min({x, y, w - 1 - x, h - 1 - y});
  if (cut) {
    // Cut corners: the diagonal distance, in steps of one pixel across and
    // down, so a 45-degree edge is an even staircase.
    const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
    const int diag = dx + dy - r;
    return diag < 0 ? -1 : std::min(side, diag);
  }
  const int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
  if (cx != x && cy != y) {
    const double d = r - std::hypot(double(x - cx), double(y - cy)) + 0.02;
    return d < 0 ? -1 : int(d);
  }
  return side;
}

int Shape::face_light(int x, int y) const {
  // Which side is nearest: the top and left catch the light.
  const int dl = x, dr = w - 1 - x, dt = y, db = h - 1 - y;
  const int near_lit = std::min(dl, dt), near_dark = std::min(dr, db);
  if (near_lit < near_dark) return 1;
  if (near_dark < near_lit) return -1;
  return 0;
}

Shape shape_of(const Theme& t, int w, int h, int radius) { return Shape{w, h, radius, t.neon}; }

namespace {

// The pattern of a look's panels: diamond dots on the bright look, a
// circuit grid with nodes on the dark one. `on` how strongly to show it.
Pixel patterned(const Theme& t, Pixel c, int x, int y) {
  if (t.neon) {
    if (x % 24 == 0 && y % 24 == 0) return mix(c, t.edge, 0.22);
    if ((x % 12 == 0 && y % 2 == 0) || (y % 12 == 0 && x % 2 == 0)) return mix(c, t.edge, 0.07);
    return c;
  }
  if ((x + y) % 10 == 0 && (x - y + 1000) % 20 == 0) return mix(c, pal::white, 0.12);
  if ((x + y + 5) % 10 == 0 && (x - y + 1005) % 20 == 0) return mix(c, pal::white, 0.05);
  return c;
}

}  // namespace

void paint_button(Image& half, const Theme& t, Pixel face, Pixel face_low, ButtonState state, int radius) {
  const int w = half.w, h = half.h;
  const bool pressed = state == ButtonState::pressed, hover = state == ButtonState::hover;
  // A raised button stands on a lip of its own darker colour; pressed, it
  // sinks onto it, its top edge two pixels lower.
  const int sink = pressed ? 2 : 0, lip = pressed ? 1 : 3;
  if (hover) face = shade(face, 0.14), face_low = shade(face_low, 0.1);
  if (pressed) face = shade(face, -0.1), face_low = shade(face_low, -0.1);
  const Pixel lip_c = shade(face_low, -0.42), lip_light = shade(face_low, -0.2);
  const Shape whole{w, h - sink, radius, t.neon};
  const int face_h = h - sink - lip;  // the face's rows, from the top of the shape
  const Shape top{w, face_h, radius, t.neon};
  for (int y = 0; y < h - sink; ++y)
    for (int x = 0; x < w; ++x) {
      const int ring = whole.ring(x, y);
      if (ring < 0) continue;
      const int Y = y + sink;
      if (ring == 0) {
        half.set(x, Y, pal::ink);
        continue;
      }
      if (y >= face_h - 1) {
        // The lip: its top meets the face in a dark seam, a glint of
        // reflected light runs along its foot.
        const bool seam = y == face_h - 1;
        half.set(x, Y, seam ? shade(lip_c, -0.35) : (y == h - sink - 2 ? lip_light : lip_c));
        continue;
      }
      // The face: four flat bands from top to bottom.
      const double f = double(y) / std::max(1, face_h - 2);
      Pixel c = mix(face, face_low, std::floor(std::min(f, 0.999) * 4) / 3);
      const int fr = top.ring(x, y);
      if (t.neon) {
        if (y % 3 == 2) c = shade(c, -0.05);  // scan lines
      } else if (!pressed && y >= 2 && y < face_h * 2 / 5 && fr >= 2) {
        c = mix(c, pal::white, y < 4 ? 0.3 : 0.2);  // gloss over the face's top
      }
      if (fr == 1) {
        const int l = top.face_light(x, y);
        if (t.neon) c = mix(c, t.edge, pressed ? 0.35 : (hover ? 0.95 : 0.7));
        else if (pressed) c = l > 0 ? shade(c, -0.22) : c;
        else c = l > 0 ? mix(c, t.edge, 0.55) : (l < 0 ? shade(c, -0.12) : c);
      }
      half.set(x, Y, c);
    }
  if (t.neon) {
    // The neon edge lights the lip below it.
    const int y = h - 2;
    for (int x = radius + 1; x < w - radius - 1; ++x) blend(half, x, y, with_alpha(t.edge, pressed ? 60 : 130));
    if (hover)
      for (int x = radius + 2; x < w - radius - 2; ++x) blend(half, x, sink + 2, with_alpha(t.edge, 80));
  } else if (!pressed) {
    // A glint in the upper left corner.
    const int gx = std::max(2, radius / 2 + 1), gy = 2;
    half.set(gx, gy, t.edge);
    half.set(gx + 1, gy, t.edge);
    half.set(gx, gy + 1, t.edge);
  }
}

void paint_button_sheen(Image& half, const Theme& t, int radius) {
  const Shape sh = shape_of(t, half.w, half.h, radius);
  for (int y = 2; y < half.h / 2; ++y)
    for (int x = 2; x < half.w - 2; ++x)
      if (sh.ring(x, y) >= 2 && x > 2 + radius / 2 && x < half.w - 3 - radius / 2)
        half.set(x, y, rgba(255, 255, 255, t.neon ? 14 : 34));
  if (t.neon)
    for (int x = radius + 2; x < half.w - radius - 2; ++x) half.set(x, 1, with_alpha(t.edge, 140));
}

namespace {

// The corner pieces and the marks on the middle of the long sides, over the
// rim: the nine-slice frame's corner and edge tiles.
void frame_ornaments(Image& half, const Theme& t, int radius) {
  const int w = half.w, h = half.h;
  const Shape sh = shape_of(t, w, h, radius);
  const int s = radius + 7;  // a corner piece's reach along each side
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
      if (dx >= s || dy >= s) continue;
      const int ring = sh.ring(x, y);
      if (ring < 1 || ring > 3) continue;
      if (t.neon) {
        // Neon along the cut and a short bracket down each side from it.
        const bool on_cut = dx + dy - radius <= 3;
        if (on_cut || ring == 1) half.set(x, y, on_cut && ring == 2 ? pal::white : t.edge);
      } else {
        half.set(x, y, ring == 1 ? pal::gold_light : (ring == 2 ? pal::gold : pal::gold_dark));
      }
    }
  for (int cy = 0; cy < 2; ++cy)
    for (int cx = 0; cx < 2; ++cx) {
      auto X = [&](int i) { return cx ? w - 1 - i : i; };
      auto Y = [&](int j) { return cy ? h - 1 - j : j; };
      if (t.neon) {
        // A node where the bracket ends on each side.
        half.set(X(s), Y(1), pal::white);
        half.set(X(1), Y(s), pal::white);
      } else {
        // A rivet in the cap, and ink where the cap ends on the rim.
        const int r = std::max(2, radius / 3 + 1);
        half.set(X(r + 1), Y(r + 1), pal::white);
        half.set(X(r + 2), Y(r + 1), pal::gold_light);
        half.set(X(r + 1), Y(r + 2), pal::gold_light);
        half.set(X(r + 2), Y(r + 2), pal::gold_dark);
        for (int k = 1; k <= 3; ++k) half.set(X(s), Y(k), pal::ink), half.set(X(k), Y(s), pal::ink);
      }
    }
  // The middle of the top and the bottom: a gold stud, or a neon dash with ticks.
  for (int y : {1, h - 4})
    for (int x = w / 2 - 6; x <= w / 2 + 6; ++x)
      for (int k = 0; k < 3; ++k) {
        if (t.neon) {
          if (k == 1) half.set(x, y + k, (x - w / 2) % 4 == 0 ? pal::white : t.edge);
        } else {
          const bool end = x == w / 2 - 6 || x == w / 2 + 6;
          half.set(x, y + k, end ? pal::ink : (k == 0 ? pal::gold_light : (k == 1 ? pal::gold : pal::gold_dark)));
        }
      }
}

}  // namespace

void paint_panel(Image& half, const Theme& t, int radius, bool with_fill) {
  const int w = half.w, h = half.h;
  const Shape sh = shape_of(t, w, h, radius);
  constexpr int fw = panel_frame_width;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int ring = sh.ring(x, y);
      if (ring < 0) continue;
      const int l = sh.face_light(x, y);
      Pixel c = 0;
      switch (std::min(ring, fw)) {
        case 0: c = pal::ink; break;
        case 1: c = l > 0 ? mix(t.rim, pal::white, t.neon ? 0.18 : 0.45) : t.rim_dark; break;  // the rim's lit outer edge
        case 2: c = l > 0 ? t.rim : mix(t.rim, t.rim_dark, 0.5); break;
        case 3: c = t.neon ? t.edge : (l > 0 ? t.rim_dark : shade(t.rim_dark, 0.25)); break;  // its inner bevel
        case 4: c = pal::ink; break;
        default: {
          if (!with_fill) break;
          const double f = double(y) / std::max(1, h - 1);
          c = patterned(t, mix(t.panel, t.panel_low, std::floor(std::min(f, 0.999) * 6) / 5), x, y);
          break;
        }
      }
      // The rim casts a shadow inwards from its top and left.
      if (ring >= fw && ring < fw + 3) {
        const int d = ring - fw;
        const bool near_lit = std::min(x, y) <= std::min(w - 1 - x, h - 1 - y);
        const int a = near_lit ? (d == 0 ? 110 : (d == 1 ? 60 : 28)) : (d == 0 ? 50 : 0);
        if (a) c = c ? mix(c, pal::ink, a / 255.0) : rgba(0, 0, 0, a);
      }
      if (c) half.set(x, y, c);
    }
  frame_ornaments(half, t, radius);
}

void place_doubled(Image& frame, const Image& half, int x, int y) { blit(frame, scale_up(half, 2), x, y); }

}  // namespace vpet::ui_art
