#include "state/slot_scan.h"

#include <algorithm>
#include <cstddef>

#include "platform/log.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/save_checks.h"
#include "state/save_twins.h"

namespace vpet {

namespace {

double stored_species(const GameState& c, const TwinFile& f) {
  const double none = -1;
  const IniFile ini = IniFile::parse(f.text, f.name);
  if (!ini.key_exists("alpha", "mon_stat_id")) return none;
  const double v = ini.read_real("alpha", "mon_stat_id", none);
  return checked_value(v, none, row_of(c.number_of_monsters, "a monster species"), f.name, "alpha", "mon_stat_id");
}

}  // namespace

SlotScanResult scan_monster_slots(GameState& c, const Files& files) {
  SlotScanResult out;
  for (int i = 0; i < monster_slot_count; ++i) {
    // Only the mark is read here; a file is parsed only for a slot the
    // global record has empty.
    const ChosenTwin chosen = choose_twin(files, monster_twins(i), false);
    out.highest_save_inc = std::max(out.highest_save_inc, chosen.highest_save_inc);
    out.counter_unknown = out.counter_unknown || chosen.counter_unknown;
    double& recorded = c.monster_file_id[std::size_t(i)];

    if (chosen.kept_aside) {
      // What cannot be read is neither taken in nor emptied: it stays as it
      // is on disk and in the record until it reads again.
      c.monster_slot_kept_aside[std::size_t(i)] = 1;
      continue;
    }
    if (chosen.file.present()) {
      if (recorded == -1) {
        const double id = stored_species(c, chosen.file);
        if (id >= 0) {
          log_line("save: " + chosen.file.name + " holds a monster the global record did not list; slot " +
                   std::to_string(i) + " takes species " + rt::num_to_string(id));
          recorded = id;
          ++out.found;
        }
      }
      continue;
    }
    // Neither twin is on disk. A bought slot whose egg was never saved has
    // nothing to lose; slot 0 and hatched monsters stay as recorded.
    if (recorded != -1 && i != 0 && recorded == 0) {
      log_line("save: slot " + std::to_string(i) + " lists an egg but has no monster file; the slot is emptied");
      recorded = -1;
      ++out.missing;
      if (c.last_mon_file_id == i) c.last_mon_file_id = 0;
    }
  }
  return out;
}

std::string unexpected_files_message(int count) {
  return "ERROR\nFound " + std::to_string(count) +
         " monster save files that were not expected.\nSomething may of happened to the master save file.";
}

std::string missing_files_message(int count) {
  return "ERROR\n" + std::to_string(count) + " monster save files are missing.";
}

void report_slot_scan(GameState& c, const SlotScanResult& r) {
  if (r.found > 0) {
    open_dialog_screen(c, dialog_message, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::message, unexpected_files_message(r.found));
  }
  if (r.missing > 0) {
    open_dialog_screen(c, dialog_message, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::message, missing_files_message(r.missing));
  }
}

}  // namespace vpet
