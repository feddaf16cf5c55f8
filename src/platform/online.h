#pragma once
#include <string>

namespace vpet {

// The sign-in answer, an async social event: "id" this code, "name" the
// player's name, "player_id" the player's id (a text, or a number), a
// negative number when the sign-in failed.
inline constexpr int online_event_player_info = 1002;

// The platform's online games service: sign-in, scores on two leaderboards
// and the service's own leaderboard screen. Only Android has one; the
// desktop runs a stand-in that is never signed in, and tests use a
// recording fake. A sign-in answer arrives later as an asynchronous social
// event (id 1002) with the player's name and id, a negative id on failure.
class OnlineService {
 public:
  virtual ~OnlineService() = default;
  virtual void init() = 0;
  virtual void login() = 0;
  virtual void logout() = 0;
  // Whether the service can be used now (a player is signed in).
  virtual bool is_signed_in() const = 0;
  virtual void post_score(const std::string& leaderboard_id, double value) = 0;
  // Opens the service's leaderboard screen; answers what the service answers.
  virtual double show_leaderboards() = 0;
};

}  // namespace vpet
