#pragma once
#include <vector>

namespace vpet {

// What the player owns and has found. Every array has one entry per row of
// its catalogue and is sized at start-up.
struct UnlockFields {
  std::vector<double> wallpaper_unlocks;    // 1 = owned; entry 0 always owned
  std::vector<double> wallpaper_buyable;    // 1 = offered in the shop; entry 0 always
  std::vector<double> card_back_unlocks;    // 1 = owned; entry 0 always owned
  std::vector<double> food_unlocks;         // knowledge level 0..4 per food
  std::vector<double> food_unlocks_factor;  // chance gathered toward the next level
  std::vector<double> discovered_monsters;  // 1 = species reached; the egg always
  std::vector<double> bullet_collection;    // collection_status_* per card
};

}  // namespace vpet
