#pragma once
#include <array>
#include <string>

#include "platform/colour.h"
#include "state/enums.h"

namespace vpet {

// The small fixed tables that the game indexes by stage, rarity, element,
// nature, card level, proficiency or device button. Filled once by
// init_static_data at start-up and never changed afterwards.
struct StaticTables {
  // Names shown to the player (spelling as the game writes them).
  std::array<std::string, evo_stage_count> evo_name{};        // by stage 0..8
  std::array<std::string, element_count> element_name{};     // by element id 0..6
  std::array<std::string, nature_count> nature_name{};       // by nature 0..3
  std::array<std::string, 61> type_name{};                   // by `mon_type` 0..60

  // Colours.
  std::array<Colour, rarity_count> rarity_color{};
  std::array<Colour, element_count> element_color{};

  // Element relations. `ele_factor` is indexed [element id - 1][k], k 0 attack,
  // 1 defence, 2 speed.
  std::array<double, element_count> element_oposite{};
  std::array<std::array<double, 3>, 6> ele_factor{};

  // Evolution and the pet, by stage 0..6 (food_life by food rarity 0..5).
  std::array<double, evo_species_stages> evo_time{};  // hours at the stage before evolving
  std::array<double, evo_species_stages> evo_xp{};    // experience to leave the stage
  std::array<double, rarity_count> food_life{};       // hours a food lies before it spoils
  std::array<double, evo_species_stages> normal_stat{};
  std::array<double, evo_species_stages> normal_hp{};

  // Items and drops: percent chances; -1 is never rolled.
  std::array<double, rarity_count> drop_rarity{};
  std::array<double, 6> drop_type_rarity{};  // by item type 0..5

  // Cards and decks.
  std::array<double, evo_species_stages> deck_size{};
  std::array<double, 3> deck_cost{};
  std::array<double, 5> card_upgrade_req{};  // levels 1..5 at 0..4, cumulative
  std::array<double, rarity_count> card_upgrade_req_multiplier{};
  std::array<double, rarity_count> card_evolve_cost{};
  std::array<double, rarity_count> card_sell_amount{};
  std::array<double, 5> card_ele_prof_factor{};  // proficiency 0..4, 2 neutral
  std::array<double, 6> card_level_boost{};      // card level 0..5

  // Screens.
  std::array<double, 39> menu_has_tutorial{};    // by `menu_state` 0..38
  std::array<double, 18> dialog_has_tutorial{};  // by dialog type 0..17
  std::array<std::array<int, ui_theme_count>, ui_role_count> UI_theme_sprites{};  // art sheet ids
  std::array<std::array<double, 4>, device_button_count> setion2_button_pos{};  // x1, y1, x2, y2
  std::array<std::string, leaderboard_count> leaderboard_id{};

  // The weekly world map: 144 digits per layout, the 12 x 12 tiles row by row
  // from the top left; digit d > 0 puts stage point d - 1 on the tile.
  std::array<std::string, 5> world_map_layout{};
  double number_of_world_map_layouts = 0;
};

// The eight stage points (column, row) of each world-map layout, from which
// the layout texts are written.
inline constexpr int world_map_points[5][8][2] = {
    {{1, 10}, {6, 10}, {10, 8}, {6, 6}, {2, 5}, {1, 2}, {6, 1}, {10, 2}},
    {{9, 10}, {1, 9}, {4, 8}, {2, 4}, {7, 5}, {10, 5}, {7, 2}, {1, 1}},
    {{1, 9}, {2, 5}, {2, 2}, {6, 1}, {10, 4}, {6, 5}, {6, 8}, {9, 10}},
    {{8, 10}, {9, 6}, {3, 8}, {3, 4}, {6, 3}, {9, 1}, {4, 1}, {0, 1}},
    {{3, 10}, {1, 7}, {7, 8}, {10, 10}, {10, 3}, {5, 1}, {1, 1}, {5, 5}},
};
inline constexpr int world_map_size = 12;  // tiles a side

// Fills every table and sets `number_of_world_map_layouts` to 5.
void init_static_data(StaticTables& st);

}  // namespace vpet
