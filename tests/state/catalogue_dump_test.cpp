/*
 * Dumps tables to JSON text by name, parses that text back and compares the result with what the
 * catalogue and state hold. The dump helper does both steps, so the tests look only at parsed
 * rows, their keys and their values. Between them they cover column names and order, row counts,
 * exact values, the list of known names and the refusal of unknown ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/table_dump.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class TableDump : public ::testing::Test {
 protected:
  test::BuiltTables t;

  // A failed dump or parse is recorded without stopping the test, and whatever was parsed is
  // returned. That is why the tests that walk whole tables assert the array kind first. Only the
  // first 200 characters go into the message, as a table can be long.
  test::Json dump(const std::string& name) {
    std::string out;
    EXPECT_TRUE(dump_table(t.cat, t.st, name, out)) << name;
    test::Json j;
    EXPECT_TRUE(test::JsonReader(out).parse(j)) << name << ": " << out.substr(0, 200);
    return j;
  }
  // Returns the keys in member order, so comparing them with the column list checks order as well
  // as spelling.
  static std::vector<std::string> keys(const test::Json& row) {
    std::vector<std::string> k;
    for (const auto& m : row.members) k.push_back(m.first);
    return k;
  }
};

// Names must match letter for letter, "evo_requirment" and "setion2_button_pos" included. Plain
// lists such as bullet_sorted have no columns of their own, so their rows are objects with the
// single key "value".
TEST_F(TableDump, RowsAreKeyedByTheColumnNamesInColumnOrder) {
  const struct {
    const char* table;
    std::size_t rows;
    std::vector<std::string> columns;
  } cases[] = {
      {"bullet", 197,
       {"first_frame", "size", "card_type", "element_primary", "element_secondary", "atk", "def", "spd",
        "energy_cost", "animation", "rarity", "evo_requirment", "effect_id", "collection_set",
        "effect_argument", "is_unobtainable", "is_foil", "is_super_foil"}},
      {"food", 35,
       {"hunger_gain", "energy_gain", "health_gain", "ele_fire", "ele_water", "ele_earth", "ele_wind",
        "ele_dark", "ele_light", "price", "rarity", "first_frame", "xp_gain", "age_hours", "happiness_gain"}},
      {"mon", 77,
       {"first_frame", "sprite", "species_name", "element_primary", "element_secondary", "atk_growth",
        "def_growth", "spd_growth", "min_gen", "evo_stage", "hp_growth"}},
      {"bullet_effect", 39, {"description", "effect_trigger_id"}},
      {"card_collection_details", 32, {"group_name", "menu_tab"}},
      {"card_collection_map", 31, {"key", "cards"}},
      {"booster_pack", 2, {"price", "special_card_level", "cards_to_give", "description"}},
      {"card_backs", 12, {"price", "element", "rarity"}},
      {"bullet_sorted", 197, {"value"}},
      {"ele_factor", 6, {"attack", "defence", "speed"}},
      {"rarity_color", 6, {"red", "green", "blue"}},
      {"setion2_button_pos", 9, {"x1", "y1", "x2", "y2"}},
      {"UI_theme_sprites", 14, {"ui_theme_default", "ui_theme_dark"}},
      {"nature_name", 4, {"value"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    const test::Json j = dump(c.table);
    ASSERT_EQ(j.kind, test::Json::array);
    // Must stop the test on a mismatch, since items[0] and items.back() below need at least one
    // row.
    ASSERT_EQ(j.items.size(), c.rows);
    EXPECT_EQ(keys(j.items[0]), c.columns);
    EXPECT_EQ(keys(j.items.back()), c.columns);
  }
}

TEST_F(TableDump, ValuesSurviveTheRoundTrip) {
  const test::Json cards = dump("bullet");
  // Compared with exact equality: the text has to carry enough digits to give back the very same
  // double.
  EXPECT_EQ(cards.items[109].get("atk")->num, 37.5 * 1.07);
  EXPECT_EQ(cards.items[152].get("effect_argument")->num, 2.2);
  const test::Json packs = dump("booster_pack");
  EXPECT_EQ(packs.items[1].get("description")->str, t.cat.booster_pack[1].description);
  const test::Json natures = dump("nature_name");
  EXPECT_EQ(natures.items[1].get("value")->str, "Agressive");
  const test::Json sets = dump("card_collection_map");
  // Keys start at 1, so index 30 is set 31. This also pins numeric order, because alphabetical
  // order would put "collection_9" last.
  EXPECT_EQ(sets.items[30].get("key")->str, "collection_31");
  const test::Json* cards31 = sets.items[30].get("cards");
  ASSERT_EQ(cards31->items.size(), 4u);
  EXPECT_EQ(cards31->items[0].num, 190);
  const test::Json colours = dump("element_color");
  EXPECT_EQ(colours.items[1].get("green")->num, 88);
  const test::Json layouts = dump("world_map_layout");
  EXPECT_EQ(layouts.items[2].get("value")->str, t.st.world_map_layout[2]);
}

TEST_F(TableDump, EveryKnownTableDumpsAsAnArrayOfObjects) {
  const std::vector<std::string> names = table_names();
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const test::Json j = dump(name);
    ASSERT_EQ(j.kind, test::Json::array);
    EXPECT_FALSE(j.items.empty());
    for (const test::Json& row : j.items) EXPECT_EQ(row.kind, test::Json::object);
  }
  // The loop above only visits names that table_names() offers, so a table dropped from that list
  // would go unnoticed without this check.
  for (const char* required : {"bullet", "bullet_effect", "card_collection_details", "card_collection_map",
                               "food", "mon", "wallpaper", "card_backs", "booster_pack", "bullet_sorted",
                               "food_sorted", "evo_name", "type_name", "ele_factor", "card_upgrade_req",
                               "world_map_layout", "UI_theme_sprites", "leaderboard_id"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), required), names.end()) << required;
  }
}

TEST_F(TableDump, AnUnknownNameIsRefused) {
  for (const char* name : {"", "bullets", "control", "Bullet", "money"}) {
    // Starts with text in it to show that a refused call empties the output.
    std::string out = "stale";
    EXPECT_FALSE(dump_table(t.cat, t.st, name, out)) << name;
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
}  // namespace vpet
