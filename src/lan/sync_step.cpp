#include "lan/sync_step.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "lan/battle_hooks.h"
#include "lan/connections.h"
#include "lan/host_peers.h"
#include "lan/packets.h"
#include "lan/sync_objects.h"
#include "lan/sync_registry.h"
#include "lan/wire_layouts.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

void erase_at(rt::List& list, std::size_t at) {
  if (at < list.size()) list.erase(list.begin() + long(at));
}

// Sends a packet about `inst` to the peers; answers whether any peer got it.
bool send_to_any_peer(GameState& gs, rt::World& w, std::int64_t inst, int CMD, int event_id) {
  if (gs.Client >= 0) {
    const std::int64_t own = gs.battle_hooks->local_player(w);
    return own != 0 && send_data(gs, w, own, inst, CMD, event_id) == SendResult::sent;
  }
  bool any = false;
  const std::vector<LanConnection> connections = gs.lan_connections;
  for (const LanConnection& c : connections)
    if (c.greeted && !c.failed && c.player != inst && w.exists(c.player))
      any = send_data(gs, w, c.player, inst, CMD, event_id) == SendResult::sent || any;
  return any;
}

// A host's mirror that has heard nothing for longer than the drop-out time.
bool dropped_out(const GameState& gs, const rt::World& w, const SyncTables& t) {
  if (gs.Server < 0 || t.object_type != object_type_p2) return false;
  return w.clock.monotonic() - t.last_recieved > gs.drop_out_time;
}

// The fast send every step and the slow send every `slow_sync_steps` of an
// instance this device owns (a host's mirror is relayed to its other peers).
void send_tables(GameState& gs, rt::World& w, std::int64_t id) {
  const BattleHooks& hooks = *gs.battle_hooks;
  SyncTables* t = find_sync_tables(gs, id);
  if (!t) return;
  if (!t->fast_sync_data.empty()) {
    hooks.sync_object(gs, w, id, sync_mode_gather_fast, 0);
    send_to_peers(gs, w, id, cmd_fast_sync);
  }
  t = find_sync_tables(gs, id);
  if (!t) return;
  t->slow_sync_counter -= 1;
  if (t->slow_sync_counter > 0 || t->slow_sync_data.empty()) return;
  hooks.sync_object(gs, w, id, sync_mode_gather_slow, 0);
  send_to_peers(gs, w, id, cmd_slow_sync);
  t = find_sync_tables(gs, id);
  if (!t) return;
  t->slow_sync_counter = gs.slow_sync_steps;
  if (dropped_out(gs, w, *t)) {
    log_line("The player at socket " + rt::num_to_string(t->player_id) + " fell silent for more than " +
             rt::num_to_string(gs.drop_out_time) + " seconds and is dropped");
    hooks.remove_peer_player(w, id);
  }
}

// The instances this device sends, in the order listed; an entry that
// leaves lets the next one into its place, which is still visited.
void send_instances(GameState& gs, rt::World& w) {
  const bool host = gs.Server >= 0;
  std::size_t i = 0;
  while (i < gs.sync_inst_list.size()) {
    const auto id = std::int64_t(gs.sync_inst_list[i]);
    if (!w.exists(id)) {
      if (host) send_to_peers(gs, w, id, cmd_destroy);
      erase_at(gs.sync_inst_list, i);
      erase_at(gs.sync_object_index_list, i);
      continue;
    }
    SyncTables* t = find_sync_tables(gs, id);
    const bool own_client_player = !host && t && t->object_type == object_type_p1;
    if (own_client_player && t->HasSentSetupData == 0) {
      // The host hears nothing of a joining player but its events before its set-up.
      if (t->HasSentSetupData_JoiningDelay_counter > 0) {
        t->HasSentSetupData_JoiningDelay_counter -= 1;
      } else {
        send_to_peers(gs, w, id, cmd_setup);
        t->HasSentSetupData = 1;
      }
    } else if (t) {
      send_tables(gs, w, id);
    }
    ++i;
  }
}

// A client forgets its copies that are gone.
void forget_gone_copies(GameState& gs, const rt::World& w) {
  std::size_t i = 0;
  while (i < gs.sync_slave_inst_list.size()) {
    if (w.exists(std::int64_t(gs.sync_slave_inst_list[i]))) {
      ++i;
      continue;
    }
    erase_at(gs.sync_slave_inst_list, i);
    erase_at(gs.sync_slave_object_index_list, i);
    erase_at(gs.sync_slave_inst_server_id_list, i);
  }
}

// The local player's pending events, kind by kind, at most one of each a step.
void send_events(GameState& gs, rt::World& w) {
  const BattleHooks& hooks = *gs.battle_hooks;
  const std::int64_t own = hooks.local_player(w);
  if (own == 0 || !find_sync_tables(gs, own)) return;
  hooks.sync_object(gs, w, own, sync_mode_gather_fast, 0);
  const SyncTables* t = find_sync_tables(gs, own);
  const std::size_t kinds = t ? t->event_sync_trigger.size() : 0;
  for (std::size_t e = 0; e < kinds; ++e) {
    t = find_sync_tables(gs, own);
    if (!t || t->event_sync_trigger[e] != 1) continue;
    const bool sent = send_to_any_peer(gs, w, own, cmd_event, int(e));
    if (SyncTables* after = find_sync_tables(gs, own)) after->event_sync_trigger[e] = 0;
    if (sent)
      hooks.sync_object(gs, w, own, sync_mode_event_sent, int(e));
    else
      hooks.event_not_sent(gs, w, own, int(e));
  }
}

bool schedule_ready(const GameState& gs) {
  const BattleHooks* h = gs.battle_hooks;
  return h && h->sync_object && h->event_not_sent;
}

}  // namespace

void lan_status_stage(GameState& gs, rt::World& w) {
  check_connect_timeout(gs, w);
  if (gs.Server >= 0) check_host_connections(gs, w);
  forget_gone_records(gs, w);
  update_lan_status(gs, w);
}

void sync_schedule(GameState& gs, rt::World& w) {
  if (gs.boIsLANGame != 1 || !lan_hooks_ready(gs) || !schedule_ready(gs)) return;
  if (gs.battle_hooks->local_player(w) == 0) return;
  send_instances(gs, w);
  if (gs.Client >= 0) forget_gone_copies(gs, w);
  send_events(gs, w);
}

void sync_step(GameState& gs, rt::World& w) {
  lan_status_stage(gs, w);
  // The discovery broadcast belongs to the lobby's work.
  sync_schedule(gs, w);
  finish_lan_work(gs, w);
}

}  // namespace vpet
