/*
 * Gives an instance a fresh LAN record and enters it in the list its role calls for. The record
 * comes first, the table builder fills it, and registering comes last, because the host's set-up
 * packet is built from the values the record holds at that moment.
 */
#include "lan/sync_objects.h"

#include "lan/packets.h"
#include "lan/sync_registry.h"
#include "lan/wire_layouts.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

SyncTables& reset_sync_record(GameState& gs, const rt::World& w, std::int64_t id, int object_type) {
  const double now = w.clock.monotonic();
  // Without the erase, a record of the same kind would keep its old values and pending events.
  gs.sync_records.erase(id);
  SyncTables& t = sync_tables_for(gs, id, object_type, now);
  t.player_id = -1;
  t.Server_inst_id = double(id);
  t.HasSentSetupData = 0;
  t.HasSentSetupData_JoiningDelay_counter = join_setup_delay;
  t.slow_sync_counter = 0;
  t.last_recieved = now;
  return t;
}

void register_synchronised(GameState& gs, rt::World& w, std::int64_t id, int object_type) {
  const bool host = gs.boIsServer == 1;
  const bool client = gs.boIsClient == 1;
  if (host || object_type == object_type_p1) {
    register_sent_instance(gs, id, object_type);
    if (host) send_to_peers(gs, w, id, cmd_setup);
    return;
  }
  // The -1 holds the place of the host's id until register_copy is called again with it.
  if (client) register_copy(gs, id, object_type, -1);
}

}  // namespace vpet
