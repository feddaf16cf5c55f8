#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "support/started_game.h"

namespace vpet {

// Where a SaveGame keeps its files: the rig's temporary folder on disk, or
// a folder in memory that can be told to fail.
enum class Storage { disk, memory };

// A game whose save folder outlives its control, started by the test once
// its files are prepared: restart() throws the control away and starts a
// fresh one on the same files, as a relaunch of the app does. The clock
// stays where the test set it.
class SaveGame : public StartedGame {
 public:
  explicit SaveGame(Storage s = Storage::disk)
      : StartedGame({.saves_in_memory = s == Storage::memory, .seed = 4242, .start_now = false}) {}
  Files& files() { return w().files; }

  std::optional<std::string> text(const std::string& name) { return files().read(name); }
  bool exists(const std::string& name) { return files().exists(name); }
  IniFile ini(const std::string& name) { return IniStore::open(files(), name); }
  void put(const std::string& name, const std::string& text) { ASSERT_TRUE(files().write(name, text)) << name; }
  void put(const std::string& name, const IniFile& ini) { put(name, ini.to_text()); }
  // Changes one key of a file on disk.
  void set_key(const std::string& name, const std::string& section, const std::string& key, double v) {
    IniFile f = ini(name);
    f.write_real(section, key, v);
    put(name, f);
  }
  void set_raw(const std::string& name, const std::string& section, const std::string& key,
               const std::string& raw_value) {
    IniFile f = ini(name);
    f.key_delete(section, key);
    std::string t = f.to_text();
    // An unquoted value as a hand edit or damage leaves it, after the section header.
    const std::string header = "[" + section + "]\n";
    const auto at = t.find(header);
    if (at == std::string::npos) {
      t += "\n" + header + key + "=" + raw_value + "\n";
    } else {
      t.insert(at + header.size(), key + "=" + raw_value + "\n");
    }
    put(name, t);
  }
  void erase_key(const std::string& name, const std::string& section, const std::string& key) {
    IniFile f = ini(name);
    f.key_delete(section, key);
    put(name, f);
  }

};

// The named fields of a control as one JSON text, for comparing two controls.
inline std::string dump(const control& c, const std::vector<std::string>& names) {
  std::string json, error;
  EXPECT_TRUE(dump_fields(c, names, json, error)) << error;
  return json;
}

}  // namespace vpet
