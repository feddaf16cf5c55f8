/*
 * Turns the monster's stored record into the values the rest of the game reads.
 * `recalculate_mon_variables` overwrites them in place, and its order matters: the stage comes
 * first because the stats, maxima and rates scale with it, speed and defence precede the rates
 * built on them, the element classes precede the favourite food, and the level precedes the rank.
 * The other public functions are pure calculations on their arguments. Stored vitals and element
 * points are changed only by clamping.
 */
#include "pet/derived_stats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pet/eating.h"
#include "pet/evolution.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// A trained or derived stat below 0 counts as 0 under a square root.
double root(double x) { return x > 0 ? std::sqrt(x) : 0.0; }

// When `hi` lies below `lo`, `lo` wins; a NaN in `v` comes out as `lo` too, because both
// comparisons with it fail.
double clamp_to(double v, double lo, double hi) { return std::max(lo, std::min(v, hi)); }

// Trained points, the previous generations' carry-over and the growth of the
// species passed through, scaled by the stage.
double fighting_stat(double trained, double carried, double growth, double stage) {
  constexpr double carry_weight = 0.1;
  // Trained 50, carried 100, growth 2 at stage 4: (10 + 5 + 10 + 20) x 4 x 0.5 = 90. At stage 0
  // the result is 0.
  return (root(2 * trained) + carry_weight * trained + carry_weight * carried + 10 * growth) * stage * 0.5;
}

// An unknown species does not stop the calculation; the caller goes on with the egg's stage.
double stage_of_species(const GameState& c, double id) {
  if (const MonRow* m = find_monster(c, id)) return m->evo_stage;
  log_line("derived stats: species " + rt::num_to_string(id) + " is not in the catalogue; taken as an egg");
  return evo_egg;
}

// The element of an axis on the side of its sign: the first (Fire, Earth,
// Dark) when positive, the second otherwise.
int element_of_axis(int axis, double value) { return value > 0 ? 2 * axis + 1 : 2 * axis + 2; }

// The reverse of `element_of_axis`: 1 and 2 give axis 0, 3 and 4 axis 1, 5 and 6 axis 2. Needs an
// element of 1 or more.
int axis_of_element(int element) { return (element - 1) / 2; }

// 5 x (secondary - 1) + the place of the primary among the elements 1..6
// with the secondary's opposite left out.
int type_of_pair(int primary, int secondary) {
  // The primary must not be the secondary's opposite, or it would share the place of the element
  // before it. `get_element_type` ensures this by taking both from different axes or making them
  // equal. The result runs from 1 to 30.
  const int left_out = element_opposite(secondary);
  int place = 0;
  for (int e = 1; e <= primary; ++e)
    if (e != left_out) ++place;
  return 5 * (secondary - 1) + place;
}

}  // namespace

double calculate_mon_nature(double atk, double def, double spd) {
  constexpr double balance = 20;
  // The lead must exceed 20 over both others, so at most one of these tests can hold: 60, 40, 10
  // is balanced, 61, 40, 10 aggressive.
  if (atk > def + balance && atk > spd + balance) return nature_aggressive;
  if (def > atk + balance && def > spd + balance) return nature_defensive;
  if (spd > def + balance && spd > atk + balance) return nature_hasty;
  return nature_balanced;
}

std::array<double, 3> get_element_type(const std::array<double, mon_ele_count>& points) {
  // Opposed elements cancel out: 80 against 30 leaves 50 on the first side. The sign names the
  // element, the magnitude its strength.
  const std::array<double, 3> axis = {points[0] - points[1], points[2] - points[3], points[4] - points[5]};
  const std::array<double, 3> mag = {std::fabs(axis[0]), std::fabs(axis[1]), std::fabs(axis[2])};
  const std::array<double, 3> none = {0, 0, 0};

  constexpr double balanced_below = 25;
  // One axis at 25 or more is enough to go on.
  if (mag[0] < balanced_below && mag[1] < balanced_below && mag[2] < balanced_below) return none;

  int dominant = -1;
  for (int i = 0; i < 3; ++i)
    if (mag[i] > mag[(i + 1) % 3] && mag[i] > mag[(i + 2) % 3]) dominant = i;
  // A tie at the top names no class (NaN points land here too).
  if (dominant < 0) return none;

  const int primary = element_of_axis(dominant, axis[dominant]);
  // Stays equal to the primary for a monster of one element, so the secondary class is not 0 once
  // a type exists.
  int secondary = primary;
  const int a = (dominant + 1) % 3, b = (dominant + 2) % 3;
  // Remains -1 when the two lesser axes tie, which leaves one element however strong they are.
  // Otherwise the second axis must reach 70% of the dominant one: against 100, 75 counts and 60
  // does not.
  int second_axis = -1;
  if (mag[a] > mag[b]) second_axis = a;
  if (mag[b] > mag[a]) second_axis = b;
  // A second axis far below the dominant one leaves the monster of one element.
  if (second_axis >= 0 && !(0.7 * mag[dominant] > mag[second_axis]))
    secondary = element_of_axis(second_axis, axis[second_axis]);

  double type = type_of_pair(primary, secondary);
  constexpr double advanced_from = 500;
  const int pa = axis_of_element(primary), sa = axis_of_element(secondary);
  // Two axes pool their strength: 300 and 220 make 520 and pass, while a single element needs 500
  // alone. Passing moves the type from 1..30 to 31..60.
  const double strength = pa != sa ? mag[pa] + mag[sa] : mag[pa];
  if (strength >= advanced_from) type += 30;
  return {type, double(primary), double(secondary)};
}

double get_battle_energy_requirment(const MonsterDerivedFields& mon, double difficulty) {
  return 4 * mon.mon_evo * difficulty;
}

std::array<double, medal_effect_count> get_medal_effects(const std::array<double, medal_count>& medals) {
  std::array<double, medal_effect_count> e{};
  const double m0 = medals[medal_daily_minor], m1 = medals[medal_daily_major];
  const double m2 = medals[medal_weekly_minor], m3 = medals[medal_weekly_major];

  // Each rung applies once the count passes it; the rungs add up.
  for (double t : {0.0, 1.0, 2.0, 3.0})
    if (m0 > t) e[medal_effect_food_spoil_time] += 1;
  // With 7 of these medals the rungs give 4 for spoil time, 2 for income, and 1 each for drop rate
  // and health regeneration.
  if (m0 > 5) e[medal_effect_daily_income] += 1;
  if (m0 > 6) {
    e[medal_effect_drop_rate] += 1;
    e[medal_effect_daily_income] += 1;
    e[medal_effect_health_regen] += 1;
  }
  if (m0 > 7) e[medal_effect_daily_income] += 1;
  if (m0 > 8) e[medal_effect_drop_rate] += 1;
  if (m0 > 9) e[medal_effect_daily_income] += 1;
  if (m0 > 10) e[medal_effect_xp_gain] += 1;
  // Beyond 11 the gain goes on but slows: 15 medals add 0.5 x sqrt(4) = 1. The test also keeps the
  // root's argument positive.
  if (m0 > 11) e[medal_effect_food_spoil_time] += 0.5 * std::sqrt(m0 - 11);

  for (double t : {0.0, 1.0})
    if (m1 > t) e[medal_effect_daily_income] += 1;
  if (m1 > 2) e[medal_effect_sleep_energy] += 10;
  if (m1 > 3) e[medal_effect_daily_income] += 1.5;
  if (m1 > 4) e[medal_effect_health_regen] += 2;
  if (m1 > 5) e[medal_effect_drop_rate] += 1;
  if (m1 > 6) e[medal_effect_food_spoil_time] += 1;
  if (m1 > 7) e[medal_effect_drop_rate] += 1;
  if (m1 > 8) {
    e[medal_effect_drop_rate] += 1;
    e[medal_effect_food_spoil_time] += 2;
  }
  if (m1 > 10) e[medal_effect_xp_gain] += 1;
  if (m1 > 11) e[medal_effect_daily_income] += std::sqrt(m1 - 11);

  if (m2 > 0) e[medal_effect_xp_gain] += 10;
  if (m2 > 1) e[medal_effect_drop_rate] += 10;
  if (m2 > 2) e[medal_effect_daily_income] += 10;
  if (m2 > 3) e[medal_effect_health_regen] += 10;
  if (m2 > 4) e[medal_effect_sleep_energy] += 25;
  for (double t : {5.0, 6.0, 7.0, 8.0, 9.0})
    if (m2 > t) e[medal_effect_drop_rate] += 1;
  if (m2 > 10) e[medal_effect_drop_rate] += 2;
  if (m2 > 11) e[medal_effect_drop_rate] += 0.3 * std::sqrt(m2 - 11);

  if (m3 > 0) {
    e[medal_effect_normal_food_xp] += 200;
    e[medal_effect_daily_income] += 25;
  }
  if (m3 > 1) e[medal_effect_normal_food_xp] += 20;
  if (m3 > 2) e[medal_effect_normal_food_xp] += 15;
  if (m3 > 3) e[medal_effect_normal_food_xp] += 10;
  if (m3 > 4) e[medal_effect_normal_food_xp] += m3 - 4;

  // The cap applies to the sums over all four medal kinds, so it has to come after the last rung.
  for (double& v : e) v = clamp_to(v, 0, 100);
  return e;
}

double get_mon_level(double xp) {
  // Written as a negation so that NaN also gives level 0.
  if (!(xp > 0)) return 0;
  // 10000 experience gives 0.2 x 100 + 10 = level 30.
  return std::floor(0.2 * std::sqrt(xp) + 0.001 * xp);
}

double get_mon_rank(const std::array<double, medal_count>& medals, double generation, double level) {
  // Medals 2, 1, 0, 0 at generation 2 and level 3: 2 + 2 + 10 + 15 = 29. The first generation adds
  // nothing.
  return medals[0] + 2 * medals[1] + 3 * medals[2] + 15 * medals[3] + 10 * (generation - 1) + 5 * level;
}

void recalculate_mon_variables(GameState& c, rt::World& w) {
  c.mon_evo = stage_of_species(c, c.mon_stat_id);
  const double stage = c.mon_evo;

  c.mon_atk = fighting_stat(c.mon_stat_atk, c.mon_stat_gen_atk, c.mon_stat_base_atk, stage);
  c.mon_def = fighting_stat(c.mon_stat_def, c.mon_stat_gen_def, c.mon_stat_base_def, stage);
  c.mon_spd = fighting_stat(c.mon_stat_spd, c.mon_stat_gen_spd, c.mon_stat_base_spd, stage);

  // Stage 4, generation 1 and speed 100 give 5 + 64 + 20 + 7 = 96.
  c.mon_max_energy = 5 + 16 * stage + 20 * c.mon_stat_gen + 0.7 * root(c.mon_spd);
  // The last term adds 50 for each stage above 4: stage 6 at generation 1 gives 5 + 360 + 10 + 100
  // = 475.
  c.mon_max_hunger = 5 + 60 * stage + 10 * c.mon_stat_gen + clamp_to(50 * (stage - 4), 0, 999);
  c.mon_max_health = 5 + (c.mon_stat_base_hp + 0.1 * c.mon_stat_gen_hp) * stage * 0.5 + 20 * c.mon_stat_gen;

  c.mon_health_regen_speed = 1 + stage + 0.01 * c.mon_def;
  c.mon_energy_regen_speed = 1 + 0.3 * stage + 0.005 * c.mon_spd;
  c.mon_hunger_degrade_speed = 1;

  const std::array<double, 3> type = get_element_type(c.mon_ele);
  c.mon_type = type[0];
  c.mon_class1 = type[1];
  c.mon_class2 = type[2];

  // Called when stage, stats and element classes are fresh but before nature, level, medal effects
  // and rank; whatever it reads of those dates from the previous run.
  recalculate_evolution_Reqirments(c, w);

  // The nature follows what was trained, not what the species adds.
  c.mon_nature = calculate_mon_nature(c.mon_stat_atk, c.mon_stat_def, c.mon_stat_spd);
  c.mon_level = get_mon_level(c.mon_stat_xp);

  // The vitals are held to the maxima as computed, before those are capped at
  // 1000 for display, so a very strong monster keeps vitals above 1000.
  c.mon_stat_hunger = clamp_to(c.mon_stat_hunger, 0, c.mon_max_hunger);
  c.mon_stat_energy = clamp_to(c.mon_stat_energy, 0, c.mon_max_energy);
  c.mon_stat_health = clamp_to(c.mon_stat_health, 0, c.mon_max_health);
  c.mon_max_hunger = clamp_to(c.mon_max_hunger, 1, 1000);
  c.mon_max_energy = clamp_to(c.mon_max_energy, 1, 1000);
  c.mon_max_health = clamp_to(c.mon_max_health, 1, 1000);

  for (double& p : c.mon_ele) p = clamp_to(p, 0, 10000);

  // Needs the classes set above. The search answers -1 when no known food scores, so it is tried
  // again on the next run.
  if (c.mon_fav_food == -1) get_fav_food(c);

  c.mon_medal_effects = get_medal_effects(c.tournament_medals);
  // Uses the level computed above, not last run's.
  c.mon_rank = get_mon_rank(c.tournament_medals, c.mon_stat_gen, c.mon_level);
}

}  // namespace vpet
