/*
 * Measures the painted creatures of stages 2 to 6 and checks the plans they are painted from. A
 * species id leads to a table row, whose stage picks the sheet; the species' first frame there
 * starts its run of five poses. Helpers reduce those frames to counts, a share of differing pixels
 * or a mean colour, which the tests compare with fixed limits or between stages. StageSheets runs
 * its tests once for each stage on one shared catalogue, while the later tests make their own when
 * they need painted frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/monster_paint.h"
#include "art/monster_plan.h"
#include "art/paint.h"
#include "art/sheet_ids.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using paint::alpha_of;

// The cut at 128 leaves faint pixels such as an aura out of a creature's size; translucent_count
// takes the ones below it.
int opaque_count(const Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) >= 128; }));
}

// The share of pixels that differ among those either picture covers.
double difference(const Image& a, const Image& b) {
  // Pixels clear in both pictures are skipped, so a wide empty margin cannot make two creatures
  // seem alike: 30 differing pixels of 100 covered give 0.3 in a frame of any size. Both images
  // must have the same size, as one index reads both. Two empty pictures give 0.
  int covered = 0, differ = 0;
  for (std::size_t i = 0; i < a.px.size(); ++i) {
    if (alpha_of(a.px[i]) == 0 && alpha_of(b.px[i]) == 0) continue;
    ++covered;
    differ += a.px[i] != b.px[i];
  }
  return covered ? double(differ) / covered : 0.0;
}

// Ids come out in ascending order. Callers that take a mean divide by the list's size, so their
// stage must have species.
std::vector<int> species_of_stage(int stage) {
  std::vector<int> ids;
  for (int id = 0; id < art_rows::species_count; ++id)
    if (art_rows::species[std::size_t(id)].stage == stage) ids.push_back(id);
  return ids;
}

// The parameter is the stage. The catalogue keeps the frames it has painted, so sharing it spares
// the later tests from painting them again.
class StageSheets : public ::testing::TestWithParam<int> {
 protected:
  // The static pointer takes ownership from the unique_ptr here, and TearDownTestSuite gives the
  // catalogue back with delete.
  static void SetUpTestSuite() { art = make_game_art().release(); }
  static void TearDownTestSuite() {
    delete art;
    art = nullptr;
  }
  static ArtCatalogue* art;

  int sheet() const { return mon_stage_sheet(GetParam()); }
  // The first frame counts within the species' own stage sheet, so the species must belong to the
  // stage under test.
  const Image& pose(int species, int p) const {
    return art->sheet_frame(sheet(), art_rows::species_first_frame(species) + p);
  }
};
ArtCatalogue* StageSheets::art = nullptr;

TEST_P(StageSheets, HoldFivePosesOfEverySpeciesOfTheStageStandingOnTheBottomMiddle) {
  const SheetInfo* info = art->sheet_info(sheet());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, 5 * int(species_of_stage(GetParam()).size()));
  EXPECT_EQ(info->xorig, info->w / 2);
  // The origin lies one row below the last, at the creature's feet.
  EXPECT_EQ(info->yorig, info->h);
  // Drawn five times as large in a 180-pixel scene whose floor is at 170.
  EXPECT_LE(info->h * 5, 180);
}

TEST_P(StageSheets, EveryPoseShowsAWholeCreatureInsideItsFrame) {
  const SheetInfo& info = *art->sheet_info(sheet());
  for (int f = 0; f < info.frames; ++f) {
    const Image& img = art->sheet_frame(sheet(), f);
    EXPECT_GT(opaque_count(img), info.w * info.h / 8) << "frame " << f << " is too small to read";
    // A creature touching the frame's side or top edge has been cut off.
    for (int y = 0; y < img.h; ++y) {
      EXPECT_EQ(alpha_of(img.at(0, y)), 0) << "frame " << f << " is cut on the left";
      EXPECT_EQ(alpha_of(img.at(img.w - 1, y)), 0) << "frame " << f << " is cut on the right";
    }
    // The bottom row is not checked, because creatures stand on it.
    for (int x = 0; x < img.w; ++x) EXPECT_EQ(alpha_of(img.at(x, 0)), 0) << "frame " << f << " is cut at the top";
  }
}

// The first poses must differ in more than a quarter of their covered pixels, so a changed detail
// is not enough. Between poses of one species, a single pixel is.
TEST_P(StageSheets, NoTwoSpeciesOfTheStageLookAlike) {
  const auto ids = species_of_stage(GetParam());
  for (std::size_t a = 0; a < ids.size(); ++a)
    for (std::size_t b = a + 1; b < ids.size(); ++b)
      EXPECT_GT(difference(pose(ids[a], 0), pose(ids[b], 0)), 0.25) << "species " << ids[a] << " and " << ids[b];
}

TEST_P(StageSheets, TheFivePosesOfASpeciesAreAllDifferent) {
  for (int id : species_of_stage(GetParam()))
    for (int a = 0; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_NE(pose(id, a).px, pose(id, b).px) << "species " << id << " poses " << a << ", " << b;
}

// Range leaves out its end, so this gives stages 2 to 6.
INSTANTIATE_TEST_SUITE_P(Stages, StageSheets, ::testing::Range(2, 7),
    [](const auto& info) { return "stage" + std::to_string(info.param); });

TEST(CreatureArt, ASpeciesPaintsTheSameWhateverWasPaintedBefore) {
  // Two catalogues that paint the sheet's frames in opposite orders.
  auto forward = make_game_art(), backward = make_game_art();
  const int sheet = mon_stage_sheet(5), frames = forward->sheet_info(sheet)->frames;
  // The whole sheet is painted last frame first here, and the loop below then paints the other
  // catalogue in ascending order. A painter that carried random state from one frame to the next
  // would give different pixels.
  for (int f = frames - 1; f >= 0; --f) backward->sheet_frame(sheet, f);
  for (int f = 0; f < frames; ++f) ASSERT_EQ(forward->sheet_frame(sheet, f).px, backward->sheet_frame(sheet, f).px) << "frame " << f;
}

TEST(CreatureArt, PlansFollowTheSpeciesRow) {
  for (int id = 2; id < art_rows::species_count; ++id) {
    // The plan is made twice because body colour and pattern seed are only required to repeat, not
    // to match a table value.
    const monster::Plan p = monster::plan_species(id), again = monster::plan_species(id);
    const auto& row = art_rows::species[std::size_t(id)];
    EXPECT_EQ(p.stage, row.stage) << id;
    EXPECT_EQ(p.element_primary, row.element_primary) << id;
    EXPECT_EQ(p.element_secondary, row.element_secondary) << id;
    EXPECT_EQ(p.body_colour, again.body_colour) << id;
    EXPECT_EQ(p.pattern_seed, again.pattern_seed) << id;
    // The first stage is always a round little blob.
    if (row.stage == 2) { EXPECT_EQ(p.body, monster::Body::blob) << id; }
  }
}

TEST(CreatureArt, CreaturesGrowWithTheirStage) {
  auto art = make_game_art();
  double previous = 0;
  for (int stage = 2; stage <= 6; ++stage) {
    double total = 0;
    const auto ids = species_of_stage(stage);
    // Only the first pose counts, and the mean keeps a stage with more species from seeming
    // bigger.
    for (int id : ids) total += opaque_count(art->sheet_frame(mon_stage_sheet(stage), art_rows::species_first_frame(id)));
    const double mean = total / double(ids.size());
    EXPECT_GT(mean, previous) << "stage " << stage << " is no bigger than the stage before";
    previous = mean;
  }
}

int translucent_count(const Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) > 0 && alpha_of(p) < 128; }));
}

TEST(CreatureArt, TheLastStagesWearTheirOwnFeaturesAndStandGrander) {
  auto art = make_game_art();
  auto mean_area = [&](int stage) {
    double total = 0;
    const auto ids = species_of_stage(stage);
    for (int id : ids) total += opaque_count(art->sheet_frame(mon_stage_sheet(stage), art_rows::species_first_frame(id)));
    return total / double(ids.size());
  };
  // Stage 4 is the yardstick: if its mean area were 400 pixels, stage 5 would need more than 460
  // and stage 6 more than 560.
  const double area4 = mean_area(4);
  EXPECT_GT(mean_area(5), area4 * 1.15);
  EXPECT_GT(mean_area(6), area4 * 1.4);
  int armoured5 = 0;
  for (int id : species_of_stage(5)) armoured5 += monster::plan_species(id).armour;
  // The half is rounded down, so 7 would do for 15 species.
  EXPECT_GE(armoured5, int(species_of_stage(5).size()) / 2) << "most stage-5 species wear armour";
  for (int id : species_of_stage(6)) {
    const monster::Plan p = monster::plan_species(id);
    EXPECT_NE(p.wings, monster::Wings::none) << "species " << id;
    EXPECT_TRUE(p.armour && p.aura && p.crown) << "species " << id;
    // The aura glows round every pose; no earlier stage has one.
    for (int pose = 0; pose < 5; ++pose)
      EXPECT_GT(translucent_count(art->sheet_frame(mon_stage_sheet(6), art_rows::species_first_frame(id) + pose)), 60)
          << "species " << id << " pose " << pose;
  }
  for (int stage = 2; stage <= 5; ++stage)
    for (int id : species_of_stage(stage)) {
      const monster::Plan p = monster::plan_species(id);
      EXPECT_FALSE(p.aura || p.crown) << "species " << id;
      // Stage 5 is left out here, since armour and a mane may start there.
      if (stage <= 4) { EXPECT_FALSE(p.armour || p.mane) << "species " << id; }
    }
}

// Mean colour of a creature's painted pixels, outline left out.
struct Mean {
  double r = 0, g = 0, b = 0;
};
Mean mean_colour(const Image& img) {
  Mean m;
  int n = 0;
  for (Pixel p : img.px) {
    // Faint pixels are skipped as well, so a glow does not tint the mean. With nothing left to
    // count, the result stays 0, 0, 0.
    if (alpha_of(p) < 128 || p == paint::pal::ink) continue;
    m.r += paint::red_of(p), m.g += paint::green_of(p), m.b += paint::blue_of(p);
    ++n;
  }
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}

TEST(CreatureArt, SingleElementCreaturesWearTheirElementsColours) {
  auto art = make_game_art();
  // The range is fixed, so moving rows in the species table changes which creatures are judged by
  // their primary element alone.
  for (int id = 2; id <= 31; ++id) {
    const auto& row = art_rows::species[std::size_t(id)];
    const Mean m = mean_colour(art->sheet_frame(mon_stage_sheet(row.stage), art_rows::species_first_frame(id)));
    // The weights add up to 1, which keeps the brightness within 0 to 255: a mean of (200, 100,
    // 50) gives 60 + 59 + 5.5 = 124.5, just dark enough for element 5.
    const double lum = 0.3 * m.r + 0.59 * m.g + 0.11 * m.b;
    switch (row.element_primary) {
      case 1: EXPECT_GT(m.r, m.b + 40) << "fire species " << id << " is not warm"; break;
      case 2: EXPECT_GT(m.b, m.r + 30) << "water species " << id << " is not blue"; break;
      case 5: EXPECT_LT(lum, 130) << "dark species " << id << " is too bright"; break;
      case 6: EXPECT_GT(lum, 170) << "light species " << id << " is too dull"; break;
      // Elements 3 and 4 have no colour limit here.
      default: break;
    }
  }
}

TEST(CreatureArt, AnyStageAndElementPairGivesACreature) {
  // Species the table does not know still paint (a row added later).
  for (int stage : {2, 4, 6})
    for (int e1 = 0; e1 <= 6; ++e1) {
      // The second element is never the same as the first: 0 pairs with 2, 4 with 6, 5 with 0 and
      // 6 with 1. Stage and elements are passed in directly, so no table row is needed for ids
      // from 1000.
      const monster::Plan p = monster::plan_creature(1000 + e1, stage, e1, (e1 + 2) % 7);
      const monster::FrameSize s = monster::stage_frame_size(stage);
      Image img(s.w, s.h);
      monster::paint_creature(img, p, monster::Pose::hurt);
      EXPECT_GT(opaque_count(img), s.w * s.h / 10) << "stage " << stage << " element " << e1;
    }
}

}  // namespace
}  // namespace vpet
