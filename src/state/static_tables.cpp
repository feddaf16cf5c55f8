/*
 * Fills the fixed lookup tables of a `StaticTables` that the caller owns. init_static_data is the
 * one entry point and runs a helper for each group of tables. The helpers write separate fields
 * and read none that another helper filled, so their order is free, and a second run produces the
 * same contents. Most tables are literal lists whose position is the lookup key; the opposite
 * elements, card upgrade requirements and world-map texts are computed.
 */
#include "state/static_tables.h"

#include "art/sheet_ids.h"

namespace vpet {

namespace {

// Position is the key in these lists, so a name may be reworded but not moved. A type and its
// advanced form lie 30 apart: 1 is Fire and 31 Inferno, 13 is Earth and 43 Tectonic.
void fill_names(StaticTables& st) {
  st.evo_name = {"Egg", "Baby", "Baby II", "Rookie", "Champion", "Ultimate", "Mega", "Giga", "Tera"};
  st.element_name = {"Normal", "Fire", "Water", "Earth", "Wind", "Dark", "Light"};
  st.nature_name = {"Balanced", "Agressive", "Defencive", "Hastely"};
  // 1..30: six groups of five, one per secondary element; 31..60 the same
  // pairs in their advanced form.
  st.type_name = {
      "Normal",
      "Fire", "Basalt", "Wyrm", "Fiend", "Solar",
      "Water", "Plant", "Frost", "Virus", "Cure",
      "Lava", "Amphibian", "Earth", "Robotic", "Guardian",
      "Draconic", "Ice", "Wind", "Ghost", "Angel",
      "Demon", "Poison", "Metal", "Phantom", "Dark",
      "voltaic", "Antidote", "Protector", "Holy", "light",
      "Inferno", "Volcanic", "Wyven", "Archfiend", "Lightning",
      "Tidal", "Jungle", "Permafrost", "Corruption", "Neutraliser",
      "Magma", "Hydra", "Tectonic", "Machine", "Sentinel",
      "Dragon", "Arctic", "Cyclone", "Shadow", "Archangel",
      "Archdemon", "Toxic", "Titanium", "Specter", "Obsidian",
      "Electric", "Nullifier", "Ancient", "Ethereal", "Celestial",
  };
}

// Rarity colours are indexed from rarity 0, element colours from element id 0, which is Normal.
void fill_colours(StaticTables& st) {
  st.rarity_color = {
      make_colour_rgb(128, 128, 128), make_colour_rgb(0, 255, 0),   make_colour_rgb(0, 255, 255),
      make_colour_rgb(255, 0, 255),   make_colour_rgb(255, 160, 64), make_colour_rgb(255, 255, 0),
  };
  st.element_color = {
      make_colour_rgb(192, 192, 192), make_colour_rgb(255, 88, 0),  make_colour_rgb(38, 197, 231),
      make_colour_rgb(155, 141, 129), make_colour_rgb(191, 229, 255), make_colour_rgb(91, 40, 104),
      make_colour_rgb(255, 246, 212),
  };
}

// The opposites cover element id 0 as well, but `ele_factor` has no row for Normal: a reader must
// subtract 1 from the id and handle id 0 before indexing. Wind, id 4, is row 3: attack 0.95,
// defence 0.9, speed 1.25.
void fill_elements(StaticTables& st) {
  for (int e = 0; e < element_count; ++e) st.element_oposite[e] = element_opposite(e);
  st.ele_factor = {{
      {1.07, 0.9, 1.1},    // fire
      {0.9, 1.1, 1.1},     // water
      {1.07, 1.1, 0.9},    // earth
      {0.95, 0.9, 1.25},   // wind
      {1.1, 0.95, 0.95},   // dark
      {0.95, 1.2, 0.95},   // light
  }};
}

void fill_pet_tables(StaticTables& st) {
  // In hours: 1/300 is 12 seconds, 1/40 is 90 seconds, 1/12 is 5 minutes, 5/12 is 25 minutes and
  // 168 is a week. There are seven entries, though `evo_name` lists nine stages.
  st.evo_time = {1.0 / 300.0, 1.0 / 40.0, 1.0 / 12.0, 5.0 / 12.0, 1, 48, 168};
  st.evo_xp = {0, 1, 10, 50, 100, 1000, 6000};
  st.food_life = {1, 5, 24, 36, 48, 720};
  st.normal_stat = {1, 1, 2, 8, 15, 30, 50};
  st.normal_hp = {1, 3, 4, 12, 26, 52, 86};
  // Percentages, so 0.1 means one in a thousand, not one in ten.
  st.drop_rarity = {100, 15, 7, 3, 1, 0.1};
  st.drop_type_rarity = {10, 20, 0.5, 10, -1, -1};
}

void fill_card_tables(StaticTables& st) {
  // By stage: the first two stages have a deck size of 0.
  st.deck_size = {0, 0, 6, 8, 11, 14, 16};
  st.deck_cost = {0, 300, 600};
  // Each level's step (1, 4, 15, 35, 100) is added to the sum of all the
  // earlier entries, not of the earlier steps: 1, 5, 21, 62, 189.
  const double steps[5] = {1, 4, 15, 35, 100};
  double earlier = 0;
  for (int i = 0; i < 5; ++i) {
    st.card_upgrade_req[i] = steps[i] + earlier;
    // Adds the finished entry, which already contains the earlier ones. Adding only the step would
    // give 1, 5, 20, 55, 155 instead.
    earlier += st.card_upgrade_req[i];
  }
  st.card_upgrade_req_multiplier = {1, 1.2, 1.6, 2, 2.5, 5};
  st.card_evolve_cost = {15, 40, 100, 200, 0, 0};
  st.card_sell_amount = {1, 3, 10, 50, 200, 1000};
  st.card_ele_prof_factor = {0.8, 0.9, 1, 1.05, 1.1};
  st.card_level_boost = {1, 1.02, 1.05, 1.08, 1.11, 1.15};
}

void fill_screen_tables(StaticTables& st) {
  // Cleared first so that only the menus listed next carry a 1. The highest, 38, is the last index
  // of the array; a larger menu number needs a larger array.
  st.menu_has_tutorial.fill(0);
  // info, feed, training, battle, deck, world map, card collection
  for (int m : {1, 2, 3, 4, 6, 24, 38}) st.menu_has_tutorial[m] = 1;
  st.dialog_has_tutorial.fill(0);
  // card evolution, decks
  for (int d : {6, 9}) st.dialog_has_tutorial[d] = 1;

  // One row per interface role, with the default sprite at 0 and the dark one at 1. The theme is
  // the second index, so the two must keep this order.
  st.UI_theme_sprites = {{
      {spr_ui_menu_button_default, spr_ui_menu_button_dark},
      {spr_ui_panel_portrait_default, spr_ui_panel_portrait_dark},
      {spr_ui_device_default, spr_ui_device_dark},
      {spr_ui_panel_landscape_default, spr_ui_panel_landscape_dark},
      {spr_ui_graph_frame_default, spr_ui_graph_frame_dark},
      {spr_ui_bar_fill_default, spr_ui_bar_fill_dark},
      {spr_ui_bar_fill_vertical_default, spr_ui_bar_fill_vertical_dark},
      {spr_ui_bar_frame_default, spr_ui_bar_frame_dark},
      {spr_ui_small_button_default, spr_ui_small_button_dark},
      {spr_ui_secondary_button_default, spr_ui_secondary_button_dark},
      {spr_ui_slot_bar_default, spr_ui_slot_bar_dark},
      {spr_ui_slot_tab_default, spr_ui_slot_tab_dark},
      {spr_ui_wide_button_default, spr_ui_wide_button_dark},
      {spr_ui_sub_menu_tab_default, spr_ui_sub_menu_tab_dark},
  }};

  // Corners as x1, y1, x2, y2. The row is the button's index, and the scene area comes last.
  st.setion2_button_pos = {{
      {31, 11, 130, 80},     // info
      {161, 11, 270, 80},    // feed
      {301, 11, 410, 80},    // train
      {441, 11, 540, 80},    // battle
      {31, 321, 130, 390},   // clean
      {161, 321, 270, 390},  // deck
      {301, 321, 410, 390},  // shop
      {441, 321, 540, 390},  // more
      {31, 111, 540, 250},   // scene
  }};

  // Identifiers issued by the online games service; settings, not game rules.
  st.leaderboard_id = {"vpet_leaderboard_mon_rank", "vpet_leaderboard_2048_highscore"};
}

void fill_world_map_layouts(StaticTables& st) {
  for (int l = 0; l < 5; ++l) {
    // Starts from 144 zeros, so tiles without a stage point stay '0'.
    std::string text(world_map_size * world_map_size, '0');
    for (int p = 0; p < 8; ++p) {
      const int col = world_map_points[l][p][0];
      const int row = world_map_points[l][p][1];
      // Row by row from the top left: the first point of layout 0 is column 1, row 10, so index 10
      // * 12 + 1 = 121 becomes '1'. Columns and rows must stay within 0..11, and two points on one
      // tile would leave only the later digit. One character per tile allows at most nine points.
      text[row * world_map_size + col] = char('0' + p + 1);
    }
    st.world_map_layout[l] = text;
  }
  // Must agree with the loop bound above and the size of `world_map_layout`.
  st.number_of_world_map_layouts = 5;
}

}  // namespace

void init_static_data(StaticTables& st) {
  fill_names(st);
  fill_colours(st);
  fill_elements(st);
  fill_pet_tables(st);
  fill_card_tables(st);
  fill_screen_tables(st);
  fill_world_map_layouts(st);
}

}  // namespace vpet
