#pragma once
#include <string>

#include "platform/files.h"

namespace vpet {

struct GameState;

// What the scan of the seven slots found.
struct SlotScanResult {
  int found = 0;    // monster files for slots the global record had empty
  int missing = 0;  // recorded eggs whose files are gone
  // The largest save counter of any monster twin, -1 when none has one.
  double highest_save_inc = -1;
  // A twin could not be read, so its counter is unknown.
  bool counter_unknown = false;
};

// Reconciles `monster_file_id` with the monster files on disk. An empty slot
// whose files hold a species takes it (the twin a load would choose is
// asked, so a monster kept only in its second twin is found too). A slot
// other than 0 recorded as an egg, with neither of its files on disk, is
// emptied, and `last_mon_file_id` moves to 0 when it pointed there. A slot
// whose save cannot be read is kept aside for the run. Every other slot
// stays as recorded.
SlotScanResult scan_monster_slots(GameState& c, const Files& files);

// The messages of the scan, exactly as the player reads them.
std::string unexpected_files_message(int count);
std::string missing_files_message(int count);

// Opens the message dialog for what the scan found; a second message
// replaces the first, so when both happen only the missing files are told.
void report_slot_scan(GameState& c, const SlotScanResult& r);

}  // namespace vpet
