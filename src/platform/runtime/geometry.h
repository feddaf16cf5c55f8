#pragma once

namespace vpet::rt {

// Plane geometry in view units. Angles are in degrees, anticlockwise as seen
// on screen: 0 points right and 90 points up, although y grows downwards.

// Cosine and sine of an angle in degrees, exact at the multiples of 90, so
// that a move straight up or sideways never drifts on the other axis.
double dcos(double degrees);
double dsin(double degrees);

double point_distance(double x1, double y1, double x2, double y2);
// Direction from (x1, y1) to (x2, y2) in [0, 360); 0 for the same point.
double point_direction(double x1, double y1, double x2, double y2);
// How far to turn from direction b to reach direction a, in (-180, 180]:
// positive is anticlockwise. Half a turn either way is +180.
double angle_difference(double a, double b);
// The x and y of a vector of length `len` pointing at `dir` (y down).
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);

// Touching counts in every test below: a point on the rim is inside, circles
// that meet at one point overlap, a segment that grazes a circle touches it.
bool point_in_circle(double px, double py, double cx, double cy, double r);
bool circles_overlap(double x1, double y1, double r1, double x2, double y2, double r2);
// Shortest distance from (px, py) to the segment (x1, y1)-(x2, y2).
double point_segment_distance(double px, double py, double x1, double y1, double x2, double y2);
bool segment_circle(double x1, double y1, double x2, double y2, double cx, double cy, double r);

// An axis-aligned rectangle; left <= right and top <= bottom.
struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};
bool point_in_box(double px, double py, const Box& b);
bool box_circle(const Box& b, double cx, double cy, double r);
bool segment_box(double x1, double y1, double x2, double y2, const Box& b);

}  // namespace vpet::rt
