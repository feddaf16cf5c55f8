/*
 * Applies one bite to the monster and picks its favourite food. `eat_food` adds the food's gains
 * to the stored vitals, elements and experience, then adjusts happiness by taste and by the recent
 * diet, and last raises what is known about the food. It does not clamp the vitals;
 * `recalculate_mon_variables` does. That function also calls `get_fav_food` while no favourite is
 * set, and the search considers only foods whose knowledge level eating has raised to 1 or more.
 */
#include "pet/eating.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pet/derived_stats.h"
#include "platform/calendar/calendar.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"

namespace vpet {

namespace {

constexpr int max_food_knowledge = 4;

// How strongly a leaning element axis reacts to food: the highest threshold
// passed counts.
double taste_factor(double magnitude) {
  // Thresholds are strict: 600 gives 1.5, exactly 500 gives 1.3, and 10 or less gives no reaction.
  if (magnitude > 10000) return 5;
  if (magnitude > 1000) return 2;
  if (magnitude > 500) return 1.5;
  if (magnitude > 300) return 1.3;
  if (magnitude > 100) return 1;
  if (magnitude > 50) return 0.5;
  if (magnitude > 10) return 0.1;
  return 0;
}

// Food that pulls a leaning axis back toward balance pleases; food that
// pushes it further displeases.
double taste_of_balance(const GameState& c, const FoodRow& food) {
  double sum = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const double a = c.mon_ele[2 * axis] - c.mon_ele[2 * axis + 1];
    const double factor = taste_factor(std::fabs(a));
    if (!(factor > 0)) continue;
    const double first = food.col(food_col_ele_first + 2 * axis);
    const double second = food.col(food_col_ele_first + 2 * axis + 1);
    double part = 0;
    // With a = 200 the factor is 1: food of the first element costs 0.004, food of the second adds
    // 0.005, and food of both nets 0.001.
    if (first > 0.1) part += a < 0 ? 0.005 * factor : -0.004 * factor;
    if (second > 0.1) part += a >= 0 ? 0.005 * factor : -0.004 * factor;
    sum += part;
  }
  return sum;
}

// The chance gathered toward the next knowledge level after a bite that
// did not reach it.
double knowledge_step(double level, double rarity) {
  // Higher levels gather more slowly: at rarity 2 a miss adds 50 at level 1, 20 at level 2 and 7
  // at level 3.
  if (level == 1) return 30 + 10 * rarity;
  if (level == 2) return 10 + 5 * rarity;
  return 3 + 2 * rarity;
}

void open_food_unlocked(GameState& c, double food_id) {
  // An open dialog is not displaced; the knowledge gained stands without an announcement.
  if (c.dialog_screen != 0) return;
  open_dialog_screen(c, dialog_food_unlocked, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::item_id, food_id);
}

void learn_about_food(GameState& c, rt::World& w, std::size_t f, const FoodRow& food) {
  if (f >= c.food_unlocks.size() || f >= c.food_unlocks_factor.size()) {
    log_line("eating: no food knowledge kept for food " + std::to_string(f));
    return;
  }
  double& level = c.food_unlocks[f];
  double& factor = c.food_unlocks_factor[f];
  // The first bite reaches level 1 without a draw.
  if (level <= 0) {
    level = 1;
    open_food_unlocked(c, double(f));
    return;
  }
  if (level >= max_food_knowledge) return;
  // A factor of 0 succeeds in 1 of 401 cases, 50 in 51, and 400 or more is certain. Success starts
  // the gathering again from 0.
  if (w.rng.irandom(400) <= factor) {
    factor = 0;
    level += 1;
    open_food_unlocked(c, double(f));
  } else {
    factor += knowledge_step(level, food.rarity);
  }
}

}  // namespace

void eat_food(GameState& c, rt::World& w, double food_id) {
  const FoodRow* row = find_food(c, food_id);
  if (!row) {
    log_line("eating: food " + rt::num_to_string(food_id) + " is not in the catalogue; the bite is ignored");
    return;
  }
  const FoodRow& food = *row;
  // 1 while the craving runs and this is the favourite, else 0; as a multiplier it switches the
  // bonuses below on or off.
  const double F = (c.crave_fav_food_counter > 0 && food_id == c.mon_fav_food) ? 1 : 0;
  const double xp_bonus = c.mon_medal_effects[medal_effect_xp_gain];
  const double normal_food_bonus = c.mon_medal_effects[medal_effect_normal_food_xp];
  const bool hurt = c.mon_state == mon_state_hurt;

  // A hurt monster gets 30% of the hunger gain and 10% of the energy gain, without the craving
  // bonus on energy. The health gain below is the same in both states.
  if (hurt) {
    c.mon_stat_hunger += food_hunger_scale * food.hunger_gain * 0.3;
    c.mon_stat_energy += food_energy_scale * food.energy_gain * 0.1;
  } else {
    c.mon_stat_hunger += food_hunger_scale * food.hunger_gain;
    c.mon_stat_energy += food_energy_scale * food.energy_gain * (1 + 0.3 * F);
  }
  // A gain of 0.2 with a maximum of 200 heals 20, or 35 when craved.
  c.mon_stat_health += c.mon_max_health * food.health_gain * 0.5 * (1 + 0.75 * F);

  // A hurt monster draws no strength from what it eats.
  if (!hurt) {
    for (int k = 0; k < mon_ele_count; ++k) c.mon_ele[k] += food.col(food_col_ele_first + k) * (1 + 2 * F);
    // Craved food gives three times the element points and six times the experience. The food
    // bonus below applies only under 2 experience, where a bonus of 100 doubles it.
    double xp = food.xp_gain * (1 + 5 * F) * (1 + 0.003 * xp_bonus);
    if (food.xp_gain < 2) xp *= 1 + normal_food_bonus / 100;
    c.mon_stat_xp += xp;
  }

  // Moves the hatch date back, which makes the monster older: 2 hours shift it by 120 minutes.
  if (food.age_hours != 0) c.mon_date_hatch = date_inc_minute(c.mon_date_hatch, -60 * food.age_hours);

  double& happy = c.mon_stat_happiness;
  happy += 0.02 * food.happiness_gain;
  // Negative gains lower happiness on top of their direct effect: an energy gain of -0.2 costs
  // 0.01.
  if (food.health_gain < 0) happy += 0.02 * food.health_gain;
  if (food.energy_gain < 0) happy += 0.05 * food.energy_gain;
  if (food.hunger_gain < 0) happy += 0.03 * food.hunger_gain;
  if (food.health_gain > 0.05) happy += 0.02 * food.health_gain;
  if (food.xp_gain > 1) happy += 0.01 * food.xp_gain;
  if (F == 1) happy += 0.2;

  // Reads the element points after this bite has been added to them.
  happy += taste_of_balance(c, food);

  // Monotony and the energy-food average look at the diet before this bite.
  double count = 0, energy_sum = 0;
  for (double id : c.eaten_food_list) {
    if (id == food_id) count += 1;
    if (const FoodRow* eaten = find_food(c, id))
      energy_sum += eaten->energy_gain;
    else
      log_line("eating: eaten food " + rt::num_to_string(id) + " is not in the catalogue; not counted");
  }
  // Appended first and trimmed from the front, so the newest bites stay. A limit of 0 or less
  // empties the list.
  c.eaten_food_list.push_back(food_id);
  const double keep = c.saved_eaten_food > 0 ? c.saved_eaten_food : 0;
  while (double(c.eaten_food_list.size()) > keep) c.eaten_food_list.erase(c.eaten_food_list.begin());
  // Ten earlier bites of the same food cost 0.0016 happiness; a craved favourite is exempt.
  if (count > 8 && F == 0) happy -= 0.0008 * (count - 8);

  // The check for an empty list prevents a division by zero when no bites are kept.
  if (food.energy_gain > 0.1 && !c.eaten_food_list.empty()) {
    const double average = energy_sum / double(c.eaten_food_list.size());
    if (average > 0.2) {
      c.mon_stat_health -= 0.05 * c.mon_max_health;
      happy -= 0.02;
    }
    // Adds to the step before: above 0.4 the bite costs 10% of maximum health and 0.04 happiness
    // in all.
    if (average > 0.4) {
      c.mon_stat_health -= 0.05 * c.mon_max_health;
      happy -= 0.02;
    }
  }

  learn_about_food(c, w, static_cast<std::size_t>(food_id), food);
}

double get_fav_food(GameState& c) {
  const int c1 = static_cast<int>(c.mon_class1);
  const int c2 = static_cast<int>(c.mon_class2);
  auto opposite = [&](int e) {
    return e >= 0 && e < element_count ? static_cast<int>(c.element_oposite[std::size_t(e)]) : element_normal;
  };
  double best = 0;
  double fav = -1;
  // The index runs over both lists, so it stops at the shorter one.
  const std::size_t n = std::min(c.food.size(), c.food_unlocks.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (c.food_unlocks[i] < 1) continue;
    const FoodRow& food = c.food[i];
    // Elements count from 1, food columns from 0, hence the -1.
    auto points = [&](int e) { return food.col(food_col_ele_first + e - 1); };
    double score = 0;
    for (int e = 1; e <= 6; ++e) {
      const double p = points(e);
      // A monster of one element has equal classes, so both weights apply: 2 points score 40 + 20
      // = 60.
      if (p > 0 && e == c1) score += 20 * p;
      if (p > 0 && e == c2) score += 10 * p;
      if (p < 0 && e == c1) score -= 10 * p;
      if (p < 0 && e == c2) score -= 5 * p;
    }
    // Food of the opposed element counts against each class; class 0 has no opposite to check.
    if (c1 != 0) {
      const int o = opposite(c1);
      if (o >= 1 && points(o) > 0) score -= 10 * points(o);
    }
    if (c2 != 0) {
      const int o = opposite(c2);
      if (o >= 1 && points(o) > 0) score -= 8 * points(o);
    }
    if (food.age_hours > 0) score += 10;
    if (food.xp_gain > 0) score += 5;
    if (food.health_gain < 0) score -= 30;
    if (food.energy_gain < 0) score -= 10;
    if (food.hunger_gain < 0) score -= 10;
    if (food.health_gain > 0.05) score += 15;
    if (food.xp_gain > 1) score += 20;
    score += 10 * food.happiness_gain;
    // Starting from 0, only a positive score can win, and on a tie the earlier food stays.
    if (score > best) {
      best = score;
      // The list index serves as the food's id; `eat_food` compares the two directly.
      fav = double(i);
    }
  }
  c.mon_fav_food = fav;
  return fav;
}

}  // namespace vpet
