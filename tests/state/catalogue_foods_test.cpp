/*
 * Checks the food table and get_food_details, which answers what the player is told about a food
 * in one of three slots. The table tests compare stored values by field name and by column number.
 * The detail tests pass a list of knowledge levels, one per food, and read back a pair of kind and
 * value. That answer depends on the food's values, on the level known for it and on a flag that
 * overrides the level. Bad ids, bad slots and broken knowledge lists must give a defined answer
 * too.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class FoodCatalogue : public ::testing::Test {
 protected:
  test::BuiltTables t;
  // One level per food, all 4, at which none of the three slots is hidden. The round brackets
  // matter: with braces this would be a list of the two numbers 35 and 4.
  std::vector<double> knowledge = std::vector<double>(35, 4);
};

TEST_F(FoodCatalogue, HasThirtyFiveRowsWithFourFramesEach) {
  EXPECT_EQ(t.foods, 35);
  ASSERT_EQ(t.cat.food.size(), 35u);
  for (int id = 0; id < 35; ++id) EXPECT_EQ(t.cat.food[id].first_frame, 4 * id);
}

TEST_F(FoodCatalogue, RowsAreStoredAsWrittenIrregularValuesIncluded) {
  // Food 9 takes points from two elements, earth and light, while it raises wind.
  const FoodRow& f9 = t.cat.food[9];
  EXPECT_EQ(f9.ele_earth, -0.5);
  EXPECT_EQ(f9.ele_wind, 1);
  EXPECT_EQ(f9.ele_light, -0.5);
  // Foods 10 and 11 look like a mirrored pair, as do 19 and 20, but only one of each pair gives
  // happiness. The zeros are part of the data.
  EXPECT_EQ(t.cat.food[11].happiness_gain, 0.1);
  EXPECT_EQ(t.cat.food[10].happiness_gain, 0);
  EXPECT_EQ(t.cat.food[19].happiness_gain, 0.05);
  EXPECT_EQ(t.cat.food[20].happiness_gain, 0);
  const FoodRow& f22 = t.cat.food[22];
  EXPECT_EQ(f22.price, 2000);
  EXPECT_EQ(f22.rarity, rarity_legendary);
  EXPECT_EQ(f22.xp_gain, 50);
  EXPECT_EQ(f22.age_hours, 0.5);
  EXPECT_EQ(f22.happiness_gain, 2);
  // Columns by number: vitals at 0..2, elements at 3..8, then the rest.
  const FoodRow& f15 = t.cat.food[15];
  // Position 11 is first_frame, 60 = 4 x 15. It sits between rarity and xp_gain, so the columns
  // are not in the order of the list used in the next test.
  const double by_col[15] = {0.4, 0.02, 0.03, 2.5, -1, -0.05, -0.05, -0.05, -0.05, 25, 3, 60, 0.5, 0, 0};
  for (int c = 0; c < 15; ++c) EXPECT_EQ(f15.col(c), by_col[c]) << c;
}

// Every food as the game writes it: id, then hunger_gain, energy_gain,
// health_gain, ele_fire .. ele_light, price, rarity, xp_gain, age_hours and
// happiness_gain; first_frame is 4 x id.
TEST_F(FoodCatalogue, EveryRowHoldsItsWrittenValues) {
  const double written[35][15] = {
      {0, 0.2, 0.05, 0.05, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},
      {1, 0.04, 0.2, 0.02, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},
      {2, 0.06, 0.02, 0.2, 0, 0, 0, 0, 0, 0, 1, 0, 0.1, 0, 0},
      {3, 0.4, 0.07, 0.07, 0, 0, 0, 0, 0, 0, 3, 1, 0.15, 0, 0},
      {4, 0.02, 0.4, 0.01, 0, 0, 0, 0, 0, 0, 3, 1, 0.5, 0, 0},
      {5, 0.01, 0.03, 0.4, 0, 0, 0, 0, 0, 0, 3, 1, 0.5, 0, 0},
      {6, 0.3, 0.02, 0.03, 1, -0.5, 0, 0, 0, 0, 5, 1, 0.1, 0, 0},
      {7, 0.3, 0.03, 0.02, -0.5, 1, 0, 0, 0, 0, 5, 1, 0.1, 0, 0},
      {8, 0.3, 0.02, 0.03, 0, 0, 1, -0.5, 0, 0, 5, 1, 0.1, 0, 0},
      {9, 0.3, 0.02, 0.03, 0, 0, -0.5, 1, 0, -0.5, 5, 1, 0.1, 0, 0},
      {10, 0.3, 0.02, 0.03, 0, 0, 0, 0, 1.2, -0.7, 6, 1, 0.12, 0, 0},
      {11, 0.3, 0.02, 0.03, 0, 0, 0, 0, -0.7, 1.2, 6, 1, 0.12, 0, 0.1},
      {12, 1, 0.1, 0.15, 0, 0, 0, 0, 0, 0, 10, 2, 0.25, 0, 0},
      {13, 0.05, 1, 0.1, -0.01, -0.01, -0.01, -0.01, -0.01, -0.01, 10, 2, 0.25, 0, 0},
      {14, 0.01, 0.3, 1, -0.01, -0.01, -0.01, -0.01, -0.01, -0.01, 10, 2, 0.25, 0, 0},
      {15, 0.4, 0.02, 0.03, 2.5, -1, -0.05, -0.05, -0.05, -0.05, 25, 3, 0.5, 0, 0},
      {16, 0.4, 0.02, 0.03, -1, 1.5, -0.05, -0.05, -0.05, -0.05, 25, 3, 0.5, 0, 0},
      {17, 0.4, 0.02, 0.03, -0.05, -0.05, 2.5, -1, -0.05, -0.05, 25, 3, 0.5, 0, 0},
      {18, 0.4, 0.02, 0.03, -0.05, -0.05, -1, 2.5, -0.05, -0.05, 25, 3, 0.5, 0, 0},
      {19, 0.4, 0.04, 0.01, -0.05, -0.05, -0.05, -0.05, 2.7, -1.1, 28, 3, 0.52, 0, 0.05},
      {20, 0.4, 0.01, 0.04, -0.05, -0.05, -0.05, -0.05, -1.1, 2.7, 28, 3, 0.52, 0, 0},
      {21, 0.08, 0.01, 0, -0.1, -0.1, -0.1, -0.1, -0.15, -0.15, 250, 4, 75, 0, 1},
      {22, 0.3, 0.3, 0.3, 0.01, 0, 0, 0, 0, 0.01, 2000, 5, 50, 0.5, 2},
      {23, -0.05, -0.1, -0.1, -0.3, -0.3, -0.3, -0.3, -0.3, -0.3, 20, 2, -0.5, 0, -1},
      {24, 0.05, 0.3, 0, 0, 0, 0, 0, 0, 0, 15, 3, 0.1, 0, 0.5},
      {25, 0.05, 0.75, 0.05, 0.5, -0.01, -0.01, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},
      {26, 0.05, 0.75, 0.05, -0.01, 0.5, -0.01, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},
      {27, 0.05, 0.75, 0.05, -0.01, -0.01, 0.5, -0.01, -0.01, -0.01, 12, 2, -0.1, 0, 1},
      {28, 0.05, 0.75, 0.05, -0.01, -0.01, -0.01, 0.5, -0.01, -0.01, 12, 2, -0.1, 0, 1},
      {29, 0.5, 0.15, 0.15, 0, 0, 0, 0, 0, 0, 10, 2, 0.1, 0, 0},
      {30, 1, 0.08, 0.17, 0, 0, 0, 0, 0, 0, 10, 2, 0.25, 0, 0},
      {31, 1.2, 0.15, 0.2, 0, 0, 0, 0, 0, 0, 20, 3, 0.5, 0, 0},
      {32, 0.8, 0.17, 0.17, 0, 0, 0, 0, 0, 0, 15, 2, 0.35, 0, 0.15},
      {33, 1, 0.2, 0.25, 0, 0, 0, 0, 0, 0, 30, 3, 0.75, 0, 0.3},
      {34, 1.2, 0.2, 0.2, 0, 0, 0, 0, 0, 0, 60, 4, 15, 0, 0.1},
  };
  // Catalogue column of each written value after the id.
  const int column[14] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
  ASSERT_EQ(t.cat.food.size(), 35u);
  // w[i + 1] skips the id and column[i] skips column 11. So w[12], the xp gain, is compared with
  // column 12, while w[11], the rarity, is compared with column 10. Column 11 is first_frame and
  // is worked out from the id below.
  for (const auto& w : written) {
    const int id = int(w[0]);
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(t.cat.food[id].col(column[i]), w[i + 1])
          << "food " << id << " " << FoodRow::column_names[column[i]];
    }
    EXPECT_EQ(t.cat.food[id].first_frame, 4 * id);
  }
}

TEST_F(FoodCatalogue, EveryRarityHasTheGamesFoods) {
  const std::vector<std::vector<int>> expected = {
      {0, 1, 2},
      {3, 4, 5, 6, 7, 8, 9, 10, 11},
      {12, 13, 14, 23, 25, 26, 27, 28, 29, 30, 32},
      {15, 16, 17, 18, 19, 20, 24, 31, 33},
      {21, 34},
      {22},
  };
  std::vector<std::vector<int>> got(6);
  // Rarities run from 0 to 5, and at() throws if a food has a higher one. Going through the ids in
  // rising order keeps each group sorted, as the expected lists are.
  for (int id = 0; id < 35; ++id) got.at(std::size_t(t.cat.food[id].rarity)).push_back(id);
  EXPECT_EQ(got, expected);
}

// One question to get_food_details and its answer. For the two element kinds the value is the
// element's number, counted from 0 for fire to 5 for light, and not an amount: food 9's wind gives
// 3.
struct DetailCase {
  int food;
  double level;
  double ignore;
  double slot;
  int kind;
  double value;
};

TEST_F(FoodCatalogue, DetailsFollowKnowledgeAndTheFoodsStrongestValues) {
  // Slot n opens at level n + 2: food 4 at level 3 answers in slots 0 and 1 but hides slot 2. An
  // open slot with nothing left to tell gives none, which differs from hidden. Growth is shown as
  // xp_gain x 0.1 + age_hours x 50, so food 22 gives 5 + 25 = 30. With ignore set to 1, food 21
  // answers even at level 0.
  const DetailCase cases[] = {
      {0, 4, 0, 0, food_detail_hunger, 0.2},
      {0, 4, 0, 1, food_detail_energy, 0.05},
      {0, 4, 0, 2, food_detail_none, 0},
      {9, 4, 0, 0, food_detail_element, 3},
      {9, 4, 0, 1, food_detail_hunger, 0.3},
      {9, 4, 0, 2, food_detail_strong_element, 3},
      {22, 4, 0, 0, food_detail_xp, 50 * 0.1 + 0.5 * 50},
      {22, 4, 0, 1, food_detail_hunger, 0.3},
      {22, 4, 0, 2, food_detail_happiness, 2},
      {25, 4, 0, 0, food_detail_element, 0},
      {25, 4, 0, 1, food_detail_energy, 0.75},
      {25, 4, 0, 2, food_detail_happiness, 1},
      {23, 2, 0, 0, food_detail_none, 0},
      {23, 4, 0, 2, food_detail_none, 0},
      {4, 3, 0, 0, food_detail_energy, 0.4},
      {4, 3, 0, 1, food_detail_none, 0},
      {4, 3, 0, 2, food_detail_hidden, 0},
      {4, 2, 0, 1, food_detail_hidden, 0},
      {12, 0, 0, 0, food_detail_hidden, 0},
      {12, 1, 0, 0, food_detail_hidden, 0},
      {21, 0, 1, 0, food_detail_xp, 75 * 0.1},
      {21, 1, 0, 0, food_detail_hidden, 0},
      // Elements that only take points away are no main element.
      {13, 4, 0, 0, food_detail_energy, 1},
      // Food 13's growth 0.025 is too small to show; its second vital is health.
      {13, 4, 0, 1, food_detail_health, 0.1},
      {13, 4, 0, 2, food_detail_none, 0},
  };
  for (const DetailCase& c : cases) {
    SCOPED_TRACE("food " + std::to_string(c.food) + " slot " + std::to_string(int(c.slot)));
    // Only the food in question gets a level and the others stay at 0, so reading another food's
    // level would turn a known answer into a hidden one.
    std::vector<double> levels(35, 0);
    levels[c.food] = c.level;
    const auto d = get_food_details(t.cat, levels, c.food, c.slot, c.ignore);
    EXPECT_EQ(d[0], c.kind);
    EXPECT_EQ(d[1], c.value);
  }
}

TEST_F(FoodCatalogue, FoodWithFiveEntriesShowsOnlyItsFirstThree) {
  // Food 25's list: element 0, energy 0.75, happiness 1, strong element 0,
  // hunger 0.05 (hunger and health tie; hunger comes first).
  const auto d3 = get_food_details(t.cat, knowledge, 25, 2, 1);
  EXPECT_EQ(d3[0], food_detail_happiness);
  for (int slot = 0; slot < 3; ++slot) {
    // The strong element is fourth in food 25's list, beyond the last slot. On food 9 it is third
    // and so appears in slot 2.
    EXPECT_NE(get_food_details(t.cat, knowledge, 25, slot, 0)[0], food_detail_strong_element);
  }
}

TEST_F(FoodCatalogue, EveryFoodAnswersAKnownKindInEverySlot) {
  for (int id = 0; id < 35; ++id) {
    for (int slot = 0; slot < 3; ++slot) {
      const auto d = get_food_details(t.cat, knowledge, id, slot, 0);
      const int k = int(d[0]);
      // 8 lies between the first and last kind but is not one of the answers, so the range check
      // alone would let it through.
      EXPECT_TRUE(k >= food_detail_none && k <= food_detail_happiness && k != 8) << id << " " << slot;
      if (k == food_detail_element || k == food_detail_strong_element) {
        EXPECT_TRUE(d[1] >= 0 && d[1] <= 5);
      }
    }
  }
}

TEST_F(FoodCatalogue, OutsideValuesAreLoggedAndAnswerNothing) {
  std::vector<std::string> lines;
  // The sink stores the lines in a local vector by reference. The previous sink is kept so that it
  // can be put back.
  LogSink old = set_log_sink([&lines](const std::string& l) { lines.push_back(l); });
  // Each case has exactly one bad argument: an id below, past or between the rows, a NaN, or a
  // slot outside 0 to 2 or between two slots. The ignore flag is on, so a low knowledge level
  // cannot be the reason for an empty answer.
  const struct {
    double food, slot;
  } cases[] = {{-1, 0}, {35, 0}, {2.5, 0}, {std::numeric_limits<double>::quiet_NaN(), 0}, {0, 3}, {0, -1}, {0, 0.5}};
  for (const auto& c : cases) {
    const auto d = get_food_details(t.cat, knowledge, c.food, c.slot, 1);
    EXPECT_EQ(d[0], food_detail_none);
    EXPECT_EQ(d[1], 0);
  }
  // Must happen before lines goes out of scope, or later log calls would write into a destroyed
  // vector. The checks above are EXPECTs, which do not return early, so this line is reached even
  // when they fail.
  set_log_sink(old);
  EXPECT_EQ(lines.size(), std::size(cases));
}

// Hidden is the answer here, not none: food 0 does have a hunger value for slot 0, but no usable
// level says that it may be shown.
TEST_F(FoodCatalogue, AShortOrBrokenKnowledgeListCountsAsUnknown) {
  const std::vector<double> none;
  EXPECT_EQ(get_food_details(t.cat, none, 0, 0, 0)[0], food_detail_hidden);
  const std::vector<double> nan(35, std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(get_food_details(t.cat, nan, 0, 0, 0)[0], food_detail_hidden);
}

}  // namespace
}  // namespace vpet
