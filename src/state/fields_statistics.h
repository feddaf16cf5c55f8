#pragma once
#include <array>

namespace vpet {

inline constexpr int statistics_count = 7;

// Indices of `statistics_global`.
inline constexpr int TotalMoneyEarned = 0;
inline constexpr int TotalPixelEarned = 1;
inline constexpr int TotalTimePlayedMin = 2;  // 1/3600 a step at 60 steps a second
inline constexpr int FoodBought = 3;
inline constexpr int FoodSold = 4;
inline constexpr int FoodGiven = 5;
inline constexpr int CardsSold = 6;

// Indices of `statistics_monster` (a field of the monster record).
inline constexpr int BattlesWon = 0;
inline constexpr int BattlesLost = 1;
inline constexpr int TimesHurt = 2;
inline constexpr int FoodEaten = 3;
inline constexpr int TimesTrainedAtk = 4;
inline constexpr int TimesTrainedDef = 5;
inline constexpr int TimesTrainedSpd = 6;

// The player's counters, saved with the player.
struct StatisticsFields {
  std::array<double, statistics_count> statistics_global{};
};

}  // namespace vpet
