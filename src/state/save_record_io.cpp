/*
 * Moves values between the game state and an INI text, one field at a time. Writer and reader both
 * resolve a name through save_field to a view into the live state, test its kind, and only then
 * touch the member. Both form their keys with the save_key overloads, so what one writes the other
 * finds. Numbers on their way in pass through SaveReader::value, which settles between the stored
 * value and the default.
 */
#include "state/save_record_io.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/ini/ini_text.h"
#include "platform/log.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The index holds views of the names and addresses of the entries, not copies, so the registry's
// table must stay in place for the whole run.
const FieldEntry* field_by_name(std::string_view name) {
  // Built once from the registry, which never changes; a save looks up a
  // few hundred names.
  static const std::unordered_map<std::string_view, const FieldEntry*> index = [] {
    std::unordered_map<std::string_view, const FieldEntry*> m;
    // If two entries shared a name, emplace would keep the first.
    for (const FieldEntry& e : field_table()) m.emplace(e.name, &e);
    return m;
  }();
  auto it = index.find(name);
  return it == index.end() ? nullptr : it->second;
}

void wrong_kind(std::string_view name, const char* wanted) {
  log_line("Error: save field " + std::string(name) + " is not " + wanted + "; its keys are skipped");
}

void past_end(std::string_view name, std::size_t i, std::size_t size) {
  log_line("Error: save field " + std::string(name) + " has " + std::to_string(size) + " entries; entry " +
           std::to_string(i) + " is skipped");
}

}  // namespace

std::string save_key(std::string_view name) { return std::string(name); }

// Changing this form would orphan the keys of saves already on disk: their values would read as
// missing and take the defaults.
std::string save_key(std::string_view name, std::size_t i) {
  std::string k(name);
  k += '[';
  k += std::to_string(i);
  k += ']';
  return k;
}

std::string save_key(std::string_view name, std::size_t row, std::size_t col) {
  std::string k(name);
  k += '[';
  k += std::to_string(row);
  k += ',';
  k += std::to_string(col);
  k += ']';
  return k;
}

// Assigning through the returned view changes `c` itself. After an unknown name the caller logs
// its own wrong-kind line too, since no caller accepts `bytes`.
FieldView save_field(GameState& c, std::string_view name) {
  if (const FieldEntry* e = field_by_name(name)) return e->view(c);
  log_line("Error: save field " + std::string(name) + " is no field of control");
  FieldView none;
  none.kind = FieldKind::bytes;  // matches no save kind, so nothing is written or read
  return none;
}

// --- writing -------------------------------------------------------------------------

void SaveWriter::number(const std::string& section, std::string_view name) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::number) return wrong_kind(name, "a number");
  ini_.write_real(section, save_key(name), *v.number);
}

void SaveWriter::text(const std::string& section, std::string_view name) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::text) return wrong_kind(name, "a text");
  ini_.write_string(section, save_key(name), *v.text);
}

void SaveWriter::number_as_text(const std::string& section, std::string_view name) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::number) return wrong_kind(name, "a number");
  ini_.write_string(section, save_key(name), ini_format_real(*v.number));
}

void SaveWriter::entry(const std::string& section, std::string_view name, std::size_t i) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::array) return wrong_kind(name, "an array");
  // The index is unsigned, so a negative one converted on the way in becomes huge and is refused
  // here too. With 5 entries, 4 is written and 5 is logged.
  if (i >= v.array.size()) return past_end(name, i, v.array.size());
  ini_.write_real(section, save_key(name, i), v.array[i]);
}

void SaveWriter::all_entries(const std::string& section, std::string_view name) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::array) return wrong_kind(name, "an array");
  for (std::size_t i = 0; i < v.array.size(); ++i) ini_.write_real(section, save_key(name, i), v.array[i]);
}

void SaveWriter::row(const std::string& section, std::string_view name, std::size_t r) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::matrix) return wrong_kind(name, "a two-dimensional array");
  if (r >= v.rows.size()) return past_end(name, r, v.rows.size());
  const auto& cells = v.rows[r];
  for (std::size_t j = 0; j < cells.size(); ++j) ini_.write_real(section, save_key(name, r, j), cells[j]);
}

// No length is stored. Writing 3 entries over an older 5 in the same INI text would leave [3] and
// [4] behind, and list_entries would read them as part of the list. A negative entry would end the
// list there on reading.
void SaveWriter::list(const std::string& section, std::string_view name) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::list) return wrong_kind(name, "a list");
  const rt::List& l = *v.list;
  for (std::size_t i = 0; i < l.size(); ++i) ini_.write_real(section, save_key(name, i), l[i]);
}

// --- reading -------------------------------------------------------------------------

double SaveReader::value(const std::string& section, const std::string& key, double def, const SaveCheck& check) const {
  // Only an absent key raises `missing_`; an unreadable or refused value takes `def` without being
  // counted.
  if (!ini_.key_exists(section, key)) {
    ++missing_;
    return def;
  }
  // NaN as the fallback tells an unreadable value apart from a stored one that happens to equal
  // `def`.
  const double v = ini_.read_real(section, key, std::numeric_limits<double>::quiet_NaN());
  // An unreadable value was logged by the store; it counts as missing.
  if (std::isnan(v)) return def;
  return checked_value(v, def, check, source_, section, key);
}

double SaveReader::number(const std::string& section, std::string_view name, double def, const SaveCheck& check) {
  FieldView v = save_field(c_, name);
  // This path returns `def` although nothing was stored.
  if (v.kind != FieldKind::number) {
    wrong_kind(name, "a number");
    return def;
  }
  *v.number = value(section, save_key(name), def, check);
  return *v.number;
}

// The default is applied by read_string, so an absent text is not counted in `missing_`.
void SaveReader::text(const std::string& section, std::string_view name, const std::string& def) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::text) return wrong_kind(name, "a text");
  *v.text = ini_.read_string(section, save_key(name), def);
}

// A range of one. For entry 7 of a 5-entry array, entries logs once and cuts the end to 5, so its
// loop from 7 never runs.
void SaveReader::entry(const std::string& section, std::string_view name, std::size_t i, double def,
                       const SaveCheck& check) {
  entries(section, name, i, i + 1, def, check);
}

void SaveReader::entries(const std::string& section, std::string_view name, std::size_t from, std::size_t to,
                         double def, const SaveCheck& check) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::array) return wrong_kind(name, "an array");
  // `to` is above a size here, hence at least 1, and `to - 1` cannot wrap. Asking for 2..9 of 8
  // entries logs entry 9 and still reads 2..7.
  if (to > v.array.size()) {
    past_end(name, to - 1, v.array.size());
    to = v.array.size();
  }
  for (std::size_t i = from; i < to; ++i) v.array[i] = value(section, save_key(name, i), def, check);
}

// The array's present size decides how many keys are read, not the file, so it must have its full
// size beforehand; further keys in the file are ignored.
void SaveReader::all_entries(const std::string& section, std::string_view name, double def, const SaveCheck& check) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::array) return wrong_kind(name, "an array");
  for (std::size_t i = 0; i < v.array.size(); ++i) v.array[i] = value(section, save_key(name, i), def, check);
}

void SaveReader::row(const std::string& section, std::string_view name, std::size_t r, double def,
                     const SaveCheck& check) {
  FieldView v = save_field(c_, name);
  if (v.kind != FieldKind::matrix) return wrong_kind(name, "a two-dimensional array");
  if (r >= v.rows.size()) return past_end(name, r, v.rows.size());
  // Must stay a reference: a copy would take the values and leave the state unchanged.
  auto& cells = v.rows[r];
  for (std::size_t j = 0; j < cells.size(); ++j) cells[j] = value(section, save_key(name, r, j), def, check);
}

// Returns a new list and leaves the state alone; no length limit is applied here.
rt::List SaveReader::list_entries(const std::string& section, std::string_view name) const {
  rt::List out;
  for (std::size_t i = 0;; ++i) {
    const std::string key = save_key(name, i);
    // A missing key is how a list ends, not a gap in the file.
    if (!ini_.key_exists(section, key)) break;
    // The default of -1 makes an unreadable entry end the list as a negative one does: 4, 7,
    // unreadable, 9 gives 4, 7.
    const double v = value(section, key, -1);
    if (v < 0) break;
    out.push_back(v);
  }
  return out;
}

// The count runs over the reader's whole life, so call this after the last read.
void SaveReader::report_missing() const {
  if (missing_ == 0) return;
  log_line("save: " + source_ + " lacks " + std::to_string(missing_) +
           " of the keys the game writes; they take their defaults");
}

}  // namespace vpet
