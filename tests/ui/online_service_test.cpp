// The calls to the online games service and the leaderboard button's action.
#include "ui/online_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "support/started_game.h"

namespace vpet {
namespace {

using Calls = std::vector<std::string>;

// The two experience figures matter only against each other: 300 against 300 still posts the rank,
// while 299 against 300 leaves it out. The want list must match in full and in order, so an extra
// or swapped call fails the case too.
struct LeaderboardCase {
  const char* name;
  bool signed_in;
  double xp, xp_last_evo;
  Calls want;
};

class OpenLeaderboard : public ::testing::TestWithParam<LeaderboardCase> {};

TEST_P(OpenLeaderboard, PostsTheRankThenTheHighScoreThenShowsThem) {
  const LeaderboardCase& k = GetParam();
  StartedGame g(GameSetup::in_memory());
  GameState& c = g.c();
  c.leaderboard_id[leaderboard_mon_rank] = "RANK_BOARD";
  c.leaderboard_id[leaderboard_2048_highscore] = "BOARD_2048";
  c.mon_rank = 17;
  c.game_2048_highscore = 2520;
  c.mon_stat_xp = k.xp;
  c.mon_xp_last_evo = k.xp_last_evo;
  RecordingOnline& online = g.rig.online();
  online.signed_in = k.signed_in;
  // Whatever starting the game has recorded is dropped here, because the comparison below takes
  // the whole list.
  online.calls.clear();
  open_leaderboard(c, g.w());
  // Each post is logged with the board id stored in the state and its score, so mixing up the two
  // boards would show. A signed-out player gets the login call alone, with no scores posted before
  // it.
  EXPECT_EQ(online.calls, k.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenLeaderboard,
    ::testing::Values(
        LeaderboardCase{"signed_in", true, 500, 300, {"post RANK_BOARD 17", "post BOARD_2048 2520", "leaderboards"}},
        LeaderboardCase{"experience_at_the_stage_start",
                        true,
                        300,
                        300,
                        {"post RANK_BOARD 17", "post BOARD_2048 2520", "leaderboards"}},
        // A monster whose experience lies below its stage's start posts no rank.
        LeaderboardCase{"experience_below_the_stage_start", true, 299, 300, {"post BOARD_2048 2520", "leaderboards"}},
        LeaderboardCase{"not_signed_in_asks_to_sign_in", false, 500, 300, {"login"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OnlineWrappers, EachCallReachesTheService) {
  StartedGame g(GameSetup::in_memory());
  RecordingOnline& online = g.rig.online();
  online.calls.clear();
  rt::World& w = g.w();
  achievement_login_wrapper(w);
  achievement_logout_wrapper(w);
  achievement_post_score_wrapper(w, "BOARD", 12.5);
  EXPECT_EQ(achievement_show_leaderboards_wrapper(w), 0);
  // The fraction survives the trip: 12.5 is logged as 12.5, while a whole score such as 17 above
  // has no decimals.
  EXPECT_EQ(online.calls, (Calls{"login", "logout", "post BOARD 12.5", "leaderboards"}));
  EXPECT_EQ(achievement_available_wrapper(w), 0);
  // Availability follows the signed-in flag: it reads 0 after the login and logout above and 1
  // once the flag is set.
  online.signed_in = true;
  EXPECT_EQ(achievement_available_wrapper(w), 1);
}

}  // namespace
}  // namespace vpet
