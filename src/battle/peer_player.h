#pragma once
#include <vector>

#include "battle/battle_player.h"

namespace vpet {

// The mirror of the LAN peer's `p1`: the synchronisation fills it from the
// peer's messages and it stands in the peer's place of a battle. It counts
// no timer of its own.
class p2 : public battle_player {
 public:
  explicit p2(GameState& gs) : battle_player(gs) {}

  // The record's start values and the registration with the LAN synchronisation.
  void create() override;
  // The stage follows the species the peer sent (0 until a valid one arrived).
  void step() override;

  // The steps (frame counts) at which the peer's last gifts were taken.
  std::vector<double> gifts_received_at;
};

}  // namespace vpet
