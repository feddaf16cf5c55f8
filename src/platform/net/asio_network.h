#pragma once
#include <memory>

#include "platform/clock.h"
#include "platform/network.h"

namespace vpet {

// The device's LAN sockets, on standalone Asio. Nothing blocks and no
// thread runs: every socket moves only inside poll(). Time-outs are read
// from the clock it is given (its monotonic time).
class AsioNetwork final : public Network {
 public:
  explicit AsioNetwork(const Clock& clock, NetSettings settings = {});
  // What is still queued gets one last try to go out; then every socket closes.
  ~AsioNetwork() override;
  AsioNetwork(const AsioNetwork&) = delete;
  AsioNetwork& operator=(const AsioNetwork&) = delete;

  NetSettings& settings();

  int open_server(int port, int max_connections) override;
  int connect(const std::string& ip, int port) override;
  bool send(int socket, std::string_view message) override;
  void close(int id) override;
  int open_udp_listener(int port) override;
  bool send_broadcast(int port, std::string_view datagram) override;
  int local_port(int id) const override;
  void set_connect_timeout_ms(int ms) override;
  void set_server_timeout_ms(int ms) override;
  void poll(std::vector<NetEvent>& out) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vpet
