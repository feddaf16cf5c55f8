#pragma once

#include "platform/runtime/world.h"

namespace vpet {

class Control;

inline constexpr const char* global_save_name = "global_save.ini";
inline constexpr const char* global_save_twin_name = "global_save_1.ini";

// Writes the player-wide record into the twin chosen by `global_save_file_alt`.
void save_golbal_file(Control& c, rt::World& w);
// Writes the active monster's record into its slot's twin; returns 1.
double save_monster_file(Control& c, rt::World& w, double slot);
// Reads the player-wide record once at start-up and reconciles the slots.
// A first start (no file) keeps the start values and gets the new-game food
// stock: 20 of food 0, 5 each of foods 1 and 2.
void load_global_file(Control& c, rt::World& w);
// Makes the monster of `slot` the active one (a slot outside 0..6 means
// `last_mon_file_id`), starting from a fresh egg; returns 1.
double load_monster_file(Control& c, rt::World& w, double slot);

// The food stock of a new game.
void apply_new_game_food_stock(Control& c);

}  // namespace vpet
