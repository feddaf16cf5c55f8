/*
 * Feeds the arrow keys and the undo request to the 2048 game and settles what a change of points
 * earns, and handles the key combination that resets the monster. The game's map is changed in
 * place, so points are read before and after its step and compared.
 */
#include "shell/loop_keys.h"

#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/menu_states.h"
#include "state/monster_defaults.h"
#include "training/game_2048.h"

namespace vpet {

namespace {

constexpr const char* points_key = "points";
constexpr const char* daily_goal_message = "Daily Goal Complete";

double key_flag(const rt::World& w, const char* key) { return w.input.key_pressed(key) ? 1 : 0; }

}  // namespace

void tick_2048(GameState& c, rt::World& w, Run2048 run) {
  if (c.menu_state != menu_2048) return;
  if (!run) run = &run_2048;
  const double before = c.game_2048_map.num(points_key);
  // A key pressed for a dialog moves no tile beneath it.
  const bool keys = c.dialog_screen == 0;
  const double left = keys ? key_flag(w, key_left) : 0, right = keys ? key_flag(w, key_right) : 0;
  const double up = keys ? key_flag(w, key_up) : 0, down = keys ? key_flag(w, key_down) : 0;
  // The undo request is passed on even while a dialog is up, and is cleared right after so that it
  // serves one step only.
  run(c.game_2048_map, w, left, right, up, down, c.game_2048_undo);
  c.game_2048_undo = 0;
  const double points = c.game_2048_map.num(points_key);
  if (points == before) return;
  if (points >= c.game_2048_daily_goal && c.game_2048_daily_goal_complete == 0) {
    c.game_2048_daily_goal_complete = 1;
    // Must be read before give_item, which may open a dialog itself; afterwards the two cases
    // could not be told apart.
    const bool dialog_was_up = c.dialog_screen != 0;
    give_item(c, w, item_type_random, -1, -1, 1, game_2048_goal_rarity_factor);
    // Only the items dialog this grant opened is titled with the goal.
    if (!dialog_was_up && c.dialog_screen == 1 &&
        c.dialog_screen_map.num(dialog_key::type, -1) == dialog_items_received)
      c.dialog_screen_map.set(dialog_key::message, daily_goal_message);
    c.mon_stat_happiness += 0.05;
  }
  if (points > c.game_2048_highscore) c.game_2048_highscore = points;
}

void record_reset_key(GameState& c, rt::World& w) {
  if (!w.profile.developer || c.boIsingame == 1 || w.text_input.is_open()) return;
  if (!(w.input.key_held(key_shift) && w.input.key_pressed(key_delete))) return;
  // Carried across reset_enviroment and put back, so the fresh monster keeps the slot number
  // whatever the reset writes there.
  const double slot = c.mon_file_id;
  reset_enviroment(c, w);
  c.mon_file_id = slot;
}

}  // namespace vpet
