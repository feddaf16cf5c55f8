#pragma once

// The fields the home screen writes: src/home owns them.
namespace vpet {

// The egg's art sheet, the start value of `mon_sprite`; the art catalogue's
// id of that sheet is checked against it where both are seen.
inline constexpr double egg_art_sheet = 46;

// The menus' working state and the panels' caches (not saved).
struct HomeFields {
  // Lists.
  double menu_temp_var = 0;
  double menu_temp_var2 = 0;
  double menu_list_selected_counter = 0;
  double menu_animation = 0;  // the deck's entry animation, 0..1

  // Info and feed menus.
  double info_menu_graph_animation = 0;
  double async_wait_rename_monster = 0;  // the pending rename dialog
  double food_menu_hold = -1;
  double food_menu_pickup = -1;  // the food dragged onto the scene, -1 none
  double food_menu_hold_counter = 0;
  double buy_selected_food = -1;

  // The money counter animates from `prev_money` towards `money`.
  double prev_money = 0;
  double last_money = 0;
  double money_display_state = 0;
  double money_display_counter = 0;

  double alert_animation_counter = 0;
  double selected_tournament = -1;       // shown on the bracket screen
  double selected_tournament_type = -1;  // its match type
  double game_2048_undo_count = 3;

  // Cached drawings, made on demand and tested before use; -1 = none.
  double section1_surf = -1;  // the menu panel
  double section2_surf = -1;  // the pet's scene
  double graph1_surf = -1;
  double graph2_surf = -1;
  double graph3_surf = -1;
};

// The device's picture of the pet (not saved; reset with the monster record).
struct HomeSceneFields {
  double mon_sprite = egg_art_sheet;
  double mon_index = 0;
  double mon_dx = 0;
  double mon_dy = 170;  // the floor line
  double mon_scale = 5;
  double redraw_section1_surf = 1;
};

}  // namespace vpet
