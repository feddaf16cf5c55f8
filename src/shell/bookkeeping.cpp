/*
 * Keeps the shell's state in step as menus and dialogs change. keep_books compares the current
 * menu and dialog with the ones last seen, updates the history, restarts the input lock and opens
 * tutorials that are due. follow_game derives the in-game flag from the menu state before battle
 * routing, and apply_stage_gates turns back from menus closed at the present mon_evo or while
 * hurt.
 */
#include "shell/bookkeeping.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "art/sound_bank.h"
#include "pet/animation.h"
#include "platform/runtime/world.h"
#include "shell/game_routing.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/press.h"

namespace vpet {

namespace {

bool is_training_game(double s) { return s >= menu_training_atk && s <= menu_training_spd; }

// Ids are doubles, so only whole values from 1 to 2^53, up to which doubles hold integers exactly,
// reach the cast; NaN fails the comparisons.
bool instance_exists(const rt::World& w, double id) {
  return id >= 1 && id <= 9007199254740992.0 && id == std::floor(id) && w.exists(std::int64_t(id));
}

// An index into a table of `n` entries, or -1.
int table_index(double v, std::size_t n) { return v >= 0 && v < double(n) && v == std::floor(v) ? int(v) : -1; }

void on_change(GameState& c, rt::World& w) {
  c.menu_changed_delay = input_lock_steps;
  // With A shown and X in last, going to B makes last A and last2 X; going back to A makes last B
  // and keeps X.
  if (c.menu_state_prev != c.menu_state) {
    // Going A, B, A leaves the one before the last where it was.
    if (c.menu_state_last != c.menu_state) c.menu_state_last2 = c.menu_state_last;
    c.menu_state_last = c.menu_state_prev;
    c.menu_state_prev = c.menu_state;
  }
  // Must come before dialog_screen_prev is updated, or the opening would look like no change and
  // stay silent.
  if (c.dialog_screen_map.has(dialog_key::type) && c.dialog_screen != c.dialog_screen_prev && c.dialog_screen == 1)
    play_ui_sound(c, w,
                  c.dialog_screen_map.num(dialog_key::type) == dialog_card_view ? sound_click1 : sound_do_dert1);
  c.dialog_screen_prev = c.dialog_screen;
  const int menu = table_index(c.menu_state, c.menu_tutorial_complete.size());
  if (menu >= 0 && c.dialog_screen == 0 && c.menu_tutorial_complete[std::size_t(menu)] == 0 &&
      c.menu_has_tutorial[std::size_t(menu)] == 1 && c.batsim_complete == 1)
    open_dialog_screen(c, dialog_tutorial_pages, c.dialog_screen_map);
}

void dialog_tutorial(GameState& c) {
  if (c.dialog_screen != 1) return;
  const int type = table_index(c.dialog_screen_map.num(dialog_key::type, -1), c.dialog_tutorial_complete.size());
  if (type < 0 || c.dialog_tutorial_complete[std::size_t(type)] != 0 || c.dialog_has_tutorial[std::size_t(type)] != 1)
    return;
  if (c.dialog_screen_map2.num(dialog_key::enable) != 0) return;
  // The simulator teaches these dialogs itself before it is done.
  if (c.menu_state == menu_training && c.batsim_complete == 0) return;
  open_dialog_screen(c, dialog_tutorial_pages, c.dialog_screen_map2);
}

}  // namespace

bool is_game_state(double s) {
  return is_training_game(s) || s == menu_battle_running || s == menu_lan_battle || s == menu_battle_sim;
}

void follow_game(GameState& c, rt::World& w) {
  if (is_game_state(c.menu_state)) {
    c.boIsingame = 1;
    c.mon_animation_effect = emote_away;
    // A training state whose minigame instance is gone falls back to the title, before
    // route_battle runs on the state.
    if (is_training_game(c.menu_state) && !instance_exists(w, c.current_minigame)) {
      c.menu_state = menu_title;
      c.boIsingame = 0;
    }
  } else {
    c.boIsingame = 0;
  }
  route_battle(c, w);
}

void keep_books(GameState& c, rt::World& w) {
  // A pending delayed close also restarts the lock on each call, even with no change.
  if (c.menu_state_prev != c.menu_state || c.dialog_screen_prev != c.dialog_screen || c.dialog_screen_delay_close > 0)
    on_change(c, w);
  dialog_tutorial(c);
  // Runs after on_change, so a fresh lock already loses one step in the same call.
  if (c.menu_changed_delay > 0) c.menu_changed_delay -= 1;
}

void apply_stage_gates(GameState& c) {
  const bool hurt = c.mon_state == mon_state_hurt;
  const double s = c.menu_state;
  // The battle list needs mon_evo above 1 and the tournaments above 3: at 3 the list stays open,
  // while a tournament returns to menu_battle.
  if (s == menu_battle_list && (c.mon_evo <= 1 || hurt)) c.menu_state = menu_battle;
  else if ((s == menu_tournament_view || s == menu_tournaments) && (c.mon_evo <= 3 || hurt)) c.menu_state = menu_battle;
  else if ((s == menu_lan_challenge || s == menu_lan_invited) && (c.mon_evo <= 1 || hurt)) c.menu_state = menu_lan;
}

}  // namespace vpet
