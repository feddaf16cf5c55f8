#pragma once
#include <cstddef>

// The limits a loaded save keeps: the largest values and lists the game's own
// rules can make, with room to spare, so that no damaged or edited file can
// make a derived value infinite or a rule run without end. One place, so a
// new rule that grows a value further changes its limit here.
namespace vpet::save_limits {

// A save file is far smaller: a monster file with every list full, every
// card owned at the copies limit and every number at its longest is 27 KB,
// such a global file 21 KB. A larger file ranks as an unfinished save and is
// not read past this.
inline constexpr std::size_t file_bytes = std::size_t(1) << 20;
// The history grows by one record (about 80 bytes) per stage left, in each
// of the seven slots; this is some ten thousand generations.
inline constexpr std::size_t history_file_bytes = std::size_t(16) << 20;

// Money and pixel: rewards are tens to thousands a battle.
inline constexpr double amount = 1e12;
// Counts of things owned or done: pieces of food, copies of a card, medals,
// clock warnings, training stages, quest steps, steps of a tick counter.
inline constexpr double count = 1e9;
// The statistics: minutes played, money earned, foods eaten.
inline constexpr double statistic = 1e15;
// Generations: each takes at least nine days of age.
inline constexpr double generation = 1e6;
// Trained points, growth sums and carry-overs, which grow by a few points a
// training game or an evolution; also the vitals and their graph samples,
// whose maxima follow from them.
inline constexpr double stat = 1e9;
// Experience, of the monster and of each card; foods with a negative gain
// can take the monster's below 0.
inline constexpr double experience = 1e12;
// Element points: the derived stats keep them in 0..10000.
inline constexpr double element_points = 10000;
// Hours of age: the age at the last evolution (a food can make a monster
// younger, so it can be below 0).
inline constexpr double age_hours = 1e7;
// The factor on age and experience toward evolution; nothing in play changes it from 1.
inline constexpr double progression_scale_min = 1.0 / 1000;
inline constexpr double progression_scale_max = 1000;
// The chance toward the next food knowledge level: it levels up for sure at 400.
inline constexpr double food_knowledge_chance = 1000;
// The identifier of a monster: at most nine digits.
inline constexpr double uid = 999999999;

// Lists: the floor holds at most 10 pieces of food; the graphs keep their
// last 40 samples and the eaten foods their last 30. Droppings stop at 10 by
// themselves, but spoiled food adds to them without a limit: a floor left
// uncleaned through ten fillings of food holds about 100.
inline constexpr std::size_t floor_foods = 10;
inline constexpr std::size_t droppings = 100;
inline constexpr std::size_t graph_samples = 40;
inline constexpr std::size_t eaten_foods = 30;
inline constexpr double food_bites = 3;  // the fourth bite eats the piece
// A custom name, in characters.
inline constexpr std::size_t name_characters = 13;

}  // namespace vpet::save_limits
