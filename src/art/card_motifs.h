#pragma once
#include <initializer_list>
#include <string_view>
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

// --- The pen ---------------------------------------------------------------------
// Where a motif is painted: an image, and the zoom and offset that take the
// motif's 48 x 48 design grid to the image's texels. The lane sprites are
// painted at zoom 1 with no offset, which is exactly the plain toolkit; the
// card pictures paint the same motif larger to fill the card's window,
// with its shapes enlarged and its outline and light kept one texel fine.
class Pen {
 public:
  explicit Pen(Image& img, double zoom = 1, double ox = 0, double oy = 0) : img_(img), z_(zoom), ox_(ox), oy_(oy) {}
  Image& image() const { return img_; }
  double zoom() const { return z_; }
  bool plain() const { return z_ == 1 && ox_ == 0 && oy_ == 0; }
  // Texel coordinates of a design point, and a length in texels.
  double tx(double x) const { return x * z_ + ox_; }
  double ty(double y) const { return y * z_ + oy_; }
  double len(double d) const { return d * z_; }
  // A pen over another image of the same size and the same transform.
  Pen over(Image& other) const { return Pen(other, z_, ox_, oy_); }
  // The texel holding a design point.
  int texel_x(double x) const;
  int texel_y(double y) const;
  // Runs f(x, y, texel) on every texel of the image, x and y the design
  // point at the texel's centre (at zoom 1, the pixel's x + 0.5).
  template <class F>
  void each(F f) const {
    for (int Y = 0; Y < img_.h; ++Y)
      for (int X = 0; X < img_.w; ++X) f((X + 0.5 - ox_) / z_, (Y + 0.5 - oy_) / z_, img_.px[std::size_t(Y) * img_.w + X]);
  }
  // Sets every texel of design cell (x, y) (at zoom 1, the pixel).
  void set(int x, int y, Pixel c) const;

 private:
  Image& img_;
  double z_, ox_, oy_;
};

// The toolkit's shapes through a pen, coordinates in the design grid.
void fill_polygon(const Pen& p, const std::vector<paint::Pt>& pts, Pixel c);
void fill_ellipse(const Pen& p, double cx, double cy, double rx, double ry, Pixel c);
void fill_circle(const Pen& p, double cx, double cy, double r, Pixel c);
void fill_ellipse_lit(const Pen& p, double cx, double cy, double rx, double ry, Pixel base);
void ellipse_outline(const Pen& p, double cx, double cy, double rx, double ry, Pixel c);
void thick_line(const Pen& p, double x0, double y0, double x1, double y1, double width, Pixel c);
void line(const Pen& p, int x0, int y0, int x1, int y1, Pixel c);
void fill_rect(const Pen& p, int x, int y, int w, int h, Pixel c);
void fill_round_rect(const Pen& p, int x, int y, int w, int h, int radius, Pixel c);
void blend(const Pen& p, int x, int y, Pixel c);
void draw_rows(const Pen& p, int x, int y, std::initializer_list<std::string_view> rows,
               std::initializer_list<paint::Key> key);

// --- Finishing -----------------------------------------------------------------
// Outlines the opaque picture in ink, lights it from the top left and lays
// the soft layer (glows, trails, sparks at low alpha) beneath it.
void finish(const Pen& img, const Pen& soft, bool shade = true);
// A soft round glow in the soft layer: alpha falls from `alpha` at the
// centre to 0 at radius r, in stepped rings as pixel art draws light.
void glow(const Pen& soft, double cx, double cy, double r, Pixel c, int alpha = 150);
// A four-point twinkle of `r` arms.
void twinkle(const Pen& img, int x, int y, int r, Pixel c);
// Speed streaks behind a moving picture, drifting left with the loop.
void streaks(const Pen& soft, const Motif& m, double x_right, double y0, double y1, int count, Pixel c);

// --- Groups ------------------------------------------------------------------------
// Each paints the motifs it owns and answers whether it did.
bool paint_attack_motif(const Pen& img, const Pen& soft, const Motif& m);
bool paint_guard_motif(const Pen& img, const Pen& soft, const Motif& m);
bool paint_speed_motif(const Pen& img, const Pen& soft, const Motif& m);
bool paint_magic_motif(const Pen& img, const Pen& soft, const Motif& m);
// Any motif: the group that owns it, or an element orb.
void paint_motif(const Pen& img, const Pen& soft, const Motif& m);
// The motif of frame `frame` of a run: its loop position and its tones.
Motif motif_of(const CardArtRange& r, int frame);

}  // namespace vpet::card_art
