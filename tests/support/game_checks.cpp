#include "support/game_checks.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"
#include "state/enums.h"
#include "state/field_registry.h"
#include "state/game_state.h"

namespace vpet::testing {

namespace {

class Faults {
 public:
  void need(bool ok, const std::string& what) {
    if (!ok) lines.push_back(what);
  }
  std::vector<std::string> lines;
};

bool whole_in(double v, double lo, double hi) { return v == std::floor(v) && v >= lo && v <= hi; }
bool id_or_none(double v, double count) { return v == -1 || whole_in(v, 0, count - 1); }
std::string at(const char* field, std::size_t i) { return std::string(field) + "[" + std::to_string(i) + "]"; }

template <class Values>
void each_whole_in(Faults& f, const char* field, const Values& values, double lo, double hi) {
  std::size_t i = 0;
  for (double v : values) f.need(whole_in(v, lo, hi), at(field, i++) + " = " + rt::num_to_string(v));
}

template <class Values>
void each_id_or_none(Faults& f, const char* field, const Values& values, double count) {
  std::size_t i = 0;
  for (double v : values) f.need(id_or_none(v, count), at(field, i++) + " = " + rt::num_to_string(v));
}

void sized(Faults& f, const char* field, std::size_t size, double rows) {
  f.need(double(size) == rows, std::string(field) + " has " + std::to_string(size) + " entries, not " +
                                   rt::num_to_string(rows));
}

bool finite_value(const rt::Value& v) {
  if (v.is_number()) return std::isfinite(v.num());
  for (const rt::Value& e : v.array())
    if (!finite_value(e)) return false;
  return true;
}

// Every number the field registry reaches.
void finite(Faults& f, const FieldEntry& e, const FieldView& v) {
  const std::string name(e.name);
  auto all = [&](const auto& values) {
    for (double d : values)
      if (!std::isfinite(d)) return false;
    return true;
  };
  switch (v.kind) {
    case FieldKind::number: f.need(std::isfinite(*v.number), name + " is not finite"); break;
    case FieldKind::array: f.need(all(v.array), name + " holds a number that is not finite"); break;
    case FieldKind::list: f.need(all(*v.list), name + " holds a number that is not finite"); break;
    case FieldKind::matrix:
      for (std::span<double> row : v.rows) f.need(all(row), name + " holds a number that is not finite");
      break;
    case FieldKind::grid:
      for (int x = 0; x < v.grid->width(); ++x)
        for (int y = 0; y < v.grid->height(); ++y)
          f.need(std::isfinite(v.grid->get(x, y)), name + " holds a number that is not finite");
      break;
    case FieldKind::map:
      for (const auto& [key, value] : *v.map) f.need(finite_value(value), name + "[" + key + "] is not finite");
      break;
    case FieldKind::text:
    case FieldKind::texts:
    case FieldKind::bytes:
      break;
  }
}

}  // namespace

std::vector<std::string> game_state_faults(const GameState& gs) {
  Faults f;

  // Slots and the active monster.
  each_id_or_none(f, "monster_file_id", gs.monster_file_id, gs.number_of_monsters);
  f.need(whole_in(gs.last_mon_file_id, 0, monster_slot_count - 1), "last_mon_file_id is no slot");
  if (whole_in(gs.mon_file_id, 0, monster_slot_count - 1))
    f.need(gs.monster_file_id[std::size_t(gs.mon_file_id)] != -1, "the active monster's slot is empty");
  else
    f.need(false, "mon_file_id is no slot");
  f.need(whole_in(gs.mon_stat_id, 0, gs.number_of_monsters - 1), "mon_stat_id names no species");
  each_id_or_none(f, "mon_evo_path", gs.mon_evo_path, gs.number_of_monsters);
  f.need(whole_in(gs.mon_sel_deck, 0, deck_count - 1), "mon_sel_deck is no deck");
  f.need(whole_in(gs.mon_deck_unlocks, 0, deck_count - 1), "mon_deck_unlocks is out of range");
  f.need(whole_in(gs.mon_wallpaper, 0, gs.number_of_wallpapers - 1), "mon_wallpaper names no environment");
  f.need(whole_in(gs.mon_state, 0, 2), "mon_state is no state");
  each_whole_in(f, "mon_deck_card_back", gs.mon_deck_card_back, 0, gs.number_of_card_backs - 1);

  // Settings and progress.
  f.need(whole_in(gs.UI_theme, 0, ui_theme_count - 1), "UI_theme is no theme");
  f.need(whole_in(gs.batsim_stage, 0, batsim_stage_finished), "batsim_stage is out of range");
  f.need(whole_in(gs.world_map_stage, 0, 8), "world_map_stage is out of range");

  // Decks: card ids of obtainable cards, the filled slots first.
  for (std::size_t d = 0; d < gs.deck.size(); ++d) {
    bool empty_seen = false;
    for (std::size_t k = 0; k < gs.deck[d].size(); ++k) {
      const double id = gs.deck[d][k];
      const std::string slot = "deck[" + std::to_string(d) + "][" + std::to_string(k) + "]";
      if (id == -1) {
        empty_seen = true;
        continue;
      }
      f.need(!empty_seen, slot + " is filled after an empty slot");
      if (!whole_in(id, 0, double(gs.bullet.size()) - 1)) {
        f.need(false, slot + " = " + rt::num_to_string(id) + " names no card");
        continue;
      }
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

}  // namespace vpet::testing
