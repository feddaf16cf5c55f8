#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/runtime/ds.h"
#include "state/fields_statistics.h"

namespace vpet {

inline constexpr int mon_evo_path_size = 9;  // species reached at stages 0..8
inline constexpr int mon_ele_count = 6;      // element points of elements 1..6
inline constexpr int deck_count = 3;
inline constexpr int deck_slot_count = 16;
inline constexpr int medal_count = 4;

// The active monster's saved record, one per slot on disk and only the
// active one in memory. reset_enviroment gives every field its default; the
// initialisers here are the same defaults (the dates are set to now there).
// The lists are made once and live for the whole run: a load or reset clears
// and refills them, never replaces them.
struct MonsterRecord {
  double mon_stat_id = 0;  // species, row of `mon`; 0 = egg
  double mon_stat_gen = 1;
  double mon_file_id = 0;  // slot 0..6
  std::string mon_name_custom;  // at most 13 characters, "" = none
  double mon_UID = 0;
  std::array<double, mon_evo_path_size> mon_evo_path{-1, -1, -1, -1, -1, -1, -1, -1, -1};

  double mon_date_birth = 0;
  double mon_date_hatch = 0;  // origin of the age
  double mon_date_last_active = 0;
  // Seconds local time was ahead of UTC at `mon_date_last_active`, so a
  // set-back of the clock is judged by the real time between two moments;
  // unknown for records saved before it was kept.
  double mon_date_last_active_utc_offset = utc_offset_unknown;
  double last_daily_reward_date = 0;
  double mon_age_last_evo = 0;  // hours

  double mon_stat_hunger = 0;  // fullness
  double mon_stat_energy = 0;
  double mon_stat_health = 0;
  double mon_stat_happiness = 0;
  double mon_state = 0;  // mon_state_awake
  double mon_stat_xp = 0;
  double mon_stat_atk = 1;
  double mon_stat_def = 1;
  double mon_stat_spd = 1;
  double mon_stat_base_atk = 0;  // growth summed over the species passed through
  double mon_stat_base_def = 0;
  double mon_stat_base_spd = 0;
  double mon_stat_base_hp = 0;
  double mon_stat_gen_atk = 0;  // carried over from the previous generation
  double mon_stat_gen_def = 0;
  double mon_stat_gen_spd = 0;
  double mon_stat_gen_hp = 0;
  std::array<double, mon_ele_count> mon_ele{};

  double mon_pos = 0.5;  // 0..1 along the scene's floor
  double mon_direction = 1;
  double mon_wallpaper = 0;
  std::array<double, 3> mon_training_stage{};  // attack, defence, speed

  // One entry per card, sized at start-up.
  std::vector<double> card_pool;      // copies owned
  std::vector<double> card_pool_xp;
  std::vector<double> card_pool_new;  // not saved: received recently
  // [deck, slot]: card id, -1 empty; filled slots first.
  std::array<std::array<double, deck_slot_count>, deck_count> deck = [] {
    std::array<std::array<double, deck_slot_count>, deck_count> d{};
    for (auto& row : d) row.fill(-1);
    return d;
  }();
  std::array<double, deck_count> mon_deck_card_back{};
  double mon_deck_unlocks = 0;  // extra decks bought, 0..2
  double mon_sel_deck = 0;
  std::array<double, medal_count> tournament_medals{};
  double mon_gift_state = 0;
  double mon_negative_time_warnings = 0;
  double stat_change_tick_counter = 0;
  std::array<double, statistics_count> statistics_monster{};

  // Food on the floor: five parallel lists, at most 10 pieces.
  rt::List food_id_list;
  rt::List food_pos_list;
  rt::List food_date_list;
  rt::List food_bites_list;
  rt::List food_y_list;  // drop height, not saved (0 after loading)
  // Droppings: two parallel lists.
  rt::List poop_pos_list;
  rt::List poop_id_list;
  // Recent samples of the vitals, for the info screen's graphs.
  rt::List hunger_graph_list;
  rt::List energy_graph_list;
  rt::List health_graph_list;
  rt::List eaten_food_list;  // ids of the last foods eaten
  double saved_eaten_food = 30;  // length kept in eaten_food_list
};

}  // namespace vpet
