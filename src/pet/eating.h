#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// Hunger, energy and health of a bite are scaled by these, element points
// and experience by the craving factors.
inline constexpr double food_hunger_scale = 100;
inline constexpr double food_energy_scale = 40;

// One bite of food `food_id`: vitals, element points and experience (not
// while hurt), age, happiness (qualities, element balance, monotony, too much
// energy food) and what the player learns about the food, with the "food
// unlocked" dialog when a level is reached and no dialog is up. A bite of the
// favourite food while the monster craves it counts extra. Clamps nothing:
// the derived stats and the scene do. The caller counts `FoodEaten` and
// removes the piece. An id outside the food catalogue is logged and ignored.
void eat_food(GameState& c, rt::World& w, double food_id);

// Chooses the favourite among the foods the player knows from the monster's
// element classes and the foods' qualities; the earlier food wins a tie and
// a score of 0 or less never wins. Sets `mon_fav_food` and returns it (-1
// when no known food scores above 0).
double get_fav_food(GameState& c);

}  // namespace vpet
