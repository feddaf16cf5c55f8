#include "lan/sync_step.h"

#include "lan/connections.h"
#include "lan/host_peers.h"
#include "lan/sync_registry.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

void lan_status_stage(GameState& gs, rt::World& w) {
  check_connect_timeout(gs, w);
  if (gs.Server >= 0) check_host_connections(gs, w);
  forget_gone_records(gs, w);
  update_lan_status(gs, w);
}

void sync_step(GameState& gs, rt::World& w) {
  lan_status_stage(gs, w);
  // Then the discovery broadcast and the sending of the registered instances.
  finish_lan_work(gs, w);
}

}  // namespace vpet
