/*
 * Checks the contact sheet, the picture that lays out a sheet's frames in a grid. The first two
 * tests add a sheet with a small painter callback to an empty catalogue, render it and probe
 * single pixels at positions worked out from the cell size plus a one-pixel gap. The last asks for
 * an id that was never added.
 */
#include "art/gallery.h"

#include <gtest/gtest.h>

#include "art/catalogue.h"
#include "art/paint.h"

namespace vpet {
namespace {

struct GridCase {
  int frames, w, h, cols, rows;
};

TEST(Gallery, ContactSheetFitsEveryFrameInAGridWithOnePixelGaps) {
  const GridCase cases[] = {
      {1, 5, 3, 1, 1}, {2, 4, 4, 2, 1}, {4, 3, 2, 2, 2}, {5, 3, 2, 3, 2}, {10, 2, 7, 4, 3}, {16, 1, 1, 4, 4},
  };
  for (const auto& c : cases) {
    ArtCatalogue art;
    art.add_sheet(3, sheet_info_full("grid", c.frames, c.w, c.h, 0, 0), [](Image& img, int) {
      paint::fill_rect(img, 0, 0, img.w, img.h, paint::rgb(255, 0, 0));
    });
    Image sheet = contact_sheet(art, 3);
    // Each cell is a frame plus one gap pixel, and a last gap closes the far edge: five 3x2 frames
    // in 3 columns and 2 rows give 3 * 4 + 1 = 13 by 2 * 3 + 1 = 7.
    EXPECT_EQ(sheet.w, c.cols * (c.w + 1) + 1) << c.frames << " frames";
    EXPECT_EQ(sheet.h, c.rows * (c.h + 1) + 1) << c.frames << " frames";
    // The last frame lands in its cell, and the gap before it is not painted over.
    int last = c.frames - 1;
    // With 10 frames of 2x7 in 4 columns, frame 9 sits in column 1, row 2, so its corner is at x =
    // 4, y = 17.
    int x = 1 + (last % c.cols) * (c.w + 1), y = 1 + (last / c.cols) * (c.h + 1);
    EXPECT_EQ(sheet.at(x, y), paint::rgb(255, 0, 0));
    EXPECT_EQ(sheet.at(x + c.w - 1, y + c.h - 1), paint::rgb(255, 0, 0));
    EXPECT_NE(sheet.at(x - 1, y), paint::rgb(255, 0, 0));
  }
}

TEST(Gallery, TransparencyShowsTheCheckerAndFramesKeepTheirOrder) {
  ArtCatalogue art;
  art.add_sheet(3, sheet_info_full("order", 2, 8, 8, 0, 0), [](Image& img, int frame) {
    if (frame == 1) img.set(0, 0, paint::rgb(0, 0, 255));
  });
  Image sheet = contact_sheet(art, 3);
  EXPECT_EQ(sheet.at(1 + 9, 1), paint::rgb(0, 0, 255));
  // Two checker squares of different shade inside the empty first frame.
  EXPECT_NE(sheet.at(1, 1), sheet.at(1 + 4, 1));
  EXPECT_EQ(paint::alpha_of(sheet.at(1, 1)), 255);
}

TEST(Gallery, UnknownSheetGivesOnePixel) {
  ArtCatalogue art;
  Image sheet = contact_sheet(art, 99);
  EXPECT_EQ(sheet.w, 1);
  EXPECT_EQ(sheet.h, 1);
}

}  // namespace
}  // namespace vpet
