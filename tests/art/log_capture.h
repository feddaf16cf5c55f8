/*
 * Collects log lines in memory so a test can search them: construction installs a sink that
 * appends to lines, and destruction puts the previous sink back.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

namespace vpet::test {

// Collects the debug log for the life of the object.
class LogCapture {
 public:
  LogCapture() {
    previous_ = set_log_sink([this](const std::string& s) { lines.push_back(s); });
  }
  ~LogCapture() { set_log_sink(previous_); }
  // The installed sink holds this object's address, so the object must stay where it is.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  bool mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

}  // namespace vpet::test
