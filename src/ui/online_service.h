#pragma once
#include <string>

#include "platform/runtime/fwd.h"

// The game's calls to the online games service (world.online): sign-in and
// sign-out, availability, scores on the two leaderboards and the service's
// leaderboard screen. Only Android has a service; the desktop's stand-in is
// never signed in. The sign-in answer arrives later as an async social
// event, which control's async event reads.
namespace vpet {

struct GameState;

// Asks the service to sign in; the answer comes later.
void achievement_login_wrapper(rt::World& w);
void achievement_logout_wrapper(rt::World& w);
void achievement_post_score_wrapper(rt::World& w, const std::string& leaderboard_id, double score);
// Opens the service's leaderboard screen; answers what the service answers.
double achievement_show_leaderboards_wrapper(rt::World& w);
// 1 while the service can be used (a player is signed in), else 0.
double achievement_available_wrapper(const rt::World& w);

// The "Leaderboard" button's action. With the service available: posts
// `mon_rank` to the monster-rank leaderboard (unless `mon_stat_xp` is below
// `mon_xp_last_evo`, a monster whose rank is not trusted), then the 2048
// high score to its leaderboard, then opens the leaderboards. Without it,
// asks to sign in instead.
void open_leaderboard(GameState& c, rt::World& w);

}  // namespace vpet
