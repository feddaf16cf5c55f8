// How the world polls its network and hands what it reports to the
// instances as networking events.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"

using vpet::rt::AsyncEvent;
using vpet::rt::AsyncKind;
using vpet::rt::World;

namespace {

// Writes down every async event it gets, and what the step saw.
struct Listener : vpet::rt::Object {
  std::vector<AsyncEvent> events;
  // How many events had arrived by each step. A test reads from it whether an event was delivered
  // before or after the step of the same frame.
  std::vector<std::size_t> seen_at_step;
  std::function<void(Listener&)> on_step;
  void async_event(const AsyncEvent& e) override { events.push_back(e); }
  void step() override {
    seen_at_step.push_back(events.size());
    // The count is taken first, so nothing the callback does can change the entry for its own
    // step.
    if (on_step) on_step(*this);
  }
};

// One headless game whose network is on the lan given, at `address`.
struct Game {
  Game(vpet::MemoryLan& lan, const std::string& address) : machine(metrics, files, sheets, 45000.0) {
    // An ASSERT macro returns from its function and cannot be used in a constructor, so a failed
    // join is reported but the game is still built.
    EXPECT_TRUE(machine.network.join(lan, address));
    world = std::make_unique<World>(machine.backends());
    listener = &world->create<Listener>(0, 0);
  }
  // Declaration order matters: machine is constructed from these three, so they must come before
  // it, and world, built on machine.backends(), must come after it so that it is destroyed first.
  vpet::MonospaceMetrics metrics;
  vpet::EmptySheets sheets;
  vpet::MemoryFiles files;
  vpet::HeadlessMachine machine;
  std::unique_ptr<World> world;
  Listener* listener = nullptr;
};

// Fields appear in the order e.data iterates over them, which the expected lines below give as
// alphabetical. Text is quoted and numbers are not, so a port sent as text would fail the
// comparison. A dialog event with id 9 gives "other id=9".
std::string describe(const AsyncEvent& e) {
  std::string s = e.kind == AsyncKind::networking ? "networking" : "other";
  for (const auto& [key, v] : e.data) {
    s += " " + key + "=";
    s += v.is_text() ? "'" + v.text() + "'" : vpet::rt::num_to_string(v.num());
  }
  return s;
}

std::vector<std::string> describe(const std::vector<AsyncEvent>& es) {
  std::vector<std::string> out;
  for (const AsyncEvent& e : es) out.push_back(describe(e));
  return out;
}

using Lines = std::vector<std::string>;

TEST(WorldNetwork, TwoGamesConnectAndTradeMessagesAsNetworkingEvents) {
  vpet::MemoryLan lan;
  Game host(lan, "127.0.0.1"), guest(lan, "127.0.0.2");
  const int server = host.world->network.open_server(6510, 32);
  const int sock = guest.world->network.connect("127.0.0.1", 6510);
  ASSERT_EQ(server, 0);
  ASSERT_EQ(sock, 0);
  guest.world->run_frame();
  // The guest's port is not fixed by the test, so it is read back here to build the line the host
  // should report.
  const std::string guest_port = std::to_string(guest.machine.network.local_port(sock));
  EXPECT_EQ(describe(guest.listener->events),
            (Lines{"networking id=0 ip='127.0.0.1' port=6510 socket=0 succeeded=1 type=4"}));
  host.world->run_frame();
  EXPECT_EQ(describe(host.listener->events),
            (Lines{"networking id=0 ip='127.0.0.2' port=" + guest_port + " socket=1 type=1"}));

  // A message with a zero byte in it arrives whole, its bytes in "buffer".
  ASSERT_TRUE(guest.world->network.send(sock, std::string("\xD2\x04\x00\x07", 4)));
  // The guest runs first and the host second, so the host's poll comes after the guest has had a
  // frame to pass the message on.
  guest.world->run_frame();
  host.world->run_frame();
  ASSERT_EQ(host.listener->events.size(), 2u);
  const AsyncEvent& data = host.listener->events[1];
  EXPECT_EQ(data.kind, AsyncKind::networking);
  EXPECT_EQ(data.data.num("type"), 3);
  // In the connect event id was 0, the server, and socket was 1, the new connection. For data both
  // name the connection.
  EXPECT_EQ(data.data.num("id"), 1);
  EXPECT_EQ(data.data.num("socket"), 1);
  EXPECT_EQ(data.data.text("ip"), "127.0.0.2");
  // The length 4 is spelled out because a string built from the bare literal would stop at the
  // zero byte and hold only two bytes.
  EXPECT_EQ(data.data.text("buffer"), std::string("\xD2\x04\x00\x07", 4));
  EXPECT_EQ(data.data.num("size"), 4);
  EXPECT_FALSE(data.data.has("succeeded"));
}

TEST(WorldNetwork, TheNetworkIsPolledAfterTheInputAndBeforeTheEventsAndTheSteps) {
  vpet::MemoryLan lan;
  Game g(lan, "127.0.0.1");
  AsyncEvent earlier;
  earlier.kind = AsyncKind::dialog;
  earlier.data.set("id", 9);
  g.world->post_event(earlier);
  g.world->network.connect("127.0.0.1", 6999);  // nobody listens: fails at the next poll
  g.world->run_frame();
  // Events posted before the frame come first; the network's follow, in the same frame, before the step.
  EXPECT_EQ(describe(g.listener->events),
            (Lines{"other id=9", "networking id=0 ip='127.0.0.1' port=6999 socket=0 succeeded=0 type=4"}));
  // One step ran and it had already seen both events, the posted one and the failed connection.
  EXPECT_EQ(g.listener->seen_at_step, (std::vector<std::size_t>{2}));
}

TEST(WorldNetwork, WhatAStepSendsReachesThePeerInTheFramesThatFollow) {
  vpet::MemoryLan lan;
  Game host(lan, "127.0.0.1"), guest(lan, "127.0.0.2");
  host.world->network.open_server(6510, 32);
  const int sock = guest.world->network.connect("127.0.0.1", 6510);
  int frame = 0;
  guest.listener->on_step = [&](Listener& self) {
    // The first frame brings the connect result, so the message waits for the second, when the
    // socket is connected.
    if (++frame == 2) {
      EXPECT_TRUE(self.world().network.send(sock, "from a step"));
    }
  };
  // The send happens in the second round, which leaves the host that round and one more to receive
  // it. The host then holds two events, the connect and the data.
  for (int i = 0; i < 3; ++i) {
    guest.world->run_frame();
    host.world->run_frame();
  }
  ASSERT_EQ(host.listener->events.size(), 2u);
  EXPECT_EQ(host.listener->events[1].data.text("buffer"), "from a step");
}

TEST(WorldNetwork, AWorldWithoutANetworkIsOffline) {
  vpet::MonospaceMetrics metrics;
  vpet::EmptySheets sheets;
  vpet::MemoryFiles files;
  vpet::HeadlessMachine machine(metrics, files, sheets, 45000.0);
  vpet::rt::Backends b = machine.backends();
  // Only the world loses its network. The machine keeps its own, so the last check can tell
  // whether any call went through to it.
  b.network = nullptr;
  World w(b);
  Listener& l = w.create<Listener>(0, 0);
  EXPECT_EQ(w.network.open_server(6510, 32), -1);
  EXPECT_EQ(w.network.open_udp_listener(6511), -1);
  EXPECT_FALSE(w.network.send_broadcast(6511, "x"));
  // Even offline, connect hands out a socket id. The failure arrives as an event in the next
  // frame, as it does for an address where nobody listens.
  const int s = w.network.connect("127.0.0.1", 6510);
  EXPECT_EQ(s, 0);
  EXPECT_FALSE(w.network.send(s, "x"));
  w.run_frame();
  EXPECT_EQ(describe(l.events), (Lines{"networking id=0 ip='127.0.0.1' port=6510 socket=0 succeeded=0 type=4"}));
  // A second frame shows that the failure is reported once and not repeated at each poll.
  w.run_frame();
  EXPECT_EQ(l.events.size(), 1u);
  // Nothing of it reached the machine's own network.
  EXPECT_EQ(machine.network.local_port(0), -1);
}

}  // namespace
