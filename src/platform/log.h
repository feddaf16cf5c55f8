#pragma once
#include <functional>
#include <string>

namespace vpet {

// The debug log: one clear line per event. Goes to standard error unless a
// sink is installed (tests install one to read what was logged).
void log_line(const std::string& line);

using LogSink = std::function<void(const std::string&)>;
// Returns the previous sink; an empty function restores standard error.
LogSink set_log_sink(LogSink sink);

}  // namespace vpet
