/*
 * Gives the fields of GameState names under which they can be looked up and written out as JSON. A
 * table pairs each name with a small function that, handed a state, returns a view: a kind plus a
 * pointer or spans into that state's own storage. dump_fields takes a list of names, finds each
 * entry, asks it for a view and lets write_field_json choose the output by kind; names not in the
 * table go to dump_table_field. The table holds no state itself, so one table serves every
 * GameState, while a view is good only as long as the storage it points into.
 */
#include "state/field_registry.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/table_dump.h"

namespace vpet {

namespace {

// The overloads of view_of choose the kind from the field's C++ type at compile time. Each fills
// just the one member that belongs to its kind, so a reader must check the kind before touching a
// member. Writing through the view changes the field itself.
FieldView view_of(double& d) {
  FieldView v;
  v.kind = FieldKind::number;
  v.number = &d;
  return v;
}
FieldView view_of(std::string& s) {
  FieldView v;
  v.kind = FieldKind::text;
  v.text = &s;
  return v;
}
// One template covers fixed arrays of every length; the span carries N on, so the reader needs no
// size from elsewhere.
template <std::size_t N>
FieldView view_of(std::array<double, N>& a) {
  FieldView v;
  v.kind = FieldKind::array;
  v.array = std::span<double>(a.data(), a.size());
  return v;
}
// A vector that is not a list: an array sized by a catalogue at start-up.
FieldView view_of(std::vector<double>& a) {
  // The span fixes address and length at the moment of the call. If the vector is resized
  // afterwards the view is stale, so take a new one rather than keeping it.
  FieldView v;
  v.kind = FieldKind::array;
  v.array = std::span<double>(a.data(), a.size());
  return v;
}
// The inner array's length M is the row length and the outer N the number of rows: an array of 3
// arrays of 16 numbers becomes 3 spans of 16. The loop must bind each row by reference, since
// spans into copies would dangle once the loop moves on.
template <std::size_t M, std::size_t N>
FieldView view_of(std::array<std::array<double, M>, N>& m) {
  FieldView v;
  v.kind = FieldKind::matrix;
  for (auto& row : m) v.rows.emplace_back(row.data(), row.size());
  return v;
}
// A pointer to the vector rather than a span, so the view still follows it when texts are added or
// removed.
FieldView view_of(std::vector<std::string>& t) {
  FieldView v;
  v.kind = FieldKind::texts;
  v.texts = &t;
  return v;
}
FieldView view_of(rt::Map& m) {
  FieldView v;
  v.kind = FieldKind::map;
  v.map = &m;
  return v;
}
FieldView view_of(rt::Grid& g) {
  FieldView v;
  v.kind = FieldKind::grid;
  v.grid = &g;
  return v;
}
FieldView view_of(std::vector<std::uint8_t>& b) {
  FieldView v;
  v.kind = FieldKind::bytes;
  v.bytes = &b;
  return v;
}
// Stands apart from the view_of overloads because the list kind is chosen by hand, with L in the
// table, and not deduced from the type.
FieldView list_view(rt::List& l) {
  FieldView v;
  v.kind = FieldKind::list;
  v.list = &l;
  return v;
}

// The member's spelling is also its registry name, so the two cannot drift apart: renaming a
// member renames what callers must ask for. The lambda captures nothing and gets the state as an
// argument. A misspelled member, or one whose type has no view_of overload, fails to compile.
#define F(name) FieldEntry{#name, [](GameState& c) { return view_of(c.name); }}
// For growing lists of numbers; same naming as F, but the view gets the list kind.
#define L(name) FieldEntry{#name, [](GameState& c) { return list_view(c.name); }}

// The order of the entries only matters if a name appears twice, as the search stops at the first
// match. A new field of a known type needs just one more F or L entry here.
std::vector<FieldEntry> build_table() {
  return {
      // Versions.
      F(version_major), F(version_minor), F(version_sub), F(version_lan), F(reset_battles_on_version_update),
      // Catalogue row counts.
      F(number_of_wallpapers), F(number_of_card_backs), F(number_of_booster_packs), F(number_of_food),
      F(number_of_monsters), F(number_of_bullets), F(number_of_bullet_effects), F(number_of_world_map_layouts),
      // Economy and inventory.
      F(money), F(pixel), F(food_amount), L(new_food_list),
      // Unlocks and collections.
      F(wallpaper_unlocks), F(wallpaper_buyable), F(card_back_unlocks), F(food_unlocks), F(food_unlocks_factor),
      F(discovered_monsters), F(bullet_collection),
      // Monster slots.
      F(monster_file_id), F(last_mon_file_id),
      // Competitions.
      F(title_match_daily_state), F(title_match_weekly_state), F(tournament_daily_state),
      F(tournament_daily_stage), F(tournament_daily_resault_data), F(tournament_weekly_state),
      F(tournament_weekly_stage), F(tournament_weekly_resault_data), F(tournament_daily_date),
      F(tournament_weekly_date),
      // Settings.
      F(fx_volume_setting), F(music_volume_setting), F(graphics_setting), F(show_clock_setting), F(use_tilt),
      F(auto_login), F(UI_theme),
      // Progress, tutorials and the 2048 results.
      F(batsim_stage), F(batsim_complete), F(menu_tutorial_complete), F(dialog_tutorial_complete), F(misc_info),
      F(game_2048_daily_goal_complete), F(game_2048_highscore),
      // Time keeping.
      F(monster_progression_speed_scale), F(negative_time_warnings),
      // Statistics.
      F(statistics_global),
      // Save bookkeeping.
      F(global_save_file_alt), F(monster_save_file_alt), F(global_save_inc), F(global_save_kept_aside),
      F(monster_slot_kept_aside), F(global_save_keep_twin), F(monster_save_keep_twin), F(save_failure_told),
      // The monster record.
      F(mon_stat_id), F(mon_stat_gen), F(mon_file_id), F(mon_name_custom), F(mon_UID), F(mon_evo_path),
      F(mon_date_birth), F(mon_date_hatch), F(mon_date_last_active), F(mon_date_last_active_utc_offset),
      F(last_daily_reward_date),
      F(mon_age_last_evo), F(mon_stat_hunger), F(mon_stat_energy), F(mon_stat_health), F(mon_stat_happiness),
      F(mon_state), F(mon_stat_xp), F(mon_stat_atk), F(mon_stat_def), F(mon_stat_spd), F(mon_stat_base_atk),
      F(mon_stat_base_def), F(mon_stat_base_spd), F(mon_stat_base_hp), F(mon_stat_gen_atk), F(mon_stat_gen_def),
      F(mon_stat_gen_spd), F(mon_stat_gen_hp), F(mon_ele), F(mon_pos), F(mon_direction), F(mon_wallpaper),
      F(mon_training_stage), F(card_pool), F(card_pool_xp), F(card_pool_new), F(deck), F(mon_deck_card_back),
      F(mon_deck_unlocks), F(mon_sel_deck), F(tournament_medals), F(mon_gift_state),
      F(mon_negative_time_warnings), F(stat_change_tick_counter), F(statistics_monster), L(food_id_list),
      L(food_pos_list), L(food_date_list), L(food_bites_list), L(food_y_list), L(poop_pos_list),
      L(poop_id_list), L(hunger_graph_list), L(energy_graph_list), L(health_graph_list), L(eaten_food_list),
      F(saved_eaten_food),
      // Dialog requests.
      F(dialog_screen), F(dialog_screen_map), F(dialog_screen_map2), L(temp_factor_list), L(temp_factor_list2),
      // Items received.
      L(item_drop_type_list), L(item_drop_id_list), L(item_drop_rarity_list), F(droped_item_list_time),
      // The monster's derived values.
      F(mon_stat_hunger_last), F(mon_stat_energy_last), F(mon_stat_health_last), F(mon_stat_happiness_last),
      F(mon_max_hunger), F(mon_max_energy), F(mon_max_health), F(mon_type), F(mon_class1), F(mon_class2),
      F(mon_nature), F(mon_evo), F(mon_level), F(mon_rank), F(mon_xp_last_evo), F(mon_xp_next_evo),
      F(mon_current_xp_evo_progression), F(mon_age), F(mon_age_next_evo), F(mon_current_age_evo_progression),
      F(mon_health_regen_speed), F(mon_energy_regen_speed), F(mon_hunger_degrade_speed), F(mon_atk), F(mon_def),
      F(mon_spd), F(mon_medal_effects), F(mon_fav_food), F(crave_fav_food_counter),
      // The monster's animation.
      F(mon_index_plus), F(mon_animation_state), F(mon_animation_sub_state), F(mon_animation_counter),
      F(mon_animation_effect), F(mon_rotation), F(mon_x_offset), F(mon_y_offset), F(walk_animation_counter),
      F(walk_animation_speed),
      // The day's and the week's content.
      F(battles_map), F(tournament_daily_position), F(tournament_weekly_position), F(game_2048_daily_goal),
      // World map.
      F(world_width), F(world_height), F(world_tile_size), F(world_base_grid), F(world_layer_grid),
      F(world_surface), F(world_map_stage), F(world_map_step), F(world_map_stage_type), F(world_map_alert),
      // LAN play.
      F(max_players), F(game_networking_id), F(game_networking_profile_version), F(ServerType), F(Port),
      F(drop_out_time), F(slow_sync_steps), F(lag_time), F(connect_timeout), F(Server), F(Client),
      F(number_of_players), F(boIsServer), F(boIsClient), F(boIsLANGame), F(boIsMaster), F(broadcast_server),
      F(broadcast_server_counter), F(broadcast_buffer), F(serverlist), F(server_map), F(direct_ip),
      F(lan_ip_input_async_id), F(selected_i), F(lobby_search_animation), F(inst_for), F(new_inst),
      L(sync_inst_list), L(sync_object_index_list), L(sync_slave_inst_list), L(sync_slave_object_index_list),
      L(sync_slave_inst_server_id_list), F(pvp_score), F(lan_connecting), F(lan_connect_socket),
      F(lan_connect_started), F(lan_leave_requested),
      // The toolkit.
      F(button_pressed_x), F(button_pressed_y), F(button_pressed_none), F(card_edit_menu_pickup), F(card_edit_menu_hold),
      F(card_edit_menu_Clicked), F(card_edit_menu_hold_counter), F(card_surface), F(droped_items_x),
      F(droped_items_a), F(loading_animation_counter), F(input_off_depth), F(blur_surface),
      // Training games.
      F(game_2048_map), F(batsim_step),
      // The home screen.
      F(menu_temp_var), F(menu_temp_var2), F(menu_list_selected_counter), F(menu_animation),
      F(info_menu_graph_animation), F(async_wait_rename_monster), F(food_menu_hold), F(food_menu_pickup),
      F(food_menu_hold_counter), F(buy_selected_food), F(prev_money), F(last_money), F(money_display_state),
      F(money_display_counter), F(alert_animation_counter), F(selected_tournament), F(selected_tournament_type),
      F(game_2048_undo_count), F(section1_surf), F(section2_surf), F(graph1_surf), F(graph2_surf),
      F(graph3_surf),
      // The device's picture of the pet.
      F(mon_sprite), F(mon_index), F(mon_dx), F(mon_dy), F(mon_scale), F(redraw_section1_surf),
      // Dialogs and full-screen menus.
      L(evo_tree_id_list), L(evo_tree_prob_list), F(evo_tree_selected_mon_id), F(evo_tree_current_evo),
      F(card_edit_menu_from_deck), F(card_col_menu_tab), F(card_detail_surf), F(card_detail_surf_id),
      F(menu_tutorial_string), F(menu_tutorial_image_index), F(menu_tutorial_steps),
      // Screen state.
      F(menu_state), F(menu_state_prev), F(menu_state_last), F(menu_state_last2), F(sub_menu_state),
      F(half_screen_menu), F(menu_changed_delay), F(fullscreen_menu_drawn),
      // Routing of a running game.
      F(battle_state), F(battle_controller), F(boIsingame), F(current_minigame),
      // The main loop.
      F(animation_timestep_counter), F(device_swipe_x), F(device_swipe_state), F(pressed_on_device_x),
      F(button_glow_state), F(training_prev_stat), F(new_food_clear_counter), F(new_card_clear_counter),
      F(game_2048_undo),
      // Frame and dialog layers.
      F(dialog_screen_fade), F(dialog_screen_delay_close), F(dialog_screen_prev), F(all_sections_surface),
      F(all_sections_surface_redraw), F(dialog_surface), F(press_layer),
      // Scrolling and swipes.
      F(menu_scroll), F(menu_scroll_amount), F(menu_scrolled), F(menu_dragging), F(mouse_last_x),
      F(mouse_last_y), F(info_menu_page), F(info_menu_page_x), F(info_menu_page_mouse_x),
      F(info_menu_page_grab), F(info_menu_page_grab_a), F(evo_tree_scroll_x), F(evo_tree_scroll_y),
      F(card_edit_menu_scroll_x), F(card_edit_menu_scroll_y), F(card_view_swipe_x), F(card_view_swipe_state),
      F(card_view_swipe_location),
      // Layout and tilt.
      F(screen_layout), F(orientation), F(screen_has_rotated), F(section1_x), F(section1_y), F(section2_x),
      F(section2_y), F(section3_x), F(section3_y), F(fullscreen_x), F(fullscreen_y), F(tilt_x_filtered),
      F(tilt_y_filtered), F(tilt_origin_x), F(tilt_origin_y),
      // The monster in its scene.
      F(mon_target_pos), F(sweep_pos), F(animation_timestep1), F(animation_timestep1_counter),
      F(walk_change_cooldown), F(tap_monster), F(tap_monster_last), F(button_glow_counter), F(device_rgb),
      // Online games service.
      F(login_status), F(login_name), F(login_player_id),
  };
}

#undef F
#undef L

// Shared by arrays, lists and matrix rows, which all arrive as a span of numbers. An empty one
// still writes an empty JSON array, so the value is never left out.
void write_numbers(std::span<const double> a, rt::JsonWriter& out) {
  out.begin_array();
  for (double d : a) out.value(d);
  out.end_array();
}

}  // namespace

// Built on the first call and constant from then on, so references to it and pointers to its
// entries stay valid until the program ends.
const std::vector<FieldEntry>& field_table() {
  static const std::vector<FieldEntry> table = build_table();
  return table;
}

// A linear search comparing the exact spelling, case included: "UI_theme" is found, "ui_theme" is
// not. The pointer leads into the static table, so the caller must not free it; an unknown name
// gives null.
const FieldEntry* find_field(std::string_view name) {
  const auto& t = field_table();
  auto it = std::find_if(t.begin(), t.end(), [&](const FieldEntry& e) { return e.name == name; });
  return it == t.end() ? nullptr : &*it;
}

// Calls itself for nested arrays, to any depth. A value that is neither number nor text is taken
// to be an array, so a further type of value needs its own branch before the last one. The three
// unset food ids of a card evolution request, for example, come out as an array of three times -1.
void write_value_json(const rt::Value& v, rt::JsonWriter& out) {
  if (v.is_number()) {
    out.value(v.num());
  } else if (v.is_text()) {
    out.value(v.text());
  } else {
    out.begin_array();
    for (const rt::Value& e : v.array()) write_value_json(e, out);
    out.end_array();
  }
}

// Writes exactly one JSON value for a view, which dump_fields relies on when it puts the result
// behind a name.
void write_field_json(const FieldView& v, rt::JsonWriter& out) {
  // There is no default case: a kind without a branch would write nothing and leave a name without
  // a value. A new kind therefore needs a view_of overload and a case here together.
  switch (v.kind) {
    case FieldKind::number:
      out.value(*v.number);
      break;
    case FieldKind::text:
      out.value(*v.text);
      break;
    case FieldKind::array:
      write_numbers(v.array, out);
      break;
    case FieldKind::list:
      write_numbers(*v.list, out);
      break;
    case FieldKind::texts:
      out.begin_array();
      for (const std::string& s : *v.texts) out.value(s);
      out.end_array();
      break;
    // An array of arrays, one inner array per row in the field's own order, so element [r][i] in
    // the JSON is element [r][i] of the field.
    case FieldKind::matrix:
      out.begin_array();
      for (std::span<double> row : v.rows) write_numbers(row, out);
      out.end_array();
      break;
    // The keys come in the map's own iteration order. Their values can be numbers, texts or nested
    // arrays, hence write_value_json rather than a plain number.
    case FieldKind::map:
      out.begin_object();
      for (const auto& [k, val] : *v.map) {
        out.key(k);
        write_value_json(val, out);
      }
      out.end_object();
      break;
    // The outer array runs over x, so the JSON is indexed [x][y] and each inner array is a column.
    // A grid 3 wide and 2 high gives three arrays of two numbers; read as rows it would look
    // transposed.
    case FieldKind::grid:
      out.begin_array();
      for (int x = 0; x < v.grid->width(); ++x) {
        out.begin_array();
        for (int y = 0; y < v.grid->height(); ++y) out.value(v.grid->get(x, y));
        out.end_array();
      }
      out.end_array();
      break;
    case FieldKind::bytes:
      out.begin_array();
      // Widened to double so that a byte goes out as a number, 0 to 255, like the other numeric
      // kinds.
      for (std::uint8_t b : *v.bytes) out.value(double(b));
      out.end_array();
      break;
  }
}

// All or nothing: on success json_out holds one object with the names in the order asked for, and
// error is empty. At the first unknown name it returns false with that name in error, and json_out
// stays empty.
bool dump_fields(const GameState& c, const std::vector<std::string>& names, std::string& json_out,
                 std::string& error) {
  json_out.clear();
  error.clear();
  // Collected in a local string and moved to json_out only at the end, so a failure halfway leaves
  // no partial object behind.
  std::string out = "{";
  bool first = true;
  for (const std::string& name : names) {
    std::string piece;
    // The registry is asked first, so a registered field wins over a table of the same name;
    // dump_table_field sees only the names not found here.
    if (const FieldEntry* e = find_field(name)) {
      // A fresh writer for every field, because each piece has to be a complete value by itself.
      // The braces, commas and colons between the pieces are added by hand below.
      rt::JsonWriter w;
      // The view is only read here.
      write_field_json(e->view(const_cast<GameState&>(c)), w);
      piece = w.str();
    } else if (!dump_table_field(c, c, name, piece)) {
      error = "unknown field: " + name;
      return false;
    }
    // The comma goes before every piece but the first, so none trails at the end. An empty list of
    // names gives {}, and a name listed twice is written twice.
    if (!first) out += ',';
    first = false;
    out += rt::json_escape(name);
    out += ':';
    out += piece;
  }
  out += '}';
  json_out = std::move(out);
  return true;
}

}  // namespace vpet
