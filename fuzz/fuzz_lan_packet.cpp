// Writes arbitrary bytes, read as they travel (framed messages: a u16
// little-endian length, then the message), onto both ends of one LAN
// connection: into a host from its greeted client, and into the client
// from the host. The two games are made once, on the in-memory network,
// and joined again whenever an input ended their LAN game. Traps when a
// game is no longer sane, when a registry or a record falls out of step,
// when a cap breaks (the host's players and connections, the client's one
// mirror), when the host holds a battle object, or when anything a save
// keeps has changed but the food a peer's gift may add.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan/battle_hooks.h"
#include "lan/connections.h"
#include "lan/networking_step.h"
#include "lan/packets.h"
#include "lan/sync_registry.h"
#include "lan/sync_step.h"
#include "lan/wire_layouts.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/log.h"
#include "platform/runtime/networking_event.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/field_registry.h"
#include "support/game_checks.h"
#include "support/saved_fields.h"

namespace {

using namespace vpet;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

class Quiet {
 public:
  Quiet() : previous_(set_log_sink([](const std::string&) {})) {}
  ~Quiet() { set_log_sink(previous_); }

 private:
  LogSink previous_;
};

// One device on the shared lan, every seam in memory, the clock still.
struct Device {
  MonospaceMetrics metrics;
  EmptySheets sheets;
  MemoryFiles files;
  HeadlessMachine machine;
  std::unique_ptr<rt::World> world;
  control* game = nullptr;

  Device(MemoryLan& lan, const std::string& address)
      : machine(metrics, files, sheets, date_create_datetime(2025, 1, 15, 12, 0, 0)) {
    machine.network.join(lan, address);
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(7);
    game = &world->create<control>(0, 0);
  }
  control& c() { return *game; }
  rt::World& w() { return *world; }
  void pump() {
    std::vector<NetEvent> got;
    w().network.poll(got);
    for (const NetEvent& e : got) networking_step(c(), w(), rt::networking_event(e));
  }
  std::int64_t own() { return c().battle_hooks->local_player(w()); }
  std::int64_t peer() { return c().battle_hooks->peer_player(w()); }
};

constexpr const char* host_ip = "127.0.0.2";
constexpr const char* client_ip = "127.0.0.3";

std::vector<std::string> kept_fields() {
  std::vector<std::string> all = vpet::testing::global_save_fields;
  all.insert(all.end(), vpet::testing::monster_save_fields.begin(), vpet::testing::monster_save_fields.end());
  return all;
}

std::string saved(const control& c) {
  static const std::vector<std::string> fields = kept_fields();
  std::string json, error;
  check(dump_fields(c, fields, json, error));
  return json;
}

struct Pair {
  MemoryLan lan;
  Device host{lan, host_ip};
  Device client{lan, client_ip};
  std::string host_saved, client_saved;
  std::map<std::string, std::string> host_files, client_files;

  Pair() {
    join();
    host_saved = saved(host.c());
    client_saved = saved(client.c());
    host_files = host.files.contents();
    client_files = client.files.contents();
    host_food = host.c().food_amount;
    client_food = client.c().food_amount;
  }
  std::vector<double> host_food, client_food;

  bool joined() {
    return host.c().Server >= 0 && client.c().Client >= 0 && host.c().lan_connections.size() == 1 &&
           host.c().lan_connections[0].greeted && client.peer() != 0;
  }

  // Hosts, joins and greets, each player registered with set-up values as
  // its creation gathers them; the host mirrors the client's player.
  void join() {
    disconnect(client.c(), client.w(), 0);
    disconnect(host.c(), host.w(), 0);
    for (int i = 0; i < 8; ++i) {
      host.pump();
      client.pump();
    }
    host.c().Port = 0;
    start_server(host.c(), host.w());
    check(host.c().Server >= 0);
    register_own(host, {5, 120, 80, 60, 300, 20, 250, 1, 2});
    client.c().Port = hosted_port(host.c(), host.w());
    start_client(client.c(), client.w(), host_ip);
    for (int i = 0; i < 16 && !joined(); ++i) {
      client.pump();
      host.pump();
    }
    check(joined());
    register_own(client, {7, 90, 70, 50, 200, 18, 180, 3, 4});
    send_to_peers(client.c(), client.w(), client.own(), cmd_setup);
    for (int i = 0; i < 4; ++i) {
      client.pump();
      host.pump();
    }
  }

  static void register_own(Device& d, const std::vector<double>& setup) {
    register_sent_instance(d.c(), d.own(), object_type_p1);
    find_sync_tables(d.c(), d.own())->setup_sync_data = setup;
  }
};

void check_device(Device& d, bool is_host) {
  control& c = d.c();
  check(vpet::testing::game_state_faults(c).empty());
  check(sync_registries_in_step(c));
  const int players = c.battle_hooks->count_players(d.w());
  check(players <= int(c.max_players));
  if (is_host) {
    check(c.lan_connections.size() <= 1);
    check(c.sync_slave_inst_list.empty());
    // No packet makes the host create a battle object.
    check(d.w().count<battle_control>() == 0 && d.w().count<pAI>() == 0 && d.w().count<bullet_obj>() == 0);
  } else {
    check(d.w().count<p2>() <= 1);
    check(c.lan_connections.empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Quiet quiet;
  static Pair* pair = new Pair();
  if (!pair->joined()) pair->join();
  Device& host = pair->host;
  Device& client = pair->client;
  const std::string_view wire(reinterpret_cast<const char*>(data), size);
  // Into the host from the client's end, and into the client from the host's.
  check(client.machine.network.send_unframed(int(client.c().Client), wire));
  check(host.machine.network.send_unframed(int(host.c().lan_connections[0].socket), wire));
  // Enough rounds for the most messages an input holds and the answers they draw.
  for (int i = 0; i < 12; ++i) {
    host.pump();
    client.pump();
    sync_step(host.c(), host.w());
    sync_step(client.c(), client.w());
  }
  check_device(host, true);
  check_device(client, false);
  // A gift from the peer is the one thing a packet may give a save: whole
  // pieces of a food, at most 10 a gift and 12 gifts in 60 steps. It is
  // taken back before the rest is compared.
  for (Device* d : {&host, &client}) {
    std::vector<double>& food = d->c().food_amount;
    const std::vector<double>& before = d == &host ? pair->host_food : pair->client_food;
    check(food.size() == before.size());
    for (std::size_t i = 0; i < food.size(); ++i) check(food[i] >= before[i] && food[i] - before[i] <= 12 * 10);
    food = before;
  }
  check(saved(host.c()) == pair->host_saved);
  check(saved(client.c()) == pair->client_saved);
  check(host.files.contents() == pair->host_files);
  check(client.files.contents() == pair->client_files);
  return 0;
}
