#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ini/ini.h"
#include "platform/runtime/ds.h"
#include "state/field_registry.h"
#include "state/save_checks.h"

namespace vpet {

struct GameState;

// Keys of the save files, formed from the field names: "money",
// "food_amount[12]", "deck[2,15]"; a list entry is keyed like an array entry.
std::string save_key(std::string_view name);
std::string save_key(std::string_view name, std::size_t i);
std::string save_key(std::string_view name, std::size_t row, std::size_t col);

// The field of `c` that a save key names, found through the field registry,
// so a key and the member it stores cannot drift apart. A name the registry
// does not know logs one line and gives a view of nothing.
FieldView save_field(GameState& c, std::string_view name);

// Writes fields of the game state into an INI text by their names. A name of the
// wrong kind, or an index past its array, logs one line and writes nothing.
class SaveWriter {
 public:
  SaveWriter(IniFile& ini, GameState& c) : ini_(ini), c_(c) {}

  void number(const std::string& section, std::string_view name);
  void text(const std::string& section, std::string_view name);
  // A number written as a text (the monster's identifier); it reads back as a number.
  void number_as_text(const std::string& section, std::string_view name);
  void entry(const std::string& section, std::string_view name, std::size_t i);
  // Every entry of the array.
  void all_entries(const std::string& section, std::string_view name);
  // Entries [row, 0..] of a two-dimensional array.
  void row(const std::string& section, std::string_view name, std::size_t row);
  // One key per entry, from position 0 to the list's size - 1.
  void list(const std::string& section, std::string_view name);

 private:
  IniFile& ini_;
  GameState& c_;
};

// Reads fields of the game state from an INI text by their names. A missing key
// gives the default; a value the check refuses gives the default with one
// log line. Names of the wrong kind log one line and change nothing.
class SaveReader {
 public:
  SaveReader(const IniFile& ini, GameState& c, std::string source) : ini_(ini), c_(c), source_(std::move(source)) {}

  double value(const std::string& section, const std::string& key, double def,
               const SaveCheck& check = any_value()) const;

  // Each returns what it stored.
  double number(const std::string& section, std::string_view name, double def, const SaveCheck& check = any_value());
  void text(const std::string& section, std::string_view name, const std::string& def);
  void entry(const std::string& section, std::string_view name, std::size_t i, double def,
             const SaveCheck& check = any_value());
  // Entries from..to - 1.
  void entries(const std::string& section, std::string_view name, std::size_t from, std::size_t to, double def,
               const SaveCheck& check = any_value());
  // Every entry of the array.
  void all_entries(const std::string& section, std::string_view name, double def, const SaveCheck& check = any_value());
  // Entries [row, 0..] of a two-dimensional array.
  void row(const std::string& section, std::string_view name, std::size_t row, double def,
           const SaveCheck& check = any_value());

  // A list's entries from position 0 up to the first one that is missing or
  // negative, which ends it.
  rt::List list_entries(const std::string& section, std::string_view name) const;

  const std::string& source() const { return source_; }
  // Keys asked for that the file does not hold (the end of a list aside).
  std::size_t missing() const { return missing_; }
  // One log line when keys were missing: a file cut short says so.
  void report_missing() const;

 private:
  const IniFile& ini_;
  GameState& c_;
  std::string source_;
  mutable std::size_t missing_ = 0;
};

}  // namespace vpet
