#pragma once
#include <array>

namespace vpet {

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

}  // namespace vpet
