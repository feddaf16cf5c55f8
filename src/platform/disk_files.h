#pragma once
#include <string>

#include "platform/files.h"

namespace vpet {

// The save folder on disk. Writes go to a temporary file beside the target
// (".name.tmp", a name no plain file can have), are synced, renamed over the
// old file, and the folder is synced, so a crash at any moment leaves either
// the old file or the new one, whole.
class DiskFiles : public Files {
 public:
  // Creates the folder (and its parents) when it is missing.
  explicit DiskFiles(std::string folder);

  std::optional<std::string> read(const std::string& name) const override;
  bool write(const std::string& name, const std::string& contents) override;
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
