#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The parts of the day's and the week's content, each drawn from the
// generator in its present state, so `generate_daily` decides the seeds and
// the order. Every random phrase of the rules is one draw, in the order the
// rules name them; a draw whose rule also has a test that is not random is
// made only when that test holds.
namespace daily_content {

// The 2048 goal: 2000 to 6000 in steps of 100.
void draw_2048_goal(GameState& c, rt::Random& rng);
// 7 to 10 daily battles of stages 3 to 6.
void draw_daily_battles(const GameState& c, rt::Random& rng, rt::Map& map);
// The one weekly battle, of stage 6 and generation 2.
void draw_weekly_battle(const GameState& c, rt::Random& rng, rt::Map& map);
// 4 or 6 daily tournaments, half at each level, and the player's places.
void draw_daily_tournaments(GameState& c, rt::Random& rng, rt::Map& map);
// The 4 weekly tournaments and the player's places.
void draw_weekly_tournaments(GameState& c, rt::Random& rng, rt::Map& map);

}  // namespace daily_content
}  // namespace vpet
