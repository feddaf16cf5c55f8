/*
 * Holds a game state against the rules its fields must keep and returns a line of text for each
 * fault found, so an empty list means that all the checks passed. game_state_faults looks at
 * structure: ids that name existing rows, lists that run side by side, arrays sized by their
 * catalogue, finite numbers. save_limit_faults looks at how large values and lists may grow,
 * mostly by save_limits. Neither calls the other, so a full check needs both. They go on after a
 * fault, and one bad value can give several lines.
 */
#include "support/game_checks.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"
#include "state/enums.h"
#include "state/field_registry.h"
#include "state/game_state.h"
#include "state/save_limits.h"

namespace vpet::testing {

namespace {

class Faults {
 public:
  // The caller has built `what` before this call even when `ok` is true, which is why the loops
  // over values test first and call this only for a fault.
  void need(bool ok, const std::string& what) {
    if (!ok) lines.push_back(what);
  }
  std::vector<std::string> lines;
};

// Both ends are included. NaN fails as it equals nothing, its own floor included; an infinity
// equals its floor but falls outside finite bounds. With hi below lo, as for the ids of an empty
// catalogue (0 to -1), no value passes.
bool whole_in(double v, double lo, double hi) { return v == std::floor(v) && v >= lo && v <= hi; }
// `count` is a number of rows, not the last id: with 10 rows, -1 and 0 to 9 pass and 10 fails.
bool id_or_none(double v, double count) { return v == -1 || whole_in(v, 0, count - 1); }
std::string at(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

// The line of a fault is made only for a fault: the checks run on every
// input of the fuzz targets.
template <class Values>
void each_whole_in(Faults& f, const char* field, const Values& values, double lo, double hi) {
  // The values may be any range of numbers, a fixed array or a vector, so the index for the
  // message is counted beside the loop.
  std::size_t i = 0;
  for (double v : values) {
    if (!whole_in(v, lo, hi)) f.need(false, at(field, i) + " = " + rt::num_to_string(v));
    ++i;
  }
}

template <class Values>
void each_id_or_none(Faults& f, const char* field, const Values& values, double count) {
  std::size_t i = 0;
  for (double v : values) {
    if (!id_or_none(v, count)) f.need(false, at(field, i) + " = " + rt::num_to_string(v));
    ++i;
  }
}

// The message is made even when the size is right; that happens once per field, not once per
// entry.
void sized(Faults& f, const char* field, std::size_t size, double rows) {
  f.need(double(size) == rows, std::string(field) + " has " + std::to_string(size) + " entries, not " +
                                   rt::num_to_string(rows));
}

// What is not a number is walked as an array, to any depth. An empty array counts as finite.
bool finite_value(const rt::Value& v) {
  if (v.is_number()) return std::isfinite(v.num());
  for (const rt::Value& e : v.array())
    if (!finite_value(e)) return false;
  return true;
}

// Every number the field registry reaches.
void finite(Faults& f, const FieldEntry& e, const FieldView& v) {
  // True for an empty range, so an empty list is no fault.
  auto all = [&](const auto& values) {
    for (double d : values)
      if (!std::isfinite(d)) return false;
    return true;
  };
  auto fault = [&](const std::string& what) { f.need(false, std::string(e.name) + what); };
  const char* not_finite = " holds a number that is not finite";
  // The kind decides which member of the view may be read. A plain array or list gives at most one
  // line, however many bad numbers it has.
  switch (v.kind) {
    case FieldKind::number:
      if (!std::isfinite(*v.number)) fault(" is not finite");
      break;
    case FieldKind::array:
      if (!all(v.array)) fault(not_finite);
      break;
    case FieldKind::list:
      if (!all(*v.list)) fault(not_finite);
      break;
    // A line for each bad row, without the row's number, so the same text can come up several
    // times. The grid below does the same for each bad cell.
    case FieldKind::matrix:
      for (std::span<double> row : v.rows)
        if (!all(row)) fault(not_finite);
      break;
    case FieldKind::grid:
      for (int x = 0; x < v.grid->width(); ++x)
        for (int y = 0; y < v.grid->height(); ++y)
          if (!std::isfinite(v.grid->get(x, y))) fault(not_finite);
      break;
    case FieldKind::map:
      for (const auto& [key, value] : *v.map)
        if (!finite_value(value)) fault("[" + key + "] is not finite");
      break;
    // These kinds hold no floating-point numbers. They are named rather than left to a default, so
    // a compiler can warn here when a new kind is not handled.
    case FieldKind::text:
    case FieldKind::texts:
    case FieldKind::bytes:
      break;
  }
}

}  // namespace

// The order matters only where a value serves as an index: its range is tested first, and the
// lookup is left out when that fails. The other checks stand alone.
std::vector<std::string> game_state_faults(const GameState& gs) {
  Faults f;

  // Slots and the active monster.
  each_id_or_none(f, "monster_file_id", gs.monster_file_id, gs.number_of_monsters);
  f.need(whole_in(gs.last_mon_file_id, 0, monster_slot_count - 1), "last_mon_file_id is no slot");
  // The slot number must be proven good before it picks an entry of monster_file_id; a NaN or an
  // overlarge number would read outside the array.
  if (whole_in(gs.mon_file_id, 0, monster_slot_count - 1))
    f.need(gs.monster_file_id[std::size_t(gs.mon_file_id)] != -1, "the active monster's slot is empty");
  else
    f.need(false, "mon_file_id is no slot");
  // Unlike a slot's entry, the current species may not be -1.
  f.need(whole_in(gs.mon_stat_id, 0, gs.number_of_monsters - 1), "mon_stat_id names no species");
  each_id_or_none(f, "mon_evo_path", gs.mon_evo_path, gs.number_of_monsters);
  f.need(whole_in(gs.mon_sel_deck, 0, deck_count - 1), "mon_sel_deck is no deck");
  // The highest value is deck_count - 1, as for a deck's index, and not deck_count.
  f.need(whole_in(gs.mon_deck_unlocks, 0, deck_count - 1), "mon_deck_unlocks is out of range");
  f.need(whole_in(gs.mon_wallpaper, 0, gs.number_of_wallpapers - 1), "mon_wallpaper names no environment");
  f.need(whole_in(gs.mon_state, 0, 2), "mon_state is no state");
  each_whole_in(f, "mon_deck_card_back", gs.mon_deck_card_back, 0, gs.number_of_card_backs - 1);

  // Settings and progress.
  f.need(whole_in(gs.UI_theme, 0, ui_theme_count - 1), "UI_theme is no theme");
  // The finished value itself is allowed, so the bound is taken without the - 1 that the counts
  // need.
  f.need(whole_in(gs.batsim_stage, 0, batsim_stage_finished), "batsim_stage is out of range");
  f.need(whole_in(gs.world_map_stage, 0, 8), "world_map_stage is out of range");

  // Decks: card ids of obtainable cards, the filled slots first.
  for (std::size_t d = 0; d < gs.deck.size(); ++d) {
    // Starts anew for each deck. A deck of 5, -1, 7 gives a fault for its slot 2, while 5, 7, -1,
    // -1 passes.
    bool empty_seen = false;
    for (std::size_t k = 0; k < gs.deck[d].size(); ++k) {
      const double id = gs.deck[d][k];
      const std::string slot = "deck[" + std::to_string(d) + "][" + std::to_string(k) + "]";
      if (id == -1) {
        empty_seen = true;
        continue;
      }
      f.need(!empty_seen, slot + " is filled after an empty slot");
      // The id is used as an index just below, so a bad one must leave the loop here. With no
      // cards loaded the upper bound is -1 and every filled slot is a fault.
      if (!whole_in(id, 0, double(gs.bullet.size()) - 1)) {
        f.need(false, slot + " = " + rt::num_to_string(id) + " names no card");
        continue;
      }
      // Only the value 1 marks a spawn-only card; any other value passes.
      f.need(gs.bullet[std::size_t(id)].is_unobtainable != 1, slot + " holds a spawn-only card");
    }
  }

  // Arrays with one entry per catalogue row.
  sized(f, "card_pool", gs.card_pool.size(), gs.number_of_bullets);
  sized(f, "card_pool_xp", gs.card_pool_xp.size(), gs.number_of_bullets);
  sized(f, "card_pool_new", gs.card_pool_new.size(), gs.number_of_bullets);
  sized(f, "bullet_collection", gs.bullet_collection.size(), gs.number_of_bullets);
  sized(f, "card_surface", gs.card_surface.size(), gs.number_of_bullets);
  sized(f, "food_amount", gs.food_amount.size(), gs.number_of_food);
  sized(f, "food_unlocks", gs.food_unlocks.size(), gs.number_of_food);
  sized(f, "food_unlocks_factor", gs.food_unlocks_factor.size(), gs.number_of_food);
  sized(f, "wallpaper_unlocks", gs.wallpaper_unlocks.size(), gs.number_of_wallpapers);
  sized(f, "wallpaper_buyable", gs.wallpaper_buyable.size(), gs.number_of_wallpapers);
  sized(f, "card_back_unlocks", gs.card_back_unlocks.size(), gs.number_of_card_backs);
  sized(f, "discovered_monsters", gs.discovered_monsters.size(), gs.number_of_monsters);
  each_whole_in(f, "bullet_collection", gs.bullet_collection, 0, 2);

  // Parallel lists.
  const std::size_t foods = gs.food_id_list.size();
  for (auto [name, size] : {std::pair{"food_pos_list", gs.food_pos_list.size()},
                            std::pair{"food_date_list", gs.food_date_list.size()},
                            std::pair{"food_bites_list", gs.food_bites_list.size()},
                            std::pair{"food_y_list", gs.food_y_list.size()}})
    f.need(size == foods, std::string(name) + " is not as long as food_id_list");
  each_whole_in(f, "food_id_list", gs.food_id_list, 0, gs.number_of_food - 1);
  each_whole_in(f, "eaten_food_list", gs.eaten_food_list, 0, gs.number_of_food - 1);
  f.need(gs.poop_id_list.size() == gs.poop_pos_list.size(), "poop_pos_list is not as long as poop_id_list");
  each_whole_in(f, "poop_id_list", gs.poop_id_list, 0, 1);
  // Two lists are each compared with the third, which makes all three equal in length.
  f.need(gs.item_drop_id_list.size() == gs.item_drop_type_list.size() &&
             gs.item_drop_rarity_list.size() == gs.item_drop_type_list.size(),
         "the item drop lists are not as long as each other");
  f.need(gs.sync_object_index_list.size() == gs.sync_inst_list.size(),
         "sync_object_index_list is not as long as sync_inst_list");
  f.need(gs.sync_slave_object_index_list.size() == gs.sync_slave_inst_list.size() &&
             gs.sync_slave_inst_server_id_list.size() == gs.sync_slave_inst_list.size(),
         "the lists of a client's copies are not as long as each other");

  // The day's and the week's states.
  each_whole_in(f, "tournament_daily_state", gs.tournament_daily_state, 0, 5);
  each_whole_in(f, "tournament_weekly_state", gs.tournament_weekly_state, 0, 5);
  each_whole_in(f, "tournament_daily_stage", gs.tournament_daily_stage, 0, 4);
  each_whole_in(f, "tournament_weekly_stage", gs.tournament_weekly_stage, 0, 4);
  each_whole_in(f, "title_match_daily_state", gs.title_match_daily_state, 0, 2);
  each_whole_in(f, "title_match_weekly_state", gs.title_match_weekly_state, 0, 2);

  // Every number, everywhere.
  for (const FieldEntry& e : field_table()) finite(f, e, e.view(const_cast<GameState&>(gs)));
  return f.lines;
}

namespace {

// Fractions pass, unlike in whole_in: 0.5 lies within 0 to 1. isfinite keeps infinity out whatever
// the bounds are.
bool real_in(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

template <class Values>
void each_real_in(Faults& f, const char* field, const Values& values, double lo, double hi) {
  std::size_t i = 0;
  for (double v : values) {
    if (!real_in(v, lo, hi)) f.need(false, at(field, i) + " = " + rt::num_to_string(v));
    ++i;
  }
}

// A list of exactly `limit` entries passes.
void at_most(Faults& f, const char* field, std::size_t size, std::size_t limit) {
  f.need(size <= limit, std::string(field) + " holds " + std::to_string(size) + " entries, more than " +
                            std::to_string(limit));
}

// Counts UTF-8 code points by leaving out continuation bytes, whose top two bits are 10. For "é",
// bytes C3 A9, the first is counted and the second is not, which gives 1. A combining mark counts
// as a character of its own.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  for (char ch : s)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

// These are limits of size, not of structure: for instance, ids in food_id_list are checked in
// game_state_faults and only the list's length here.
std::vector<std::string> save_limit_faults(const GameState& gs) {
  namespace lim = save_limits;
  Faults f;
  // `whole` chooses between whole_in and real_in. Both include the ends and refuse NaN.
  auto one = [&](const char* field, double v, double lo, double hi, bool whole) {
    f.need(whole ? whole_in(v, lo, hi) : real_in(v, lo, hi), std::string(field) + " = " + rt::num_to_string(v));
  };
  // The player.
  one("money", gs.money, 0, lim::amount, false);
  one("pixel", gs.pixel, 0, lim::amount, false);
  one("fx_volume_setting", gs.fx_volume_setting, 0, 1, false);
  one("music_volume_setting", gs.music_volume_setting, 0, 1, false);
  // Flags kept as numbers: whole and from 0 to 1 leaves just 0 and 1.
  for (auto [name, v] : {std::pair{"use_tilt", gs.use_tilt}, std::pair{"auto_login", gs.auto_login},
                         std::pair{"show_clock_setting", gs.show_clock_setting},
                         std::pair{"batsim_complete", gs.batsim_complete},
                         std::pair{"game_2048_daily_goal_complete", gs.game_2048_daily_goal_complete}})
    one(name, v, 0, 1, true);
  one("monster_progression_speed_scale", gs.monster_progression_speed_scale, lim::progression_scale_min,
      lim::progression_scale_max, false);
  one("negative_time_warnings", gs.negative_time_warnings, 0, lim::count, true);
  one("game_2048_highscore", gs.game_2048_highscore, 0, lim::amount, true);
  one("world_map_step", gs.world_map_step, 0, lim::count, true);
  each_whole_in(f, "food_amount", gs.food_amount, 0, lim::count);
  each_real_in(f, "food_unlocks_factor", gs.food_unlocks_factor, 0, lim::food_knowledge_chance);
  each_whole_in(f, "food_unlocks", gs.food_unlocks, 0, 4);
  // The three lists share one label, so a fault's line gives the index but not which list it came
  // from.
  for (const auto* flags : {&gs.wallpaper_unlocks, &gs.wallpaper_buyable, &gs.card_back_unlocks})
    each_whole_in(f, "an unlock flag", *flags, 0, 1);
  each_whole_in(f, "discovered_monsters", gs.discovered_monsters, 0, 1);
  each_whole_in(f, "menu_tutorial_complete", gs.menu_tutorial_complete, 0, 1);
  each_whole_in(f, "dialog_tutorial_complete", gs.dialog_tutorial_complete, 0, 1);
  each_whole_in(f, "misc_info", gs.misc_info, 0, 1);
  // The index in the line is the place within the row; the row itself is not named.
  for (const auto& row : gs.tournament_daily_resault_data) each_whole_in(f, "tournament_daily_resault_data", row, 0, 4);
  for (const auto& row : gs.tournament_weekly_resault_data)
    each_whole_in(f, "tournament_weekly_resault_data", row, 0, 4);
  each_real_in(f, "statistics_global", gs.statistics_global, 0, lim::statistic);

  // The monster.
  for (auto [name, v] : {std::pair{"mon_stat_hunger", gs.mon_stat_hunger}, std::pair{"mon_stat_energy", gs.mon_stat_energy},
                         std::pair{"mon_stat_health", gs.mon_stat_health}})
    one(name, v, 0, lim::stat, false);
  one("mon_stat_happiness", gs.mon_stat_happiness, 0, 1, false);
  one("mon_stat_gen", gs.mon_stat_gen, 1, lim::generation, true);
  // Experience may be negative, down to the same distance below zero as above it.
  one("mon_stat_xp", gs.mon_stat_xp, -lim::experience, lim::experience, false);
  for (auto [name, v] : {std::pair{"mon_stat_atk", gs.mon_stat_atk}, std::pair{"mon_stat_def", gs.mon_stat_def},
                         std::pair{"mon_stat_spd", gs.mon_stat_spd}, std::pair{"mon_stat_gen_atk", gs.mon_stat_gen_atk},
                         std::pair{"mon_stat_gen_def", gs.mon_stat_gen_def}, std::pair{"mon_stat_gen_spd", gs.mon_stat_gen_spd},
                         std::pair{"mon_stat_gen_hp", gs.mon_stat_gen_hp}, std::pair{"mon_stat_base_atk", gs.mon_stat_base_atk},
                         std::pair{"mon_stat_base_def", gs.mon_stat_base_def},
                         std::pair{"mon_stat_base_spd", gs.mon_stat_base_spd},
                         std::pair{"mon_stat_base_hp", gs.mon_stat_base_hp}})
    one(name, v, 0, lim::stat, false);
  each_real_in(f, "mon_ele", gs.mon_ele, 0, lim::element_points);
  one("mon_pos", gs.mon_pos, 0, 1, false);
  // Two single values, which no range can state: 0 and fractions between them are faults.
  f.need(gs.mon_direction == 1 || gs.mon_direction == -1, "mon_direction = " + rt::num_to_string(gs.mon_direction));
  // Negative values are allowed here too, within the same distance of zero.
  one("mon_age_last_evo", gs.mon_age_last_evo, -lim::age_hours, lim::age_hours, false);
  one("mon_UID", gs.mon_UID, 0, lim::uid, true);
  each_whole_in(f, "mon_training_stage", gs.mon_training_stage, 0, lim::count);
  each_whole_in(f, "card_pool", gs.card_pool, 0, lim::count);
  each_real_in(f, "card_pool_xp", gs.card_pool_xp, 0, lim::experience);
  each_whole_in(f, "tournament_medals", gs.tournament_medals, 0, lim::count);
  for (auto [name, v] : {std::pair{"mon_gift_state", gs.mon_gift_state},
                         std::pair{"mon_negative_time_warnings", gs.mon_negative_time_warnings},
                         std::pair{"stat_change_tick_counter", gs.stat_change_tick_counter}})
    one(name, v, 0, lim::count, true);
  each_real_in(f, "statistics_monster", gs.statistics_monster, 0, lim::statistic);
  // The length is in characters, not bytes: 13 times "é" is 26 bytes and counts as 13. The 13 in
  // the message is fixed text, so it has to be changed together with name_characters.
  f.need(characters(gs.mon_name_custom) <= lim::name_characters, "mon_name_custom is longer than 13 characters");

  // The lists.
  at_most(f, "food_id_list", gs.food_id_list.size(), lim::floor_foods);
  at_most(f, "poop_pos_list", gs.poop_pos_list.size(), lim::droppings);
  at_most(f, "hunger_graph_list", gs.hunger_graph_list.size(), lim::graph_samples);
  at_most(f, "energy_graph_list", gs.energy_graph_list.size(), lim::graph_samples);
  at_most(f, "health_graph_list", gs.health_graph_list.size(), lim::graph_samples);
  at_most(f, "eaten_food_list", gs.eaten_food_list.size(), lim::eaten_foods);
  // Positions are fractions, with both 0 and 1 allowed.
  each_real_in(f, "food_pos_list", gs.food_pos_list, 0, 1);
  each_real_in(f, "poop_pos_list", gs.poop_pos_list, 0, 1);
  each_whole_in(f, "food_bites_list", gs.food_bites_list, 0, lim::food_bites);
  // The graphs share a label as well, so the line does not tell hunger, energy and health apart.
  for (const auto* graph : {&gs.hunger_graph_list, &gs.energy_graph_list, &gs.health_graph_list})
    each_real_in(f, "a graph sample", *graph, 0, lim::stat);
  return f.lines;
}

}  // namespace vpet::testing
