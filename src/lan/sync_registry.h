#pragma once
#include <cstdint>
#include <vector>

#include "platform/runtime/fwd.h"
#include "state/fields_lan.h"

namespace vpet {

// The records and registries of the LAN synchronisation, as plain data
// operations. The registries are parallel lists kept index by index:
//   sync_inst_list / sync_object_index_list: the instances this device
//     sends and their kinds (the host: all it registered; a client: its `p1`);
//   sync_slave_inst_list / sync_slave_object_index_list /
//   sync_slave_inst_server_id_list: a client's copies of the host's
//     instances, their kinds and the host's ids.

// The record of an instance; nullptr when it has none.
SyncTables* find_sync_tables(LanFields& lan, std::int64_t id);
const SyncTables* find_sync_tables(const LanFields& lan, std::int64_t id);
// The record of an instance, made when it has none: its kind's tables with
// every value 0 and no event pending, no socket, `Server_inst_id` its own
// id, the set-up not sent, the joining delay 20, the slow counter 0 and
// `last_recieved` at `now` (monotonic seconds). An existing record keeps
// its values; only a change of kind rebuilds its tables.
SyncTables& sync_tables_for(LanFields& lan, std::int64_t id, int object_type, double now);

// The values of a record that a command carries (set-up, fast, slow, or
// that event's); nullptr for any other.
std::vector<double>* sync_table_of(SyncTables& t, int CMD, int event_id);
const std::vector<double>* sync_table_of(const SyncTables& t, int CMD, int event_id);

// Lists an instance this device sends, with its kind, unless it is listed.
void register_sent_instance(LanFields& lan, std::int64_t id, int object_type);
// The kind listed beside a sent instance; -1 when it is not listed.
int sent_instance_kind(const LanFields& lan, std::int64_t id);
// Lists a client's copy with its kind unless it is listed, and records the
// host's id of it beside it.
void register_copy(LanFields& lan, std::int64_t id, int object_type, double server_id);
// A client's copy leaves the three lists.
void forget_copy(LanFields& lan, std::int64_t id);
// The copy that stands for the host's instance `server_id`; 0 for none.
std::int64_t find_copy(const LanFields& lan, double server_id);

// Empties the five registries and forgets every record.
void clear_sync_registries(LanFields& lan);
// Forgets the records of instances that no longer exist.
void forget_gone_records(LanFields& lan, const rt::World& w);

// The registries are parallel lists of the same length, and a record's
// tables have the sizes of its kind.
bool sync_registries_in_step(const LanFields& lan);

}  // namespace vpet
