/*
 * Turns recorded draw calls into JSON text that a script can search. One loop opens an object per
 * record, writes the fields shared by every kind, then picks the rest by kind. Sprites and texts
 * also get a screen box: their extent is first worked out relative to the anchor, from the sheet's
 * data or the laid-out lines, and then scaled, turned and moved into place. The writer is a
 * stream, so each array or object opened must be closed in the same order on every path.
 */
#include "platform/headless/frame_dump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/graphics.h"
#include "platform/runtime/json.h"

namespace vpet {

namespace {

// There is no default case, so a compiler can warn when a new kind has no name here. The empty
// string after the switch covers a value outside the enum.
const char* kind_name(DrawKind k) {
  switch (k) {
    case DrawKind::sprite:
      return "sprite";
    case DrawKind::rect:
      return "rect";
    case DrawKind::circle:
      return "circle";
    case DrawKind::line:
      return "line";
    case DrawKind::triangle:
      return "triangle";
    case DrawKind::text:
      return "text";
    case DrawKind::blend:
      return "blend";
    case DrawKind::surface_create:
      return "surface_create";
    case DrawKind::surface_free:
      return "surface_free";
    case DrawKind::set_target:
      return "set_target";
    case DrawKind::reset_target:
      return "reset_target";
    case DrawKind::clear:
      return "clear";
    case DrawKind::surface_draw:
      return "surface_draw";
    case DrawKind::blur:
      return "blur";
  }
  return "";
}

// The buffer fits exactly: '#', six hex digits and the closing NUL. Alpha is not part of it;
// callers write that as a field of its own.
std::string colour_text(Colour c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", colour_red(c), colour_green(c), colour_blue(c));
  return buf;
}

const char* halign_name(HAlign h) { return h == HAlign::center ? "center" : h == HAlign::right ? "right" : "left"; }
const char* valign_name(VAlign v) { return v == VAlign::middle ? "middle" : v == VAlign::bottom ? "bottom" : "top"; }

// The screen box of the rectangle (left, top)-(right, bottom), given
// relative to an anchor at (x, y), scaled and turned anticlockwise by
// `angle` degrees about the anchor (y down).
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};
// Scaling comes before turning, and the result is the upright box around the turned corners, so it
// can be larger than the art. With y down, the sine signs make positive angles anticlockwise: at
// 90 degrees the offset (10, 0) becomes (0, -10), straight up on the screen.
Box place(double x, double y, double left, double top, double right, double bottom, double xs, double ys,
          double angle) {
  const double a = angle * 3.14159265358979323846 / 180;
  const double ca = std::cos(a), sa = std::sin(a);
  // Starts inside out so that the first corner sets all four sides. Every corner has to be tried,
  // because a negative scale or a turn can make any of them the leftmost or topmost.
  Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (double cx : {left, right})
    for (double cy : {top, bottom}) {
      const double dx = cx * xs, dy = cy * ys;
      const double px = angle == 0 ? dx : dx * ca + dy * sa;
      const double py = angle == 0 ? dy : -dx * sa + dy * ca;
      b.left = std::min(b.left, x + px);
      b.right = std::max(b.right, x + px);
      b.top = std::min(b.top, y + py);
      b.bottom = std::max(b.bottom, y + py);
    }
  return b;
}

void write_box(rt::JsonWriter& j, const Box& b) {
  j.key("box").begin_array().value(b.left).value(b.top).value(b.right).value(b.bottom).end_array();
}

void write_sprite(rt::JsonWriter& j, const SpriteCmd& c, const SheetSource& sheets) {
  // May be null for an unknown sheet. The record is still written, with an empty name, and without
  // a box unless it draws a part.
  const SheetInfo* info = sheets.sheet_info(c.sheet);
  j.key("sheet").value(info ? info->name : "");
  j.key("sheet_id").value(double(c.sheet));
  j.key("frame").value(double(c.frame));
  j.key("x").value(c.x).key("y").value(c.y);
  j.key("xscale").value(c.xscale).key("yscale").value(c.yscale).key("angle").value(c.angle);
  j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha);
  // A negative part_w means the whole frame is drawn. A part is placed with its top left corner at
  // (x, y), so the sheet's origin is not subtracted; a whole frame is placed by its origin. For
  // example, bbox_left 2, bbox_right 5 and xorig 4 give offsets -2 to 2, which is four pixels
  // wide.
  if (c.part_w >= 0) {
    write_box(j, place(c.x, c.y, 0, 0, c.part_w, c.part_h, c.xscale, c.yscale, c.angle));
  } else if (info) {
    // The box is inclusive in frame pixels: its last column ends a pixel further.
    write_box(
        j, place(c.x, c.y, info->bbox_left - info->xorig, info->bbox_top - info->yorig,
                 info->bbox_right + 1 - info->xorig, info->bbox_bottom + 1 - info->yorig, c.xscale, c.yscale, c.angle));
  }
}

void write_text(rt::JsonWriter& j, const TextCmd& c, const TextMetrics& metrics) {
  j.key("text").value(c.text).key("font").value(double(c.font));
  j.key("x").value(c.x).key("y").value(c.y);
  j.key("halign").value(halign_name(c.halign)).key("valign").value(valign_name(c.valign));
  j.key("xscale").value(c.xscale).key("yscale").value(c.yscale).key("angle").value(c.angle);
  j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha);
  // The line offsets are relative to (x, y) and not yet scaled or turned; place() does both for
  // the block as a whole.
  const std::vector<rt::TextLine> lines = rt::layout_text(metrics, c);
  // Without lines the extents below would stay infinite, so the box is left out. No array is open
  // here, and the caller closes the object.
  if (lines.empty()) return;
  const double height = metrics.line_height(c.font);
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const rt::TextLine& l : lines) {
    left = std::min(left, l.dx);
    right = std::max(right, l.dx + l.w);
    top = std::min(top, l.dy);
    // Joins the lines into one block. Two lines of widths 40 and 24, both at dx 0, with dy 0 and
    // 16 and height 16, give a box from (0, 0) to (40, 32).
    bottom = std::max(bottom, l.dy + height);
  }
  write_box(j, place(c.x, c.y, left, top, right, bottom, c.xscale, c.yscale, c.angle));
}

}  // namespace

std::string frame_dump_json(const std::vector<DrawRecord>& records, const LayerNames& layers, const SheetSource& sheets,
                            const TextMetrics& metrics) {
  rt::JsonWriter j;
  j.begin_array();
  for (const DrawRecord& r : records) {
    j.begin_object();
    j.key("kind").value(kind_name(r.kind));
    j.key("layer").value(layers.name(r.layer));
    j.key("target").value(double(r.target));
    // Each case must read the record as the argument type that belongs to its kind. A new kind
    // needs a case here as well as a name in kind_name.
    switch (r.kind) {
      case DrawKind::sprite:
        write_sprite(j, r.as<SpriteCmd>(), sheets);
        break;
      case DrawKind::text:
        write_text(j, r.as<TextCmd>(), metrics);
        break;
      case DrawKind::rect: {
        const RectCmd& c = r.as<RectCmd>();
        j.key("x1").value(c.x1).key("y1").value(c.y1).key("x2").value(c.x2).key("y2").value(c.y2);
        // Only c1 is reported as the rectangle's colour.
        j.key("colour").value(colour_text(c.c1)).key("alpha").value(c.alpha).key("outline").value_bool(c.outline);
        break;
      }
      case DrawKind::circle: {
        const CircleCmd& c = r.as<CircleCmd>();
        j.key("x").value(c.x).key("y").value(c.y).key("r").value(c.r);
        j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha).key("outline").value_bool(c.outline);
        break;
      }
      case DrawKind::line: {
        const LineCmd& c = r.as<LineCmd>();
        j.key("x1").value(c.x1).key("y1").value(c.y1).key("x2").value(c.x2).key("y2").value(c.y2);
        j.key("width").value(c.width).key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha);
        break;
      }
      case DrawKind::triangle: {
        const TriangleCmd& c = r.as<TriangleCmd>();
        j.key("points").begin_array();
        for (double v : {c.x1, c.y1, c.x2, c.y2, c.x3, c.y3}) j.value(v);
        j.end_array();
        j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha).key("outline").value_bool(c.outline);
        break;
      }
      case DrawKind::surface_draw: {
        const SurfaceCmd& c = r.as<SurfaceCmd>();
        j.key("surface").value(double(c.surface)).key("x").value(c.x).key("y").value(c.y);
        j.key("xscale").value(c.xscale).key("yscale").value(c.yscale).key("angle").value(c.angle);
        j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha);
        break;
      }
      case DrawKind::blur: {
        const BlurArgs& c = r.as<BlurArgs>();
        j.key("surface").value(double(c.surface));
        // The quality is written as a number, 1 for high and 0 for anything else.
        j.key("quality").value(c.quality == BlurQuality::high ? 1.0 : 0.0);
        j.key("u_vratio").value(c.u_vratio).key("u_threshold").value(c.u_threshold);
        break;
      }
      // These four kinds carry the same argument type, so they share one layout, and "w" and "h"
      // appear even for those that create nothing.
      case DrawKind::surface_create:
      case DrawKind::surface_free:
      case DrawKind::set_target:
      case DrawKind::reset_target: {
        const SurfaceArgs& c = r.as<SurfaceArgs>();
        j.key("surface").value(double(c.surface)).key("w").value(double(c.w)).key("h").value(double(c.h));
        j.key("ok").value_bool(c.ok);
        break;
      }
      case DrawKind::clear: {
        const ClearArgs& c = r.as<ClearArgs>();
        j.key("colour").value(colour_text(c.colour)).key("alpha").value(c.alpha);
        break;
      }
      case DrawKind::blend:
        j.key("mode").value(r.as<BlendArgs>().mode == BlendMode::add ? "add" : "normal");
        break;
    }
    j.end_object();
  }
  j.end_array();
  return j.str();
}

}  // namespace vpet
