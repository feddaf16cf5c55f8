#pragma once
#include <string>

#include "platform/colour.h"

namespace vpet {

enum class BlendMode { normal, add };
enum class HAlign { left = 0, center = 1, right = 2 };
enum class VAlign { top = 0, middle = 1, bottom = 2 };
enum class BlurQuality { low = 0, high = 1 };

// A drawing command with everything resolved: the drawing state has been
// applied by the Graphics front end before a backend sees it.
struct SpriteCmd {
  int sheet = -1;
  int frame = 0;
  // Part of the frame, in units; whole frame when part_w < 0.
  double part_x = 0, part_y = 0, part_w = -1, part_h = -1;
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;  // negative mirrors
  double angle = 0;               // degrees, anticlockwise, y down
  Colour colour = c_white;        // tint
  double alpha = 1;
  bool use_origin = true;  // false for parts: drawn from their top-left corner
};

struct RectCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour c1 = c_white, c2 = c_white, c3 = c_white, c4 = c_white;  // top-left, top-right, bottom-right, bottom-left
  double alpha = 1;
  bool outline = false;
};

struct CircleCmd {
  double x = 0, y = 0, r = 0;
  Colour colour = c_white;
  double alpha = 1;
  bool outline = false;
};

struct LineCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 1;
  Colour colour = c_white;
  double alpha = 1;
};

struct TriangleCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  Colour colour = c_white;
  double alpha = 1;
  bool outline = false;
};

struct TextCmd {
  int font = 0;
  std::string text;
  double x = 0, y = 0;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Colour colour = c_white;
  double alpha = 1;
  double xscale = 1, yscale = 1, angle = 0;
  double line_sep = -1;  // -1: the font's own line height
  double wrap_w = -1;    // -1: no wrapping
};

struct SurfaceCmd {
  int surface = -1;
  double part_x = 0, part_y = 0, part_w = -1, part_h = -1;  // whole when part_w < 0
  double x = 0, y = 0, xscale = 1, yscale = 1, angle = 0;
  Colour colour = c_white;
  double alpha = 1;
};

// The game's font set. Text metrics come from the same TrueType font on
// every backend, so centring and wrapping agree in tests and on screen.
enum Font : int {
  font_normal_12 = 0,
  font_bold_12 = 1,
  font_bold_16 = 2,
  font_medium = 3,
  font_large = 4,
  font_bold_32 = 5,
  font_count = 6,
};

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double text_width(int font, const std::string& text) const = 0;
  // One line's height of the font.
  virtual double line_height(int font) const = 0;
};

// The drawing backend. Coordinates are view units of the current target.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void begin_frame() = 0;
  virtual void end_frame() = 0;
  // What is drawn from here on belongs to the layer so named: a runtime
  // layer of the draw pass, "gui" for the GUI pass, "overlay" for the
  // text-input overlay. Only a recording backend keeps it.
  virtual void begin_layer(const std::string& /*name*/) {}
  // The size of the view the game draws into, in view units; the platform
  // scales it to the window or display.
  virtual void set_view(int w, int h) = 0;
  virtual int view_width() const = 0;
  virtual int view_height() const = 0;
  virtual void sprite(const SpriteCmd& c) = 0;
  virtual void rect(const RectCmd& c) = 0;
  virtual void circle(const CircleCmd& c) = 0;
  virtual void line(const LineCmd& c) = 0;
  virtual void triangle(const TriangleCmd& c) = 0;
  virtual void text(const TextCmd& c) = 0;
  virtual void set_blend(BlendMode m) = 0;

  // Off-screen surfaces. Ids start at 0; -1 is none. A surface can be lost
  // (the platform drops render targets), so callers test before each use.
  virtual int surface_create(int w, int h) = 0;
  virtual bool surface_exists(int s) const = 0;
  virtual void surface_free(int s) = 0;
  virtual int surface_width(int s) const = 0;
  virtual int surface_height(int s) const = 0;
  virtual bool surface_set_target(int s) = 0;
  virtual void surface_reset_target() = 0;
  virtual void clear(Colour c, double alpha) = 0;
  virtual void surface_draw(const SurfaceCmd& c) = 0;
  // Blur surface `s` in place: u_vratio is the view port's width over its
  // height, u_threshold the radius as a fraction of the surface.
  virtual void blur(int s, BlurQuality q, double u_vratio, double u_threshold) = 0;

  virtual const TextMetrics& metrics() const = 0;
};

}  // namespace vpet
