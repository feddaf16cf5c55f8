/*
 * Pins the names, numbers, colours and layouts that init_static_data writes into StaticTables, so
 * an accidental change to a table shows up as a failing test. Each test works on freshly filled
 * tables, so the tests share no state and need no order. Alongside exact values, some tests check
 * rules across a whole table, such as opposites pairing up, sheets being distinct and rectangles
 * having a positive size. A deliberate change to a pinned value has to be made here as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "art/sheet_ids.h"
#include "state/static_tables.h"

namespace vpet {
namespace {

// GoogleTest builds a new fixture object for each test and calls SetUp before the body, so a test
// may even change st without affecting the others.
class StaticTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { init_static_data(st); }
  StaticTables st;
};

// The spelling is compared exactly, including "Agressive", "Defencive" and the lower-case
// "voltaic" and "light". Correcting a name in the table makes this test fail.
TEST_F(StaticTablesTest, NamesKeepTheGamesSpelling) {
  EXPECT_EQ(st.evo_name[evo_baby_2], "Baby II");
  EXPECT_EQ(st.evo_name[evo_tera], "Tera");
  EXPECT_EQ(st.element_name[element_normal], "Normal");
  EXPECT_EQ(st.element_name[element_light], "Light");
  const char* natures[] = {"Balanced", "Agressive", "Defencive", "Hastely"};
  for (int n = 0; n < 4; ++n) EXPECT_EQ(st.nature_name[n], natures[n]);
  const struct {
    int index;
    const char* name;
  } types[] = {
      {0, "Normal"}, {1, "Fire"}, {2, "Basalt"}, {3, "Wyrm"}, {4, "Fiend"}, {5, "Solar"}, {6, "Water"},
      {7, "Plant"}, {8, "Frost"}, {9, "Virus"}, {10, "Cure"}, {11, "Lava"}, {12, "Amphibian"},
      {13, "Earth"}, {14, "Robotic"}, {15, "Guardian"}, {16, "Draconic"}, {17, "Ice"}, {18, "Wind"},
      {19, "Ghost"}, {20, "Angel"}, {21, "Demon"}, {22, "Poison"}, {23, "Metal"}, {24, "Phantom"},
      {25, "Dark"}, {26, "voltaic"}, {27, "Antidote"}, {28, "Protector"}, {29, "Holy"}, {30, "light"},
      {31, "Inferno"}, {32, "Volcanic"}, {33, "Wyven"}, {34, "Archfiend"}, {35, "Lightning"},
      {36, "Tidal"}, {37, "Jungle"}, {38, "Permafrost"}, {39, "Corruption"}, {40, "Neutraliser"},
      {41, "Magma"}, {42, "Hydra"}, {43, "Tectonic"}, {44, "Machine"}, {45, "Sentinel"}, {46, "Dragon"},
      {47, "Arctic"}, {48, "Cyclone"}, {49, "Shadow"}, {50, "Archangel"}, {51, "Archdemon"},
      {52, "Toxic"}, {53, "Titanium"}, {54, "Specter"}, {55, "Obsidian"}, {56, "Electric"},
      {57, "Nullifier"}, {58, "Ancient"}, {59, "Ethereal"}, {60, "Celestial"},
  };
  for (const auto& c : types) EXPECT_EQ(st.type_name[c.index], c.name) << c.index;
  // A set drops repeats, so 61 distinct names for the indices 0 to 60 means that no two types
  // share a name. The comparison is case sensitive.
  std::set<std::string> distinct(st.type_name.begin(), st.type_name.end());
  EXPECT_EQ(distinct.size(), 61u);
}

TEST_F(StaticTablesTest, OppositesPairUpAndNormalHasNone) {
  // Indexed by element: 1 pairs with 2, 3 with 4 and 5 with 6, while 0, the normal element, maps
  // to itself.
  const int expected[7] = {0, 2, 1, 4, 3, 6, 5};
  for (int e = 0; e < 7; ++e) {
    EXPECT_EQ(st.element_oposite[e], expected[e]);
    // The table and the function are two ways to the same answer, so both are held to one expected
    // list. Applying the function twice must lead back to the start.
    EXPECT_EQ(element_opposite(e), expected[e]);
    EXPECT_EQ(element_opposite(element_opposite(e)), e);
  }
  // An index just outside either end, -1 or 7, gives 0, the same answer as the normal element.
  EXPECT_EQ(element_opposite(-1), 0);
  EXPECT_EQ(element_opposite(7), 0);
}

TEST_F(StaticTablesTest, CardProgressionTables) {
  EXPECT_EQ(st.card_upgrade_req, (std::array<double, 5>{1, 5, 21, 62, 189}));
  EXPECT_EQ(st.card_upgrade_req_multiplier, (std::array<double, 6>{1, 1.2, 1.6, 2, 2.5, 5}));
  EXPECT_EQ(st.card_evolve_cost, (std::array<double, 6>{15, 40, 100, 200, 0, 0}));
  EXPECT_EQ(st.card_sell_amount, (std::array<double, 6>{1, 3, 10, 50, 200, 1000}));
  EXPECT_EQ(st.card_ele_prof_factor, (std::array<double, 5>{0.8, 0.9, 1, 1.05, 1.1}));
  EXPECT_EQ(st.card_level_boost, (std::array<double, 6>{1, 1.02, 1.05, 1.08, 1.11, 1.15}));
  // The index is the evolution stage, as the battle harness uses it: stages 0 and 1 have no usable
  // cards, stage 2 has 6 and stage 6 has 16.
  EXPECT_EQ(st.deck_size, (std::array<double, 7>{0, 0, 6, 8, 11, 14, 16}));
  EXPECT_EQ(st.deck_cost, (std::array<double, 3>{0, 300, 600}));
}

TEST_F(StaticTablesTest, PetAndDropTables) {
  // These compare doubles exactly, so the table has to hold the nearest double to the fraction. A
  // shortened decimal such as 0.0033 would fail.
  EXPECT_EQ(st.evo_time[0], 1.0 / 300);
  EXPECT_EQ(st.evo_time[3], 5.0 / 12);
  EXPECT_EQ(st.evo_time[6], 168);
  EXPECT_EQ(st.evo_time, (std::array<double, 7>{1.0 / 300, 1.0 / 40, 1.0 / 12, 5.0 / 12, 1, 48, 168}));
  EXPECT_EQ(st.evo_xp, (std::array<double, 7>{0, 1, 10, 50, 100, 1000, 6000}));
  EXPECT_EQ(st.food_life, (std::array<double, 6>{1, 5, 24, 36, 48, 720}));
  EXPECT_EQ(st.normal_stat, (std::array<double, 7>{1, 1, 2, 8, 15, 30, 50}));
  EXPECT_EQ(st.normal_hp, (std::array<double, 7>{1, 3, 4, 12, 26, 52, 86}));
  EXPECT_EQ(st.drop_rarity, (std::array<double, 6>{100, 15, 7, 3, 1, 0.1}));
  // Eggs and monsters (item types 4 and 5) are never rolled.
  EXPECT_EQ(st.drop_type_rarity, (std::array<double, 6>{10, 20, 0.5, 10, -1, -1}));
}

TEST_F(StaticTablesTest, ElementFactorsAndColours) {
  // The normal element has no row here, so element e sits in row e - 1: wind, element 4, is read
  // from row 3.
  EXPECT_EQ(st.ele_factor[element_wind - 1], (std::array<double, 3>{0.95, 0.9, 1.25}));
  EXPECT_EQ(st.ele_factor[element_light - 1], (std::array<double, 3>{0.95, 1.2, 0.95}));
  EXPECT_EQ(st.rarity_color[rarity_ultra_rare], make_colour_rgb(255, 160, 64));
  EXPECT_EQ(st.rarity_color[rarity_rare], make_colour_rgb(0, 255, 255));
  EXPECT_EQ(st.element_color[element_dark], make_colour_rgb(91, 40, 104));
  // Blue is the third argument of make_colour_rgb: water is (38, 197, 231), so 231 has to come
  // back. This catches a swap of the red and blue channels when a colour is taken apart.
  EXPECT_EQ(colour_blue(st.element_color[element_water]), 231);
}

TEST_F(StaticTablesTest, ColoursAndElementFactorsHoldEveryWrittenValue) {
  const int rarity_rgb[6][3] = {{128, 128, 128}, {0, 255, 0},   {0, 255, 255},
                                {255, 0, 255},   {255, 160, 64}, {255, 255, 0}};
  for (int r = 0; r < 6; ++r) {
    // Both sides go through make_colour_rgb, so the test does not depend on how the channels are
    // packed. The streamed index names the failing row.
    EXPECT_EQ(st.rarity_color[r], make_colour_rgb(rarity_rgb[r][0], rarity_rgb[r][1], rarity_rgb[r][2])) << r;
  }
  const int element_rgb[7][3] = {{192, 192, 192}, {255, 88, 0},    {38, 197, 231}, {155, 141, 129},
                                 {191, 229, 255}, {91, 40, 104},   {255, 246, 212}};
  for (int e = 0; e < 7; ++e) {
    EXPECT_EQ(st.element_color[e], make_colour_rgb(element_rgb[e][0], element_rgb[e][1], element_rgb[e][2]))
        << e;
  }
  // Attack, defence, speed of fire, water, earth, wind, dark, light.
  const std::array<std::array<double, 3>, 6> factors = {{{1.07, 0.9, 1.1},
                                                         {0.9, 1.1, 1.1},
                                                         {1.07, 1.1, 0.9},
                                                         {0.95, 0.9, 1.25},
                                                         {1.1, 0.95, 0.95},
                                                         {0.95, 1.2, 0.95}}};
  EXPECT_EQ(st.ele_factor, factors);
}

TEST_F(StaticTablesTest, TutorialsExistOnlyForTheirScreensAndDialogs) {
  // Membership gives the expected flag: count returns 1 for a menu in the set and 0 for the rest
  // of 0 to 38. A new tutorial screen has to be added here too.
  const std::set<int> menus = {1, 2, 3, 4, 6, 24, 38};
  for (int m = 0; m < 39; ++m) EXPECT_EQ(st.menu_has_tutorial[m], menus.count(m) ? 1 : 0) << m;
  for (int d = 0; d < 18; ++d) EXPECT_EQ(st.dialog_has_tutorial[d], (d == 6 || d == 9) ? 1 : 0) << d;
}

TEST_F(StaticTablesTest, EveryUiRoleHasItsOwnSheetPerTheme) {
  // Collects the sheet of each pair of role and theme. If two pairs came to share one sheet, the
  // set would shrink below 28.
  std::set<int> sheets;
  for (int role = 0; role < ui_role_count; ++role) {
    for (int theme = 0; theme < ui_theme_count; ++theme) {
      EXPECT_EQ(st.UI_theme_sprites[role][theme], ui_theme_sheet(role, theme));
      sheets.insert(st.UI_theme_sprites[role][theme]);
    }
  }
  EXPECT_EQ(sheets.size(), 28u);
  EXPECT_EQ(st.UI_theme_sprites[ui_device][ui_theme_dark], spr_ui_device_dark);
  EXPECT_EQ(st.UI_theme_sprites[ui_sub_menu_tab][ui_theme_default], spr_ui_sub_menu_tab_default);
}

TEST_F(StaticTablesTest, DeviceButtonRectangles) {
  // The order is left, top, right, bottom. Info and battle share the vertical span 11 to 80 and
  // differ in the horizontal one, 31 to 130 against 441 to 540.
  EXPECT_EQ(st.setion2_button_pos[device_button_info], (std::array<double, 4>{31, 11, 130, 80}));
  EXPECT_EQ(st.setion2_button_pos[device_button_battle], (std::array<double, 4>{441, 11, 540, 80}));
  EXPECT_EQ(st.setion2_button_pos[device_button_clean], (std::array<double, 4>{31, 321, 130, 390}));
  EXPECT_EQ(st.setion2_button_pos[device_button_more], (std::array<double, 4>{441, 321, 540, 390}));
  EXPECT_EQ(st.setion2_button_pos[device_button_scene], (std::array<double, 4>{31, 111, 540, 250}));
  // Holds for rectangles not named above as well: swapped corners would give an empty or negative
  // area.
  for (const auto& r : st.setion2_button_pos) {
    EXPECT_LT(r[0], r[2]);
    EXPECT_LT(r[1], r[3]);
  }
  // The ids themselves are not pinned. They only have to be present, and the two boards named here
  // must not share one.
  for (const std::string& id : st.leaderboard_id) EXPECT_FALSE(id.empty());
  EXPECT_NE(st.leaderboard_id[leaderboard_mon_rank], st.leaderboard_id[leaderboard_2048_highscore]);
}

// A layout is a text of 12 rows with 12 characters each, so the tile at a column and row has the
// index row * 12 + column. Stage point p is written as the digit p + 1, and the other tiles are
// '0'.
TEST_F(StaticTablesTest, WorldMapLayoutsPlaceEachStagePointOnItsTile) {
  // (column, row) of stage points 0..7 in each layout.
  const int points[5][8][2] = {
      {{1, 10}, {6, 10}, {10, 8}, {6, 6}, {2, 5}, {1, 2}, {6, 1}, {10, 2}},
      {{9, 10}, {1, 9}, {4, 8}, {2, 4}, {7, 5}, {10, 5}, {7, 2}, {1, 1}},
      {{1, 9}, {2, 5}, {2, 2}, {6, 1}, {10, 4}, {6, 5}, {6, 8}, {9, 10}},
      {{8, 10}, {9, 6}, {3, 8}, {3, 4}, {6, 3}, {9, 1}, {4, 1}, {0, 1}},
      {{3, 10}, {1, 7}, {7, 8}, {10, 10}, {10, 3}, {5, 1}, {1, 1}, {5, 5}},
  };
  EXPECT_EQ(st.number_of_world_map_layouts, 5);
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(l);
    const std::string& text = st.world_map_layout[l];
    // A fatal check, because the fixed offsets read further down need the full length. It leaves
    // the whole test, and the trace above tells which layout was wrong.
    ASSERT_EQ(text.size(), 144u);
    std::string expected(144, '0');
    // The pairs hold the column first, so the second number is the one multiplied by 12. Point 1
    // of layout 0 at (6, 10) puts a '2' at index 126.
    for (int p = 0; p < 8; ++p) expected[points[l][p][1] * 12 + points[l][p][0]] = char('1' + p);
    EXPECT_EQ(text, expected);
    for (char d = '1'; d <= '8'; ++d) EXPECT_EQ(std::count(text.begin(), text.end(), d), 1) << d;
    // 144 tiles less the 8 stage points leave 136.
    EXPECT_EQ(std::count(text.begin(), text.end(), '0'), 136);
  }
  // Layout 0's first point sits at column 1 of row 10.
  EXPECT_EQ(st.world_map_layout[0][10 * 12 + 1], '1');
  // Point 7 of layout 3 is at column 0 of row 1, index 12. Together with the line above, this
  // shows the orientation without the loop: swapping row and column would look at other tiles.
  EXPECT_EQ(st.world_map_layout[3][1 * 12 + 0], '8');
}

}  // namespace
}  // namespace vpet
