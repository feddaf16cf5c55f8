#pragma once
#include <optional>
#include <string>

namespace vpet {

// The save folder. Names are plain file names chosen by the game, never by
// outside input; a name with a path separator or "..", or an empty one, is refused.
class Files {
 public:
  virtual ~Files() = default;
  virtual std::optional<std::string> read(const std::string& name) const = 0;
  // Whole and atomic: write beside, flush and sync, rename over the old file.
  virtual bool write(const std::string& name, const std::string& contents) = 0;
  virtual bool exists(const std::string& name) const = 0;
  virtual bool remove(const std::string& name) = 0;
};

bool is_plain_file_name(const std::string& name);

}  // namespace vpet
