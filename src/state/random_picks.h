#pragma once

#include "platform/runtime/fwd.h"
#include "state/card_progression.h"
#include "state/catalogues.h"
#include "state/fields_pet.h"
#include "state/static_tables.h"

namespace vpet {

struct GameState;

// 1 + 0.002 x the monster's drop-rate medal effect: the medal factor on
// every threshold of the drop rolls.
double drop_medal_factor(const MonsterDerivedFields& mon);

// The rarity roll with factor m: for i = 5 down to 1 one draw 0..10000 each,
// passing when at most (100 x drop_rarity[i] + 100 x (m - 1) x
// drop_type_rarity[i]) x medal_factor. Answers the first i that passes, or -1
// when none does (the callers decide what that means).
double roll_drop_rarity(const StaticTables& st, rt::Random& rng, double m, double medal_factor);

// After a rarity roll with factor m: at least 2 lifts rarity 0 to 1, at
// least 3 lifts a rarity below 2 to 2.
double apply_rarity_floors(double rarity, double m);

// A food of `rarity`, drawn uniformly, or -1 when there is none.
double get_random_food(const Catalogues& cat, rt::Random& rng, double rarity);

// The weight of one card in get_random_card's draw (its rarity and type
// filters aside): 0 keeps it out.
double random_card_weight(const StaticTables& st, const CardJudge& asker, const BulletRow& card, double bias,
                          double energy_limit);

// A card of `rarity` (negative: any) and `card_type` (negative: any), weighed
// towards the asker's elements and nature when `bias` is not 0; no card
// costing more than floor(energy_limit) when that is above 0. Never an
// unobtainable or super foil card. -1 when no card qualifies.
double get_random_card(const Catalogues& cat, const StaticTables& st, rt::Random& rng, const CardJudge& asker,
                       double rarity, double card_type, double bias, double energy_limit);

// Draws the cards that an evolution into `new_stage` (0..6) brings, for the
// active monster, grants each one and answers them in their shuffled order.
rt::List get_cards_for_evolving(GameState& c, rt::World& w, double new_stage);

// Opens a bought booster pack: draws its cards, grants them, takes the price
// (the caller has checked that `money` covers it), saves and opens the
// pack-opening reveal.
void open_booster_pack(GameState& c, rt::World& w, double pack);

}  // namespace vpet
