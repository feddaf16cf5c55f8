/*
 * Registers small sheets in an ArtCatalogue and checks what it hands back, when it paints and what
 * it refuses. Each test builds its own catalogue, so sheet ids can repeat from test to test. The
 * painters are lambdas that count their calls or leave a mark in the frame, which shows when they
 * ran and for which frame. Where a test reads the log, its LogCapture is built first, so that it
 * is in place before the catalogue is used.
 */
#include "art/catalogue.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace vpet {
namespace {

// Width 4 and height 3 differ, so a mix-up of the two shows in the size checks.
SheetInfo small_sheet(const std::string& name, int frames = 2) { return sheet_info_full(name, frames, 4, 3, 2, 3); }

TEST(ArtCatalogue, UnknownSheetHasNoInfoAndGivesOneTransparentPixelLoggedOnce) {
  LogCapture log;
  ArtCatalogue art;
  EXPECT_EQ(art.sheet_info(7), nullptr);
  const Image& a = art.sheet_frame(7, 0);
  // Another frame number of the same missing sheet: the address check below proves that both
  // requests share one fallback image.
  const Image& b = art.sheet_frame(7, 3);
  EXPECT_EQ(a.w, 1);
  EXPECT_EQ(a.h, 1);
  EXPECT_EQ(a.at(0, 0), 0u);
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ArtCatalogue, PaintsAFrameOnFirstRequestOnlyAndKeepsIt) {
  ArtCatalogue art;
  std::vector<int> painted;
  art.add_sheet(5, small_sheet("test"), [&](Image& img, int frame) {
    painted.push_back(frame);
    EXPECT_EQ(img.w, 4);
    EXPECT_EQ(img.h, 3);
    for (Pixel p : img.px) EXPECT_EQ(p, 0u) << "a painter must get a cleared frame";
    // The mark's column is the frame number, so a pixel at (1, 0) proves that the painter was told
    // to paint frame 1.
    img.set(frame, 0, 0xff00ff00u);
  });
  EXPECT_TRUE(painted.empty()) << "registering must not paint";
  const Image& f1 = art.sheet_frame(5, 1);
  const Image& again = art.sheet_frame(5, 1);
  EXPECT_EQ(&f1, &again);
  EXPECT_EQ(f1.at(1, 0), 0xff00ff00u);
  art.sheet_frame(5, 0);
  // Frame 1 was asked for twice but appears once, and before frame 0: painting follows the order
  // of requests, not the frame numbers.
  EXPECT_EQ(painted, (std::vector<int>{1, 0}));
  // A frame handed out stays valid while other frames are painted.
  EXPECT_EQ(f1.at(1, 0), 0xff00ff00u);
}

TEST(ArtCatalogue, FrameOutsideTheSheetGivesATransparentPixel) {
  LogCapture log;
  ArtCatalogue art;
  int calls = 0;
  art.add_sheet(5, small_sheet("test", 2), [&](Image&, int) { ++calls; });
  // With two frames the valid numbers are 0 and 1, so 2 is the first one past the end.
  for (int frame : {-1, 2, 1000}) {
    const Image& img = art.sheet_frame(5, frame);
    EXPECT_EQ(img.w, 1) << frame;
    EXPECT_EQ(img.at(0, 0), 0u) << frame;
  }
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(log.mentions("outside sheet test"));
}

struct BadSheet {
  const char* what;
  int id;
  SheetInfo info;
};

TEST(ArtCatalogue, RefusesBadRegistrationsWithALogLine) {
  // Each row breaks a single rule and keeps the rest valid, so a failure points to the check that
  // let it through.
  const BadSheet cases[] = {
      {"id zero", 0, small_sheet("zero")},
      {"negative id", -3, small_sheet("negative")},
      {"no frames", 9, sheet_info_full("none", 0, 4, 4, 0, 0)},
      {"no width", 9, sheet_info_full("flat", 1, 0, 4, 0, 0)},
      {"no height", 9, sheet_info_full("thin", 1, 4, 0, 0, 0)},
      {"density zero", 9, sheet_info_full("coarse", 1, 4, 4, 0, 0, 0)},
      {"density past the densest", 9, sheet_info_full("dense", 1, 4, 4, 0, 0, max_sheet_density + 1)},
  };
  for (const auto& c : cases) {
    // A fresh log and catalogue for each case keep the counts of one line and no sheets from
    // mixing with earlier cases.
    LogCapture log;
    ArtCatalogue art;
    art.add_sheet(c.id, c.info, [](Image&, int) {});
    EXPECT_EQ(art.sheet_info(c.id), nullptr) << c.what;
    EXPECT_EQ(art.sheet_count(), 0) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
  }
}

TEST(ArtCatalogue, AFinerSheetPaintsItsUnitsTimesItsDensityInTexels) {
  for (int density : {1, 6, max_sheet_density}) {
    ArtCatalogue art;
    int got_w = 0, got_h = 0;
    art.add_sheet(5, sheet_info_full("fine", 2, 4, 3, 2, 3, density), [&](Image& img, int) {
      got_w = img.w, got_h = img.h;
      img.set(img.w - 1, img.h - 1, 0xff00ff00u);
    });
    const SheetInfo* info = art.sheet_info(5);
    ASSERT_NE(info, nullptr) << density;
    // Sizes, origin and box stay in units.
    EXPECT_EQ(info->w, 4);
    EXPECT_EQ(info->h, 3);
    EXPECT_EQ(info->xorig, 2);
    EXPECT_EQ(info->bbox_right, 3);
    EXPECT_EQ(info->density, density);
    const Image& img = art.sheet_frame(5, 1);
    // At density 6 the 4 x 3 units become 24 x 18 texels, with the last texel at (23, 17), while
    // bbox_right stays 3.
    EXPECT_EQ(got_w, 4 * density);
    EXPECT_EQ(got_h, 3 * density);
    EXPECT_EQ(img.w, 4 * density);
    EXPECT_EQ(img.at(4 * density - 1, 3 * density - 1), 0xff00ff00u);
  }
}

TEST(ArtCatalogue, KeepsTheFirstSheetWhenAnIdIsTakenTwice) {
  LogCapture log;
  ArtCatalogue art;
  // The two painters write different values, so the pixel read back tells whose painter was kept
  // along with the name.
  art.add_sheet(5, small_sheet("first"), [](Image& img, int) { img.set(0, 0, 1u << 24); });
  art.add_sheet(5, small_sheet("second"), [](Image& img, int) { img.set(0, 0, 2u << 24); });
  ASSERT_NE(art.sheet_info(5), nullptr);
  EXPECT_EQ(art.sheet_info(5)->name, "first");
  EXPECT_EQ(art.sheet_frame(5, 0).at(0, 0), 1u << 24);
  EXPECT_TRUE(log.mentions("already used by first"));
}

TEST(ArtCatalogue, ClampsABoundingBoxIntoTheFrame) {
  LogCapture log;
  ArtCatalogue art;
  SheetInfo info = small_sheet("box");
  info.bbox_left = -2;
  info.bbox_top = 1;
  info.bbox_right = 9;
  info.bbox_bottom = 3;
  art.add_sheet(5, info, nullptr);
  const SheetInfo* got = art.sheet_info(5);
  ASSERT_NE(got, nullptr);
  // Columns run 0 to 3 and rows 0 to 2: left -2 becomes 0, right 9 becomes 3, bottom 3 becomes 2,
  // and top 1 already fits. Three edges move, yet one line is logged.
  EXPECT_EQ(got->bbox_left, 0);
  EXPECT_EQ(got->bbox_top, 1);
  EXPECT_EQ(got->bbox_right, 3);
  EXPECT_EQ(got->bbox_bottom, 2);
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(ArtCatalogue, APainterThatResizesItsFrameLeavesItBlankAtTheSheetSize) {
  LogCapture log;
  ArtCatalogue art;
  art.add_sheet(5, small_sheet("greedy"), [](Image& img, int) { img = Image(64, 64, 0xffffffffu); });
  const Image& img = art.sheet_frame(5, 0);
  EXPECT_EQ(img.w, 4);
  EXPECT_EQ(img.h, 3);
  // The count is 4 x 3, not 64 x 64, and the clear pixel below shows that the painter's white is
  // dropped too.
  EXPECT_EQ(img.px.size(), 12u);
  EXPECT_EQ(img.at(0, 0), 0u);
  EXPECT_TRUE(log.mentions("changed the frame size"));
}

TEST(ArtCatalogue, CountsOnePastTheHighestIdAndListsIdsInOrder) {
  ArtCatalogue art;
  EXPECT_EQ(art.sheet_count(), 0);
  art.add_sheet(40, small_sheet("b"), nullptr);
  art.add_sheet(3, small_sheet("a"), nullptr);
  // Two sheets are held, but the count is 40 + 1. A loop from 0 up to it meets gaps such as 20,
  // where the info is null.
  EXPECT_EQ(art.sheet_count(), 41);
  EXPECT_EQ(art.sheet_ids(), (std::vector<int>{3, 40}));
  EXPECT_EQ(art.sheet_info(20), nullptr);
}

TEST(ArtCatalogue, RemembersFramesDeclaredBlank) {
  LogCapture log;
  ArtCatalogue art;
  art.add_sheet(5, small_sheet("holes", 3), nullptr);
  art.declare_blank_frames(5, {2});
  // Sheet 6 was never added, so its declaration is logged and not remembered.
  art.declare_blank_frames(6, {0});
  EXPECT_TRUE(art.is_blank_frame(5, 2));
  EXPECT_FALSE(art.is_blank_frame(5, 1));
  EXPECT_FALSE(art.is_blank_frame(6, 0));
  EXPECT_TRUE(log.mentions("unknown sheet 6"));
}

}  // namespace
}  // namespace vpet
