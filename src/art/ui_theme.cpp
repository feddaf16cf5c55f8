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

namespace {

// How deep (x, y) lies inside a rounded rectangle filling the image: 0 on
// its outermost pixels, growing inwards; negative outside.
double depth(const Image& img, int x, int y, int r) {
  if (x < 0 || y < 0 || x >= img.w || y >= img.h) return -1;
  const int cx = std::clamp(x, r, img.w - 1 - r), cy = std::clamp(y, r, img.h - 1 - r);
  if (cx != x && cy != y) return r - std::hypot(double(x - cx), double(y - cy)) + 0.02;
  return std::min({x, y, img.w - 1 - x, img.h - 1 - y});
}

bool in_round(const Image& img, int x, int y, int r) { return depth(img, x, y, r) >= 0; }

bool on_rim(const Image& img, int x, int y, int r) {
  return in_round(img, x, y, r) && (!in_round(img, x - 1, y, r) || !in_round(img, x + 1, y, r) ||
                                    !in_round(img, x, y - 1, r) || !in_round(img, x, y + 1, r));
}

}  // namespace

void paint_button(Image& half, const Theme& t, Pixel face, Pixel face_low, ButtonState state, int radius) {
  const int w = half.w, h = half.h;
  const bool pressed = state == ButtonState::pressed, hover = state == ButtonState::hover;
  // A raised button stands on a lip of its own darker colour; pressed, it
  // sinks onto it.
  const int lip = pressed ? 1 : 3;
  if (hover) face = shade(face, 0.16), face_low = shade(face_low, 0.12);
  if (pressed) face = shade(face, -0.12), face_low = shade(face_low, -0.12);
  const Pixel lip_c = shade(face_low, -0.3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!in_round(half, x, y, radius)) continue;
      if (on_rim(half, x, y, radius)) {
        half.set(x, y, pal::ink);
        continue;
      }
      // A stepped gradient, as pixel art shades: four flat bands.
      const double f = double(y) / std::max(1, h - 1 - lip);
      Pixel c = mix(face, face_low, std::floor(std::min(f, 0.999) * 4) / 3);
      if (y >= h - 1 - lip) c = lip_c;
      half.set(x, y, c);
    }
  if (t.neon) {
    // A neon line round the face, brighter under the pointer, dim when pressed.
    const int a = pressed ? 120 : (hover ? 255 : 190);
    for (int y = 1; y < h - 1 - lip; ++y)
      for (int x = 1; x < w - 1; ++x)
        if (in_round(half, x, y, radius) && !on_rim(half, x, y, radius) &&
            (on_rim(half, x - 1, y, radius) || on_rim(half, x + 1, y, radius) || on_rim(half, x, y - 1, radius) ||
             y == h - 2 - lip))
          half.set(x, y, mix(half.at(x, y), t.edge, a / 255.0));
    if (hover)
      for (int x = radius; x < w - radius; ++x) blend(half, x, 2, with_alpha(t.edge, 90));
  } else if (!pressed) {
    // Light from the top left: a light line under the top edge and a glint.
    for (int x = radius; x < w - radius; ++x) half.set(x, 1, mix(face, t.edge, 0.55));
    for (int y = radius; y < h - lip - radius; ++y) half.set(1, y, mix(face, t.edge, 0.3));
    half.set(radius / 2 + 2, 2, t.edge);
    half.set(radius / 2 + 3, 2, t.edge);
    half.set(radius / 2 + 2, 3, t.edge);
  } else {
    // Pressed: the top edge is in the shadow of the rim.
    for (int x = radius; x < w - radius; ++x) half.set(x, 1, shade(face, -0.25));
  }
}

void paint_button_sheen(Image& half, const Theme& t, int radius) {
  const int w = half.w, h = half.h;
  for (int y = 2; y < h / 2; ++y)
    for (int x = 2; x < w - 2; ++x)
      if (in_round(half, x, y, radius) && !on_rim(half, x, y, radius) && x > 2 + radius / 2 && x < w - 3 - radius / 2)
        half.set(x, y, rgba(255, 255, 255, t.neon ? 14 : 34));
  if (t.neon)
    for (int x = radius + 2; x < w - radius - 2; ++x) half.set(x, 1, with_alpha(t.edge, 140));
}

void paint_panel(Image& half, const Theme& t, int radius, bool with_fill) {
  const int w = half.w, h = half.h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!in_round(half, x, y, radius)) continue;
      // Ink, a rim two pixels wide lit on its upper left, ink again, then the fill.
      const int ring = on_rim(half, x, y, radius) ? 0 : std::max(1, int(depth(half, x, y, radius) + 0.5));
      if (ring == 0) {
        half.set(x, y, pal::ink);
      } else if (ring <= 2) {
        Pixel c = x + y < (w + h) / 2 ? t.rim : t.rim_dark;
        if (t.neon && ring == 2) c = t.edge;
        half.set(x, y, c);
      } else if (ring == 3) {
        half.set(x, y, pal::ink);
      } else if (with_fill) {
        const double f = double(y) / std::max(1, h - 1);
        Pixel c = mix(t.panel, t.panel_low, std::floor(std::min(f, 0.999) * 6) / 5);
        // A faint texture: dots on the bright look, a grid on the dark one.
        if (t.neon ? (x % 12 == 0 || y % 12 == 0) : (x % 8 == 0 && y % 8 == 0)) c = mix(c, t.neon ? t.edge : pal::white, 0.07);
        half.set(x, y, c);
      }
    }
}

void place_doubled(Image& frame, const Image& half, int x, int y) { blit(frame, scale_up(half, 2), x, y); }

}  // namespace vpet::ui_art
