#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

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

// The mark of a save, section [check], first in the file:
//   save_length   the length in bytes of the text after the section
//   save_crc      its CRC-32 (the checksum of zip and PNG), a whole number
//   save_complete 1: the save finished
//   save_inc      the running counter of saves when it finished
// The length and the checksum come first, so a file cut inside its mark
// still tells that it is not what was written. Files without them (older
// saves) are ranked by the mark alone.
std::uint32_t save_checksum(std::string_view text);
// Where the text the mark vouches for begins: the first section header after
// the "[check]" line that opens the text; the end of the text when no header
// follows; npos when the text does not open with "[check]".
std::size_t checked_text_offset(std::string_view text);
// The whole text of a save: the mark of a finished save carrying `save_inc`,
// then every section of `ini` but [check].
std::string save_text(const IniFile& ini, double save_inc);

// The counter a twin's mark carries: [check] `save_inc` when it is a whole
// number 0..save_inc_limit, else -1 (a bad one is logged).
double mark_save_inc(const IniFile& ini);

// The rank of a mark alone: -1 when the file is missing or has no
// `save_complete`; 0 when the save was never finished (any value but 1);
// when it was, its `save_inc`, or -1 when that is missing.
double twin_rank(const IniFile& ini, bool exists);

// Whether the text of a twin is what its save wrote.
enum class TextCheck {
  none,      // an older save without length and checksum
  match,     // as written
  mismatch,  // cut short, damaged, or too large: the save counts as unfinished
};

// One twin read from the save folder, ranked by its mark.
struct TwinFile {
  std::string name;
  FileStatus status = FileStatus::missing;
  std::string text;  // as read; a file larger than any save is cut at a line within the limit
  double complete = std::numeric_limits<double>::quiet_NaN();  // `save_complete`, NaN when missing
  double save_inc = -1;                                         // mark_save_inc, -1 when it has none
  TextCheck check = TextCheck::none;
  double rank = -1;

  // Something has the name.
  bool present() const { return status != FileStatus::missing; }
  // There, but its contents cannot be had: it must never be written over.
  bool unreadable() const { return status == FileStatus::unreadable || status == FileStatus::not_regular; }
  // A finished save with its counter, whose text is as it was written.
  bool whole() const;
};
TwinFile read_twin(const Files& files, const std::string& name);

// What a loader makes of a record's two twins.
struct ChosenTwin {
  // The twin to read; status missing when there is none (a new record).
  TwinFile file;
  bool second = false;  // the second twin was chosen
  // The chosen twin parsed, when asked for; empty otherwise.
  IniFile ini;
  // A twin that is there but cannot be read, while the other is whole and
  // chosen: 0 the plain twin, 1 the second, -1 none. Saves go to the other.
  int keep = -1;
  // A twin cannot be read and the other is not whole: the record is left as
  // it is on disk, neither read nor written, so it is back once the disk
  // reads again.
  bool kept_aside = false;
  // A twin could not be read, so its counter is unknown.
  bool counter_unknown = false;
  // The larger rank of the two (the counter of the newer finished save), -1 when neither has one.
  double highest_save_inc = -1;
};
// The second twin only when it ranks strictly higher; a tie goes to the
// plain twin, except that a whole twin beats one that is not, and a second
// twin on disk beats a plain twin that is not there at all. When one twin
// is whole with a length and checksum and the other has none, the other
// ranks as unfinished: it is either an older save or a newer one whose mark
// was damaged.
ChosenTwin choose_twin(const Files& files, const TwinNames& names, bool parse_chosen = true);

// The file a save of the record goes to: the twin the flag chooses, unless
// that is the twin kept because it could not be read, or the counter has
// reached its limit (then always the plain twin, which wins a tie).
const std::string& save_target(const TwinNames& names, double alt, int keep, double save_inc);

// A counter read at a load: the saves from now on carry a larger one, so the
// newest file always ranks first even when the last run's final save was not
// the global file's. With `unknown` (a twin could not be read) the counter
// is raised by a margin more, above what that twin can carry.
void raise_save_inc(GameState& c, double save_inc_read, bool unknown = false);
// The counter the next save writes, and the counter after it: never past the
// limit, where every save writes the limit into the plain twin.
double save_inc_written(double save_inc);
double save_inc_after(double save_inc);

// The other twin for the next save: 0 <-> 1 (anything but 1 counts as 0).
double flipped(double alt);

}  // namespace vpet
