#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/net_framing.h"
#include "platform/network.h"

namespace vpet {

class MemoryNetwork;

// The medium that in-memory networks share: who listens on which address
// and port. Several games in one process reach each other through one lan,
// as devices on one local network would. It must outlive its networks.
class MemoryLan {
 public:
  MemoryLan() = default;
  ~MemoryLan();
  MemoryLan(const MemoryLan&) = delete;
  MemoryLan& operator=(const MemoryLan&) = delete;

  // How connects to ip:port are answered from now on: as the listener there
  // decides (none there: refused), refused whatever listens, or never (the
  // connect times out).
  enum class Answer { listener, refuse, silence };
  void set_connect_answer(const std::string& ip, int port, Answer answer);

 private:
  friend class MemoryNetwork;
  struct Listening {
    MemoryNetwork* net = nullptr;
    int id = -1;
  };
  using Place = std::pair<std::string, int>;
  bool in_use(const Place& p) const;
  int free_port(const std::string& ip);
  void forget(MemoryNetwork* net);

  std::map<Place, Listening> tcp_;
  std::multimap<Place, Listening> udp_;
  std::map<Place, Answer> answers_;
  std::vector<MemoryNetwork*> members_;
  int next_port_ = 49152;
};

// A network held in memory, for tests and scripted runs: the same ids,
// framing, limits and time-outs as the real one, moved only by poll() and
// timed by the clock it is given, so every run goes the same way. On
// command it fails sends, holds a connection's output, breaks connections
// and writes raw bytes; the lan refuses or ignores connects.
//
// Until it joins a lan it is alone on one of its own, at 127.0.0.1.
class MemoryNetwork final : public Network {
 public:
  explicit MemoryNetwork(const Clock& clock, NetSettings settings = {});
  ~MemoryNetwork() override;
  MemoryNetwork(const MemoryNetwork&) = delete;
  MemoryNetwork& operator=(const MemoryNetwork&) = delete;

  // Moves this network onto `lan` at `address` (an IPv4 literal). Only
  // while nothing is open; false with a log line otherwise.
  bool join(MemoryLan& lan, const std::string& address);
  const std::string& address() const { return address_; }
  NetSettings& settings() { return settings_; }

  int open_server(int port, int max_connections) override;
  int connect(const std::string& ip, int port) override;
  bool send(int socket, std::string_view message) override;
  void close(int id) override;
  int open_udp_listener(int port) override;
  bool send_broadcast(int port, std::string_view datagram) override;
  int local_port(int id) const override;
  void set_connect_timeout_ms(int ms) override { settings_.connect_timeout_ms = ms; }
  void set_server_timeout_ms(int ms) override { settings_.server_timeout_ms = ms; }
  void poll(std::vector<NetEvent>& out) override;

  // --- commands for tests
  // While on, sends on `socket` fail as a broken connection's would.
  void fail_sends(int socket, bool on);
  // While on, nothing `socket` sends leaves it: it waits, unsent (the peer
  // reads nothing), until the hold ends.
  void hold(int socket, bool on);
  // Breaks a connection as a lost network would: what is in flight is lost
  // and both ends report the end at their next poll.
  void break_connection(int socket);
  // Bytes written on the wire as they are, with no length before them, so
  // the peer's framing meets them as it finds them.
  bool send_unframed(int socket, std::string_view bytes);
  // Bytes queued on a connection and not yet gone out; -1 for an unknown id.
  long long unsent(int socket) const;

 private:
  friend class MemoryLan;
  struct Pipe {
    std::string bytes;
    bool closed = false;  // the writer ended: the reader gets the end after the bytes
    bool cut = false;     // broken: the bytes are lost and the end comes at once
  };
  struct Wire {
    Pipe to_server, to_client;
  };
  struct Conn {
    explicit Conn(const NetSettings& s) : stream(s) {}
    enum class State { connecting, open, closing } state = State::connecting;
    int server = -1;  // the server that accepted it; -1 for a client socket
    double since = 0;  // the connect's start, or the close's
    std::string peer_ip;
    int peer_port = 0;
    int port = 0;  // its own
    std::shared_ptr<Wire> wire;
    Pipe* out = nullptr;
    Pipe* in = nullptr;
    FramedStream stream;
    bool held = false, failing = false;
  };
  struct Accept {
    std::shared_ptr<Wire> wire;
    std::string ip;
    int port = 0;
  };
  struct Server {
    int port = 0;
    int max_connections = 0;
    std::vector<Accept> waiting;
  };
  struct Datagram {
    std::string ip;
    int port = 0;
    std::string bytes;
  };
  struct Listener {
    int port = 0;
    std::deque<Datagram> got;
  };

  bool can_bind(const char* what, int port) const;
  void start_connect(int id, Conn& c, double now, std::vector<NetEvent>& out, bool& gone);
  void accept_waiting(int id, Server& s, std::vector<NetEvent>& out);
  // Handles one open connection's input; true when it has ended.
  bool read_input(int id, Conn& c, std::vector<NetEvent>& out);
  void flush(Conn& c, double now);
  void end(int id, Conn& c, std::vector<NetEvent>& out);
  static void cut(Conn& c);
  int connections_of(int server) const;

  const Clock& clock_;
  NetSettings settings_;
  std::unique_ptr<MemoryLan> own_lan_;
  MemoryLan* lan_;
  std::string address_ = "127.0.0.1";
  int next_id_ = 0;
  int datagram_port_ = 0;
  std::map<int, Server> servers_;
  std::map<int, std::unique_ptr<Conn>> conns_;
  std::map<int, Listener> listeners_;
};

}  // namespace vpet
