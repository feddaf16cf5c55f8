/*
 * Carries out the main loop's small per-step duties on GameState, one short function for each.
 * Apart from shared colour and element helpers the functions don't call each other; they meet in
 * the state, so the caller sets their order. The dialog screen field ties two of them together: an
 * open dialog holds back both the evolution check and the rating offer. The play time counted in
 * one function is what later lets the rating offer through. The saving inside step_timers is the
 * reason catch_up_owed has to be asked earlier in a step.
 */
#include "shell/upkeep.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pet/clock_warnings.h"
#include "pet/evolution.h"
#include "platform/calendar/calendar.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "ui/press.h"

namespace vpet {

namespace {

// NaN fails both comparisons and ends as Normal, and a fraction is cut off, so the result can
// index the colour table directly.
int element_index(double e) { return e >= 0 && e < element_count ? int(e) : element_normal; }

// The points of element e (1..6), 0 for "Normal" and anything else.
double element_points(const GameState& c, double e) {
  const int i = element_index(e);
  // Normal has no slot among the points, so element 1 sits at index 0 and element 6 at index 5.
  return i >= 1 ? c.mon_ele[std::size_t(i - 1)] : 0;
}

}  // namespace

bool catch_up_owed(const GameState& c, const rt::World& w) {
  const double now = w.clock.now();
  const double start = c.mon_date_last_active;
  if (!std::isfinite(start) || !std::isfinite(now)) return false;
  const double span = date_second_span(start, now);
  // The span gets its sign here: a clock standing 90 seconds before the last active date gives
  // -90, which fails the test below and goes on to the set-back check.
  const double gap = now >= start ? span : -span;
  if (gap > 1) return true;
  return is_clock_set_back(real_seconds_between(gap, c.mon_date_last_active_utc_offset, w.clock.utc_offset()));
}

void step_timers(GameState& c, rt::World& w) {
  c.animation_timestep_counter += 1;
  c.animation_timestep1_counter += 1;
  if (c.animation_timestep1_counter < animation_timestep1_steps) return;
  c.animation_timestep1 = c.animation_timestep1 == 1 ? 0 : 1;
  // The counter restarts at each toggle, while animation_timestep_counter above is left running.
  c.animation_timestep1_counter = 0;
  if (c.animation_timestep1 == 1) {
    save_monster_file(c, w, c.mon_file_id);
    save_golbal_file(c, w);
  }
}

void evolution_check(GameState& c, rt::World& w) {
  if (c.mon_state == mon_state_awake && c.boIsingame == 0 && c.dialog_screen == 0) check_evolve(c, w, 0.1);
}

// 3600 calls add up to one minute, so the rating threshold of 60 takes more than 216000 steps.
void count_play_time(GameState& c) { c.statistics_global[TotalTimePlayedMin] += 1.0 / 3600; }

void filter_tilt(GameState& c, const rt::World& w) {
  double tx = 0, ty = 0;
  if (w.profile.desktop()) {
    // The axes are crossed: the pointer's height drives the x tilt. Height 288 gives 0, height 0
    // gives 0.5 and height 576 gives -0.5.
    tx = (288 - pointer_y(w)) / 288 * 0.5;
    ty = (512 - pointer_x(w)) / 512 * 0.5;
  } else {
    tx = w.input.tilt_x;
    ty = w.input.tilt_y;
  }
  // Each step keeps 65% of the old value. From 0 towards a steady 0.5 it goes 0.175, then 0.289,
  // so jumps are smoothed out.
  c.tilt_x_filtered = 0.65 * c.tilt_x_filtered + 0.35 * tx;
  c.tilt_y_filtered = 0.65 * c.tilt_y_filtered + 0.35 * ty;
}

void offer_rating(GameState& c) {
  if (c.boIsingame == 0 && c.misc_info[misc_info_rating_offered] == 0 && c.dialog_screen == 0 &&
      c.menu_changed_delay == 0 && c.statistics_global[TotalTimePlayedMin] > rating_offer_minutes) {
    // Marked in the same step as the dialog opens, so closing the dialog doesn't bring the offer
    // back.
    c.misc_info[misc_info_rating_offered] = 1;
    open_dialog_screen(c, dialog_rating_offer, c.dialog_screen_map);
  }
}

void sweep_scene(GameState& c) {
  if (!(c.sweep_pos > 0)) return;
  // Kept as the steps left, so the broom lands exactly on 0.98, 0.96, ... 0.
  const double left = std::max(round_nearest(std::min(c.sweep_pos, 1.0) * sweep_steps) - 1, 0.0);
  c.sweep_pos = left / sweep_steps;
  if (!c.poop_id_list.empty()) {
    // Leaving here in either case spares the food for the whole sweep: by the time the droppings
    // are cleared, sweep_pos is already 0.
    if (left < 1) {
      c.poop_id_list.clear();
      c.poop_pos_list.clear();
    }
    return;
  }
  c.poop_pos_list.clear();
  for (std::size_t i = 0; i < c.food_id_list.size();) {
    // Food the broom hasn't reached yet stays put. A piece at 0.5 is first touched when sweep_pos
    // comes down to 0.5, and then moves with it to 0.48.
    if (i >= c.food_pos_list.size() || c.food_pos_list[i] < c.sweep_pos) {
      ++i;
      continue;
    }
    if (left > 1) {
      c.food_pos_list[i] = c.sweep_pos;
      ++i;
      continue;
    }
    const double id = c.food_id_list[i];
    const double bites = i < c.food_bites_list.size() ? c.food_bites_list[i] : 0;
    if (bites == 0 && find_food(c, id) && std::size_t(id) < c.food_amount.size()) c.food_amount[std::size_t(id)] += 1;
    // The five lists run in parallel, so the same index leaves all of them; each is checked
    // because it may be shorter. The index i stays, since the next piece has moved into its place.
    for (rt::List* l : {&c.food_id_list, &c.food_pos_list, &c.food_y_list, &c.food_date_list, &c.food_bites_list})
      if (i < l->size()) l->erase(l->begin() + std::ptrdiff_t(i));
  }
}

void glow_device_button(GameState& c) {
  if (c.button_glow_state == 1) {
    // The rise speeds up as it goes: from 0 to 0.03, then 0.063. On reaching 1.3 the state changes
    // and the first fall happens in the same step.
    c.button_glow_counter += 0.03 + 0.1 * c.button_glow_counter;
    if (c.button_glow_counter >= 1.3) c.button_glow_state = 2;
  }
  if (c.button_glow_state == 2) {
    // The last fall may dip just under 1; the next step then sets exactly 1, where the glow rests.
    if (c.button_glow_counter > 1) c.button_glow_counter -= 0.005 + 0.01 * c.button_glow_counter;
    else c.button_glow_counter = 1;
  }
}

Colour blend_colour(Colour a, Colour b, double amount) {
  const double t = amount >= 0 ? std::min(amount, 1.0) : 0;  // NaN blends nothing
  auto channel = [t](int from, int to) {
    return int(std::clamp(round_nearest(from + (to - from) * t), 0.0, 255.0));
  };
  return make_colour_rgb(channel(colour_red(a), colour_red(b)), channel(colour_green(a), colour_green(b)),
                         channel(colour_blue(a), colour_blue(b)));
}

void tint_device(GameState& c) {
  const Colour first = c.element_color[std::size_t(element_index(c.mon_class1))];
  const double second_points = element_points(c, c.mon_class2);
  // A second class without points leaves the plain first colour, which also keeps the division
  // below from a zero divisor.
  if (element_index(c.mon_class2) > 0 && second_points > 0) {
    const Colour second = c.element_color[std::size_t(element_index(c.mon_class2))];
    c.device_rgb = blend_colour(first, second, element_points(c, c.mon_class1) / second_points);
  } else {
    c.device_rgb = first;
  }
}

void clear_new_marks(GameState& c) {
  if (c.new_food_clear_counter > 0) {
    // The marks are wiped in the one step that reaches 0; after that the outer test skips the
    // block. Card marks are zeroed in place to keep one entry per card, while the food list is
    // emptied.
    c.new_food_clear_counter = std::max(0.0, c.new_food_clear_counter - 1);
    if (c.new_food_clear_counter == 0) c.new_food_list.clear();
  }
  if (c.new_card_clear_counter > 0 && c.menu_state != menu_deck) {
    c.new_card_clear_counter = std::max(0.0, c.new_card_clear_counter - 1);
    if (c.new_card_clear_counter == 0) std::fill(c.card_pool_new.begin(), c.card_pool_new.end(), 0.0);
  }
}

}  // namespace vpet
