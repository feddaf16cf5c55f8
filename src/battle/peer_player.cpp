/*
 * Registers the peer's mirror with the LAN synchronisation and looks up its stage from the
 * received species.
 */
#include "battle/peer_player.h"

#include "battle/battle_sync.h"
#include "state/game_state.h"

namespace vpet {

void p2::create() {
  setup_player(*this);
  sync_object_data(game(), *this, sync_mode_init);
}

void p2::step() {
  const MonRow* species = find_monster(game(), mon_stat_id);
  mon_evo = species ? species->evo_stage : 0;
}

}  // namespace vpet
