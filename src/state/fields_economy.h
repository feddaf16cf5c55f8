#pragma once
#include <vector>

#include "platform/runtime/ds.h"

namespace vpet {

// Currencies and the food stock (saved with the player), and the foods
// received recently, which the item grants mark (not saved).
struct EconomyFields {
  double money = 50;  // main currency
  double pixel = 0;   // card currency
  std::vector<double> food_amount;  // pieces owned per food id; one entry per food

  rt::List new_food_list;  // food ids received recently, marked in the food grids
};

}  // namespace vpet
