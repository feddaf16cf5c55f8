#pragma once
#include <array>

namespace vpet {

inline constexpr int monster_slot_count = 7;

// The seven monster slots of the player.
struct SlotFields {
  // Species in each slot, -1 = empty; a new game has an egg in slot 0.
  std::array<double, monster_slot_count> monster_file_id{0, -1, -1, -1, -1, -1, -1};
  double last_mon_file_id = 0;  // slot that was active last; the start-up loads it
};

}  // namespace vpet
