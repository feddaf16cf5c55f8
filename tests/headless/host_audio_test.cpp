#include <gtest/gtest.h>

#include <cmath>

#include "platform/headless/fixed_host.h"
#include "platform/headless/recording_audio.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

struct UrlCase {
  const char* url;
  bool opens;
};

class FixedHostUrls : public ::testing::TestWithParam<UrlCase> {};

// An address lands in exactly one list, and only a refusal writes a log line.
TEST_P(FixedHostUrls, OnlyHttpsAddressesOpen) {
  LogCapture log;
  FixedHost h;
  EXPECT_EQ(h.open_url(GetParam().url), GetParam().opens);
  EXPECT_EQ(h.opened_urls().size(), GetParam().opens ? 1u : 0u);
  EXPECT_EQ(h.refused_urls().size(), GetParam().opens ? 0u : 1u);
  EXPECT_EQ(log.lines().size(), GetParam().opens ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedHostUrls,
                         ::testing::Values(UrlCase{"https://example.org/app", true},
                                           UrlCase{"HTTPS://example.org", true}, UrlCase{"http://x", false},
                                           UrlCase{"file:///etc/passwd", false}, UrlCase{"https://", false},
                                           UrlCase{"https:///etc", false}, UrlCase{"https://a b", false},
                                           UrlCase{"https://a\nb", false}, UrlCase{" https://a", false},
                                           UrlCase{"javascript:alert(1)", false}, UrlCase{"", false}),
    [](const auto& info) { return vpet::test::indexed_case_name(info.index, info.param.url); });

TEST(FixedHost, RecordsWindowSizesAndReportsItsDisplay) {
  FixedHost h(Display{1024, 576, 0});
  EXPECT_EQ(h.display().width, 1024);
  EXPECT_EQ(h.display().orientation, 0);
  h.set_window_size(800, 450);
  // Changing the display is not a window resize, so the list below still holds one entry.
  h.set_display(Display{576, 1024, 1});
  EXPECT_EQ(h.display().orientation, 1);
  ASSERT_EQ(h.window_sizes().size(), 1u);
  EXPECT_EQ(h.window_sizes()[0], std::make_pair(800, 450));
}

TEST(RecordingAudio, RecordsEachSoundWithTheGainItPlayedAt) {
  RecordingAudio a;
  a.play(3);
  a.set_gain(0.25);
  a.play(1);
  a.play(3);
  ASSERT_EQ(a.played().size(), 3u);
  // A later set_gain must not alter sounds already recorded.
  EXPECT_EQ(a.played()[0].gain, 1);
  EXPECT_EQ(a.played()[1].gain, 0.25);
  EXPECT_EQ(a.sounds(), (std::vector<int>{3, 1, 3}));
  EXPECT_EQ(a.count(3), 2);
}

TEST(RecordingAudio, GainStaysWithinZeroAndOne) {
  RecordingAudio a;
  // NaN compares false with both bounds, so an ordinary clamp would keep it; it has to become 0.
  for (auto [in, out] : {std::pair{1.5, 1.0}, {-0.2, 0.0}, {0.6, 0.6}, {std::nan(""), 0.0}}) {
    a.set_gain(in);
    EXPECT_EQ(a.gain(), out) << in;
  }
}

}  // namespace
}  // namespace vpet
