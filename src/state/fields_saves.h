#pragma once

namespace vpet {

// Which twin file the next save writes, and the running save counter.
struct SaveBookkeepingFields {
  double global_save_file_alt = 0;   // 0 the plain twin, 1 the second twin
  double monster_save_file_alt = 0;  // one flag for all seven slots
  double global_save_inc = 0;        // counts saves of both kinds
};

}  // namespace vpet
