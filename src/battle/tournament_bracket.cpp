/*
 * Moves a tournament's bracket on by one stage. Each slot holds the number of matches its entrant
 * has won, so those still in at stage r are the slots equal to r, and a win raises a slot to r +
 * 1. Both indices are checked before anything is written, then a single pass finds the pairs and
 * settles each in place.
 */
#include "battle/tournament_bracket.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The range is tested before the cast, so NaN, negative and oversized values never reach it.
bool whole_below(double v, std::size_t n) { return v >= 0 && v < double(n) && v == double(std::size_t(v)); }

}  // namespace

void advance_tournament_bracket(GameState& gs, rt::Random& rng, Period period, double t, double r) {
  const bool daily = period == Period::daily;
  const char* which = daily ? "daily" : "weekly";
  const std::size_t count = daily ? gs.tournament_daily_resault_data.size() : gs.tournament_weekly_resault_data.size();
  if (!whole_below(t, count)) {
    log_line(std::string("Error: no ") + which + " tournament " + rt::num_to_string(t) +
             "; its bracket is left as it is");
    return;
  }
  const std::size_t ti = std::size_t(t);
  auto& slots = daily ? gs.tournament_daily_resault_data[ti] : gs.tournament_weekly_resault_data[ti];
  const double player = daily ? gs.tournament_daily_position[ti] : gs.tournament_weekly_position[ti];
  if (!whole_below(player, slots.size())) {
    log_line(std::string("Error: the player's place ") + rt::num_to_string(player) + " in " + which +
             " tournament " + rt::num_to_string(t) + " is outside its bracket; the bracket is left as it is");
    return;
  }
  const std::size_t p = std::size_t(player);
  // Slots below the player's hold the entrant of their number, slots above it the one before.
  auto entrant = [p](std::size_t s) { return double(s < p ? s : s - 1); };
  // An entrant without an entry in the battles map counts as difficulty 0.
  auto difficulty = [&](std::size_t s) {
    return read_entry(gs.battles_map, entrant_key(period, t, entrant(s), EntrantField::difficulty), 0);
  };

  // With r = 1, slots 1 1 0 1 1 pair as 0 with 1 and 3 with 4.
  for (std::size_t i = 0; i + 1 < slots.size(); ++i) {
    if (slots[i] != r) continue;
    std::size_t k = i + 1;
    while (k < slots.size() && slots[k] != r) ++k;
    if (k == slots.size()) return;
    if (i == p || k == p) {
      slots[p] += 1;  // the match just won
    } else {
      const double di = difficulty(i), dk = difficulty(k);
      // The generator is drawn from on a tie only.
      const bool first_wins = di != dk ? di > dk : rng.irandom(1) == 1;
      slots[first_wins ? i : k] += 1;
    }
    i = k;  // the scan goes on after the pair
  }
}

}  // namespace vpet
