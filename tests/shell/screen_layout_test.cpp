#include <gtest/gtest.h>

#include "shell/layout.h"

namespace vpet {
namespace {

TEST(ScreenLayout, FitsTheBaseAreaToTheDisplaysAspect) {
  struct Case {
    const char* name;
    double orientation;
    Display display;
    bool desktop;
    ScreenLayout want;
  };
  auto portrait = [](double w, double h, double oy) {
    ScreenLayout l;
    l.screen_layout = 1, l.view_w = w, l.view_h = h;
    const double ox = (w - 576) / 2;
    l.section3_x = ox + 3, l.section3_y = oy + 3;
    l.section1_x = ox, l.section1_y = oy + 79;
    l.section2_x = ox + 3, l.section2_y = oy + 619;
    l.fullscreen_x = ox, l.fullscreen_y = oy;
    return l;
  };
  auto landscape = [](double w, double h, double ox) {
    ScreenLayout l;
    l.screen_layout = 0, l.view_w = w, l.view_h = h;
    const double oy = (h - 576) / 2;
    l.section1_x = ox, l.section1_y = oy;
    l.section3_x = ox + 449, l.section3_y = oy + 3;
    l.section2_x = ox + 449, l.section2_y = oy + 171;
    l.fullscreen_x = ox, l.fullscreen_y = oy;
    return l;
  };
  for (const Case& k : {
           Case{"1080 x 1920 phone", 1, Display{1080, 1920, 1}, false, portrait(576, 1024, 0)},
           Case{"540 x 1200 phone", 3, Display{540, 1200, 3}, false, portrait(576, 1280, 128)},
           Case{"2048 x 1536 tablet", 0, Display{2048, 1536, 0}, false, landscape(1024, 768, 0)},
           Case{"1200 x 540 phone", 2, Display{1200, 540, 2}, false, landscape(1280, 576, 128)},
           Case{"desktop portrait", 1, Display{1920, 1080, 0}, true, portrait(576, 1152, 64)},
           Case{"desktop landscape", 0, Display{1920, 1080, 0}, true, landscape(1152, 576, 64)},
           // A display that reports no size is treated as the test display.
           Case{"no display size", 1, Display{0, 0, 1}, false, portrait(576, 1152, 64)},
       }) {
    SCOPED_TRACE(k.name);
    const ScreenLayout got = compute_screen_layout(k.orientation, k.display, k.desktop);
    EXPECT_EQ(got.screen_layout, k.want.screen_layout);
    EXPECT_EQ(got.view_w, k.want.view_w);
    EXPECT_EQ(got.view_h, k.want.view_h);
    EXPECT_EQ(got.section1_x, k.want.section1_x);
    EXPECT_EQ(got.section1_y, k.want.section1_y);
    EXPECT_EQ(got.section2_x, k.want.section2_x);
    EXPECT_EQ(got.section2_y, k.want.section2_y);
    EXPECT_EQ(got.section3_x, k.want.section3_x);
    EXPECT_EQ(got.section3_y, k.want.section3_y);
    EXPECT_EQ(got.fullscreen_x, k.want.fullscreen_x);
    EXPECT_EQ(got.fullscreen_y, k.want.fullscreen_y);
  }
}

}  // namespace
}  // namespace vpet
