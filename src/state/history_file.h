#pragma once
#include <string>

#include "platform/files.h"

namespace vpet {

struct GameState;

// The monster history: one section per slot ("0".."6"), one record per stage
// left under the key "<generation>_<stage>". Written only; nothing in play
// reads it back.
inline constexpr const char* history_file_name = "Timeline.ini";

// The record of the active monster as its fields stand now: four groups each
// closed by ";", every field followed by ",":
//   version_major, version_minor, version_sub;
//   mon_file_id, mon_stat_id, mon_stat_gen;
//   mon_max_health, mon_atk, mon_def, mon_spd;
//   name, mon_class1, mon_class2, mon_nature, mon_age, mon_level;
// The name is `mon_name_custom` with every "," and ";" turned into ".", so
// the separators stay unambiguous. Numbers in their shortest exact form.
std::string encode_mon_string(const GameState& c);

// "<generation>_<stage>", e.g. "1_0" for a first-generation egg.
std::string history_key(double generation, double stage);

// Writes encode_mon_string under the section of `mon_file_id` and the key of
// `mon_stat_gen` and `mon_evo`, replacing an earlier record of that key and
// keeping every other one. A history file that exists but cannot be read is
// left alone rather than replaced by this one record. Returns whether the
// record was written.
bool write_history_record(const GameState& c, Files& files);

}  // namespace vpet
