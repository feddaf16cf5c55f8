#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lan/battle_hooks.h"
#include "lan/connections.h"
#include "lan/networking_step.h"
#include "lan/sync_registry.h"
#include "lan/sync_step.h"
#include "lan/wire_layouts.h"
#include "net/loopback_only.h"
#include "platform/headless/memory_network.h"
#include "platform/runtime/networking_event.h"
#include "platform/runtime/world.h"
#include "support/started_game.h"

namespace vpet::lantest {

// One device of a LAN test: a started game whose network is in memory on
// a lan the test shares between its devices, or real sockets kept on
// 127.0.0.0/8. Nothing runs on its own: pump() hands what the network
// reports to networking_step, as `control` does between steps, and sync()
// runs the synchronisation step, as the main loop does first in a step.
class LanDevice {
 public:
  // On the in-memory `lan` at `address`.
  LanDevice(MemoryLan& lan, const std::string& address)
      : game_(setup([&lan, address](const Clock& clock) {
          auto net = std::make_unique<MemoryNetwork>(clock);
          net->join(lan, address);
          return std::unique_ptr<Network>(std::move(net));
        })) {}
  // On real sockets bound to 127.0.0.1; any other address fails the test.
  struct Loopback {};
  explicit LanDevice(Loopback)
      : game_(setup([](const Clock& clock) {
          NetSettings s;
          s.bind_address = "127.0.0.1";
          s.broadcast_address = "127.0.0.1";
          return std::unique_ptr<Network>(std::make_unique<nettest::LoopbackOnly>(clock, s));
        })) {}

  control& c() { return game_.c(); }
  rt::World& w() { return game_.w(); }
  StartedGame& game() { return game_; }
  MemoryNetwork& memory() { return dynamic_cast<MemoryNetwork&>(*game_.rig.network()); }
  ManualClock& clock() { return game_.rig.clock(); }
  void advance_ms(double ms) { clock().advance_seconds(ms / 1000.0); }

  // Every event the network has for this device, through networking_step.
  std::vector<NetEvent> pump() {
    std::vector<NetEvent> got;
    w().network.poll(got);
    for (const NetEvent& e : got) networking_step(c(), w(), rt::networking_event(e));
    seen.insert(seen.end(), got.begin(), got.end());
    return got;
  }
  void sync() { sync_step(c(), w()); }

  std::int64_t own_player() { return c().battle_hooks->local_player(w()); }
  std::int64_t peer_player() { return c().battle_hooks->peer_player(w()); }
  int players() { return c().battle_hooks->count_players(w()); }
  SyncTables& tables(std::int64_t id) { return *find_sync_tables(c(), id); }

  // Every event pumped so far.
  std::vector<NetEvent> seen;

 private:
  static GameSetup setup(HeadlessRig::NetworkMaker make) {
    GameSetup s = GameSetup::in_memory();
    s.network = std::move(make);
    return s;
  }
  StartedGame game_;
};

// Pumps the devices until `done` holds: at most 400 rounds, and for real
// sockets 5 seconds, sleeping a millisecond between rounds.
inline bool pump_until(const std::vector<LanDevice*>& devices, const std::function<bool()>& done,
                       bool real_sockets = false) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int round = 0; round < 400; ++round) {
    for (LanDevice* d : devices) d->pump();
    if (done()) return true;
    if (real_sockets) {
      if (std::chrono::steady_clock::now() > give_up) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  return false;
}

// Pumps the devices a few rounds, for what needs no answer.
inline void pump_rounds(const std::vector<LanDevice*>& devices, int rounds = 4) {
  for (int i = 0; i < rounds; ++i)
    for (LanDevice* d : devices) d->pump();
}

// The set-up values of a player, as its creation gathers them.
inline void give_setup(LanDevice& d, std::int64_t id, const std::vector<double>& values) {
  d.tables(id).setup_sync_data = values;
}

// Registers the device's player with the synchronisation, as its creation
// does, with set-up values the test names.
inline void register_own_player(LanDevice& d, const std::vector<double>& setup) {
  const std::int64_t own = d.own_player();
  register_sent_instance(d.c(), own, object_type_p1);
  give_setup(d, own, setup);
}

inline const std::vector<double> host_setup = {5, 120, 80, 60, 300, 20, 250, 1, 2};
inline const std::vector<double> client_setup = {7, 90, 70, 50, 200, 18, 180, 3, 4};

// A host on `port` (0: a free one) and a client joined and greeted: both in
// the LAN game, each with its player registered, the client mirroring the
// host's player.
inline void connect_pair(LanDevice& host, LanDevice& client, const std::string& host_address, int port,
                         bool real_sockets = false) {
  host.c().Port = port;
  start_server(host.c(), host.w());
  ASSERT_GE(host.c().Server, 0);
  register_own_player(host, host_setup);
  client.c().Port = hosted_port(host.c(), host.w());
  start_client(client.c(), client.w(), host_address);
  ASSERT_TRUE(pump_until(
      {&host, &client},
      [&] {
        return client.c().Client >= 0 && client.peer_player() != 0 && !host.c().lan_connections.empty() &&
               host.c().lan_connections[0].greeted;
      },
      real_sockets));
  register_own_player(client, client_setup);
  host.sync();
  client.sync();
}

// The host's one connection.
inline LanConnection& only_connection(LanDevice& host) { return host.c().lan_connections.at(0); }
inline int host_socket_of_client(LanDevice& host) { return int(only_connection(host).socket); }

}  // namespace vpet::lantest
