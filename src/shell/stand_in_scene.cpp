/*
 * Draws a small scene from back to front: backdrop, floor, egg, title and money. The backdrop is
 * costly because it is blurred, so it is painted once on a surface and reused until the view
 * changes size or the surface is gone. step only advances the counter that picks the egg's frame,
 * and destroy gives the surface back.
 */
#include "shell/stand_in_scene.h"

#include <cmath>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "shell/control.h"

namespace vpet {

namespace {
constexpr Colour sky_top = make_colour_rgb(46, 58, 110);
constexpr Colour sky_bottom = make_colour_rgb(120, 92, 160);
constexpr Colour floor_colour = make_colour_rgb(60, 120, 72);
}  // namespace

void stand_in_scene::step() { steps += 1; }

// Leaves the backdrop unpainted when no surface can be made or targeted; draw then tries again on
// a later frame if the surface still does not exist.
void stand_in_scene::render_backdrop(int w, int h) {
  auto& g = world().gfx;
  if (!g.surface_exists(backdrop)) backdrop = g.surface_create(w, h);
  if (backdrop < 0 || !g.surface_set_target(backdrop)) return;
  g.draw_clear_alpha(c_black, 0);
  g.draw_rectangle_colour(0, 0, w, h, sky_top, sky_top, sky_bottom, sky_bottom, false);
  g.set_colour(c_white);
  for (int i = 0; i < 24; ++i) {
    // The remainders scatter the 24 dots the same way on each repaint: with w = 400, dot 10 lands
    // at 970 mod 400 = 170. Heights stay within the top 60% of the view, above the floor line at
    // 62%.
    double sx = std::fmod(i * 97.0, double(w));
    double sy = std::fmod(i * 53.0, h * 0.6);
    g.set_alpha(0.5);
    g.draw_circle(sx, sy, 2 + (i % 3), false);
  }
  // Alpha and target are put back before the blur, so later drawing goes to the screen at full
  // strength.
  g.set_alpha(1);
  g.surface_reset_target();
  g.blur_surface(backdrop, BlurQuality::low, double(w) / h, 0.01);
}

void stand_in_scene::draw() {
  auto& g = world().gfx;
  const int w = g.canvas().view_width();
  const int h = g.canvas().view_height();

  // A surface of the old size is freed here so that the next check finds none and paints a new
  // one.
  if (g.surface_exists(backdrop) && (g.surface_get_width(backdrop) != w || g.surface_get_height(backdrop) != h))
    g.surface_free(backdrop);
  if (!g.surface_exists(backdrop)) render_backdrop(w, h);
  if (g.surface_exists(backdrop)) g.draw_surface(backdrop, 0, 0);

  const double floor_y = h * 0.62;
  g.set_colour(floor_colour);
  g.set_alpha(1);
  g.draw_rectangle(0, floor_y, w, h, false);

  // The egg rocks between its first two frames, about twice a second.
  const double cx = w / 2.0;
  if (g.sheets().sheet_info(spr_shadow)) g.draw_sprite_ext(spr_shadow, 0, cx, floor_y + 6, 4, 4, 0, c_white, 0.6);
  g.draw_sprite_ext(spr_mon_egg_baby, (steps / 30) % 2, cx, floor_y + 6, 5, 5, 0, c_white, 1);

  // The scene may be drawn while no control exists; the money then reads 0.
  const control* game = world().first<control>();
  const double money = game ? game->money : 0;
  g.set_font(font_bold_32);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  g.set_colour(c_black);
  g.set_alpha(1);
  g.draw_text(cx + 2, h * 0.2 + 2, "vpet");
  g.set_colour(c_white);
  g.draw_text(cx, h * 0.2, "vpet");

  g.set_font(font_bold_16);
  g.set_halign(HAlign::left);
  const std::string money_text = rt::num_to_string(money);
  const double tw = g.string_width(money_text);
  // Coin and number are placed around the centre by the text's width: at width 40 the coin is at
  // cx - 36 and the text starts at cx - 16.
  g.draw_sprite_ext(spr_icons, icon_money, cx - tw / 2 - 16, h * 0.27, 2, 2, 0, c_white, 1);
  g.set_colour(c_yellow);
  g.draw_text(cx - tw / 2 + 4, h * 0.27, money_text);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

void stand_in_scene::destroy() {
  auto& g = world().gfx;
  if (g.surface_exists(backdrop)) g.surface_free(backdrop);
  backdrop = -1;
}

}  // namespace vpet
