#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "art/card_art_table.h"
#include "art/card_face.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

namespace vpet {
namespace {

using paint::alpha_of;

// The box of a frame's solid pixels (alpha 128 and up); empty when w is 0.
struct Box {
  int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
  int w() const { return x1 < x0 ? 0 : x1 - x0 + 1; }
  int h() const { return y1 < y0 ? 0 : y1 - y0 + 1; }
  double cx() const { return (x0 + x1 + 1) / 2.0; }
  double cy() const { return (y0 + y1 + 1) / 2.0; }
};
Box solid_box(const Image& img) {
  Box b;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) >= 128) b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
  return b;
}

bool is_grey(Pixel p) { return paint::red_of(p) == paint::green_of(p) && paint::green_of(p) == paint::blue_of(p); }

class CardSheets : public ::testing::Test {
 protected:
  const ArtCatalogue& art() const { return *art_; }
  const Image& frame(int sheet, int f) const { return art_->sheet_frame(sheet, f); }

 private:
  std::unique_ptr<ArtCatalogue> art_ = make_game_art();
};

// --- Card pictures ---------------------------------------------------------------------

TEST_F(CardSheets, CardArtHoldsEveryFrameTheCardsNumber) {
  const SheetInfo* info = art().sheet_info(spr_card_art);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, card_art_frame_count);
  // The battle and the card face place the picture by its origin.
  EXPECT_EQ(info->xorig, info->w / 2);
  EXPECT_EQ(info->yorig, info->h / 2);
}

TEST_F(CardSheets, NoTwoCardsShareAPictureUnlessTheyShareFrames) {
  const auto runs = card_art_ranges();
  for (std::size_t a = 0; a < runs.size(); ++a)
    for (std::size_t b = a + 1; b < runs.size(); ++b)
      EXPECT_NE(frame(spr_card_art, runs[a].first_frame).px, frame(spr_card_art, runs[b].first_frame).px)
          << "frames " << runs[a].first_frame << " and " << runs[b].first_frame << " look the same";
}

TEST_F(CardSheets, EveryAnimationMovesFromEachFrameToTheNext) {
  for (const CardArtRange& r : card_art_ranges())
    for (int k = 0; k + 1 < r.animation; ++k)
      EXPECT_NE(frame(spr_card_art, r.first_frame + k).px, frame(spr_card_art, r.first_frame + k + 1).px)
          << "frames " << r.first_frame + k << " and " << r.first_frame + k + 1 << " of one card are the same";
}

TEST_F(CardSheets, PicturesSitOnTheOriginAndAreSizedByTheirLanes) {
  // One lane is about a third of the frame tall; a picture for two or three
  // lanes stands taller, so that it covers them in battle.
  for (const CardArtRange& r : card_art_ranges()) {
    const Box first = solid_box(frame(spr_card_art, r.first_frame));
    EXPECT_NEAR(first.cx(), 24, 6) << "frames from " << r.first_frame << " are off centre";
    EXPECT_NEAR(first.cy(), 24, 6) << "frames from " << r.first_frame << " are off centre";
    if (r.size == 1) EXPECT_LE(first.h(), 34) << "one-lane picture at " << r.first_frame << " too tall";
    else EXPECT_GE(first.h(), 36) << "picture at " << r.first_frame << " is too small for " << r.size << " lanes";
    EXPECT_GE(first.w() * first.h(), 12 * 12) << "picture at " << r.first_frame << " is a speck";
  }
}

// The mean colour of a frame's solid pixels, ink left out.
struct Mean {
  double r = 0, g = 0, b = 0;
};
Mean mean_colour(const Image& img) {
  Mean m;
  int n = 0;
  for (Pixel p : img.px) {
    if (alpha_of(p) < 128 || p == paint::pal::ink) continue;
    m.r += paint::red_of(p), m.g += paint::green_of(p), m.b += paint::blue_of(p);
    ++n;
  }
  if (n) m.r /= n, m.g /= n, m.b /= n;
  return m;
}
double distance(const Mean& m, Pixel p) {
  return std::hypot(m.r - paint::red_of(p), m.g - paint::green_of(p), m.b - paint::blue_of(p));
}

TEST_F(CardSheets, EachElementVariantWearsItsOwnElementsColour) {
  // Of a family's six variants, the one nearest in colour to an element is
  // that element's: a family painted in the wrong element order fails.
  const auto runs = card_art_ranges();
  int families = 0;
  for (std::size_t i = 0; i + 5 < runs.size(); ++i) {
    if (runs[i].element_primary != 1 || runs[i + 5].element_primary != 6 || runs[i].animation != runs[i + 5].animation ||
        runs[i].element_secondary != 0)
      continue;
    ++families;
    Mean means[6];
    for (int e = 0; e < 6; ++e) means[e] = mean_colour(frame(spr_card_art, runs[i + std::size_t(e)].first_frame));
    for (int e = 0; e < 6; ++e)
      for (int other = 0; other < 6; ++other)
        if (other != e) {
          EXPECT_LT(distance(means[e], paint::element_pixel(e + 1)), distance(means[other], paint::element_pixel(e + 1)))
              << "family at " << runs[i].first_frame << ": element " << e + 1 << " reads closer in variant " << other + 1;
        }
  }
  EXPECT_EQ(families, 15) << "the families were not all found";
}

// --- Card face parts -----------------------------------------------------------------------

TEST_F(CardSheets, CardFrameCoversTheFaceUnitsWithATexelPerPixelOfTheFullSizeFace) {
  const SheetInfo* info = art().sheet_info(spr_card_frame);
  ASSERT_NE(info, nullptr);
  // 13 x 19 units, drawn at scale 6 (full size) or 3, painted 6 texels a unit.
  EXPECT_EQ(info->w, 13);
  EXPECT_EQ(info->h, 19);
  EXPECT_EQ(info->density, 6);
  EXPECT_EQ(info->frames, 15);
  EXPECT_EQ(info->xorig, 0);
  EXPECT_EQ(info->yorig, 0);
  // The blank card covers its whole face but for rounded corners.
  const Image& blank = frame(spr_card_frame, card_frame_blank);
  const Box b = solid_box(blank);
  EXPECT_EQ(b.w(), 78);
  EXPECT_EQ(b.h(), 114);
  EXPECT_EQ(alpha_of(blank.at(0, 0)), 0) << "the corner is not rounded";
  EXPECT_EQ(alpha_of(blank.at(39, 0)), 255);
  EXPECT_EQ(alpha_of(blank.at(0, 57)), 255);
}

TEST_F(CardSheets, ProficiencyBandsDifferAndLevelMarksGrowWithTheLevel) {
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b)
      EXPECT_NE(frame(spr_card_frame, card_frame_proficiency_0 + a).px, frame(spr_card_frame, card_frame_proficiency_0 + b).px)
          << "proficiency " << a << " and " << b;
  auto marks = [&](int level) {
    const Image& img = frame(spr_card_frame, card_frame_level_0 + level);
    return std::count_if(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) > 0; });
  };
  for (int level = 2; level <= 5; ++level) EXPECT_GT(marks(level), marks(level - 1)) << "level " << level;
}

struct TintedPart {
  int sheet, frame;
  const char* what;
};

TEST_F(CardSheets, PartsTheFaceTintsArePaintedInGreys) {
  // Tinting multiplies: a coloured part would shift the rarity or status colour.
  const TintedPart parts[] = {{spr_rarity, rarity_part_frame, "rarity frame"},
                              {spr_rarity, rarity_part_glow, "rarity glow"},
                              {spr_card_frame, card_frame_collection_mark, "collection mark"}};
  for (const TintedPart& t : parts) {
    const Image& img = frame(t.sheet, t.frame);
    for (Pixel p : img.px)
      if (alpha_of(p) > 0) { ASSERT_TRUE(is_grey(p)) << t.what << " has a coloured pixel " << std::hex << p; }
  }
}

// Where a frame's visible pixels land when the face draws it with its origin
// at (x, y) and the given scale.
struct Landing {
  int frame;
  double x, y, scale;
  int bound_w, bound_h;
  const char* what;
};

TEST_F(CardSheets, RarityPartsLandInsideTheCachedFace) {
  // The full-size face is composed in a 95 x 115 surface with the card at its
  // top-left corner; the half-size face is 39 x 57 and drawn directly.
  const Landing cases[] = {
      {rarity_part_frame, 0, 0, 1, 78, 114, "frame, full size"},
      {rarity_part_frame, 0, 0, 0.5, 39, 57, "frame, half size"},
      {rarity_part_ornament, 0, 0, 1, 78, 114, "ornament, full size"},
      {rarity_part_glow, -18, 10, 1, 95, 115, "glow"},
      {rarity_part_foil, -14, 7, 1, 78, 114, "foil mark, full size"},
      {rarity_part_foil, -7, 4, 0.5, 39, 57, "foil mark, half size"},
  };
  const SheetInfo* info = art().sheet_info(spr_rarity);
  ASSERT_NE(info, nullptr);
  for (const Landing& c : cases) {
    const Image& img = frame(spr_rarity, c.frame);
    int shown = 0;
    for (int v = 0; v < img.h; ++v)
      for (int u = 0; u < img.w; ++u) {
        if (alpha_of(img.at(u, v)) == 0) continue;
        ++shown;
        const double sx = c.x + (u - info->xorig) * c.scale, sy = c.y + (v - info->yorig) * c.scale;
        ASSERT_TRUE(sx >= 0 && sy >= 0 && sx + c.scale <= c.bound_w && sy + c.scale <= c.bound_h)
            << c.what << ": pixel (" << u << ", " << v << ") lands at (" << sx << ", " << sy << ")";
      }
    EXPECT_GT(shown, 0) << c.what;
  }
}

// --- The face's pictures ----------------------------------------------------------------

// Where a picture's texel (u, v) lands on the full-size face, drawn with its
// origin at (6.5 s, 7.6 s) at scale 1.
int face_x(int u) { return u - card_picture_xorig + 39; }
int face_y(int v) { return int(std::floor(v - card_picture_yorig + 45.6 + 0.5)); }

TEST_F(CardSheets, EveryCardHasAPictureAtItsFirstFrameThatFillsTheWindow) {
  const SheetInfo* info = art().sheet_info(spr_card_picture);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, card_art_frame_count);
  EXPECT_EQ(info->w, card_picture_w);
  EXPECT_EQ(info->h, card_picture_h);
  EXPECT_EQ(face_x(0), card_picture_left);
  EXPECT_EQ(face_y(0), card_picture_top);
  for (const CardArtRange& r : card_art_ranges()) {
    const Image& pic = frame(spr_card_picture, r.first_frame);
    // The window is a whole picture, with no hole.
    for (int y = 0; y < card_window_size; ++y)
      for (int x = 0; x < card_window_size; ++x)
        ASSERT_EQ(alpha_of(pic.at(card_window_x - card_picture_left + x, card_window_y - card_picture_top + y)), 255)
            << "picture " << r.first_frame << " has a hole at " << x << ", " << y;
    // Its motif, outlined in ink, stretches across most of the window.
    int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
    for (int y = 2; y < card_window_size - 2; ++y)
      for (int x = 2; x < card_window_size - 2; ++x)
        if (pic.at(card_window_x - card_picture_left + x, card_window_y - card_picture_top + y) == paint::pal::ink)
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    EXPECT_GE(std::max(x1 - x0, y1 - y0) + 1, 30) << "the motif of picture " << r.first_frame << " is small in its window";
    // The frames between two first frames are the flying art's animation only.
    for (int k = 1; k < r.animation; ++k) EXPECT_TRUE(art().is_blank_frame(spr_card_picture, r.first_frame + k));
  }
}

TEST_F(CardSheets, PicturesLandInsideTheFaceAtEitherSize) {
  for (const CardArtRange& r : card_art_ranges()) {
    const Image& pic = frame(spr_card_picture, r.first_frame);
    for (int v = 0; v < pic.h; ++v)
      for (int u = 0; u < pic.w; ++u) {
        if (alpha_of(pic.at(u, v)) == 0) continue;
        // Full size: inside the card's border; half size lands at half of that.
        ASSERT_TRUE(face_x(u) >= 2 && face_y(v) >= 2 && face_x(u) < card_face_w - 2 && face_y(v) < card_face_h - 2)
            << "picture " << r.first_frame << " texel " << u << ", " << v;
        // It keeps clear of the cost gem in the card's top right.
        const double gx = (face_x(u) + 0.5 - card_gem_x) / card_gem_rx, gy = (face_y(v) + 0.5 - card_gem_y) / card_gem_ry;
        ASSERT_GT(gx * gx + gy * gy, 1.0) << "picture " << r.first_frame << " covers the cost gem";
      }
  }
}

TEST_F(CardSheets, NoTwoCardsShareAFacePictureUnlessTheyShareFrames) {
  const auto runs = card_art_ranges();
  for (std::size_t a = 0; a < runs.size(); ++a)
    for (std::size_t b = a + 1; b < runs.size(); ++b)
      EXPECT_NE(frame(spr_card_picture, runs[a].first_frame).px, frame(spr_card_picture, runs[b].first_frame).px)
          << "pictures " << runs[a].first_frame << " and " << runs[b].first_frame << " look the same";
}

TEST_F(CardSheets, EachMemberOfAFamilyIsPicturedInItsOwnElement) {
  // The window's scene and the band are in the card's element: of a
  // family's six pictures, the one nearest in colour to an element is that
  // element's.
  const auto runs = card_art_ranges();
  int families = 0;
  for (std::size_t i = 0; i + 5 < runs.size(); ++i) {
    if (runs[i].element_primary != 1 || runs[i + 5].element_primary != 6 || runs[i].animation != runs[i + 5].animation ||
        runs[i].element_secondary != 0)
      continue;
    ++families;
    Mean means[6];
    for (int e = 0; e < 6; ++e) means[e] = mean_colour(frame(spr_card_picture, runs[i + std::size_t(e)].first_frame));
    for (int e = 0; e < 6; ++e)
      for (int other = 0; other < 6; ++other)
        if (other != e) {
          EXPECT_LT(distance(means[e], paint::element_pixel(e + 1)), distance(means[other], paint::element_pixel(e + 1)))
              << "family at " << runs[i].first_frame << ": element " << e + 1 << " reads closer in picture " << other + 1;
        }
  }
  EXPECT_EQ(families, 15) << "the families were not all found";
}

// --- Effects, sleeves and packs -------------------------------------------------------------------

struct DistinctSheet {
  int sheet, frames;
  const char* what;
};

TEST_F(CardSheets, EffectIconsSleevesAndPacksAreAllDifferentPictures) {
  const DistinctSheet sheets[] = {
      {spr_card_effect_icons, 39, "card effect icons"}, {spr_card_backs, 12, "card sleeves"}, {spr_booster_packs, 6, "pack frames"}};
  for (const DistinctSheet& s : sheets) {
    const SheetInfo* info = art().sheet_info(s.sheet);
    ASSERT_NE(info, nullptr) << s.what;
    EXPECT_EQ(info->frames, s.frames) << s.what;
    for (int a = 0; a < s.frames; ++a)
      for (int b = a + 1; b < s.frames; ++b)
        EXPECT_NE(frame(s.sheet, a).px, frame(s.sheet, b).px) << s.what << " " << a << " and " << b;
  }
}

TEST_F(CardSheets, SleevesCoverTheWholeCardTheyTurnInto) {
  // The face turns over into the sleeve at the same place and size, so a
  // sleeve must be the card's size, start at its corner and leave no hole.
  const SheetInfo* info = art().sheet_info(spr_card_backs);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->w, 78);
  EXPECT_EQ(info->h, 114);
  EXPECT_EQ(info->xorig, 0);
  EXPECT_EQ(info->yorig, 0);
  for (int id = 0; id < info->frames; ++id) {
    const Image& img = frame(spr_card_backs, id);
    for (int y = 6; y < 108; ++y)
      for (int x = 6; x < 72; ++x) ASSERT_EQ(alpha_of(img.at(x, y)), 255) << "sleeve " << id << " at (" << x << ", " << y << ")";
  }
}

TEST_F(CardSheets, APackTearsIntoItsTopAndItsBody) {
  for (int pack = 0; pack < 2; ++pack) {
    const Image& whole = frame(spr_booster_packs, 3 * pack);
    const Image& body = frame(spr_booster_packs, 3 * pack + 1);
    const Image& top = frame(spr_booster_packs, 3 * pack + 2);
    const Box wb = solid_box(whole), bb = solid_box(body), tb = solid_box(top);
    ASSERT_GT(tb.h(), 0) << "pack " << pack;
    // The top is a strip from the whole pack's top edge; the body lies below it.
    EXPECT_EQ(tb.y0, wb.y0) << "pack " << pack;
    EXPECT_LT(tb.h(), wb.h() / 3) << "pack " << pack;
    EXPECT_GT(bb.y0, tb.y0) << "pack " << pack;
    EXPECT_EQ(bb.y1, wb.y1) << "pack " << pack;
    // Together they give back the pack: nothing of it is lost in the tear.
    int missing = 0, total = 0;
    for (std::size_t i = 0; i < whole.px.size(); ++i) {
      if (alpha_of(whole.px[i]) < 128) continue;
      ++total;
      missing += alpha_of(body.px[i]) < 128 && alpha_of(top.px[i]) < 128;
    }
    EXPECT_LT(missing, total / 50) << "pack " << pack;
  }
}

}  // namespace
}  // namespace vpet
