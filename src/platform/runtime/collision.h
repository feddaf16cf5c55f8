#pragma once
#include "platform/runtime/geometry.h"
#include "platform/runtime/world.h"

namespace vpet::rt {

// The shape an instance collides with. An instance without a sprite (or
// with a sheet the catalogue does not know) is the point (x, y). One with a
// sprite is its sheet's bounding box placed by the origin at (x, y) and
// scaled by image_xscale and image_yscale (a negative scale mirrors it);
// image_angle is not applied. Edges count as inside.
struct InstanceShape {
  bool is_box = false;
  double px = 0, py = 0;  // the point, when not a box
  Box box;
};
InstanceShape instance_shape(const World& w, const Object& o);

bool instance_meets_circle(const World& w, const Object& o, double cx, double cy, double r);
// A point instance is met only when it lies on the segment.
bool instance_meets_segment(const World& w, const Object& o, double x1, double y1, double x2, double y2);

// The first live T in creation order whose shape meets the circle, or
// nullptr; `except` (typically the caller itself) is never answered.
template <class T>
T* collision_circle(const World& w, double x, double y, double r, const Object* except = nullptr) {
  return w.find_if<T>([&](const T& t) { return &t != except && instance_meets_circle(w, t, x, y, r); });
}

// The first live T in creation order whose shape meets the segment, or nullptr.
template <class T>
T* collision_line(const World& w, double x1, double y1, double x2, double y2, const Object* except = nullptr) {
  return w.find_if<T>([&](const T& t) { return &t != except && instance_meets_segment(w, t, x1, y1, x2, y2); });
}

}  // namespace vpet::rt
