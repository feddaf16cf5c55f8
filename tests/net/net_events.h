#pragma once
#include <string>
#include <vector>

#include "platform/network.h"

namespace nettest {

// An event as one line, every field in it, so a test compares whole events:
//   "data 3/3 127.0.0.2:49152 [ab]", "connect 0/1 127.0.0.2:49152",
//   "result 2/2 127.0.0.1:6510 ok", "disconnect 0/1 127.0.0.2:49152".
// Bytes outside printable ASCII show as \xNN.
inline std::string show(const vpet::NetEvent& e) {
  static const char* names[] = {"?", "connect", "disconnect", "data", "result"};
  const int t = int(e.type);
  std::string s = (t >= 1 && t <= 4) ? names[t] : names[0];
  s += " " + std::to_string(e.id) + "/" + std::to_string(e.socket) + " " + e.ip + ":" + std::to_string(e.port);
  if (e.type == vpet::NetEventType::data) {
    s += " [";
    for (char c : e.buffer) {
      const auto u = static_cast<unsigned char>(c);
      if (u >= 0x20 && u < 0x7f) {
        s += c;
      } else {
        static const char* hex = "0123456789abcdef";
        s += "\\x";
        s += hex[u >> 4];
        s += hex[u & 15];
      }
    }
    s += "]";
  }
  if (e.type == vpet::NetEventType::connect_result) s += e.succeeded ? " ok" : " failed";
  return s;
}

inline std::vector<std::string> show(const std::vector<vpet::NetEvent>& events) {
  std::vector<std::string> out;
  for (const vpet::NetEvent& e : events) out.push_back(show(e));
  return out;
}

inline std::string frame(const std::string& body) {
  std::string s;
  s.push_back(char(body.size() & 0xff));
  s.push_back(char(body.size() >> 8));
  return s + body;
}

}  // namespace nettest
