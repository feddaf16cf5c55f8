#include "state/save_twins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/game_state.h"
#include "state/save_checks.h"

namespace vpet {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TwinNames global_twins() { return {global_save_name, global_save_twin_name}; }

TwinNames monster_twins(int slot) {
  const std::string n = std::to_string(slot);
  return {"save" + n + ".ini", "save" + n + "_1.ini"};
}

double mark_save_inc(const IniFile& ini) {
  if (!ini.key_exists(check_section, "save_inc")) return -1;
  const double v = ini.read_real(check_section, "save_inc", kNaN);
  if (std::isnan(v)) return -1;  // unreadable: the store logged it
  if (v >= 0 && v <= save_inc_limit && v == std::floor(v)) return v;
  log_line("save: " + ini.source() + " [check] save_inc = " + rt::num_to_string(v) + " is not a save counter (0.." +
           rt::num_to_string(save_inc_limit) + "); it counts as missing");
  return -1;
}

namespace {

// `save_inc` is what mark_save_inc answered, read once so a bad counter is
// logged once.
double rank_of(const IniFile& ini, bool exists, double save_inc) {
  if (!exists) return -1;
  const double complete = ini.read_real(check_section, "save_complete", kNaN);
  if (std::isnan(complete)) return -1;
  if (complete != 1) return 0;
  return save_inc;
}

}  // namespace

double twin_rank(const IniFile& ini, bool exists) { return rank_of(ini, exists, exists ? mark_save_inc(ini) : -1); }

TwinFile read_twin(const Files& files, const std::string& name) {
  TwinFile t;
  t.name = name;
  t.exists = files.exists(name);
  if (t.exists) {
    auto text = files.read(name);
    if (!text) {
      t.unreadable = true;
      log_line("save: cannot read " + name + "; it ranks as missing and is not written over");
    }
    t.ini = IniFile::parse(text ? *text : std::string(), name);
  } else {
    t.ini = IniFile::parse({}, name);
  }
  t.save_inc = t.exists ? mark_save_inc(t.ini) : -1;
  t.rank = rank_of(t.ini, t.exists, t.save_inc);
  return t;
}

ChosenTwin choose_twin(const Files& files, const TwinNames& names) {
  TwinFile plain = read_twin(files, names.plain);
  TwinFile second = read_twin(files, names.second);
  ChosenTwin out;
  out.highest_save_inc = std::max(plain.save_inc, second.save_inc);
  const bool second_wins = second.rank > plain.rank || (second.rank == plain.rank && !plain.exists && second.exists);
  out.second = second_wins;
  out.file = second_wins ? std::move(second) : std::move(plain);
  return out;
}

void begin_save_mark(IniFile& ini) { ini.write_real(check_section, "save_complete", 0); }

void finish_save_mark(IniFile& ini, double save_inc) {
  ini.write_real(check_section, "save_complete", 1);
  ini.write_real(check_section, "save_inc", save_inc);
}

bool open_for_save(const Files& files, const std::string& name, IniFile& out) {
  auto text = files.read(name);
  if (!text && files.exists(name)) {
    log_line("save: cannot read " + name + "; it is kept as it is and this save is not written");
    return false;
  }
  out = IniFile::parse(text ? *text : std::string(), name);
  return true;
}

bool write_twin(Files& files, const std::string& name, const IniFile& ini) {
  if (IniStore::save(files, name, ini)) return true;
  log_line("save: " + name + " could not be written; the previous file is kept");
  return false;
}

void raise_save_inc(GameState& c, double save_inc_read) {
  if (save_inc_read < 0) return;
  if (!(c.global_save_inc > save_inc_read)) c.global_save_inc = save_inc_read + 1;
}

double flipped(double alt) { return alt == 1 ? 0 : 1; }

}  // namespace vpet
