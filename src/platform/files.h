#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace vpet {

// What a read of a file found.
enum class FileStatus {
  ok,           // a regular file, read whole
  missing,      // nothing has that name
  unreadable,   // a regular file that could not be read (no permission, a damaged disk)
  not_regular,  // a link, a pipe, a folder or a device: never opened for its contents
  too_large,    // a regular file larger than the limit asked for
};

struct FileRead {
  FileStatus status = FileStatus::missing;
  // The whole file when ok; its first `limit` bytes when too large.
  std::string text;
  // Why it could not be read, in words for a log line ("" when ok or missing).
  std::string error;

  bool ok() const { return status == FileStatus::ok; }
  // Something has the name, whether or not it could be read.
  bool present() const { return status != FileStatus::missing; }
};

// What became of a write. Converts to true when the file was written.
struct FileWrite {
  bool ok = false;
  // The step that failed ("create", "write", "sync", "close", "rename") and
  // the system's words for why; both "" when it worked.
  std::string step;
  std::string error;

  explicit operator bool() const { return ok; }
  // "sync failed: No space left on device": the same for every file, so a
  // caller can tell one kind of failure from another.
  std::string kind() const { return step + " failed: " + error; }
};

// A read of a file of any size the game may meet: a save is far smaller.
inline constexpr std::size_t default_read_limit = std::size_t(64) << 20;

// The save folder. Names are plain file names chosen by the game, never by
// outside input; a refused name (see is_plain_file_name) logs one line and
// the call fails. A read opens only a regular file, never through a link,
// and never waits (a pipe named like a save is not read); a write goes to a
// temporary file made afresh beside the target, never through a link.
class Files {
 public:
  virtual ~Files() = default;
  // The file's contents, up to `limit` bytes. A refused name reads as missing.
  virtual FileRead read_file(const std::string& name, std::size_t limit) const = 0;
  // Whole and atomic: write beside, flush and sync, rename over the old file.
  // On failure the previous contents stay as they were; nothing is logged,
  // the result says what failed.
  virtual FileWrite write(const std::string& name, const std::string& contents) = 0;
  // A regular file has that name (a link, even to a file, does not count).
  virtual bool exists(const std::string& name) const = 0;
  // True when a file was there and is now gone.
  virtual bool remove(const std::string& name) = 0;

  // The whole file, or nothing when it is missing or cannot be read.
  std::optional<std::string> read(const std::string& name, std::size_t limit = default_read_limit) const;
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
  FileRead read_file(const std::string& name, std::size_t limit) const override;
  FileWrite write(const std::string& name, const std::string& contents) override;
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
