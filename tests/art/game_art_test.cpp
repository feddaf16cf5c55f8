/*
 * Checks the finished game catalogue as a whole and the tables of sheet ids beside it. The fixture
 * builds the catalogue, and the tests walk its sheets, comparing what each sheet's info promises
 * with the pixels its frames really hold. Later tests look closer at the icon sheet, the white
 * pixel and the egg and baby sheet, whose frame numbers and origins other code relies on. The
 * SheetIds tests need no pictures and check only the numbering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "art/catalogue.h"
#include "art/icon_frames.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

namespace vpet {
namespace {

bool shows_something(const Image& img) {
  return std::any_of(img.px.begin(), img.px.end(), [](Pixel p) { return paint::alpha_of(p) > 0; });
}

class GameArt : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so no test sees frames that another one
  // has requested.
  std::unique_ptr<ArtCatalogue> art = make_game_art();
};

TEST_F(GameArt, EveryFramePaintsAtItsSheetSizeAndShowsSomething) {
  ASSERT_FALSE(art->sheet_ids().empty());
  for (int id : art->sheet_ids()) {
    const SheetInfo& info = *art->sheet_info(id);
    for (int f = 0; f < info.frames; ++f) {
      const Image& img = art->sheet_frame(id, f);
      // Sheet sizes are in units and density is texels a unit, so a 16x16 sheet of density 4 must
      // paint 64x64 pictures.
      ASSERT_EQ(img.w, info.w * info.density) << info.name << " frame " << f;
      ASSERT_EQ(img.h, info.h * info.density) << info.name << " frame " << f;
      ASSERT_EQ(img.px.size(), std::size_t(img.w) * img.h) << info.name << " frame " << f;
      // A frame declared blank may be fully transparent, but it still had to pass the size checks
      // above.
      if (art->is_blank_frame(id, f)) continue;
      EXPECT_TRUE(shows_something(img)) << info.name << " frame " << f << " is empty";
    }
  }
}

TEST_F(GameArt, BoundingBoxesLieInsideTheirFrames) {
  for (int id : art->sheet_ids()) {
    const SheetInfo& s = *art->sheet_info(id);
    EXPECT_LE(0, s.bbox_left) << s.name;
    EXPECT_LE(s.bbox_left, s.bbox_right) << s.name;
    // The right and bottom edges are inclusive, hence the strict comparison: a box filling a
    // 16-unit frame ends at 15.
    EXPECT_LT(s.bbox_right, s.w) << s.name;
    EXPECT_LE(0, s.bbox_top) << s.name;
    EXPECT_LE(s.bbox_top, s.bbox_bottom) << s.name;
    EXPECT_LT(s.bbox_bottom, s.h) << s.name;
  }
}

TEST_F(GameArt, PaintsOnlyReservedIds) {
  for (int id : art->sheet_ids())
    EXPECT_NE(std::find(std::begin(reserved_sheet_ids), std::end(reserved_sheet_ids), id), std::end(reserved_sheet_ids))
        << art->sheet_info(id)->name << " uses id " << id << ", which sheet_ids.h does not reserve";
}

TEST_F(GameArt, TwoCataloguesPaintTheSamePixels) {
  auto other = make_game_art();
  // The loops ask both catalogues for the first one's ids, so a differing id list has to end the
  // test here.
  ASSERT_EQ(other->sheet_ids(), art->sheet_ids());
  // Painting has to be repeatable: a painter drawing on the clock or on shared random state would
  // give the two catalogues different pixels.
  for (int id : art->sheet_ids())
    for (int f = 0; f < art->sheet_info(id)->frames; ++f)
      ASSERT_EQ(art->sheet_frame(id, f).px, other->sheet_frame(id, f).px) << art->sheet_info(id)->name << " frame " << f;
}

TEST_F(GameArt, IconSheetHoldsEightySmallIconsCentredOnTheirOrigin) {
  const SheetInfo* icons = art->sheet_info(spr_icons);
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->frames, icon_frame_count);
  EXPECT_EQ(icons->w, 16);
  EXPECT_EQ(icons->h, 16);
  EXPECT_EQ(icons->xorig, 8);
  EXPECT_EQ(icons->yorig, 8);
  // Painted 4 texels a unit, for the world-map markers.
  EXPECT_EQ(icons->density, 4);
}

TEST_F(GameArt, WorldMapMarkersCoverOneTileWithTheirTipOnTheStagePoint) {
  // The map draws a marker at scale 4 on the centre of a 32-pixel tile: at
  // 4 texels a unit that is one texel a pixel, so a marker may be 32 texels
  // across, standing on the origin (texel 32, 32) and not reaching below it.
  const SheetInfo& s = *art->sheet_info(spr_icons);
  // The origin is stored in units and the pixels are texels, so 8 * 4 gives texel 32.
  const int ox = s.xorig * s.density, oy = s.yorig * s.density;
  for (int f : {icon_marker_ahead, icon_marker_passed}) {
    const Image& img = art->sheet_frame(spr_icons, f);
    // The limits start inside out, so the first solid pixel sets all four. If there is none, right
    // stays at -1 and left at the frame width, which the assert below catches.
    int left = img.w, right = -1, top = img.h, bottom = -1;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (paint::alpha_of(img.at(x, y)) >= 128)
          left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_GE(right, left) << "marker " << f << " is empty";
    EXPECT_LE(right - left + 1, 32) << "marker " << f << " is wider than a tile";
    EXPECT_LE(bottom - top + 1, 32) << "marker " << f << " is taller than a tile";
    // Row oy is the first one below the origin line, so a marker standing on the point has its
    // last solid row at 31.
    EXPECT_EQ(bottom, oy - 1) << "marker " << f << " does not stand on its point";
    EXPECT_GE(right - left + 1, 16) << "marker " << f << " is too small to find";
    // The tip is the lowest row, on the origin's column.
    for (int x = 0; x < img.w; ++x)
      if (paint::alpha_of(img.at(x, bottom)) >= 128) { EXPECT_NEAR(x + 0.5, ox, 2.0) << "marker " << f; }
  }
}

TEST_F(GameArt, NoTwoIconsAreTheSamePicture) {
  for (int a = 0; a < icon_frame_count; ++a)
    for (int b = a + 1; b < icon_frame_count; ++b)
      EXPECT_NE(art->sheet_frame(spr_icons, a).px, art->sheet_frame(spr_icons, b).px) << "icons " << a << " and " << b;
}

// The share of an icon's visible pixels in a colour family tells a coin from
// a heart, so an icon painted into the wrong frame is caught.
double share(const Image& img, bool (*family)(Pixel)) {
  int seen = 0, match = 0;
  for (Pixel p : img.px) {
    // Soft edges are left out, since a half-transparent rim would blur the share of the main
    // colour.
    if (paint::alpha_of(p) < 128) continue;
    ++seen;
    match += family(p);
  }
  // A frame with nothing visible scores 0 and so fails the threshold instead of dividing by zero.
  return seen ? double(match) / seen : 0.0;
}
bool goldish(Pixel p) { return paint::red_of(p) > 150 && paint::green_of(p) > 100 && paint::blue_of(p) < 120; }
// This overlaps goldish where green is 101 to 109, so a pixel in that band can count for both
// families.
bool reddish(Pixel p) { return paint::red_of(p) > 150 && paint::green_of(p) < 110 && paint::blue_of(p) < 130; }
bool greenish(Pixel p) { return paint::green_of(p) > 150 && paint::red_of(p) < 150; }

struct NamedIcon {
  int frame;
  const char* what;
  bool (*family)(Pixel);
};

TEST_F(GameArt, IconsTheGameNamesByNumberLookTheirPart) {
  // Some frames are given as bare numbers and some by constant. The equalities at the end tie the
  // constants to the same numbers, so moving an icon means changing both.
  const NamedIcon named[] = {
      {43, "money coin", goldish},        {47, "energy bolt", goldish},      {icon_health, "heart", reddish},
      {76, "map point ahead", reddish},   {77, "map point passed", greenish}, {27, "confirm", greenish},
      {30, "food apple", reddish},
  };
  for (const auto& n : named)
    EXPECT_GT(share(art->sheet_frame(spr_icons, n.frame), n.family), 0.4) << "frame " << n.frame << " should be the " << n.what;
  EXPECT_EQ(icon_money, 43);
  EXPECT_EQ(icon_energy, 47);
  EXPECT_EQ(icon_speed, 50);
  EXPECT_EQ(icon_marker_ahead, 76);
  EXPECT_EQ(icon_marker_passed, 77);
}

TEST_F(GameArt, WhitePixelIsOneOpaqueWhitePixel) {
  const SheetInfo* s = art->sheet_info(spr_white_pixel);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1);
  EXPECT_EQ(s->h, 1);
  // All four bytes are 255, so this value reads the same whichever order the channels are stored
  // in.
  EXPECT_EQ(art->sheet_frame(spr_white_pixel, 0).at(0, 0), 0xffffffffu);
}

// The lowest and the leftmost/rightmost opaque pixels of a frame.
struct Extent {
  // An empty frame keeps these values, and its bottom of -1 then fails the floor check.
  int left = 1 << 20, right = -1, bottom = -1;
};
Extent extent(const Image& img) {
  Extent e;
  // Rows are visited from top to bottom, so the last row assigned to bottom is the lowest one in
  // use.
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (paint::alpha_of(img.at(x, y)) > 0) e.left = std::min(e.left, x), e.right = std::max(e.right, x), e.bottom = y;
  return e;
}

TEST_F(GameArt, EggAndBabyStandOnTheirOrigin) {
  const SheetInfo* s = art->sheet_info(spr_mon_egg_baby);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->frames, 13);
  // The origin lies on the frame's bottom edge, one past the last pixel row, which is why the feet
  // are expected at h - 1.
  EXPECT_EQ(s->yorig, s->h);
  for (int f = 0; f < s->frames; ++f) {
    Extent e = extent(art->sheet_frame(spr_mon_egg_baby, f));
    // Feet on the floor line: nothing floats above it or sinks below it.
    EXPECT_EQ(e.bottom, s->h - 1) << "frame " << f;
    // Both limits are inclusive, so the + 1 gives the middle between the outer edges: columns 2 to
    // 13 give 8.0.
    EXPECT_NEAR((e.left + e.right + 1) / 2.0, s->xorig, 3.0) << "frame " << f << " is off centre";
  }
}

TEST_F(GameArt, EggAndBabyFramesAreAllDifferent) {
  // Rocking needs frames 0 and 1 apart, hatching needs each crack to show,
  // and the baby's five poses must be told apart.
  for (int a = 0; a < 13; ++a)
    for (int b = a + 1; b < 13; ++b)
      EXPECT_NE(art->sheet_frame(spr_mon_egg_baby, a).px, art->sheet_frame(spr_mon_egg_baby, b).px)
          << "frames " << a << " and " << b;
}

TEST(SheetIds, MonsterSheetsKeepTheNumbersTheSpeciesCatalogueStores) {
  struct Row {
    int stage, sheet;
  };
  // Stages 0 and 1 share sheet 46, and from stage 2 on each stage has its own. Renumbering a sheet
  // would break the numbers already stored.
  for (Row r : {Row{0, 46}, {1, 46}, {2, 49}, {3, 50}, {4, 51}, {5, 52}, {6, 53}}) EXPECT_EQ(mon_stage_sheet(r.stage), r.sheet);
  EXPECT_EQ(spr_mon_egg_baby, 46);
  EXPECT_EQ(spr_mon_stage_6, 53);
}

TEST(SheetIds, EveryUiRoleHasOneSheetPerTheme) {
  std::vector<int> ids;
  for (int role = 0; role < spr_ui_role_count; ++role)
    for (int theme = 0; theme < spr_ui_theme_count; ++theme) {
      int id = ui_theme_sheet(role, theme);
      EXPECT_NE(std::find(std::begin(reserved_sheet_ids), std::end(reserved_sheet_ids), id), std::end(reserved_sheet_ids))
          << "role " << role << " theme " << theme;
      ids.push_back(id);
    }
  // adjacent_find compares neighbours only, so equal ids must be sorted next to each other before
  // a sheet shared by two role and theme pairs shows up.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

}  // namespace
}  // namespace vpet
