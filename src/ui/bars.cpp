/*
 * Draws value bars and a history graph with the art of the current look. Both bar functions cut a
 * piece of the fill art in proportion to the value and lay the frame over it. The graph function
 * draws a horizontal bar and a second frame, repaints the caller's surface when asked, and then
 * puts that surface above the bar in one of three ways.
 */
#include "ui/bars.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

double finite_or_zero(double v) { return std::isfinite(v) ? v : 0; }

// Every theme other than dark counts as the default one, which keeps the column index of the
// sprite table in range.
int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }

int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

double clamp01(double v) { return std::clamp(finite_or_zero(v), 0.0, 1.0); }

}  // namespace

void draw_bar(const GameState& c, rt::World& w, double x, double y, double fill, Colour colour, double scale) {
  rt::Graphics& g = w.gfx;
  fill = finite_or_zero(fill);
  if (scale > 0) {
    const int art = ui_sheet(c, ui_bar_fill);
    // The dark art has 26 px before the start of the bar. At scale 1 and fill 0.5 the cut is 26 +
    // 138 = 164 px wide and starts at x - 26, so the fill ends at x + 138.
    if (look_of(c) == ui_theme_dark)
      g.draw_sprite_part_ext(art, 0, 0, 0, 26 + fill * bar_length, 79, x - 26 * scale, y - 30 * scale, scale, scale,
                             colour, 1);
    else
      g.draw_sprite_part_ext(art, 0, 0, 0, fill * bar_length, 18, x, y, scale, scale, colour, 1);
  }
  g.draw_sprite_ext(ui_sheet(c, ui_bar_frame), 0, x, y, scale, scale, 0, c_white, g.alpha());
}

void draw_bar_vertical(const GameState& c, rt::World& w, double x, double y, double fill, Colour colour,
                       double scale) {
  rt::Graphics& g = w.gfx;
  fill = finite_or_zero(fill);
  const int art = ui_sheet(c, ui_bar_fill_vertical);
  const double len = bar_length_vertical;
  if (look_of(c) == ui_theme_dark) {
    const double dx = scale > 0 ? 31 : 33;
    // The cut keeps the lower end of the art and moves its top: at fill 0.25 it starts at row 26 +
    // 204 = 230 and is 94 high, at fill 1 it starts at row 26 and is 298 high, and both end at row
    // 324.
    g.draw_sprite_part_ext(art, 0, 0, 26 + len * (1 - fill), 79, 26 + len * fill, x - dx * scale,
                           y - 276 * fill * scale, scale, scale, colour, 1);
  } else {
    const double left = scale > 0 ? x + 3 : x - 1;
    g.draw_sprite_part_ext(art, 0, 0, len * (1 - fill), 14, len * fill, left, y - len * fill * scale, scale, scale,
                           colour, 1);
  }
  g.draw_sprite_ext(ui_sheet(c, ui_bar_frame), 0, x, y, scale, scale, 90, c_white, g.alpha());
}

// The last of 40 samples has k = 39 and lies at 271.05, inside the 275 px surface.
double graph_point_x(double k) { return 278 * k / 40; }

// y grows downwards: a sample of 0 lies at 100, half the maximum at 60 and the maximum at 20.
double graph_point_y(double sample, double maximum) { return 100 - 80 * clamp01(sample / maximum); }

void draw_graph_with_bar(const GameState& c, rt::World& w, double x, double y, double value, double maximum,
                         const rt::List& samples, Colour colour, double surface, double redraw, double animation,
                         double amount) {
  // Guards the divisions by the maximum. Unlike the other ways out, this one leaves the alpha as
  // the caller set it.
  if (maximum == 0 || !std::isfinite(maximum)) return;
  rt::Graphics& g = w.gfx;
  draw_bar(c, w, x, y, clamp01(value / maximum), colour, 1);
  g.draw_sprite_ext(ui_sheet(c, ui_graph_frame), 0, x, y, 1, 1, 0, c_white, g.alpha());

  // The id arrives as a double and is tested before the cast, because NaN and infinity have no int
  // value.
  const int s = std::isfinite(surface) && surface >= 0 ? int(surface) : -1;
  const bool have = s >= 0 && g.surface_exists(s);
  if (redraw != 0 && have && g.surface_set_target(s)) {
    g.draw_clear_alpha(c_black, 0);
    g.set_colour(colour);
    const std::size_t n = samples.size();
    if (n > 2) {
      for (std::size_t i = n - 1; i >= 1; --i) {
        const double x1 = graph_point_x(double(i - 1)), y1 = graph_point_y(samples[i - 1], maximum);
        const double x2 = graph_point_x(double(i)), y2 = graph_point_y(samples[i], maximum);
        g.set_alpha(1);
        g.draw_line_width(x1, y1, x2, y2, 3);
        g.set_alpha(0.5);
        // Two triangles at half opacity fill the area between this segment and the bottom of the
        // surface.
        g.draw_triangle(x1, y1, x2, y2, x2, graph_surface_h, false);
        g.draw_triangle(x1, y1, x2, graph_surface_h, x1, graph_surface_h, false);
      }
    }
    g.surface_reset_target();
  }
  g.set_alpha(1);
  if (!have) return;

  const double left = x - 1, top = y - 6 - graph_surface_h;
  if (animation == graph_animation_reveal) {
    // The revealed part stays in its final place: an amount of 0.4 cuts 110 px from column 165 and
    // draws them at left + 165.
    const double part = graph_surface_w * finite_or_zero(amount);
    g.draw_surface_part_ext(s, graph_surface_w - part, 0, part, graph_surface_h, left + graph_surface_w - part, top,
                            1, 1, c_white, 1);
  } else if (animation == graph_animation_grow) {
    const double a = finite_or_zero(amount);
    // The top rises with the height scale, so the lower edge stays at y - 6.
    g.draw_surface_ext(s, left, y - 6 - graph_surface_h * a, 1, a, 0, c_white, 1);
  } else {
    g.draw_surface_ext(s, left, top, 1, 1, 0, c_white, 1);
  }
}

}  // namespace vpet
