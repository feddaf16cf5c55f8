#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files.h"

namespace vpet {

// One INI text: sections of "key=value" lines, kept in file order, with every
// key the game does not know kept as it was. Numbers are written in their
// shortest exact form and read independently of the locale; texts are written
// quoted and escaped, so no text can add a line, a key or a section. A line or
// value that cannot be parsed counts as missing and is logged, never fatal.
class IniFile {
 public:
  IniFile() = default;
  // `source` names the text in log lines (usually the file name).
  static IniFile parse(std::string_view text, std::string_view source = {});
  std::string to_text() const;
  // The text of every section but `section`, each under its header.
  std::string to_text_without(std::string_view section) const;

  // A missing key, or one whose value is not a finite number, gives `def`.
  // A quoted value holding a number reads as that number.
  double read_real(const std::string& section, const std::string& key, double def) const;
  // A quoted value reads unescaped; an unquoted one as it stands, trimmed.
  std::string read_string(const std::string& section, const std::string& key,
                          const std::string& def) const;

  // A new section or key is added at the end; an existing key keeps its place.
  // NaN and infinity are written as 0, with a log line. A section or key name
  // that could not be read back as itself is refused with a log line.
  void write_real(const std::string& section, const std::string& key, double v);
  void write_string(const std::string& section, const std::string& key, const std::string& s);

  bool section_delete(const std::string& section);
  bool key_delete(const std::string& section, const std::string& key);
  bool section_exists(const std::string& section) const;
  bool key_exists(const std::string& section, const std::string& key) const;
  std::vector<std::string> sections() const;
  std::vector<std::string> keys(const std::string& section) const;

  // Lines of the parsed text that were malformed and skipped.
  std::size_t malformed_lines() const { return malformed_lines_; }
  const std::string& source() const { return source_; }

 private:
  struct Entry {
    std::string key;
    std::string value;  // unescaped when quoted
    bool quoted = false;
    std::size_t line = 0;  // line in the parsed text; 0 once written
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;  // key -> entry
  };

  const Entry* find(const std::string& section, const std::string& key) const;
  const Section* find_section(const std::string& section) const;
  void append_text(std::string& out, std::string_view leave_out, bool every_header) const;
  Section& section_for_write(const std::string& section);
  void put(const std::string& section, const std::string& key, std::string value, bool quoted,
           std::size_t line);
  bool writable(const std::string& section, const std::string& key) const;
  std::string where(const Entry& e, const std::string& section) const;

  std::vector<Section> sections_;
  // Sections found by name: a damaged file may hold thousands of them.
  std::unordered_map<std::string, std::size_t> section_index_;
  std::string source_;
  std::size_t malformed_lines_ = 0;
};

// INI files in the save folder. Every save writes the whole file atomically.
class IniStore {
 public:
  // An empty file when it is missing, or unreadable (with one log line); a
  // file larger than `limit` is read up to its last whole line within it.
  static IniFile open(const Files& files, const std::string& name, std::size_t limit = default_read_limit);
  static FileWrite save(Files& files, const std::string& name, const IniFile& ini);
  static bool file_exists(const Files& files, const std::string& name);
  static bool file_delete(Files& files, const std::string& name);
};

}  // namespace vpet
