/*
 * Turns a posted score into one log line naming the value and the leaderboard; nothing is sent or
 * kept.
 */
#include "platform/sdl/desktop_online.h"

#include "platform/log.h"
#include "platform/runtime/ds.h"

namespace vpet {

void DesktopOnlineService::post_score(const std::string& leaderboard_id, double value) {
  log_line("Online service: not signed in on the desktop; score " + rt::num_to_string(value) + " for " +
           leaderboard_id + " not posted");
}

}  // namespace vpet
