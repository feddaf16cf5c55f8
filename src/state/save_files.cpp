#include "state/save_files.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "pet/derived_stats.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/global_save.h"
#include "state/monster_defaults.h"
#include "state/monster_save.h"
#include "state/save_limits.h"
#include "state/save_reports.h"
#include "state/slot_scan.h"

namespace vpet {

namespace {

bool valid_slot(double s) { return s >= 0 && s < monster_slot_count && s == static_cast<int>(s); }

using RecordWriter = void (*)(IniFile&, GameState&);

// Writes a record's keys over the text it was loaded from and the whole
// file at once; answers whether it reached the disk.
bool write_record(GameState& c, rt::World& w, const std::string& name, IniFile& base, RecordWriter fill) {
  const double save_inc = save_inc_written(c.global_save_inc);
  fill(base, c);
  std::string text = save_text(base, save_inc);
  if (text.size() > save_limits::file_bytes) {
    // Only what the game does not know can make a save this large; the
    // game's own keys are kept, so the file reads back whole.
    log_line("save: " + name + " would be larger than any save the game reads with the keys and sections it " +
             "does not know; they are left out");
    base = IniFile{};
    fill(base, c);
    text = save_text(base, save_inc);
  }
  const FileWrite result = w.files.write(name, text);
  if (result) {
    report_save_success(c);
  } else {
    report_save_failure(c, name, result.kind());
  }
  return result.ok;
}

// The text a load read, kept for the saves: its mark is made anew by each save.
IniFile save_base(ChosenTwin& chosen) {
  if (!chosen.file.present()) return IniFile{};
  IniFile base = std::move(chosen.ini);
  base.section_delete(check_section);
  return base;
}

std::vector<int> kept_aside_slots(const GameState& c) {
  std::vector<int> out;
  for (int i = 0; i < monster_slot_count; ++i)
    if (c.monster_slot_kept_aside[std::size_t(i)] == 1) out.push_back(i);
  return out;
}

// The slot a start-up plays when the last one is kept aside: a monster with
// a whole save, else a free slot with a fresh egg, else any monster that can
// be loaded; none leaves the kept slot (its egg is then never saved).
int slot_in_play(const GameState& c, const Files& files, int kept) {
  int free_slot = -1, any_monster = -1;
  for (int i = 0; i < monster_slot_count; ++i) {
    if (c.monster_slot_kept_aside[std::size_t(i)] == 1) continue;
    const ChosenTwin t = choose_twin(files, monster_twins(i), false);
    if (t.kept_aside) continue;
    const bool listed = c.monster_file_id[std::size_t(i)] != -1;
    if (listed && t.file.whole()) return i;
    if (!listed && !t.file.present() && free_slot < 0) free_slot = i;
    if (listed && any_monster < 0) any_monster = i;
  }
  if (free_slot >= 0) return free_slot;
  if (any_monster >= 0) return any_monster;
  return kept;
}

}  // namespace

void save_golbal_file(GameState& c, rt::World& w) {
  // A record kept aside stays as it is on disk until the next start.
  if (c.global_save_kept_aside == 1) return;
  const TwinNames names = global_twins();
  const std::string& name =
      save_target(names, c.global_save_file_alt, int(c.global_save_keep_twin), c.global_save_inc);
  write_record(c, w, name, c.global_save_base, write_global_record);
  c.global_save_file_alt = flipped(c.global_save_file_alt);
  c.global_save_inc = save_inc_after(c.global_save_inc);
}

double save_monster_file(GameState& c, rt::World& w, double slot) {
  if (!valid_slot(slot)) {
    log_line("Error: save_monster_file asked for slot " + rt::num_to_string(slot) +
             "; there are slots 0 to 6, nothing is written");
    return 0;
  }
  const int s = static_cast<int>(slot);
  if (c.monster_slot_kept_aside[std::size_t(s)] == 1) return 0;
  c.mon_date_last_active = w.clock.now();
  c.mon_date_last_active_utc_offset = w.clock.utc_offset();
  if (c.monster_save_base_slot != s) {
    // A slot that was not loaded keeps nothing of another slot's file.
    c.monster_save_base = IniFile{};
    c.monster_save_base_slot = s;
    c.monster_save_keep_twin = -1;
  }
  const TwinNames names = monster_twins(s);
  const std::string& name =
      save_target(names, c.monster_save_file_alt, int(c.monster_save_keep_twin), c.global_save_inc);
  const bool written = write_record(c, w, name, c.monster_save_base, write_monster_record);
  c.monster_save_file_alt = flipped(c.monster_save_file_alt);
  c.global_save_inc = save_inc_after(c.global_save_inc);
  c.last_mon_file_id = s;
  return written ? 1 : 0;
}

void apply_new_game_food_stock(GameState& c) {
  const double stock[] = {20, 5, 5};
  for (std::size_t i = 0; i < 3 && i < c.food_amount.size(); ++i) c.food_amount[i] = stock[i];
}

void load_global_file(GameState& c, rt::World& w) {
  ChosenTwin chosen = choose_twin(w.files, global_twins());
  c.global_save_keep_twin = chosen.keep;
  c.global_save_kept_aside = chosen.kept_aside ? 1 : 0;
  if (chosen.kept_aside) {
    log_line("save: the player's save cannot be read; it is kept aside untouched, the game starts from a new "
             "record and does not save it this run");
    apply_new_game_food_stock(c);
  } else if (!chosen.file.present()) {
    apply_new_game_food_stock(c);
  } else {
    read_global_record(chosen.ini, c, w.clock.now(), chosen.file.name);
    c.global_save_inc = std::max(chosen.file.save_inc, 0.0);
  }
  c.global_save_base = save_base(chosen);

  const SlotScanResult scan = scan_monster_slots(c, w.files);
  // The last save of a run may have been a monster file's, carrying a larger
  // counter than the global file read here.
  raise_save_inc(c, std::max(chosen.highest_save_inc, scan.highest_save_inc),
                 chosen.counter_unknown || scan.counter_unknown);
  report_slot_scan(c, scan);
  // What could not be read matters more than what the scan found.
  const std::vector<int> kept = kept_aside_slots(c);
  if (c.global_save_kept_aside == 1 || !kept.empty()) tell_player(c, kept_aside_message(c.global_save_kept_aside == 1, kept));
}

double load_monster_file(GameState& c, rt::World& w, double slot) {
  const bool at_startup = !valid_slot(slot);
  if (at_startup) slot = c.last_mon_file_id;
  if (!valid_slot(slot)) {
    log_line("Error: last_mon_file_id " + rt::num_to_string(slot) + " is not a monster slot; loading slot 0.");
    slot = 0;
    c.last_mon_file_id = 0;
  }
  int s = static_cast<int>(slot);
  ChosenTwin chosen = choose_twin(w.files, monster_twins(s), c.monster_slot_kept_aside[std::size_t(s)] != 1);
  if (chosen.kept_aside && c.monster_slot_kept_aside[std::size_t(s)] != 1) {
    c.monster_slot_kept_aside[std::size_t(s)] = 1;
    log_line("save: slot " + std::to_string(s) + " cannot be read; it is kept aside untouched for this run");
    tell_player(c, kept_aside_message(false, {s}));
  }
  if (c.monster_slot_kept_aside[std::size_t(s)] == 1) {
    if (!at_startup) {
      log_line("save: slot " + std::to_string(s) + " is kept aside for this run; the active monster stays");
      return 0;
    }
    const int kept = s;
    s = slot_in_play(c, w.files, kept);
    if (s != kept) {
      log_line("save: slot " + std::to_string(kept) + " is kept aside; the game starts on slot " + std::to_string(s));
      chosen = choose_twin(w.files, monster_twins(s));
      c.last_mon_file_id = s;
      if (!chosen.file.present() && c.monster_file_id[std::size_t(s)] == -1) c.monster_file_id[std::size_t(s)] = 0;
    } else {
      log_line("save: every slot is kept aside or in use; a new egg is played in slot " + std::to_string(s) +
               " and not saved");
      chosen = ChosenTwin{};
    }
  }
  reset_enviroment(c, w);

  raise_save_inc(c, chosen.highest_save_inc, chosen.counter_unknown);
  c.monster_save_keep_twin = chosen.keep;
  c.monster_save_base_slot = s;
  if (chosen.file.present()) read_monster_record(chosen.ini, c, w, s, chosen.file.name);
  c.monster_save_base = save_base(chosen);
  // The slot holds the active monster: without a file that is the fresh egg,
  // whatever the slot listed before (a slot listed empty would even let the
  // next save write a file the global record does not expect). A slot kept
  // aside keeps what it listed.
  double& recorded = c.monster_file_id[std::size_t(s)];
  if (recorded != c.mon_stat_id && c.monster_slot_kept_aside[std::size_t(s)] != 1) {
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
