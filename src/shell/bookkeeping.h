#pragma once

#include "platform/runtime/fwd.h"

// The main loop's tracking of the screen: whether a game runs and where a
// running battle goes, the record of menu and dialog changes with the input
// lock and the tutorials they open, and the stage gates.
namespace vpet {

struct GameState;

// Steps of the input lock after a menu or dialog change.
inline constexpr double input_lock_steps = 10;

// Whether `menu_state` is a running training game, battle or the battle simulator.
bool is_game_state(double menu_state);

// Step 17: `boIsingame` follows the screen (the pet shows the emote of a
// monster away in a game); a training screen whose game has gone falls back
// to the title; a running battle advances through its phases.
void follow_game(GameState& c, rt::World& w);

// Step 18: on a change of menu or dialog, or while a dialog layer closes,
// the input lock starts, the back targets move on, an opening dialog is
// heard and a menu's tutorial opens on its first visits; the tutorial of a
// dialog type opens over it; then the lock counts down.
void keep_books(GameState& c, rt::World& w);

// Step 19: a monster too young or hurt is sent back from the battle list,
// the tournaments and the LAN challenges.
void apply_stage_gates(GameState& c);

}  // namespace vpet
