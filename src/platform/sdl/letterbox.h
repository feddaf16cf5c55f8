#pragma once

namespace vpet::sdl {

// Where the view lands in the window: scaled to fit whole, keeping its
// aspect, centred, with bars on the two sides it does not fill.
struct ViewFit {
  double x = 0, y = 0;  // top-left of the view in window units
  double w = 0, h = 0;  // size of the view in window units
  double scale = 1;     // window units per view unit
};

ViewFit fit_view(double window_w, double window_h, double view_w, double view_h);

struct ViewPoint {
  double x = 0, y = 0;
};

// A window position back in view units. Points on the bars map outside the
// view (negative or beyond its size) rather than being clamped, so a press on
// a bar never lands on a widget at the edge.
ViewPoint window_to_view(const ViewFit& fit, double window_x, double window_y);

struct WindowSize {
  int w = 1, h = 1;
};

// A window of w x h asked for on a screen whose usable area is
// screen_w x screen_h: the same size when it fits in 95% of the area's
// width and 90% of its height (room for the frame and title bar), else
// shrunk to fit there, keeping its shape. Never enlarged; an unknown
// screen (0 or less) leaves the size as asked.
WindowSize fit_window(int w, int h, int screen_w, int screen_h);

}  // namespace vpet::sdl
