#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// One iteration stands for 10 seconds at speed 1; no call runs more than
// `loop_limit` of them (each stretches instead).
inline constexpr double simulation_iteration_seconds = 10;
inline constexpr double loop_limit = 200;
// An absence is caught up at half speed for its first 300 seconds and at a
// hundredth of the speed for the rest.
inline constexpr double short_term_span = 300;
inline constexpr double short_term_speed = 0.5;
inline constexpr double long_term_speed = 0.01;

// How simulate_time splits a span: a whole number of iterations (at most
// `loop_limit`), the loop factor L that stretches each one, and the seconds
// each stands for (10 / speed x L). A span or speed of 0 or less, or one that
// is not finite, gives no iterations.
struct SimulationPlan {
  double iterations = 0;
  double loop_factor = 1;
  double seconds_per_iteration = 0;
};
SimulationPlan plan_simulation(double seconds, double speed);

// Advances the active monster by `seconds` at `speed`: sleep and waking,
// recovery, regeneration, hunger, falling asleep, and (over more than 10
// seconds) eating the floor food and leaving droppings; then spoiling,
// happiness and the chance to evolve, every iteration. `seconds_before` is
// how much of the same absence an earlier call already simulated, so that
// food spoils by the simulated date. Answers -1 (and does nothing) for a
// span or speed of 0 or less, else the iterations run.
double simulate_time(GameState& c, rt::World& w, double seconds, double speed, double seconds_before = 0);

// The index in the floor food lists of the piece the monster would bite
// next, by the priorities of what it needs; -1 when the floor is empty.
double choose_floor_food(const GameState& c);

// Called every step: catches up the time since the monster was last active,
// punishes a clock set back, rolls over the competitions' day and week, and
// grants the daily reward. Answers -1 when the clock was set back, else 0.
double time_skip(GameState& c, rt::World& w);

}  // namespace vpet
