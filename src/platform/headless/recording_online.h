#pragma once
#include <string>
#include <vector>

#include "platform/online.h"

namespace vpet {

// An online games service for tests: it writes down every call ("init",
// "login", "logout", "post <leaderboard> <value>", "leaderboards") and is
// signed in exactly when a test says so.
class RecordingOnline : public OnlineService {
 public:
  void init() override { calls.push_back("init"); }
  void login() override { calls.push_back("login"); }
  void logout() override { calls.push_back("logout"); }
  bool is_signed_in() const override { return signed_in; }
  void post_score(const std::string& leaderboard_id, double value) override;
  double show_leaderboards() override;

  std::vector<std::string> calls;
  bool signed_in = false;
};

}  // namespace vpet
