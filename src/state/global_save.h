#pragma once
#include <string>

#include "platform/ini/ini.h"

namespace vpet {

struct GameState;

// The player-wide record's keys, in the game's write order: [version],
// [alpha] and [statistics], between the marks of the caller.
void write_global_record(IniFile& ini, GameState& c);

// Whether a file written by version `stored_major`.`stored_minor` comes from
// before this game's version (numbers below 0 mean "unknown", never older).
bool is_version_update(double stored_major, double stored_minor, double version_major, double version_minor);

// Reads the player-wide record from a global file, with the defaults of a
// missing key and every value checked. `now` decides the day and week
// blocks: they are read only when the file's day or week key is today's,
// and never from a file of an older version when the game resets battles on
// a version update. Does not touch `global_save_inc` or the slot scan.
void read_global_record(const IniFile& ini, GameState& c, double now, const std::string& source);

}  // namespace vpet
