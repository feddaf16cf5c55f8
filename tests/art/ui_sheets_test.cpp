#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/sheet_ids.h"

namespace vpet {
namespace {

using paint::alpha_of;

constexpr int ui_device_role = 2;  // painted with the device, not here
constexpr int look_default = 0, look_dark = 1;

class UiSheets : public ::testing::Test {
 protected:
  const ArtCatalogue& art() const { return *art_; }
  const SheetInfo& info(int role, int look) const { return *art_->sheet_info(ui_theme_sheet(role, look)); }
  const Image& frame(int role, int look, int f) const { return art_->sheet_frame(ui_theme_sheet(role, look), f); }
  bool solid(int role, int look, int f, int x, int y) const { return alpha_of(frame(role, look, f).at(x, y)) >= 128; }

 private:
  std::unique_ptr<ArtCatalogue> art_ = make_game_art();
};

TEST_F(UiSheets, BothLooksOfARoleHaveTheSameFrames) {
  // Switching the look must never ask for a frame the other look lacks.
  for (int role = 0; role < spr_ui_role_count; ++role) {
    if (role == ui_device_role) continue;
    ASSERT_TRUE(art().has_sheet(ui_theme_sheet(role, look_default))) << "role " << role;
    ASSERT_TRUE(art().has_sheet(ui_theme_sheet(role, look_dark))) << "role " << role;
    EXPECT_EQ(info(role, look_default).frames, info(role, look_dark).frames) << "role " << role;
  }
}

TEST_F(UiSheets, ButtonsShowNormalHoverAndPressedApartAndTheirOverlayIsFaint) {
  const int buttons[] = {0, 8, 9, 12};  // menu, small, secondary, wide
  for (int role : buttons)
    for (int look : {look_default, look_dark}) {
      const SheetInfo& s = info(role, look);
      ASSERT_GE(s.frames, 3) << "role " << role;
      // The label is centred on the box, which the button is drawn by.
      EXPECT_EQ(s.xorig, s.w / 2) << "role " << role;
      EXPECT_EQ(s.yorig, s.h / 2) << "role " << role;
      for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
          EXPECT_NE(frame(role, look, a).px, frame(role, look, b).px) << "role " << role << " look " << look;
      if (s.frames > 3) {
        // The overlay is drawn over label and icon; it must not hide them.
        for (Pixel p : frame(role, look, 3).px) ASSERT_LT(alpha_of(p), 160) << "role " << role << " look " << look;
      }
    }
}

double luminance(Pixel p) { return 0.3 * paint::red_of(p) + 0.59 * paint::green_of(p) + 0.11 * paint::blue_of(p); }

TEST_F(UiSheets, ButtonsStandOnALowerLipAndSinkOntoItWhenPressed) {
  const int buttons[] = {0, 8, 9, 12};
  for (int role : buttons)
    for (int look : {look_default, look_dark}) {
      const SheetInfo& s = info(role, look);
      const int cx = s.w / 2;
      for (int f : {0, 1}) {
        // The lip, just above the foot's outline, is darker than the face.
        const Image& img = frame(role, look, f);
        EXPECT_LT(luminance(img.at(cx, s.h - 5)), luminance(img.at(cx, s.h / 2)) - 10) << "role " << role << " look " << look;
        EXPECT_GE(paint::alpha_of(img.at(cx, 1)), 128) << "role " << role << " look " << look << " frame " << f;
      }
      // Pressed, the face sinks: its top edge is lower than when raised.
      EXPECT_EQ(paint::alpha_of(frame(role, look, 2).at(cx, 1)), 0) << "role " << role << " look " << look;
    }
}

TEST_F(UiSheets, PanelsShadeTheirInsideUnderTheFrameAndCarryTheirLooksPattern) {
  for (int role : {1, 3})
    for (int look : {look_default, look_dark}) {
      const Image& bg = frame(role, look, 0);
      const int x = bg.w / 2 + 3;
      // Just inside the frame's top the fill lies in its shadow.
      EXPECT_LT(luminance(bg.at(x, 12)), luminance(bg.at(x, 40))) << "role " << role << " look " << look;
      // A faint pattern: a patch of one band of the fill is not one flat
      // colour, but holds only a few.
      std::set<Pixel> patch;
      for (int j = 44; j < 84; ++j)
        for (int i = 100; i < 148; ++i) patch.insert(bg.at(i, j));
      EXPECT_GE(patch.size(), 2u) << "role " << role << " look " << look;
      EXPECT_LE(patch.size(), 6u) << "role " << role << " look " << look << ": the pattern is loud";
    }
  // The looks differ in more than colour: one frame's corners are round,
  // the other's cut, so their outlines do not lie on the same pixels.
  const Image &a = frame(1, look_default, 1), &b = frame(1, look_dark, 1);
  int differ = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x) differ += (paint::alpha_of(a.at(x, y)) >= 128) != (paint::alpha_of(b.at(x, y)) >= 128);
  EXPECT_GT(differ, 20);
}

// The smallest sizes the bar drawing cuts its parts from.
struct BarArt {
  int role, look, w, h;
  int x0, y0, x1, y1;  // where the bar itself lies in the art: must be opaque
  const char* what;
};

TEST_F(UiSheets, BarFillsHoldEveryPartTheBarsCutFromThem) {
  const BarArt bars[] = {
      {5, look_default, 276, 18, 0, 0, 276, 18, "horizontal fill"},
      {5, look_dark, 26 + 276, 79, 26, 30, 26 + 276, 48, "horizontal fill with glow"},
      {6, look_default, 14, 272, 0, 0, 14, 272, "vertical fill"},
      {6, look_dark, 79, 26 + 272 + 26, 34, 26, 48, 298, "vertical fill with glow"},
  };
  for (const BarArt& b : bars) {
    const SheetInfo& s = info(b.role, b.look);
    EXPECT_GE(s.w, b.w) << b.what;
    EXPECT_GE(s.h, b.h) << b.what;
    const Image& img = frame(b.role, b.look, 0);
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) {
        // Drawn opaque and tinted: a hole or a colour would show in every bar.
        const Pixel p = img.at(x, y);
        ASSERT_EQ(alpha_of(p), 255) << b.what << " at (" << x << ", " << y << ")";
        ASSERT_TRUE(paint::red_of(p) == paint::green_of(p) && paint::green_of(p) == paint::blue_of(p)) << b.what;
      }
  }
}

TEST_F(UiSheets, BarFrameRingsTheFillAndLetsItShow) {
  for (int look : {look_default, look_dark}) {
    const SheetInfo& s = info(7, look);
    // The fill lands at the frame's drawing position, 276 x 18 from there.
    for (int y = 1; y < 17; ++y)
      for (int x = 1; x < 275; ++x) ASSERT_FALSE(solid(7, look, 0, s.xorig + x, s.yorig + y)) << "look " << look;
    for (int x = 0; x < 276; x += 25) {
      EXPECT_TRUE(solid(7, look, 0, s.xorig + x, s.yorig - 2)) << "no frame above the fill at " << x;
      EXPECT_TRUE(solid(7, look, 0, s.xorig + x, s.yorig + 19)) << "no frame below the fill at " << x;
    }
  }
}

TEST_F(UiSheets, GraphFrameBacksTheGraphAndLeavesTheBarClear) {
  for (int look : {look_default, look_dark}) {
    const SheetInfo& s = info(4, look);
    // The graph (275 x 100) ends 6 above the bar's position and starts 1 left of it.
    const int gx = s.xorig - 1, gy = s.yorig - 106;
    ASSERT_GE(gx, 0);
    ASSERT_GE(gy, 0);
    const Image& img = frame(4, look, 0);
    for (int y = gy + 2; y < gy + 98; y += 7)
      for (int x = gx + 2; x < gx + 273; x += 9) EXPECT_GT(alpha_of(img.at(x, y)), 0) << "no backdrop at " << x << ", " << y;
    for (int y = s.yorig; y < s.yorig + 18; ++y)
      for (int x = s.xorig; x < s.xorig + 276; ++x) ASSERT_EQ(alpha_of(img.at(x, y)), 0) << "covers the bar at " << x << ", " << y;
  }
}

TEST_F(UiSheets, PanelOverlayFramesTheMenuWithoutHidingIt) {
  for (int role : {1, 3})
    for (int look : {look_default, look_dark}) {
      const SheetInfo& s = info(role, look);
      ASSERT_EQ(s.frames, 2);
      EXPECT_TRUE(solid(role, look, 0, s.w / 2, s.h / 2)) << "role " << role << ": the background has a hole";
      EXPECT_FALSE(solid(role, look, 1, s.w / 2, s.h / 2)) << "role " << role << ": the overlay hides the menu";
      EXPECT_TRUE(solid(role, look, 1, 1, s.h / 2)) << "role " << role << ": the overlay has no frame";
    }
}

TEST_F(UiSheets, SlotTilesFitTheirCellsAndHaveEveryFrameTheStripDraws) {
  // Cells are 80 apart; the default look draws its tile 10 into the cell.
  const int room[2] = {70, 80};
  for (int look : {look_default, look_dark}) {
    const SheetInfo& s = info(11, look);
    EXPECT_EQ(s.frames, 7);
    EXPECT_LE(s.w, room[look]) << "look " << look;
    EXPECT_LE(s.h, 71) << "look " << look;
    EXPECT_GE(info(10, look).w, 7 * 80) << "the strip is shorter than its seven slots";
  }
}

}  // namespace
}  // namespace vpet
