#pragma once
#include <string>

#include "platform/ini/ini.h"
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The active monster's keys in the game's write order: [alpha], [beta], the
// [lists] section (deleted first, so no entry of a longer earlier list
// survives) and [statistics], between the marks of the caller.
void write_monster_record(IniFile& ini, GameState& c);

// Reads a monster file over the fresh record `reset_enviroment` left, with
// the defaults of a missing key and every value checked: spawn-only cards
// own no copies, decks lose ids that name no obtainable card (and are
// sorted again), the floor lists lose foods outside the catalogue together
// with their positions, dates and bites. Sets the slot's species in
// `monster_file_id`.
void read_monster_record(const IniFile& ini, GameState& c, rt::World& w, int slot, const std::string& source);

}  // namespace vpet
