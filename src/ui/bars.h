#pragma once

#include "platform/colour.h"
#include "platform/runtime/fwd.h"

// Value bars in the current look (`UI_theme`): a tinted fill under the
// bar's frame. The fill is not clamped (a full bar is 1, and the art's own
// edge stops a longer one); a fill that is not a finite number counts as 0.
namespace vpet {

struct GameState;

// Full length at scale 1: 276 px horizontal, 272 px vertical.
inline constexpr double bar_length = 276;
inline constexpr double bar_length_vertical = 272;

// A horizontal bar with its frame's origin at (x, y), scaled on both axes;
// no fill at a scale of 0 or below.
void draw_bar(const GameState& c, rt::World& w, double x, double y, double fill, Colour colour, double scale);
// A vertical bar standing on (x, y); a negative scale mirrors it so that
// it hangs down from y.
void draw_bar_vertical(const GameState& c, rt::World& w, double x, double y, double fill, Colour colour,
                       double scale);

// The graph cache's size; the caller makes it and flags a redraw.
inline constexpr int graph_surface_w = 275;
inline constexpr int graph_surface_h = 100;
// The history graph's animations.
inline constexpr double graph_animation_none = 0;
inline constexpr double graph_animation_reveal = 1;  // revealed from the right
inline constexpr double graph_animation_grow = 2;    // grows upwards

// A bar of value / maximum (clamped to 0..1) in the graph frame, with the
// history of `samples` (at most 40, the newest last) drawn above it from
// the caller's cache `surface`, which is drawn anew when `redraw` is set.
// A maximum of 0 draws nothing; 2 samples or fewer draw no graph. Leaves
// the drawing alpha at 1 and, after a redraw, the colour at the graph's.
void draw_graph_with_bar(const GameState& c, rt::World& w, double x, double y, double value, double maximum,
                         const rt::List& samples, Colour colour, double surface, double redraw, double animation,
                         double amount);

// The point of sample k of a graph (in the cache surface's space).
double graph_point_x(double k);
double graph_point_y(double sample, double maximum);

}  // namespace vpet
