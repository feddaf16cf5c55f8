/*
 * Decides which names may be used for save files, and implements the save folder held in memory.
 * Reads, writes, existence checks and removals all pass the name through the same check first, so
 * a refused name costs one log line and leaves the stored files alone. Contents live in a map, and
 * a separate set marks names whose reads fail. Removing a file clears its mark, while writing over
 * it leaves the mark in place.
 */
#include "platform/files.h"

#include <utility>

#include "platform/log.h"

namespace vpet {

namespace {
constexpr std::size_t kMaxFileNameBytes = 128;
}

bool is_plain_file_name(const std::string& name) {
  if (name.empty() || name.size() > kMaxFileNameBytes) return false;
  if (name.front() == '.') return false;
  if (name.find("..") != std::string::npos) return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == '\0') return false;
  }
  return true;
}

bool check_plain_file_name(const std::string& name, const char* what) {
  if (is_plain_file_name(name)) return true;
  std::string shown;
  // The refused name may hold any byte; show it without control bytes and cut
  // it short, so the log line stays one line.
  for (char c : name.substr(0, 64)) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes; the
    // cast lets UTF-8 text through as it is.
    const auto u = static_cast<unsigned char>(c);
    shown += (u < 0x20 || u == 0x7f) ? '?' : c;
  }
  log_line(std::string("files: ") + what + " refused: \"" + shown + "\" is not a plain file name");
  return false;
}

std::optional<std::string> Files::read(const std::string& name, std::size_t limit) const {
  FileRead r = read_file(name, limit);
  if (!r.ok()) return std::nullopt;
  // A member of a local is not moved implicitly on return, so without the move the whole text
  // would be copied.
  return std::move(r.text);
}

FileRead MemoryFiles::read_file(const std::string& name, std::size_t limit) const {
  FileRead r;
  if (!check_plain_file_name(name, "read")) return r;
  auto it = files_.find(name);
  if (it == files_.end()) return r;
  // Comes after the lookup, so a marked name with no stored file still reads as missing.
  if (unreadable_.count(name)) {
    r.status = FileStatus::unreadable;
    r.error = "unreadable (simulated)";
    return r;
  }
  if (it->second.size() > limit) {
    r.status = FileStatus::too_large;
    r.text = it->second.substr(0, limit);
    r.error = "larger than " + std::to_string(limit) + " bytes";
    return r;
  }
  r.status = FileStatus::ok;
  r.text = it->second;
  return r;
}

FileWrite MemoryFiles::write(const std::string& name, const std::string& contents) {
  FileWrite w;
  if (!check_plain_file_name(name, "write")) {
    w.step = "name";
    w.error = "not a plain file name";
    return w;
  }
  // A refused name has already returned, so it does not use up one of the requested failures.
  if (failing_writes_ > 0) {
    --failing_writes_;
    w.step = "write";
    w.error = "simulated failure";
    return w;
  }
  files_[name] = contents;
  w.ok = true;
  return w;
}

bool MemoryFiles::exists(const std::string& name) const {
  if (!check_plain_file_name(name, "exists")) return false;
  return files_.count(name) != 0;
}

bool MemoryFiles::remove(const std::string& name) {
  if (!check_plain_file_name(name, "remove")) return false;
  unreadable_.erase(name);
  return files_.erase(name) != 0;
}

void MemoryFiles::set_unreadable(const std::string& name, bool unreadable) {
  if (unreadable) {
    unreadable_.insert(name);
  } else {
    unreadable_.erase(name);
  }
}

}  // namespace vpet
