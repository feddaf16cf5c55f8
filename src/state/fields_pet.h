#pragma once
#include <array>

#include "platform/runtime/ds.h"
#include "state/fields_competitions.h"

// The fields the monster's life and time write: src/pet owns them.
namespace vpet {

// Indices of `mon_medal_effects`; each effect is 0..100 points.
inline constexpr int medal_effect_drop_rate = 0;
inline constexpr int medal_effect_daily_income = 1;
inline constexpr int medal_effect_xp_gain = 2;
inline constexpr int medal_effect_food_spoil_time = 3;
inline constexpr int medal_effect_sleep_energy = 4;
inline constexpr int medal_effect_health_regen = 5;
inline constexpr int medal_effect_normal_food_xp = 6;
inline constexpr int medal_effect_count = 7;

// Values recomputed from the monster record every step; these are their
// values after a reset, until the next recomputation.
struct MonsterDerivedFields {
  double mon_stat_hunger_last = -1;  // -1: no sample yet
  double mon_stat_energy_last = -1;
  double mon_stat_health_last = -1;
  double mon_stat_happiness_last = -1;
  double mon_max_hunger = 1;
  double mon_max_energy = 1;
  double mon_max_health = 1;
  double mon_type = 0;
  double mon_class1 = 0;
  double mon_class2 = 0;
  double mon_nature = 0;
  double mon_evo = 0;
  double mon_level = 0;
  double mon_rank = 0;
  double mon_xp_last_evo = 0;
  double mon_xp_next_evo = 0;
  double mon_current_xp_evo_progression = 0;
  double mon_age = 0;  // hours
  double mon_age_next_evo = 0;
  double mon_current_age_evo_progression = 0;
  double mon_health_regen_speed = 1;
  double mon_energy_regen_speed = 1;
  double mon_hunger_degrade_speed = 1;
  double mon_atk = 0;
  double mon_def = 0;
  double mon_spd = 0;
  std::array<double, medal_effect_count> mon_medal_effects{};
  double mon_fav_food = -1;  // not chosen
  double crave_fav_food_counter = 0;
};

// The monster's animation and walking as its animation states drive them
// (not saved; reset with the monster record).
struct PetSceneFields {
  double mon_index_plus = 0;  // frame offset of the pose
  double mon_animation_state = 0;
  double mon_animation_sub_state = 0;
  double mon_animation_counter = 0;
  double mon_animation_effect = 0;  // emote shown above the pet, 0 none
  double mon_rotation = 0;
  double mon_x_offset = 0;
  double mon_y_offset = 0;
  double walk_animation_counter = 0;
  double walk_animation_speed = 0;
};

// The day's and the week's content, generated from the day and week keys
// (not saved).
struct DailyContentFields {
  // The battles, tournaments and world-map points; read and written through
  // src/state/battles_map.h.
  rt::Map battles_map;
  std::array<double, daily_tournament_count> tournament_daily_position{};  // the player's place
  std::array<double, weekly_tournament_count> tournament_weekly_position{};
  double game_2048_daily_goal = 0;  // today's points goal
};

// The weekly world map: its size, its generated grids and the player's progress.
struct WorldMapFields {
  double world_width = 12;      // tiles
  double world_height = 12;     // tiles
  double world_tile_size = 32;  // pixels a tile
  rt::Grid world_base_grid{12, 12, 0};   // ground, indexed [x, y]
  rt::Grid world_layer_grid{12, 12, 0};  // decoration, indexed [x, y]
  std::array<double, 1> world_surface{-1};  // cached drawing of the map, -1 none

  double world_map_stage = 0;       // stage point reached 0..8 (saved)
  double world_map_step = 0;        // quest steps done (saved)
  double world_map_stage_type = 0;  // quest kind of the current stage
  double world_map_alert = 0;
};

}  // namespace vpet
