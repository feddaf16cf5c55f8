/*
 * Compares the week and day keys of the given time with those stored in the game state and starts
 * afresh whichever differs. The week is reset before the day, because the day's reset calls
 * `generate_daily`, which rebuilds the content of both. The world-map quest is updated once at the
 * end, when progress and content are in place. The daily food reward is separate: it compares
 * calendar midnights with its own stored date.
 */
#include "pet/day_rollover.h"

#include <algorithm>
#include <cmath>

#include "pet/daily.h"
#include "pet/derived_stats.h"
#include "pet/world_map.h"
#include "platform/calendar/calendar.h"
#include "platform/runtime/game_math.h"
#include "state/day_keys.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/item_grants.h"

namespace vpet {

namespace {

// Clears progress only and draws no content; that comes from `generate_daily` in the day's reset.
void roll_over_week(GameState& c, double week_key) {
  c.world_map_stage = 0;
  c.world_map_step = 0;
  c.title_match_weekly_state.fill(title_match_state_unpaid);
  c.tournament_weekly_state.fill(tournament_state_new);
  c.tournament_weekly_stage.fill(0);
  c.tournament_weekly_date = week_key;
  for (auto& row : c.tournament_weekly_resault_data) row.fill(0);
}

void roll_over_day(GameState& c, rt::World& w, double day_key) {
  c.game_2048_daily_goal_complete = 0;
  c.title_match_daily_state.fill(title_match_state_unpaid);
  c.tournament_daily_state.fill(tournament_state_new);
  c.tournament_daily_stage.fill(0);
  c.tournament_daily_date = day_key;
  for (auto& row : c.tournament_daily_resault_data) row.fill(0);
  generate_daily(c, w);
}

double midnight_of(double dt) {
  const CivilTime t = date_decompose(dt);
  return date_create_datetime(t.year, t.month, t.day, 0, 0, 0);
}

}  // namespace

bool roll_over_competitions(GameState& c, rt::World& w, double now) {
  const double week_key = get_week_key(now);
  const double day_key = get_day_key(now);
  bool rolled = false;
  if (week_key != c.tournament_weekly_date) {
    roll_over_week(c, week_key);
    rolled = true;
  }
  if (day_key != c.tournament_daily_date) {
    roll_over_day(c, w, day_key);
    rolled = true;
  }
  // Must follow both resets, since the week's sets the map progress to 0 and the day's regenerates
  // the map.
  if (rolled) update_world_map_stage(c);
  return rolled;
}

double calendar_days_between(double last, double now) {
  const double from = midnight_of(last);
  const double to = midnight_of(now);
  // Also covers a clock set back to an earlier day.
  if (to <= from) return 0;
  // Midnights are whole days apart; the span is measured to the millisecond.
  return round_nearest(date_day_span(from, to));
}

void give_daily_reward(GameState& c, rt::World& w, double now) {
  // Keyed on the calendar day, not on the day of the year, so that a reward
  // a year to the day later is not missed.
  if (midnight_of(now) == midnight_of(c.last_daily_reward_date)) return;
  // 0 when `now` lies on an earlier day: nothing is given then, but the date below still moves to
  // `now`.
  const double days = std::clamp(calendar_days_between(c.last_daily_reward_date, now), 0.0, daily_reward_max_days);
  if (days > 0) {
    clear_received_items(c);
    // The last argument grows with the wait and the stage: 3 days at stage 4 give 1 + 0.6 + 0.4 =
    // 2.0.
    give_item(c, w, item_type_food, -1, -1, 1, 1 + 0.3 * (days - 1) + 0.1 * c.mon_evo);
    const double income = c.mon_medal_effects[std::size_t(medal_effect_daily_income)];
    const bool paid = income > 0;
    if (paid) give_item(c, w, item_type_money, round_nearest(5 * income), -1, 1, 1);
    // Only an open dialog of received items gets the text; another dialog keeps its own.
    if (c.dialog_screen != 0 && c.dialog_screen_map.num(dialog_key::type, -1) == dialog_items_received)
      c.dialog_screen_map.set(dialog_key::message,
                              paid ? "Your pet found some food \nand your daily income" : "Your pet found some food");
  }
  c.last_daily_reward_date = now;
}

}  // namespace vpet
