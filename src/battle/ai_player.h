#pragma once

#include "battle/battle_player.h"

namespace vpet {

// The AI opponent: a battle player on side 1, made by battle creation with
// the opponent's species, difficulty and generation.
//
// Stand-in until the AI lands: it carries what creation sets and the
// teardown reads, and its step does nothing (it never becomes ready by
// itself).
class pAI : public battle_player {
 public:
  explicit pAI(GameState& gs) : battle_player(gs) {}

  void create() override;

  double mon_stat_gen = 0;  // 0 becomes 1 when the AI builds itself
  double dif = 1;           // difficulty
  double linked = 0;        // 1 = part of the battle this device made or joined
};

}  // namespace vpet
