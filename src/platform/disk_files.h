#pragma once
#include <string>

#include "platform/files.h"

namespace vpet {

// The save folder on disk. Writes go to a temporary file beside the target
// (".name.tmp", a name no plain file can have), made afresh and never through
// a link, are synced, renamed over the old file, and the folder is synced, so
// a crash at any moment leaves either the old file or the new one, whole.
// Reads open regular files only, never through a link and never waiting.
class DiskFiles : public Files {
 public:
  // Creates the folder (and its parents) when it is missing.
  explicit DiskFiles(std::string folder);

  FileRead read_file(const std::string& name, std::size_t limit) const override;
  FileWrite write(const std::string& name, const std::string& contents) override;
  bool exists(const std::string& name) const override;
  bool remove(const std::string& name) override;

  const std::string& folder() const { return folder_; }
  // False when the folder could not be made at construction.
  bool ready() const { return ready_; }

 private:
  std::string path_of(const std::string& name) const;

  std::string folder_;
  bool ready_ = false;
};

}  // namespace vpet
