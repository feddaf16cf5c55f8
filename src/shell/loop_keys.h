#pragma once

#include "platform/runtime/fwd.h"

// What the main loop itself reads of the keyboard: the arrow keys of the
// 2048 game and the record-reset key.
namespace vpet {

struct GameState;

// Key names as the input backends give them.
inline constexpr const char* key_left = "left";
inline constexpr const char* key_right = "right";
inline constexpr const char* key_up = "up";
inline constexpr const char* key_down = "down";
inline constexpr const char* key_shift = "shift";
inline constexpr const char* key_delete = "delete";

// The 2048 game's step: its points, board and undo in one map; the four
// key flags and the undo flag; answers the points.
using Run2048 = double (*)(rt::Map& game, rt::World& w, double left, double right, double up, double down,
                           double undo);

// Rarity factor of the random item the 2048 daily goal grants.
inline constexpr double game_2048_goal_rarity_factor = 2.5;

// Step 20, while the 2048 screen is shown: one step of the game (`run`,
// the 2048 game's own step unless a test gives another) with the arrow keys
// pressed in this step (none while a dialog is up) and the undo asked for;
// when the points changed, the daily goal reached for the first time today
// grants a random item (the items dialog it opens says "Daily Goal
// Complete") and a little happiness, and the high score follows the points.
void tick_2048(GameState& c, rt::World& w, Run2048 run = nullptr);

// Step 21: Shift held with Delete pressed turns the active monster into a
// fresh egg in its slot (the next save writes it over the slot). A
// developer's key: only in a developer build, never while a game runs or a
// text input is open.
void record_reset_key(GameState& c, rt::World& w);

}  // namespace vpet
