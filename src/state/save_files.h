#pragma once

#include "platform/runtime/fwd.h"
#include "state/save_twins.h"

namespace vpet {

struct GameState;

// The player's record lives in "global_save.ini" and "global_save_1.ini",
// each monster slot's in "save<slot>.ini" and "save<slot>_1.ini". A save
// writes the twin its flag chooses, whole and at once, marked finished with
// the running counter; a load reads the better-ranked twin.

// Writes the player-wide record into the twin chosen by
// `global_save_file_alt`, then flips that flag and adds 1 to
// `global_save_inc`.
void save_golbal_file(GameState& c, rt::World& w);

// Sets `mon_date_last_active` to now and writes the active monster's record
// into the slot's twin chosen by `monster_save_file_alt` (one flag for all
// slots), then flips the flag, adds 1 to `global_save_inc` and makes the
// slot `last_mon_file_id`. Answers 1; 0 when nothing reached the disk (a
// slot outside 0..6, whose file is never named, or a failed write).
double save_monster_file(GameState& c, rt::World& w, double slot);

// Called once at start-up, after the network set-up and the daily content.
// Reads the player-wide record (a first start keeps the start values and
// gets the new-game food stock: 20 of food 0, 5 each of foods 1 and 2),
// scans the monster slots and tells the player what the scan found. Leaves
// `global_save_inc` one above the largest counter of any twin on disk.
void load_global_file(GameState& c, rt::World& w);

// Makes the monster of `slot` the active one (a slot outside 0..6 means
// `last_mon_file_id`), starting from a fresh egg; answers 1.
double load_monster_file(GameState& c, rt::World& w, double slot);

// The food stock of a new game.
void apply_new_game_food_stock(GameState& c);

}  // namespace vpet
