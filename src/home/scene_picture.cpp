// The pet's scene, composed back to front into its own picture: the
// wallpaper, the clock, the droppings (piled up before the broom while it
// sweeps), the partner's and the own monster, the broom, the food falling
// to the floor and the emote over the monster.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/sheet_ids.h"
#include "battle/peer_player.h"
#include "home/device_scene.h"
#include "platform/calendar/calendar.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

double at(const rt::List& l, std::size_t i, double fallback) { return i < l.size() ? l[i] : fallback; }

int surface_id(double s) { return std::isfinite(s) && s >= 0 && s < 1e9 ? int(s) : -1; }

std::string two_digits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The clock in the scene's top right corner: "9:05" with the seconds beside it.
void draw_clock(rt::Graphics& g, double now) {
  g.draw_sprite_ext(spr_clock_backdrop, 0, 480, 15, 3, 3, 0, c_black, 0.6);
  g.set_colour(c_white);
  g.set_alpha(0.8);
  g.set_halign(HAlign::right);
  g.set_valign(VAlign::top);
  g.set_font(font_large);
  const std::string time = std::to_string(date_get_hour(now)) + ":" + two_digits(date_get_minute(now));
  // A black copy 2 px lower keeps the digits readable where they leave the
  // backdrop over a bright sky or cloud.
  g.set_colour(c_black);
  g.draw_text(480, 4, time);
  g.set_colour(c_white);
  g.draw_text(480, 2, time);
  g.set_font(font_bold_12);
  g.draw_text(505, 21, two_digits(date_get_second(now)));
  g.set_alpha(1);
  g.set_halign(HAlign::left);
}

void draw_droppings(GameState& c, rt::Graphics& g) {
  const double scale = 3 + 0.5 * c.mon_evo;
  const double broom = 560 * c.sweep_pos - 15;
  int piled = 0;
  for (std::size_t i = 0; i < c.poop_id_list.size() && i < c.poop_pos_list.size(); ++i) {
    double x = scene_floor_x(c, c.poop_pos_list[i]);
    double angle = 0;
    // The droppings ahead of the broom pile up before it, 15 apart.
    if (c.sweep_pos > 0 && x > broom - 30 - 15 * piled) {
      x = broom - 30 - 15 * piled;
      angle = 20;
      ++piled;
    }
    g.draw_sprite_ext(spr_shadow, 0, x, c.mon_dy, 0.5, 0.5, 0, c_white, 1);
    g.draw_sprite_ext(spr_droppings, 2 * c.poop_id_list[i] + c.animation_timestep1, x, c.mon_dy, scale, scale, angle,
                      c_white, 1);
  }
}

// A monster standing at (x, y): two black copies as its shade, then itself.
void draw_standing(rt::Graphics& g, int sheet, double frame, double x, double y, double xscale, double yscale,
                   double angle) {
  g.draw_sprite_ext(sheet, frame, x + 4, y + 4, xscale, yscale, angle, c_black, 0.4);
  g.draw_sprite_ext(sheet, frame, x - 4, y - 4, xscale, yscale, angle, c_black, 0.2);
  g.draw_sprite_ext(sheet, frame, x, y, xscale, yscale, angle, c_white, 1);
}

struct EmoteLook {
  Colour ink = c_black, copy = c_white;
};

EmoteLook emote_look(const GameState& c) {
  const WallpaperRow* wp = find_wallpaper(c, c.mon_wallpaper);
  const bool dark = (wp && wp->ele_dark > 0) || c.mon_wallpaper == 14 || c.mon_wallpaper == 18;
  return dark ? EmoteLook{c_white, c_black} : EmoteLook{};
}

// An emote frame with its copy 2 right and 2 down behind it.
void draw_emote(rt::Graphics& g, const EmoteLook& look, double frame, double x, double y, double xscale) {
  g.draw_sprite_ext(spr_emotes, frame, x + 2, y + 2, xscale, 4, 0, look.copy, 1);
  g.draw_sprite_ext(spr_emotes, frame, x, y, xscale, 4, 0, look.ink, 1);
}

void draw_partner(GameState& c, rt::World& w, const EmoteLook& look) {
  if (c.boIsLANGame != 1) return;
  const p2* peer = w.first<p2>();
  if (!peer) return;
  // A species outside the catalogue is not drawn, nor its emote.
  const MonRow* species = find_monster(c, peer->mon_stat_id);
  if (!species) return;
  rt::Graphics& g = w.gfx;
  const double x = scene_floor_x(c, peer->mon_pos);
  draw_standing(g, int(species->sprite), species->first_frame + peer->mon_index_plus, x, c.mon_dy,
                c.mon_scale * peer->mon_direction, c.mon_scale, 0);
  if (peer->mon_animation_effect_index > 0) {
    const double frame = peer->mon_animation_effect_index - 1;
    const double side = peer->mon_pos > 0.8 ? 1 : 0;
    const double lower = peer->mon_evo <= 3 ? 1 : 0;
    // The sleeping frames carry their side in the frame itself.
    const double xscale = side == 1 && frame >= 4 ? -4 : 4;
    draw_emote(g, look, frame, x + 50 - 150 * side, c.mon_dy - 90 + 40 * lower, xscale);
  }
}

void draw_own_monster(GameState& c, rt::Graphics& g) {
  if (c.mon_evo != evo_baby)
    g.draw_sprite_ext(spr_shadow, 0, c.mon_dx, c.mon_dy, 0.5 + 0.5 * c.mon_evo * 0.166,
                      0.5 + 0.5 * c.mon_evo * 0.166, 0, c_white, 1);
  draw_standing(g, int(c.mon_sprite), c.mon_index + c.mon_index_plus, c.mon_dx + c.mon_x_offset,
                c.mon_dy + c.mon_y_offset, c.mon_scale * c.mon_direction, c.mon_scale, c.mon_rotation);
}

void draw_food(GameState& c, rt::Graphics& g) {
  const std::size_t n = std::min({c.food_id_list.size(), c.food_pos_list.size(), c.food_y_list.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const double x = scene_floor_x(c, c.food_pos_list[i]);
    double& h = c.food_y_list[i];
    const double y = c.mon_dy - 28 - 150 * (std::isfinite(h) ? h : 0);
    h = food_fall_step(h);
    const FoodRow* food = find_food(c, c.food_id_list[i]);
    if (!food) continue;
    const double bites = std::clamp(at(c.food_bites_list, i, 0), 0.0, 3.0);
    g.draw_sprite_ext(spr_shadow, 0, x, c.mon_dy, 0.5, 0.5, 0, c_white, 1);
    g.draw_sprite_ext(spr_foods, food->first_frame + (std::isfinite(bites) ? bites : 0), x, y, 7, 7, 0, c_white, 1);
  }
}

void draw_own_emote(GameState& c, rt::Graphics& g, const EmoteLook& look) {
  const double lower = c.mon_evo <= 3 ? 1 : 0;
  const double d = lower == 1 ? 50 : 80;
  const double s = c.mon_pos > 0.8 ? -1 : 1;
  const double ex = c.mon_dx + d * s;
  const double blink = c.animation_timestep1;
  if (c.mon_state == mon_state_asleep) {
    draw_emote(g, look, blink + (c.mon_pos > 0.8 ? 2 : 0), ex, c.mon_dy - 100 + 40 * lower, 4);
  } else if (c.mon_state == mon_state_hurt) {
    draw_emote(g, look, 4 + blink, ex, c.mon_dy - 90 + 40 * lower, 4 * s);
  } else if (c.mon_animation_effect > 0) {
    draw_emote(g, look, c.mon_animation_effect + blink, ex, c.mon_dy - 90 + 40 * lower, 4 * s);
    // The craving emote shows the food it craves above its bubbles.
    const FoodRow* fav = c.mon_animation_effect == 26 ? find_food(c, c.mon_fav_food) : nullptr;
    if (fav)
      g.draw_sprite_ext(spr_foods, fav->first_frame, ex, c.mon_dy - 130 + 40 * lower - 4 * blink, 4 * s, 4, 0,
                        c_white, 1);
  }
}

// The art of the active monster: the egg's at stage 0, whatever the species
// says; the species' own at every other stage.
void set_monster_art(GameState& c) {
  const MonRow* species = find_monster(c, c.mon_evo == evo_egg ? 0 : c.mon_stat_id);
  if (!species) species = find_monster(c, 0);
  if (!species) return;
  c.mon_sprite = species->sprite;
  c.mon_index = species->first_frame;
}

}  // namespace

double scene_floor_x(const GameState& c, double p) {
  const double b = 30 + 16 * c.mon_scale;
  return b + p * (scene_w - 2 * b);
}

double food_fall_step(double h) {
  if (!(h > 0)) return 0;
  const double k = h * 100, whole = round_nearest(k);
  if (std::fabs(k - whole) < 1e-6) return std::clamp((whole - 1) / 100, 0.0, 1.0);
  return std::clamp(h - 0.01, 0.0, 1.0);
}

bool compose_scene(GameState& c, rt::World& w) {
  rt::Graphics& g = w.gfx;
  int surf = surface_id(c.section2_surf);
  if (surf < 0 || !g.surface_exists(surf)) {
    surf = g.surface_create(scene_w, scene_h);
    c.section2_surf = surf;
    if (surf < 0) return false;
  }
  if (!g.surface_set_target(surf)) return false;
  g.draw_clear_alpha(c_black, 0);
  g.set_alpha(1);
  g.set_colour(c_white);

  const WallpaperRow* wp = find_wallpaper(c, c.mon_wallpaper);
  g.draw_sprite(spr_wallpapers, wp ? wp->first_frame : 0, 0, 0);
  if (c.show_clock_setting == 1) draw_clock(g, w.clock.now());
  set_monster_art(c);
  draw_droppings(c, g);
  const EmoteLook look = emote_look(c);
  if (c.boIsingame == 0) {
    draw_partner(c, w, look);
    draw_own_monster(c, g);
  }
  if (c.sweep_pos > 0) g.draw_sprite_ext(spr_broom, 0, 560 * c.sweep_pos - 15, 176, 11, 11, 0, c_white, 1);
  draw_food(c, g);
  if (c.boIsingame == 0) draw_own_emote(c, g, look);

  g.surface_reset_target();
  return true;
}

}  // namespace vpet
