// The real sockets on 127.0.0.1, with ports the tests take free. Every
// wait is bounded in rounds and in time.
#include <arpa/inet.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "net/loopback_only.h"
#include "net/net_events.h"
#include "platform/calendar/clocks.h"
#include "support/log_capture.h"

using nettest::frame;
using nettest::LoopbackOnly;
using nettest::show;
using vpet::LogCapture;
using vpet::NetEvent;
using vpet::NetEventType;
using Lines = std::vector<std::string>;

namespace {

// Sends broadcasts to the loopback address as well, so a datagram stays on this machine and
// LoopbackOnly lets it pass.
vpet::NetSettings on_loopback() {
  vpet::NetSettings s;
  s.bind_address = "127.0.0.1";
  s.broadcast_address = "127.0.0.1";
  return s;
}

// One device: its network and everything it reported.
struct Side {
  explicit Side(const vpet::Clock& clock) : net(clock, on_loopback()) {}
  // Each poll collects into a fresh vector, so its size is the number of events of that poll
  // alone; the events are then moved to the end of the running list, which keeps their order
  // across polls.
  void poll() {
    std::vector<NetEvent> got;
    net.poll(got);
    polls.push_back(got.size());
    for (NetEvent& e : got) events.push_back(std::move(e));
  }
  std::size_t count(NetEventType t) const {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const NetEvent& e : events) n += e.type == t;
    return n;
  }
  LoopbackOnly net;
  std::vector<NetEvent> events;
  std::vector<std::size_t> polls;  // events per poll
};

// Polls the sides until `done` holds: at most 2000 rounds and 5 seconds.
bool pump(const std::vector<Side*>& sides, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int round = 0; round < 2000; ++round) {
    for (Side* s : sides) s->poll();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > give_up) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// A plain socket on 127.0.0.1 that writes bytes as they are, so the other
// end's framing meets them as the stream brings them.
class RawClient {
 public:
  // The connect blocks until the kernel has completed it, which needs only a listening socket: the
  // other side doesn't have to be polled first. A failed step leaves connected_ false, and the
  // tests check that before they write.
  explicit RawClient(int port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(std::uint16_t(port));
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = fd_ >= 0 && ::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  }
  ~RawClient() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool connected() const { return connected_; }
  bool write(const std::string& bytes) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it the
    // signal SIGPIPE would end the whole test program. A partial write counts as a failure too.
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  // True once the other end has closed, waiting at most a second.
  bool sees_the_end() {
    pollfd p{fd_, POLLIN, 0};
    char c;
    for (int round = 0; round < 100; ++round) {
      // Waits 10 ms a round, so 100 rounds make up the second.
      if (::poll(&p, 1, 10) > 0) {
        const ssize_t n = ::recv(fd_, &c, 1, 0);
        // Zero is an orderly close and a negative result an error such as a reset; both count as
        // the end. A byte of data is thrown away and the loop goes on.
        if (n <= 0) return true;
      }
    }
    return false;
  }

 private:
  int fd_ = -1;
  bool connected_ = false;
};

// A plain listening socket on 127.0.0.1 with the smallest backlog, that
// never accepts: once one connection waits in it, it answers no more.
class RawListener {
 public:
  RawListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    // Port 0 lets the kernel choose a free port, which getsockname then writes back into the same
    // structure.
    at.sin_port = 0;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof at;
    // The steps run in this order and stop at the first that fails, so port_ keeps its -1 unless
    // the socket really listens.
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0 && ::listen(fd_, 0) == 0 &&
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &len) == 0)
      port_ = ntohs(at.sin_port);
  }
  ~RawListener() {
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = -1;
};

class AsioLoopback : public ::testing::Test {
 protected:
  // The host serves on a port taken free; the guest joins it.
  void link() {
    server = host.net.open_server(0, 32);
    ASSERT_GE(server, 0);
    port = host.net.local_port(server);
    ASSERT_GT(port, 0);
    guest_sock = guest.net.connect("127.0.0.1", port);
    ASSERT_GE(guest_sock, 0);
    // Both sides are polled, since the host has to accept while the guest has to notice that its
    // connect went through.
    ASSERT_TRUE(pump({&host, &guest}, [&] {
      return host.count(NetEventType::connect) == 1 && guest.count(NetEventType::connect_result) == 1;
    }));
    ASSERT_EQ(show(guest.events), (Lines{"result 0/0 127.0.0.1:" + std::to_string(port) + " ok"}));
    // The host sees the guest under this port, which the kernel picked for the connection, so it
    // can be asked for only now.
    guest_port = guest.net.local_port(guest_sock);
    // The accepted connection takes the next id after the server, as nothing else was opened on
    // the host in between.
    host_conn = server + 1;
    ASSERT_EQ(show(host.events), (Lines{"connect 0/1 127.0.0.1:" + std::to_string(guest_port)}));
    host.events.clear();
    guest.events.clear();
  }
  // Data names the connection in both places, 1/1, whereas a connect or disconnect on the host
  // names the server first and the connection second, 0/1.
  std::string from_guest(const std::string& body) const {
    return "data 1/1 127.0.0.1:" + std::to_string(guest_port) + " [" + body + "]";
  }
  std::string from_host(const std::string& body) const {
    return "data 0/0 127.0.0.1:" + std::to_string(port) + " [" + body + "]";
  }

  // Has to be declared before the two sides: members are initialised in order of declaration, and
  // both sides are built from it.
  vpet::ManualClock clock{45000.0, 0.0};
  Side host{clock}, guest{clock};
  int server = -1, port = -1, guest_sock = -1, guest_port = -1, host_conn = -1;
};

TEST_F(AsioLoopback, TwoEndpointsTradeWholeMessagesInOrder) {
  link();
  // The length is given because the text starts with a zero byte and would otherwise be empty.
  const std::string zeros("\x00\xD2\x04\x00", 4);
  ASSERT_TRUE(guest.net.send(guest_sock, "hello"));
  ASSERT_TRUE(guest.net.send(guest_sock, ""));
  ASSERT_TRUE(guest.net.send(guest_sock, zeros));
  ASSERT_TRUE(guest.net.send(guest_sock, std::string(64, 'q')));
  ASSERT_TRUE(host.net.send(host_conn, "welcome"));
  // Four messages to the host and one back. The empty one counts as well: it arrives as an event
  // with an empty buffer.
  ASSERT_TRUE(pump({&host, &guest}, [&] { return host.events.size() == 4 && guest.events.size() == 1; }));
  EXPECT_EQ(show(host.events),
            (Lines{from_guest("hello"), from_guest(""), from_guest("\\x00\\xd2\\x04\\x00"), from_guest(std::string(64, 'q'))}));
  EXPECT_EQ(show(guest.events), (Lines{from_host("welcome")}));
  LogCapture log;
  // A body may have 64 bytes at most. The message of 64 above went through, and one byte more is
  // refused at the call with a log line.
  EXPECT_FALSE(guest.net.send(guest_sock, std::string(65, 'x')));
  EXPECT_EQ(log.count("longer than the largest"), 1);
}

// One counter serves servers, clients, accepted connections and datagram listeners. Here it gives
// 0 to the server, 1 to the client and 2 to the accepted side, and after two of them are closed
// the next ones are still 3 and 4.
TEST_F(AsioLoopback, IdsStartAtZeroAndAreNeverReused) {
  // One device talking to itself: its server, its client and the accepted connection.
  Side& d = host;
  const int s = d.net.open_server(0, 32);
  const int p = d.net.local_port(s);
  const int c = d.net.connect("127.0.0.1", p);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(c, 1);
  ASSERT_TRUE(pump({&d}, [&] { return d.events.size() == 2; }));
  // Read while the client is open, since a closed socket reports -1 as its port.
  const std::string client_at = "127.0.0.1:" + std::to_string(d.net.local_port(c));
  EXPECT_EQ(show(d.events), (Lines{"connect 0/2 " + client_at, "result 1/1 127.0.0.1:" + std::to_string(p) + " ok"}));
  d.events.clear();
  // Closing the client here reports its end at the accepted side only.
  d.net.close(c);
  EXPECT_FALSE(d.net.send(c, "x"));
  ASSERT_TRUE(pump({&d}, [&] { return d.events.size() == 1; }));
  EXPECT_EQ(show(d.events), (Lines{"disconnect 0/2 " + client_at}));
  d.net.close(s);
  EXPECT_EQ(d.net.local_port(s), -1);
  EXPECT_EQ(d.net.open_udp_listener(0), 3);
  EXPECT_EQ(d.net.open_server(0, 32), 4);
}

TEST_F(AsioLoopback, AConnectToAPortNobodyListensOnIsRefused) {
  // A port just freed: nobody listens there.
  const int s = host.net.open_server(0, 32);
  // Has to be read before the close for the same reason: afterwards the port is no longer known.
  const int free_port = host.net.local_port(s);
  host.net.close(s);
  LogCapture log;
  // The call itself still returns an id. The refusal comes later as a result event for that id,
  // along with one log line, and from then on the id can't be sent on.
  const int c = guest.net.connect("127.0.0.1", free_port);
  ASSERT_TRUE(pump({&guest}, [&] { return !guest.events.empty(); }));
  EXPECT_EQ(show(guest.events),
            (Lines{"result " + std::to_string(c) + "/" + std::to_string(c) + " 127.0.0.1:" + std::to_string(free_port) +
                   " failed"}));
  EXPECT_EQ(log.count("network: connect to 127.0.0.1:" + std::to_string(free_port) + " failed"), 1);
  EXPECT_FALSE(guest.net.send(c, "x"));
}

TEST_F(AsioLoopback, AConnectToPortZeroFailsAtTheNextPoll) {
  LogCapture log;
  const int c = guest.net.connect("127.0.0.1", 0);
  EXPECT_EQ(c, 0);
  // Nothing is logged by the call either; the log line and the failed result both appear with the
  // poll, so a caller handles this like any other failed connect.
  EXPECT_EQ(log.lines(), Lines{});
  guest.poll();
  EXPECT_EQ(show(guest.events), (Lines{"result 0/0 127.0.0.1:0 failed"}));
  EXPECT_EQ(log.lines(), (Lines{"network: cannot connect to 127.0.0.1:0: not an IPv4 address and port"}));
}

TEST_F(AsioLoopback, AConnectNobodyAnswersTimesOutOnTheSetClock) {
  // A listener whose backlog is full drops further connects unanswered.
  RawListener full;
  ASSERT_GT(full.port(), 0);
  // Takes the single place in the queue and has to stay open for the whole test, or the guest's
  // connect could be answered.
  RawClient first(full.port());
  ASSERT_TRUE(first.connected());
  const int c = guest.net.connect("127.0.0.1", full.port());
  // The set clock stands still during these polls, so however long they take in real time, the
  // timeout can't run out.
  for (int i = 0; i < 20; ++i) guest.poll();
  // The limit is 4 seconds on the set clock. A step of 1/1024 is a power of two and adds up
  // without rounding error, so the first poll falls just short of the limit and the next one
  // exactly on it.
  clock.advance_seconds(4.0 - 1.0 / 1024);
  guest.poll();
  EXPECT_EQ(show(guest.events), Lines{});
  clock.advance_seconds(1.0 / 1024);
  LogCapture log;
  guest.poll();
  EXPECT_EQ(show(guest.events), (Lines{"result " + std::to_string(c) + "/" + std::to_string(c) +
                                       " 127.0.0.1:" + std::to_string(full.port()) + " failed"}));
  EXPECT_EQ(log.lines(), (Lines{"network: connect to 127.0.0.1:" + std::to_string(full.port()) + " timed out"}));
  EXPECT_FALSE(guest.net.send(c, "x"));
  // Further polls must not report the same failure again.
  for (int i = 0; i < 5; ++i) guest.poll();
  EXPECT_EQ(guest.events.size(), 1u);
}

// Cuts one message into three writes and then joins several into one, because a stream keeps no
// message borders. The host has to put the pieces together and deliver a message only once it is
// complete.
TEST_F(AsioLoopback, FramingHoldsOnARealStream) {
  server = host.net.open_server(0, 32);
  port = host.net.local_port(server);
  RawClient raw(port);
  ASSERT_TRUE(raw.connected());
  ASSERT_TRUE(pump({&host}, [&] { return host.events.size() == 1; }));
  const std::string m = frame("split");
  ASSERT_TRUE(raw.write(m.substr(0, 1)));
  // Polling between the writes makes the host read each piece separately; without it the pieces
  // could arrive together and test nothing.
  for (int i = 0; i < 5; ++i) host.poll();
  ASSERT_TRUE(raw.write(m.substr(1, 3)));
  for (int i = 0; i < 5; ++i) host.poll();
  EXPECT_EQ(host.events.size(), 1u);
  ASSERT_TRUE(raw.write(m.substr(4) + frame("") + frame("two") + frame(std::string(64, 'z'))));
  // The connect event plus four messages, which is why the loop below starts at 1.
  ASSERT_TRUE(pump({&host}, [&] { return host.events.size() == 5; }));
  Lines bodies;
  for (std::size_t i = 1; i < host.events.size(); ++i) bodies.push_back(host.events[i].buffer);
  EXPECT_EQ(bodies, (Lines{"split", "", "two", std::string(64, 'z')}));

  LogCapture log;
  // A good message followed by one that announces 65 bytes: the first is still delivered, then the
  // connection is closed. That makes seven events, with the message at index 5 and the disconnect
  // at 6.
  ASSERT_TRUE(raw.write(frame("last") + frame(std::string(65, 'x'))));
  ASSERT_TRUE(pump({&host}, [&] { return host.count(NetEventType::disconnect) == 1; }));
  ASSERT_EQ(host.events.size(), 7u);
  EXPECT_EQ(host.events[5].buffer, "last");
  EXPECT_EQ(host.events[6].type, NetEventType::disconnect);
  EXPECT_EQ(host.events[6].id, server);
  EXPECT_EQ(host.events[6].socket, 1);
  EXPECT_EQ(log.lines(), (Lines{"network: socket 1 sent a message length of 65 bytes (at most 64); the connection is "
                                "closed"}));
  EXPECT_TRUE(raw.sees_the_end());
  EXPECT_FALSE(host.net.send(1, "x"));
}

TEST_F(AsioLoopback, AtMost256MessagesAConnectionAreHandledAPoll) {
  link();
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(guest.net.send(guest_sock, std::to_string(i)));
  // Gives the guest polls to push out what it has queued, as it is not polled again below.
  for (int i = 0; i < 3; ++i) guest.poll();
  // Time for the bytes to reach the host's socket, so that its first poll finds more than the
  // limit waiting. If they trickled in, no poll might ever get to 256.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // Drops the counts from link(), so only the burst is measured.
  host.polls.clear();
  ASSERT_TRUE(pump({&host}, [&] { return host.events.size() == 300; }));
  std::size_t most = 0;
  for (std::size_t n : host.polls) most = std::max(most, n);
  // Checks for exactly 256 and not merely at most: the limit has to be reached, with the remaining
  // 44 of the 300 left for later polls. The order must hold across that break.
  EXPECT_EQ(most, 256u);
  for (int i = 0; i < 300; ++i) ASSERT_EQ(host.events[std::size_t(i)].buffer, std::to_string(i));
}

// After close() the id takes no more messages at once, but the five already queued still go out
// before the end. The host has to be polled on for that.
TEST_F(AsioLoopback, AGracefulCloseDeliversTheQueuedOutputThenTheEnd) {
  link();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(host.net.send(host_conn, "m" + std::to_string(i)));
  host.net.close(host_conn);
  EXPECT_FALSE(host.net.send(host_conn, "late"));
  ASSERT_TRUE(pump({&host, &guest}, [&] { return guest.count(NetEventType::disconnect) == 1; }));
  EXPECT_EQ(show(guest.events), (Lines{from_host("m0"), from_host("m1"), from_host("m2"), from_host("m3"),
                                       from_host("m4"), "disconnect 0/0 127.0.0.1:" + std::to_string(port)}));
  // The side that closes gets no disconnect event of its own; only the other end is told.
  EXPECT_EQ(show(host.events), Lines{});
}

TEST_F(AsioLoopback, ClosingTheServerClosesItsConnectionsAfterTheirOutput) {
  link();
  ASSERT_TRUE(host.net.send(host_conn, "bye"));
  // Closes the listening socket and, through it, the accepted connection, which still sends its
  // queued output first, as with a direct close.
  host.net.close(server);
  ASSERT_TRUE(pump({&host, &guest}, [&] { return guest.count(NetEventType::disconnect) == 1; }));
  EXPECT_EQ(show(guest.events), (Lines{from_host("bye"), "disconnect 0/0 127.0.0.1:" + std::to_string(port)}));
  EXPECT_EQ(show(host.events), Lines{});
}

TEST_F(AsioLoopback, APeerThatLeavesIsReportedAfterItsLastMessage) {
  link();
  ASSERT_TRUE(guest.net.send(guest_sock, "last"));
  // Closed right after the send, before any poll, so the message may still be queued. The guest
  // stays in the pump below to get it out.
  guest.net.close(guest_sock);
  ASSERT_TRUE(pump({&host, &guest}, [&] { return host.count(NetEventType::disconnect) == 1; }));
  EXPECT_EQ(show(host.events),
            (Lines{from_guest("last"), "disconnect 0/1 127.0.0.1:" + std::to_string(guest_port)}));
}

TEST_F(AsioLoopback, AFullServerClosesOneConnectionTooMany) {
  // The second argument is the number of connections the server takes, here one.
  server = host.net.open_server(0, 1);
  port = host.net.local_port(server);
  guest.net.connect("127.0.0.1", port);
  ASSERT_TRUE(pump({&host, &guest}, [&] { return host.count(NetEventType::connect) == 1; }));
  Side third(clock);
  LogCapture log;
  third.net.connect("127.0.0.1", port);
  // The extra client is turned away after its TCP connection exists, so it learns of it by a
  // disconnect and not by a failed connect. The host reports no connect event for it, only a log
  // line.
  ASSERT_TRUE(pump({&host, &third}, [&] { return third.count(NetEventType::disconnect) == 1; }));
  EXPECT_EQ(host.count(NetEventType::connect), 1u);
  EXPECT_EQ(log.count("server 0 is full"), 1);
}

TEST_F(AsioLoopback, ADatagramReachesAListener) {
  const int l = host.net.open_udp_listener(0);
  ASSERT_GE(l, 0);
  const int lport = host.net.local_port(l);
  ASSERT_GT(lport, 0);
  // The length is given because of the zero bytes inside. It is the same block that the game info
  // test expects.
  const std::string block("\xD2\x04\x65\x09\x06\x00\x01\x00\x02\x00\x05\x00", 12);
  ASSERT_TRUE(guest.net.send_broadcast(lport, block));
  // Only the host is polled: the datagram left with the call to send_broadcast.
  ASSERT_TRUE(pump({&host}, [&] { return host.events.size() == 1; }));
  EXPECT_EQ(host.events[0].type, NetEventType::data);
  EXPECT_EQ(host.events[0].id, l);
  EXPECT_EQ(host.events[0].ip, "127.0.0.1");
  EXPECT_EQ(host.events[0].buffer, block);
  LogCapture log;
  // Datagrams have the same limit of 64 bytes as messages on a connection.
  EXPECT_FALSE(guest.net.send_broadcast(lport, std::string(65, 'd')));
  EXPECT_EQ(log.count("longer than the largest"), 1);
}

TEST_F(AsioLoopback, ABindAddressInUseFailsWithALogLine) {
  const int a = host.net.open_server(0, 32);
  LogCapture log;
  // Asks for the port the host's server still holds. The failure is told by the call itself, as
  // -1, and not by a later event.
  EXPECT_EQ(guest.net.open_server(host.net.local_port(a), 32), -1);
  EXPECT_EQ(log.count("cannot open a server on 127.0.0.1:"), 1);
}

// EXPECT_NONFATAL_FAILURE passes only if its statement causes exactly one failure with this text.
// That one comes from the guard, so the inner expectation has to hold, or there would be two: the
// call must both report the address and return as failed.
TEST(LoopbackOnlyCheck, FailsAndStopsAnyAddressOutsideLoopback) {
  vpet::ManualClock clock;
  LoopbackOnly net(clock, on_loopback());
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(net.connect("192.0.2.1", 6510), -1), "outside 127.0.0.0/8");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(net.connect("128.0.0.1", 6510), -1), "outside 127.0.0.0/8");
  // The settings are changed after construction, so the guard has to check them at each call and
  // not just once.
  net.settings().broadcast_address = "255.255.255.255";
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(net.send_broadcast(6511, "x")), "outside 127.0.0.0/8");
  net.settings().bind_address = "0.0.0.0";
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(net.open_server(0, 32), -1), "outside 127.0.0.0/8");
  EXPECT_NONFATAL_FAILURE(EXPECT_EQ(net.open_udp_listener(0), -1), "outside 127.0.0.0/8");
  vpet::NetSettings any_address = on_loopback();
  any_address.bind_address = "0.0.0.0";
  // The constructor checks the bind address by itself, before anything is opened.
  EXPECT_NONFATAL_FAILURE(LoopbackOnly(clock, any_address), "outside 127.0.0.0/8");
}

}  // namespace
