#include "lan/sync_step.h"

#include "state/game_state.h"

namespace vpet {

void sync_step(GameState& c, rt::World&) {
  const bool lan_game = c.boIsServer == 1 || c.boIsClient == 1;
  c.boIsLANGame = lan_game ? 1 : 0;
  c.boIsMaster = (c.boIsServer == 1 || !lan_game) ? 1 : 0;
}

}  // namespace vpet
