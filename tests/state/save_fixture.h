#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/runtime/world.h"
#include "state/control.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "support/headless_rig.h"

namespace vpet {

// Where a SaveGame keeps its files: the rig's temporary folder on disk, or
// a folder in memory that can be told to fail.
enum class Storage { disk, memory };

// A game whose save folder outlives its control: restart() throws the
// control away and starts a fresh one on the same files, as a relaunch of
// the app does. The clock stays where the test set it.
class SaveGame {
 public:
  explicit SaveGame(Storage s = Storage::disk) {
    if (s == Storage::memory) {
      rt::Backends b;
      b.canvas = &rig.canvas();
      b.input = &rig.input();
      b.audio = &rig.audio();
      b.clock = &rig.clock();
      b.files = &memory;
      b.host = &rig.host();
      b.sheets = &rig.sheets();
      b.profile = rig.profile;
      own_world_ = std::make_unique<rt::World>(b);
    }
    w().rng.pin_fresh_seed(4242);
  }
  ~SaveGame() { own_world_.reset(); }
  // The first start; tests that prepare files first call it afterwards.
  Control& start() {
    if (c_) c_->remove();
    c_ = &w().create<Control>(0, 0);
    return *c_;
  }
  Control& restart() { return start(); }
  Control& c() { return *c_; }
  rt::World& w() { return own_world_ ? *own_world_ : rig.world(); }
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

  HeadlessRig rig;
  MemoryFiles memory;  // the folder of Storage::memory

 private:
  std::unique_ptr<rt::World> own_world_;
  Control* c_ = nullptr;
};

// The named fields of a control as one JSON text, for comparing two controls.
inline std::string dump(const Control& c, const std::vector<std::string>& names) {
  std::string json, error;
  EXPECT_TRUE(dump_fields(c, names, json, error)) << error;
  return json;
}

}  // namespace vpet
