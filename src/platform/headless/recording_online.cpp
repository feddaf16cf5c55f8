/*
 * Appends each score post and leaderboard request to the shared call list, in call order, and
 * contacts no service.
 */
#include "platform/headless/recording_online.h"

#include "platform/runtime/ds.h"

namespace vpet {

void RecordingOnline::post_score(const std::string& leaderboard_id, double value) {
  calls.push_back("post " + leaderboard_id + " " + rt::num_to_string(value));
}

double RecordingOnline::show_leaderboards() {
  calls.push_back("leaderboards");
  return 0;
}

}  // namespace vpet
