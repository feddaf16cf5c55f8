#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"

namespace vpet {

// Collects the debug log while it lives, then puts the previous sink back.
class LogCapture {
 public:
  LogCapture() : previous_(set_log_sink([this](const std::string& l) { lines_.push_back(l); })) {}
  ~LogCapture() { set_log_sink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Lines that contain `part`.
  int count(const std::string& part) const {
    return int(std::count_if(lines_.begin(), lines_.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
  bool mentions(const std::string& part) const { return count(part) > 0; }
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
};

}  // namespace vpet
