#include "pet/evolution.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "pet/derived_stats.h"
#include "platform/calendar/calendar.h"
#include "platform/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/decks.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/history_file.h"
#include "state/item_grants.h"
#include "state/menu_states.h"
#include "state/random_picks.h"
#include "state/save_files.h"

namespace vpet {

namespace {

// Each generation asks 20 % more age and experience than the one before.
double generation_scale(double generation) { return 1 + 0.2 * (generation - 1); }

// Stages index the tables of 0..6; anything else (a damaged record) is held inside.
std::size_t stage_index(double stage) {
  if (!(stage > 0)) return 0;
  return static_cast<std::size_t>(std::min(stage, double(evo_species_stages - 1)));
}

double clamp01(double v) { return std::max(0.0, std::min(v, 1.0)); }

// The experience of stages 0..count-1 of one generation at scale 1.
double stage_xp_sum(const StaticTables& st, std::size_t count) {
  double sum = 0;
  for (std::size_t i = 0; i < count && i < st.evo_xp.size(); ++i) sum += st.evo_xp[i];
  return sum;
}

// The experience every earlier generation asked for in all: the sum of
// s(x) over x = 1 .. g - 1 is n + 0.1 n (n - 1) with n = g - 1, so a damaged
// huge generation costs no loop.
double earlier_generations_xp(const StaticTables& st, double generation) {
  const double n = generation >= 2 ? std::floor(generation) - 1 : 0;
  return stage_xp_sum(st, evo_species_stages) * (n + 0.1 * n * (n - 1));
}

bool is_discovered(const GameState& c, double id) {
  const std::size_t i = static_cast<std::size_t>(id);
  return i < c.discovered_monsters.size() && c.discovered_monsters[i] != 0;
}

int opposite_of(const GameState& c, double element) {
  if (!(element >= 0 && element < element_count)) return element_normal;
  return static_cast<int>(c.element_oposite[static_cast<std::size_t>(element)]);
}

void set_slot_species(GameState& c, double species) {
  const double slot = c.mon_file_id;
  if (slot >= 0 && slot < monster_slot_count && slot == std::floor(slot))
    c.monster_file_id[static_cast<std::size_t>(slot)] = species;
  else
    log_line("evolution: slot " + rt::num_to_string(slot) + " is not a monster slot; the slot list is unchanged");
}

void write_history(GameState& c, rt::World& w) { write_history_record(c, w.files); }

void make_buyable(GameState& c, int first, int last) {
  for (int i = first; i <= last; ++i)
    if (std::size_t(i) < c.wallpaper_buyable.size()) c.wallpaper_buyable[std::size_t(i)] = 1;
}

void new_generation(GameState& c) {
  set_slot_species(c, 0);
  c.mon_stat_id = 0;
  c.mon_stat_gen += 1;

  // The egg keeps its trained points and carries them as the new generation's base.
  c.mon_stat_gen_atk = c.mon_stat_atk;
  c.mon_stat_gen_def = c.mon_stat_def;
  c.mon_stat_gen_spd = c.mon_stat_spd;
  c.mon_stat_gen_hp = c.mon_stat_base_hp + 0.5 * c.mon_stat_gen_hp;
  c.mon_stat_base_atk *= 0.005;
  c.mon_stat_base_def *= 0.005;
  c.mon_stat_base_spd *= 0.005;
  c.mon_stat_base_hp = 0;

  for (double& p : c.mon_ele) p *= 0.5;
  c.mon_stat_energy *= 0.1;
  c.mon_stat_hunger *= 0.2;
  c.mon_age_last_evo = c.mon_age;  // the hatch date stays

  for (int d = 0; d < deck_count; ++d) clear_deck(c, d);

  // The path keeps the stage-6 species, which the dialog shows as the one left.
  open_dialog_screen(c, dialog_evolution, c.dialog_screen_map);
}

void into_species(GameState& c, rt::World& w, double id, const MonRow& row) {
  const double old_stage = c.mon_evo;
  c.mon_stat_base_atk += row.atk_growth;
  c.mon_stat_base_def += row.def_growth;
  c.mon_stat_base_spd += row.spd_growth;
  c.mon_stat_base_hp += row.hp_growth;

  c.mon_stat_id = id;
  set_slot_species(c, id);
  c.mon_stat_energy /= 5;
  c.mon_stat_hunger /= 5;

  const bool hatching = old_stage == evo_egg;
  if (hatching) {
    c.mon_date_hatch = w.clock.now();
    c.mon_age = 0;
  }
  const std::size_t path = stage_index(old_stage) + 1;
  if (path < c.mon_evo_path.size()) c.mon_evo_path[path] = id;
  if (static_cast<std::size_t>(id) < c.discovered_monsters.size()) c.discovered_monsters[std::size_t(id)] = 1;
  c.mon_age_last_evo = c.mon_age;

  if (hatching) {
    open_dialog_screen(c, dialog_hatching, c.dialog_screen_map);
    // The egg's maximum, before the new stage is worked out.
    c.mon_stat_health = c.mon_max_health;
  } else {
    open_dialog_screen(c, dialog_evolution, c.dialog_screen_map);
  }

  // The dialog is up already, so the grants open no items-received dialog and
  // the strip shows only these cards.
  clear_received_items(c);
  const double new_stage = row.evo_stage;
  const rt::List cards = get_cards_for_evolving(c, w, new_stage);
  rt::Map& m = c.dialog_screen_map;
  m.set(dialog_key::item_id, new_stage >= evo_ultimate ? 1 : 0);
  put_pack_cards(m, cards);
}

}  // namespace

void recalculate_evolution_Reqirments(GameState& c, rt::World& w) {
  const double g = c.mon_stat_gen;
  const double s = generation_scale(g);
  const std::size_t stage = stage_index(c.mon_evo);
  const double scale = c.monster_progression_speed_scale;

  const double start = stage == 0 ? 0 : earlier_generations_xp(c, g) + stage_xp_sum(c, stage) * s;
  const double next = start + c.evo_xp[stage] * s;
  c.mon_xp_last_evo = start;
  c.mon_xp_next_evo = next;
  double xp_progress;
  if (next > 0 && next > start)
    xp_progress = (c.mon_stat_xp - start) / (next - start) * scale;
  else if (next > 0)
    xp_progress = 0;
  else
    xp_progress = 1;  // the egg asks for no experience

  if (c.mon_date_hatch == 0) {
    c.mon_age = 0;
  } else {
    const double now = w.clock.now();
    const double span = date_hour_span(c.mon_date_hatch, now);
    c.mon_age = (now >= c.mon_date_hatch ? span : -span) * scale;
  }
  if (c.mon_age < c.mon_age_last_evo) c.mon_age_last_evo = c.mon_age;

  c.mon_age_next_evo = c.mon_age_last_evo + c.evo_time[stage] * s;
  const double span = c.mon_age_next_evo - c.mon_age_last_evo;
  const double age_progress = span > 0 ? (c.mon_age - c.mon_age_last_evo) / span : 0;

  c.mon_current_xp_evo_progression = clamp01(xp_progress);
  c.mon_current_age_evo_progression = clamp01(age_progress);
}

void check_evolve(GameState& c, rt::World& w, double chance) {
  const double stage = c.mon_evo;
  const bool age_done = c.mon_current_age_evo_progression >= 1;
  const bool xp_done = c.mon_current_xp_evo_progression >= 1;

  if (c.batsim_complete == 0 && c.boIsingame == 0 && c.menu_state < menu_fullscreen_first && c.dialog_screen == 0) {
    // The simulator's lessons force the stages they need; one per call.
    if (c.batsim_stage == batsim_stage_targets && stage == evo_baby && age_done &&
        c.statistics_monster[FoodEaten] > 2) {
      evolve(c, w);
      return;
    }
    if ((c.batsim_stage >= batsim_stage_bag && stage < evo_rookie) ||
        (c.batsim_stage >= batsim_stage_shield_blocks && stage < evo_champion)) {
      evolve(c, w);
      return;
    }
  }

  // Until the simulator is finished a monster past the baby stages waits for it.
  if (!(c.batsim_complete != 0 || stage < evo_baby_2)) return;
  if (!(xp_done && age_done)) return;
  const double energy = c.mon_stat_energy, health = c.mon_stat_health;
  if (stage <= evo_rookie) {
    const bool fit = energy > 0.9 * c.mon_max_energy && health > 0.6 * c.mon_max_health;
    if ((fit || stage == evo_egg) && w.rng.irandom(100) <= chance) evolve(c, w);
  } else {
    const bool fit = energy > 0.5 * c.mon_max_energy && health > 0.4 * c.mon_max_health;
    if (fit && w.rng.irandom(2000) <= chance) evolve(c, w);
  }
}

double get_evolution_factor(const GameState& c, double id) {
  const MonRow* found = find_monster(c, id);
  if (!found) return 0;
  const MonRow& row = *found;
  if (row.evo_stage != c.mon_evo + 1 || c.mon_stat_gen < row.min_gen) return 0;

  const double P = row.element_primary, S = row.element_secondary;
  const double C1 = c.mon_class1, C2 = c.mon_class2;
  auto points = [&](double e) {
    return e >= 1 && e <= mon_ele_count ? c.mon_ele[static_cast<std::size_t>(e) - 1] : 0.0;
  };

  double f = 1;
  if (P > 0) {
    const double x = points(P);
    if (x > 25) f += std::min(0.1 * x + std::sqrt(x), 80.0);
  }
  if (S > 0) {
    const double x = points(S);
    if (x > 25) f += std::min(0.1 * x + std::sqrt(x), 50.0);
  }
  // Element 0 matches class 0: a monster without classes favours element-less species.
  if (P == C1) f += 30;
  if (S == C1) f += 15;
  if (S == C2) f += 15;
  if (P == C2) f += 10;

  const double a = row.atk_growth, d = row.def_growth, s = row.spd_growth;
  if (a > d && a > s && c.mon_nature == nature_aggressive) f += 20;
  if (d > a && d > s && c.mon_nature == nature_defensive) f += 20;
  if (s > a && s > d && c.mon_nature == nature_hasty) f += 20;

  if (C1 > 0) {
    const int o1 = opposite_of(c, C1);
    const int o2 = C2 > 0 ? opposite_of(c, C2) : -1;
    if (o1 == P) f -= 30;
    if (C2 > 0 && o2 == P) f -= 20;
    if (S > 0) {
      if (o1 == S) f -= 15;
      if (C2 > 0 && o2 == S) f -= 10;
    }
  }
  return f;
}

double get_evolution_id(GameState& c, rt::Random& rng) {
  std::vector<double> factors, ids;
  double sum = 0;
  int undiscovered_strong = 0;
  for (std::size_t i = 0; i < c.mon.size(); ++i) {
    const double f = get_evolution_factor(c, double(i));
    if (!(f > 0)) continue;
    factors.push_back(f);
    ids.push_back(double(i));
    sum += f;
    if (!is_discovered(c, double(i)) && f >= undiscovered_preference_factor) ++undiscovered_strong;
  }

  // A strong undiscovered species pushes out everything already known.
  if (undiscovered_strong > 0) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (is_discovered(c, ids[i])) {
        sum -= factors[i];
        continue;
      }
      factors[kept] = factors[i];
      ids[kept] = ids[i];
      ++kept;
    }
    factors.resize(kept);
    ids.resize(kept);
  }

  if (ids.size() == 1) return ids[0];
  // With no candidate the draw is still made, so the sequence of draws does
  // not depend on whether a species was found.
  const double r = rng.irandom(sum - 1);
  if (ids.empty()) return -1;
  double total = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (r >= total && r < total + factors[i]) return ids[i];
    total += factors[i];
  }
  return ids.back();  // only a rounding of the running total lands here
}

void get_evolution_tree_data(const GameState& c, rt::List& score_list, rt::List& species_list) {
  score_list.clear();
  species_list.clear();
  for (std::size_t i = 0; i < c.mon.size(); ++i) {
    const MonRow& row = c.mon[i];
    if (row.evo_stage != c.mon_evo + 1 || row.min_gen > c.mon_stat_gen) continue;
    score_list.push_back(std::max(0.0, std::min(get_evolution_factor(c, double(i)), 100.0)));
    species_list.push_back(double(i));
  }
  // Insertion sort, highest first: an entry passes only strictly smaller
  // neighbours, so ties keep catalogue order.
  for (std::size_t i = 1; i < score_list.size(); ++i) {
    for (std::size_t j = i; j > 0 && score_list[j - 1] < score_list[j]; --j) {
      std::swap(score_list[j - 1], score_list[j]);
      std::swap(species_list[j - 1], species_list[j]);
    }
  }
}

void evolve(GameState& c, rt::World& w) {
  if (c.mon_evo >= evo_mega) {
    write_history(c, w);
    new_generation(c);
  } else {
    const double id = get_evolution_id(c, w.rng);
    // No next species: no record, no dialog, no saves.
    const MonRow* row = id > 0 ? find_monster(c, id) : nullptr;
    if (!row) return;
    write_history(c, w);
    into_species(c, w, id, *row);
  }

  c.mon_fav_food = -1;
  recalculate_mon_variables(c, w);
  if (c.mon_evo == evo_rookie) make_buyable(c, 1, 4);
  if (c.mon_evo == evo_ultimate) make_buyable(c, 5, 10);
  if (c.mon_evo == evo_egg && c.mon_stat_gen == 2) make_buyable(c, 11, 19);
  save_monster_file(c, w, c.mon_file_id);
  save_golbal_file(c, w);
}

}  // namespace vpet
