#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// A species scoring this much that the player has not discovered yet pushes
// every discovered species out of the draw.
inline constexpr double undiscovered_preference_factor = 45;

// The experience and age the current stage asks for and the progress toward
// them (`mon_xp_last_evo`, `mon_xp_next_evo`, `mon_age`, `mon_age_next_evo`,
// `mon_current_xp_evo_progression`, `mon_current_age_evo_progression`, both
// progresses within 0..1). Each generation asks 20 % more than the one before.
// Reads the clock for the age; lowers `mon_age_last_evo` to the age when the
// clock stands before it.
void recalculate_evolution_Reqirments(GameState& c, rt::World& w);

// Decides whether the monster evolves now. While the battle simulator is
// unfinished (and no game, full-screen menu or dialog is up) its lessons
// force the evolutions to stages 2, 3 and 4 and hold the monster at stage 2
// until then; the natural rule needs both progresses complete, rest and
// health, and a draw of 0..100 (stages 0-3) or 0..2000 (stages 4-6) at most
// `chance`.
void check_evolve(GameState& c, rt::World& w, double chance);

// Carries one evolution out: into the drawn next species for stages 0..5
// (nothing at all happens when there is none), or a new generation's egg from
// stage 6. Writes the history record of the stage left, opens the hatching or
// evolution dialog with the evolution cards, recomputes the monster, makes
// the stage's wallpapers buyable and saves the monster and then the global file.
void evolve(GameState& c, rt::World& w);

// The species to evolve into, drawn by weight among the next stage's species
// that score above 0 (undiscovered ones preferred), or -1 when none does.
double get_evolution_id(GameState& c, rt::Random& rng);

// How well species `id` suits the monster: 0 unless it is of the next stage
// and allowed in this generation; may be negative.
double get_evolution_factor(const GameState& c, double id);

// Every species of the next stage allowed in this generation, with its
// factor clamped to 0..100, highest first (ties in catalogue order). Both
// lists are cleared first and filled in parallel.
void get_evolution_tree_data(const GameState& c, rt::List& score_list, rt::List& species_list);

}  // namespace vpet
