#pragma once

#include "art/sheet_ids.h"

namespace vpet {

// The monster in its scene and the working state around it: animation,
// walking, the sweep, taps, the device's glow and tint, the running game.
struct MonsterSceneFields {
  double mon_sprite = spr_mon_egg_baby;  // the egg's art
  double mon_index = 0;
  double mon_dx = 0;
  double mon_dy = 170;
  double mon_scale = 5;
  double mon_target_pos = 0.5;
  double mon_index_plus = 0;
  double mon_animation_state = 0;
  double mon_animation_sub_state = 0;
  double mon_animation_counter = 0;
  double mon_animation_effect = 0;  // emote shown above the pet, 0 none
  double mon_rotation = 0;
  double mon_x_offset = 0;
  double mon_y_offset = 0;
  double sweep_pos = 0;
  double animation_timestep1 = 0;  // the half-second blink
  double animation_timestep1_counter = 0;
  double walk_animation_counter = 0;
  double walk_animation_speed = 0;
  double walk_change_cooldown = 0;
  double tap_monster = 0;
  double tap_monster_last = 0;
  double button_glow_counter = 0;
  double device_rgb = 0;
  double boIsingame = 0;  // 1 while a game or battle runs full screen
  double current_minigame = -1;  // the running training game instance
  double redraw_section1_surf = 1;
};

}  // namespace vpet
