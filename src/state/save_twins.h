#pragma once
#include <string>

#include "platform/files.h"
#include "platform/ini/ini.h"

namespace vpet {

struct GameState;

// The two files of one record, written in turn.
struct TwinNames {
  std::string plain;
  std::string second;
};

inline constexpr const char* global_save_name = "global_save.ini";
inline constexpr const char* global_save_twin_name = "global_save_1.ini";
inline constexpr const char* check_section = "check";

TwinNames global_twins();
// "save3.ini" and "save3_1.ini"; `slot` must be 0..6.
TwinNames monster_twins(int slot);

// The counter a twin's mark carries: [check] `save_inc` when it is a whole
// number 0..save_inc_limit, else -1 (a bad one is logged).
double mark_save_inc(const IniFile& ini);

// -1 when the file is missing or has no `save_complete`; 0 when the save was
// never finished (any value but 1); when it was, its `save_inc`, or -1 when
// that is missing.
double twin_rank(const IniFile& ini, bool exists);

// One twin read from the save folder.
struct TwinFile {
  std::string name;
  bool exists = false;
  // On disk but its bytes could not be read: it must not be written over.
  bool unreadable = false;
  IniFile ini;
  double rank = -1;
  double save_inc = -1;  // mark_save_inc, -1 when it has none
};
TwinFile read_twin(const Files& files, const std::string& name);

// The twin a loader reads, with what both twins said.
struct ChosenTwin {
  TwinFile file;
  bool second = false;           // the second twin was chosen
  double highest_save_inc = -1;  // the larger counter of the two, -1 when neither has one
};
// The second twin only when it ranks strictly higher; a tie goes to the
// plain twin, except that a second twin on disk beats a plain twin that is
// not there at all, so what it holds is read rather than written over.
ChosenTwin choose_twin(const Files& files, const TwinNames& names);

// The first act of every save: the file is marked as not finished.
void begin_save_mark(IniFile& ini);
// The last act: finished, with the counter.
void finish_save_mark(IniFile& ini, double save_inc);

// Opens the twin a save goes to, keeping every key it already holds. False
// (with one log line) when the file is there but cannot be read, so the
// save does not replace what it could not see.
bool open_for_save(const Files& files, const std::string& name, IniFile& out);
// Writes the whole file at once; a failure leaves the previous file whole
// and logs one line.
bool write_twin(Files& files, const std::string& name, const IniFile& ini);

// A counter read at a load: the saves from now on carry a larger one, so the
// newest file always ranks first even when the last run's final save was not
// the global file's.
void raise_save_inc(GameState& c, double save_inc_read);

// The other twin for the next save: 0 <-> 1 (anything but 1 counts as 0).
double flipped(double alt);

}  // namespace vpet
