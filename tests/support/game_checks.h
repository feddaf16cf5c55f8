#pragma once
#include <string>
#include <vector>

namespace vpet {
struct GameState;
}

namespace vpet::testing {

// What is wrong with a game that was started or loaded, one line per fault
// naming the field; empty for a sane game. Sane: every stored id names a row
// of its catalogue (or is the field's "none"), every slot, deck and state
// lies in its range, every array sized by a catalogue has one entry per
// row, parallel lists are as long as each other, and every number is finite.
// Shared by the tests and the fuzz targets.
std::vector<std::string> game_state_faults(const GameState& gs);

// What is wrong with a game just loaded from its saves against the limits a
// load keeps (state/save_limits.h): counts whole and not negative, stats,
// scales and amounts within their ranges, lists no longer than the game
// makes them, the name no longer than 13 characters. Empty when all hold.
std::vector<std::string> save_limit_faults(const GameState& gs);

}  // namespace vpet::testing
