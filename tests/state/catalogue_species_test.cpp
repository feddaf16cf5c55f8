/*
 * Checks the species table: which ids belong to which evolution stage, where each one's poses lie
 * on the sprite sheets, and which elements and growth values it has. The tests read rows by id
 * through one accessor, and most walk all 77 ids. Stage, sheet and first frame depend on each
 * other, since frames are numbered in id order within a stage, so inserting a species shifts the
 * expected values in several tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "art/sheet_ids.h"
#include "state/catalogue_fixture.h"

namespace vpet {
namespace {

class SpeciesCatalogue : public ::testing::Test {
 protected:
  test::BuiltTables t;
  // at() checks the bound, so a wrong id ends in an exception and a failed test instead of a read
  // outside the table. A negative id turns into a huge size_t and is caught the same way.
  const MonRow& mon(int id) const { return t.cat.mon.at(std::size_t(id)); }
};

TEST_F(SpeciesCatalogue, HasSeventySevenRows) {
  EXPECT_EQ(t.monsters, 77);
  EXPECT_EQ(t.cat.mon.size(), 77u);
}

TEST_F(SpeciesCatalogue, StagesHoldTheGamesSpecies) {
  std::map<int, std::vector<int>> by_stage;
  // Ids are added in rising order, so each stage's list is sorted and can be compared whole; a
  // species missing from a stage or added to it fails.
  for (int id = 0; id < 77; ++id) by_stage[int(mon(id).evo_stage)].push_back(id);
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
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
  // operator[] has already created the keys 0 to 6, so a size other than 7 means that some species
  // has a stage outside them.
  EXPECT_EQ(by_stage.size(), 7u);
}

TEST_F(SpeciesCatalogue, FirstFramesCountUpPerStageSheetInIdOrder) {
  std::vector<double> stage4;
  for (int id = 0; id < 77; ++id) {
    if (mon(id).evo_stage == evo_champion) stage4.push_back(mon(id).first_frame);
  }
  std::vector<double> expected;
  // Five frames per species from 0 to 110 make 23 entries, one for each species of this stage.
  // Species 76 has the highest id and so gets the last one.
  for (int f = 0; f <= 110; f += 5) expected.push_back(f);
  EXPECT_EQ(stage4, expected);
  EXPECT_EQ(mon(76).first_frame, 110);
  EXPECT_EQ(mon(76).sprite, spr_mon_stage_4);

  // The frame is five times the species' place within its stage. Species 33 is the eighth of stage
  // 3, so 7 * 5 = 35. Species 1 starts at 8 because it shares sheet 46 with the egg, which takes
  // frames 0 to 7.
  const struct {
    int id;
    double frame;
  } cases[] = {{0, 0}, {1, 8}, {2, 0}, {7, 25}, {8, 0}, {32, 30}, {33, 35}, {49, 105},
               {20, 0}, {50, 30}, {69, 125}, {26, 0}, {70, 30}, {75, 55}};
  for (const auto& c : cases) EXPECT_EQ(mon(c.id).first_frame, c.frame) << c.id;
}

TEST_F(SpeciesCatalogue, EachSpeciesOwnsItsOwnFivePosesOfItsStageSheet) {
  const std::map<int, int> sheet = {{0, 46}, {1, 46}, {2, 49}, {3, 50}, {4, 51}, {5, 52}, {6, 53}};
  std::set<std::pair<double, double>> used;  // (sheet, frame)
  for (int id = 0; id < 77; ++id) {
    SCOPED_TRACE(id);
    const MonRow& m = mon(id);
    EXPECT_EQ(m.sprite, sheet.at(int(m.evo_stage)));
    EXPECT_EQ(m.sprite, mon_stage_sheet(int(m.evo_stage)));
    const int frames = id == 0 ? 8 : 5;  // the egg also cracks while it hatches
    // insert() reports false for a pair that is already in the set, so two species that overlap by
    // even one frame on the same sheet fail here.
    for (int f = 0; f < frames; ++f) EXPECT_TRUE(used.insert({m.sprite, m.first_frame + f}).second);
    EXPECT_FALSE(m.species_name.empty());
  }
}

TEST_F(SpeciesCatalogue, OnlyTheLateMegaFormsNeedASecondGeneration) {
  for (int id = 0; id < 77; ++id) EXPECT_EQ(mon(id).min_gen, (id >= 70 && id <= 75) ? 2 : 0) << id;
}

TEST_F(SpeciesCatalogue, ElementsAreSoundForEveryStage) {
  for (int id = 0; id < 77; ++id) {
    SCOPED_TRACE(id);
    const MonRow& m = mon(id);
    // The egg and species 1 have no element, so the range and opposite checks below do not apply
    // to them.
    if (id <= 1) {
      EXPECT_EQ(m.element_primary, 0);
      EXPECT_EQ(m.element_secondary, 0);
      continue;
    }
    EXPECT_GE(m.element_primary, 1);
    EXPECT_LE(m.element_primary, 6);
    EXPECT_GE(m.element_secondary, 1);
    EXPECT_LE(m.element_secondary, 6);
    EXPECT_NE(m.element_secondary, element_opposite(int(m.element_primary)));
  }
  // Species 2..31 and 62, 64, 69, 71 have a single element.
  for (int id = 2; id <= 31; ++id) EXPECT_EQ(mon(id).element_primary, mon(id).element_secondary) << id;
  for (int id : {62, 64, 69, 71}) EXPECT_EQ(mon(id).element_primary, mon(id).element_secondary) << id;
}

TEST_F(SpeciesCatalogue, WeightsAreKeptExactly) {
  // 2.96875 and 0.78125 have exact binary forms, but 0.1 and 1.725 do not; those match only if the
  // table keeps the same double as the literal.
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
  EXPECT_EQ(mon(28).col(9), evo_mega);
  EXPECT_EQ(mon(28).col(2), 0);
}

}  // namespace
}  // namespace vpet
