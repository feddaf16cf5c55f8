#pragma once
#include <vector>

#include "platform/runtime/ds.h"

namespace vpet {

// Currencies and the food stock (saved with the player), and the money
// counter's display state (not saved).
struct EconomyFields {
  double money = 50;  // main currency
  double pixel = 0;   // card currency
  std::vector<double> food_amount;  // pieces owned per food id; one entry per food

  // The money counter animates from `prev_money` towards `money`.
  double prev_money = 0;
  double last_money = 0;
  double money_display_state = 0;
  double money_display_counter = 0;

  rt::List new_food_list;  // food ids received recently, marked in the food grids
  double new_food_clear_counter = 0;
};

}  // namespace vpet
