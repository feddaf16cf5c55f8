/*
 * Keeps one record per instance id in a map, and beside it parallel lists in which one index
 * stands for one instance. A record's tables are sized from the wire layout of its kind, so a
 * value's position in a table is its position in the layout. Lists and records are separate:
 * forgetting a copy leaves its record, and forgetting a record leaves the lists, so code that
 * removes an instance has to deal with both.
 */
#include "lan/sync_registry.h"

#include <algorithm>
#include <cstddef>

#include "lan/wire_layouts.h"
#include "platform/runtime/world.h"

namespace vpet {

namespace {

// The place of `id` in a list of instance ids; -1 when absent.
long index_of(const rt::List& list, double id) {
  // Ids are compared as doubles, which is exact for whole numbers up to 2 to the 53rd.
  const auto it = std::find(list.begin(), list.end(), id);
  return it == list.end() ? -1 : long(it - list.begin());
}

// Sizes every table from the layout and zeroes it, so earlier values and triggers are lost. A
// player gets 9 set-up, 10 fast and 15 slow values, and four event tables of 2, 4, 0 and 0 values.
void build_tables(SyncTables& t, int object_type) {
  t.object_type = object_type;
  const WireLayout* layout = wire_layout(object_type);
  // A kind without a layout ends with empty tables, which the sending schedule skips.
  if (!layout) {
    t.setup_sync_data.clear();
    t.fast_sync_data.clear();
    t.slow_sync_data.clear();
    t.event_sync_data.clear();
    t.event_sync_trigger.clear();
    return;
  }
  t.setup_sync_data.assign(layout->setup.size(), 0);
  t.fast_sync_data.assign(layout->fast.size(), 0);
  t.slow_sync_data.assign(layout->slow.size(), 0);
  t.event_sync_data.clear();
  for (const WireEvent& e : layout->events) t.event_sync_data.emplace_back(e.values.size(), 0);
  t.event_sync_trigger.assign(layout->events.size(), 0);
}

}  // namespace

SyncTables* find_sync_tables(LanFields& lan, std::int64_t id) {
  const auto it = lan.sync_records.find(id);
  return it == lan.sync_records.end() ? nullptr : &it->second;
}

const SyncTables* find_sync_tables(const LanFields& lan, std::int64_t id) {
  const auto it = lan.sync_records.find(id);
  return it == lan.sync_records.end() ? nullptr : &it->second;
}

SyncTables& sync_tables_for(LanFields& lan, std::int64_t id, int object_type, double now) {
  // try_emplace leaves an existing record untouched, and `made` tells the two cases apart.
  const auto [it, made] = lan.sync_records.try_emplace(id);
  SyncTables& t = it->second;
  if (made) {
    build_tables(t, object_type);
    t.Server_inst_id = double(id);
    t.last_recieved = now;
  } else if (t.object_type != object_type) {
    // Only the tables are rebuilt here; the socket, the counters and `last_recieved` stay as they
    // were. A change from `p1` to `p2` zeroes the values too, although both share one layout.
    build_tables(t, object_type);
  }
  return t;
}

namespace {

// One template serves both overloads: for a const record the deduced return type is a pointer to
// const values.
template <class Tables>
auto table_of(Tables& t, int CMD, int event_id) -> decltype(&t.setup_sync_data) {
  switch (CMD) {
    case cmd_setup:
      return &t.setup_sync_data;
    case cmd_fast_sync:
      return &t.fast_sync_data;
    case cmd_slow_sync:
      return &t.slow_sync_data;
    case cmd_event:
      // A player has event ids 0 to 3, so 4 or -1 gives nullptr. An event without values still
      // gives a pointer, to an empty table.
      if (event_id >= 0 && std::size_t(event_id) < t.event_sync_data.size()) return &t.event_sync_data[event_id];
      return nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

std::vector<double>* sync_table_of(SyncTables& t, int CMD, int event_id) { return table_of(t, CMD, event_id); }
const std::vector<double>* sync_table_of(const SyncTables& t, int CMD, int event_id) {
  return table_of(t, CMD, event_id);
}

void register_sent_instance(LanFields& lan, std::int64_t id, int object_type) {
  // A second entry would make the schedule send the instance twice a step. The kind listed first
  // stays.
  if (index_of(lan.sync_inst_list, double(id)) >= 0) return;
  lan.sync_inst_list.push_back(double(id));
  lan.sync_object_index_list.push_back(object_type);
}

int sent_instance_kind(const LanFields& lan, std::int64_t id) {
  const long at = index_of(lan.sync_inst_list, double(id));
  if (at < 0 || std::size_t(at) >= lan.sync_object_index_list.size()) return -1;
  return int(lan.sync_object_index_list[std::size_t(at)]);
}

// Works in two calls: copy 100 is first listed with -1, then a call with server id 7 finds it at
// its index and writes 7 there, after which find_copy(7) gives 100. The second call leaves the
// listed kind alone.
void register_copy(LanFields& lan, std::int64_t id, int object_type, double server_id) {
  const long at = index_of(lan.sync_slave_inst_list, double(id));
  if (at < 0) {
    lan.sync_slave_inst_list.push_back(double(id));
    lan.sync_slave_object_index_list.push_back(object_type);
    lan.sync_slave_inst_server_id_list.push_back(server_id);
    return;
  }
  // Listed by its own registration: the host's id goes beside it.
  rt::List& ids = lan.sync_slave_inst_server_id_list;
  // Places added to a short list get -1, the same mark as an id not yet known.
  if (ids.size() <= std::size_t(at)) ids.resize(std::size_t(at) + 1, -1);
  ids[std::size_t(at)] = server_id;
}

void forget_copy(LanFields& lan, std::int64_t id) {
  // The index is taken before anything is erased, as the first erase removes the id it was found
  // by.
  const long at = index_of(lan.sync_slave_inst_list, double(id));
  if (at < 0) return;
  auto erase = [at](rt::List& list) {
    if (std::size_t(at) < list.size()) list.erase(list.begin() + at);
  };
  erase(lan.sync_slave_inst_list);
  erase(lan.sync_slave_object_index_list);
  erase(lan.sync_slave_inst_server_id_list);
}

std::int64_t find_copy(const LanFields& lan, double server_id) {
  const rt::List& ids = lan.sync_slave_inst_server_id_list;
  // The shorter length bounds the search, so an index is valid in both lists.
  const std::size_t n = std::min(ids.size(), lan.sync_slave_inst_list.size());
  for (std::size_t i = 0; i < n; ++i)
    if (ids[i] == server_id) return std::int64_t(lan.sync_slave_inst_list[i]);
  return 0;
}

void clear_sync_registries(LanFields& lan) {
  lan.sync_inst_list.clear();
  lan.sync_object_index_list.clear();
  lan.sync_slave_inst_list.clear();
  lan.sync_slave_object_index_list.clear();
  lan.sync_slave_inst_server_id_list.clear();
  lan.sync_records.clear();
}

void forget_gone_records(LanFields& lan, const rt::World& w) {
  // A sent instance that is gone stays in its list, where the schedule finds it later in the step,
  // has the host announce it and then removes it. Pointers to the forgotten records are no longer
  // valid.
  std::erase_if(lan.sync_records, [&w](const auto& entry) { return !w.exists(entry.first); });
}

bool sync_registries_in_step(const LanFields& lan) {
  if (lan.sync_inst_list.size() != lan.sync_object_index_list.size()) return false;
  if (lan.sync_slave_inst_list.size() != lan.sync_slave_object_index_list.size()) return false;
  if (lan.sync_slave_inst_list.size() != lan.sync_slave_inst_server_id_list.size()) return false;
  for (const auto& [id, t] : lan.sync_records) {
    const WireLayout* layout = wire_layout(int(t.object_type));
    // A record of a kind without a layout counts as out of step, even with empty tables.
    if (!layout) return false;
    if (t.setup_sync_data.size() != layout->setup.size() || t.fast_sync_data.size() != layout->fast.size() ||
        t.slow_sync_data.size() != layout->slow.size() || t.event_sync_data.size() != layout->events.size() ||
        t.event_sync_trigger.size() != layout->events.size())
      return false;
    // Indexing by the layout's events is in bounds because the event counts were compared just
    // above.
    for (std::size_t e = 0; e < layout->events.size(); ++e)
      if (t.event_sync_data[e].size() != layout->events[e].values.size()) return false;
  }
  return true;
}

}  // namespace vpet
