#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;
class battle_control;

// Applies a finished battle once, in this order: the local player leaves the
// fight; the monster's won or lost count; the competition the battle belonged
// to (title match, tournament with its bracket, free battle's or LAN
// versus's experience and score, the world map's stage); the rewards on a win
// (halved money and experience, no card and no medal, when they were taken
// before); the random drop; hunger, health, happiness, energy, element points
// and the world map's "win battles" quest; the headline `result_string`; then
// the monster's save file and the global one. What the results screen shows is
// left in the master: `reward_*` as granted, `result_string`, and the
// competition records of the game state. The battle master guarantees the
// single call.
//
// A record named by an index outside its array or catalogue (a match id, a
// medal, a food or card id; on a co-op client all come from the host) is
// skipped with one log line; the rest of the result applies.
void apply_battle_resault(GameState& gs, rt::World& w, battle_control& master, double match_type, double match_id,
                          bool won);

}  // namespace vpet
