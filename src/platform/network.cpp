/*
 * Answers networking calls for a game without a network, and parses and prints addresses. Opening
 * a server or listener fails at once with a log line, and sends just return false. A connect
 * instead hands out a fresh id and parks a failed result, which the next poll moves to the caller,
 * so the failure arrives as an event. The address helpers keep no state.
 */
#include "platform/network.h"

#include "platform/log.h"

namespace vpet {

int OfflineNetwork::open_server(int port, int) {
  log_line("network: this game has no network; no server on port " + std::to_string(port));
  return -1;
}

int OfflineNetwork::connect(const std::string& ip, int port) {
  const int id = next_id_++;
  log_line("network: this game has no network; cannot connect to " + shown_address(ip) + ":" +
           std::to_string(port));
  NetEvent e;
  e.type = NetEventType::connect_result;
  // `succeeded` keeps its default of false, which is what makes this result a failure.
  e.id = e.socket = id;
  e.ip = ip;
  e.port = port;
  failed_.push_back(std::move(e));
  return id;
}

bool OfflineNetwork::send(int, std::string_view) { return false; }

int OfflineNetwork::open_udp_listener(int port) {
  log_line("network: this game has no network; no listener on port " + std::to_string(port));
  return -1;
}

bool OfflineNetwork::send_broadcast(int, std::string_view) { return false; }

void OfflineNetwork::poll(std::vector<NetEvent>& out) {
  for (NetEvent& e : failed_) out.push_back(std::move(e));
  // The events above were moved from; left in the list, they would be reported again, emptied, at
  // the next poll.
  failed_.clear();
}

std::optional<std::array<std::uint8_t, 4>> parse_ipv4(std::string_view text) {
  std::array<std::uint8_t, 4> bytes{};
  std::size_t at = 0;
  for (int part = 0; part < 4; ++part) {
    if (part > 0) {
      if (at >= text.size() || text[at] != '.') return std::nullopt;
      ++at;
    }
    const std::size_t start = at;
    int value = 0;
    // At most three digits are read, so a fourth is left over and fails the dot or end test:
    // "1234.1.1.1" stops before the 4.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 3) {
      value = value * 10 + (text[at] - '0');
      ++at;
    }
    const std::size_t digits = at - start;
    // A lone "0" passes, while "01" and "256" do not.
    if (digits == 0 || value > 255 || (digits > 1 && text[start] == '0')) return std::nullopt;
    bytes[std::size_t(part)] = std::uint8_t(value);
  }
  if (at != text.size()) return std::nullopt;
  return bytes;
}

bool is_loopback_ipv4(std::string_view text) {
  const auto b = parse_ipv4(text);
  return b && (*b)[0] == 127;
}

std::string shown_address(std::string_view text) {
  std::string shown;
  for (char c : text.substr(0, 64)) {
    const auto u = static_cast<unsigned char>(c);
    shown += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  if (text.size() > 64) shown += "...";
  return shown;
}

}  // namespace vpet
