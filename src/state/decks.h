#pragma once
#include <string>

#include "state/card_progression.h"
#include "state/fields_monster.h"
#include "state/static_tables.h"

namespace vpet {

struct GameState;

// How many of a deck's 16 slots a monster of stage `mon_evo` uses
// (`deck_size`); 0 for a stage outside 0..6.
double usable_deck_length(const StaticTables& st, double mon_evo);

// The filled slots among the usable ones of the active monster's deck d;
// 0 for d outside 0..2.
double get_deck_count(const GameState& c, double d);

// Sorts all 16 slots of deck d: by rarity, then energy cost, then card id,
// the empty slots last. An id that names no card is emptied (with a log line).
void organize_deck(GameState& c, double d);

// Empties all 16 slots of deck d.
void clear_deck(MonsterRecord& mon, double d);

// Fills the empty usable slots of deck d with the best spare copies of the
// card pool for the monster `asker` (its nature, stage and element classes),
// sorts the deck and opens a message dialog with a report that rates it.
void auto_fill_deck(GameState& c, double d, const CardJudge& asker);
// For the active monster.
void auto_fill_deck(GameState& c, double d);

// The report's texts, exactly as the message dialog shows them.
inline constexpr const char* deck_already_full_text = "Deck is already full.\nPlease empty the deck first.\n";

}  // namespace vpet
