#pragma once

// The values of `menu_state`: the screen the whole game shows. Below 30 the
// home screen (device, top bar and a menu panel); from 30 up a full-screen
// state. The numbers travel to the LAN peer and are never renumbered; the
// values missing here (5, 13, 21, 22, 25..29) name no screen.

namespace vpet {

inline constexpr int menu_title = 0;
inline constexpr int menu_info = 1;
inline constexpr int menu_feed = 2;
inline constexpr int menu_training = 3;
inline constexpr int menu_battle = 4;
inline constexpr int menu_deck = 6;
inline constexpr int menu_shop = 7;
inline constexpr int menu_more = 8;
inline constexpr int menu_food_shop = 9;
inline constexpr int menu_wallpaper_shop = 10;
inline constexpr int menu_card_shop = 11;
inline constexpr int menu_lan = 12;
inline constexpr int menu_lan_invited = 14;
inline constexpr int menu_lan_challenge = 15;
inline constexpr int menu_lan_accepted = 16;
inline constexpr int menu_battle_list = 17;
inline constexpr int menu_settings = 18;
inline constexpr int menu_new_monster = 19;
inline constexpr int menu_tournaments = 20;
inline constexpr int menu_2048 = 23;
inline constexpr int menu_world_map = 24;

// Full-screen states.
inline constexpr int menu_fullscreen_first = 30;
inline constexpr int menu_training_atk = 30;
inline constexpr int menu_training_def = 31;
inline constexpr int menu_training_spd = 32;
inline constexpr int menu_battle_running = 33;
inline constexpr int menu_lan_battle = 34;
inline constexpr int menu_tournament_view = 35;
inline constexpr int menu_battle_sim = 36;
inline constexpr int menu_evo_tree = 37;
inline constexpr int menu_card_collection = 38;

// One entry per value 0..38 in the per-menu tables (`menu_tutorial_complete`,
// `menu_has_tutorial`).
inline constexpr int menu_state_count = 39;

// Tabs of the food shop (`sub_menu_state` while `menu_food_shop` is shown).
inline constexpr int sub_menu_buy = 0;
inline constexpr int sub_menu_sell = 1;
inline constexpr int sub_menu_give = 2;

}  // namespace vpet
