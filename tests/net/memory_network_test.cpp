// The in-memory network: connects, ids, framing on the wire, limits,
// time-outs on a set clock, closes, and the faults it makes on command.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "net/net_events.h"
#include "platform/calendar/clocks.h"
#include "platform/headless/memory_network.h"
#include "support/log_capture.h"

using nettest::frame;
using nettest::show;
using vpet::LogCapture;
using vpet::MemoryLan;
using vpet::MemoryNetwork;
using vpet::NetEvent;
using Lines = std::vector<std::string>;

namespace {

// Two devices on one lan: a host at 127.0.0.1 and a guest at 127.0.0.2.
class TwoDevices : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.join(lan, "127.0.0.1"));
    ASSERT_TRUE(guest.join(lan, "127.0.0.2"));
  }

  static Lines poll(MemoryNetwork& n) {
    std::vector<NetEvent> out;
    n.poll(out);
    return show(out);
  }
  void advance(double seconds) { clock.advance_seconds(seconds); }
  // About a millisecond, exact in binary, so a sum of steps lands exactly on a time-out.
  static constexpr double tick = 1.0 / 1024;

  // The host serves on 6510 and the guest joins it; both have seen it.
  void link() {
    // The guest's poll gives the connect's result before the host has polled; the host then
    // accepts in its own poll. Both polls also clear these events away, so a test sees just what
    // follows.
    server = host.open_server(6510, 32);
    ASSERT_GE(server, 0);
    guest_sock = guest.connect("127.0.0.1", 6510);
    ASSERT_EQ(poll(guest), Lines{"result " + std::to_string(guest_sock) + "/" + std::to_string(guest_sock) +
                                 " 127.0.0.1:6510 ok"});
    guest_port = guest.local_port(guest_sock);
    const Lines accepted = poll(host);
    ASSERT_EQ(accepted.size(), 1u);
    // Ids come from one counter per network, so the accepted connection takes the one after the
    // server's. This holds while the host opens nothing else between open_server() and its poll.
    host_conn = server + 1;
    ASSERT_EQ(accepted[0], "connect " + std::to_string(server) + "/" + std::to_string(host_conn) + " " + guest_at());
  }
  std::string guest_at() const { return "127.0.0.2:" + std::to_string(guest_port); }
  // An event is shown as its kind, an id, the connection's id and the peer. A connect or
  // disconnect at the host carries the server's id in front, while data carries the connection's
  // id twice.
  std::string at_host(int id, const std::string& what) const {
    return what + " " + std::to_string(id) + "/" + std::to_string(host_conn) + " " + guest_at();
  }
  std::string from_guest(const std::string& body) const {
    return "data " + std::to_string(host_conn) + "/" + std::to_string(host_conn) + " " + guest_at() + " [" + body + "]";
  }
  std::string from_host(const std::string& body) const {
    return "data " + std::to_string(guest_sock) + "/" + std::to_string(guest_sock) + " 127.0.0.1:6510 [" + body + "]";
  }
  std::string guest_end() const {
    return "disconnect " + std::to_string(guest_sock) + "/" + std::to_string(guest_sock) + " 127.0.0.1:6510";
  }

  // Members are destroyed in reverse order, so both networks go before the lan they joined and the
  // clock they were given. Sharing one clock, they see the same time after an advance().
  vpet::ManualClock clock{45000.0, 100.0};
  MemoryLan lan;
  MemoryNetwork host{clock}, guest{clock};
  int server = -1, host_conn = -1, guest_sock = -1, guest_port = -1;
};

TEST_F(TwoDevices, AJoinedPairTradesMessagesBothWays) {
  link();
  EXPECT_EQ(server, 0);
  EXPECT_EQ(guest_sock, 0);
  EXPECT_GE(guest.local_port(guest_sock), 49152);
  EXPECT_EQ(host.local_port(host_conn), 6510);
  ASSERT_TRUE(guest.send(guest_sock, "hello"));
  ASSERT_TRUE(guest.send(guest_sock, std::string("\xD2\x04\x00", 3)));
  ASSERT_TRUE(host.send(host_conn, "hi"));
  // What is sent goes out at the sender's next poll and is read at the receiver's.
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest), (Lines{from_host("hi")}));
  EXPECT_EQ(poll(host), (Lines{from_guest("hello"), from_guest("\\xd2\\x04\\x00")}));
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest), Lines{});
}

// One counter serves servers, listeners, connects and accepted connections alike, and a close does
// not wind it back. The host joins its own server here, so both ends of the connection draw from
// the same counter: 3 is the server, 4 the connect, 5 the accepted end.
TEST_F(TwoDevices, IdsStartAtZeroAndAreNeverReused) {
  EXPECT_EQ(host.open_server(6510, 32), 0);
  EXPECT_EQ(host.open_udp_listener(6511), 1);
  EXPECT_EQ(host.connect("127.0.0.1", 6510), 2);
  host.close(0);
  host.close(1);
  host.close(2);
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(host.local_port(0), -1);
  EXPECT_EQ(host.open_server(6510, 32), 3);
  EXPECT_EQ(host.connect("127.0.0.1", 6510), 4);
  EXPECT_EQ(poll(host), (Lines{"result 4/4 127.0.0.1:6510 ok"}));
  // The connection the server accepts takes the next id, never a closed one.
  const std::string client_at = "127.0.0.1:" + std::to_string(host.local_port(4));
  EXPECT_EQ(poll(host), (Lines{"connect 3/5 " + client_at}));
  host.close(4);
  EXPECT_FALSE(host.send(4, "x"));
  // The end of 4 is reported at its peer, 5, and never at 4 itself.
  EXPECT_EQ(poll(host), (Lines{"disconnect 3/5 " + client_at}));
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(host.open_udp_listener(6511), 6);
}

TEST_F(TwoDevices, AMessageSplitAcrossReadsArrivesWhole) {
  link();
  const std::string m = frame("split");
  // send_unframed() puts raw bytes on the wire at once: the guest is not polled between these
  // sends and the host's reads. The 7 bytes of the frame go as 1, 3 and 3, cutting first the
  // length and then the body.
  ASSERT_TRUE(guest.send_unframed(guest_sock, m.substr(0, 1)));
  EXPECT_EQ(poll(host), Lines{});
  ASSERT_TRUE(guest.send_unframed(guest_sock, m.substr(1, 3)));
  EXPECT_EQ(poll(host), Lines{});
  ASSERT_TRUE(guest.send_unframed(guest_sock, m.substr(4) + frame("") + frame(std::string(64, 'q'))));
  EXPECT_EQ(poll(host), (Lines{from_guest("split"), from_guest(""), from_guest(std::string(64, 'q'))}));
}

TEST_F(TwoDevices, ALengthAboveTheLargestClosesThatConnectionAtBothEnds) {
  link();
  LogCapture log;
  ASSERT_TRUE(guest.send_unframed(guest_sock, frame("ok") + frame(std::string(65, 'x')) + frame("never")));
  // "ok" was cut before the bad length and is still reported, ahead of the disconnect; "never"
  // lies behind it and is dropped with the connection.
  EXPECT_EQ(poll(host), (Lines{from_guest("ok"), at_host(server, "disconnect")}));
  EXPECT_EQ(log.lines(), (Lines{"network: socket 1 sent a message length of 65 bytes (at most 64); the connection is "
                                "closed"}));
  EXPECT_FALSE(host.send(host_conn, "x"));
  log.clear();
  EXPECT_EQ(poll(guest), Lines{guest_end()});
  EXPECT_EQ(log.count("broke"), 1);
  EXPECT_FALSE(guest.send(guest_sock, "x"));
  EXPECT_EQ(poll(host), Lines{});
}

TEST_F(TwoDevices, AtMost256MessagesAConnectionAreHandledAPollTheRestNext) {
  link();
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(guest.send(guest_sock, std::to_string(i)));
  // One poll sends all 300, so the split into 256 and 44 is made by the host's reading.
  poll(guest);
  Lines want1, want2;
  for (int i = 0; i < 256; ++i) want1.push_back(from_guest(std::to_string(i)));
  for (int i = 256; i < 300; ++i) want2.push_back(from_guest(std::to_string(i)));
  EXPECT_EQ(poll(host), want1);
  EXPECT_EQ(poll(host), want2);
  EXPECT_EQ(poll(host), Lines{});
}

TEST_F(TwoDevices, SendsFailOnceUnsentBytesWouldPass64KAndWorkAgainWhenTheyDrain) {
  link();
  guest.hold(guest_sock, true);
  const std::string m(64, 'm');
  // The bound of 2000 below lets the loop end even if no send is refused.
  int sent = 0;
  while (sent < 2000 && guest.send(guest_sock, m)) ++sent;
  // 992 frames of 66 bytes wait; one more would make 65538.
  EXPECT_EQ(sent, 992);
  EXPECT_EQ(guest.unsent(guest_sock), 992 * 66);
  EXPECT_TRUE(guest.send(guest_sock, std::string(62, 'e')));  // exactly 65536
  EXPECT_FALSE(guest.send(guest_sock, ""));
  EXPECT_EQ(poll(guest), Lines{});
  EXPECT_EQ(poll(host), Lines{});  // held: nothing went out
  guest.hold(guest_sock, false);
  poll(guest);
  EXPECT_EQ(guest.unsent(guest_sock), 0);
  EXPECT_TRUE(guest.send(guest_sock, "after"));
  poll(guest);
  std::size_t got = 0;
  // 994 messages in all: the 992, the one of 62 bytes and "after". At 256 a poll they need four
  // polls; ten leave room.
  for (int round = 0; round < 10; ++round) got += poll(host).size();
  EXPECT_EQ(got, 992u + 2u);
}

TEST_F(TwoDevices, OutputHeldForTheServerTimeOutFailsSendsUntilItMoves) {
  link();
  guest.hold(guest_sock, true);
  ASSERT_TRUE(guest.send(guest_sock, "a"));
  // The wait starts with "a" and "b" does not restart it, so the second step lands exactly on 3
  // seconds and the next send is refused.
  advance(3.0 - tick);
  EXPECT_TRUE(guest.send(guest_sock, "b"));
  advance(tick);
  LogCapture log;
  EXPECT_FALSE(guest.send(guest_sock, "c"));
  EXPECT_EQ(log.lines(), (Lines{"network: socket 0: nothing has gone out for 3000 ms; the message is not sent"}));
  // The connection stays: the caller decides. Released, it drains and sends again.
  guest.hold(guest_sock, false);
  // This poll empties the output and so ends the wait, with no time passing on the clock. "c" was
  // refused and not kept, so the host gets "a", "b" and "d".
  EXPECT_EQ(poll(guest), Lines{});
  EXPECT_TRUE(guest.send(guest_sock, "d"));
  poll(guest);
  EXPECT_EQ(poll(host), (Lines{from_guest("a"), from_guest("b"), from_guest("d")}));
}

TEST_F(TwoDevices, TheServerTimeOutFollowsItsSetting) {
  link();
  // Set after the connection is open, the new time still applies to it. The two steps, half a
  // second less a tick and then the tick, reach 500 ms exactly.
  guest.set_server_timeout_ms(500);
  guest.hold(guest_sock, true);
  ASSERT_TRUE(guest.send(guest_sock, "a"));
  advance(0.5 - tick);
  EXPECT_TRUE(guest.send(guest_sock, "b"));
  advance(tick);
  EXPECT_FALSE(guest.send(guest_sock, "c"));
}

TEST_F(TwoDevices, AGracefulCloseDeliversTheQueuedOutputThenTheEnd) {
  link();
  ASSERT_TRUE(host.send(host_conn, "one"));
  ASSERT_TRUE(host.send(host_conn, "two"));
  // close() takes the id from the caller at once, so the third send fails, but the connection
  // lives on until the host's next poll has sent the two waiting messages.
  host.close(host_conn);
  EXPECT_FALSE(host.send(host_conn, "three"));
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest), (Lines{from_host("one"), from_host("two"), guest_end()}));
  EXPECT_FALSE(guest.send(guest_sock, "x"));
  EXPECT_EQ(poll(host), Lines{});  // nothing more about an id closed here
}

TEST_F(TwoDevices, AGracefulCloseGivesUpAfterTheServerTimeOut) {
  link();
  // Held output acts like a peer that takes nothing. The guest hears of the end only once the host
  // gives up; the 6 bytes in the log are "lost" with its two length bytes.
  host.hold(host_conn, true);
  ASSERT_TRUE(host.send(host_conn, "lost"));
  host.close(host_conn);
  advance(3.0 - tick);
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest), Lines{});
  advance(tick);
  LogCapture log;
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(log.count("could not send its last 6 bytes"), 1);
  EXPECT_EQ(poll(guest), Lines{guest_end()});
}

TEST_F(TwoDevices, ClosingTheServerClosesItsConnectionsAfterTheirOutput) {
  link();
  ASSERT_TRUE(host.send(host_conn, "bye"));
  // The server itself is gone at once, as its port shows, while its connection ends like one
  // closed by its own id: "bye" first, then the end. A later connect to the port fails.
  host.close(server);
  EXPECT_EQ(host.local_port(server), -1);
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest), (Lines{from_host("bye"), guest_end()}));
  const int again = guest.connect("127.0.0.1", 6510);
  EXPECT_EQ(poll(guest), (Lines{"result " + std::to_string(again) + "/" + std::to_string(again) +
                                " 127.0.0.1:6510 failed"}));
}

TEST_F(TwoDevices, APeerThatEndsIsReportedAfterItsLastMessages) {
  link();
  ASSERT_TRUE(guest.send(guest_sock, "last"));
  // The guest must still poll after close(), since that poll is what sends "last".
  guest.close(guest_sock);
  poll(guest);
  EXPECT_EQ(poll(host), (Lines{from_guest("last"), at_host(server, "disconnect")}));
}

TEST_F(TwoDevices, APeerWhoseGameQuitsIsReportedGone) {
  link();
  // Held by pointer so that it can be destroyed in the middle of the test. No close() is called on
  // it; its destruction alone ends the connection.
  auto third = std::make_unique<MemoryNetwork>(clock);
  ASSERT_TRUE(third->join(lan, "127.0.0.3"));
  const int s = third->connect("127.0.0.1", 6510);
  poll(*third);
  const Lines accepted = poll(host);
  ASSERT_EQ(accepted.size(), 1u);
  // Read before the reset, while the network still exists to be asked. The connection is 2 because
  // 0 is the server and 1 the guest's.
  const std::string third_at = "127.0.0.3:" + std::to_string(third->local_port(s));
  third.reset();
  EXPECT_EQ(poll(host), (Lines{"disconnect 0/2 " + third_at}));
}

TEST_F(TwoDevices, AConnectionBrokenOnCommandEndsAtBothEndsAndLosesWhatWasInFlight) {
  link();
  ASSERT_TRUE(guest.send(guest_sock, "in flight"));
  poll(guest);
  // Unlike close(), this is reported at the end where it is called too. The message had left the
  // guest but the host had not read it, and it is lost.
  guest.break_connection(guest_sock);
  EXPECT_EQ(poll(guest), Lines{guest_end()});
  EXPECT_EQ(poll(host), Lines{at_host(server, "disconnect")});
}

TEST_F(TwoDevices, FailingSendsOnCommandFailUntilTheCommandEnds) {
  link();
  guest.fail_sends(guest_sock, true);
  EXPECT_FALSE(guest.send(guest_sock, "a"));
  guest.fail_sends(guest_sock, false);
  EXPECT_TRUE(guest.send(guest_sock, "b"));
  poll(guest);
  EXPECT_EQ(poll(host), Lines{from_guest("b")});
}

TEST_F(TwoDevices, AFullServerClosesOneConnectionTooMany) {
  server = host.open_server(6510, 1);
  const int first = guest.connect("127.0.0.1", 6510);
  poll(guest);
  MemoryNetwork third{clock};
  ASSERT_TRUE(third.join(lan, "127.0.0.3"));
  const int late = third.connect("127.0.0.1", 6510);
  // The connect succeeds although the server is full: the limit of 1 is applied when the host
  // accepts, so `third` learns of it as a disconnect after an ok result.
  EXPECT_EQ(poll(third), (Lines{"result 0/0 127.0.0.1:6510 ok"}));
  LogCapture log;
  const Lines accepted = poll(host);
  EXPECT_EQ(accepted, (Lines{"connect 0/1 127.0.0.2:" + std::to_string(guest.local_port(first))}));
  EXPECT_EQ(log.count("server 0 is full"), 1);
  EXPECT_EQ(poll(third), (Lines{"disconnect " + std::to_string(late) + "/" + std::to_string(late) +
                                " 127.0.0.1:6510"}));
  // Once the first leaves, there is room again.
  guest.close(first);
  poll(guest);
  EXPECT_EQ(poll(host).size(), 1u);
  const int next = third.connect("127.0.0.1", 6510);
  poll(third);
  // The connection that was turned away used up no id, so this one is 2.
  EXPECT_EQ(poll(host), (Lines{"connect 0/2 127.0.0.3:" + std::to_string(third.local_port(next))}));
}

struct RefusedCase {
  const char* name;
  std::string ip;
  int port;
  bool refuse_by_answer;
  const char* log;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The parameter comes through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class ConnectFailsAtTheNextPoll : public TwoDevices, public ::testing::WithParamInterface<RefusedCase> {};

// connect() gives an id even for an address it cannot use. The failure and its log line both wait
// for the poll, so a caller meets these failures in one place, as events.
TEST_P(ConnectFailsAtTheNextPoll, WithOneLogLine) {
  const RefusedCase& c = GetParam();
  host.open_server(6510, 32);
  if (c.refuse_by_answer) lan.set_connect_answer("127.0.0.1", 6510, MemoryLan::Answer::refuse);
  LogCapture log;
  const int s = guest.connect(c.ip, c.port);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(log.lines(), Lines{});
  EXPECT_EQ(poll(guest), (Lines{"result 0/0 " + c.ip + ":" + std::to_string(c.port) + " failed"}));
  EXPECT_EQ(log.lines(), Lines{c.log});
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_FALSE(guest.send(s, "x"));
  EXPECT_EQ(poll(guest), Lines{});
}

// The host serves 6510 throughout, so RefusedOnCommand fails by the set answer and not for want of
// a listener. 0 and 65536 are the nearest values outside the ports 1 to 65535, and a host name is
// not looked up.
INSTANTIATE_TEST_SUITE_P(
    Connects, ConnectFailsAtTheNextPoll,
    ::testing::Values(
        RefusedCase{"NobodyListens", "127.0.0.1", 6999, false, "network: connect to 127.0.0.1:6999 refused"},
        RefusedCase{"NoSuchDevice", "127.0.0.9", 6510, false, "network: connect to 127.0.0.9:6510 refused"},
        RefusedCase{"RefusedOnCommand", "127.0.0.1", 6510, true, "network: connect to 127.0.0.1:6510 refused"},
        RefusedCase{"AHostName", "localhost", 6510, false,
                    "network: cannot connect to localhost:6510: not an IPv4 address and port"},
        RefusedCase{"PortZero", "127.0.0.1", 0, false,
                    "network: cannot connect to 127.0.0.1:0: not an IPv4 address and port"},
        RefusedCase{"PortAbove65535", "127.0.0.1", 65536, false,
                    "network: cannot connect to 127.0.0.1:65536: not an IPv4 address and port"}),
    [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// The default connect time-out is 4 seconds. The poll one tick earlier must be silent, and
// reaching the time exactly is enough. After the failure the id has no port.
TEST_F(TwoDevices, AnUnansweredConnectTimesOutAtTheConnectTimeOut) {
  host.open_server(6510, 32);
  lan.set_connect_answer("127.0.0.1", 6510, MemoryLan::Answer::silence);
  const int s = guest.connect("127.0.0.1", 6510);
  EXPECT_EQ(poll(guest), Lines{});
  advance(4.0 - tick);
  EXPECT_EQ(poll(guest), Lines{});
  advance(tick);
  LogCapture log;
  EXPECT_EQ(poll(guest), (Lines{"result 0/0 127.0.0.1:6510 failed"}));
  EXPECT_EQ(log.lines(), (Lines{"network: connect to 127.0.0.1:6510 timed out"}));
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(guest.local_port(s), -1);
}

TEST_F(TwoDevices, TheConnectTimeOutFollowsItsSetting) {
  // No server is open here; without this answer the connect would be refused at the first poll
  // instead of waiting.
  lan.set_connect_answer("127.0.0.1", 6510, MemoryLan::Answer::silence);
  guest.set_connect_timeout_ms(1500);
  guest.connect("127.0.0.1", 6510);
  advance(1.5 - tick);
  EXPECT_EQ(poll(guest), Lines{});
  advance(tick);
  EXPECT_EQ(poll(guest), (Lines{"result 0/0 127.0.0.1:6510 failed"}));
}

TEST_F(TwoDevices, AConnectClosedBeforeItsResultReportsNothing) {
  lan.set_connect_answer("127.0.0.1", 6510, MemoryLan::Answer::silence);
  const int s = guest.connect("127.0.0.1", 6510);
  guest.close(s);
  advance(10);
  EXPECT_EQ(poll(guest), Lines{});
}

TEST_F(TwoDevices, PortZeroTakesAFreePortThatCanBeRead) {
  const int a = host.open_server(0, 32);
  const int port = host.local_port(a);
  EXPECT_GE(port, 49152);
  LogCapture log;
  EXPECT_EQ(host.open_server(port, 32), -1);
  EXPECT_EQ(log.count("in use"), 1);
  const int s = guest.connect("127.0.0.1", port);
  EXPECT_EQ(poll(guest), (Lines{"result 0/0 127.0.0.1:" + std::to_string(port) + " ok"}));
  EXPECT_EQ(poll(host).size(), 1u);
  EXPECT_NE(guest.local_port(s), port);
}

TEST_F(TwoDevices, ServersBindOnlyTheirOwnAddress) {
  // The address is read from the settings at each open, so a change works without a new network.
  // The failed open uses up no id: the next one gets 0.
  host.settings().bind_address = "127.0.0.2";
  LogCapture log;
  EXPECT_EQ(host.open_server(6510, 32), -1);
  EXPECT_EQ(log.count("not an address of this device"), 1);
  host.settings().bind_address = "127.0.0.1";
  EXPECT_EQ(host.open_server(6510, 32), 0);
}

TEST_F(TwoDevices, ABroadcastReachesEveryListenerOnItsPort) {
  const int on_host = host.open_udp_listener(6511);
  const int on_guest = guest.open_udp_listener(6511);
  const int elsewhere = guest.open_udp_listener(6512);
  ASSERT_GE(on_host, 0);
  ASSERT_GE(elsewhere, 0);
  MemoryNetwork third{clock};
  ASSERT_TRUE(third.join(lan, "127.0.0.3"));
  // The size is given because the block holds zero bytes. `third` is not polled at all: a
  // broadcast leaves at the call.
  const std::string block("\xD2\x04\x65\x09\x06\x00\x01\x00\x02\x00\x05\x00", 12);
  EXPECT_TRUE(third.send_broadcast(6511, block));
  const std::string from = " 127.0.0.3:" + std::to_string(49152);
  const std::string body = " [\\xd2\\x04e\\x09\\x06\\x00\\x01\\x00\\x02\\x00\\x05\\x00]";
  EXPECT_EQ(poll(host), (Lines{"data 0/0" + from + body}));
  // A listener's id stands in both places, with the sender as the peer. The guest's listener on
  // 6512 adds no event.
  EXPECT_EQ(poll(guest), (Lines{"data " + std::to_string(on_guest) + "/" + std::to_string(on_guest) + from + body}));
  EXPECT_EQ(poll(guest), Lines{});
}

TEST_F(TwoDevices, ABroadcastToAPlainAddressReachesThatDeviceOnly) {
  host.open_udp_listener(6511);
  guest.open_udp_listener(6511);
  // With one device's address in place of the broadcast address, the datagram goes to that device
  // alone; the host listens on the same port and gets nothing.
  MemoryNetwork third{clock, vpet::NetSettings{.broadcast_address = "127.0.0.2"}};
  ASSERT_TRUE(third.join(lan, "127.0.0.3"));
  EXPECT_TRUE(third.send_broadcast(6511, "x"));
  EXPECT_EQ(poll(host), Lines{});
  EXPECT_EQ(poll(guest).size(), 1u);
}

TEST_F(TwoDevices, ADatagramAboveTheLargestMessageIsNotSent) {
  host.open_udp_listener(6511);
  EXPECT_TRUE(guest.send_broadcast(6511, std::string(64, 'd')));
  LogCapture log;
  EXPECT_FALSE(guest.send_broadcast(6511, std::string(65, 'd')));
  EXPECT_EQ(log.count("too long"), 1);
  EXPECT_EQ(poll(host).size(), 1u);
}

TEST_F(TwoDevices, AtMost256DatagramsAListenerAreHandledAPoll) {
  host.open_udp_listener(6511);
  // 260 wait; the 4 above the limit are kept for the next poll, with 259 last.
  for (int i = 0; i < 260; ++i) ASSERT_TRUE(guest.send_broadcast(6511, std::to_string(i)));
  EXPECT_EQ(poll(host).size(), 256u);
  const Lines rest = poll(host);
  ASSERT_EQ(rest.size(), 4u);
  EXPECT_NE(rest.back().find("[259]"), std::string::npos);
}

TEST_F(TwoDevices, ANetworkMovesToAnotherLanOnlyWhileNothingIsOpen) {
  MemoryLan other;
  host.open_server(6510, 32);
  LogCapture log;
  // Two refusals for two reasons: the host has a server open, while the guest has nothing open but
  // "localhost" is no IPv4 address. A refused join leaves the guest's address as it was.
  EXPECT_FALSE(host.join(other, "127.0.0.5"));
  EXPECT_FALSE(guest.join(other, "localhost"));
  EXPECT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(guest.address(), "127.0.0.2");
}

}  // namespace
