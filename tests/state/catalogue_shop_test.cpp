/*
 * Checks the shop tables for wallpapers, card backs and booster packs against values written out
 * by hand. Each test reads the tables through its fixture, where a row's position in a table is
 * its id. The element lookup is tested as a function over the same wallpaper rows that the later
 * tests pin column by column, so a changed weight can break both. Numbers are compared exactly,
 * with no tolerance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class ShopCatalogues : public ::testing::Test {
 protected:
  // gtest constructs a new fixture object for each test, so no test sees tables that another one
  // has touched.
  test::BuiltTables t;
};

TEST_F(ShopCatalogues, RowCounts) {
  EXPECT_EQ(t.wallpapers, 20);
  EXPECT_EQ(t.card_backs, 12);
  EXPECT_EQ(t.packs, 2);
}

TEST_F(ShopCatalogues, EnvironmentsFavourTheirStrongestPositiveElements) {
  // The expected pair follows from the row's element columns: the largest positive weight comes
  // first, then the next one, and 0 stands for none. Environment 11 has earth 1.7 and dark 1.3,
  // giving earth, then dark. Environment 1 has fire 1 and water -0.1, so its second is 0. In 14,
  // fire and earth tie at 1.5 and the earlier column, fire, comes first.
  const struct {
    double id;
    double first, second;
  } cases[] = {
      {0, 0, 0},  {1, element_fire, 0},  {11, element_earth, element_dark}, {14, element_fire, element_earth},
      {18, element_water, element_wind}, {9, element_dark, 0}, {10, element_light, 0},
      {15, element_earth, element_light}, {19, element_wind, element_light},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(get_wallpaper_element(t.cat, c.id, 0), c.first);
    EXPECT_EQ(get_wallpaper_element(t.cat, c.id, 1), c.second);
    EXPECT_EQ(get_wallpaper_element(t.cat, c.id, 7), c.second);  // any value but 0 asks for the second
  }
}

TEST_F(ShopCatalogues, AnUnknownEnvironmentIsLoggedAndFavoursNothing) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local `lines`, so the old sink must be back in place before
  // this test returns. The checks in between are EXPECT, which carries on after a failure, so the
  // restoring call is still reached.
  LogSink old = set_log_sink([&lines](const std::string& l) { lines.push_back(l); });
  // One id below the table, one just past the last id 19, and one between two rows. Each must give
  // 0 and log one line, which makes three.
  for (double id : {-1.0, 20.0, 0.5}) EXPECT_EQ(get_wallpaper_element(t.cat, id, 0), 0);
  set_log_sink(old);
  EXPECT_EQ(lines.size(), 3u);
}

TEST_F(ShopCatalogues, EnvironmentPricesRaritiesAndFrames) {
  // Both ends of a group are included, and together the groups cover ids 0 to 19 without a gap.
  const struct {
    int first, last;
    double price, rarity;
  } groups[] = {{0, 0, 0, 0}, {1, 4, 300, 2}, {5, 8, 1500, 3}, {9, 10, 1600, 3}, {11, 19, 2000, 4}};
  for (const auto& g : groups) {
    for (int id = g.first; id <= g.last; ++id) {
      SCOPED_TRACE(id);
      EXPECT_EQ(t.cat.wallpaper[id].price, g.price);
      EXPECT_EQ(t.cat.wallpaper[id].rarity, g.rarity);
      EXPECT_EQ(t.cat.wallpaper[id].first_frame, id);
    }
  }
  const WallpaperRow& w12 = t.cat.wallpaper[12];
  // Column 0 is the fire weight, not the id: columns 0 to 5 are the elements, then come xp_bonus,
  // price, rarity and first_frame.
  const double by_col[10] = {1.7, -0.6, 0, 0, 1.3, -0.3, 0.15, 2000, 4, 12};
  for (int c = 0; c < 10; ++c) EXPECT_EQ(w12.col(c), by_col[c]) << c;
  // The comparison is between doubles, so a bonus that had passed through a float would no longer
  // equal 0.1.
  EXPECT_EQ(t.cat.wallpaper[5].xp_bonus, 0.1);
}

// Every environment as the game writes it: id, ele_fire .. ele_light,
// xp_bonus, price, rarity; first_frame is the id.
TEST_F(ShopCatalogues, EveryEnvironmentHoldsItsWrittenValues) {
  const double written[20][10] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1, 1, -0.1, 0, 0, 0, 0, 0, 300, 2},
      {2, -0.1, 1, 0, 0, 0, 0, 0, 300, 2},
      {3, 0, 0, 1, -0.1, 0, 0, 0, 300, 2},
      {4, 0, 0, -0.1, 1, 0, 0, 0, 300, 2},
      {5, 2, -0.5, 0, 0, 0, 0, 0.1, 1500, 3},
      {6, -0.5, 2, 0, 0, 0, 0, 0.1, 1500, 3},
      {7, 0, 0, 2, -0.5, 0, 0, 0.1, 1500, 3},
      {8, 0, 0, -0.5, 2, 0, 0, 0.1, 1500, 3},
      {9, 0, 0, 0, 0, 2, -1, 0.1, 1600, 3},
      {10, 0, 0, 0, 0, -1, 2, 0.1, 1600, 3},
      {11, 0, 0, 1.7, -0.6, 1.3, -0.3, 0.15, 2000, 4},
      {12, 1.7, -0.6, 0, 0, 1.3, -0.3, 0.15, 2000, 4},
      {13, 0, 0, -0.6, 1.7, 1.3, -0.3, 0.15, 2000, 4},
      {14, 1.5, -0.4, 1.5, -0.4, 0, 0, 0.15, 2000, 4},
      {15, 0, 0, 1.7, -0.6, -0.3, 1.3, 0.15, 2000, 4},
      {16, -0.4, 1.5, 1.5, -0.4, 0, 0, 0.15, 2000, 4},
      {17, -0.6, 1.7, 0, 0, 1.3, -0.3, 0.15, 2000, 4},
      {18, -0.6, 1.5, -0.6, 1.5, 0, 0, 0.15, 2000, 4},
      {19, 0, 0, -0.6, 1.7, -0.3, 1.3, 0.15, 2000, 4},
  };
  // ASSERT stops the test here on a wrong size, because the loop below indexes the table by id.
  ASSERT_EQ(t.cat.wallpaper.size(), 20u);
  for (const auto& w : written) {
    const int id = int(w[0]);
    // The written rows start with the id, so table column c stands at w[c + 1]. Column 9,
    // first_frame, is not written out and is checked against the id after this loop.
    for (int c = 0; c < 9; ++c) {
      EXPECT_EQ(t.cat.wallpaper[id].col(c), w[c + 1]) << "environment " << id << " "
                                                     << WallpaperRow::column_names[c];
    }
    EXPECT_EQ(t.cat.wallpaper[id].first_frame, id);
  }
}

TEST_F(ShopCatalogues, CardSleeves) {
  const double price[12] = {0, 200, 200, 200, 500, 500, 500, 500, 500, 500, 1200, 3000};
  // Sleeves 4 to 9 carry the elements 1 to 6, one each; the others have 0.
  const double element[12] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0, 0};
  const double rarity[12] = {0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 4};
  ASSERT_EQ(t.cat.card_backs.size(), 12u);
  for (int id = 0; id < 12; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(t.cat.card_backs[id].price, price[id]);
    EXPECT_EQ(t.cat.card_backs[id].element, element[id]);
    EXPECT_EQ(t.cat.card_backs[id].rarity, rarity[id]);
  }
}

TEST_F(ShopCatalogues, BoosterPacksWithTheirExactTexts) {
  ASSERT_EQ(t.cat.booster_pack.size(), 2u);
  // The pack constants serve directly as row numbers, which is why the size is asserted first.
  const BoosterPackRow& rare = t.cat.booster_pack[booster_pack_rare];
  EXPECT_EQ(rare.price, 750);
  EXPECT_EQ(rare.special_card_level, rarity_rare);
  EXPECT_EQ(rare.cards_to_give, 5);
  EXPECT_EQ(rare.description,
            "Pack of 5 random cards.\nAt least one Rare (blue) card or higher.\nThe cards are bias toward the "
            "elements\nof the current monster.");
  const BoosterPackRow& super_rare = t.cat.booster_pack[booster_pack_super_rare];
  EXPECT_EQ(super_rare.price, 1600);
  EXPECT_EQ(super_rare.special_card_level, rarity_super_rare);
  EXPECT_EQ(super_rare.cards_to_give, 5);
  EXPECT_EQ(super_rare.description,
            "Pack of 5 random cards.\nAt least one Super Rare (purple) card or higher.\nThe cards are bias "
            "toward the elements\nof the current monster.");
}

}  // namespace
}  // namespace vpet
