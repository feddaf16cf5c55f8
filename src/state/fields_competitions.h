#pragma once
#include <array>

namespace vpet {

inline constexpr int daily_battle_count = 10;
inline constexpr int weekly_battle_count = 2;
inline constexpr int daily_tournament_count = 6;
inline constexpr int weekly_tournament_count = 4;
inline constexpr int tournament_bracket_size = 16;

// The saved part of the day's and the week's battles and tournaments. The
// states survive a load only on the same day or week key.
struct CompetitionFields {
  std::array<double, daily_battle_count> title_match_daily_state{};    // title_match_state_*
  std::array<double, weekly_battle_count> title_match_weekly_state{};

  std::array<double, daily_tournament_count> tournament_daily_state{};  // tournament_state_*
  std::array<double, daily_tournament_count> tournament_daily_stage{};  // round 0..4 reached
  // [tournament, bracket place]: rounds won by that entrant.
  std::array<std::array<double, tournament_bracket_size>, daily_tournament_count> tournament_daily_resault_data{};

  std::array<double, weekly_tournament_count> tournament_weekly_state{};
  std::array<double, weekly_tournament_count> tournament_weekly_stage{};
  std::array<std::array<double, tournament_bracket_size>, weekly_tournament_count> tournament_weekly_resault_data{};

  double tournament_daily_date = 0;   // day key of the daily content last seen
  double tournament_weekly_date = 0;  // week key of the weekly content last seen
};

}  // namespace vpet
