#include "state/save_files.h"

#include <algorithm>
#include <cstddef>

#include "pet/derived_stats.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/global_save.h"
#include "state/monster_defaults.h"
#include "state/monster_save.h"
#include "state/slot_scan.h"

namespace vpet {

namespace {

bool valid_slot(double s) { return s >= 0 && s < monster_slot_count && s == static_cast<int>(s); }

const std::string& target_twin(const TwinNames& names, double alt) { return alt == 1 ? names.second : names.plain; }

}  // namespace

void save_golbal_file(GameState& c, rt::World& w) {
  const TwinNames names = global_twins();
  const std::string& name = target_twin(names, c.global_save_file_alt);
  IniFile ini;
  if (open_for_save(w.files, name, ini)) {
    begin_save_mark(ini);
    write_global_record(ini, c);
    finish_save_mark(ini, c.global_save_inc);
    write_twin(w.files, name, ini);
  }
  c.global_save_file_alt = flipped(c.global_save_file_alt);
  c.global_save_inc += 1;
}

double save_monster_file(GameState& c, rt::World& w, double slot) {
  if (!valid_slot(slot)) {
    log_line("Error: save_monster_file asked for slot " + rt::num_to_string(slot) +
             "; there are slots 0 to 6, nothing is written");
    return 0;
  }
  const int s = static_cast<int>(slot);
  c.mon_date_last_active = w.clock.now();
  c.mon_date_last_active_utc_offset = w.clock.utc_offset();
  const TwinNames names = monster_twins(s);
  const std::string& name = target_twin(names, c.monster_save_file_alt);
  bool written = false;
  IniFile ini;
  if (open_for_save(w.files, name, ini)) {
    begin_save_mark(ini);
    write_monster_record(ini, c);
    finish_save_mark(ini, c.global_save_inc);
    written = write_twin(w.files, name, ini);
  }
  c.monster_save_file_alt = flipped(c.monster_save_file_alt);
  c.global_save_inc += 1;
  c.last_mon_file_id = s;
  return written ? 1 : 0;
}

void apply_new_game_food_stock(GameState& c) {
  const double stock[] = {20, 5, 5};
  for (std::size_t i = 0; i < 3 && i < c.food_amount.size(); ++i) c.food_amount[i] = stock[i];
}

void load_global_file(GameState& c, rt::World& w) {
  const ChosenTwin chosen = choose_twin(w.files, global_twins());
  if (!chosen.file.exists) {
    apply_new_game_food_stock(c);
  } else {
    read_global_record(chosen.file.ini, c, w.clock.now(), chosen.file.name);
    c.global_save_inc = std::max(chosen.file.save_inc, 0.0);
  }

  const SlotScanResult scan = scan_monster_slots(c, w.files);
  // The last save of a run may have been a monster file's, carrying a larger
  // counter than the global file read here.
  raise_save_inc(c, std::max(chosen.highest_save_inc, scan.highest_save_inc));
  report_slot_scan(c, scan);
}

double load_monster_file(GameState& c, rt::World& w, double slot) {
  if (!valid_slot(slot)) slot = c.last_mon_file_id;
  if (!valid_slot(slot)) {
    log_line("Error: last_mon_file_id " + rt::num_to_string(slot) + " is not a monster slot; loading slot 0.");
    slot = 0;
    c.last_mon_file_id = 0;
  }
  const int s = static_cast<int>(slot);
  reset_enviroment(c, w);

  const ChosenTwin chosen = choose_twin(w.files, monster_twins(s));
  raise_save_inc(c, chosen.highest_save_inc);
  if (chosen.file.exists) read_monster_record(chosen.file.ini, c, w, s, chosen.file.name);
  // The slot holds the active monster: without a file that is the fresh egg,
  // whatever the slot listed before (a slot listed empty would even let the
  // next save write a file the global record does not expect).
  double& recorded = c.monster_file_id[std::size_t(s)];
  if (recorded != c.mon_stat_id) {
    log_line("save: slot " + std::to_string(s) + " listed " +
             (recorded == -1 ? std::string("no monster") : "species " + rt::num_to_string(recorded)) +
             " but has no monster file; it now lists the fresh egg loaded into it");
    recorded = c.mon_stat_id;
  }

  // Whether a file was read or not, every card owned counts as discovered.
  for (std::size_t i = 0; i < c.card_pool.size() && i < c.bullet_collection.size(); ++i)
    if (c.card_pool[i] >= 1 && c.bullet_collection[i] <= 0) c.bullet_collection[i] = collection_status_discovered;

  recalculate_mon_variables(c, w);
  c.mon_file_id = s;
  return 1;
}

}  // namespace vpet
