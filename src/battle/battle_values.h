#pragma once

// The numbers of a card battle that other folders store, compare or send to
// the LAN peer. They never change once given out.
namespace vpet {

// --- Match kinds (`match_type` of the battle master) --------------------------------
inline constexpr int match_daily_battle = 0;
inline constexpr int match_weekly_battle = 1;
inline constexpr int match_daily_tournament = 2;
inline constexpr int match_weekly_tournament = 3;
inline constexpr int match_free_battle = 4;
inline constexpr int match_lan_versus = 5;
inline constexpr int match_field_control = 6;  // the world map's stage battle
inline constexpr int match_type_count = 7;

// --- The battle screen's phase (`battle_state` of control) ---------------------------
inline constexpr int battle_state_start = 0;
inline constexpr int battle_state_running = 1;
inline constexpr int battle_state_results = 2;
inline constexpr int battle_state_leave = 3;

// --- The master's post-battle sequence (`post_battle_state`) ---------------------------
inline constexpr int post_battle_fighting = 0;
inline constexpr int post_battle_headline = 1;   // the result text fades in over the battle
inline constexpr int post_battle_arriving = 2;   // the results screen slides in
inline constexpr int post_battle_results = 3;    // the results screen, until continue
inline constexpr int post_battle_headline_steps = 250;
inline constexpr int post_battle_arriving_steps = 100;

// --- Columns of a hand slot (`slot` of a battle player) ------------------------------
inline constexpr int slot_card = 0;
inline constexpr int slot_cooldown = 1;
inline constexpr int slot_touch = 2;
inline constexpr int slot_press_y = 3;
inline constexpr int slot_press_x = 4;
inline constexpr int slot_field_bonus = 5;
inline constexpr int slot_columns = 6;
inline constexpr int slot_rows = 6;   // the hand uses at most five of them (stage 6)
inline constexpr int hand_touches = 6;  // touch points 0..5 can hold a card

// --- Columns of `player_stats`; row = side x 2 + position -----------------------------
inline constexpr int player_stat_damage_dealt = 0;
inline constexpr int player_stat_damage_taken = 1;
inline constexpr int player_stat_healing_done = 2;
inline constexpr int player_stat_healing_received = 3;
inline constexpr int player_stat_clashes = 4;
inline constexpr int player_stat_clash_energy = 5;
inline constexpr int player_stat_projectiles = 6;
inline constexpr int player_stat_cards_played = 7;
inline constexpr int player_stat_attack_cards = 8;
inline constexpr int player_stat_defense_cards = 9;
inline constexpr int player_stat_speed_cards = 10;
inline constexpr int player_stat_energy_spent = 11;
inline constexpr int player_stat_columns = 18;  // 12..17 stay 0
inline constexpr int player_stat_rows = 4;

// --- Field control: who owns a lane (`tc_lane`) -----------------------------------------
inline constexpr int tc_lane_contested = 0;
inline constexpr int tc_lane_side0 = 1;
inline constexpr int tc_lane_side1 = 2;

// --- The field ------------------------------------------------------------------------------
inline constexpr int lane_count = 3;
inline constexpr int combo_levels = 11;  // combo levels 0..10

// The layer every battle object but the projectiles lives on.
inline constexpr const char* battle_control_layer = "battle_control_layer";
inline constexpr const char* bullet_layer = "bullet_layer";

// The messages of a battle that ends without its peer.
inline constexpr const char* lost_connection_message = "Lost connection to other player";
inline constexpr const char* no_partner_message = "Cannot battle without another player while in LAN mode";

}  // namespace vpet
