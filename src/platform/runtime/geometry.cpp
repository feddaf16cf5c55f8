#include "platform/runtime/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vpet::rt {

namespace {
constexpr double deg = std::numbers::pi / 180.0;

// The angle reduced to [0, 360); NaN stays NaN.
double wrap360(double a) {
  double r = std::fmod(a, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;  // fmod of a tiny negative plus 360 can round to 360
  return r + 0.0;               // never -0
}
}  // namespace

double dcos(double degrees) {
  const double a = wrap360(degrees);
  if (a == 0) return 1;
  if (a == 90 || a == 270) return 0;
  if (a == 180) return -1;
  return std::cos(a * deg);
}

double dsin(double degrees) {
  const double a = wrap360(degrees);
  if (a == 0 || a == 180) return 0;
  if (a == 90) return 1;
  if (a == 270) return -1;
  return std::sin(a * deg);
}

double point_distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double point_direction(double x1, double y1, double x2, double y2) {
  const double dx = x2 - x1, dy = y1 - y2;  // screen y grows down, angles grow anticlockwise
  if (dx == 0 && dy == 0) return 0;
  return wrap360(std::atan2(dy, dx) / deg);
}

double angle_difference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

double lengthdir_x(double len, double dir) { return len * dcos(dir); }
double lengthdir_y(double len, double dir) { return -len * dsin(dir); }

bool point_in_circle(double px, double py, double cx, double cy, double r) {
  const double dx = px - cx, dy = py - cy;
  return dx * dx + dy * dy <= r * r && r >= 0;
}

bool circles_overlap(double x1, double y1, double r1, double x2, double y2, double r2) {
  return point_in_circle(x1, y1, x2, y2, r1 + r2);
}

namespace {
// The point of the segment nearest to (px, py), squared distance to it.
double segment_distance_sq(double px, double py, double x1, double y1, double x2, double y2) {
  const double vx = x2 - x1, vy = y2 - y1;
  const double len2 = vx * vx + vy * vy;
  double t = 0;
  if (len2 > 0) t = std::clamp(((px - x1) * vx + (py - y1) * vy) / len2, 0.0, 1.0);
  // The end points themselves, not x1 + 1 * v, so a touch at an end is exact.
  double qx = x1 + t * vx, qy = y1 + t * vy;
  if (t == 1) qx = x2, qy = y2;
  const double dx = px - qx, dy = py - qy;
  return dx * dx + dy * dy;
}
}  // namespace

double point_segment_distance(double px, double py, double x1, double y1, double x2, double y2) {
  return std::sqrt(segment_distance_sq(px, py, x1, y1, x2, y2));
}

bool segment_circle(double x1, double y1, double x2, double y2, double cx, double cy, double r) {
  return r >= 0 && segment_distance_sq(cx, cy, x1, y1, x2, y2) <= r * r;
}

bool point_in_box(double px, double py, const Box& b) {
  return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

bool box_circle(const Box& b, double cx, double cy, double r) {
  const double qx = std::clamp(cx, b.left, b.right), qy = std::clamp(cy, b.top, b.bottom);
  return point_in_circle(qx, qy, cx, cy, r);
}

bool segment_box(double x1, double y1, double x2, double y2, const Box& b) {
  // Liang-Barsky clipping: the part of the segment inside the box, if any.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

}  // namespace vpet::rt
