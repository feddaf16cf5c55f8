/*
 * Turns the pointer on the home screen into menu changes, pet taps, a stat report and changes of
 * monster slot. While home input is allowed, home_input runs the button press, the stat report and
 * the swipe in that order; otherwise it drops any swipe and lets the device spring back. The swipe
 * is a small state machine in device_swipe_state: 0 at rest or springing back, 1 dragged, 2
 * sliding to the next slot, 3 sliding to the previous one.
 */
#include "shell/home_input.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/peer_player.h"
#include "home/device_buttons.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "shell/pet_scene.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "ui/card_face.h"
#include "ui/press.h"

namespace vpet {

namespace {

void free_section1_surf(GameState& c, rt::World& w) {
  const double s = c.section1_surf;
  // The range check comes before the cast, since int cannot hold every double. Resetting to -1
  // keeps the freed id from being used again.
  if (s >= 0 && s <= 2147483647.0 && w.gfx.surface_exists(int(s))) w.gfx.surface_free(int(s));
  c.section1_surf = -1;
}

bool slot_in_use(const GameState& c, double slot) {
  // Slots are held as doubles, so a value must be whole and in range before it may index the
  // array; 1.5 is refused. A negative file id marks a slot not in use.
  return slot >= 0 && slot < monster_slot_count && slot == std::floor(slot) &&
         c.monster_file_id[std::size_t(slot)] >= 0;
}

// The device button's menu, as the table of the buttons gives it.
void open_button_menu(GameState& c, rt::World& w, int button, double before) {
  switch (button) {
    case device_button_info:
      if (c.menu_state == menu_info) {
        // Pressed again, it flicks the information pages over.
        const double flick = 30 + 10 * c.screen_layout;
        // The flick is 40 in portrait and 30 with a screen_layout of 0, and its sign turns
        // negative on a page other than 0.
        c.info_menu_page_grab_a = c.info_menu_page == 0 ? flick : -flick;
      }
      c.menu_state = menu_info;
      // Only arriving from another menu restarts the animations; a repeated press leaves them
      // running.
      if (before != menu_info) {
        c.sub_menu_state = sub_menu_buy;
        c.info_menu_graph_animation = 0;
        c.menu_animation = 0;
      }
      break;
    case device_button_feed: c.menu_state = menu_feed; break;
    case device_button_train: c.menu_state = menu_training; break;
    case device_button_battle: c.menu_state = menu_battle; break;
    case device_button_deck:
      // The deck editor opens once the battle simulator is done.
      if (c.batsim_complete == 1) {
        c.menu_state = menu_deck;
        c.menu_animation = 0;
        free_card_faces(c, w);
      }
      break;
    case device_button_shop:
      c.menu_state = menu_shop;
      c.sub_menu_state = sub_menu_buy;
      break;
    case device_button_more: c.menu_state = menu_more; break;
    default: break;
  }
}

// In a LAN game the battle button answers the peer's challenge or its AI battle.
void follow_peer(GameState& c, rt::World& w) {
  // Runs after the battle menu has been chosen and replaces it only when the peer is waiting;
  // otherwise the ordinary battle menu stands.
  if (c.boIsLANGame != 1 || c.number_of_players <= 1) return;
  const p2* peer = w.first<p2>();
  if (!peer) return;
  if ((peer->menu_state == menu_lan_challenge || peer->menu_state == menu_battle_running) && peer->post_battle == 0)
    c.menu_state = menu_lan_invited;
}

}  // namespace

bool home_input_allowed(const GameState& c) {
  return c.menu_state < menu_fullscreen_first && c.half_screen_menu == 0 && c.menu_changed_delay == 0 &&
         c.dialog_screen == 0;
}

void home_input(GameState& c, rt::World& w) {
  if (!home_input_allowed(c)) {
    // This also cancels a slide already under way, so a dialog or menu that opens in the middle of
    // one leaves the current monster loaded.
    c.device_swipe_state = 0;
    spring_device_back(c);
    return;
  }
  press_device_button(c, w);
  report_stat_increase(c);
  swipe_slots(c, w);
}

void press_device_button(GameState& c, rt::World& w) {
  if (!w.input.touch[0].pressed) return;
  if (!(pointer_x(w) > c.section2_x && pointer_y(w) > c.section2_y)) return;
  const double id = get_button_id_section2(c, w);
  // Written as a negated range so that a NaN is refused too, before the cast to int.
  if (!(id >= 0 && id < device_button_count)) return;
  const int button = int(id);
  if (button == device_button_clean) {
    c.sweep_pos = 1;
    play_click(c, w);
    return;
  }
  if (button == device_button_scene) {
    // The same press can also begin a slot swipe when it falls within the swipe band.
    c.tap_monster += tap_strength;
    return;
  }
  // Taken before the menu opens, so that the code below can tell a real change from a repeated
  // press.
  const double before = c.menu_state;
  play_click(c, w);
  open_button_menu(c, w, button, before);
  if (c.menu_state == menu_shop || c.menu_state == menu_info || c.menu_state == menu_feed) {
    free_section1_surf(c, w);
    if (c.menu_state == menu_shop) c.sub_menu_state = sub_menu_buy;
  }
  if (button == device_button_battle) follow_peer(c, w);
  // The info menu counts even when unchanged, because a repeated press flicks its pages and needs
  // the redraw.
  if (c.menu_state != before || c.menu_state == menu_info) {
    c.redraw_section1_surf = 1;
    c.menu_scroll = 0;
    c.button_glow_state = 1;
    c.button_glow_counter = 0.5;
  }
}

void report_stat_increase(GameState& c) {
  if (c.dialog_screen != 0) return;
  const double stats[3] = {c.mon_atk, c.mon_def, c.mon_spd};
  double rise = 0, stat = 0;
  for (int i = 0; i < 3 && rise == 0; ++i) {
    // -1 is "none", so a stat of 0 when the game began still shows its rise.
    if (c.training_prev_stat[std::size_t(i)] < 0) continue;
    // Stored values are in tenths of the stat: with 12 stored, an attack of 134 rounds to 13 and
    // shows a rise of 1.
    rise = round_nearest(stats[i] / 10) - c.training_prev_stat[std::size_t(i)];
    stat = i;
  }
  if (rise > 0) {
    open_dialog_screen(c, dialog_stat_increase, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::stat, stat);
    c.dialog_screen_map.set(dialog_key::value, rise);
  }
  // Clearing the stored values makes the report happen once; the following steps skip all three
  // stats.
  c.training_prev_stat.fill(-1);
}

void swipe_slots(GameState& c, rt::World& w) {
  const double slot = c.mon_file_id;
  const bool can_next = slot < monster_slot_count - 1 && slot_in_use(c, slot + 1);
  const bool can_prev = slot > 0 && slot_in_use(c, slot - 1);
  // With no neighbour in use the device is held in place and no swipe can begin.
  if (!can_next && !can_prev) {
    c.device_swipe_x = 0;
    return;
  }
  const Touch& t = w.input.touch[0];
  const double px = pointer_x(w), py = pointer_y(w);
  // A press in the band during a slide takes hold of the device again and so stops the slide.
  if (t.pressed && px > c.section2_x && py > c.section2_y + slot_swipe_top && py < c.section2_y + slot_swipe_bottom) {
    c.device_swipe_state = 1;
    c.pressed_on_device_x = px;
  }
  const double d = px - c.pressed_on_device_x;
  if (t.held && c.device_swipe_state == 1 && std::fabs(d) > slot_swipe_dead_zone) {
    c.device_swipe_x = d;
    // The pull grows with the square of the distance past 80: a drag of 180 gives 0.003 * 100 *
    // 100 = 30 and shows the device at 150. The cap at the drag's own length keeps the device from
    // crossing to the other side.
    const double pull = std::min(0.003 * (std::fabs(d) - slot_swipe_commit) * (std::fabs(d) - slot_swipe_commit),
                                 std::fabs(d));
    if (!can_next && d < -slot_swipe_commit) c.device_swipe_x = d + pull;
    if (!can_prev && d > slot_swipe_commit) c.device_swipe_x = d - pull;
  }
  if (t.released && c.device_swipe_state == 1) {
    // A drag to the left, with d negative, leads to the next slot.
    if (can_next && d < -slot_swipe_commit) c.device_swipe_state = 2;
    else if (can_prev && d > slot_swipe_commit) c.device_swipe_state = 3;
    else c.device_swipe_state = 0;
  }
  if (c.device_swipe_state == 0) {
    spring_device_back(c);
  } else if (c.device_swipe_state == 2) {
    if (c.device_swipe_x > -slot_slide_distance) {
      // The slide speeds up as it goes: at -100 the step is 15.
      c.device_swipe_x -= 5 + 0.1 * std::fabs(c.device_swipe_x);
    } else {
      // The next monster comes in from the right.
      c.device_swipe_x = slot_slide_distance;
      c.device_swipe_state = 0;
      save_golbal_file(c, w);
      // Both saves must come before the load, which brings in another monster's data.
      save_monster_file(c, w, c.mon_file_id);
      load_monster_file(c, w, slot + 1);
    }
  } else if (c.device_swipe_state == 3) {
    if (c.device_swipe_x < slot_slide_distance) {
      c.device_swipe_x += 5 + 0.1 * std::fabs(c.device_swipe_x);
    } else {
      // The mirror of the slide above: the previous monster enters from the left and springs to 0
      // over the following steps.
      c.device_swipe_x = -slot_slide_distance;
      c.device_swipe_state = 0;
      save_golbal_file(c, w);
      save_monster_file(c, w, c.mon_file_id);
      load_monster_file(c, w, slot - 1);
    }
  }
}

void spring_device_back(GameState& c) {
  const double x = c.device_swipe_x;
  // The fixed 5 lets the device arrive, as a tenth of the rest alone would only come ever closer.
  // From 500 the first step is 55.
  const double step = 5 + 0.1 * std::fabs(x);
  if (x > 0) c.device_swipe_x = std::max(0.0, x - step);
  else if (x < 0) c.device_swipe_x = std::min(0.0, x + step);
}

}  // namespace vpet
