#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/net/asio_network.h"

namespace nettest {

// The real network as the tests may use it: every address it would bind,
// connect or send to must lie in 127.0.0.0/8. Any other fails the test and
// is never handed on, so no test sends a byte off this machine.
class LoopbackOnly final : public vpet::Network {
 public:
  LoopbackOnly(const vpet::Clock& clock, vpet::NetSettings s) : inner_(clock, checked(std::move(s))) {}

  vpet::NetSettings& settings() { return inner_.settings(); }

  int open_server(int port, int max_connections) override {
    if (!allowed(settings().bind_address, "a server's bind address")) return -1;
    return inner_.open_server(port, max_connections);
  }
  int connect(const std::string& ip, int port) override {
    if (!allowed(ip, "a connect's target")) return -1;
    return inner_.connect(ip, port);
  }
  bool send(int socket, std::string_view message) override { return inner_.send(socket, message); }
  void close(int id) override { inner_.close(id); }
  int open_udp_listener(int port) override {
    if (!allowed(settings().bind_address, "a listener's bind address")) return -1;
    return inner_.open_udp_listener(port);
  }
  bool send_broadcast(int port, std::string_view datagram) override {
    if (!allowed(settings().broadcast_address, "the broadcast address")) return false;
    return inner_.send_broadcast(port, datagram);
  }
  int local_port(int id) const override { return inner_.local_port(id); }
  void set_connect_timeout_ms(int ms) override { inner_.set_connect_timeout_ms(ms); }
  void set_server_timeout_ms(int ms) override { inner_.set_server_timeout_ms(ms); }
  void poll(std::vector<vpet::NetEvent>& out) override { inner_.poll(out); }

  static bool allowed(const std::string& address, const char* what) {
    if (vpet::is_loopback_ipv4(address)) return true;
    ADD_FAILURE() << what << " " << address << " lies outside 127.0.0.0/8; network tests stay on loopback";
    return false;
  }

 private:
  static vpet::NetSettings checked(vpet::NetSettings s) {
    if (!allowed(s.bind_address, "the bind address")) s.bind_address = "127.0.0.1";
    if (!allowed(s.broadcast_address, "the broadcast address")) s.broadcast_address = "127.0.0.1";
    return s;
  }
  vpet::AsioNetwork inner_;
};

}  // namespace nettest
