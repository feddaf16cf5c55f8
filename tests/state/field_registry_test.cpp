/*
 * Checks the lookup from a field's name to a view of that field in a running game, and the JSON
 * text that dump_fields builds from such names. The name list below is the reference that the
 * first two tests compare with the field table, once in each direction. The other tests start
 * their own game and compare a view's address, or the dumped text, with what the control holds. A
 * dump reports success by its return value, puts the JSON in out and explains a failure in err.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "state/dialog_requests.h"
#include "state/field_registry.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// Every field the game state is made of, by its game name.
const std::vector<std::string> all_names = {
    "version_major", "version_minor", "version_sub", "version_lan", "reset_battles_on_version_update",
    "number_of_wallpapers", "number_of_card_backs", "number_of_booster_packs", "number_of_food",
    "number_of_monsters", "number_of_bullets", "number_of_bullet_effects", "number_of_world_map_layouts",
    "money", "pixel", "food_amount", "prev_money", "last_money", "money_display_state", "money_display_counter",
    "new_food_list", "new_food_clear_counter",
    "wallpaper_unlocks", "wallpaper_buyable", "card_back_unlocks", "food_unlocks", "food_unlocks_factor",
    "discovered_monsters", "bullet_collection",
    "monster_file_id", "last_mon_file_id",
    "title_match_daily_state", "title_match_weekly_state", "tournament_daily_state", "tournament_daily_stage",
    "tournament_daily_resault_data", "tournament_daily_position", "tournament_weekly_state",
    "tournament_weekly_stage", "tournament_weekly_position", "tournament_weekly_resault_data",
    "tournament_daily_date", "tournament_weekly_date", "selected_tournament", "selected_tournament_type",
    "battles_map", "world_width", "world_height", "world_tile_size", "world_base_grid", "world_layer_grid",
    "world_surface", "world_map_stage", "world_map_step", "world_map_stage_type", "world_map_alert",
    "game_2048_map", "game_2048_daily_goal", "game_2048_daily_goal_complete", "game_2048_highscore",
    "game_2048_undo", "game_2048_undo_count",
    "fx_volume_setting", "music_volume_setting", "graphics_setting", "show_clock_setting", "use_tilt",
    "auto_login", "UI_theme", "direct_ip",
    "batsim_stage", "batsim_step", "batsim_complete", "menu_tutorial_complete", "dialog_tutorial_complete",
    "misc_info", "menu_tutorial_string", "menu_tutorial_image_index", "menu_tutorial_steps",
    "monster_progression_speed_scale", "negative_time_warnings", "statistics_global", "statistics_monster",
    "global_save_file_alt", "monster_save_file_alt", "global_save_inc", "global_save_kept_aside",
    "monster_slot_kept_aside", "global_save_keep_twin", "monster_save_keep_twin", "save_failure_told",
    "login_status", "login_name", "login_player_id", "pvp_score",
    "max_players", "game_networking_id", "game_networking_profile_version", "Port", "ServerType",
    "drop_out_time", "slow_sync_steps", "lag_time", "connect_timeout", "Server", "Client", "broadcast_server",
    "lan_ip_input_async_id", "number_of_players", "boIsServer", "boIsClient", "boIsMaster", "boIsLANGame",
    "broadcast_server_counter", "broadcast_buffer", "serverlist", "server_map", "selected_i",
    "lobby_search_animation", "inst_for", "new_inst", "sync_inst_list", "sync_object_index_list",
    "sync_slave_inst_list", "sync_slave_object_index_list", "sync_slave_inst_server_id_list",
    "lan_connecting", "lan_connect_socket", "lan_connect_started", "lan_leave_requested",
    "menu_state", "menu_state_prev", "menu_state_last", "menu_state_last2", "sub_menu_state",
    "half_screen_menu", "menu_changed_delay", "battle_state", "battle_controller",
    "menu_scroll", "menu_scroll_amount", "menu_scrolled", "menu_dragging", "mouse_last_x", "mouse_last_y",
    "menu_temp_var", "menu_temp_var2", "menu_list_selected_counter", "menu_animation", "fullscreen_menu_drawn",
    "button_glow_state", "button_pressed_x", "button_pressed_y", "button_pressed_none", "input_off_depth",
    "blur_surface",
    "info_menu_page", "info_menu_page_x", "info_menu_page_mouse_x", "info_menu_page_grab",
    "info_menu_page_grab_a", "info_menu_graph_animation",
    "evo_tree_id_list", "evo_tree_prob_list", "evo_tree_scroll_x", "evo_tree_scroll_y",
    "evo_tree_selected_mon_id", "evo_tree_current_evo",
    "card_edit_menu_pickup", "card_edit_menu_hold", "card_edit_menu_Clicked", "card_edit_menu_hold_counter",
    "card_edit_menu_from_deck", "card_edit_menu_scroll_x", "card_edit_menu_scroll_y", "card_view_swipe_x",
    "card_view_swipe_state", "card_view_swipe_location", "card_col_menu_tab", "new_card_clear_counter",
    "food_menu_hold", "food_menu_pickup", "food_menu_hold_counter", "buy_selected_food",
    "device_swipe_x", "device_swipe_state", "pressed_on_device_x", "training_prev_stat",
    "animation_timestep_counter", "loading_animation_counter", "alert_animation_counter",
    "dialog_screen", "dialog_screen_fade", "dialog_screen_delay_close", "dialog_screen_prev",
    "dialog_screen_map", "dialog_screen_map2", "async_wait_rename_monster", "item_drop_type_list",
    "item_drop_id_list", "item_drop_rarity_list", "droped_items_x", "droped_items_a", "droped_item_list_time",
    "temp_factor_list", "temp_factor_list2",
    "screen_layout", "orientation", "screen_has_rotated", "section1_x", "section1_y", "section2_x",
    "section2_y", "section3_x", "section3_y", "fullscreen_x", "fullscreen_y", "tilt_x_filtered",
    "tilt_y_filtered", "tilt_origin_x", "tilt_origin_y",
    "section1_surf", "section2_surf", "all_sections_surface", "all_sections_surface_redraw", "dialog_surface",
    "press_layer", "graph1_surf", "graph2_surf", "graph3_surf", "card_surface", "card_detail_surf", "card_detail_surf_id",
    "mon_stat_id", "mon_stat_gen", "mon_file_id", "mon_name_custom", "mon_UID", "mon_evo_path",
    "mon_date_birth", "mon_date_hatch", "mon_date_last_active", "mon_date_last_active_utc_offset",
    "last_daily_reward_date", "mon_age_last_evo",
    "mon_stat_hunger", "mon_stat_energy", "mon_stat_health", "mon_stat_happiness", "mon_state", "mon_stat_xp",
    "mon_stat_atk", "mon_stat_def", "mon_stat_spd", "mon_stat_base_atk", "mon_stat_base_def",
    "mon_stat_base_spd", "mon_stat_base_hp", "mon_stat_gen_atk", "mon_stat_gen_def", "mon_stat_gen_spd",
    "mon_stat_gen_hp", "mon_ele", "mon_pos", "mon_direction", "mon_wallpaper", "mon_training_stage",
    "card_pool", "card_pool_xp", "card_pool_new", "deck", "mon_deck_card_back", "mon_deck_unlocks",
    "mon_sel_deck", "tournament_medals", "mon_gift_state", "mon_negative_time_warnings",
    "stat_change_tick_counter", "food_id_list", "food_pos_list", "food_date_list", "food_bites_list",
    "food_y_list", "poop_pos_list", "poop_id_list", "hunger_graph_list", "energy_graph_list",
    "health_graph_list", "eaten_food_list", "saved_eaten_food",
    "mon_stat_hunger_last", "mon_stat_energy_last", "mon_stat_health_last", "mon_stat_happiness_last",
    "mon_max_hunger", "mon_max_energy", "mon_max_health", "mon_type", "mon_class1", "mon_class2", "mon_nature",
    "mon_evo", "mon_level", "mon_rank", "mon_xp_last_evo", "mon_xp_next_evo", "mon_current_xp_evo_progression",
    "mon_age", "mon_age_next_evo", "mon_current_age_evo_progression", "mon_health_regen_speed",
    "mon_energy_regen_speed", "mon_hunger_degrade_speed", "mon_atk", "mon_def", "mon_spd",
    "mon_medal_effects", "mon_fav_food", "crave_fav_food_counter",
    "mon_sprite", "mon_index", "mon_dx", "mon_dy", "mon_scale", "mon_target_pos", "mon_index_plus",
    "mon_animation_state", "mon_animation_sub_state", "mon_animation_counter", "mon_animation_effect",
    "mon_rotation", "mon_x_offset", "mon_y_offset", "sweep_pos", "animation_timestep1",
    "animation_timestep1_counter", "walk_animation_counter", "walk_animation_speed", "walk_change_cooldown",
    "tap_monster", "tap_monster_last", "button_glow_counter", "device_rgb", "boIsingame", "current_minigame",
    "redraw_section1_surf",
};

// Goes from the list to the table, so a field that was removed or renamed fails here and the
// message prints its name. The two null cases pin that an unknown name gives null and that case
// counts: money is a field, Money is not.
TEST(FieldRegistry, KnowsEveryFieldByItsName) {
  for (const std::string& n : all_names) EXPECT_NE(find_field(n), nullptr) << n;
  EXPECT_EQ(find_field("no_such_field"), nullptr);
  EXPECT_EQ(find_field("Money"), nullptr);
}

// Goes from the table to the list, which together with the test above makes the two sets of names
// equal. A new table entry therefore also needs a line in all_names, or the second loop reports
// it.
TEST(FieldRegistry, NamesAreUniqueAndAllListed) {
  std::set<std::string_view> seen;
  for (const FieldEntry& e : field_table()) EXPECT_TRUE(seen.insert(e.name).second) << "twice: " << e.name;
  const std::set<std::string> listed(all_names.begin(), all_names.end());
  for (const FieldEntry& e : field_table())
    EXPECT_TRUE(listed.count(std::string(e.name))) << e.name << " is in the table but not in this test's list";
}

// Compares addresses and not values, because a view of a copy would hold equal values and still
// lose what is written through it. A view has separate members for the shapes of field, and the
// caller must read the one that fits: number, text, list, array, rows or map.
TEST(FieldRegistry, ViewsPointAtTheControlsOwnFields) {
  StartedGame g;
  control& c = g.c();
  EXPECT_EQ(find_field("money")->view(c).number, &c.money);
  EXPECT_EQ(find_field("direct_ip")->view(c).text, &c.direct_ip);
  EXPECT_EQ(find_field("food_id_list")->view(c).list, &c.food_id_list);
  // An array view is a start and a length rather than a pointer to the container, so both halves
  // are checked: the same first element, and 35 entries.
  EXPECT_EQ(find_field("food_amount")->view(c).array.data(), c.food_amount.data());
  EXPECT_EQ(find_field("food_amount")->view(c).array.size(), 35u);
  EXPECT_EQ(find_field("deck")->view(c).rows.size(), 3u);
  EXPECT_EQ(find_field("battles_map")->view(c).map, &c.battles_map);
  // A save loader writes through the same view.
  *find_field("pixel")->view(c).number = 12;
  EXPECT_EQ(c.pixel, 12);
}

// Sets known values, then dumps fields of different shapes one at a time and compares the text.
// Fields that are not set here, such as money and monster_file_id, pin the values of a freshly
// started game.
TEST(FieldRegistry, DumpsEachKindOfField) {
  StartedGame g;
  control& c = g.c();
  // One whole and one fractional number: a whole double appears without a decimal point, which
  // gives [3,1.5] and not [3.0,1.5].
  c.food_id_list.assign({3, 1.5});
  // The quotes and the newline would end or break a JSON string if copied as they are. The dump
  // must write each as a backslash pair, as the raw string in the case table shows.
  c.mon_name_custom = "Rex \"2\"\n";
  // The day's content has filled the world map and the battles; these cases
  // pin the dump of a known grid and map.
  c.world_base_grid.fill(0);
  // The two indices differ, so swapped axes would show. The outer array runs over the first index,
  // so the 7 must appear as the first entry of the third inner array.
  c.world_base_grid.set(2, 0, 7);
  c.battles_map.clear();
  c.battles_map.set("daily_battle_0_mon_id", 8);
  c.battles_map.set("daily_battles_amount", 10);
  c.serverlist = {"192.168.0.4"};
  // Fills the last cell of the last row, so the check after the table can tell that the dump
  // reaches the end of both dimensions.
  c.tournament_daily_resault_data[5][15] = 4;
  // Opens a dialog through the normal call to fill the map with its keys, which the expected text
  // lists in alphabetical order.
  open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);

  struct Case {
    const char* name;
    std::string json;
  };
  std::string grid = "[";
  for (int x = 0; x < 12; ++x) {
    grid += x ? ",[" : "[";
    for (int y = 0; y < 12; ++y) grid += std::string(y ? "," : "") + (x == 2 && y == 0 ? "7" : "0");
    grid += "]";
  }
  grid += "]";
  std::string bytes = "[0";
  for (int i = 1; i < 32; ++i) bytes += ",0";
  bytes += "]";

  for (const Case& k : {
           Case{"money", "50"},
           Case{"mon_pos", "0.5"},
           Case{"direct_ip", "\"127.0.0.1\""},
           Case{"mon_name_custom", R"("Rex \"2\"\n")"},
           Case{"monster_file_id", "[0,-1,-1,-1,-1,-1,-1]"},
           Case{"food_id_list", "[3,1.5]"},
           Case{"poop_pos_list", "[]"},
           Case{"world_base_grid", grid},
           Case{"serverlist", R"(["192.168.0.4"])"},
           Case{"broadcast_buffer", bytes},
           Case{"battles_map", R"({"daily_battle_0_mon_id":8,"daily_battles_amount":10})"},
           Case{"dialog_screen_map",
                R"({"add_food":[-1,-1,-1],"add_food_amount":0,"add_food_menu":0,"add_food_menu_animation":0,)"
                R"("card_id":0,"enable":1,"message":"","sel_food":-1,"type":6})"},
       }) {
    std::string out, err;
    ASSERT_TRUE(dump_fields(c, {k.name}, out, err)) << err;
    EXPECT_EQ(out, "{\"" + std::string(k.name) + "\":" + k.json + "}");
  }

  std::string out, err;
  ASSERT_TRUE(dump_fields(c, {"tournament_daily_resault_data"}, out, err));
  // The 35 characters are the opening brace, the 29-character name in its quotes, the colon and
  // the two brackets that open the outer array and its first row.
  EXPECT_EQ(out.substr(0, 35), "{\"tournament_daily_resault_data\":[[");
  EXPECT_NE(out.find(",0,4]]}"), std::string::npos) << out;
}

// The keys come out in the order of the request, so pixel stands before money here. An empty
// request is a success with an empty object, not an error.
TEST(FieldRegistry, DumpKeepsTheOrderAsked) {
  StartedGame g;
  std::string out, err;
  ASSERT_TRUE(dump_fields(g.c(), {"pixel", "money", "UI_theme"}, out, err));
  EXPECT_EQ(out, R"({"pixel":0,"money":50,"UI_theme":0})");
  ASSERT_TRUE(dump_fields(g.c(), {}, out, err));
  EXPECT_EQ(out, "{}");
}

TEST(FieldRegistry, AnUnknownNameFailsTheWholeDump) {
  StartedGame g;
  // A leftover value in out separates a dump that clears its output on failure from one that
  // leaves it untouched. The valid name comes before the unknown one, so any text built for money
  // must be dropped too.
  std::string out = "stale", err;
  EXPECT_FALSE(dump_fields(g.c(), {"money", "monney"}, out, err));
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("monney"), std::string::npos);
}

// booster_pack is not in all_names, so a dump accepts names beyond the field table. It can stand
// in the same request as an ordinary field.
TEST(FieldRegistry, ANameThatIsATableDumpsItsRows) {
  StartedGame g;
  std::string out, err;
  ASSERT_TRUE(dump_fields(g.c(), {"money", "booster_pack"}, out, err)) << err;
  EXPECT_EQ(out.substr(0, 26), R"({"money":50,"booster_pack")");
  // The first 26 characters end with the closing quote of the key, so index 26 is the colon and
  // index 27 the first character of the value, which must open an array.
  EXPECT_EQ(out[27], '[');
  EXPECT_EQ(out.back(), '}');
}

// These names are not in the field table either, yet they dump as plain values: a flat array, an
// array of strings, or an array of rows for a two-dimensional table. Each case asks for money
// first, so one object holds both a live field and a fixed table.
TEST(FieldRegistry, AStaticTableDumpsAsTheFieldItIs) {
  StartedGame g;
  struct Case {
    const char* name;
    std::string json;
  };
  for (const Case& k : {
           Case{"card_upgrade_req", "[1,5,21,62,189]"},
           Case{"food_life", "[1,5,24,36,48,720]"},
           Case{"evo_name", R"(["Egg","Baby","Baby II","Rookie","Champion","Ultimate","Mega","Giga","Tera"])"},
           // A colour is the one number the game keeps.
           Case{"rarity_color", "[8421504,65280,16776960,16711935,4235519,65535]"},
           Case{"ele_factor",
                "[[1.07,0.9,1.1],[0.9,1.1,1.1],[1.07,1.1,0.9],[0.95,0.9,1.25],[1.1,0.95,0.95],[0.95,1.2,0.95]]"},
       }) {
    std::string out, err;
    ASSERT_TRUE(dump_fields(g.c(), {"money", k.name}, out, err)) << err;
    EXPECT_EQ(out, "{\"money\":50,\"" + std::string(k.name) + "\":" + k.json + "}");
  }
  std::string out, err;
  ASSERT_TRUE(dump_fields(g.c(), {"card_collection_map"}, out, err)) << err;
  const std::string start = R"({"card_collection_map":{"collection_1":[1,7,13,19,25,31,37,43,49],)";
  EXPECT_EQ(out.substr(0, start.size()), start) << out;
}

// JSON has no way to write NaN, so the dump must put null in its place and still succeed. Printing
// the number as it is would make the whole object unreadable to a JSON parser.
TEST(FieldRegistry, NonFiniteNumbersDumpAsNull) {
  StartedGame g;
  g.c().money = std::numeric_limits<double>::quiet_NaN();
  std::string out, err;
  ASSERT_TRUE(dump_fields(g.c(), {"money"}, out, err));
  EXPECT_EQ(out, R"({"money":null})");
}

}  // namespace
}  // namespace vpet
