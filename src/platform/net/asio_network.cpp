/*
 * Runs TCP servers, TCP clients, UDP listeners and a broadcast socket on one Asio context. A poll
 * first starts the accepts, reads, writes and receives that are not yet under way, then runs the
 * handlers that are ready, and only then turns what they left behind into events. Handlers emit no
 * events themselves: they store bytes, errors and flags in the records for the reporting pass. A
 * connection moves from connecting to open to closing, and poll erases its record after the pass
 * that finishes it.
 */
#include "platform/net/asio_network.h"

#include <algorithm>
#include <array>
#include <asio/buffer.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ip/udp.hpp>
#include <deque>
#include <exception>
#include <map>
#include <optional>

#include "platform/log.h"
#include "platform/net_framing.h"

namespace vpet {

using asio::ip::tcp;
using asio::ip::udp;

namespace {

std::string place_text(const std::string& ip, int port) { return shown_address(ip) + ":" + std::to_string(port); }

// Port 0 passes, so a server or listener can let the system pick a free port, which local_port
// then tells; connect and send_broadcast refuse 0 themselves.
bool valid_port(int port) { return port >= 0 && port <= 65535; }

// Accepted connections waiting for the next poll; past this the server
// accepts no more until then, and the rest wait in the backlog.
constexpr std::size_t accepts_per_poll = 64;

}  // namespace

// Handlers run only inside poll() (the context is run nowhere else), so
// they may touch the implementation; each holds its socket's record alive
// until it has run or the context is gone.
struct AsioNetwork::Impl {
  struct Conn {
    Conn(asio::io_context& io, const NetSettings& s) : sock(io), stream(s) {}
    // An accepted socket starts as open. A client socket opens only when report_connecting has
    // reported the success, so its connect_result comes before any data.
    enum class State { connecting, open, closing } state = State::connecting;
    tcp::socket sock;
    int server = -1;  // the server that accepted it; -1 for a client socket
    // In the clock's seconds, while the settings count milliseconds: with a time-out of 3000, a
    // start at 10.0 runs out at 13.0.
    double since = 0;  // the connect's start, or the close's
    std::string peer_ip;
    int peer_port = 0;
    FramedStream stream;
    // Filled by the pending read, so it lives in the record, which the handler keeps alive, and
    // not on a stack.
    std::array<char, 4096> in{};
    // The bytes of the write under way, copied: the stream's own may move.
    std::string writing_bytes;
    // At most one read and one write are pending per socket: a second read would share `in`, and a
    // second write would replace `writing_bytes` under the first.
    bool reading = false, writing = false;
    bool connect_done = false;
    asio::error_code connect_error;
    bool bad_target = false;  // not an IPv4 literal and port: never tried
    bool eof = false;     // the peer ended its output
    bool failed = false;  // reading or writing failed: nothing more goes either way
    bool shut = false;    // closing: the output is out and our end is shut
  };
  struct Server {
    explicit Server(asio::io_context& io) : acc(io) {}
    tcp::acceptor acc;
    int max_connections = 0;
    bool accepting = false;
    std::deque<tcp::socket> accepted;
  };
  struct Datagram {
    std::string ip;
    int port = 0;
    std::string bytes;
  };
  // `in` and `from` belong to the pending receive until its handler has run, so only one receive
  // may be under way.
  struct Listener {
    explicit Listener(asio::io_context& io) : sock(io) {}
    udp::socket sock;
    bool receiving = false;
    std::array<char, 2048> in{};
    udp::endpoint from;
    std::deque<Datagram> got;
  };

  Impl(const Clock& c, NetSettings s) : clock(c), settings(std::move(s)), broadcaster(io) {}

  // Declared first, so it goes last: handlers still queued in it keep
  // the records they hold alive until then.
  asio::io_context io;
  // Kept by reference: the clock must outlive the network.
  const Clock& clock;
  // The time-outs are read from here at each check, so a change also applies to connects and
  // closes already under way.
  NetSettings settings;
  // Shared by servers, connections and listeners and only counted up, so an id is in at most one
  // of the three maps and an old id finds nothing instead of a newer socket.
  int next_id = 0;
  std::map<int, std::shared_ptr<Server>> servers;
  std::map<int, std::shared_ptr<Conn>> conns;
  std::map<int, std::shared_ptr<Listener>> listeners;
  // Opened by the first send_broadcast and kept open after that. It is built from `io`, which must
  // therefore stay declared before it.
  udp::socket broadcaster;

  // Answers nothing once the reason is logged, which the open calls turn into -1; `what` is only
  // the noun for the log line.
  std::optional<asio::ip::address_v4> bind_address(const char* what, int port) const {
    const auto b = parse_ipv4(settings.bind_address);
    if (!b) {
      log_line(std::string("network: cannot open a ") + what + ": the bind address " +
               shown_address(settings.bind_address) + " is not an IPv4 address");
      return std::nullopt;
    }
    if (!valid_port(port)) {
      log_line(std::string("network: cannot open a ") + what + " on port " + std::to_string(port));
      return std::nullopt;
    }
    return asio::ip::address_v4(*b);
  }

  // --- starting the I/O

  void accept(const std::shared_ptr<Server>& s) {
    // The handler calls accept again, so one poll can take a run of connections. When the chain
    // stops at a full queue, report_accepts empties it and the following poll starts the chain
    // anew.
    if (s->accepting || s->accepted.size() >= accepts_per_poll || !s->acc.is_open()) return;
    s->accepting = true;
    s->acc.async_accept([this, s](const asio::error_code& ec, tcp::socket sock) {
      s->accepting = false;
      if (ec) {
        if (ec != asio::error::operation_aborted && s->acc.is_open())
          log_line("network: accepting a connection failed: " + ec.message());
        // No new accept from here: a lasting error, such as too many open files, could keep
        // io.poll busy without end. The next poll tries again.
        return;
      }
      s->accepted.push_back(std::move(sock));
      accept(s);
    });
  }

  void read(const std::shared_ptr<Conn>& c) {
    if (c->reading || c->eof || c->failed || c->state == Conn::State::connecting) return;
    // A closing connection reads only to see the peer's end; what it reads is dropped.
    const std::size_t room = c->state == Conn::State::open ? c->stream.input_room() : c->in.size();
    // With no room the bytes stay in the system's buffer, and TCP slows the peer down until take()
    // has made room.
    if (room == 0) return;
    c->reading = true;
    // Asks for no more than the room, so the stream's unread input cannot pass its cap: a room of
    // 1000 asks for 1000 bytes, a room of 9000 for 4096.
    c->sock.async_read_some(asio::buffer(c->in.data(), std::min(room, c->in.size())),
                            [this, c](const asio::error_code& ec, std::size_t n) {
                              c->reading = false;
                              if (ec == asio::error::eof) {
                                // Only noted here. Whole messages that arrived before the end are
                                // still delivered by report_open, and the disconnect follows them.
                                c->eof = true;
                              } else if (ec) {
                                if (!c->failed && ec != asio::error::operation_aborted &&
                                    c->state == Conn::State::open)
                                  log_line("network: reading from " + place_text(c->peer_ip, c->peer_port) +
                                           " failed: " + ec.message());
                                c->failed = true;
                              } else if (c->state == Conn::State::open) {
                                // The state is checked again because close() may have come after
                                // the read was started; then the bytes are dropped and the next
                                // poll reads on.
                                c->stream.received(c->in.data(), n);
                                read(c);
                              }
                            });
  }

  void write(const std::shared_ptr<Conn>& c) {
    if (c->writing || c->failed || c->shut || c->stream.unsent() == 0 || c->state == Conn::State::connecting) return;
    c->writing = true;
    c->writing_bytes.assign(c->stream.unsent_data(), std::min<std::size_t>(c->stream.unsent(), 16384));
    c->sock.async_write_some(asio::buffer(c->writing_bytes), [this, c](const asio::error_code& ec, std::size_t n) {
      c->writing = false;
      if (ec) {
        if (!c->failed && ec != asio::error::operation_aborted)
          log_line("network: sending to " + place_text(c->peer_ip, c->peer_port) + " failed: " + ec.message());
        c->failed = true;
        return;
      }
      // The socket may take fewer bytes than it was offered. Only the n that went out are dropped,
      // and the next write starts with the rest.
      c->stream.sent(n, clock.monotonic());
      write(c);
    });
  }

  void receive(const std::shared_ptr<Listener>& l) {
    // Stops once a poll's worth of datagrams waits. The max() comes before the cast, since a
    // negative setting would otherwise become a huge limit.
    if (l->receiving || !l->sock.is_open() || l->got.size() >= std::size_t(std::max(settings.messages_per_poll, 1)))
      return;
    l->receiving = true;
    l->sock.async_receive_from(asio::buffer(l->in), l->from, [this, l](const asio::error_code& ec, std::size_t n) {
      l->receiving = false;
      if (ec) {
        if (ec != asio::error::operation_aborted && l->sock.is_open())
          log_line("network: receiving a datagram failed: " + ec.message());
        return;
      }
      const std::string ip = l->from.address().to_string();
      if (n > settings.max_message) {
        log_line("network: a datagram of " + std::to_string(n) + " bytes from " + shown_address(ip) +
                 " is longer than the largest message; dropped");
      } else {
        l->got.push_back({ip, l->from.port(), std::string(l->in.data(), n)});
      }
      receive(l);
    });
  }

  // --- ending

  static void shut_down(Conn& c) {
    // Ends only our sending side, so the peer's last bytes and its end can still be read. `shut`
    // is set even on an error, as a second attempt would not help.
    asio::error_code ignored;
    c.sock.shutdown(tcp::socket::shutdown_send, ignored);
    c.shut = true;
  }

  static void close_socket(Conn& c) {
    asio::error_code ignored;
    // Pending operations are cancelled, yet their handlers still run in a later poll with
    // operation_aborted, and hold the record until then.
    c.sock.close(ignored);
  }

  // Only marks the connection; report_closing does the work over the next polls and counts its
  // time-out from `since`.
  void begin_close(Conn& c) {
    c.state = Conn::State::closing;
    c.since = clock.monotonic();
  }

  // --- reporting

  void report_accepts(int id, Server& s, std::vector<NetEvent>& out) {
    while (!s.accepted.empty()) {
      tcp::socket sock = std::move(s.accepted.front());
      s.accepted.pop_front();
      asio::error_code ec;
      const tcp::endpoint peer = sock.remote_endpoint(ec);
      if (ec) continue;  // gone before it was seen
      const std::string ip = peer.address().to_string();
      // Counted anew for each socket, as every one taken in adds to `conns`. Only open connections
      // hold a place: with a maximum of 2 and two open a third is turned away, but once one of
      // them is closing it gets in.
      const int open = int(std::count_if(conns.begin(), conns.end(), [&](const auto& kv) {
        return kv.second->server == id && kv.second->state == Conn::State::open;
      }));
      if (open >= s.max_connections) {
        log_line("network: server " + std::to_string(id) + " is full; the connection from " +
                 place_text(ip, peer.port()) + " is closed");
        sock.close(ec);
        continue;
      }
      // Turns off Nagle's algorithm, which would hold small messages back while earlier ones are
      // unacknowledged.
      sock.set_option(tcp::no_delay(true), ec);
      auto c = std::make_shared<Conn>(io, settings);
      c->sock = std::move(sock);
      c->state = Conn::State::open;
      c->server = id;
      c->peer_ip = ip;
      c->peer_port = peer.port();
      const int cid = next_id++;
      // Added before poll walks the connections, so the connect event precedes any data from this
      // socket; its first read starts with the next poll.
      conns[cid] = c;
      out.push_back(net_event(NetEventType::connect, id, cid, ip, peer.port()));
    }
  }

  // True when the record is done with.
  bool report_connecting(int id, Conn& c, double now, std::vector<NetEvent>& out) {
    NetEvent e = net_event(NetEventType::connect_result, id, id, c.peer_ip, c.peer_port);
    // Success is looked at before the time-out, so a connect that finished in this very poll
    // counts even when its time is up.
    if (c.connect_done && !c.connect_error) {
      asio::error_code ec;
      c.sock.set_option(tcp::no_delay(true), ec);
      c.state = Conn::State::open;
      e.succeeded = true;
      out.push_back(std::move(e));
      return false;
    }
    if (c.bad_target) {
      log_line("network: cannot connect to " + place_text(c.peer_ip, c.peer_port) + ": not an IPv4 address and port");
    } else if (c.connect_done) {
      log_line("network: connect to " + place_text(c.peer_ip, c.peer_port) + " failed: " + c.connect_error.message());
    } else if ((now - c.since) * 1000.0 >= double(settings.connect_timeout_ms)) {
      log_line("network: connect to " + place_text(c.peer_ip, c.peer_port) + " timed out");
      // The pending connect then ends with operation_aborted, which its handler ignores.
      close_socket(c);
    } else {
      return false;
    }
    // A bad target, a refused connect and a time-out all end here: one connect_result that is not
    // marked as succeeded, and the record is erased.
    out.push_back(std::move(e));
    return true;
  }

  bool report_open(int id, Conn& c, std::vector<NetEvent>& out) {
    // A failed connection is treated like one the peer ended: messages already received go out
    // first, over several polls if need be, then the disconnect.
    if (report_messages(c.stream, id, c.server, c.peer_ip, c.peer_port, c.eof || c.failed, out) ==
        StreamReport::open)
      return false;
    close_socket(c);
    return true;
  }

  // A closing connection sends what it has, shuts its end, waits for the
  // peer's, all within the server time-out.
  bool report_closing(int id, Conn& c, double now) {
    // Waits for a write under way, whose bytes count as unsent until its handler has run. After a
    // failure the unsent bytes can no longer go, so they are not waited for.
    if (!c.shut && !c.writing && (c.stream.unsent() == 0 || c.failed)) shut_down(c);
    // Closing a TCP socket that has unread input can reset the connection and cost the peer our
    // last bytes, hence the wait for its end. No event is reported here, since the close was asked
    // for on this side.
    if (c.shut && (c.eof || c.failed) && !c.writing) {
      close_socket(c);
      return true;
    }
    if ((now - c.since) * 1000.0 >= double(settings.server_timeout_ms)) {
      if (c.stream.unsent() > 0)
        log_line("network: socket " + std::to_string(id) + " could not send its last " +
                 std::to_string(c.stream.unsent()) + " bytes; the connection is cut");
      close_socket(c);
      return true;
    }
    return false;
  }

  void report_datagrams(int id, Listener& l, std::vector<NetEvent>& out) {
    for (int n = 0; n < settings.messages_per_poll && !l.got.empty(); ++n) {
      Datagram& d = l.got.front();
      NetEvent e = net_event(NetEventType::data, id, id, d.ip, d.port);
      e.buffer = std::move(d.bytes);
      out.push_back(std::move(e));
      // `d` refers into the queue, so the entry is popped only after its bytes are moved out.
      l.got.pop_front();
    }
  }

  void poll(std::vector<NetEvent>& out) {
    // send() only queues, and a chain of handlers stops when it has nothing to do, so each poll
    // has to start the I/O again.
    for (auto& [id, c] : conns) {
      write(c);
      read(c);
    }
    for (auto& [id, s] : servers) accept(s);
    for (auto& [id, l] : listeners) receive(l);
    // A context that ran out of work counts as stopped, and poll() would return without running a
    // handler until it is restarted.
    io.restart();
    try {
      io.poll();
    } catch (const std::exception& e) {
      // No exception crosses a step; what the handler was doing is lost.
      log_line(std::string("network: ") + e.what());
    }

    const double now = clock.monotonic();
    for (auto& [id, s] : servers) report_accepts(id, *s, out);
    // Erasing inside the loop would invalidate the iterator it stands on, so finished ids are
    // gathered and erased afterwards.
    std::vector<int> done;
    for (auto& [id, c] : conns) {
      bool gone = false;
      switch (c->state) {
        case Conn::State::connecting:
          gone = report_connecting(id, *c, now, out);
          break;
        case Conn::State::open:
          gone = report_open(id, *c, out);
          break;
        case Conn::State::closing:
          gone = report_closing(id, *c, now);
          break;
      }
      if (gone) done.push_back(id);
    }
    for (int id : done) conns.erase(id);
    for (auto& [id, l] : listeners) report_datagrams(id, *l, out);
  }
};

AsioNetwork::AsioNetwork(const Clock& clock, NetSettings settings)
    : impl_(std::make_unique<Impl>(clock, std::move(settings))) {}

AsioNetwork::~AsioNetwork() {
  // One last try, without waiting, so a peer told to leave hears it.
  for (auto& [id, c] : impl_->conns) {
    if (c->state == Impl::Conn::State::connecting) continue;
    asio::error_code ec;
    // While a write is pending its bytes are still the front of the unsent data, so writing here
    // could send them twice.
    if (!c->writing && !c->failed && c->stream.unsent() > 0) {
      // Non-blocking, so a peer that does not read cannot hold up the destructor; what does not
      // fit is lost.
      c->sock.non_blocking(true, ec);
      if (!ec) c->sock.write_some(asio::buffer(c->stream.unsent_data(), c->stream.unsent()), ec);
    }
    c->sock.shutdown(tcp::socket::shutdown_send, ec);
    c->sock.close(ec);
  }
}

NetSettings& AsioNetwork::settings() { return impl_->settings; }

int AsioNetwork::open_server(int port, int max_connections) {
  const auto address = impl_->bind_address("server", port);
  if (!address) return -1;
  auto s = std::make_shared<Impl::Server>(impl_->io);
  asio::error_code ec;
  const tcp::endpoint at(*address, std::uint16_t(port));
  s->acc.open(at.protocol(), ec);
  // Lets a server return to its port while old connections linger in TIME_WAIT; it has to be set
  // before bind. Each step runs only if the ones before it succeeded, so `ec` keeps the first
  // failure.
  if (!ec) s->acc.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) s->acc.bind(at, ec);
  if (!ec) s->acc.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    log_line("network: cannot open a server on " + place_text(impl_->settings.bind_address, port) + ": " +
             ec.message());
    return -1;
  }
  s->max_connections = max_connections;
  const int id = impl_->next_id++;
  impl_->servers[id] = s;
  impl_->accept(s);
  return id;
}

// Answers an id even for a bad target; success or failure arrives later as a connect_result event.
int AsioNetwork::connect(const std::string& ip, int port) {
  auto c = std::make_shared<Impl::Conn>(impl_->io, impl_->settings);
  c->since = impl_->clock.monotonic();
  c->peer_ip = ip;
  c->peer_port = port;
  const int id = impl_->next_id++;
  impl_->conns[id] = c;
  const auto b = parse_ipv4(ip);
  if (!b || !valid_port(port) || port == 0) {
    // Reported at the next poll, as every connect result is.
    c->connect_done = true;
    c->connect_error = asio::error::invalid_argument;
    c->bad_target = true;
    return id;
  }
  c->sock.async_connect(tcp::endpoint(asio::ip::address_v4(*b), std::uint16_t(port)),
                        [c](const asio::error_code& ec) {
                          // close() or the time-out has closed the socket, and the record is
                          // already out of the map.
                          if (ec == asio::error::operation_aborted) return;
                          c->connect_done = true;
                          c->connect_error = ec;
                        });
  return id;
}

bool AsioNetwork::send(int socket, std::string_view message) {
  auto it = impl_->conns.find(socket);
  // True means queued, not delivered: the bytes leave during a poll. A failed connection refuses
  // at once, even before its disconnect is reported.
  if (it == impl_->conns.end() || it->second->state != Impl::Conn::State::open || it->second->failed) return false;
  return queue_or_log(it->second->stream, socket, message, impl_->clock.monotonic());
}

void AsioNetwork::close(int id) {
  asio::error_code ignored;
  if (auto s = impl_->servers.find(id); s != impl_->servers.end()) {
    s->second->acc.close(ignored);
    // These were never reported, so they are dropped without an event. Connections already
    // reported still send what they have queued, through begin_close.
    s->second->accepted.clear();
    impl_->servers.erase(s);
    for (auto& [cid, c] : impl_->conns)
      if (c->server == id && c->state == Impl::Conn::State::open) impl_->begin_close(*c);
    return;
  }
  if (auto l = impl_->listeners.find(id); l != impl_->listeners.end()) {
    l->second->sock.close(ignored);
    impl_->listeners.erase(l);
    return;
  }
  auto it = impl_->conns.find(id);
  if (it == impl_->conns.end()) return;
  if (it->second->state == Impl::Conn::State::connecting) {
    // A connect given up this way gets no connect_result. An open connection closes in steps, and
    // one already closing is left alone, so its time-out does not start over.
    it->second->sock.close(ignored);
    impl_->conns.erase(it);
  } else if (it->second->state == Impl::Conn::State::open) {
    impl_->begin_close(*it->second);
  }
}

int AsioNetwork::open_udp_listener(int port) {
  const auto address = impl_->bind_address("listener", port);
  if (!address) return -1;
  auto l = std::make_shared<Impl::Listener>(impl_->io);
  asio::error_code ec;
  const udp::endpoint at(*address, std::uint16_t(port));
  l->sock.open(at.protocol(), ec);
  // Several games on one device may listen on the same port.
  if (!ec) l->sock.set_option(udp::socket::reuse_address(true), ec);
  if (!ec) l->sock.bind(at, ec);
  if (ec) {
    log_line("network: cannot open a listener on " + place_text(impl_->settings.bind_address, port) + ": " +
             ec.message());
    return -1;
  }
  const int id = impl_->next_id++;
  impl_->listeners[id] = l;
  impl_->receive(l);
  return id;
}

bool AsioNetwork::send_broadcast(int port, std::string_view datagram) {
  const auto to = parse_ipv4(impl_->settings.broadcast_address);
  if (!to || !valid_port(port) || port == 0) {
    log_line("network: cannot broadcast to " + place_text(impl_->settings.broadcast_address, port));
    return false;
  }
  if (datagram.size() > impl_->settings.max_message) {
    log_line("network: a datagram of " + std::to_string(datagram.size()) + " bytes is longer than the largest message");
    return false;
  }
  asio::error_code ec;
  udp::socket& b = impl_->broadcaster;
  if (!b.is_open()) {
    b.open(udp::v4(), ec);
    // Without this option the system refuses to send to a broadcast address.
    if (!ec) b.set_option(udp::socket::broadcast(true), ec);
    if (!ec) b.non_blocking(true, ec);
    if (ec) {
      log_line("network: cannot open the broadcast socket: " + ec.message());
      // Closed again so that is_open() stays false and the next call starts from scratch; a
      // half-prepared socket would pass for a ready one.
      b.close(ec);
      return false;
    }
  }
  // Goes out at once instead of waiting for a poll; if the system has no room, the non-blocking
  // socket gives an error and the datagram is not sent.
  b.send_to(asio::buffer(datagram.data(), datagram.size()),
            udp::endpoint(asio::ip::address_v4(*to), std::uint16_t(port)), 0, ec);
  if (ec) {
    log_line("network: broadcasting to " + place_text(impl_->settings.broadcast_address, port) +
             " failed: " + ec.message());
    return false;
  }
  return true;
}

int AsioNetwork::local_port(int id) const {
  asio::error_code ec;
  if (auto s = impl_->servers.find(id); s != impl_->servers.end()) {
    const auto at = s->second->acc.local_endpoint(ec);
    return ec ? -1 : int(at.port());
  }
  if (auto l = impl_->listeners.find(id); l != impl_->listeners.end()) {
    const auto at = l->second->sock.local_endpoint(ec);
    return ec ? -1 : int(at.port());
  }
  // A socket still connecting answers -1, just like an unknown id.
  if (auto c = impl_->conns.find(id); c != impl_->conns.end() && c->second->state != Impl::Conn::State::connecting) {
    const auto at = c->second->sock.local_endpoint(ec);
    return ec ? -1 : int(at.port());
  }
  return -1;
}

void AsioNetwork::set_connect_timeout_ms(int ms) { impl_->settings.connect_timeout_ms = ms; }
void AsioNetwork::set_server_timeout_ms(int ms) { impl_->settings.server_timeout_ms = ms; }

void AsioNetwork::poll(std::vector<NetEvent>& out) { impl_->poll(out); }

}  // namespace vpet
