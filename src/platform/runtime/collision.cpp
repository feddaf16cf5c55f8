/*
 * Tests instances against circles and segments. Each test first asks instance_shape for a box or a
 * point, worked out afresh from the object's present position, sprite and scale, then picks the
 * matching geometry test.
 */
#include "platform/runtime/collision.h"

#include <algorithm>

namespace vpet::rt {

InstanceShape instance_shape(const World& w, const Object& o) {
  InstanceShape s;
  s.px = o.x;
  s.py = o.y;
  const SheetInfo* info = o.sprite_index >= 0 ? w.sheets.sheet_info(o.sprite_index) : nullptr;
  if (!info) return s;
  // The box is inclusive in frame pixels: its right column ends one pixel further.
  const double l = (info->bbox_left - info->xorig) * o.image_xscale;
  const double r = (info->bbox_right + 1 - info->xorig) * o.image_xscale;
  const double t = (info->bbox_top - info->yorig) * o.image_yscale;
  const double b = (info->bbox_bottom + 1 - info->yorig) * o.image_yscale;
  s.is_box = true;
  // A negative scale swaps the edges, so they are sorted again: box columns 0..15 with origin 8 at
  // scale -1 give l = 8 and r = -8.
  s.box = Box{o.x + std::min(l, r), o.y + std::min(t, b), o.x + std::max(l, r), o.y + std::max(t, b)};
  return s;
}

bool instance_meets_circle(const World& w, const Object& o, double cx, double cy, double r) {
  const InstanceShape s = instance_shape(w, o);
  return s.is_box ? box_circle(s.box, cx, cy, r) : point_in_circle(s.px, s.py, cx, cy, r);
}

bool instance_meets_segment(const World& w, const Object& o, double x1, double y1, double x2, double y2) {
  const InstanceShape s = instance_shape(w, o);
  // With radius 0 the point must lie at distance exactly 0.
  return s.is_box ? segment_box(x1, y1, x2, y2, s.box) : segment_circle(x1, y1, x2, y2, s.px, s.py, 0);
}

}  // namespace vpet::rt
