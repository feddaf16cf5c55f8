/*
 * Checks how the objects that stand for both devices' players and battles are made, filled and
 * removed in a LAN game. Player records are made and found again by id, and a battle master is
 * copied from the values the host sent, with a default and a log line in place of each value that
 * is out of range. The last test checks what a request to clear battles leaves standing. Where the
 * LAN role matters, the test sets it before the call that depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_creation.h"
#include "battle/lan_objects.h"
#include "battle_fixture.h"
#include "lan/battle_hooks.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::BattleTest;

// Id 0 means that no such player exists. Making the local player a second time gives back the
// first id, so a repeated call adds no second record.
TEST_F(BattleTest, TheLanMakesOneLocalPlayerAndAMirrorPerPeer) {
  EXPECT_EQ(local_player_id(w()), 0);
  EXPECT_EQ(peer_player_id(w()), 0);
  EXPECT_EQ(count_lan_players(w()), 0);
  const std::int64_t own = make_local_player(c(), w());
  EXPECT_EQ(make_local_player(c(), w()), own);
  EXPECT_EQ(local_player_id(w()), own);
  const std::int64_t peer = make_peer_player(c(), w());
  EXPECT_NE(peer, own);
  EXPECT_EQ(peer_player_id(w()), peer);
  EXPECT_EQ(count_lan_players(w()), 2);
  // The record of a fresh player, filled from the current monster.
  EXPECT_EQ(w().find<p1>(own)->mon_atk, 120);
  EXPECT_EQ(w().find<p2>(peer)->mon_stat_id, -1);
  EXPECT_EQ(synced(), (std::vector<std::int64_t>{own, peer}));

  // Removal takes only the id of a peer's mirror: the local player's id and an unknown id both
  // leave the count at 2.
  remove_peer_player(w(), own);  // not a mirror
  remove_peer_player(w(), 99999);
  EXPECT_EQ(count_lan_players(w()), 2);
  remove_peer_player(w(), peer);
  EXPECT_EQ(count_lan_players(w()), 1);
  EXPECT_EQ(peer_player_id(w()), 0);
}

// The expected set-up differs from the sent one just where a value is refused, and log_lines
// allows one line for each refused value.
struct SetupCase {
  const char* name;
  MasterSetup setup;
  MasterSetup expected;
  int log_lines;
};

MasterSetup setup_of(double type, double id, std::array<double, 2> players, double money, double xp, double food0,
                     double food1, double card, double medal, double wallpaper) {
  MasterSetup s;
  s.match_type = type, s.match_id = id, s.players = players, s.reward_money = money, s.reward_xp = xp;
  s.reward_food0 = food0, s.reward_food1 = food1, s.reward_card0 = card, s.reward_medal = medal;
  s.field_wallpaper = wallpaper;
  return s;
}

class MasterCopy : public BattleTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(MasterCopy, TakesTheHostsValuesAndRefusesWhatIsOutOfRange) {
  const SetupCase& k = GetParam();
  be_lan_client();
  LogCapture log;
  const std::int64_t id = make_master_copy(c(), w(), k.setup);
  const battle_control* m = w().find<battle_control>(id);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(c().battle_controller, double(id));
  EXPECT_EQ(m->dont_sync_instance_destroy, 1);
  const MasterSetup& e = k.expected;
  EXPECT_EQ(m->match_type, e.match_type);
  EXPECT_EQ(m->match_id, e.match_id);
  EXPECT_EQ(m->players, e.players);
  EXPECT_EQ(m->reward_money, e.reward_money);
  EXPECT_EQ(m->reward_xp, e.reward_xp);
  EXPECT_EQ(m->reward_food0, e.reward_food0);
  EXPECT_EQ(m->reward_food1, e.reward_food1);
  EXPECT_EQ(m->reward_card0, e.reward_card0);
  EXPECT_EQ(m->reward_medal, e.reward_medal);
  EXPECT_EQ(m->field_wallpaper, e.field_wallpaper);
  // The flag follows the match type after checking, not the type as it was sent.
  EXPECT_EQ(m->tc_enable, e.match_type == match_field_control ? 1 : 0);
  EXPECT_EQ(int(log.lines().size()), k.log_lines);
}

const double nan = std::nan("");

// The tables' ends are tried from both sides: wallpaper 19 is kept and 20 becomes -1, card 196 is
// kept and 197 becomes -1. Refused money and experience become 0, the other rewards -1. Type 7, id
// -2 and players 3 and -1 are four refusals, hence four log lines.
INSTANTIATE_TEST_SUITE_P(
    Table, MasterCopy,
    ::testing::Values(
        SetupCase{"a_coop_title_match", setup_of(0, 3, {2, 1}, 120, 40, 4, 9, -1, -1, 5),
                  setup_of(0, 3, {2, 1}, 120, 40, 4, 9, -1, -1, 5), 0},
        SetupCase{"a_weekly_final", setup_of(3, 1, {2, 1}, 900, 340, -1, -1, 196, 3, 19),
                  setup_of(3, 1, {2, 1}, 900, 340, -1, -1, 196, 3, 19), 0},
        SetupCase{"field_control_scores", setup_of(6, 7, {2, 1}, 0, 0, 34, -1, 0, -1, -1),
                  setup_of(6, 7, {2, 1}, 0, 0, 34, -1, 0, -1, -1), 0},
        SetupCase{"kinds_and_places_out_of_range", setup_of(7, -2, {3, -1}, 0, 0, -1, -1, -1, -1, -1),
                  setup_of(-1, -1, {0, 0}, 0, 0, -1, -1, -1, -1, -1), 4},
        SetupCase{"rewards_out_of_their_catalogues", setup_of(0, 0, {1, 1}, -5, nan, 35, 1.5, 197, 4, 20),
                  setup_of(0, 0, {1, 1}, 0, 0, -1, -1, -1, -1, -1), 7},
        SetupCase{"fractions", setup_of(1.5, 0.5, {1.5, 1}, 1, 1, -1, -1, -1, -0.5, -1),
                  setup_of(-1, -1, {0, 1}, 1, 1, -1, -1, -1, -1, -1), 4}),
    [](const ::testing::TestParamInfo<SetupCase>& i) { return test::case_name(i.param.name); });

// Of two masters, the one from create_AI_battle stays and the one placed by make_master goes,
// along with the pAI added separately. The references are still read after the call, so the test
// relies on removal marking an object before its memory goes.
TEST_F(BattleTest, AClearBattleNoticeSparesWhatThisDeviceMadeOrJoined) {
  be_lan_host();
  make_p1();
  make_p2();
  battle_control& own = create_AI_battle(c(), w(), 30, 1, false, match_free_battle, true);
  battle_control& other = make_master();
  pAI& stray = make_ai();
  clear_unlinked_battle(w());
  EXPECT_FALSE(own.removed());
  EXPECT_TRUE(other.removed());
  EXPECT_TRUE(stray.removed());
  EXPECT_EQ(w().count<pAI>(), 1);
}

}  // namespace
}  // namespace vpet
