#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace vpet {

namespace {
// The one process-wide piece of state: where log lines go. Games never read
// it, so two games in one process stay independent.
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void log_line(const std::string& line) {
  LogSink& s = sink();
  if (s) {
    s(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

LogSink set_log_sink(LogSink next) { return std::exchange(sink(), std::move(next)); }

}  // namespace vpet
