#include "art/catalogue.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace vpet {
namespace {

SheetInfo small_sheet(const std::string& name, int frames = 2) { return sheet_info_full(name, frames, 4, 3, 2, 3); }

TEST(ArtCatalogue, UnknownSheetHasNoInfoAndGivesOneTransparentPixelLoggedOnce) {
  LogCapture log;
  ArtCatalogue art;
  EXPECT_EQ(art.sheet_info(7), nullptr);
  const Image& a = art.sheet_frame(7, 0);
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
    img.set(frame, 0, 0xff00ff00u);
  });
  EXPECT_TRUE(painted.empty()) << "registering must not paint";
  const Image& f1 = art.sheet_frame(5, 1);
  const Image& again = art.sheet_frame(5, 1);
  EXPECT_EQ(&f1, &again);
  EXPECT_EQ(f1.at(1, 0), 0xff00ff00u);
  art.sheet_frame(5, 0);
  EXPECT_EQ(painted, (std::vector<int>{1, 0}));
  // A frame handed out stays valid while other frames are painted.
  EXPECT_EQ(f1.at(1, 0), 0xff00ff00u);
}

TEST(ArtCatalogue, FrameOutsideTheSheetGivesATransparentPixel) {
  LogCapture log;
  ArtCatalogue art;
  int calls = 0;
  art.add_sheet(5, small_sheet("test", 2), [&](Image&, int) { ++calls; });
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
  const BadSheet cases[] = {
      {"id zero", 0, small_sheet("zero")},
      {"negative id", -3, small_sheet("negative")},
      {"no frames", 9, sheet_info_full("none", 0, 4, 4, 0, 0)},
      {"no width", 9, sheet_info_full("flat", 1, 0, 4, 0, 0)},
      {"no height", 9, sheet_info_full("thin", 1, 4, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    LogCapture log;
    ArtCatalogue art;
    art.add_sheet(c.id, c.info, [](Image&, int) {});
    EXPECT_EQ(art.sheet_info(c.id), nullptr) << c.what;
    EXPECT_EQ(art.sheet_count(), 0) << c.what;
    EXPECT_EQ(log.lines().size(), 1u) << c.what;
  }
}

TEST(ArtCatalogue, KeepsTheFirstSheetWhenAnIdIsTakenTwice) {
  LogCapture log;
  ArtCatalogue art;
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
  EXPECT_EQ(img.px.size(), 12u);
  EXPECT_EQ(img.at(0, 0), 0u);
  EXPECT_TRUE(log.mentions("changed the frame size"));
}

TEST(ArtCatalogue, CountsOnePastTheHighestIdAndListsIdsInOrder) {
  ArtCatalogue art;
  EXPECT_EQ(art.sheet_count(), 0);
  art.add_sheet(40, small_sheet("b"), nullptr);
  art.add_sheet(3, small_sheet("a"), nullptr);
  EXPECT_EQ(art.sheet_count(), 41);
  EXPECT_EQ(art.sheet_ids(), (std::vector<int>{3, 40}));
  EXPECT_EQ(art.sheet_info(20), nullptr);
}

TEST(ArtCatalogue, RemembersFramesDeclaredBlank) {
  LogCapture log;
  ArtCatalogue art;
  art.add_sheet(5, small_sheet("holes", 3), nullptr);
  art.declare_blank_frames(5, {2});
  art.declare_blank_frames(6, {0});
  EXPECT_TRUE(art.is_blank_frame(5, 2));
  EXPECT_FALSE(art.is_blank_frame(5, 1));
  EXPECT_FALSE(art.is_blank_frame(6, 0));
  EXPECT_TRUE(log.mentions("unknown sheet 6"));
}

}  // namespace
}  // namespace vpet
