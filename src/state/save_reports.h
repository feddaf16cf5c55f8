#pragma once
#include <string>
#include <vector>

namespace vpet {

struct GameState;

// What the player is told about saves, in the game's own words.
std::string save_failed_message();
// Records left on disk untouched because their save could not be read:
// the player's own record, and the monster slots (0..6).
std::string kept_aside_message(bool global, const std::vector<int>& slots);

// Opens a message dialog: in the primary layer, or over the dialog that is
// up, so that dialog is not lost.
void tell_player(GameState& c, const std::string& message);

// A save of `file` that did not reach the disk: each kind of failure is
// logged once and the player is told once, until a save succeeds.
void report_save_failure(GameState& c, const std::string& file, const std::string& kind);
// A save that reached the disk: the next failure is told again.
void report_save_success(GameState& c);

}  // namespace vpet
