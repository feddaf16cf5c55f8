#pragma once
// The record the save loop writes in round r, and the checks that a loaded
// record is one it wrote whole.
#include <cmath>
#include <cstddef>
#include <string>

#include "state/game_state.h"

namespace vpet::testing {

// Both records follow from the round number in several places, so a record
// put together from two rounds, or cut short, does not pass for one.
inline void set_save_loop_record(GameState& c, double round) {
  c.money = round;
  c.pixel = 2 * round;
  c.statistics_global[0] = 3 * round;
  c.food_amount[5] = std::fmod(round, 1000);
  c.mon_stat_xp = round;
  c.mon_stat_atk = 1 + round / 2;
  c.statistics_monster[3] = round;
  c.mon_name_custom = "r" + std::to_string(static_cast<long long>(std::fmod(round, 1e6)));
  c.hunger_graph_list.assign(static_cast<std::size_t>(std::fmod(round, 40)), std::fmod(round, 7));
  c.card_pool_xp[1] = round;
}

// The round of the global record, 0 for a new game.
inline double save_loop_round(const GameState& c) {
  return c.pixel == 2 * c.money && c.statistics_global[0] == 3 * c.money ? c.money : 0;
}
inline bool save_loop_global_whole(const GameState& c, double round) {
  return c.money == round && c.pixel == 2 * round && c.statistics_global[0] == 3 * round &&
         c.food_amount[5] == std::fmod(round, 1000);
}
inline bool save_loop_monster_whole(const GameState& c, double round) {
  return c.mon_stat_xp == round && c.mon_stat_atk == 1 + round / 2 && c.statistics_monster[3] == round &&
         c.mon_name_custom == "r" + std::to_string(static_cast<long long>(std::fmod(round, 1e6))) &&
         c.hunger_graph_list.size() == static_cast<std::size_t>(std::fmod(round, 40)) &&
         (c.hunger_graph_list.empty() || c.hunger_graph_list.back() == std::fmod(round, 7)) &&
         c.card_pool_xp[1] == round;
}

}  // namespace vpet::testing
