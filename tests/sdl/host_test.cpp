// The SDL host: which addresses open, the display and the window size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_host.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

TEST(SdlHost, OnlyHttpsAddressesReachTheOpener) {
  SdlRig rig;  // SDL up, for the display queries
  std::vector<std::string> opened;
  // The opener always succeeds, so the result of `open_url` depends only on the check of the
  // address. No window is needed for that.
  SdlHost host(nullptr, [&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The scheme is accepted in either case, but something must follow it. A space or line break,
  // even in front, is enough to refuse the address.
  struct Case {
    std::string url;
    bool opens;
  } cases[] = {
      {"https://example.org/app", true},
      {"HTTPS://example.org", true},
      {"http://x", false},
      {"file:///etc/passwd", false},
      {"", false},
      {"https://", false},
      {"javascript:alert(1)", false},
      {"https://a b", false},
      {"https://x\n--flag", false},
      {" https://x", false},
  };
  for (const Case& k : cases) {
    LogCapture log;
    opened.clear();
    EXPECT_EQ(host.open_url(k.url), k.opens) << k.url;
    EXPECT_EQ(opened.size(), k.opens ? 1u : 0u) << k.url;
    if (!k.opens) {
      EXPECT_GT(log.count("refused"), 0) << k.url;
      // A refused address can hold a line break itself, as one case does; it must not reach the
      // log as it is.
      for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << "one line each";
    }
  }
}

TEST(SdlHost, AFailedOpenIsReportedAsFailed) {
  SdlRig rig;
  SdlHost host(nullptr, [](const std::string&) { return false; });
  LogCapture log;
  EXPECT_FALSE(host.open_url("https://example.org"));
  EXPECT_GT(log.count("could not open"), 0);
}

TEST(SdlHost, DisplayOrientationFollowsItsShape) {
  SdlRig rig;
  Display d = rig.platform().host().display();
  EXPECT_GT(d.width, 0);
  EXPECT_GT(d.height, 0);
  // 1 means taller than wide; a square display counts as 0.
  EXPECT_EQ(d.orientation, d.height > d.width ? 1 : 0);
}

TEST(SdlHost, WindowSizeChangesAndBadSizesAreRefused) {
  SdlRig rig(100, 200);
  SdlHost& host = rig.platform().host();
  // Where a click lands in the view shows the window's size: in a 400 x 400
  // window the 100 x 200 view spans x 100..300 at scale 2.
  auto click_lands = [&](int x, int y) {
    // Takes the pending events, such as a resize, before the click. Press and release then go into
    // one step, so no button stays down for the next call, and the position can still be read
    // after the release.
    rig.poll();
    sdl::push_mouse_button(x, y, true);
    sdl::push_mouse_button(x, y, false);
    InputState s = rig.poll();
    return std::make_pair(s.touch[0].x, s.touch[0].y);
  };
  host.set_window_size(400, 400);
  // x is (300 - 100) / 2 = 100 and y is 400 / 2 = 200, the bottom right corner of the view.
  EXPECT_EQ(click_lands(300, 400), std::make_pair(100.0, 200.0));
  LogCapture log;
  host.set_window_size(0, 300);
  host.set_window_size(-4, -4);
  // One side that is too large is enough to refuse the size, even with a small other side.
  host.set_window_size(1 << 20, 10);
  EXPECT_EQ(log.count("refused"), 3);
  EXPECT_EQ(click_lands(300, 400), std::make_pair(100.0, 200.0)) << "the window kept its size";
}

struct WindowFitCase {
  const char* name;
  int w, h, screen_w, screen_h;
  int want_w, want_h;
};

class WindowFit : public ::testing::TestWithParam<WindowFitCase> {};

TEST_P(WindowFit, TheWindowFitsItsScreenKeepingItsShape) {
  const WindowFitCase& k = GetParam();
  const sdl::WindowSize got = sdl::fit_window(k.w, k.h, k.screen_w, k.screen_h);
  EXPECT_EQ(got.w, k.want_w);
  EXPECT_EQ(got.h, k.want_h);
}

// The expected heights stop at nine tenths of the screen: 900 gives 810, and the width follows as
// 576 * 810 / 1152 = 405. A height of 1280 gives exactly 1152, so nothing shrinks. On 1024 x 768
// the width is the limit instead, 972, and the height follows as half of it. A screen of 0 x 0
// leaves the size as asked.
INSTANTIATE_TEST_SUITE_P(Cases, WindowFit,
                         ::testing::Values(WindowFitCase{"landscape_on_1400_900", 1152, 576, 1400, 900, 1152, 576},
                                           WindowFitCase{"portrait_on_1400_900", 576, 1152, 1400, 900, 405, 810},
                                           WindowFitCase{"portrait_on_1920_1080", 576, 1152, 1920, 1080, 486, 972},
                                           WindowFitCase{"portrait_just_fits", 576, 1152, 1920, 1280, 576, 1152},
                                           WindowFitCase{"landscape_on_1024_768", 1152, 576, 1024, 768, 972, 486},
                                           WindowFitCase{"never_enlarged", 576, 1152, 2560, 1440, 576, 1152},
                                           WindowFitCase{"unknown_screen", 576, 1152, 0, 0, 576, 1152}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SdlHost, AWindowTooLargeForItsScreenIsShrunkAndCentred) {
  SdlRig rig;  // SDL up
  SDL_Window* window = SDL_CreateWindow("host test", 0, 0, 100, 100, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SdlHost host(window);
  SDL_Rect usable{0, 0, 0, 0};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable), 0);
  // Too large in both directions, so the window has to shrink whatever the display's size is.
  host.set_window_size(usable.w * 2, usable.h * 4);
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GetWindowPosition(window, &x, &y);
  const sdl::WindowSize want = sdl::fit_window(usable.w * 2, usable.h * 4, usable.w, usable.h);
  EXPECT_EQ(w, want.w);
  EXPECT_EQ(h, want.h);
  EXPECT_LE(h, usable.h);
  // The origin of the usable area is added because it need not be at 0, for example beside a
  // system bar.
  EXPECT_EQ(x, usable.x + (usable.w - w) / 2);
  EXPECT_EQ(y, usable.y + (usable.h - h) / 2);
  SDL_DestroyWindow(window);
}

}  // namespace
}  // namespace vpet::sdltest
