#pragma once
#include <string>
#include <vector>

// The fields control keeps for the card battle: src/battle owns them. None
// is saved.
namespace vpet {

struct BattleFields {
  // One line per call made to a part of the battle that is not written yet
  // (the LAN synchronisation), oldest first,
  // so the battle's life can be followed and tested until they land.
  std::vector<std::string> battle_stand_in_calls;
};

}  // namespace vpet
