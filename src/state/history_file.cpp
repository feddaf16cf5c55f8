/*
 * Encodes the active monster as one line of text and files it in the history. write_history_record
 * reads the whole file, sets one key in the parsed copy and saves that copy back, so the earlier
 * records survive only because the read comes first. Both outcomes that write nothing are logged
 * and returned as false.
 */
#include "state/history_file.h"

#include "platform/ini/ini.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/game_state.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

void field(std::string& out, double v) {
  out += rt::num_to_string(v);
  out += ',';
}

}  // namespace

std::string encode_mon_string(const GameState& c) {
  std::string s;
  field(s, c.version_major);
  field(s, c.version_minor);
  field(s, c.version_sub);
  s += ';';
  field(s, c.mon_file_id);
  field(s, c.mon_stat_id);
  field(s, c.mon_stat_gen);
  s += ';';
  field(s, c.mon_max_health);
  field(s, c.mon_atk);
  field(s, c.mon_def);
  field(s, c.mon_spd);
  s += ';';
  // Only this copy is altered, so the monster keeps its name as typed: "A,b;c" is recorded as
  // "A.b.c".
  std::string name = c.mon_name_custom;
  for (char& ch : name)
    if (ch == ',' || ch == ';') ch = '.';
  s += name;
  s += ',';
  field(s, c.mon_class1);
  field(s, c.mon_class2);
  field(s, c.mon_nature);
  field(s, c.mon_age);
  field(s, c.mon_level);
  s += ';';
  return s;
}

std::string history_key(double generation, double stage) {
  return rt::num_to_string(generation) + "_" + rt::num_to_string(stage);
}

bool write_history_record(const GameState& c, Files& files) {
  // Replacing a history that cannot be read whole with a single record would
  // lose every earlier one.
  const FileRead r = files.read_file(history_file_name, save_limits::history_file_bytes);
  // A missing file passes this test, so the first record can start the history; only a file that
  // is there but failed to read stops the write.
  if (r.present() && !r.ok()) {
    log_line(std::string("history: ") + history_file_name + " cannot be read (" + r.error + "); the record of " +
             history_key(c.mon_stat_gen, c.mon_evo) + " is not written");
    return false;
  }
  IniFile ini = IniFile::parse(r.text, history_file_name);
  ini.write_string(rt::num_to_string(c.mon_file_id), history_key(c.mon_stat_gen, c.mon_evo), encode_mon_string(c));
  const FileWrite w = IniStore::save(files, history_file_name, ini);
  if (!w) {
    log_line(std::string("history: ") + history_file_name + " could not be written (" + w.kind() + ")");
    return false;
  }
  return true;
}

}  // namespace vpet
