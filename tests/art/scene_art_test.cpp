#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

// The sheets of the pet's scene: foods, environments, the device and what
// the scene draws over the pet.
namespace vpet {
namespace {

using paint::alpha_of;

int opaque_count(const Image& img) {
  return int(std::count_if(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) >= 128; }));
}

int lowest_row(const Image& img) {
  for (int y = img.h - 1; y >= 0; --y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) > 0) return y;
  return -1;
}

double mean_luminance(const Image& img) {
  double sum = 0;
  for (Pixel p : img.px) sum += 0.3 * paint::red_of(p) + 0.59 * paint::green_of(p) + 0.11 * paint::blue_of(p);
  return sum / double(img.px.size());
}

class SceneArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { art = make_game_art().release(); }
  static void TearDownTestSuite() {
    delete art;
    art = nullptr;
  }
  static ArtCatalogue* art;
  const SheetInfo& info(int sheet) const { return *art->sheet_info(sheet); }
  const Image& frame(int sheet, int f) const { return art->sheet_frame(sheet, f); }
};
ArtCatalogue* SceneArt::art = nullptr;

TEST_F(SceneArt, EveryBiteTakesSomethingAwayAndTheLastLeavesSomething) {
  ASSERT_EQ(info(spr_foods).frames, 4 * art_rows::food_count);
  for (int food = 0; food < art_rows::food_count; ++food) {
    for (int b = 1; b < 4; ++b) {
      const Image &before = frame(spr_foods, 4 * food + b - 1), &after = frame(spr_foods, 4 * food + b);
      EXPECT_NE(before.px, after.px) << "food " << food << " bite " << b << " changes nothing";
      EXPECT_LE(opaque_count(after), opaque_count(before)) << "food " << food << " grows at bite " << b;
    }
    EXPECT_GT(opaque_count(frame(spr_foods, 4 * food + 3)), 10) << "food " << food << " is gone before its last bite";
  }
}

TEST_F(SceneArt, FoodRestsOnTheFloorFourPixelsBelowItsOrigin) {
  // The scene draws a resting piece 28 pixels (four at scale 7) above the
  // floor line; item boxes centre it on its origin.
  const SheetInfo& s = info(spr_foods);
  EXPECT_EQ(s.xorig, s.w / 2);
  EXPECT_EQ(s.yorig, s.h / 2);
  for (int f = 0; f < s.frames; f += 4) {
    const Image& img = frame(spr_foods, f);
    EXPECT_EQ(lowest_row(img) + 1, s.yorig + 4) << "food " << f / 4;
    // Nothing but the outline on the top row: the picture is not cut.
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, 0))) { EXPECT_EQ(img.at(x, 0), paint::pal::ink) << "food " << f / 4 << " is cut at the top"; }
  }
}

TEST_F(SceneArt, NoTwoFoodsLookTheSame) {
  for (int a = 0; a < art_rows::food_count; ++a)
    for (int b = a + 1; b < art_rows::food_count; ++b)
      EXPECT_NE(frame(spr_foods, 4 * a).px, frame(spr_foods, 4 * b).px) << "foods " << a << " and " << b;
}

TEST_F(SceneArt, EnvironmentsCoverTheWholeSceneAndDifferFromEachOther) {
  for (int sheet : {spr_wallpapers, spr_wallpaper_shop}) {
    ASSERT_EQ(info(sheet).frames, art_rows::wallpaper_count);
    for (int id = 0; id < art_rows::wallpaper_count; ++id) {
      const Image& img = frame(sheet, id);
      EXPECT_TRUE(std::all_of(img.px.begin(), img.px.end(), [](Pixel p) { return alpha_of(p) == 255; }))
          << info(sheet).name << " " << id << " leaves holes in the scene";
      for (int other = 0; other < id; ++other) EXPECT_NE(img.px, frame(sheet, other).px) << "environments " << other << " and " << id;
    }
  }
}

TEST_F(SceneArt, DarkEnvironmentsAreDarkerThanTheBrightOnes) {
  // Over dark environments the scene turns its emotes white, so they must
  // be dark; the bright ones carry black emotes.
  double darkest_bright = 255, brightest_dark = 0;
  for (int id = 0; id < art_rows::wallpaper_count; ++id) {
    const auto& w = art_rows::wallpapers[std::size_t(id)];
    const double lum = mean_luminance(frame(spr_wallpaper_shop, id));
    const bool dark = w.element_first == 5 || w.element_second == 5;
    if (dark) brightest_dark = std::max(brightest_dark, lum);
    else if (id != 14 && id != 18) darkest_bright = std::min(darkest_bright, lum);
  }
  EXPECT_LT(brightest_dark + 20, darkest_bright);
}

TEST_F(SceneArt, DeviceShellLetsTheButtonsAndTheSceneShowThrough) {
  for (int sheet : {spr_ui_device_default, spr_ui_device_dark}) {
    ASSERT_EQ(info(sheet).frames, 3);
    const Image &body = frame(sheet, 0), &shell = frame(sheet, 1), &overlay = frame(sheet, 2);
    for (const auto& b : art_rows::device_buttons) {
      const int cx = (b.x1 + b.x2) / 2, cy = (b.y1 + b.y2) / 2;
      EXPECT_EQ(alpha_of(body.at(cx, cy)), 255) << info(sheet).name << " has no button at " << cx << "," << cy;
      EXPECT_EQ(alpha_of(shell.at(cx, cy)), 0) << info(sheet).name << " shell covers the button at " << cx << "," << cy;
      // The overlay is drawn after the icons.
      EXPECT_EQ(alpha_of(overlay.at(cx, cy)), 0) << info(sheet).name << " overlay covers the button at " << cx << "," << cy;
    }
    const int sx = art_rows::device_scene_x + art_rows::device_scene_w / 2, sy = art_rows::device_scene_y + art_rows::device_scene_h / 2;
    EXPECT_EQ(alpha_of(shell.at(sx, sy)), 0);
    EXPECT_LT(alpha_of(overlay.at(sx, sy)), 64) << "the overlay hides the scene";
  }
}

TEST_F(SceneArt, DeviceShellIsGreySoTheTintGivesItsColour) {
  for (int sheet : {spr_ui_device_default, spr_ui_device_dark}) {
    int opaque = 0;
    for (Pixel p : frame(sheet, 1).px) {
      if (alpha_of(p) == 0) continue;
      ++opaque;
      const int r = paint::red_of(p), g = paint::green_of(p), b = paint::blue_of(p);
      ASSERT_LE(std::max({std::abs(r - g), std::abs(g - b), std::abs(r - b)}), 16) << info(sheet).name;
    }
    EXPECT_GT(opaque, 20000) << info(sheet).name << " has hardly any shell to tint";
  }
  EXPECT_GT(mean_luminance(frame(spr_ui_device_default, 1)), mean_luminance(frame(spr_ui_device_dark, 1)));
}

double luminance(Pixel p) { return 0.3 * paint::red_of(p) + 0.59 * paint::green_of(p) + 0.11 * paint::blue_of(p); }

TEST_F(SceneArt, DeviceButtonsAreCapsRaisedOutOfSunkWellsAndThePlateIsLitFromAbove) {
  for (int sheet : {spr_ui_device_default, spr_ui_device_dark}) {
    const Image &body = frame(sheet, 0), &plate = frame(sheet, 1);
    for (const auto& b : art_rows::device_buttons) {
      const int cy = (b.y1 + b.y2) / 2;
      // The cap's top is brighter than the floor of the well round it, and
      // its side (the foot of the cap) darker than its top.
      EXPECT_GT(luminance(body.at((b.x1 + b.x2) / 2, b.y1 + 20)), luminance(body.at(b.x1 - 3, cy)) + 30)
          << info(sheet).name << " button at " << b.x1;
      EXPECT_GT(luminance(body.at((b.x1 + b.x2) / 2, b.y1 + 20)), luminance(body.at((b.x1 + b.x2) / 2, b.y2 - 3)))
          << info(sheet).name << " button at " << b.x1;
    }
    // The plate's upper edge catches the light, its lower edge is in shade.
    const int mid_x = 290;
    int top = 0, bottom = plate.h - 1;
    while (top < plate.h && paint::alpha_of(plate.at(mid_x, top)) == 0) ++top;
    while (bottom > 0 && paint::alpha_of(plate.at(mid_x, bottom)) == 0) --bottom;
    ASSERT_LT(top + 2, bottom) << info(sheet).name;
    EXPECT_GT(luminance(plate.at(mid_x, top + 1)), luminance(plate.at(mid_x, bottom - 1)) + 20) << info(sheet).name;
  }
}

TEST_F(SceneArt, EmotesAreWhiteShapesTheSceneTints) {
  ASSERT_EQ(info(spr_emotes).frames, 28);
  for (int f = 0; f < 28; ++f) {
    const Image& img = frame(spr_emotes, f);
    EXPECT_GT(opaque_count(img), 8) << "emote " << f;
    for (Pixel p : img.px)
      if (alpha_of(p)) { ASSERT_EQ(p & 0x00ffffffu, 0x00ffffffu) << "emote " << f << " is not white"; }
  }
  // Each emote blinks between its two frames.
  for (int f = 0; f < 28; f += 2) EXPECT_NE(frame(spr_emotes, f).px, frame(spr_emotes, f + 1).px) << "emote " << f;
}

// Where an emote's weight lies across the frame, 0 left .. 1 right.
double centre_of_mass_x(const Image& img) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y))) sum += x + 0.5, ++n;
  return n ? sum / n / img.w : 0.5;
}

TEST_F(SceneArt, SleepRisesAwayFromThePetOnEitherSide) {
  // Frames 0 and 1 sit right of the pet, 2 and 3 left of it: the letters
  // climb away from the pet, and are never mirrored into backward letters.
  for (int f : {0, 1}) EXPECT_GT(centre_of_mass_x(frame(spr_emotes, f)), 0.5) << "frame " << f;
  for (int f : {2, 3}) EXPECT_LT(centre_of_mass_x(frame(spr_emotes, f)), 0.5) << "frame " << f;
}

TEST_F(SceneArt, DroppingsAndBroomStandOnTheFloor) {
  const SheetInfo& d = info(spr_droppings);
  ASSERT_EQ(d.frames, 4);
  EXPECT_EQ(d.yorig, d.h);
  for (int f = 0; f < 4; ++f) EXPECT_EQ(lowest_row(frame(spr_droppings, f)), d.h - 1) << "dropping frame " << f;
  EXPECT_NE(frame(spr_droppings, 0).px, frame(spr_droppings, 1).px);
  EXPECT_NE(frame(spr_droppings, 2).px, frame(spr_droppings, 3).px);
  EXPECT_NE(frame(spr_droppings, 0).px, frame(spr_droppings, 2).px);
  // The broom pushes the droppings to its left: its front edge is its origin.
  const SheetInfo& b = info(spr_broom);
  const Image& broom = frame(spr_broom, 0);
  int left = broom.w;
  for (int y = 0; y < broom.h; ++y)
    for (int x = 0; x < broom.w; ++x)
      if (alpha_of(broom.at(x, y))) left = std::min(left, x);
  EXPECT_LE(std::abs(left - b.xorig), 1);
  EXPECT_EQ(lowest_row(broom), b.yorig - 1);
}

TEST_F(SceneArt, GlowsAndShadowsFadeFromTheirMiddle) {
  for (int sheet : {spr_shadow, spr_glow, spr_halo, spr_clock_backdrop}) {
    const Image& img = frame(sheet, 0);
    const SheetInfo& s = info(sheet);
    EXPECT_GT(alpha_of(img.at(s.xorig, s.yorig)), 0) << s.name;
    for (auto [x, y] : {std::pair{0, 0}, {s.w - 1, 0}, {0, s.h - 1}, {s.w - 1, s.h - 1}}) EXPECT_EQ(alpha_of(img.at(x, y)), 0) << s.name;
    // Half way to the rim it is fainter than in the middle (the halo is a
    // ring instead, bright around the icon it frames).
    const int middle = alpha_of(img.at(s.xorig, s.yorig)), half_way = alpha_of(img.at(s.xorig + s.w * 3 / 8, s.yorig));
    if (sheet == spr_halo)
      EXPECT_GT(half_way, middle) << s.name;
    else
      EXPECT_GE(middle, half_way) << s.name;
  }
}

TEST_F(SceneArt, DeviceButtonIconsAreDistinctAndCentred) {
  const SheetInfo& s = info(spr_device_icons);
  ASSERT_GE(s.frames, 8);
  EXPECT_EQ(s.xorig, s.w / 2);
  EXPECT_EQ(s.yorig, s.h / 2);
  for (int a = 0; a < s.frames; ++a)
    for (int b = a + 1; b < s.frames; ++b) EXPECT_NE(frame(spr_device_icons, a).px, frame(spr_device_icons, b).px) << a << ", " << b;
}

}  // namespace
}  // namespace vpet
