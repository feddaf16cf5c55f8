#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "state/fields_slots.h"

namespace vpet {

// Which twin file the next save writes, and the running save counter.
struct SaveBookkeepingFields {
  double global_save_file_alt = 0;   // 0 the plain twin, 1 the second twin
  double monster_save_file_alt = 0;  // one flag for all seven slots
  double global_save_inc = 0;        // counts saves of both kinds

  // Records whose save could not be read at start-up and that are left on
  // disk untouched for this run: 1 = kept aside, neither loaded nor saved.
  double global_save_kept_aside = 0;
  std::array<double, monster_slot_count> monster_slot_kept_aside{};
  // A twin that was there but could not be read at the last load of its
  // record, while the other twin was read: 0 the plain twin, 1 the second,
  // -1 none. Saves go to the other twin and never write over it.
  double global_save_keep_twin = -1;
  double monster_save_keep_twin = -1;

  // A failed save is told to the player once, until a save succeeds again;
  // each kind of failure is logged once in that time.
  double save_failure_told = 0;
  std::vector<std::string> save_failures_logged;

  // The text each record was loaded from, parsed once: a save writes its
  // keys over it, so the keys and sections the game does not know are kept
  // without reading the old file again. `monster_save_base_slot` is the
  // slot of `monster_save_base`, -1 none.
  IniFile global_save_base;
  IniFile monster_save_base;
  double monster_save_base_slot = -1;
};

}  // namespace vpet
