#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// When the week key of `now` differs from `tournament_weekly_date`, the
// week's competition states and world-map progress start anew; when the day
// key differs from `tournament_daily_date`, the day's states start anew and
// the day's and week's content is generated again. The current world-map
// quest then follows the reset progress. Answers whether anything rolled over.
bool roll_over_competitions(GameState& c, rt::World& w, double now);

// Whole calendar days from the day of `last` to the day of `now`, 0 when
// `now` lies on an earlier day; not capped.
double calendar_days_between(double last, double now);

// Once a calendar day: the monster finds a random food, better the more days
// went by since the last reward (up to 7) and the older it is, plus its daily
// income when its medals earn one. Dates `last_daily_reward_date`.
void give_daily_reward(GameState& c, rt::World& w, double now);

// The most days of rewards that add up.
inline constexpr double daily_reward_max_days = 7;

}  // namespace vpet
