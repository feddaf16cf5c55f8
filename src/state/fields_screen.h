#pragma once
#include <array>

#include "platform/runtime/ds.h"

namespace vpet {

// Which screen is up and the working state of the menus (not saved).
struct ScreenFields {
  double menu_state = 0;  // menu_title
  double menu_state_prev = 0;
  double menu_state_last = 0;
  double menu_state_last2 = 0;
  double sub_menu_state = 0;
  double half_screen_menu = 0;
  double menu_changed_delay = 0;  // the input lock, in steps
  double battle_state = 0;        // battle_state_start
  double battle_controller = -1;  // the running battle master, none

  // Lists and scrolling.
  double menu_scroll = 0;
  double menu_scroll_amount = 0;
  double menu_scrolled = 0;
  double menu_dragging = 0;
  double mouse_last_x = 0;
  double mouse_last_y = 0;
  double menu_temp_var = 0;
  double menu_temp_var2 = 0;
  double menu_list_selected_counter = 0;
  double menu_animation = 0;
  double fullscreen_menu_drawn = 0;
  double button_glow_state = 0;
  double button_pressed_x = 0;  // a sprite button is known by where it was drawn
  double button_pressed_y = 0;

  // Info screen.
  double info_menu_page = 0;
  double info_menu_page_x = 0;
  double info_menu_page_mouse_x = 0;
  double info_menu_page_grab = 0;
  double info_menu_page_grab_a = 0;
  double info_menu_graph_animation = 0;

  // Evolution tree.
  rt::List evo_tree_id_list;
  rt::List evo_tree_prob_list;
  double evo_tree_scroll_x = 0;
  double evo_tree_scroll_y = 0;
  double evo_tree_selected_mon_id = -1;
  double evo_tree_current_evo = 0;

  // Deck editor and card view.
  double card_edit_menu_pickup = -1;
  double card_edit_menu_hold = -1;
  double card_edit_menu_Clicked = -1;
  double card_edit_menu_hold_counter = 0;
  double card_edit_menu_from_deck = 0;
  double card_edit_menu_scroll_x = 0;
  double card_edit_menu_scroll_y = 0;
  double card_view_swipe_x = 0;
  double card_view_swipe_state = 0;
  double card_view_swipe_location = 0;
  double card_col_menu_tab = 0;
  double new_card_clear_counter = 0;

  // Feeding.
  double food_menu_hold = -1;
  double food_menu_pickup = -1;
  double food_menu_hold_counter = 0;
  double buy_selected_food = -1;

  // Device and slots.
  double device_swipe_x = 0;
  double device_swipe_state = 0;
  double pressed_on_device_x = 0;

  // Training: attack, defence, speed before the last game.
  std::array<double, 3> training_prev_stat{};

  // Animation clocks.
  double animation_timestep_counter = 0;
  double loading_animation_counter = 0;
  double alert_animation_counter = 0;
};

}  // namespace vpet
