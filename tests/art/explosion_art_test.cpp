#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

// The bursts of the battle field.
namespace vpet {
namespace {

using paint::alpha_of;

int opaque_count(const Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) >= 128; }));
}

// Distance from the middle to the farthest visible pixel.
double reach(const Image& img) {
  double r = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) > 0) r = std::max(r, std::hypot(x + 0.5 - img.w / 2.0, y + 0.5 - img.h / 2.0));
  return r;
}

// Frames are painted on first request, so a catalogue a test is cheap.
class ExplosionArt : public ::testing::Test {
 protected:
  const SheetInfo& info(int sheet) const { return *art_->sheet_info(sheet); }
  const Image& frame(int sheet, int f) const { return art_->sheet_frame(sheet, f); }
  std::unique_ptr<ArtCatalogue> art_ = make_game_art();
};

TEST_F(ExplosionArt, EachBurstIsCentredOnItsOriginAndSpreadsThenThinsOut) {
  for (int sheet : {spr_explosion_bullet, spr_explosion_clash, spr_explosion_large}) {
    SCOPED_TRACE(info(sheet).name);
    const SheetInfo& i = info(sheet);
    EXPECT_EQ(i.xorig * 2, i.w);
    EXPECT_EQ(i.yorig * 2, i.h);
    ASSERT_GE(i.frames, 6);
    for (int f = 1; f < i.frames; ++f) EXPECT_NE(frame(sheet, f - 1).px, frame(sheet, f).px) << "frame " << f;
    // It spreads from a small flash to most of its frame, and its last
    // frame shows less than its fullest.
    EXPECT_LT(reach(frame(sheet, 0)), reach(frame(sheet, i.frames / 2)));
    EXPECT_GT(reach(frame(sheet, i.frames / 2)), i.w * 0.3);
    int fullest = 0;
    for (int f = 0; f < i.frames; ++f) fullest = std::max(fullest, opaque_count(frame(sheet, f)));
    EXPECT_LT(opaque_count(frame(sheet, i.frames - 1)), fullest / 2);
  }
}

TEST_F(ExplosionArt, TheProjectilesBurstIsGreySoTheElementTintGivesItsColour) {
  for (int f = 0; f < info(spr_explosion_bullet).frames; ++f)
    for (Pixel p : frame(spr_explosion_bullet, f).px) {
      if (alpha_of(p) == 0) continue;
      EXPECT_LE(std::abs(paint::red_of(p) - paint::blue_of(p)), 12) << "frame " << f;
      EXPECT_LE(std::abs(paint::red_of(p) - paint::green_of(p)), 12) << "frame " << f;
      EXPECT_GE(paint::red_of(p), 150) << "frame " << f;  // light, so the tint stays bright
    }
}

TEST_F(ExplosionArt, TheProjectilesBurstFlingsMoreForwardThanBack) {
  // The battle mirrors it for projectiles flying the other way.
  const Image& img = frame(spr_explosion_bullet, 3);
  double right = 0, left = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const double dx = x + 0.5 - img.w / 2.0;
      if (alpha_of(img.at(x, y)) > 0) (dx > 0 ? right : left) += std::abs(dx);
    }
  EXPECT_GT(right, left);
}

}  // namespace
}  // namespace vpet
