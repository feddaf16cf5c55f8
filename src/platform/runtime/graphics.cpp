/*
 * Turns the game's drawing calls into commands for the canvas and lays out text. A sprite call
 * looks its sheet up in the catalogue, checks the frame, clips a part to the sheet and only then
 * issues a command; a failed check draws nothing. Font, alignment, colour and alpha are kept as
 * state and copied into commands that do not bring their own. Measuring and layout share the same
 * wrapping and line pitch functions, so their line counts agree for the same metrics and settings.
 */
#include "platform/runtime/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/runtime/ds.h"

namespace vpet::rt {

// --- text layout

std::vector<std::string> split_lines(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = s.find('\n', start);
    if (nl == std::string::npos) {
      // The rest is added even when empty, so there is always at least one line: "" gives one
      // empty line, and "a\n" gives "a" and "".
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, nl - start));
    start = nl + 1;
  }
}

namespace {

// The end of the word after position i (leading spaces included in the span).
std::size_t next_word_end(const std::string& p, std::size_t i) {
  while (i < p.size() && p[i] == ' ') ++i;
  while (i < p.size() && p[i] != ' ') ++i;
  return i;
}

// Fills each line with as many words as fit and drops the spaces at a break. If five characters
// fit, "aa bb cc" becomes "aa bb" and "cc".
void wrap_paragraph(const TextMetrics& m, int font, const std::string& p, double w, std::vector<std::string>& out) {
  if (m.text_width(font, p) <= w) {
    out.push_back(p);
    return;
  }
  std::size_t start = 0;
  while (start < p.size()) {
    // A line always takes at least one word, so a word wider than w cannot stall the wrap.
    std::size_t end = next_word_end(p, start);
    while (end < p.size()) {
      std::size_t next = next_word_end(p, end);
      // The whole candidate line is measured, spaces included, rather than adding up the widths of
      // its words.
      if (m.text_width(font, p.substr(start, next - start)) > w) break;
      end = next;
    }
    out.push_back(p.substr(start, end - start));
    start = end;
    while (start < p.size() && p[start] == ' ') ++start;
  }
}

}  // namespace

std::vector<std::string> wrap_text(const TextMetrics& m, int font, const std::string& s, double w) {
  std::vector<std::string> paragraphs = split_lines(s);
  // Zero, a negative width such as the -1 passed for plain text, and NaN all mean no wrapping;
  // only the line breaks in the text count then.
  if (!(w > 0)) return paragraphs;
  std::vector<std::string> out;
  for (const std::string& p : paragraphs) {
    if (p.empty())
      out.push_back(p);
    else
      wrap_paragraph(m, font, p, w, out);
  }
  return out;
}

// Only a negative separation selects the font's line height; 0 is taken as given and puts all
// lines at the same height.
double line_pitch(const TextMetrics& m, int font, double sep) { return sep < 0 ? m.line_height(font) : sep; }

// Gives each line an offset from the text's anchor, before any scale or angle. Three lines at
// pitch 10 with middle alignment have a total of 30, so their dy values are -15, -5 and 5.
std::vector<TextLine> layout_text(const TextMetrics& m, const TextCmd& c) {
  std::vector<std::string> lines = wrap_text(m, c.font, c.text, c.wrap_w);
  double pitch = line_pitch(m, c.font, c.line_sep);
  double total = pitch * double(lines.size());
  double top = c.valign == VAlign::middle ? -total / 2 : c.valign == VAlign::bottom ? -total : 0.0;
  std::vector<TextLine> out;
  out.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextLine l;
    // Must be measured before the text is moved out of `lines` below.
    l.w = m.text_width(c.font, lines[i]);
    l.dx = c.halign == HAlign::center ? -l.w / 2 : c.halign == HAlign::right ? -l.w : 0.0;
    l.dy = top + pitch * double(i);
    l.text = std::move(lines[i]);
    out.push_back(std::move(l));
  }
  return out;
}

// Wraps round in both directions: with 4 frames, 5.7 gives 1 and -1 gives 3. A frame that is not
// finite gives 0.
int resolve_frame(double frame, int frames) {
  if (frames <= 1 || !std::isfinite(frame)) return 0;
  double f = std::fmod(std::floor(frame), double(frames));
  if (f < 0) f += frames;
  return std::clamp(static_cast<int>(f), 0, frames - 1);
}

// Does not wrap, unlike resolve_frame: with 4 frames, 3.9 gives 3, while 4 and -0.5 give -1. The
// range is tested on the double because converting one that does not fit an int is undefined.
int frame_in_sheet(double frame, int frames) {
  if (!std::isfinite(frame)) return -1;
  const double f = std::floor(frame);
  return f >= 0 && f < double(frames) ? static_cast<int>(f) : -1;
}

// --- state

void Graphics::set_blend(BlendMode m) {
  blend_ = m;
  // The blend mode goes to the canvas at once, whereas colour and alpha travel inside each
  // command.
  c_.set_blend(m);
}

// insert() reports true only the first time, so an unknown sheet drawn every frame logs one line.
// Callers must handle the nullptr.
const SheetInfo* Graphics::info(int sheet) const {
  const SheetInfo* i = sheets_.sheet_info(sheet);
  if (!i && unknown_logged_.insert(sheet).second)
    log_line("graphics: sheet " + std::to_string(sheet) + " is not in the catalogue; it is not drawn");
  return i;
}

// Logged once per sheet, not per frame number: a second, different bad frame of the same sheet is
// refused silently.
int Graphics::frame_of(int sheet, const SheetInfo& i, double frame) const {
  const int f = frame_in_sheet(frame, i.frames);
  if (f < 0 && bad_frame_logged_.insert(sheet).second)
    log_line("graphics: frame " + num_to_string(frame) + " of sheet " + std::to_string(sheet) + " (" + i.name +
             ", " + std::to_string(i.frames) + " frames) is outside the sheet; it is not drawn");
  return f;
}

// --- sprites

void Graphics::draw_sprite(int sheet, double frame, double x, double y) {
  // The tint is white, not the current drawing colour; only the current alpha applies.
  draw_sprite_ext(sheet, frame, x, y, 1, 1, 0, c_white, alpha_);
}

void Graphics::draw_sprite_ext(int sheet, double frame, double x, double y, double xscale, double yscale, double angle,
                               Colour colour, double alpha) {
  const SheetInfo* i = info(sheet);
  if (!i) return;
  const int f = frame_of(sheet, *i, frame);
  if (f < 0) return;
  SpriteCmd c;
  c.sheet = sheet;
  c.frame = f;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = colour;
  c.alpha = alpha;
  c.use_origin = true;
  c_.sprite(c);
}

void Graphics::draw_sprite_part_ext(int sheet, double frame, double left, double top, double w, double h, double x,
                                    double y, double xscale, double yscale, Colour colour, double alpha) {
  const SheetInfo* i = info(sheet);
  if (!i) return;
  // The negated comparisons also refuse NaN sizes. An infinite width or height passes and is cut
  // to the sheet's edge below.
  if (!(w > 0) || !(h > 0) || !std::isfinite(left) || !std::isfinite(top)) return;
  const int f = frame_of(sheet, *i, frame);
  if (f < 0) return;
  // Clip to the frame; what is cut off the left or top moves the drawn part
  // so the pixels that remain land where they would have been.
  double l = std::max(left, 0.0), t = std::max(top, 0.0);
  double r = std::min(left + w, double(i->w)), b = std::min(top + h, double(i->h));
  if (!(r > l) || !(b > t)) return;
  SpriteCmd c;
  c.sheet = sheet;
  c.frame = f;
  c.part_x = l;
  c.part_y = t;
  c.part_w = r - l;
  c.part_h = b - t;
  // With left -4, w 10, x 100 and xscale 2, the part kept is columns 0 to 6 and it starts at 100 +
  // 4 * 2 = 108.
  c.x = x + (l - left) * xscale;
  c.y = y + (t - top) * yscale;
  c.xscale = xscale;
  c.yscale = yscale;
  c.colour = colour;
  c.alpha = alpha;
  // The position worked out above is that of the part's own corner, so the sheet's origin must not
  // shift it.
  c.use_origin = false;
  c_.sprite(c);
}

// This and the queries below answer 0 for an unknown sheet, which info() also logs the first time.
int Graphics::sprite_width(int sheet) const {
  const SheetInfo* i = info(sheet);
  return i ? i->w : 0;
}
int Graphics::sprite_height(int sheet) const {
  const SheetInfo* i = info(sheet);
  return i ? i->h : 0;
}
int Graphics::sprite_frames(int sheet) const {
  const SheetInfo* i = info(sheet);
  return i ? i->frames : 0;
}
int Graphics::sprite_xoffset(int sheet) const {
  const SheetInfo* i = info(sheet);
  return i ? i->xorig : 0;
}
int Graphics::sprite_yoffset(int sheet) const {
  const SheetInfo* i = info(sheet);
  return i ? i->yorig : 0;
}

// --- shapes

void Graphics::draw_rectangle(double x1, double y1, double x2, double y2, bool outline) {
  draw_rectangle_colour(x1, y1, x2, y2, colour_, colour_, colour_, colour_, outline);
}

void Graphics::draw_rectangle_colour(double x1, double y1, double x2, double y2, Colour c1, Colour c2, Colour c3,
                                     Colour c4, bool outline) {
  RectCmd c;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.c1 = c1;
  c.c2 = c2;
  c.c3 = c3;
  c.c4 = c4;
  c.alpha = alpha_;
  c.outline = outline;
  c_.rect(c);
}

void Graphics::draw_circle(double x, double y, double r, bool outline) {
  CircleCmd c;
  c.x = x;
  c.y = y;
  c.r = r;
  // Colour and alpha are copied now, so changing the state later does not alter a command already
  // issued.
  c.colour = colour_;
  c.alpha = alpha_;
  c.outline = outline;
  c_.circle(c);
}

void Graphics::draw_line_width(double x1, double y1, double x2, double y2, double w) {
  LineCmd c;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.width = w;
  c.colour = colour_;
  c.alpha = alpha_;
  c_.line(c);
}

void Graphics::draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3, bool outline) {
  TriangleCmd c;
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.x3 = x3;
  c.y3 = y3;
  c.colour = colour_;
  c.alpha = alpha_;
  c.outline = outline;
  c_.triangle(c);
}

// --- text

TextCmd Graphics::text_cmd(double x, double y, const std::string& s) const {
  // Separation, wrap width, scale and angle keep the TextCmd defaults; draw_text relies on those,
  // and draw_text_ext_transformed overwrites them.
  TextCmd c;
  c.font = font_;
  c.text = s;
  c.x = x;
  c.y = y;
  c.halign = halign_;
  c.valign = valign_;
  c.colour = colour_;
  c.alpha = alpha_;
  return c;
}

void Graphics::draw_text(double x, double y, const std::string& s) { c_.text(text_cmd(x, y, s)); }

void Graphics::draw_text_transformed(double x, double y, const std::string& s, double xscale, double yscale,
                                     double angle) {
  // The two -1 values ask for the font's own line height and no wrapping.
  draw_text_ext_transformed(x, y, s, -1, -1, xscale, yscale, angle);
}

void Graphics::draw_text_ext(double x, double y, const std::string& s, double sep, double w) {
  draw_text_ext_transformed(x, y, s, sep, w, 1, 1, 0);
}

void Graphics::draw_text_ext_transformed(double x, double y, const std::string& s, double sep, double w, double xscale,
                                         double yscale, double angle) {
  TextCmd c = text_cmd(x, y, s);
  c.line_sep = sep;
  c.wrap_w = w;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c_.text(c);
}

const TextMetrics& Graphics::text_metrics() const {
  // Asked each time: were the canvas to answer with other metrics, the
  // widths remembered from the old ones go.
  text_widths_.bind(c_.metrics());
  // Callers get the remembering wrapper rather than the canvas's metrics, so repeated wrapping and
  // measuring can reuse widths.
  return text_widths_;
}

double Graphics::string_width(const std::string& s) const { return string_width_ext(s, -1, -1); }

double Graphics::string_height(const std::string& s) const { return string_height_ext(s, -1, -1); }

// The separation moves lines only vertically, so it plays no part here. The result can exceed `w`
// when a single word is wider than that.
double Graphics::string_width_ext(const std::string& s, double /*sep*/, double w) const {
  const TextMetrics& m = text_metrics();
  double widest = 0;
  for (const std::string& line : wrap_text(m, font_, s, w)) widest = std::max(widest, m.text_width(font_, line));
  return widest;
}

double Graphics::string_height_ext(const std::string& s, double sep, double w) const {
  const TextMetrics& m = text_metrics();
  // An empty string still counts as one line. Three lines at separation 12 give 36, the same total
  // that layout_text aligns by.
  return double(wrap_text(m, font_, s, w).size()) * line_pitch(m, font_, sep);
}

// --- surfaces

void Graphics::draw_surface(int s, double x, double y) { draw_surface_ext(s, x, y, 1, 1, 0, c_white, alpha_); }

void Graphics::draw_surface_ext(int s, double x, double y, double xscale, double yscale, double angle, Colour colour,
                                double alpha) {
  SurfaceCmd c;
  c.surface = s;
  c.x = x;
  c.y = y;
  c.xscale = xscale;
  c.yscale = yscale;
  c.angle = angle;
  c.colour = colour;
  c.alpha = alpha;
  c_.surface_draw(c);
}

void Graphics::draw_surface_part_ext(int s, double left, double top, double w, double h, double x, double y,
                                     double xscale, double yscale, Colour colour, double alpha) {
  // The same refusal of empty, NaN and unplaceable parts as for sprites, made before the canvas is
  // asked about the surface.
  if (!(w > 0) || !(h > 0) || !std::isfinite(left) || !std::isfinite(top)) return;
  double l = left, t = top, r = left + w, b = top + h;
  // A surface that does not exist has no size to clip to, so its command goes to the canvas with
  // the part as requested.
  if (c_.surface_exists(s)) {
    // Clipped like a sprite part, so both backends draw the same pixels.
    l = std::max(l, 0.0);
    t = std::max(t, 0.0);
    r = std::min(r, double(c_.surface_width(s)));
    b = std::min(b, double(c_.surface_height(s)));
    if (!(r > l) || !(b > t)) return;
  }
  SurfaceCmd c;
  c.surface = s;
  c.part_x = l;
  c.part_y = t;
  c.part_w = r - l;
  c.part_h = b - t;
  // When nothing was cut off the left, l equals left and x stays as given; the same holds for the
  // top and y.
  c.x = x + (l - left) * xscale;
  c.y = y + (t - top) * yscale;
  c.xscale = xscale;
  c.yscale = yscale;
  c.colour = colour;
  c.alpha = alpha;
  c_.surface_draw(c);
}

}  // namespace vpet::rt
