/*
 * Drives route_battle one call at a time and checks how battle_state goes from start through
 * running and results to leave and back to start, and what the teardown removes or keeps.
 * Routing's helpers build an AI battle, imitate the master's end and call the router; the tests
 * write battle_state_leave themselves to continue past the results. VersusRouting starts on the
 * LAN battle screen, where the router itself makes the host's master or lets a client join a copy.
 * Everything is shared through the fixture's c() and w(), so roles and players must be set before
 * the first route().
 */
#include "shell/game_routing.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/battle_creation.h"
#include "battle/battle_fixture.h"
#include "battle/battle_values.h"
#include "battle/lan_objects.h"
#include "lan/battle_hooks.h"
#include "state/dialog_requests.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

class Routing : public BattleTest {
 public:
  // An AI battle on the battle screen, its AI ready.
  battle_control& start_AI_battle(double match_type = match_free_battle) {
    battle_control& m = create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_type, true);
    // The router acts only on the battle screens, so the screen has to be set before a test calls
    // route().
    c().menu_state = menu_battle_running;
    c().boIsingame = 1;
    // player_ids is indexed by side and then by place, so [1][0] is the first opponent. The AI is
    // looked up by that id and not by type, so another pAI in the world cannot be picked by
    // mistake.
    w().find<pAI>(instance_ref(m.player_ids[1][0]))->ready = 1;
    return m;
  }
  // The master's end, as its step makes it, and the results screen's continue.
  void finish(battle_control& m) {
    // Setting the marks by hand saves running the frames in which a master would reach them. The
    // player's own mark is what the LAN tests later expect back at 0.
    m.battle_is_over = 1;
    m.post_battle_state = post_battle_results;
    if (p1* own = w().first<p1>()) own->post_battle = 1;
  }
  void route() { route_battle(c(), w()); }
};

// --- An AI battle ---------------------------------------------------------------------------------

TEST_F(Routing, NothingAdvancesWithoutAMaster) {
  // Both ends are tried without a master: start does not advance, and leave neither resets the
  // state nor changes the screen.
  c().menu_state = menu_battle_running;
  c().battle_controller = 0;
  route();
  EXPECT_EQ(c().battle_state, battle_state_start);
  c().battle_state = battle_state_leave;
  route();
  EXPECT_EQ(c().battle_state, battle_state_leave);
  EXPECT_EQ(c().menu_state, menu_battle_running);
}

TEST_F(Routing, TheBattleRunsUntilItIsOverAndWaitsOnItsResults) {
  battle_control& m = start_AI_battle();
  route();
  EXPECT_EQ(c().battle_state, battle_state_running);
  // The second call must hold in running, because battle_is_over is still 0.
  route();
  EXPECT_EQ(c().battle_state, battle_state_running);
  m.battle_is_over = 1;
  route();
  EXPECT_EQ(c().battle_state, battle_state_results);
  // Results is a waiting state: further calls neither leave it nor remove the master until
  // battle_state_leave is set.
  route();
  route();
  EXPECT_EQ(c().battle_state, battle_state_results);
  EXPECT_FALSE(m.removed());
}

TEST_F(Routing, ABattleAlreadyOverMovesFromStartToResultsInOneStep) {
  battle_control& m = start_AI_battle();
  m.battle_is_over = 1;
  // A single call has to carry the state past running, so an early end costs no extra step.
  route();
  EXPECT_EQ(c().battle_state, battle_state_results);
}

TEST_F(Routing, OnlyTheBattleScreensRoute) {
  battle_control& m = start_AI_battle();
  // The helper had put up the battle screen; with another one even a finished battle stays in
  // start.
  c().menu_state = menu_info;
  m.battle_is_over = 1;
  route();
  EXPECT_EQ(c().battle_state, battle_state_start);
}

// A row pairs a kind of match with the screen expected after leaving. Nothing else in the setup
// differs between rows.
struct LeaveCase {
  const char* name;
  double match_type;
  double screen;
};
class LeaveByKind : public Routing, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveByKind, ReturnsWhereTheBattleWasStartedAndRemovesIt) {
  const LeaveCase& k = GetParam();
  battle_control& m = start_AI_battle(k.match_type);
  // The references are taken before the teardown, because the test asks removed() on objects that
  // the world no longer counts afterwards.
  p1& own = *w().first<p1>();
  pAI& ai = *w().first<pAI>();
  pAI& stray = make_ai();  // not of this battle
  route();
  finish(m);
  route();
  ASSERT_EQ(c().battle_state, battle_state_results);
  c().battle_state = battle_state_leave;  // continue
  route();
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(c().menu_state, k.screen);
  EXPECT_TRUE(m.removed());
  EXPECT_TRUE(own.removed());
  EXPECT_TRUE(ai.removed());
  EXPECT_FALSE(stray.removed());
  EXPECT_EQ(w().count<battle_control>(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, LeaveByKind,
                         ::testing::Values(LeaveCase{"daily_battle", match_daily_battle, menu_battle_list},
                                           LeaveCase{"weekly_battle", match_weekly_battle, menu_battle_list},
                                           LeaveCase{"free_battle", match_free_battle, menu_battle_list},
                                           LeaveCase{"daily_tournament", match_daily_tournament, menu_tournament_view},
                                           LeaveCase{"weekly_tournament", match_weekly_tournament,
                                                     menu_tournament_view},
                                           LeaveCase{"world_map", match_field_control, menu_world_map}),
                         [](const ::testing::TestParamInfo<LeaveCase>& i) { return test::case_name(i.param.name); });

TEST_F(Routing, TheTeardownRemovesOnlyFinishedMastersAndLinkedAIs) {
  battle_control& m = start_AI_battle();
  battle_control& waiting = make_master();  // a master still fighting
  // Written again after the second master is made, so that the router works on m.
  c().battle_controller = double(m.id());
  pAI& linked_other = make_ai();
  // The linked mark decides here: this AI was never given to m and still goes, while the unlinked
  // one stays.
  linked_other.linked = 1;
  pAI& unlinked = make_ai();
  finish(m);
  c().battle_state = battle_state_leave;
  route();
  EXPECT_TRUE(m.removed());
  EXPECT_FALSE(waiting.removed());
  EXPECT_TRUE(linked_other.removed());
  EXPECT_FALSE(unlinked.removed());
}

TEST_F(Routing, ALanHostLeavingACoopBattleKeepsItsPlayer) {
  be_lan_host();
  // Made before the battle and expected to outlive it. With a LAN peer the teardown only clears
  // post_battle, where a solo battle removes the player.
  p1& own = make_p1();
  make_p2().ready = 1;
  battle_control& m = start_AI_battle(match_daily_tournament);
  finish(m);
  c().battle_state = battle_state_leave;
  route();
  EXPECT_FALSE(own.removed());
  EXPECT_EQ(own.post_battle, 0);
  EXPECT_EQ(c().menu_state, menu_tournament_view);
  EXPECT_EQ(w().count<pAI>(), 0);
  EXPECT_EQ(c().battle_state, battle_state_start);
}

TEST_F(Routing, ALanClientLeavingAJoinedCoopBattleGoesToTheInfoMenu) {
  be_lan_client();
  p1& own = make_p1();
  make_p2();
  battle_control& copy = make_master();
  // A solo player would return from a weekly battle to the battle list. The joined client goes to
  // the info menu instead, so here the match type does not choose the screen.
  copy.match_type = match_weekly_battle;
  pAI& ai = make_ai();
  ASSERT_TRUE(join_AI_battle(c(), w()));
  c().menu_state = menu_battle_running;
  c().section1_surf = w().gfx.surface_create(10, 10);
  ASSERT_TRUE(w().gfx.surface_exists(int(c().section1_surf)));
  // The handle is kept in a local because leaving sets section1_surf to -1, and the test must
  // still ask whether that surface exists.
  const int surface = int(c().section1_surf);
  finish(copy);
  c().battle_state = battle_state_leave;
  route();
  EXPECT_FALSE(own.removed());
  EXPECT_EQ(own.post_battle, 0);
  EXPECT_EQ(c().menu_state, menu_info);
  EXPECT_FALSE(w().gfx.surface_exists(surface));
  EXPECT_EQ(c().section1_surf, -1);
  EXPECT_TRUE(ai.removed());
  EXPECT_TRUE(copy.removed());
}

TEST_F(Routing, LeavingWhenThePlayerIsAlreadyGoneStillTearsDown) {
  battle_control& m = start_AI_battle(match_field_control);
  finish(m);
  // The player goes between the end and the leave, so the teardown meets no p1 and must still
  // change the screen and reset the state.
  w().first<p1>()->remove();
  c().battle_state = battle_state_leave;
  route();
  EXPECT_EQ(c().menu_state, menu_world_map);
  EXPECT_TRUE(m.removed());
  EXPECT_EQ(c().battle_state, battle_state_start);
}

// The whole life of a single-player battle in frames: the master ends it,
// the results arrive, continue leaves it.
TEST_F(Routing, AFreeBattleFromItsCreationToItsTeardown) {
  battle_control& m = start_AI_battle();
  pAI& ai = *w().first<pAI>();
  // A known health keeps the battle running through the five frames below; the drop to 0 is then
  // what ends it.
  ai.mon_max_health = 100;
  ai.current_health = 100;
  // A copy from before the first frame, so the differences below belong to this battle alone.
  const auto counts = c().statistics_monster;
  for (int i = 0; i < 5; ++i) {
    route();
    g.rig.run_frames(1);
  }
  EXPECT_EQ(c().battle_state, battle_state_running);
  ai.current_health = 0;
  // The frame comes before the route because the master has to notice the zero health before the
  // router can see that the battle is over.
  g.rig.run_frames(1);
  route();
  EXPECT_EQ(c().battle_state, battle_state_results);
  // Routing after each frame also gives a result applied repeatedly the chance to show up in the
  // win count.
  for (int i = 0; i < 350; ++i) {
    g.rig.run_frames(1);
    route();
  }
  EXPECT_EQ(m.post_battle_state, post_battle_results);
  // Continue is a plain increment, so battle_state_leave must directly follow
  // battle_state_results.
  c().battle_state += 1;
  route();
  EXPECT_EQ(c().menu_state, menu_battle_list);
  EXPECT_EQ(w().count<battle_control>() + w().count<pAI>() + w().count<p1>(), 0);
  // The result was applied once, as a win.
  EXPECT_EQ(c().statistics_monster[BattlesWon], counts[BattlesWon] + 1);
  EXPECT_EQ(c().statistics_monster[BattlesLost], counts[BattlesLost]);

  // The next battle has exactly one AI.
  create_AI_battle(c(), w(), 30, 1, false, match_free_battle, true);
  // An AI left over from the first battle would make this 2.
  EXPECT_EQ(w().count<pAI>(), 1);
  EXPECT_EQ(w().count<p1>(), 1);
}

// --- A LAN versus battle -------------------------------------------------------------------------

class VersusRouting : public Routing {
 public:
  VersusRouting() { c().menu_state = menu_lan_battle; }
};

TEST_F(VersusRouting, WithoutALanGameItReturnsToTheLanPanelInsteadOfMakingBattles) {
  be_alone();
  make_p1();
  for (int i = 0; i < 3; ++i) route();
  EXPECT_EQ(c().menu_state, menu_lan);
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(w().count<battle_control>(), 0);
  // A player who was alone from the beginning gets no message, unlike the host who loses a peer.
  EXPECT_EQ(c().dialog_screen, 0);
}

TEST_F(VersusRouting, TheHostThatLosesItsPeerSaysSo) {
  be_lan_host();
  p1& own = make_p1();
  p2& peer = make_p2();
  route();
  ASSERT_EQ(c().battle_state, battle_state_running);
  ASSERT_EQ(w().count<battle_control>(), 1);
  // The loss is given in both forms, the vanished p2 and the player count down to 1.
  peer.remove();
  c().number_of_players = 1;
  route();
  EXPECT_EQ(w().count<battle_control>(), 0);
  EXPECT_EQ(c().menu_state, menu_lan);
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(c().battle_controller, 0);
  EXPECT_EQ(c().dialog_screen_map.text(dialog_key::message), "Lost connection to other player");
  EXPECT_FALSE(own.removed());
  EXPECT_EQ(own.ready, 0);
  // Nothing more is made.
  route();
  EXPECT_EQ(w().count<battle_control>(), 0);
}

TEST_F(VersusRouting, TheHostMakesTheBattleAndLeavesItForTheLanPanel) {
  be_lan_host();
  p1& own = make_p1();
  p2& peer = make_p2();
  pAI& stray = make_ai();
  route();
  EXPECT_EQ(c().battle_state, battle_state_running);
  // The router made this master itself, so the test has to ask for it.
  battle_control* m = running_master(c(), w());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->match_type, match_lan_versus);
  EXPECT_EQ(m->player_ids[1][0], double(peer.id()));
  // Another call while running must not make a second master.
  route();
  EXPECT_EQ(w().count<battle_control>(), 1);
  finish(*m);
  route();
  EXPECT_EQ(c().battle_state, battle_state_results);
  c().battle_state = battle_state_leave;
  route();
  EXPECT_TRUE(m->removed());
  EXPECT_FALSE(own.removed());
  EXPECT_EQ(own.post_battle, 0);
  EXPECT_TRUE(stray.removed());  // every AI goes, linked or not
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(c().menu_state, menu_lan);
}

TEST_F(VersusRouting, TheClientWaitsForTheHostsMasterThenJoins) {
  be_lan_client();
  p1& own = make_p1();
  make_p2();
  // With no master yet the client stays in start, makes none of its own and does not report ready.
  c().battle_controller = -1;
  route();
  route();
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(w().count<battle_control>(), 0);
  EXPECT_EQ(own.ready, 0);

  MasterSetup setup;
  setup.match_type = match_lan_versus;
  setup.players = {1, 1};
  // The arrival of this copy is what the client was waiting for; the next route joins it.
  const std::int64_t copy = make_master_copy(c(), w(), setup);
  route();
  EXPECT_EQ(c().battle_state, battle_state_running);
  EXPECT_EQ(own.ready, 1);
  // Side 1 agrees with the host's arrangement, where player_ids[1][0] is the peer.
  EXPECT_EQ(own.side, 1);
  EXPECT_EQ(w().find<battle_control>(copy)->my_players_side, 1);
}

}  // namespace
}  // namespace vpet
