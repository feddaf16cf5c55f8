// PNG files written whole and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sdl/png_file.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

// The six pixels hold red, green and blue alone, a half-transparent colour, a wholly clear one and
// white, so swapped channels or a lost alpha would show when the pixel vectors are compared.
TEST(Png, ImageRoundTripsWithItsAlpha) {
  TempDir dir;
  Image img(3, 2);
  img.set(0, 0, pixel_argb(255, 255, 0, 0));
  img.set(1, 0, pixel_argb(255, 0, 255, 0));
  img.set(2, 0, pixel_argb(255, 0, 0, 255));
  img.set(0, 1, pixel_argb(128, 10, 20, 30));
  img.set(1, 1, pixel_argb(0, 0, 0, 0));
  img.set(2, 1, pixel_argb(255, 255, 255, 255));
  std::string path = dir.file("a.png");
  ASSERT_TRUE(save_png(img, path));
  auto back = load_png(path);
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->w, 3);
  ASSERT_EQ(back->h, 2);
  EXPECT_EQ(back->px, img.px);
}

TEST(Png, ReplacesAnOldFileWholeAndLeavesNoTemporary) {
  TempDir dir;
  std::string path = dir.file("b.png");
  {
    // The stream lives in its own scope so that it is flushed and closed before save_png has to
    // replace the file.
    std::ofstream old(path);
    old << "not a png";
  }
  ASSERT_TRUE(save_png(Image(5, 4, pixel_argb(255, 1, 2, 3)), path));
  auto back = load_png(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->w, 5);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST(Png, FailuresAreReportedNotHidden) {
  TempDir dir;
  LogCapture log;
  EXPECT_FALSE(save_png(Image{}, dir.file("empty.png")));
  EXPECT_FALSE(save_png(Image(2, 2), dir.file("no/such/folder/x.png")));
  EXPECT_FALSE(load_png(dir.file("missing.png")).has_value());
  {
    std::ofstream junk(dir.file("junk.png"));
    junk << "junk";
  }
  EXPECT_FALSE(load_png(dir.file("junk.png")).has_value());
  // Four calls fail above, for an empty image, an absent folder, an absent file and junk contents,
  // and the exact total wants one log line from each.
  EXPECT_EQ(log.lines().size(), 4u);
}

}  // namespace
}  // namespace vpet::sdltest
