/*
 * Passes the game's sign-in, score and leaderboard calls on to the online service, and joins them
 * into the single action of the leaderboard button.
 */
#include "ui/online_service.h"

#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

void achievement_login_wrapper(rt::World& w) { w.online.login(); }

void achievement_logout_wrapper(rt::World& w) { w.online.logout(); }

void achievement_post_score_wrapper(rt::World& w, const std::string& leaderboard_id, double score) {
  w.online.post_score(leaderboard_id, score);
}

double achievement_show_leaderboards_wrapper(rt::World& w) { return w.online.show_leaderboards(); }

double achievement_available_wrapper(const rt::World& w) { return w.online.is_signed_in() ? 1 : 0; }

void open_leaderboard(GameState& c, rt::World& w) {
  // The sign-in answer comes later, so this press posts and opens nothing; the button must be
  // pressed again once signed in.
  if (achievement_available_wrapper(w) != 1) {
    achievement_login_wrapper(w);
    return;
  }
  // Equal values still post the rank.
  if (!(c.mon_stat_xp < c.mon_xp_last_evo))
    achievement_post_score_wrapper(w, c.leaderboard_id[leaderboard_mon_rank], c.mon_rank);
  achievement_post_score_wrapper(w, c.leaderboard_id[leaderboard_2048_highscore], c.game_2048_highscore);
  achievement_show_leaderboards_wrapper(w);
}

}  // namespace vpet
