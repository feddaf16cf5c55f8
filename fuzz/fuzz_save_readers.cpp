// Reads arbitrary bytes as every file the game reads: as the global save and
// as the monster save of slot 0 (through their marks, checksums and twins),
// then runs the game's rules on what was loaded (the derived stats, a
// catch-up to the present) and writes a history record over the bytes as
// the history file. One game is made once and put back to its start for
// each input. Traps when a loaded game breaks the limits a load keeps or
// is not sane, before or after the rules ran.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_game.h"
#include "pet/catch_up.h"
#include "pet/derived_stats.h"
#include "platform/runtime/world.h"
#include "state/history_file.h"
#include "state/save_files.h"
#include "support/game_checks.h"

namespace {

using namespace vpet;
using fuzz::check;
using fuzz::start_time;

fuzz::FuzzGame& game() {
  static fuzz::FuzzGame* g = new fuzz::FuzzGame();
  return *g;
}

// A player well into the game: a monster in every slot with every card owned,
// full decks, food and droppings on the floor and full graphs, each slot's
// stages in the history. Its saves are the seeds.
void write_seeds(const std::string& dir) {
  fuzz::FuzzGame& g = game();
  g.reset();
  control& c = *g.c;
  rt::World& w = *g.world;
  c.money = 123456.5;
  c.pixel = 4321;
  for (std::size_t i = 0; i < c.food_amount.size(); ++i) {
    c.food_amount[i] = double(i % 7);
    c.food_unlocks[i] = double(i % 5);
    c.food_unlocks_factor[i] = 12.5 + double(i);
  }
  for (std::size_t i = 0; i < c.bullet_collection.size(); ++i) c.bullet_collection[i] = double(i % 3);
  for (std::size_t i = 1; i < c.discovered_monsters.size(); ++i) c.discovered_monsters[i] = double(i % 2);
  c.statistics_global = {100.5, 20, 600.25, 40, 5, 6, 7};
  const double species[] = {40, 12, 3, 50, 0, 60, 76};
  for (int slot = 0; slot < 7; ++slot) {
    c.monster_file_id[std::size_t(slot)] = species[slot];
    c.mon_file_id = slot;
    c.mon_stat_id = species[slot];
    c.mon_stat_gen = 1 + slot;
    c.mon_stat_xp = 1234.5 * (slot + 1);
    c.mon_stat_atk = 20.25 + slot;
    c.mon_stat_base_hp = 3 + slot;
    c.mon_name_custom = "Slot " + std::to_string(slot);
    for (std::size_t i = 0; i < c.card_pool.size(); ++i) {
      const bool owned = c.bullet[i].is_unobtainable != 1;
      c.card_pool[i] = owned ? double(1 + (i + slot) % 3) : 0;
      c.card_pool_xp[i] = owned ? 17.25 * double(i % 11) : 0;
    }
    for (std::size_t d = 0; d < 3; ++d)
      for (std::size_t j = 0; j < 16; ++j) c.deck[d][j] = double(1 + (d * 16 + j) % 40);
    c.food_id_list.clear();
    c.food_pos_list.clear();
    c.food_date_list.clear();
    c.food_bites_list.clear();
    c.food_y_list.clear();
    for (int i = 0; i < 10; ++i) {
      c.food_id_list.push_back(i);
      c.food_pos_list.push_back(0.1 * i);
      c.food_date_list.push_back(start_time - 0.01 * i);
      c.food_bites_list.push_back(i % 4);
      c.food_y_list.push_back(0);
    }
    c.poop_pos_list.assign(10, 0.3);
    c.poop_id_list.assign(10, 1);
    c.hunger_graph_list.assign(40, 12.5);
    c.energy_graph_list.assign(40, 3.25);
    c.health_graph_list.assign(40, 20);
    c.eaten_food_list.assign(30, 3);
    for (double stage = 0; stage < 6; ++stage) {
      c.mon_evo = stage;
      write_history_record(c, g.files);
    }
    save_monster_file(c, w, slot);
    c.monster_save_file_alt = 0;  // every slot's plain twin
  }
  save_golbal_file(c, w);
  for (const auto& [name, text] : g.files.contents()) std::ofstream(dir + "/" + name, std::ios::binary) << text;
}

}  // namespace

// With VPET_FUZZ_SEEDS=DIR the target first writes its seeds into DIR.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* dir = std::getenv("VPET_FUZZ_SEEDS")) write_seeds(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::FuzzGame& g = game();
  const std::string text(reinterpret_cast<const char*>(data), size);
  g.files.write(global_save_name, text);
  g.files.write("save0.ini", text);
  g.files.write(history_file_name, text);

  control& c = *g.c;
  rt::World& w = *g.world;
  load_global_file(c, w);
  load_monster_file(c, w, 0);
  check(vpet::testing::save_limit_faults(c).empty());
  check(vpet::testing::game_state_faults(c).empty());

  // Six hours on, the same day: a save of the start's moment is caught up
  // over six hours; other dates give longer gaps, set-backs and new days.
  g.machine.clock.set(start_time + 0.25);
  time_skip(c, w);
  recalculate_mon_variables(c, w);
  check(vpet::testing::game_state_faults(c).empty());

  write_history_record(c, g.files);
  // Put back at the end, so what the input made is freed within its run.
  g.reset();
  return 0;
}
