/*
 * Joins MemoryNetwork objects in one process by passing bytes through shared in-memory pipes.
 * connect only files a request; the caller's poll settles it and leaves an Accept with the
 * listening server, whose own poll turns that into a second Conn on the same Wire, so one side's
 * out pipe is the other's in pipe. send fills a Conn's stream, and poll moves it to the pipe and
 * reads what the peer wrote. Servers, listeners and connections take their ids from one counter,
 * so an id names one of them at most.
 */
#include "platform/headless/memory_network.h"

#include <algorithm>

#include "platform/log.h"

namespace vpet {

namespace {
std::string place_text(const std::string& ip, int port) { return shown_address(ip) + ":" + std::to_string(port); }

// Accepts 0, which asks for a free port when binding; code that needs a real destination rejects 0
// itself.
bool valid_port(int port) { return port >= 0 && port <= 65535; }
}  // namespace

// --- the lan

MemoryLan::~MemoryLan() {
  // Networks that outlive their lan would point nowhere: tell them it is gone.
  for (MemoryNetwork* n : members_) n->lan_ = nullptr;
}

void MemoryLan::set_connect_answer(const std::string& ip, int port, Answer answer) {
  // Replaces an earlier answer for the same place. start_connect looks it up at every poll, so a
  // change also decides connects that are already waiting.
  answers_[{ip, port}] = answer;
}

bool MemoryLan::in_use(const Place& p) const { return tcp_.count(p) != 0 || udp_.count(p) != 0; }

int MemoryLan::free_port(const std::string& ip) {
  // One full turn of the range 49152..65535, which holds 16384 ports. The search resumes where the
  // last one stopped, so a port just given up is not handed out again at once; after 65535 it
  // wraps to 49152. When every port is taken the result is -1.
  for (int tries = 0; tries < 16384; ++tries) {
    const int port = next_port_;
    next_port_ = next_port_ >= 65535 ? 49152 : next_port_ + 1;
    if (!in_use({ip, port})) return port;
  }
  return -1;
}

void MemoryLan::forget(MemoryNetwork* net) {
  // Drops every place the network listens on, so no later connect or broadcast follows a pointer
  // to a network that has left.
  std::erase_if(tcp_, [&](const auto& kv) { return kv.second.net == net; });
  std::erase_if(udp_, [&](const auto& kv) { return kv.second.net == net; });
  std::erase(members_, net);
}

// --- one network

MemoryNetwork::MemoryNetwork(const Clock& clock, NetSettings settings)
    : clock_(clock), settings_(std::move(settings)), own_lan_(std::make_unique<MemoryLan>()), lan_(own_lan_.get()) {
  // Membership lets the lan's destructor clear lan_ here.
  lan_->members_.push_back(this);
}

MemoryNetwork::~MemoryNetwork() {
  // The peers see each connection end, as when a game quits.
  for (auto& [id, c] : conns_) {
    // A Conn still connecting has no pipes yet. The Wire is shared, so the peer can read the bytes
    // already in it and then this end mark.
    if (c->out) c->out->closed = true;
  }
  for (auto& [id, s] : servers_) {
    // These clients already count themselves as connected, though no Conn was made for them here;
    // the cut makes their next poll report the end.
    for (Accept& a : s.waiting) a.wire->to_client.cut = true;
  }
  if (lan_) lan_->forget(this);
}

bool MemoryNetwork::join(MemoryLan& lan, const std::string& address) {
  // Places in the lan's maps are keyed by this network's address, so open sockets would stay filed
  // under the old one.
  if (!servers_.empty() || !conns_.empty() || !listeners_.empty()) {
    log_line("network: cannot move to another lan while sockets are open");
    return false;
  }
  if (!parse_ipv4(address)) {
    log_line("network: " + shown_address(address) + " is not an IPv4 address; staying at " + address_);
    return false;
  }
  // Has to come before own_lan_.reset() below: a lan being destroyed nulls lan_ in its members,
  // which would wipe out the pointer to the new lan.
  if (lan_) lan_->forget(this);
  lan_ = &lan;
  lan_->members_.push_back(this);
  address_ = address;
  own_lan_.reset();
  return true;
}

bool MemoryNetwork::can_bind(const char* what, int port) const {
  if (!lan_) {
    log_line(std::string("network: no lan; cannot open a ") + what);
    return false;
  }
  // The settings may name one address to bind to; it has to be the one this network holds on the
  // lan, unless it is the wildcard.
  if (settings_.bind_address != "0.0.0.0" && settings_.bind_address != address_) {
    log_line(std::string("network: cannot open a ") + what + " on " +
             place_text(settings_.bind_address, port) + ": not an address of this device");
    return false;
  }
  if (!valid_port(port)) {
    log_line(std::string("network: cannot open a ") + what + " on port " + std::to_string(port));
    return false;
  }
  return true;
}

int MemoryNetwork::open_server(int port, int max_connections) {
  if (!can_bind("server", port)) return -1;
  // Port 0 is resolved first, so the check below and local_port see the real number. A failed
  // search gives -1 and is refused there. That check looks at TCP places only, so a listener may
  // hold the same number.
  if (port == 0) port = lan_->free_port(address_);
  if (port < 0 || lan_->tcp_.count({address_, port})) {
    log_line("network: cannot open a server on " + place_text(address_, port) + ": the port is in use");
    return -1;
  }
  const int id = next_id_++;
  lan_->tcp_[{address_, port}] = {this, id};
  Server& s = servers_[id];
  s.port = port;
  s.max_connections = max_connections;
  return id;
}

int MemoryNetwork::connect(const std::string& ip, int port) {
  const int id = next_id_++;
  auto c = std::make_unique<Conn>(settings_);
  // Nothing is checked yet: even a bad address gets an id, and the failure arrives as a
  // connect_result event from poll. The connect time-out counts from here.
  c->since = clock_.monotonic();
  c->peer_ip = ip;
  c->peer_port = port;
  conns_[id] = std::move(c);
  return id;
}

bool MemoryNetwork::send(int socket, std::string_view message) {
  auto it = conns_.find(socket);
  if (it == conns_.end() || it->second->state != Conn::State::open) return false;
  Conn& c = *it->second;
  if (c.failing || c.out->cut || c.out->closed) return false;
  // The message only joins the stream's queue here; flush puts the bytes on the wire during poll.
  return queue_or_log(c.stream, socket, message, clock_.monotonic());
}

void MemoryNetwork::close(int id) {
  if (auto s = servers_.find(id); s != servers_.end()) {
    // Not yet accepted, so there is no Conn to close; cutting the pipe is what tells the client.
    for (Accept& a : s->second.waiting) a.wire->to_client.cut = true;
    if (lan_) std::erase_if(lan_->tcp_, [&](const auto& kv) { return kv.second.net == this && kv.second.id == id; });
    servers_.erase(s);
    // Connections the server accepted end with it, but go through closing, so poll can still send
    // their queued output. One that is closing already keeps its earlier start time.
    for (auto& [cid, c] : conns_) {
      if (c->server == id && c->state == Conn::State::open) {
        c->state = Conn::State::closing;
        c->since = clock_.monotonic();
      }
    }
    return;
  }
  if (auto l = listeners_.find(id); l != listeners_.end()) {
    // Matched by network and id, not by place, because other listeners may share the port.
    if (lan_) std::erase_if(lan_->udp_, [&](const auto& kv) { return kv.second.net == this && kv.second.id == id; });
    listeners_.erase(l);
    return;
  }
  auto it = conns_.find(id);
  if (it == conns_.end()) return;
  Conn& c = *it->second;
  if (c.state == Conn::State::connecting) {
    // No peer knows of it yet, so it goes at once and no connect_result follows.
    conns_.erase(it);
  } else if (c.state == Conn::State::open) {
    // Only marked: poll erases it once its output has gone or the time-out passes, and reports no
    // disconnect for a socket closed on this side.
    c.state = Conn::State::closing;
    c.since = clock_.monotonic();
  }
}

int MemoryNetwork::open_udp_listener(int port) {
  if (!can_bind("listener", port)) return -1;
  if (port == 0) port = lan_->free_port(address_);
  if (port < 0) {
    log_line("network: no free port for a listener");
    return -1;
  }
  const int id = next_id_++;
  // Several listeners may share a port, as the real ones reuse the address.
  lan_->udp_.insert({{address_, port}, {this, id}});
  listeners_[id].port = port;
  return id;
}

bool MemoryNetwork::send_broadcast(int port, std::string_view datagram) {
  if (!lan_ || !valid_port(port) || port == 0) return false;
  if (datagram.size() > settings_.max_message) {
    log_line("network: a datagram of " + std::to_string(datagram.size()) + " bytes is too long to send");
    return false;
  }
  // The first datagram picks a source port and later ones reuse it, so receivers see the same
  // sender each time.
  if (datagram_port_ == 0) datagram_port_ = lan_->free_port(address_);
  // The broadcast address reaches every device on the lan; a plain address one device.
  const bool everyone = settings_.broadcast_address == "255.255.255.255";
  // Copies go straight into the listeners' queues, this network's own included, and come out at
  // each owner's next poll. The result is true even when nobody listens.
  for (auto& [place, l] : lan_->udp_) {
    if (place.second != port || (!everyone && place.first != settings_.broadcast_address)) continue;
    auto it = l.net->listeners_.find(l.id);
    if (it != l.net->listeners_.end()) it->second.got.push_back({address_, datagram_port_, std::string(datagram)});
  }
  return true;
}

int MemoryNetwork::local_port(int id) const {
  if (auto s = servers_.find(id); s != servers_.end()) return s->second.port;
  if (auto l = listeners_.find(id); l != listeners_.end()) return l->second.port;
  // A connecting socket has no port of its own until start_connect opens it.
  if (auto c = conns_.find(id); c != conns_.end() && c->second->state != Conn::State::connecting)
    return c->second->port;
  return -1;
}

// --- commands

void MemoryNetwork::fail_sends(int socket, bool on) {
  if (auto it = conns_.find(socket); it != conns_.end()) it->second->failing = on;
}

void MemoryNetwork::hold(int socket, bool on) {
  if (auto it = conns_.find(socket); it != conns_.end()) it->second->held = on;
}

void MemoryNetwork::break_connection(int socket) {
  // Without a wire, as while connecting, there is nothing to break.
  if (auto it = conns_.find(socket); it != conns_.end() && it->second->wire) cut(*it->second);
}

bool MemoryNetwork::send_unframed(int socket, std::string_view bytes) {
  auto it = conns_.find(socket);
  if (it == conns_.end() || it->second->state != Conn::State::open) return false;
  Pipe& p = *it->second->out;
  if (p.cut || p.closed) return false;
  // Goes past the stream, so it ignores a hold and lands ahead of messages still queued there.
  p.bytes.append(bytes);
  return true;
}

long long MemoryNetwork::unsent(int socket) const {
  auto it = conns_.find(socket);
  return it == conns_.end() ? -1 : (long long)it->second->stream.unsent();
}

// --- moving on

void MemoryNetwork::cut(Conn& c) {
  // Both directions, so each end finds its own in pipe cut whichever polls first.
  c.wire->to_server.cut = true;
  c.wire->to_client.cut = true;
}

int MemoryNetwork::connections_of(int server) const {
  return int(std::count_if(conns_.begin(), conns_.end(), [&](const auto& kv) {
    // Connections in closing are not counted, so they free their place under the server's limit
    // before they are erased.
    return kv.second->server == server && kv.second->state == Conn::State::open;
  }));
}

void MemoryNetwork::start_connect(int id, Conn& c, double now, std::vector<NetEvent>& out, bool& gone) {
  NetEvent e = net_event(NetEventType::connect_result, id, id, c.peer_ip, c.peer_port);
  // Set for the failing exits, each of which sends e as it is and has poll erase the socket. Only
  // a wait under silence and a success clear it.
  gone = true;
  const std::string where = place_text(c.peer_ip, c.peer_port);
  if (!parse_ipv4(c.peer_ip) || !valid_port(c.peer_port) || c.peer_port == 0) {
    log_line("network: cannot connect to " + where + ": not an IPv4 address and port");
    out.push_back(std::move(e));
    return;
  }
  if (!lan_) {
    log_line("network: cannot connect to " + where + ": no lan");
    out.push_back(std::move(e));
    return;
  }
  const MemoryLan::Place place{c.peer_ip, c.peer_port};
  auto answer = lan_->answers_.find(place);
  const MemoryLan::Answer a = answer == lan_->answers_.end() ? MemoryLan::Answer::listener : answer->second;
  if (a == MemoryLan::Answer::silence) {
    gone = false;
    // The clock is in seconds and the setting in milliseconds: with a limit of 5000, a connect 4.9
    // s old gives 4900 and waits on, and at 5 s it fails.
    if ((now - c.since) * 1000.0 < double(settings_.connect_timeout_ms)) return;
    gone = true;
    log_line("network: connect to " + where + " timed out");
    out.push_back(std::move(e));
    return;
  }
  auto l = lan_->tcp_.find(place);
  if (a == MemoryLan::Answer::refuse || l == lan_->tcp_.end()) {
    log_line("network: connect to " + where + " refused");
    out.push_back(std::move(e));
    return;
  }
  auto s = l->second.net->servers_.find(l->second.id);
  if (s == l->second.net->servers_.end()) {
    log_line("network: connect to " + where + " refused");
    out.push_back(std::move(e));
    return;
  }
  // The client is open from here on, before the server has polled. What it sends meanwhile waits
  // in to_server until the server accepts and reads.
  c.wire = std::make_shared<Wire>();
  c.out = &c.wire->to_server;
  c.in = &c.wire->to_client;
  c.port = lan_->free_port(address_);
  c.state = Conn::State::open;
  s->second.waiting.push_back({c.wire, address_, c.port});
  gone = false;
  e.succeeded = true;
  out.push_back(std::move(e));
}

void MemoryNetwork::accept_waiting(int id, Server& s, std::vector<NetEvent>& out) {
  std::vector<Accept> waiting;
  waiting.swap(s.waiting);
  for (Accept& a : waiting) {
    // The client broke off or was cut before being accepted, so the server hears nothing of it.
    if (a.wire->to_server.cut || a.wire->to_client.cut) continue;
    // Each acceptance adds to conns_, so the count rises within this loop: with a limit of 2 and
    // three waiting, two get in and the third is closed.
    if (connections_of(id) >= s.max_connections) {
      log_line("network: server " + std::to_string(id) + " is full; the connection from " + place_text(a.ip, a.port) +
               " is closed");
      a.wire->to_client.closed = true;
      continue;
    }
    const int cid = next_id_++;
    auto c = std::make_unique<Conn>(settings_);
    c->state = Conn::State::open;
    c->server = id;
    c->peer_ip = a.ip;
    c->peer_port = a.port;
    c->port = s.port;
    c->wire = a.wire;
    // The mirror of the client's side in start_connect: out and in are swapped.
    c->out = &a.wire->to_client;
    c->in = &a.wire->to_server;
    conns_[cid] = std::move(c);
    out.push_back(net_event(NetEventType::connect, id, cid, a.ip, a.port));
  }
}

void MemoryNetwork::flush(Conn& c, double now) {
  if (c.held || c.out->cut || c.out->closed || c.stream.unsent() == 0) return;
  // Kept in a variable because sent() changes what unsent() returns. Everything queued goes at
  // once; the pipe has no size limit.
  const std::size_t n = c.stream.unsent();
  c.out->bytes.append(c.stream.unsent_data(), n);
  c.stream.sent(n, now);
}

void MemoryNetwork::end(int id, Conn& c, std::vector<NetEvent>& out) {
  // An accepted connection is reported under its server's id, a client socket under its own.
  out.push_back(net_event(NetEventType::disconnect, c.server >= 0 ? c.server : id, id, c.peer_ip, c.peer_port));
}

bool MemoryNetwork::read_input(int id, Conn& c, std::vector<NetEvent>& out) {
  Pipe& in = *c.in;
  // Looked at before the bytes, so data still in a broken pipe is dropped.
  if (in.cut) {
    log_line("network: the connection on socket " + std::to_string(id) + " broke");
    // A server closing or quitting cuts only to_client, so the break is carried over to the other
    // direction here.
    c.out->cut = true;
    end(id, c, out);
    return true;
  }
  // Takes only what the stream has room for. With room for 1000 and 1500 bytes waiting, 500 stay
  // for the next poll, and the peer's end is held back until they too are read.
  const std::size_t n = std::min(c.stream.input_room(), in.bytes.size());
  if (n > 0) {
    c.stream.received(in.bytes.data(), n);
    in.bytes.erase(0, n);
  }
  switch (report_messages(c.stream, id, c.server, c.peer_ip, c.peer_port, in.closed && in.bytes.empty(), out)) {
    case StreamReport::open:
      return false;
    case StreamReport::bad_length:
      // Framing cannot be picked up again after a bad length, so the peer is cut off too and finds
      // out at its next poll.
      cut(c);
      return true;
    case StreamReport::ended:
      c.out->closed = true;
      return true;
  }
  return false;
}

void MemoryNetwork::poll(std::vector<NetEvent>& out) {
  const double now = clock_.monotonic();
  // Servers go first, so a connection accepted now is also read in this poll, after its connect
  // event.
  for (auto& [id, s] : servers_) accept_waiting(id, s, out);

  std::vector<int> gone;
  // Connections made here are ids above those walked, so the walk is fixed first.
  std::vector<int> ids;
  for (auto& kv : conns_) ids.push_back(kv.first);
  for (int id : ids) {
    Conn& c = *conns_.at(id);
    if (c.state == Conn::State::connecting) {
      bool ended = false;
      start_connect(id, c, now, out, ended);
      if (ended) gone.push_back(id);
      continue;
    }
    // Before the state is looked at, because a closing connection still has to send what it
    // queued.
    flush(c, now);
    if (c.state == Conn::State::open) {
      if (read_input(id, c, out)) gone.push_back(id);
      continue;
    }
    // Closing: done once the output is out, cut when it waits too long or the peer is gone.
    if (c.out->cut || c.in->cut || c.stream.unsent() == 0) {
      // The peer reads any bytes left in the pipe before this end; its share of the Wire keeps
      // them alive once the Conn is erased.
      c.out->closed = true;
      gone.push_back(id);
    } else if ((now - c.since) * 1000.0 >= double(settings_.server_timeout_ms)) {
      log_line("network: socket " + std::to_string(id) + " could not send its last " +
               std::to_string(c.stream.unsent()) + " bytes; the connection is cut");
      cut(c);
      gone.push_back(id);
    }
  }
  // Erased only after the walk, so that conns_.at() finds every id in the list.
  for (int id : gone) conns_.erase(id);

  for (auto& [id, l] : listeners_) {
    // Each listener hands over at most messages_per_poll datagrams, oldest first: at a limit of
    // 10, 25 queued ones take three polls.
    for (int n = 0; n < settings_.messages_per_poll && !l.got.empty(); ++n) {
      Datagram& d = l.got.front();
      NetEvent e = net_event(NetEventType::data, id, id, d.ip, d.port);
      e.buffer = std::move(d.bytes);
      out.push_back(std::move(e));
      // Last, because d refers to the element being removed.
      l.got.pop_front();
    }
  }
}

}  // namespace vpet
