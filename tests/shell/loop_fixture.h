#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pet/derived_stats.h"
#include "platform/runtime/random.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "support/started_game.h"

namespace vpet::test {

// A started game (saves in memory) whose monster is a hatched stage-3
// monster, awake, rested and healthy, past the battle simulator, standing
// in the middle of a clean floor, with the derived values of its species.
struct LoopGame : StartedGame {
  explicit LoopGame(GameSetup setup = GameSetup::in_memory()) : StartedGame(setup) { hatch(); }

  void hatch() {
    control& m = c();
    m.mon_stat_id = 8;
    m.batsim_complete = 1;
    m.mon_state = mon_state_awake;
    m.dialog_screen = 0;
    m.boIsingame = 0;
    clear_floor();
    recalculate_mon_variables(m, w());
    m.mon_stat_hunger = 0.6 * m.mon_max_hunger;
    m.mon_stat_energy = 0.8 * m.mon_max_energy;
    m.mon_stat_health = m.mon_max_health;
    m.mon_stat_happiness = 0.5;
    m.mon_stat_happiness_last = 0.5;
    m.mon_pos = 0.5;
    m.mon_target_pos = 0.5;
    m.mon_direction = 1;
    m.mon_date_last_active = now();
    m.last_daily_reward_date = now();
  }

  void clear_floor() {
    control& m = c();
    for (rt::List* l : {&m.food_id_list, &m.food_pos_list, &m.food_y_list, &m.food_date_list, &m.food_bites_list,
                        &m.poop_pos_list, &m.poop_id_list})
      l->clear();
  }

  void put_food(double id, double pos, double bites = 0) {
    control& m = c();
    m.food_id_list.push_back(id);
    m.food_pos_list.push_back(pos);
    m.food_y_list.push_back(0);
    m.food_date_list.push_back(now());
    m.food_bites_list.push_back(bites);
  }

  // Every draw answers the largest value it may, so that no chance fires.
  void quiet(std::size_t n = 64) { w().rng.script(std::vector<std::uint64_t>(n, ~std::uint64_t(0))); }

  // The pointer as a backend leaves it for one step.
  void pointer(double x, double y, bool held, bool pressed = false, bool released = false) {
    Touch& t = w().input.touch[0];
    t.x = x, t.y = y, t.held = held, t.pressed = pressed, t.released = released;
  }
  void no_pointer() { pointer(w().input.touch[0].x, w().input.touch[0].y, false); }

  // Frames of the whole game, the clock a step on before each.
  void frames(int n = 1) { rig.run_frames(n); }
};

}  // namespace vpet::test
