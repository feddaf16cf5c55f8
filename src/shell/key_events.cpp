/*
 * Turns keyboard state and asynchronous answers into changes of the game state. Held keys are
 * applied before pressed ones, and both are skipped outside a developer build. Asynchronous events
 * are routed by kind: a dialog answer counts only when its id matches a request id kept in the
 * state, network events are passed on, and a sign-in answer updates the login fields.
 */
#include "shell/key_events.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "lan/networking_step.h"
#include "pet/evolution.h"
#include "pet/vitals_graphs.h"
#include "pet/world_map.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/event.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/catalogues.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// Keys held down, in every step while held: element points, a random
// hunger, speed. They change the monster for good, so only a developer
// build has them.
void held_keys(GameState& c, rt::World& w) {
  const InputState& in = w.input;
  // The key's digit is the index plus one: holding 1 for 30 steps adds 300 to mon_ele[0]. On the
  // desktop the same press of 1 or 2 also reaches pressed_keys, which sets the monster's state.
  for (std::size_t i = 0; i < c.mon_ele.size(); ++i)
    if (in.key_held(std::to_string(i + 1))) c.mon_ele[i] += 10;
  if (in.key_held("g")) {
    c.mon_stat_hunger = w.rng.random(50);
    graph_auto_add_points(c);
  }
  if (in.key_held("s")) c.mon_stat_spd += 1;
}

// Keys pressed in this step: the developer's shortcuts on the desktop.
void pressed_keys(GameState& c, rt::World& w) {
  const InputState& in = w.input;
  if (in.key_pressed("backspace")) c.mon_state = mon_state_asleep;
  if (in.key_pressed("ctrl")) c.UI_theme = c.UI_theme == ui_theme_default ? ui_theme_dark : ui_theme_default;
  if (in.key_pressed("space") && c.menu_state == menu_world_map) c.world_map_step += 1;
  if (in.key_pressed("0")) c.mon_state = mon_state_awake;
  if (in.key_pressed("1")) c.mon_state = mon_state_asleep;
  if (in.key_pressed("2")) c.mon_state = mon_state_hurt;
  if (in.key_pressed("b") && (c.menu_state == menu_battle || c.menu_state == menu_training)) {
    // Going back to incomplete also rewinds stage and step to 0; going to complete leaves both
    // where they are.
    c.batsim_complete = c.batsim_complete == 1 ? 0 : 1;
    if (c.batsim_complete == 0) {
      c.batsim_stage = 0;
      c.batsim_step = 0;
    }
  }
  if (in.key_pressed("e")) {
    // A selected id of 0 or more replaces the species directly, without evolve, and is looked up
    // first so that mon_stat_id never gets an id the catalogue lacks. A negative id means no
    // selection.
    if (c.evo_tree_selected_mon_id >= 0) {
      if (find_monster(c, c.evo_tree_selected_mon_id))
        c.mon_stat_id = c.evo_tree_selected_mon_id;
      else
        log_line("keys: the selected species " + rt::num_to_string(c.evo_tree_selected_mon_id) +
                 " is not in the catalogue; the monster stays as it is");
    } else {
      evolve(c, w);
    }
  }
  if (in.key_pressed("f")) give_item(c, w, item_type_card, -1, 0, 1, 2);
  if (in.key_pressed("m")) {
    c.money += 1000;
    for (double& stage : c.mon_training_stage) stage += 10;
  }
  if (in.key_pressed("o")) c.orientation = c.orientation == 1 ? 0 : 1;
  if (in.key_pressed("w")) {
    if (c.menu_state != menu_world_map) {
      c.menu_state = menu_world_map;
    } else {
      generate_world_map(c, w, w.rng.irandom(10000), c.battles_map);
      const double s = c.world_surface[0];
      // The handle is stored as a double, so the finite and range tests must come before the cast:
      // converting NaN or a value outside int's range is undefined. The -1 set next marks that no
      // surface is held.
      if (std::isfinite(s) && s >= 0 && s < 1e9 && w.gfx.surface_exists(int(s))) w.gfx.surface_free(int(s));
      c.world_surface[0] = -1;
    }
  }
}

void dialog_answer(GameState& c, const rt::Map& d) {
  // Request ids start at 1: a pending id below that is none.
  const double id = d.num("id", -1);
  // The negated comparison also turns away NaN. Without this return, an answer lacking an id would
  // read as -1 and match lan_ip_input_async_id, which is -1 once its request is answered.
  if (!(id >= 1)) return;
  const bool confirmed = d.num("status") == 1;
  const std::string result = d.text("result");
  if (id == c.async_wait_rename_monster) {
    if (confirmed) c.mon_name_custom = rt::first_characters(result, monster_name_characters);
    return;
  }
  if (id == c.lan_ip_input_async_id) {
    // A cancel keeps the address there was.
    if (confirmed) c.direct_ip = result;
    // Cleared on a cancel too, so a repeated answer with the old id cannot change the address.
    c.lan_ip_input_async_id = -1;
  }
}

// The sign-in answer. The player's name and id stay out of the log.
void games_service_event(GameState& c, rt::World& w, const rt::Map& d) {
  if (d.num("id", -1) != online_event_player_info) return;
  const rt::Value* player = d.find("player_id");
  std::string player_id;
  bool signed_in = false;
  // The id may come as a number or as text, and a negative one means failure in both forms: 0 and
  // "42" sign in, while -1, "-1", NaN and empty text do not.
  if (player && player->is_number()) {
    signed_in = std::isfinite(player->num()) && player->num() >= 0;
    if (signed_in) player_id = rt::num_to_string(player->num());
  } else if (player && player->is_text()) {
    player_id = player->text();
    signed_in = !player_id.empty() && player_id[0] != '-';
  }
  // login_status is asked of the online service, not taken from the event. A failed answer only
  // clears auto_login; the name, id and status keep their earlier values.
  if (signed_in) {
    c.login_name = d.text("name");
    c.login_player_id = player_id;
    c.login_status = w.online.is_signed_in() ? 1 : 0;
    c.auto_login = 1;
    log_line("online: signed in to the games service");
  } else {
    c.auto_login = 0;
    log_line("online: signing in to the games service failed");
  }
}

}  // namespace

void control_key_events(control& c) {
  rt::World& w = c.world();
  if (!w.profile.developer) return;
  held_keys(c, w);
  if (w.profile.desktop()) pressed_keys(c, w);
}

void control_async_event(control& c, const rt::AsyncEvent& e) {
  rt::World& w = c.world();
  switch (e.kind) {
    case rt::AsyncKind::dialog:
      dialog_answer(c, e.data);
      break;
    case rt::AsyncKind::networking:
      networking_step(c, w, e);
      break;
    case rt::AsyncKind::social:
      games_service_event(c, w, e.data);
      break;
    case rt::AsyncKind::system:
      break;
  }
}

}  // namespace vpet
