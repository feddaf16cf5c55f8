/*
 * Turns the built-in food table into the food catalogue and picks up to three notable effects of a
 * food for display. init_food_db must have filled the catalogue before get_food_details can find a
 * row in it. The query first rejects bad arguments, then hides what the player does not know yet,
 * and then builds a short ranked list of effects and returns the entry at the asked position. The
 * list is rebuilt on each call from the row's values, so changing a number in the table can change
 * which effects are shown and in what order.
 */
#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/catalogues.h"

namespace vpet {

namespace {

// hunger, energy, health, fire, water, earth, wind, dark, light, price,
// rarity, xp, age hours, happiness; the first frame is 4 x id.
// The irregular values are the game's: food 9 lowers light as well as earth,
// and foods 11 and 19 carry a happiness their twins lack.
constexpr double food_rows[][14] = {
      {0.2, 0.05, 0.05, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},  // 0
      {0.04, 0.2, 0.02, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},  // 1
      {0.06, 0.02, 0.2, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},  // 2
      {0.4, 0.07, 0.07, 0, 0, 0, 0, 0, 0, 3, 1, 0.15, 0, 0},  // 3
      {0.02, 0.4, 0.01, 0, 0, 0, 0, 0, 0, 3, 1, 0.5, 0, 0},  // 4
      {0.01, 0.03, 0.4, 0, 0, 0, 0, 0, 0, 3, 1, 0.5, 0, 0},  // 5
      {0.3, 0.02, 0.03, 1, -0.5, 0, 0, 0, 0, 5, 1, 0.1, 0, 0},  // 6
      {0.3, 0.03, 0.02, -0.5, 1, 0, 0, 0, 0, 5, 1, 0.1, 0, 0},  // 7
      {0.3, 0.02, 0.03, 0, 0, 1, -0.5, 0, 0, 5, 1, 0.1, 0, 0},  // 8
      {0.3, 0.02, 0.03, 0, 0, -0.5, 1, 0, -0.5, 5, 1, 0.1, 0, 0},  // 9
      {0.3, 0.02, 0.03, 0, 0, 0, 0, 1.2, -0.7, 6, 1, 0.12, 0, 0},  // 10
      {0.3, 0.02, 0.03, 0, 0, 0, 0, -0.7, 1.2, 6, 1, 0.12, 0, 0.1},  // 11
      {1, 0.1, 0.15, 0, 0, 0, 0, 0, 0, 10, 2, 0.25, 0, 0},  // 12
      {0.05, 1, 0.1, -0.01, -0.01, -0.01, -0.01, -0.01, -0.01, 10, 2, 0.25, 0, 0},  // 13
      {0.01, 0.3, 1, -0.01, -0.01, -0.01, -0.01, -0.01, -0.01, 10, 2, 0.25, 0, 0},  // 14
      {0.4, 0.02, 0.03, 2.5, -1, -0.05, -0.05, -0.05, -0.05, 25, 3, 0.5, 0, 0},  // 15
      {0.4, 0.02, 0.03, -1, 1.5, -0.05, -0.05, -0.05, -0.05, 25, 3, 0.5, 0, 0},  // 16
      {0.4, 0.02, 0.03, -0.05, -0.05, 2.5, -1, -0.05, -0.05, 25, 3, 0.5, 0, 0},  // 17
      {0.4, 0.02, 0.03, -0.05, -0.05, -1, 2.5, -0.05, -0.05, 25, 3, 0.5, 0, 0},  // 18
      {0.4, 0.04, 0.01, -0.05, -0.05, -0.05, -0.05, 2.7, -1.1, 28, 3, 0.52, 0, 0.05},  // 19
      {0.4, 0.01, 0.04, -0.05, -0.05, -0.05, -0.05, -1.1, 2.7, 28, 3, 0.52, 0, 0},  // 20
      {0.08, 0.01, 0, -0.1, -0.1, -0.1, -0.1, -0.15, -0.15, 250, 4, 75, 0, 1},  // 21
      {0.3, 0.3, 0.3, 0.01, 0, 0, 0, 0, 0.01, 2000, 5, 50, 0.5, 2},  // 22
      {-0.05, -0.1, -0.1, -0.3, -0.3, -0.3, -0.3, -0.3, -0.3, 20, 2, -0.5, 0, -1},  // 23
      {0.05, 0.3, 0, 0, 0, 0, 0, 0, 0, 15, 3, 0.1, 0, 0.5},  // 24
      {0.05, 0.75, 0.05, 0.5, -0.01, -0.01, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},  // 25
      {0.05, 0.75, 0.05, -0.01, 0.5, -0.01, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},  // 26
      {0.05, 0.75, 0.05, -0.01, -0.01, 0.5, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},  // 27
      {0.05, 0.75, 0.05, -0.01, -0.01, -0.01, 0.5, -0.01, -0.01, 12, 2, -0.1, 0, 1},  // 28
      {0.5, 0.15, 0.15, 0, 0, 0, 0, 0, 0, 10, 2, 0.1, 0, 0},  // 29
      {1, 0.08, 0.17, 0, 0, 0, 0, 0, 0, 10, 2, 0.25, 0, 0},  // 30
      {1.2, 0.15, 0.2, 0, 0, 0, 0, 0, 0, 20, 3, 0.5, 0, 0},  // 31
      {0.8, 0.17, 0.17, 0, 0, 0, 0, 0, 0, 15, 2, 0.35, 0, 0.15},  // 32
      {1, 0.2, 0.25, 0, 0, 0, 0, 0, 0, 30, 3, 0.75, 0, 0.3},  // 33
      {1.2, 0.2, 0.2, 0, 0, 0, 0, 0, 0, 60, 4, 15, 0, 0.1},  // 34
};

// One candidate effect: a food_detail_* kind and its number, which is an amount for most kinds but
// the element's index for the two element kinds.
struct Detail {
  int kind;
  double value;
};

// The column among [first, first + n) with the largest value above 0, the
// earlier winning ties; -1 when none is above 0. `skip` is left out.
int largest_positive(const FoodRow& f, int first, int n, int skip = -1) {
  // With best at -1 the first positive column is taken; after that a strict comparison keeps the
  // earlier of two equal ones. Food 22 has 0.3 for hunger, energy and health, so hunger wins, and
  // with hunger skipped energy wins.
  int best = -1;
  double best_v = 0;
  for (int c = first; c < first + n; ++c) {
    if (c == skip) continue;
    const double v = f.col(c);
    if (v > 0 && (best < 0 || v > best_v)) {
      best = c;
      best_v = v;
    }
  }
  return best;
}

}  // namespace

// Clears first, so a repeated call rebuilds the catalogue instead of doubling it. Rows are pushed
// in table order, which keeps a food's id equal to its index. Returns the number of foods.
int init_food_db(Catalogues& cat) {
  cat.food.clear();
  for (std::size_t id = 0; id < std::size(food_rows); ++id) {
    const double* v = food_rows[id];
    FoodRow f;
    f.hunger_gain = v[0];
    f.energy_gain = v[1];
    f.health_gain = v[2];
    f.ele_fire = v[3];
    f.ele_water = v[4];
    f.ele_earth = v[5];
    f.ele_wind = v[6];
    f.ele_dark = v[7];
    f.ele_light = v[8];
    f.price = v[9];
    f.rarity = v[10];
    // Not a table column: food 5 starts at frame 20. The table therefore goes from rarity in
    // column 10 straight to experience in column 11.
    f.first_frame = 4.0 * double(id);
    f.xp_gain = v[11];
    f.age_hours = v[12];
    f.happiness_gain = v[13];
    cat.food.push_back(f);
  }
  return int(cat.food.size());
}

// Returns {kind, value} for position 0, 1 or 2 of the food's ranked effects. A nonzero
// ignore_knowledge skips the check of the player's knowledge level.
std::array<double, 2> get_food_details(const Catalogues& cat, const std::vector<double>& food_unlocks,
                                       double food_id, double slot, double ignore_knowledge) {
  const FoodRow* row = find_food(cat, food_id);
  // Comparing with the three exact values also turns away fractions and NaN, so the later cast of
  // slot to int loses nothing.
  if (!row || !(slot == 0 || slot == 1 || slot == 2)) {
    log_line("Error: get_food_details asked for food " + rt::num_to_string(food_id) + " slot " +
             rt::num_to_string(slot) + " outside the food catalogue");
    return {double(food_detail_none), 0};
  }
  const std::size_t id = std::size_t(food_id);
  if (ignore_knowledge == 0) {
    // A food without an entry counts as unknown. A NaN or infinite level is set to 0, since NaN
    // would fail the comparison below and reveal the detail.
    double level = id < food_unlocks.size() ? food_unlocks[id] : 0;
    if (!std::isfinite(level)) level = 0;
    // Position 0 needs level 2, position 1 level 3 and position 2 level 4, so levels 0 and 1 show
    // nothing.
    if (level <= slot + 1) return {double(food_detail_hidden), 0};
  }
  const FoodRow& f = *row;
  // Six places match the six additions below, each made at most once; a further kind of effect
  // needs a larger array.
  Detail list[6];
  int n = 0;

  // The order of the additions from here on is the ranking. Food 15 gives element 0 (fire), hunger
  // 0.4, then strong element 0; its experience and second vital stay under their limits.
  const int elem_col = largest_positive(f, food_col_ele_first, 6);
  const double elem_v = elem_col >= 0 ? f.col(elem_col) : 0;
  const int elem_index = elem_col - food_col_ele_first;
  if (elem_col >= 0 && elem_v >= 0.1) list[n++] = {food_detail_element, double(elem_index)};

  // Experience and age share one score: food 22 gives 50 * 0.1 + 0.5 * 50 = 30.
  const double growth = f.xp_gain * 0.1 + f.age_hours * 50;
  if (growth > 0.1) list[n++] = {food_detail_xp, growth};

  const int vital = largest_positive(f, food_col_hunger_gain, 3);
  const bool vital_added = vital >= 0 && f.col(vital) > 0.1;
  // The column number is added as it is, so the hunger, energy and health kinds must follow the
  // column numbers.
  if (vital_added) list[n++] = {food_detail_hunger + vital, f.col(vital)};

  if (f.happiness_gain > 0.1) list[n++] = {food_detail_happiness, f.happiness_gain};

  if (elem_col >= 0 && elem_v >= 0.5) list[n++] = {food_detail_strong_element, double(elem_index)};

  if (vital_added) {
    // Skipping the first vital finds the runner-up, which has the lower limit of 0.03. Food 13
    // lists energy 1, then health 0.1.
    const int second = largest_positive(f, food_col_hunger_gain, 3, vital);
    if (second >= 0 && f.col(second) > 0.03) list[n++] = {food_detail_hunger + second, f.col(second)};
  }

  const int s = int(slot);
  // A known food with fewer effects answers none, not hidden: food 13 has two, so position 2 is
  // empty.
  if (s >= n) return {double(food_detail_none), 0};
  return {double(list[s].kind), list[s].value};
}

}  // namespace vpet
