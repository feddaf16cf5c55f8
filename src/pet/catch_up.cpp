#include "pet/catch_up.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "pet/clock_warnings.h"
#include "pet/day_rollover.h"
#include "pet/derived_stats.h"
#include "pet/eating.h"
#include "pet/evolution.h"
#include "pet/vitals_graphs.h"
#include "platform/calendar/calendar.h"
#include "platform/log.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// a / b, or 0 for a maximum that is not above 0.
double over(double a, double b) { return b > 0 ? a / b : 0; }

double list_at(const rt::List& l, std::size_t i, double def) { return i < l.size() ? l[i] : def; }

void erase_at(rt::List& l, std::size_t i) {
  if (i < l.size()) l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
}

// The five floor lists are parallel: a piece leaves all of them at once.
void remove_floor_food(GameState& c, std::size_t i) {
  erase_at(c.food_id_list, i);
  erase_at(c.food_pos_list, i);
  erase_at(c.food_y_list, i);
  erase_at(c.food_date_list, i);
  erase_at(c.food_bites_list, i);
}

bool is_egg(const GameState& c) { return !(c.mon_evo > evo_egg); }

double medal_effect(const GameState& c, int which) { return c.mon_medal_effects[std::size_t(which)]; }

// What one iteration is, whatever call it belongs to.
struct Iteration {
  double speed;
  double loop_factor;  // L: scales regeneration and hunger
  double chance_scale;  // w x L: scales every chance and the happiness drift
  double inverse_speed;  // w
  bool long_call;  // over more than 10 seconds: eating and droppings too
};

void change_state(GameState& c, rt::Random& rng, const Iteration& it, bool& slept_throughout) {
  const double state = c.mon_state;
  if (state == mon_state_asleep) {
    if (c.mon_stat_energy >= c.mon_max_energy || c.mon_stat_hunger <= 0) {
      // Live, a rested or starving monster wakes at once; caught up, by chance.
      if (it.speed == 1 || rng.irandom(100) < 5 * it.chance_scale) c.mon_state = mon_state_awake;
    }
    return;
  }
  slept_throughout = false;
  if (state != mon_state_hurt) return;
  if (c.mon_stat_health > 0.5 * c.mon_max_health) {
    c.mon_state = mon_state_awake;
  } else if (c.mon_stat_health > 0.25 * c.mon_max_health) {
    if (it.chance_scale >= 5 || rng.irandom(100) < 20 * it.chance_scale) c.mon_state = mon_state_awake;
  }
}

void regenerate(GameState& c, const Iteration& it) {
  const double s = c.mon_state == mon_state_asleep ? 1 : 0;
  const double L = it.loop_factor;
  if (c.mon_stat_health > 0) {
    c.mon_stat_health += (over(c.mon_health_regen_speed * c.mon_stat_hunger, c.mon_max_hunger) +
                          s * c.mon_health_regen_speed * 0.5) *
                         L * (1 + 0.003 * medal_effect(c, medal_effect_health_regen));
    c.mon_stat_energy +=
        (over(c.mon_energy_regen_speed * c.mon_stat_hunger, c.mon_max_hunger) *
             (1 + over(c.mon_stat_health, c.mon_max_health)) +
         s * c.mon_energy_regen_speed * 0.5) *
        L * (1 + s * 0.01 * medal_effect(c, medal_effect_sleep_energy));
  } else {
    // A monster with no health left wastes away at the same pace however the time is split.
    c.mon_stat_energy -= 0.5 * c.mon_hunger_degrade_speed;
    c.mon_stat_health -= 0.5 * c.mon_hunger_degrade_speed;
  }
}

void get_hungry(GameState& c, const Iteration& it) {
  const double L = it.loop_factor;
  if (c.mon_state == mon_state_asleep || c.mon_state == mon_state_hurt) {
    c.mon_stat_hunger -= 0.2 * c.mon_hunger_degrade_speed * L;
    return;
  }
  c.mon_stat_hunger -= c.mon_hunger_degrade_speed * L;
  if (c.mon_stat_hunger <= 0) c.mon_stat_health -= 0.5 * c.mon_hunger_degrade_speed * L;
}

void maybe_fall_asleep(GameState& c, rt::Random& rng, const Iteration& it) {
  if (c.mon_state != mon_state_awake || c.boIsingame != 0 || is_egg(c)) return;
  if (!(c.mon_stat_hunger > 0 && c.mon_stat_health > 0)) return;
  if (!(c.mon_stat_hunger > 0.9 * c.mon_max_hunger || c.food_id_list.empty())) return;
  const double tiredness = 1 - over(c.mon_stat_energy, c.mon_max_energy);
  if (rng.irandom(10000) < (100 + tiredness * 2000) * it.chance_scale) c.mon_state = mon_state_asleep;
}

void maybe_take_a_bite(GameState& c, rt::World& w) {
  if (c.food_id_list.empty() || is_egg(c)) return;
  const std::size_t i = static_cast<std::size_t>(choose_floor_food(c));
  const double id = c.food_id_list[i];
  const FoodRow* f = find_food(c, id);
  if (!f || !(c.mon_stat_hunger < c.mon_max_hunger * (1 - 0.3 * f->hunger_gain))) return;
  const double bites = list_at(c.food_bites_list, i, 0);
  if (!(bites > 0)) c.statistics_monster[std::size_t(FoodEaten)] += 1;
  const double now_bites = bites + 1;
  eat_food(c, w, id);
  if (now_bites >= 4) {
    remove_floor_food(c, i);
  } else if (i < c.food_bites_list.size()) {
    c.food_bites_list[i] = now_bites;
  }
}

void maybe_leave_a_dropping(GameState& c, rt::Random& rng, const Iteration& it) {
  if (is_egg(c) || !(c.mon_max_hunger > 0) || c.mon_state == mon_state_asleep) return;
  if (c.poop_pos_list.size() >= 10 || !(c.mon_stat_hunger > 0.1 * c.mon_max_hunger)) return;
  // Not scaled by L: however long the absence, the floor fills at the same few chances a call.
  if (rng.irandom(10000) < it.inverse_speed) {
    c.poop_pos_list.push_back(rng.random(1));
    c.poop_id_list.push_back(0);
  }
}

// Every piece whose life has run out by the simulated date turns into
// spoiled food, all in the same iteration; the droppings' limit does not
// hold here.
void spoil_food(GameState& c, double simulated_date) {
  const double life_factor = 1 + 0.01 * medal_effect(c, medal_effect_food_spoil_time);
  for (std::size_t i = 0; i < c.food_id_list.size();) {
    const FoodRow* f = find_food(c, c.food_id_list[i]);
    double life_hours = 0;
    if (f && f->rarity >= 0 && f->rarity < double(c.food_life.size()))
      life_hours = c.food_life[static_cast<std::size_t>(f->rarity)] * life_factor;
    else
      log_line("catch-up: floor food " + rt::num_to_string(c.food_id_list[i]) + " is not a food; it spoils");
    const double put_down = list_at(c.food_date_list, i, simulated_date);
    // Both to the millisecond: a life that ends exactly at the simulated date
    // has passed, whatever rounding the date-times carry.
    const double span = date_hour_span(put_down, simulated_date);
    const double age_hours = simulated_date >= put_down ? span : -span;
    life_hours = round_nearest(life_hours * 3600000) / 3600000;
    if (age_hours >= life_hours) {
      c.poop_pos_list.push_back(list_at(c.food_pos_list, i, 0.5));
      c.poop_id_list.push_back(1);
      remove_floor_food(c, i);
    } else {
      ++i;
    }
  }
}

// Per ten live seconds happiness moves by mood - 0.00015 x droppings x
// happiness: toward the balance mood / (0.00015 x droppings). Over an
// iteration standing for many such spans that step, taken whole, would jump
// past the balance and swing (a dirtier floor giving a happier pet), so the
// span relaxes toward it exactly; a live tick moves as the step would, to
// within a millionth.
void drift_happiness(GameState& c, const Iteration& it) {
  const double mood = c.mon_state == mon_state_hurt ? -0.0003 : 0.0005;
  const double rate = 0.00015 * double(c.poop_pos_list.size());
  const double spans = it.chance_scale;
  double& h = c.mon_stat_happiness;
  if (rate > 0) {
    const double balance = mood / rate;
    h = balance + (h - balance) * std::exp(-rate * spans);
  } else {
    h += mood * spans;
  }
  h = std::clamp(h, 0.0, 1.0);
}

void clamp_vitals(GameState& c) {
  c.mon_stat_hunger = std::clamp(c.mon_stat_hunger, 0.0, std::max(c.mon_max_hunger, 0.0));
  c.mon_stat_energy = std::clamp(c.mon_stat_energy, 0.0, std::max(c.mon_max_energy, 0.0));
  c.mon_stat_health = std::clamp(c.mon_stat_health, 0.0, std::max(c.mon_max_health, 0.0));
}

// `start_date` is the date-time the absence began; the simulated date of an
// iteration is that plus the seconds before this call and those simulated so far.
double simulate_from(GameState& c, rt::World& w, double seconds, double speed, double start_date,
                     double seconds_before) {
  if (!(seconds > 0) || !(speed > 0)) return -1;
  const SimulationPlan plan = plan_simulation(seconds, speed);
  if (!(plan.iterations > 0)) {
    log_line("catch-up: a span of " + rt::num_to_string(seconds) + " s at speed " + rt::num_to_string(speed) +
             " cannot be simulated");
    return -1;
  }
  const Iteration it{speed, plan.loop_factor, (1 / speed) * plan.loop_factor, 1 / speed, seconds > 10};
  const int count = static_cast<int>(plan.iterations);
  bool slept_throughout = true;
  for (int k = 0; k < count; ++k) {
    const double t = k * plan.seconds_per_iteration;
    change_state(c, w.rng, it, slept_throughout);
    regenerate(c, it);
    get_hungry(c, it);
    maybe_fall_asleep(c, w.rng, it);
    if (it.long_call) {
      maybe_take_a_bite(c, w);
      maybe_leave_a_dropping(c, w.rng, it);
    }
    spoil_food(c, start_date + (seconds_before + t) / 86400);
    drift_happiness(c, it);
    recalculate_evolution_Reqirments(c, w);
    // Never in the middle of a game or over a dialog: the main loop's own
    // check evolves the monster once they are over.
    if (c.boIsingame == 0 && c.dialog_screen == 0) check_evolve(c, w, 5 * it.chance_scale);
    clamp_vitals(c);
    graph_auto_add_points(c);
  }
  if (it.long_call) {
    if (!slept_throughout && c.mon_evo > evo_egg) {
      const double pos = w.rng.random(1);
      c.mon_pos = pos;
      c.mon_target_pos = pos;
      c.mon_direction = w.rng.irandom(1) == 0 ? -1 : 1;
    }
    // The scene shows no mood reaction to what the catch-up changed.
    c.mon_stat_happiness_last = c.mon_stat_happiness;
  }
  return plan.iterations;
}

}  // namespace

SimulationPlan plan_simulation(double seconds, double speed) {
  SimulationPlan p;
  if (!(seconds > 0) || !(speed > 0) || !std::isfinite(seconds) || !std::isfinite(speed)) return p;
  const double inverse = 1 / speed;
  const double plain = seconds / (simulation_iteration_seconds * inverse);
  if (!std::isfinite(plain)) return p;
  if (plain > loop_limit) {
    p.loop_factor = plain / loop_limit;
    p.iterations = loop_limit;
  } else {
    // Counted as a whole number: summing the stretched span would run one
    // more iteration for about half of all long gaps.
    p.iterations = std::ceil(plain);
  }
  p.seconds_per_iteration = simulation_iteration_seconds * inverse * p.loop_factor;
  return p;
}

double simulate_time(GameState& c, rt::World& w, double seconds, double speed, double seconds_before) {
  if (!std::isfinite(seconds_before) || seconds_before < 0) seconds_before = 0;
  return simulate_from(c, w, seconds, speed, c.mon_date_last_active, seconds_before);
}

double choose_floor_food(const GameState& c) {
  const rt::List& ids = c.food_id_list;
  if (ids.empty()) return -1;
  if (ids.size() == 1) return 0;
  std::size_t chosen = 0;
  double best = 0;
  const double max_hunger = c.mon_max_hunger;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const FoodRow* f = find_food(c, ids[i]);
    if (!f) continue;
    const double d = std::fabs(c.mon_pos - list_at(c.food_pos_list, i, c.mon_pos));
    const auto offer = [&](double priority) {
      if (priority > best) best = priority, chosen = i;
    };
    const bool light = f->hunger_gain < 0.08;
    const bool fills = c.mon_stat_hunger < max_hunger * (1 - 0.3 * f->hunger_gain);
    if (f->health_gain > 0.15 && light && c.mon_stat_health < 0.99 * c.mon_max_health) offer(4 - d);
    if (f->happiness_gain > 0.15 && light) offer(3 - d);
    if (f->energy_gain > 0.15 && light && c.mon_stat_energy < 0.95 * c.mon_max_energy) offer(2 - d);
    if (((f->health_gain <= 0.15 && f->energy_gain <= 0.15) || c.mon_stat_hunger < 0.5 * max_hunger) &&
        (fills || light))
      offer(1 - d);
  }
  return double(chosen);
}

double time_skip(GameState& c, rt::World& w) {
  const double now = w.clock.now();
  const double offset_now = w.clock.utc_offset();
  const double start = c.mon_date_last_active;
  // Measured to the millisecond, so that whole seconds apart are exactly that
  // many: a gap of 300 s read as 300.0000006 would cost a training level.
  double gap = 0;
  if (std::isfinite(start) && std::isfinite(now)) {
    const double span = date_second_span(start, now);
    gap = now >= start ? span : -span;
  } else {
    log_line("catch-up: the last-active date " + rt::num_to_string(start) + " is not a date; nothing is caught up");
  }
  if (is_clock_set_back(real_seconds_between(gap, c.mon_date_last_active_utc_offset, offset_now))) {
    assert_time_warning(c);
    // So that one change of the clock is met once.
    c.mon_date_last_active = now;
    c.mon_date_last_active_utc_offset = offset_now;
    return -1;
  }
  if (gap > 1) {
    const double first = std::min(gap, short_term_span);
    simulate_from(c, w, first, short_term_speed, start, 0);
    if (gap > short_term_span) {
      simulate_from(c, w, gap - short_term_span, long_term_speed, start, short_term_span);
      const double loss = round_nearest(gap / 3600 * 6);
      for (double& stage : c.mon_training_stage) stage = std::clamp(stage - loss, 0.0, 99.0);
    }
    roll_over_competitions(c, w, now);
  }
  give_daily_reward(c, w, now);
  c.mon_date_last_active = now;
  c.mon_date_last_active_utc_offset = offset_now;
  return 0;
}

}  // namespace vpet
