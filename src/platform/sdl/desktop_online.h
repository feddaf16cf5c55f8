#pragma once
#include <string>

#include "platform/online.h"

namespace vpet {

// The desktop's stand-in for the online games service: accepts every call
// and never signs anyone in, so no answer ever arrives.
class DesktopOnlineService : public OnlineService {
 public:
  void init() override {}
  void login() override {}
  void logout() override {}
  bool is_signed_in() const override { return false; }
  void post_score(const std::string& leaderboard_id, double value) override;
  double show_leaderboards() override { return 0; }
};

}  // namespace vpet
