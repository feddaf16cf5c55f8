#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/runtime/text_width_cache.h"
#include "platform/sheets.h"

namespace vpet::rt {

// --- text layout, shared by both backends so a text measured in a test lays
// out exactly as it is drawn on screen

// The lines of a text broken at "\n" (an empty text is one empty line).
std::vector<std::string> split_lines(const std::string& s);
// The lines of a text broken at "\n" and, when w > 0, wrapped at spaces so
// that each line fits in width w. A word wider than w stands alone on its
// line, unbroken. Spaces inside a line are kept; those at a wrap are dropped.
std::vector<std::string> wrap_text(const TextMetrics& m, int font, const std::string& s, double w);
// Distance between line tops: `sep`, or the font's own line height when sep < 0.
double line_pitch(const TextMetrics& m, int font, double sep);

// One line of a laid-out text: its top-left corner relative to the text's
// anchor, before the text's scale and rotation (which turn about the anchor).
struct TextLine {
  std::string text;
  double dx = 0, dy = 0;
  double w = 0;
};
// Each line aligned horizontally by its own width; the block aligned
// vertically by its height (lines x pitch).
std::vector<TextLine> layout_text(const TextMetrics& m, const TextCmd& c);

// Frame `frame` of a sheet with `frames` frames: floor, then modulo, never
// negative; 0 for NaN or infinity. An instance's animation wraps this way.
int resolve_frame(double frame, int frames);
// Frame `frame` of a sheet with `frames` frames, floored, or -1 when it is
// not one of the sheet's frames (below 0, past the last, NaN or infinite).
int frame_in_sheet(double frame, int frames);

// The drawing front end the game calls. It keeps the current colour,
// alpha, font and alignment (widgets read them back), resolves every call
// against the sheet catalogue and hands finished commands to the backend.
class Graphics {
 public:
  Graphics(Canvas& canvas, const SheetSource& sheets) : c_(canvas), sheets_(sheets) {}

  Canvas& canvas() { return c_; }
  const SheetSource& sheets() const { return sheets_; }

  // --- state
  void set_colour(Colour c) { colour_ = c; }
  Colour colour() const { return colour_; }
  void set_alpha(double a) { alpha_ = a; }
  double alpha() const { return alpha_; }
  void set_font(int f) { font_ = f; }
  int font() const { return font_; }
  void set_halign(HAlign h) { halign_ = h; }
  HAlign halign() const { return halign_; }
  void set_valign(VAlign v) { valign_ = v; }
  VAlign valign() const { return valign_; }
  void set_blend(BlendMode m);
  BlendMode blend() const { return blend_; }

  // --- sprites (the frame is floored; floor of a real).
  // An unknown sheet, or a frame that is not one of the sheet's, draws
  // nothing and logs one line, once per sheet, so no number that reaches a
  // draw reads past a sheet.
  // draw_sprite draws untinted at the current alpha.
  void draw_sprite(int sheet, double frame, double x, double y);
  void draw_sprite_ext(int sheet, double frame, double x, double y, double xscale, double yscale, double angle,
                       Colour colour, double alpha);
  // A part of a frame from its top-left (left, top, w, h in frame pixels);
  // clipped to the frame, nothing for a size of 0 or less.
  void draw_sprite_part_ext(int sheet, double frame, double left, double top, double w, double h, double x, double y,
                            double xscale, double yscale, Colour colour, double alpha);
  // Sizes and offsets of a sheet; 0 for an unknown sheet.
  int sprite_width(int sheet) const;
  int sprite_height(int sheet) const;
  int sprite_frames(int sheet) const;
  int sprite_xoffset(int sheet) const;
  int sprite_yoffset(int sheet) const;

  // --- shapes (current colour and alpha)
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
  void draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3, Colour c4,
                             bool outline);
  void draw_circle(double x, double y, double r, bool outline);
  void draw_line_width(double x1, double y1, double x2, double y2, double w);
  void draw_line(double x1, double y1, double x2, double y2) { draw_line_width(x1, y1, x2, y2, 1); }
  void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline);

  // --- text (current font, alignment, colour and alpha)
  void draw_text(double x, double y, const std::string& s);
  void draw_text_transformed(double x, double y, const std::string& s, double xscale, double yscale, double angle);
  void draw_text_ext(double x, double y, const std::string& s, double sep, double w);
  void draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xscale,
                                 double yscale, double angle);
  // The canvas's text metrics behind a cache of widths by font and text,
  // so a text measured every frame is shaped once (the answers are the
  // canvas's own). Layouts the game works out itself measure through this.
  const TextMetrics& text_metrics() const;
  // Width and height of a text in the current font; lines break at "\n".
  // The width is the widest line's; the height is lines x the line height.
  double string_width(const std::string& s) const;
  double string_height(const std::string& s) const;
  // Width and height of a text wrapped to width w (no wrapping when w <= 0)
  // with line separation sep (-1: the font's own).
  double string_width_ext(const std::string& s, double sep, double w) const;
  double string_height_ext(const std::string& s, double sep, double w) const;

  // --- surfaces
  int surface_create(int w, int h) { return c_.surface_create(w, h); }
  bool surface_exists(int s) const { return c_.surface_exists(s); }
  void surface_free(int s) { c_.surface_free(s); }
  int surface_get_width(int s) const { return c_.surface_width(s); }
  int surface_get_height(int s) const { return c_.surface_height(s); }
  bool surface_set_target(int s) { return c_.surface_set_target(s); }
  void surface_reset_target() { c_.surface_reset_target(); }
  void draw_clear_alpha(Colour c, double a) { c_.clear(c, a); }
  // Untinted at the current alpha.
  void draw_surface(int s, double x, double y);
  void draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, Colour colour,
                        double alpha);
  void draw_surface_part_ext(int s, double left, double top, double w, double h, double x, double y, double xscale,
                             double yscale, Colour colour, double alpha);
  void blur_surface(int s, BlurQuality q, double u_vratio, double u_threshold) { c_.blur(s, q, u_vratio, u_threshold); }

 private:
  const SheetInfo* info(int sheet) const;
  // The sheet's frame, or -1 with the sheet's one log line.
  int frame_of(int sheet, const SheetInfo& i, double frame) const;
  TextCmd text_cmd(double x, double y, const std::string& s) const;

  Canvas& c_;
  const SheetSource& sheets_;
  Colour colour_ = c_white;
  double alpha_ = 1;
  int font_ = font_normal_12;
  HAlign halign_ = HAlign::left;
  VAlign valign_ = VAlign::top;
  BlendMode blend_ = BlendMode::normal;
  mutable std::set<int> unknown_logged_;
  mutable std::set<int> bad_frame_logged_;
  mutable TextWidthCache text_widths_;
};

}  // namespace vpet::rt
