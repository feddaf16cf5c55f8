// The device: its body tinted with the monster's colour, the glow of the
// open menu's button, every button's halo and icon with the lock, the LAN
// badge and the alerts, the floor light of the dark look, the scene, the
// glass over it and the hint to tap a sleeping monster awake.
#include <cmath>
#include <cstddef>

#include "art/sheet_ids.h"
#include "battle/peer_player.h"
#include "home/device_scene.h"
#include "home/sections.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }
int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

Colour device_colour(const GameState& c) {
  const double rgb = c.device_rgb;
  return std::isfinite(rgb) && rgb >= 0 && rgb <= c_white ? Colour(rgb) : c_white;
}

struct Centre {
  double x = 0, y = 0;
};

Centre button_centre(const GameState& c, int row, double x, double y) {
  const auto& r = c.setion2_button_pos[std::size_t(row)];
  return {x + r[0] + (r[2] - r[0]) / 2, y + r[1] + (r[3] - r[1]) / 2};
}

// The peer challenges this player, or fights an AI battle this player can join.
bool lan_alert_up(const GameState& c, const rt::World& w) {
  if (c.boIsLANGame != 1 || c.number_of_players <= 1) return false;
  if (c.menu_state == menu_lan_invited || c.menu_state == menu_lan_accepted) return false;
  const p2* peer = w.first<p2>();
  return peer && peer->post_battle == 0 &&
         (peer->menu_state == menu_lan_challenge || peer->menu_state == menu_battle_running);
}

bool world_map_alert_up(const GameState& c) {
  return c.world_map_alert == 1 && c.menu_state != menu_battle && c.menu_state != menu_world_map;
}

void draw_button(GameState& c, rt::World& w, int row, Centre at) {
  rt::Graphics& g = w.gfx;
  // Before the battle simulator is done the deck button is locked.
  if (row == device_button_deck && c.batsim_complete == 0) {
    g.draw_sprite_ext(spr_lock, 0, at.x, at.y, 1, 1, 0, c_black, 0.7);
    return;
  }
  if (row == device_button_train && c.batsim_complete == 0 && c.menu_state != menu_training) {
    // It pulses to lead a new player to the battle simulator.
    g.draw_sprite_ext(spr_halo, 0, at.x, at.y, 0.6, 0.8 + 0.2 * std::sin(0.04 * c.animation_timestep_counter), 0,
                      c_orange, 0.8);
  } else {
    g.draw_sprite_ext(spr_halo, 0, at.x, at.y, 0.6, 0.6, 0, c_white, 0.2);
  }
  if (row == device_button_clean && c.sweep_pos > 0)
    g.draw_sprite_ext(spr_halo, 0, at.x, at.y, 0.6 * c.sweep_pos, 0.6 * c.sweep_pos, 0, c_green, 0.6 * c.sweep_pos);
  g.draw_sprite_ext(spr_device_icons, row, at.x, at.y, 1, 1, 0, c_white, 1);
  if (row != device_button_battle) return;
  if (c.boIsLANGame == 1) g.draw_sprite_ext(spr_lan_badge, 0, at.x + 30, at.y + 20, 1, 1, 0, c_white, 1);
  // One alert at most: the peer's call before the world map's.
  if (lan_alert_up(c, w)) {
    g.draw_sprite_ext(spr_alert, 0, at.x + 40, at.y + 10 * std::sin(0.3 * c.alert_animation_counter), 1, 1, 0,
                      c_white, 1);
    c.alert_animation_counter += 1;
  } else if (world_map_alert_up(c)) {
    g.draw_sprite_ext(spr_alert, 0, at.x + 40, at.y + 4 * std::sin(0.05 * c.alert_animation_counter), 1, 1, 0,
                      c_orange, 1);
    c.alert_animation_counter += 1;
  }
}

// The dark look lights the floor under a monster from below the glass.
void draw_floor_light(rt::Graphics& g, double x, double y, Colour tint) {
  g.draw_sprite_ext(spr_glow, 0, x, y, 1, 1, 0, tint, 1);
  g.draw_sprite_ext(spr_glow, 0, x, y + 2, 1, 0.4, 0, c_white, 0.5);
}

}  // namespace

void draw_section2(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  const int device = ui_sheet(c, ui_device);
  const Colour tint = device_colour(c);
  c.mon_dx = scene_floor_x(c, c.mon_pos);
  g.set_alpha(1);
  g.set_colour(c_white);

  g.draw_sprite(device, 0, x, y);
  g.draw_sprite_ext(device, 1, x, y, 1, 1, 0, tint, 1);

  if (c.menu_state >= 1 && c.menu_state <= 8 && c.button_glow_state > 0 && c.boIsingame == 0) {
    const Centre at = button_centre(c, int(c.menu_state) - 1, x, y);
    const double k = c.button_glow_counter;
    g.draw_sprite_ext(spr_glow, 0, at.x, at.y, 0.5 * k, 0.5 * k, 0, c_green, 0.6 * k);
  }
  for (int row = 0; row < device_button_scene; ++row) draw_button(c, w, row, button_centre(c, row, x, y));

  const double sx = x + scene_offset_x, sy = y + scene_offset_y;
  if (c.UI_theme == ui_theme_dark) {
    draw_floor_light(g, sx + c.mon_dx + c.mon_x_offset, sy + c.mon_dy + 10, tint);
    const p2* peer = c.boIsLANGame == 1 ? w.first<p2>() : nullptr;
    if (peer) draw_floor_light(g, sx + scene_floor_x(c, peer->mon_pos), sy + c.mon_dy + 10, tint);
  }
  if (compose_scene(c, w)) g.draw_surface(int(c.section2_surf), sx, sy);
  g.set_alpha(1);
  g.draw_sprite(device, 2, x, y);

  // Shown until the first tap has woken the monster.
  if (c.misc_info[misc_info_woke_by_tap] == 0 && c.mon_state == mon_state_asleep) {
    g.set_font(font_bold_12);
    g.set_colour(c_white);
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    g.draw_text(x + c.mon_dx, y + 110 + 5 * std::sin(0.1 * c.animation_timestep1_counter), "Tap To Wake");
    g.set_halign(HAlign::left);
    g.set_valign(VAlign::top);
  }
}

}  // namespace vpet
