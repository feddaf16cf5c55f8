#pragma once
#include <array>
#include <string>

// The fields the shell writes: the main loop, the frame, the layout, the
// key and async events and the routing of a running game; src/shell owns
// them. None is saved.
namespace vpet {

// Which screen is up and the main loop's book-keeping of it.
struct ScreenStateFields {
  double menu_state = 0;  // menu_title
  double menu_state_prev = 0;
  double menu_state_last = 0;
  double menu_state_last2 = 0;
  double sub_menu_state = 0;
  double half_screen_menu = 0;
  double menu_changed_delay = 0;  // the input lock, in steps
  double fullscreen_menu_drawn = 0;
};

// The routing of a running training game or battle.
struct RoutingFields {
  double battle_state = 0;        // battle_state_start
  double battle_controller = -1;  // the running battle master, none
  double boIsingame = 0;          // 1 while a game or battle runs full screen
  double current_minigame = -1;   // the running training game instance
};

// The main loop's own clocks, the device buttons' glow and the slot swipe.
struct MainLoopFields {
  double animation_timestep_counter = 0;
  double device_swipe_x = 0;
  double device_swipe_state = 0;
  double pressed_on_device_x = 0;
  double button_glow_state = 0;
  // The shown stat (stat / 10, to the nearest whole number) of attack,
  // defence and speed when a training game began; -1 none.
  std::array<double, 3> training_prev_stat{-1, -1, -1};
  double new_food_clear_counter = 0;
  double new_card_clear_counter = 0;
  double game_2048_undo = 0;  // requested by the undo button, consumed by the next 2048 step
};

// The dialog layers of the frame and the frame's caches; -1 = none.
struct FrameFields {
  double dialog_screen_fade = 0;
  double dialog_screen_delay_close = 0;
  double dialog_screen_prev = 0;
  double all_sections_surface = -1;
  double all_sections_surface_redraw = 1;
  double dialog_surface = -1;
  // The layer the pointer's press belongs to: 0 the screens, 1 the primary
  // dialog, 2 the overlay dialog. The top layer when the press began, kept
  // until its release has passed; only that layer, while it is the top one,
  // takes the pointer.
  double press_layer = 0;
};

// The drags of lists, the evolution tree, the information pages, the card
// pool and the card view.
struct ScrollFields {
  double menu_scroll = 0;
  double menu_scroll_amount = 0;
  double menu_scrolled = 0;
  double menu_dragging = 0;
  double mouse_last_x = 0;
  double mouse_last_y = 0;
  double info_menu_page = 0;
  double info_menu_page_x = 0;
  double info_menu_page_mouse_x = 0;
  double info_menu_page_grab = 0;
  double info_menu_page_grab_a = 0;
  double evo_tree_scroll_x = 0;
  double evo_tree_scroll_y = 0;
  double card_edit_menu_scroll_x = 0;
  double card_edit_menu_scroll_y = 0;
  double card_view_swipe_x = 0;
  double card_view_swipe_state = 0;
  double card_view_swipe_location = 0;
};

// Where the screen's sections lie and the tilt. The layout step places the
// sections for the current orientation.
struct LayoutFields {
  double screen_layout = 0;  // 0 landscape, 1 portrait
  double orientation = 0;
  double screen_has_rotated = 0;
  double section1_x = 0, section1_y = 0;  // the menu panel
  double section2_x = 0, section2_y = 0;  // the device
  double section3_x = 0, section3_y = 0;  // the slot bar
  double fullscreen_x = 0, fullscreen_y = 0;
  double tilt_x_filtered = 0, tilt_y_filtered = 0;
  double tilt_origin_x = 0, tilt_origin_y = 0;  // where the dialogs' parallax starts
};

// The monster in its scene as the main loop drives it: its walk target,
// the sweep, taps, the blink, the device's glow and tint (reset with the
// monster record).
struct ShellSceneFields {
  double mon_target_pos = 0.5;
  double sweep_pos = 0;
  double animation_timestep1 = 0;  // the half-second blink
  double animation_timestep1_counter = 0;
  double walk_change_cooldown = 0;
  double tap_monster = 0;
  double tap_monster_last = 0;
  double button_glow_counter = 0;
  double device_rgb = 0;
};

// What the online games service said about the player.
struct OnlineFields {
  double login_status = 0;  // 1 while signed in
  std::string login_name;
  std::string login_player_id;  // stored, not used further
};

}  // namespace vpet
