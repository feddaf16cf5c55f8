/*
 * Checks which collection set a card belongs to and the order in which cards and foods are listed.
 * Set membership is stored twice, as a list of card ids under a "collection_N" key and as a
 * collection_set number on the card row, and the tests compare the two. The fixtures hold freshly
 * built tables for each test, so the test that runs init_card_collection_db again cannot disturb
 * the others. One test uses no fixture and feeds that function a three-card catalogue instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class CollectionSets : public ::testing::Test {
 protected:
  test::BuiltTables t;

  // Reads the ids under one key into plain ints, keeping their stored order. A missing key gives
  // the same empty vector as an empty list would, so a test that must tell them apart asks has()
  // on the map.
  std::vector<int> set_list(int k) const {
    std::vector<int> ids;
    const rt::Value* v = t.cat.card_collection_map.find("collection_" + std::to_string(k));
    if (v == nullptr) return ids;
    for (const rt::Value& id : v->array()) ids.push_back(int(id.num()));
    return ids;
  }
};

// Vector equality also checks order, so a list with the right cards in another order fails. The
// inner loop then follows the link backwards, from each listed card to its set number.
TEST_F(CollectionSets, EverySetHoldsExactlyTheGamesCards) {
  const std::map<int, std::vector<int>> expected = {
      {1, {1, 7, 13, 19, 25, 31, 37, 43, 49}},
      {2, {2, 8, 14, 20, 26, 32, 38, 44, 50}},
      {3, {3, 9, 15, 21, 27, 33, 39, 45, 51}},
      {4, {4, 10, 16, 22, 28, 34, 40, 46, 52}},
      {5, {5, 11, 17, 23, 29, 35, 41, 47, 53}},
      {6, {6, 12, 18, 24, 30, 36, 42, 48, 54}},
      {7, {55, 61, 67, 73, 79, 85, 147, 153}},
      {8, {56, 62, 68, 74, 80, 86, 148, 154}},
      {9, {57, 63, 69, 75, 81, 87, 149, 155}},
      {10, {58, 64, 70, 76, 82, 88, 150, 156}},
      {11, {59, 65, 71, 77, 83, 89, 151, 157}},
      {12, {60, 66, 72, 78, 84, 90, 152, 158}},
      {13, {91, 103, 141, 181}},
      {14, {92, 104, 142, 182}},
      {15, {93, 105, 143, 183}},
      {16, {94, 106, 144, 184}},
      {17, {95, 107, 145, 185}},
      {18, {96, 108, 146, 186}},
      {19, {166, 167, 174, 175, 178, 179, 180, 193, 194}},
      {20, {109, 121, 127}},
      {21, {110, 122, 128}},
      {22, {111, 123, 129}},
      {23, {112, 124, 130}},
      {24, {113, 125, 131}},
      {25, {114, 126, 132}},
      {26, {168, 171, 172, 173, 189}},
      {27, {140, 162, 164, 176, 192}},
      {28, {133, 134, 136, 137, 138, 139}},
      {29, {159, 161, 169}},
      {30, {165, 170, 177, 187}},
      {31, {190, 191, 195, 196}},
  };
  for (const auto& [k, ids] : expected) {
    SCOPED_TRACE(k);
    EXPECT_EQ(set_list(k), ids);
    for (int id : ids) EXPECT_EQ(t.cat.bullet[id].collection_set, k);
  }
}

// Set 0 means no set and gets no key. The size of 31 together with 31 non-empty lists under the
// keys 1 to 31 leaves no room for a stray key.
TEST_F(CollectionSets, MapHasOneKeyPerSetAndNoneForTheEmptySet) {
  EXPECT_EQ(t.cat.card_collection_map.size(), 31u);
  EXPECT_FALSE(t.cat.card_collection_map.has("collection_0"));
  EXPECT_FALSE(t.cat.card_collection_map.has("collection_32"));
  for (int k = 1; k <= 31; ++k) {
    SCOPED_TRACE(k);
    const std::vector<int> ids = set_list(k);
    EXPECT_FALSE(ids.empty());
    // is_sorted accepts equal neighbours, so adjacent_find is needed as well. Together they demand
    // strictly rising ids, which means no card is repeated within a list.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
}

TEST_F(CollectionSets, EveryObtainableCardIsInExactlyOneSetAndNoSpawnOnlyCardIsInAny) {
  // Counts how often each card is named across the lists. A card that appears in two sets, or
  // twice in one, ends with 2 and fails below.
  std::map<int, int> seen;
  for (int k = 1; k <= 31; ++k) {
    for (int id : set_list(k)) seen[id]++;
  }
  int listed = 0;
  for (int id = 0; id < 197; ++id) {
    SCOPED_TRACE(id);
    const BulletRow& r = t.cat.bullet[id];
    if (r.is_unobtainable == 1) {
      // Uses count() because seen[id] would insert an entry for the card being looked up.
      EXPECT_EQ(seen.count(id), 0u);
      continue;
    }
    EXPECT_EQ(seen[id], 1);
    EXPECT_GE(r.collection_set, 1);
    EXPECT_LE(r.collection_set, 31);
    ++listed;
  }
  // 17 of the 197 cards are unobtainable, which leaves 180. That is also the sum of the list
  // lengths expected in the first test.
  EXPECT_EQ(listed, 180);
}

TEST_F(CollectionSets, SpawnOnlyCardsKeepTheSetTheyWereWrittenWith) {
  for (int id : {0, 97, 98, 99, 100, 101, 102, 115, 116, 117, 118, 119, 120, 135, 160, 163}) {
    EXPECT_EQ(t.cat.bullet[id].collection_set, collection_set_none) << id;
  }
  // Card 188 has set number 30 on its row, yet list 30 holds only 165, 170, 177 and 187. A set
  // number on the row is therefore no proof that the card is listed; for that, read the map.
  EXPECT_EQ(t.cat.bullet[188].collection_set, 30);
}

TEST_F(CollectionSets, SetsCarryTheirNamesAndTabs) {
  // One row more than there are sets: row 0 stands for the empty set, so a set number can be used
  // directly as the row index.
  ASSERT_EQ(t.cat.card_collection_details.size(), 32u);
  EXPECT_EQ(t.cat.card_collection_details[0].group_name, "");
  EXPECT_EQ(t.cat.card_collection_details[0].menu_tab, 0);
  const struct {
    int set;
    const char* name;
    double tab;
  } cases[] = {
      {1, "Fire I", 0},
      {2, "Water I", 0},
      {3, "Earth I", 0},
      {4, "Wind I", 0},
      {5, "Dark I", 0},
      {6, "Light I", 0},
      {7, "Fire II", 1},
      {8, "Water II", 1},
      {9, "Earth II", 1},
      {10, "Wind II", 1},
      {11, "Dark II", 1},
      {12, "Light II", 1},
      {13, "Fire III", 2},
      {14, "Water III", 2},
      {15, "Earth III", 2},
      {16, "Wind III", 2},
      {17, "Dark III", 2},
      {18, "Light III", 2},
      {19, "Sword & Shield", 2},
      {20, "Fire IV", 3},
      {21, "Water IV", 3},
      {22, "Earth IV", 3},
      {23, "Wind IV", 3},
      {24, "Dark IV", 3},
      {25, "Light IV", 3},
      {26, "Energy Control", 3},
      {27, "Challenger", 3},
      {28, "Destroyer I", 4},
      {29, "Destroyer II", 4},
      {30, "Digital Master", 4},
      {31, "Counter Tactics", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    EXPECT_EQ(t.cat.card_collection_details[c.set].group_name, c.name);
    EXPECT_EQ(t.cat.card_collection_details[c.set].menu_tab, c.tab);
  }
  // Tab numbers do not simply rise with set numbers: 28 to 30 are on tab 4, while 31 is back on
  // tab 3.
  std::vector<int> tab4;
  for (int k = 1; k <= 31; ++k) {
    if (t.cat.card_collection_details[k].menu_tab == 4) tab4.push_back(k);
  }
  EXPECT_EQ(tab4, (std::vector<int>{28, 29, 30}));
}

TEST_F(CollectionSets, RebuildingGivesTheSameSets) {
  // The fixture's map is already filled, so this is a second run over existing lists. If ids were
  // appended to the old lists, set 7 would come out with its eight cards twice.
  const std::vector<int> before = set_list(7);
  init_card_collection_db(t.cat);
  EXPECT_EQ(t.cat.card_collection_map.size(), 31u);
  EXPECT_EQ(set_list(7), before);
}

TEST(CollectionSetAssignment, ARarityFourCardWithoutASetStaysInNoList) {
  Catalogues cat;
  BulletRow r;
  r.rarity = rarity_ultra_rare;
  r.element_primary = element_fire;
  // The three cards start as equal copies of r, and only card 2 is then changed. Card 1 shows that
  // an element alone does not give an ultra rare card a set, while card 2 shows the same run does
  // assign one.
  cat.bullet.assign(3, r);
  cat.bullet[2].rarity = rarity_super_rare;
  cat.bullet[2].element_primary = element_light;
  init_card_collection_db(cat);
  EXPECT_EQ(cat.bullet[1].collection_set, collection_set_none);
  EXPECT_EQ(cat.bullet[2].collection_set, 25);  // Light IV
  // Card 0 is never examined.
  EXPECT_EQ(cat.bullet[0].collection_set, collection_set_none);
}

class DisplayOrders : public ::testing::Test {
 protected:
  test::BuiltTables t;
};

TEST_F(DisplayOrders, CardsRunFromTheRarestAndDearestDownToCardZero) {
  ASSERT_EQ(t.cat.bullet_sorted.size(), 197u);
  const std::vector<double> head = {137, 133, 170, 169, 134, 161, 159, 139, 138, 136, 135, 160, 165};
  EXPECT_EQ(std::vector<double>(t.cat.bullet_sorted.begin(), t.cat.bullet_sorted.begin() + 13), head);
  const std::vector<double> tail = {6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(std::vector<double>(t.cat.bullet_sorted.end() - 7, t.cat.bullet_sorted.end()), tail);

  // A sorted copy must read 0, 1, 2 up to 196, which proves that no card is missing or listed
  // twice. The pairwise check below could not notice a missing card.
  std::vector<double> sorted = t.cat.bullet_sorted;
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 197; ++i) EXPECT_EQ(sorted[i], i);

  for (std::size_t i = 1; i < t.cat.bullet_sorted.size(); ++i) {
    const BulletRow& a = t.cat.bullet[std::size_t(t.cat.bullet_sorted[i - 1])];
    const BulletRow& b = t.cat.bullet[std::size_t(t.cat.bullet_sorted[i])];
    // Higher rarity comes first, then higher energy cost, then higher id. Ids are unique, so no
    // tie is left and only one order can pass.
    const bool ordered = a.rarity > b.rarity || (a.rarity == b.rarity && a.energy_cost > b.energy_cost) ||
                         (a.rarity == b.rarity && a.energy_cost == b.energy_cost &&
                          t.cat.bullet_sorted[i - 1] > t.cat.bullet_sorted[i]);
    EXPECT_TRUE(ordered) << "at position " << i;
  }
}

// Runs upwards, the opposite of the cards. Food 23 (rarity 2, price 20) comes before food 24
// (rarity 3, price 15) because rarity outranks price, and 29 and 30 follow 14 because all cost 10
// at rarity 2.
TEST_F(DisplayOrders, FoodsRunByRarityThenPriceThenId) {
  const std::vector<double> expected = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                        12, 13, 14, 29, 30, 25, 26, 27, 28, 32, 23, 24,
                                        31, 15, 16, 17, 18, 19, 20, 33, 34, 21, 22};
  EXPECT_EQ(t.cat.food_sorted, expected);
}

}  // namespace
}  // namespace vpet
