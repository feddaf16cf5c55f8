#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vpet {

// What a networking event reports; the numbers are the game's own.
enum class NetEventType : int {
  connect = 1,         // a server accepted a connection
  disconnect = 2,      // a connection ended without being closed here
  data = 3,            // one whole message (TCP) or one datagram (UDP)
  connect_result = 4,  // a connect started by connect() succeeded or failed
};

// One thing that happened on the network, as poll() reports it.
//   connect:        id = the server, socket = the new connection
//   disconnect:     id = the server (or the client socket itself), socket = the connection
//   data:           id = socket = the connection or the UDP listener
//   connect_result: id = socket = the client socket, succeeded tells which
// `ip` and `port` are the peer's (the target's for a connect result).
struct NetEvent {
  NetEventType type = NetEventType::data;
  int id = -1;
  int socket = -1;
  std::string ip;
  int port = 0;
  // data: the message's bytes (they may hold zeros).
  std::string buffer;
  bool succeeded = false;
};

// What a network implementation is built with. The defaults are the game's.
struct NetSettings {
  // Where TCP servers and UDP listeners bind ("0.0.0.0": every address of the device).
  std::string bind_address = "0.0.0.0";
  // Where send_broadcast sends.
  std::string broadcast_address = "255.255.255.255";
  // A connect not answered by then fails.
  int connect_timeout_ms = 4000;
  // Output that waits this long without a byte going out makes send fail,
  // and a graceful close gives up and cuts the connection after it.
  int server_timeout_ms = 3000;
  // The largest message (the game's largest is 50 bytes); a longer length
  // on the wire closes that connection.
  std::size_t max_message = 64;
  // More unsent bytes than this on one connection make send fail.
  std::size_t max_unsent = 64 * 1024;
  // Messages handled per connection (datagrams per listener) in one poll; the rest wait.
  int messages_per_poll = 256;
};

// The game's LAN sockets: TCP servers and clients carrying whole messages,
// UDP broadcasts and a UDP listener. Nothing blocks: every result comes out
// of poll(), which the world calls once a frame before it delivers the async
// events. Ids (servers, connections, listeners) start at 0 and are never
// reused in a run; an id that was closed or ended is never reported again.
class Network {
 public:
  virtual ~Network() = default;

  // A TCP server on the bind address and `port` (0 takes a free port, see
  // local_port) accepting at most `max_connections` connections at once;
  // one more is closed as it arrives. Returns the server's id, or -1 with a
  // log line.
  virtual int open_server(int port, int max_connections) = 0;
  // Starts a TCP connect to `ip` (an IPv4 literal, never looked up) on
  // `port` and returns the new socket's id. The result comes later as a
  // connect_result event: success, or failure (refused, unreachable, no
  // answer within the connect time-out, not an IPv4 literal); after a
  // failure the id is gone. Never fails at once.
  virtual int connect(const std::string& ip, int port) = 0;
  // Queues one message on a connection; it goes out framed. False (the
  // caller decides what follows) when the id is not an open connection, the
  // message is longer than the largest, the unsent bytes would pass the
  // limit, or the waiting output has not moved for the server time-out.
  virtual bool send(int socket, std::string_view message) = 0;
  // Ends a server (and each of its connections), a connection, a client
  // socket or a UDP listener. A connection first sends what it has queued,
  // for at most the server time-out. Nothing more is reported about the id.
  virtual void close(int id) = 0;

  // A UDP listener on the bind address and `port`; each datagram of at most
  // the largest message becomes a data event (longer ones are dropped with a
  // log line). Returns its id, or -1 with a log line.
  virtual int open_udp_listener(int port) = 0;
  // One datagram to the broadcast address on `port`. False when it could not go.
  virtual bool send_broadcast(int port, std::string_view datagram) = 0;

  // The local port of a server, connection or listener; -1 for an unknown id.
  virtual int local_port(int id) const = 0;
  virtual void set_connect_timeout_ms(int ms) = 0;
  virtual void set_server_timeout_ms(int ms) = 0;

  // Moves the network on: accepts, connects, sends, receives, time-outs and
  // graceful closes, and appends what happened since the last poll to `out`.
  virtual void poll(std::vector<NetEvent>& out) = 0;
};

// A network that is not there: every open fails with a log line, every
// send fails, and a connect reports its failure at the next poll. A world
// made without a network uses one.
class OfflineNetwork final : public Network {
 public:
  int open_server(int port, int max_connections) override;
  int connect(const std::string& ip, int port) override;
  bool send(int socket, std::string_view message) override;
  void close(int) override {}
  int open_udp_listener(int port) override;
  bool send_broadcast(int port, std::string_view datagram) override;
  int local_port(int) const override { return -1; }
  void set_connect_timeout_ms(int) override {}
  void set_server_timeout_ms(int) override {}
  void poll(std::vector<NetEvent>& out) override;

 private:
  int next_id_ = 0;
  std::vector<NetEvent> failed_;
};

// Four bytes from a dotted IPv4 literal ("192.168.1.20"): exactly four
// decimal parts of 0..255, no signs, spaces or leading zeros. Anything else
// (a host name, an IPv6 address, "1.2.3") is nothing.
std::optional<std::array<std::uint8_t, 4>> parse_ipv4(std::string_view text);
// True for an IPv4 literal in 127.0.0.0/8.
bool is_loopback_ipv4(std::string_view text);
// An address as a log line may show it: printable, cut at 64 bytes.
std::string shown_address(std::string_view text);

}  // namespace vpet
