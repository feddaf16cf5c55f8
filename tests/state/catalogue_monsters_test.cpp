/*
 * Checks the species table: which species belong to which stage, where their pictures lie, which
 * elements they have and how they grow. Some tests compare literal values, while others state
 * rules that must hold across the table, such as no two species sharing a picture frame. Sprite
 * sheets belong to stages, so stage, sheet and first frame have to agree. Adding a species
 * therefore affects several tests: the counts, the stage lists, the frame sequence and the table
 * of written values.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "art/sheet_ids.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class SpeciesCatalogue : public ::testing::Test {
 protected:
  test::BuiltTables t;
  const MonRow& mon(int id) const { return t.cat.mon.at(std::size_t(id)); }
};

TEST_F(SpeciesCatalogue, HasSeventySevenRows) {
  EXPECT_EQ(t.monsters, 77);
  EXPECT_EQ(t.cat.mon.size(), 77u);
}

TEST_F(SpeciesCatalogue, StagesHoldTheGamesSpecies) {
  // Filled in id order, so each list is ascending and can be compared directly with the ranges
  // below.
  std::map<int, std::vector<int>> by_stage;
  for (int id = 0; id < 77; ++id) by_stage[int(mon(id).evo_stage)].push_back(id);
  // Both ends are included: range(2, 7) gives six ids.
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
  // Appends b to its own copy of a. Stage 4 needs two joins because its ids lie in three pieces:
  // 14 to 19, 34 to 49, and 76.
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  EXPECT_EQ(by_stage[0], (std::vector<int>{0}));
  EXPECT_EQ(by_stage[1], (std::vector<int>{1}));
  EXPECT_EQ(by_stage[2], range(2, 7));
  EXPECT_EQ(by_stage[3], join(range(8, 13), {32, 33}));
  EXPECT_EQ(by_stage[4], join(join(range(14, 19), range(34, 49)), {76}));
  EXPECT_EQ(by_stage[5], join(range(20, 25), range(50, 69)));
  EXPECT_EQ(by_stage[6], join(range(26, 31), range(70, 75)));
  // Asking for stages 0 to 6 above has created those keys even if they were absent, so a size of 7
  // says that no species has any other stage.
  EXPECT_EQ(by_stage.size(), 7u);
}

TEST_F(SpeciesCatalogue, FirstFramesCountUpPerStageSheetInIdOrder) {
  std::vector<double> stage4;
  for (int id = 0; id < 77; ++id) {
    if (mon(id).evo_stage == evo_champion) stage4.push_back(mon(id).first_frame);
  }
  // Five frames per species, 0 to 110 in steps of 5, make 23 entries, which matches the 6 + 16 + 1
  // species of stage 4. Species 76 was given the highest id, so it takes the last place on the
  // sheet, at 110.
  std::vector<double> expected;
  for (int f = 0; f <= 110; f += 5) expected.push_back(f);
  EXPECT_EQ(stage4, expected);
  EXPECT_EQ(mon(76).first_frame, 110);
  EXPECT_EQ(mon(76).sprite, spr_mon_stage_4);

  // Counting restarts at 0 with each new sheet and goes on across gaps in the ids: species 13
  // starts at 25, and species 32, the next of stage 3, at 30. Species 1 starts at 8 because it
  // shares a sheet with the egg, which takes frames 0 to 7.
  const struct {
    int id;
    double frame;
  } cases[] = {{0, 0}, {1, 8}, {2, 0}, {7, 25}, {8, 0}, {32, 30}, {33, 35}, {49, 105},
               {20, 0}, {50, 30}, {69, 125}, {26, 0}, {70, 30}, {75, 55}};
  for (const auto& c : cases) EXPECT_EQ(mon(c.id).first_frame, c.frame) << c.id;
}

TEST_F(SpeciesCatalogue, EachSpeciesOwnsItsOwnFivePosesOfItsStageSheet) {
  // Expected sheet number for each stage; stages 0 and 1 share sheet 46. The row's sprite is
  // compared with these numbers and with mon_stage_sheet, so neither the table nor the function
  // can drift alone.
  const std::map<int, int> sheet = {{0, 46}, {1, 46}, {2, 49}, {3, 50}, {4, 51}, {5, 52}, {6, 53}};
  std::set<std::pair<double, double>> used;  // (sheet, frame)
  for (int id = 0; id < 77; ++id) {
    SCOPED_TRACE(id);
    const MonRow& m = mon(id);
    EXPECT_EQ(m.sprite, sheet.at(int(m.evo_stage)));
    EXPECT_EQ(m.sprite, mon_stage_sheet(int(m.evo_stage)));
    const int frames = id == 0 ? 8 : 5;  // the egg also cracks while it hatches
    // insert() reports false for a pair that is already in the set, so two species overlapping by
    // even one frame fail here. The sheet is part of the pair because frame numbers repeat from
    // sheet to sheet.
    for (int f = 0; f < frames; ++f) EXPECT_TRUE(used.insert({m.sprite, m.first_frame + f}).second);
    EXPECT_FALSE(m.species_name.empty());
  }
}

TEST_F(SpeciesCatalogue, OnlyTheLateMegaFormsNeedASecondGeneration) {
  // Being in the last stage is not enough: species 26 to 31 are in stage 6 too and have 0.
  for (int id = 0; id < 77; ++id) EXPECT_EQ(mon(id).min_gen, (id >= 70 && id <= 75) ? 2 : 0) << id;
}

TEST_F(SpeciesCatalogue, ElementsAreSoundForEveryStage) {
  for (int id = 0; id < 77; ++id) {
    SCOPED_TRACE(id);
    const MonRow& m = mon(id);
    // Species 0 and 1 have no element, stored as 0 in both fields. From species 2 on, both fields
    // must be set, and a species with a single element repeats it in the second field instead of
    // leaving 0 there.
    if (id <= 1) {
      EXPECT_EQ(m.element_primary, 0);
      EXPECT_EQ(m.element_secondary, 0);
      continue;
    }
    EXPECT_GE(m.element_primary, 1);
    EXPECT_LE(m.element_primary, 6);
    EXPECT_GE(m.element_secondary, 1);
    EXPECT_LE(m.element_secondary, 6);
    // A species may not combine an element with its opposite.
    EXPECT_NE(m.element_secondary, element_opposite(int(m.element_primary)));
  }
  // Species 2..31 and 62, 64, 69, 71 have a single element.
  for (int id = 2; id <= 31; ++id) EXPECT_EQ(mon(id).element_primary, mon(id).element_secondary) << id;
  for (int id : {62, 64, 69, 71}) EXPECT_EQ(mon(id).element_primary, mon(id).element_secondary) << id;
}

// Every species as the game writes it: id, stage, first_frame, primary and
// secondary element, atk, def, spd and hp growth, min_gen.
TEST_F(SpeciesCatalogue, EveryRowHoldsItsWrittenValues) {
  const double written[77][10] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 5, 0},
      {1, 1, 8, 0, 0, 0.1, 0.1, 0.1, 5, 0},
      {2, 2, 0, 1, 1, 2, 1, 2, 10, 0},
      {3, 2, 5, 2, 2, 1, 2, 2, 10, 0},
      {4, 2, 10, 3, 3, 2, 2, 1, 10, 0},
      {5, 2, 15, 4, 4, 2, 0.7, 2.3, 10, 0},
      {6, 2, 20, 5, 5, 3, 1.1, 1, 11, 0},
      {7, 2, 25, 6, 6, 1, 3, 1, 11, 0},
      {8, 3, 0, 1, 1, 2.5, 1, 1.5, 30, 0},
      {9, 3, 5, 2, 2, 1, 2, 2, 31, 0},
      {10, 3, 10, 3, 3, 1.8, 2.3, 1, 30, 0},
      {11, 3, 15, 4, 4, 1.6, 0.7, 2.7, 28, 0},
      {12, 3, 20, 6, 6, 1.7, 1.8, 1.5, 32, 0},
      {13, 3, 25, 5, 5, 2.7, 1.6, 0.7, 32, 0},
      {14, 4, 0, 1, 1, 2.25, 1.25, 1.5, 50, 0},
      {15, 4, 5, 2, 2, 1.25, 2, 1.75, 50, 0},
      {16, 4, 10, 3, 3, 1.875, 2.5, 0.625, 55, 0},
      {17, 4, 15, 4, 4, 1.875, 0.625, 2.5, 50, 0},
      {18, 4, 20, 6, 6, 0.625, 1.875, 2.5, 52, 0},
      {19, 4, 25, 5, 5, 2.5, 1.875, 0.625, 52, 0},
      {20, 5, 0, 1, 1, 2.5, 0.875, 1.625, 70, 0},
      {21, 5, 5, 2, 2, 1.375, 2.25, 1.25, 70, 0},
      {22, 5, 10, 3, 3, 2, 2.5, 0.625, 80, 0},
      {23, 5, 15, 4, 4, 2.125, 1, 1.875, 70, 0},
      {24, 5, 20, 6, 6, 0.875, 2.25, 2, 72, 0},
      {25, 5, 25, 5, 5, 2.5, 1.875, 0.625, 72, 0},
      {26, 6, 0, 1, 1, 2.25, 0.875, 2, 100, 0},
      {27, 6, 5, 2, 2, 2.25, 2.5, 0.375, 120, 0},
      {28, 6, 10, 3, 3, 2.5, 2.96875, 0.78125, 130, 0},
      {29, 6, 15, 4, 4, 2, 1, 2, 90, 0},
      {30, 6, 20, 6, 6, 1.625, 1.625, 1.875, 110, 0},
      {31, 6, 25, 5, 5, 2.5, 2.25, 0.375, 110, 0},
      {32, 3, 30, 1, 4, 2.1, 0.8, 2.2, 30, 0},
      {33, 3, 35, 3, 5, 2.2, 2.4, 0.5, 32, 0},
      {34, 4, 30, 1, 3, 2.5, 1.25, 1.25, 50, 0},
      {35, 4, 35, 1, 4, 2.5, 0.625, 1.875, 48, 0},
      {36, 4, 40, 2, 3, 1.25, 2.5, 1.25, 50, 0},
      {37, 4, 45, 2, 4, 1.125, 1.75, 2.125, 50, 0},
      {38, 4, 50, 3, 6, 1.875, 1.875, 1.25, 50, 0},
      {39, 4, 55, 3, 5, 2.5, 1.875, 0.625, 50, 0},
      {40, 4, 60, 6, 4, 1, 1.75, 2.375, 50, 0},
      {41, 4, 65, 4, 5, 2.5, 0.625, 1.875, 45, 0},
      {42, 4, 70, 6, 1, 1.875, 1.25, 1.875, 50, 0},
      {43, 4, 75, 6, 2, 0.625, 2.375, 1.875, 50, 0},
      {44, 4, 80, 5, 1, 2.875, 1.625, 0.5, 50, 0},
      {45, 4, 85, 2, 5, 2.25, 2, 0.875, 50, 0},
      {46, 4, 90, 1, 5, 3.125, 0.375, 1.625, 35, 0},
      {47, 4, 95, 5, 3, 1.875, 2.125, 1, 40, 0},
      {48, 4, 100, 4, 6, 2.5, 0.5, 2.125, 52, 0},
      {49, 4, 105, 6, 1, 2.6, 0.6, 1.8, 50, 0},
      {50, 5, 30, 3, 1, 2.5, 0.8, 1.65, 70, 0},
      {51, 5, 35, 1, 4, 2.3, 0.7, 2, 70, 0},
      {52, 5, 40, 2, 3, 1, 2.7, 1.25, 70, 0},
      {53, 5, 45, 2, 4, 1, 2, 2, 70, 0},
      {54, 5, 50, 3, 6, 1.9, 1.9, 1.15, 70, 0},
      {55, 5, 55, 3, 5, 2.7, 1, 1.3, 70, 0},
      {56, 5, 60, 6, 4, 1.2, 1.3, 2.5, 70, 0},
      {57, 5, 65, 5, 4, 2.4, 0.9, 1.7, 70, 0},
      {58, 5, 70, 1, 6, 1.9, 1.3, 1.8, 70, 0},
      {59, 5, 75, 2, 6, 1, 2.6, 1.4, 75, 0},
      {60, 5, 80, 5, 1, 2.9, 1.4, 0.7, 70, 0},
      {61, 5, 85, 2, 5, 1.6, 2.2, 1.2, 80, 0},
      {62, 5, 90, 2, 2, 2.7, 0.8, 1.5, 70, 0},
      {63, 5, 95, 4, 5, 2.3, 0.4, 2.3, 80, 0},
      {64, 5, 100, 2, 2, 2, 1.8, 1.1, 70, 0},
      {65, 5, 105, 2, 3, 1, 2.3, 1.725, 85, 0},
      {66, 5, 110, 1, 4, 2, 0.65, 2.4, 80, 0},
      {67, 5, 115, 3, 6, 1.3, 2.5, 1.2, 120, 0},
      {68, 5, 120, 5, 3, 2, 2, 1.15, 110, 0},
      {69, 5, 125, 5, 5, 1.9, 2.5, 0.6, 72, 0},
      {70, 6, 30, 5, 3, 2.45, 2.2, 0.4, 150, 2},
      {71, 6, 35, 5, 5, 2.6, 2, 0.4, 120, 2},
      {72, 6, 40, 2, 4, 1.1, 2.3, 1.6, 140, 2},
      {73, 6, 45, 4, 1, 2.2, 0.2, 2.6, 100, 2},
      {74, 6, 50, 3, 5, 2.25, 1, 1.8, 120, 2},
      {75, 6, 55, 3, 2, 1, 2.25, 1.8, 145, 2},
      {76, 4, 110, 6, 3, 1.15, 2.3, 1.6, 60, 0},
  };
  ASSERT_EQ(t.cat.mon.size(), 77u);
  // The numbers follow the order given above the test, not the column order, so each is compared
  // by field name. The ids 0 to 76 each appear once, which together with the asserted size covers
  // the whole table.
  for (const auto& w : written) {
    const int id = int(w[0]);
    SCOPED_TRACE(id);
    const MonRow& m = mon(id);
    EXPECT_EQ(m.evo_stage, w[1]);
    EXPECT_EQ(m.first_frame, w[2]);
    EXPECT_EQ(m.element_primary, w[3]);
    EXPECT_EQ(m.element_secondary, w[4]);
    EXPECT_EQ(m.atk_growth, w[5]);
    EXPECT_EQ(m.def_growth, w[6]);
    EXPECT_EQ(m.spd_growth, w[7]);
    EXPECT_EQ(m.hp_growth, w[8]);
    EXPECT_EQ(m.min_gen, w[9]);
  }
}

// Compares with exact equality, with no tolerance. 2.96875 is 95/32 and 0.78125 is 25/32, which a
// double holds exactly. 0.1 and 1.725 have no exact form, but the same literal always gives the
// same double, so any rounding of the stored weights would show.
TEST_F(SpeciesCatalogue, WeightsAreKeptExactly) {
  EXPECT_EQ(mon(28).def_growth, 2.96875);
  EXPECT_EQ(mon(28).spd_growth, 0.78125);
  EXPECT_EQ(mon(0).hp_growth, 5);
  EXPECT_EQ(mon(0).atk_growth, 0);
  EXPECT_EQ(mon(1).atk_growth, 0.1);
  EXPECT_EQ(mon(65).spd_growth, 1.725);
  EXPECT_EQ(mon(76).hp_growth, 60);
  EXPECT_EQ(mon(76).element_primary, element_light);
  EXPECT_EQ(mon(76).element_secondary, element_earth);
  // Columns by number; the name column reads as 0.
  EXPECT_EQ(mon(28).col(6), 2.96875);
  // Column 9 is the stage, placed after min_gen and before hp_growth.
  EXPECT_EQ(mon(28).col(9), evo_mega);
  EXPECT_EQ(mon(28).col(2), 0);
}

}  // namespace
}  // namespace vpet
