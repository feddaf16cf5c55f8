#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// How far from a piece of food the monster stands to eat it, in floor units.
inline constexpr double food_stand_off = 0.09;
// The monster eats once within this much (plus its run speed) of its stand point.
inline constexpr double food_reach = 0.05;
// The live simulation tick comes when its counter exceeds this: every 602 steps.
inline constexpr double live_tick_steps = 600;
inline constexpr double live_tick_seconds = 10;
// Steps a craving for the favourite food lasts.
inline constexpr double craving_steps = 1800;
// Poke strength a tap on the scene adds.
inline constexpr double tap_strength = 15;

// The monster's speeds along the floor in one step, from its speed stat:
// a hurt monster walks at half speed and never runs.
struct PetSpeeds {
  double run = 0;
  double walk = 0;
};
PetSpeeds pet_speeds(double mon_spd, bool hurt);

// Where the monster stands to eat a piece lying at `food_pos`: the stand-off
// on its own side of the piece, kept on the floor (0..1), so a piece near a
// wall is never out of reach.
double food_stand_point(double mon_pos, double food_pos);

// The piece of floor food (its index in the floor lists) the monster wants
// most by what it needs, nearer stand points first among equals, the earlier
// piece and the earlier rule on a tie; -1 when no piece suits or the floor
// is empty. Foods outside the catalogue are never chosen.
int choose_scene_food(const GameState& c);

// The pet's life in its scene for one step, after the home input: once it
// has hatched and while no game runs it goes to the food it chose and eats
// it bite by bite on the eat animation's bite moment, wanders, walks, gets
// hurt and recovers, wakes when starving, runs the live simulation tick with
// its two saves, leaves droppings, reacts to its mood, calls for food and
// rolls over after the screen turned; an egg or a monster away in a game is
// woken instead. Then the poke of a sleeping monster.
void pet_scene_step(GameState& c, rt::World& w);

}  // namespace vpet
