#include "state/save_files.h"

#include <cstddef>

#include "platform/log.h"
#include "state/control.h"
#include "state/monster_defaults.h"

namespace vpet {

namespace {

bool valid_slot(double s) { return s >= 0 && s < monster_slot_count && s == static_cast<int>(s); }

}  // namespace

// The INI writers and readers replace these: for now nothing reaches the disk,
// so every start is a first start.
void save_golbal_file(Control&, rt::World&) {}

double save_monster_file(Control&, rt::World&, double) { return 1; }

void apply_new_game_food_stock(Control& c) {
  const double stock[] = {20, 5, 5};
  for (std::size_t i = 0; i < 3 && i < c.food_amount.size(); ++i) c.food_amount[i] = stock[i];
}

void load_global_file(Control& c, rt::World&) { apply_new_game_food_stock(c); }

double load_monster_file(Control& c, rt::World& w, double slot) {
  if (!valid_slot(slot)) slot = c.last_mon_file_id;
  if (!valid_slot(slot)) {
    log_line("Error: last_mon_file_id " + rt::num_to_string(slot) + " is not a monster slot; loading slot 0.");
    slot = 0;
    c.last_mon_file_id = 0;
  }
  reset_enviroment(c, w);

  // Whether a file was read or not, every card owned counts as discovered.
  for (std::size_t i = 0; i < c.card_pool.size() && i < c.bullet_collection.size(); ++i)
    if (c.card_pool[i] >= 1 && c.bullet_collection[i] <= 0) c.bullet_collection[i] = collection_status_discovered;

  c.mon_file_id = slot;
  return 1;
}

}  // namespace vpet
