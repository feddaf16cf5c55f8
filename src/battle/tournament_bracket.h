#pragma once

#include "platform/runtime/fwd.h"
#include "state/battles_map.h"

namespace vpet {

struct GameState;

// The bracket of tournament `t` of `period` after the player has won the
// match of stage `r` (the matches it had won before): the entrants still in
// at stage r pair up in slot order, first with second, third with fourth;
// the player's pair goes to the player, every other to the entrant of the
// higher difficulty, a tie to a draw of 0..1 (1: the first of the pair).
// The scan ends at the first entrant left without a partner. A tournament
// or a player's place outside its array is left as it is, with one log line.
void advance_tournament_bracket(GameState& gs, rt::Random& rng, Period period, double t, double r);

}  // namespace vpet
