#pragma once

// The game's enumerations: the numbers stored in fields, catalogue columns,
// save files and LAN packets. They never change once given out.
//
// Screen states (`menu_state`) and dialog types live beside the screens and
// dialogs that own them; the statistics labels live with the statistics.

namespace vpet {

// --- Elements ----------------------------------------------------------------
// `mon_ele` holds elements 1..6 at indices 0..5, so element id - 1 indexes it.
inline constexpr int element_normal = 0;  // no element
inline constexpr int element_fire = 1;
inline constexpr int element_water = 2;
inline constexpr int element_earth = 3;
inline constexpr int element_wind = 4;
inline constexpr int element_dark = 5;
inline constexpr int element_light = 6;
inline constexpr int element_count = 7;  // ids 0..6, "Normal" included

// Fire and water, earth and wind, dark and light oppose each other; no
// element is its own opposite but "Normal", which has none. Ids outside 0..6
// have no opposite either and answer 0.
constexpr int element_opposite(int e) {
  switch (e) {
    case element_fire: return element_water;
    case element_water: return element_fire;
    case element_earth: return element_wind;
    case element_wind: return element_earth;
    case element_dark: return element_light;
    case element_light: return element_dark;
    default: return element_normal;
  }
}

// --- Rarity ------------------------------------------------------------------
// Cards use 0..4; foods, environments, sleeves and drops 0..5.
inline constexpr int rarity_common = 0;
inline constexpr int rarity_uncommon = 1;
inline constexpr int rarity_rare = 2;
inline constexpr int rarity_super_rare = 3;
inline constexpr int rarity_ultra_rare = 4;
inline constexpr int rarity_legendary = 5;
inline constexpr int rarity_count = 6;

// --- Natures and card types ----------------------------------------------------
// A card type suits the nature of the same number.
inline constexpr int nature_balanced = 0;
inline constexpr int nature_aggressive = 1;
inline constexpr int nature_defensive = 2;
inline constexpr int nature_hasty = 3;
inline constexpr int nature_count = 4;

inline constexpr int card_type_attack = 1;
inline constexpr int card_type_defense = 2;
inline constexpr int card_type_speed = 3;

// --- Stages ------------------------------------------------------------------
// Species exist for stages 0..6 only; giga and tera are names without forms.
inline constexpr int evo_egg = 0;
inline constexpr int evo_baby = 1;
inline constexpr int evo_baby_2 = 2;
inline constexpr int evo_rookie = 3;
inline constexpr int evo_champion = 4;
inline constexpr int evo_ultimate = 5;
inline constexpr int evo_mega = 6;
inline constexpr int evo_giga = 7;
inline constexpr int evo_tera = 8;
inline constexpr int evo_stage_count = 9;     // named stages 0..8
inline constexpr int evo_species_stages = 7;  // stages 0..6 that have species

// --- UI themes and roles ---------------------------------------------------------
// `UI_theme` is the column and the role the row of `UI_theme_sprites`.
inline constexpr int ui_theme_default = 0;
inline constexpr int ui_theme_dark = 1;
inline constexpr int ui_theme_count = 2;

inline constexpr int ui_menu_button = 0;
inline constexpr int ui_panel_portrait = 1;
inline constexpr int ui_device = 2;
inline constexpr int ui_panel_landscape = 3;
inline constexpr int ui_graph_frame = 4;
inline constexpr int ui_bar_fill = 5;
inline constexpr int ui_bar_fill_vertical = 6;
inline constexpr int ui_bar_frame = 7;
inline constexpr int ui_small_button = 8;
inline constexpr int ui_secondary_button = 9;
inline constexpr int ui_slot_bar = 10;
inline constexpr int ui_slot_tab = 11;
inline constexpr int ui_wide_button = 12;
inline constexpr int ui_sub_menu_tab = 13;
inline constexpr int ui_role_count = 14;

// --- Device buttons (rows of `setion2_button_pos`) -------------------------------
inline constexpr int device_button_info = 0;
inline constexpr int device_button_feed = 1;
inline constexpr int device_button_train = 2;
inline constexpr int device_button_battle = 3;
inline constexpr int device_button_clean = 4;
inline constexpr int device_button_deck = 5;
inline constexpr int device_button_shop = 6;
inline constexpr int device_button_more = 7;
inline constexpr int device_button_scene = 8;
inline constexpr int device_button_count = 9;

// --- Leaderboards (rows of `leaderboard_id`) -------------------------------------
inline constexpr int leaderboard_mon_rank = 0;
inline constexpr int leaderboard_2048_highscore = 1;
inline constexpr int leaderboard_count = 2;

// --- Collections -------------------------------------------------------------------
// Per-card status in `bullet_collection`.
inline constexpr int collection_status_unknown = 0;
inline constexpr int collection_status_discovered = 1;
inline constexpr int collection_status_collected = 2;
// Set 0 of `card_collection_details`: the empty set that holds no card.
inline constexpr int collection_set_none = 0;
inline constexpr int collection_set_count = 31;  // sets 1..31

// --- Item types ------------------------------------------------------------------------
// 4 and 5 are numbers no caller passes; 7 and 8 exist only in the shop's item view.
inline constexpr int item_type_random = -1;
inline constexpr int item_type_money = 0;  // the id is the amount
inline constexpr int item_type_food = 1;
inline constexpr int item_type_wallpaper = 2;
inline constexpr int item_type_card = 3;
inline constexpr int item_type_egg = 4;
inline constexpr int item_type_monster = 5;
inline constexpr int item_type_card_back = 6;
inline constexpr int item_type_booster_pack = 7;
inline constexpr int item_type_deck_slot = 8;

// --- Booster packs (rows of `booster_pack`) --------------------------------------------
inline constexpr int booster_pack_rare = 0;
inline constexpr int booster_pack_super_rare = 1;

// --- Food details (first entry of what `get_food_details` answers) -----------------------
// Kind 8 is not used.
inline constexpr int food_detail_hidden = 0;
inline constexpr int food_detail_none = 1;
inline constexpr int food_detail_element = 2;
inline constexpr int food_detail_hunger = 3;
inline constexpr int food_detail_energy = 4;
inline constexpr int food_detail_health = 5;
inline constexpr int food_detail_strong_element = 6;
inline constexpr int food_detail_xp = 7;
inline constexpr int food_detail_happiness = 9;

// --- Projectile events: also the trigger column of `bullet_effect` ----------------------
// There is no event 9; -1 marks an effect that never acts through an event.
inline constexpr int bullet_event_none = -1;
inline constexpr int bullet_event_clash = 0;
inline constexpr int bullet_event_pass_through = 1;
inline constexpr int bullet_event_destroyed = 2;
inline constexpr int bullet_event_won = 3;
inline constexpr int bullet_event_created = 4;
inline constexpr int bullet_event_removed = 5;
inline constexpr int bullet_event_midfield = 6;
inline constexpr int bullet_event_hit_monster = 7;
inline constexpr int bullet_event_own_end = 8;
inline constexpr int bullet_event_dodged = 10;
inline constexpr int bullet_event_sped_up = 11;
inline constexpr int bullet_event_each_second = 12;

// --- Card effects (rows of `bullet_effect`) -----------------------------------------------
inline constexpr int effect_split_two = 0;
inline constexpr int effect_shield_ahead = 1;
inline constexpr int effect_half_field = 2;
inline constexpr int effect_drain_on_destroyed = 3;
inline constexpr int effect_spawn_secondary = 4;
inline constexpr int effect_return_heal = 5;
inline constexpr int effect_power_up_pass = 6;
inline constexpr int effect_absorb_friendly = 7;
inline constexpr int effect_heal_on_block = 8;
inline constexpr int effect_split_three = 9;
inline constexpr int effect_power_up_half = 10;
inline constexpr int effect_speed_up_one = 11;
inline constexpr int effect_lane_change = 12;
inline constexpr int effect_heal = 13;
inline constexpr int effect_speed_up_all = 14;
inline constexpr int effect_dodge_weak = 15;
inline constexpr int effect_energy_on_dodge = 16;
inline constexpr int effect_energy_on_win = 17;
inline constexpr int effect_clone_lane = 18;
inline constexpr int effect_dodge_expensive = 19;
inline constexpr int effect_power_up_one = 20;
inline constexpr int effect_slow_killer = 21;
inline constexpr int effect_energy_on_speed_up = 22;
inline constexpr int effect_combo_boost = 23;
inline constexpr int effect_turret = 24;
inline constexpr int effect_match_speed = 25;
inline constexpr int effect_reflect = 26;
inline constexpr int effect_teleport_back = 27;
inline constexpr int effect_teleport_forward = 28;
inline constexpr int effect_double_damage = 29;
inline constexpr int effect_element_hand_bonus = 30;
inline constexpr int effect_clear_energy = 31;
inline constexpr int effect_follow_shield = 32;
inline constexpr int effect_ignite = 33;
inline constexpr int effect_steal_on_dodge = 34;
inline constexpr int effect_shield_behind = 35;
inline constexpr int effect_self_damage = 36;
inline constexpr int effect_shield_breaker = 37;
inline constexpr int effect_lane_scaling = 38;

// --- The monster's state (`mon_state`) -------------------------------------------------
inline constexpr int mon_state_awake = 0;
inline constexpr int mon_state_asleep = 1;
inline constexpr int mon_state_hurt = 2;

// --- Competitions --------------------------------------------------------------------------
inline constexpr int title_match_state_unpaid = 0;
inline constexpr int title_match_state_paid = 1;
inline constexpr int title_match_state_complete = 2;

inline constexpr int tournament_state_new = 0;
inline constexpr int tournament_state_entered = 1;
inline constexpr int tournament_state_lost_once = 2;
inline constexpr int tournament_state_lost_twice = 3;
inline constexpr int tournament_state_failed = 4;
inline constexpr int tournament_state_completed = 5;

// Indices of `tournament_medals`.
inline constexpr int medal_daily_minor = 0;
inline constexpr int medal_daily_major = 1;
inline constexpr int medal_weekly_minor = 2;
inline constexpr int medal_weekly_major = 3;

// --- Battle simulator stages (`batsim_stage`) ------------------------------------------
// Raised by one for every lesson won; evolution is paced by them until the
// simulator is finished.
inline constexpr int batsim_stage_targets = 0;
inline constexpr int batsim_stage_speed_vs_shields = 1;
inline constexpr int batsim_stage_incoming = 2;
inline constexpr int batsim_stage_bag = 3;
inline constexpr int batsim_stage_bag_health = 4;
inline constexpr int batsim_stage_enemy_energy = 5;
inline constexpr int batsim_stage_shield_blocks = 6;
inline constexpr int batsim_stage_attack_vs_speed = 7;
inline constexpr int batsim_stage_combo = 8;
inline constexpr int batsim_stage_finished = 9;

// --- One-time flags (indices of `misc_info`) ---------------------------------------------
inline constexpr int misc_info_woke_by_tap = 0;
inline constexpr int misc_info_rating_offered = 1;

}  // namespace vpet
