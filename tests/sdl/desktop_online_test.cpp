/*
 * Checks that the desktop online service stays signed out through login and logout, and answers a
 * posted score with a single log line, the only one up to that point.
 */
#include <gtest/gtest.h>

#include "platform/sdl/desktop_online.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

TEST(DesktopOnline, NeverSignsInAndPostsNothing) {
  DesktopOnlineService online;
  LogCapture log;
  online.init();
  EXPECT_FALSE(online.is_signed_in());
  online.login();
  EXPECT_FALSE(online.is_signed_in());
  online.post_score("rank", 12);
  EXPECT_EQ(log.lines(),
            std::vector<std::string>{"Online service: not signed in on the desktop; score 12 for rank not posted"});
  EXPECT_EQ(online.show_leaderboards(), 0);
  online.logout();
  EXPECT_FALSE(online.is_signed_in());
}

}  // namespace
}  // namespace vpet
