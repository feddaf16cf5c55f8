#pragma once
#include <vector>

#include "art/card_art_table.h"
#include "art/paint.h"

// Shared pieces of the card art painters. Every picture flies to the right
// (the battle mirrors it for the other side), sits centred on the frame's
// origin, and is sized by the lanes it covers: a lane is 64 px and the
// battle draws the art three times as large, so one lane holds about 21 art
// pixels and the picture of a three-lane card fills the frame.
namespace vpet::card_art {

inline constexpr int frame_size = 48;
inline constexpr double mid = 24.0;  // the frame's centre, its origin

// Five tones of an element, from the shadow to the glint; `mid` is the
// element's own colour of the game's tables.
struct Tones {
  Pixel deep, dark, mid, light, glint;
};
Tones tones_of(int element);

// One frame to paint: frame k of a run of n, t = k / n going once round
// the loop, in the tones of the card's two elements (b repeats a for a card
// with one element).
struct Motif {
  const CardArtRange* range = nullptr;
  int k = 0, n = 1;
  double t = 0;
  Tones a{}, b{};
  // sin and cos of the loop's angle with a phase offset in turns, so that
  // every animation closes its loop.
  double wave(double phase = 0) const;
  double cwave(double phase = 0) const;
};

// --- Geometry ------------------------------------------------------------------
std::vector<paint::Pt> rotated(std::vector<paint::Pt> pts, double cx, double cy, double degrees);
std::vector<paint::Pt> translated(std::vector<paint::Pt> pts, double dx, double dy);
std::vector<paint::Pt> star(double cx, double cy, double r_out, double r_in, int points, double turn_deg);
// A flame tongue from its base (bx, by) to its tip, `w` wide at the base.
std::vector<paint::Pt> tongue(double bx, double by, double tip_x, double tip_y, double w);

// --- Finishing -----------------------------------------------------------------
// Outlines the opaque picture in ink, lights it from the top left and lays
// the soft layer (glows, trails, sparks at low alpha) beneath it.
void finish(Image& img, const Image& soft, bool shade = true);
// A soft round glow in the soft layer: alpha falls from `alpha` at the
// centre to 0 at radius r, in stepped rings as pixel art draws light.
void glow(Image& soft, double cx, double cy, double r, Pixel c, int alpha = 150);
// A four-point twinkle of `r` arms.
void twinkle(Image& img, int x, int y, int r, Pixel c);
// Speed streaks behind a moving picture, drifting left with the loop.
void streaks(Image& soft, const Motif& m, double x_right, double y0, double y1, int count, Pixel c);

// --- Groups ------------------------------------------------------------------------
// Each paints the motifs it owns and answers whether it did.
bool paint_attack_motif(Image& img, Image& soft, const Motif& m);
bool paint_guard_motif(Image& img, Image& soft, const Motif& m);
bool paint_speed_motif(Image& img, Image& soft, const Motif& m);
bool paint_magic_motif(Image& img, Image& soft, const Motif& m);

}  // namespace vpet::card_art
