#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

namespace vpet {

// The save folder. Names are plain file names chosen by the game, never by
// outside input; a refused name (see is_plain_file_name) logs one line and
// the call fails.
class Files {
 public:
  virtual ~Files() = default;
  // The whole file, or nothing when it is missing or cannot be read.
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // Whole and atomic: write beside, flush and sync, rename over the old file.
  // On failure the previous contents stay as they were.
  virtual bool write(const std::string& name, const std::string& contents) = 0;
  virtual bool exists(const std::string& name) const = 0;
  // True when a file was there and is now gone.
  virtual bool remove(const std::string& name) = 0;
};

// Non-empty, at most 128 bytes, no '/', '\\', "..", NUL, and no leading '.'
// (names starting with '.' are kept for the temporary files of a write).
bool is_plain_file_name(const std::string& name);

// Logs one line and answers false when the name is refused; `what` names the
// operation in the log line.
bool check_plain_file_name(const std::string& name, const char* what);

// A save folder held in memory, for tests and scripted runs. It can be told
// to fail writes, as a full disk or a crash before the rename would: the
// previous contents stay whole.
class MemoryFiles : public Files {
 public:
  std::optional<std::string> read(const std::string& name) const override;
  bool write(const std::string& name, const std::string& contents) override;
  bool exists(const std::string& name) const override;
  bool remove(const std::string& name) override;

  // The next `count` writes fail and change nothing.
  void fail_next_writes(int count = 1) { failing_writes_ = count; }
  // Reads of `name` fail while the file still exists (a damaged sector, no permission).
  void set_unreadable(const std::string& name, bool unreadable);
  const std::map<std::string, std::string>& contents() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
  std::set<std::string> unreadable_;
  int failing_writes_ = 0;
};

}  // namespace vpet
