#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/random.h"
#include "support/started_game.h"

namespace vpet {

inline std::uint64_t raw_irandom(std::uint64_t k, double n) { return rt::Random::raw_for_irandom(k, n); }
inline std::uint64_t raw_random(double f) { return rt::Random::raw_for_random(f); }

// A started game whose monster is a hatched stage-3 monster with round
// maxima, awake, on a clean floor, and playing a game (so it neither falls
// asleep nor evolves unless a test lets it). Each iteration it gets 0.1
// hungrier at speed 1, so the hunger tells how much time was simulated.
struct TimeGame : StartedGame {
  TimeGame() : StartedGame(GameSetup::in_memory()) { steady(); }

  void steady() {
    control& m = c();
    m.mon_stat_id = 8;
    m.mon_evo = 3;
    m.batsim_complete = 1;
    m.mon_max_hunger = 1000;
    m.mon_max_energy = 1000;
    m.mon_max_health = 1000;
    m.mon_stat_hunger = 1000;
    m.mon_stat_energy = 500;
    m.mon_stat_health = 500;
    m.mon_stat_happiness = 0.5;
    m.mon_hunger_degrade_speed = 0.1;
    m.mon_health_regen_speed = 1;
    m.mon_energy_regen_speed = 1;
    m.mon_medal_effects = {};
    m.mon_state = mon_state_awake;
    m.boIsingame = 1;
    m.dialog_screen = 0;
    for (rt::List* l : {&m.food_id_list, &m.food_pos_list, &m.food_y_list, &m.food_date_list, &m.food_bites_list,
                        &m.poop_pos_list, &m.poop_id_list})
      l->clear();
    m.mon_date_last_active = now();
    m.last_daily_reward_date = now();
  }

  // The monster was last active `seconds` ago by the clock, which moves on.
  void away_for(double seconds) {
    c().mon_date_last_active = now();
    c().last_daily_reward_date = now();
    rig.clock().advance_seconds(seconds);
  }

  void put_food(double id, double pos, double date, double bites = 0) {
    control& m = c();
    m.food_id_list.push_back(id);
    m.food_pos_list.push_back(pos);
    m.food_y_list.push_back(0);
    m.food_date_list.push_back(date);
    m.food_bites_list.push_back(bites);
  }

  void put_droppings(int n, double kind = 0) {
    for (int i = 0; i < n; ++i) {
      c().poop_pos_list.push_back(0.5);
      c().poop_id_list.push_back(kind);
    }
  }

  void script(std::vector<std::uint64_t> raw) { w().rng.script(std::move(raw)); }
};

}  // namespace vpet
