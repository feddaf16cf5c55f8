#pragma once

#include "state/save_record_io.h"

namespace vpet {

struct GameState;

inline constexpr const char* lists_section = "lists";

// One key per entry of each list, in the game's order: `poop_pos_list`,
// `food_id_list`, `food_pos_list`, `poop_id_list`, `food_date_list`,
// `food_bites_list`, the three vitals graphs and `eaten_food_list`.
void write_monster_lists(SaveWriter& w);

// Refills the record's lists (the same list objects) from a monster file.
// Each list ends at its first missing or negative entry, and keeps no more
// than the game makes (save_limits): the first pieces of food and
// droppings, the last samples of the graphs and the last foods eaten. The
// floor food and the droppings stay paired by position: a food id outside
// the catalogue drops that piece from all four saved lists, a piece whose
// position, date or bites are gone or out of range gets the default (the
// middle of the floor, `now`, no bites), and a dropping without a valid
// kind is a plain dropping (0). Every kept food gets a drop height of 0.
// Ids in `eaten_food_list` that name no food and graph samples larger than
// any vital are dropped. Each kind of fault is logged once per list.
void read_monster_lists(SaveReader& r, GameState& c, double now);

}  // namespace vpet
