#include <algorithm>
#include <cmath>
#include <functional>

#include "state/catalogues.h"

namespace vpet {

namespace {

// Each id rides in the last three digits of its sort key, so the key alone
// fixes the order and gives the id back.
std::vector<double> order_by_key(std::vector<double> keys, bool descending) {
  if (descending) {
    std::sort(keys.begin(), keys.end(), std::greater<double>());
  } else {
    std::sort(keys.begin(), keys.end());
  }
  for (double& k : keys) k = std::fmod(k, 1000.0);
  return keys;
}

}  // namespace

void organise_food_and_cards(Catalogues& cat) {
  // Cards: highest rarity first, then highest energy cost, then highest id.
  std::vector<double> keys;
  keys.reserve(cat.bullet.size());
  for (std::size_t i = 0; i < cat.bullet.size(); ++i) {
    keys.push_back(cat.bullet[i].rarity * 100000 + cat.bullet[i].energy_cost * 1000 + double(i));
  }
  cat.bullet_sorted = order_by_key(std::move(keys), true);

  // Foods: lowest rarity first, then lowest price, then lowest id.
  keys.clear();
  keys.reserve(cat.food.size());
  for (std::size_t i = 0; i < cat.food.size(); ++i) {
    keys.push_back(cat.food[i].rarity * 100000 + cat.food[i].price * 1000 + double(i));
  }
  cat.food_sorted = order_by_key(std::move(keys), false);
}

}  // namespace vpet
