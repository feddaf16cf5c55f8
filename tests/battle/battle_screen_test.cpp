/*
 * Tests the battle screen from its small calculations up to the results buttons. Tables first pin
 * down pure functions for bar fill, card places, bonus marks and the co-op slide. BattleScreen
 * then starts a free battle against the AI, feeds pointer input through the rig frame by frame,
 * and judges the outcome by game state, projectiles and the canvas's draw records. Its start() has
 * to come first, because it sets the pointers and the card that the other helpers use.
 * ResultsScreen builds on that fixture, writes the end-of-battle fields by hand and mostly draws
 * the screen directly instead of playing a battle out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "battle/battle_creation.h"
#include "battle/battle_screen.h"
#include "battle/battle_values.h"
#include "battle_fixture.h"
#include "shell/layout.h"
#include "state/enums.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

// Built on the first call and kept in a function-local static, so the tests share one catalogue
// and it outlives each setup that points to it.
const SheetSource& game_art() {
  static const std::unique_ptr<ArtCatalogue> art = make_game_art();
  return *art;
}

GameSetup with_art() {
  GameSetup s = GameSetup::in_memory();
  // The setup holds a plain pointer, so the catalogue must live as long as the game; the static in
  // game_art() sees to that.
  s.sheets = &game_art();
  return s;
}

// --- What the screen works out ------------------------------------------------------------------

struct FillCase {
  // Becomes the suffix of the generated test name through case_name, so it has to be unique within
  // its table; the other case structs follow the same rule.
  const char* name;
  double value, maximum, fill;
};
class BarFill : public ::testing::TestWithParam<FillCase> {};

// The quotient is not capped at 1: a value of 1 against a maximum of 0.5 gives 2. A maximum of 0
// or below, or a NaN on either side, gives 0. The comparison is exact, which these quotients
// allow.
TEST_P(BarFill, IsTheShareOfAPositiveMaximum) {
  const FillCase& k = GetParam();
  EXPECT_EQ(bar_fill(k.value, k.maximum), k.fill);
}

INSTANTIATE_TEST_SUITE_P(Table, BarFill,
                         ::testing::Values(FillCase{"half", 50, 100, 0.5}, FillCase{"full", 100, 100, 1},
                                           FillCase{"empty", 0, 100, 0}, FillCase{"maximum_0", 50, 0, 0},
                                           FillCase{"maximum_below_0", 50, -10, 0},
                                           FillCase{"smallest_positive_maximum", 1, 0.5, 2},
                                           FillCase{"value_not_a_number", NAN, 100, 0},
                                           FillCase{"maximum_not_a_number", 5, NAN, 0}),
                         [](const ::testing::TestParamInfo<FillCase>& i) { return test::case_name(i.param.name); });

struct PlaceCase {
  const char* name;
  // 0 is landscape and 1 is portrait, the same coding that BattleScreen::start takes.
  double layout;
  // slots is the number of cards in the hand and i the card's index from 0.
  int slots, i;
  double x, y;
};
class HandCardPlace : public ::testing::TestWithParam<PlaceCase> {};

// A field at (226, 192) (landscape) or (192, 226) (portrait) on a view 576 or 1152 tall.
TEST_P(HandCardPlace, StandsTheCards98Apart) {
  const PlaceCase& k = GetParam();
  const bool pt = k.layout == 1;
  const HandPlace at = hand_card_place(k.layout, pt ? 192 : 226, pt ? 226 : 192, pt ? 1152 : 576, k.slots, k.i);
  EXPECT_DOUBLE_EQ(at.x, k.x);
  EXPECT_DOUBLE_EQ(at.y, k.y);
}

// The hand is centred, so the first card moves 49 left for each extra card. In landscape, three
// cards start at 350 - 98 = 252 from the field, and the last of five stands at 350 - 196 + 4 x 98
// = 546. Portrait starts from 96 - 24.5 - 10 and uses the same steps. The height follows the view:
// 576 - 150 = 426 and 1152 - 135 = 1017.
INSTANTIATE_TEST_SUITE_P(
    Table, HandCardPlace,
    ::testing::Values(PlaceCase{"landscape_one_card", 0, 1, 0, 226 + 350, 426},
                      PlaceCase{"landscape_first_of_three", 0, 3, 0, 226 + 252, 426},
                      PlaceCase{"landscape_last_of_five", 0, 5, 4, 226 + 154 + 392, 426},
                      PlaceCase{"portrait_one_card", 1, 1, 0, 192 + 96 - 24.5 - 10, 1017},
                      PlaceCase{"portrait_last_of_five", 1, 5, 4, 192 + 96 - 220.5 - 10 + 392, 1017}),
    [](const ::testing::TestParamInfo<PlaceCase>& i) { return test::case_name(i.param.name); });

struct BonusCase {
  const char* name;
  double b;
  std::string mark;
};
class FieldBonusMark : public ::testing::TestWithParam<BonusCase> {};

TEST_P(FieldBonusMark, GrowsWithTheBonus) { EXPECT_EQ(field_bonus_mark(GetParam().b), GetParam().mark); }

// The number of signs depends on the size of the bonus, with both limits inclusive: one sign below
// 0.08, two from 0.08 and three from 0.5, mirrored for losses. Zero and NaN give no mark. The
// cases just under each limit catch a comparison that is off by its equality.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldBonusMark,
    ::testing::Values(BonusCase{"none", 0, ""}, BonusCase{"smallest_gain", 0.001, "+"}, BonusCase{"below_008", 0.0799, "+"},
                      BonusCase{"at_008", 0.08, "++"}, BonusCase{"below_05", 0.4999, "++"}, BonusCase{"at_05", 0.5, "+++"},
                      BonusCase{"smallest_loss", -0.001, "-"}, BonusCase{"above_minus_008", -0.0799, "-"},
                      BonusCase{"at_minus_008", -0.08, "--"}, BonusCase{"above_minus_05", -0.4999, "--"},
                      BonusCase{"at_minus_05", -0.5, "---"}, BonusCase{"not_a_number", NAN, ""}),
    [](const ::testing::TestParamInfo<BonusCase>& i) { return test::case_name(i.param.name); });

// The slide falls linearly between 180 and 160, so 170 gives (170 - 160) / 20 = 0.5, and it is
// held at 1 above that span and at 0 below it.
TEST(CoopSlide, RunsFromOneToZeroOverTwentySteps) {
  EXPECT_EQ(coop_slide(180), 1);
  EXPECT_EQ(coop_slide(190), 1);
  EXPECT_EQ(coop_slide(170), 0.5);
  EXPECT_EQ(coop_slide(160), 0);
  EXPECT_EQ(coop_slide(120), 0);  // a forced swap jumps
}

// --- The screen in a running battle ---------------------------------------------------------------

// A free battle on the screen with the game's art, the hand of cheap
// size-1 cards, the AI kept from playing.
class BattleScreen : public BattleTest {
 public:
  BattleScreen() : BattleTest(with_art()) {}

  void start(double layout) {
    c().orientation = layout;
    // The orientation is applied before the battle is created, so the battle begins in the layout
    // under test.
    set_screen_orientation(c(), w());
    master = &create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_free_battle, true);
    c().menu_state = menu_battle_running;
    // Side 0 is the local player and side 1 the AI, which is also how the projectile counters tell
    // the sides apart.
    own = w().find<p1>(instance_ref(master->player_ids[0][0]));
    ai = w().find<pAI>(instance_ref(master->player_ids[1][0]));
    // Chosen before the first frames() call, because frames() writes this id into the hand.
    card = cheap_card();
    // After these two frames battle_has_started is 1, which the drag test asserts before it
    // touches a card.
    frames(2);
  }
  // The first obtainable card of size 1 and cost 1.
  double cheap_card() {
    for (std::size_t id = 0; id < c().bullet.size(); ++id)
      if (c().bullet[id].is_unobtainable == 0 && c().bullet[id].size == 1 && c().bullet[id].energy_cost == 1)
        return double(id);
    // No card qualifies. The drag test stops on this value instead of playing with an invalid id.
    return -1;
  }
  // Runs n steps one at a time, rewriting the hand and both energies before each. The player can
  // therefore afford a card at every step, while the AI has no energy to spend. Values a test sets
  // elsewhere, such as a cooldown or health, are left alone.
  void frames(int n) {
    for (int k = 0; k < n; ++k) {
      // Looked up again at each step because a step can remove instances, as leaving the battle
      // does with the AI; hence the null checks below.
      own = w().first<p1>();
      ai = w().first<pAI>();
      if (own) {
        for (int s = 0; s < 6; ++s) own->slot[std::size_t(s)][slot_card] = card;
        own->current_energy = 10;
      }
      if (ai) ai->current_energy = 0;
      g.rig.run_frames(1);
    }
    // Refreshed after the last step too, so a test reads current instances, or null if they are
    // gone.
    own = w().first<p1>();
    ai = w().first<pAI>();
  }
  // Adds the bool as 0 or 1, counting side 0's projectiles in the given lane.
  int own_projectiles(double lane) {
    int n = 0;
    w().for_each<bullet_obj>([&](const bullet_obj& b) { n += b.side == 0 && b.lane == lane; });
    return n;
  }
  int all_own_projectiles() {
    int n = 0;
    w().for_each<bullet_obj>([&](const bullet_obj& b) { n += b.side == 0; });
    return n;
  }
  // Asks the same function the table above checks, with the live layout, field position and hand
  // size, so the press points follow the card. It needs own to be non-null.
  HandPlace slot0() {
    return hand_card_place(c().screen_layout, master->x, master->y, g.rig.canvas().view_height(), used_slots(*own), 0);
  }

  // Set once by start() and not refreshed by frames(), so it must not be read after the battle has
  // been torn down.
  battle_control* master = nullptr;
  p1* own = nullptr;
  pAI* ai = nullptr;
  double card = -1;
};

struct DragCase {
  const char* name;
  double layout, dx, dy;
  int lane;  // -1: no play
};
// WithParamInterface adds only the parameter, since BattleScreen already brings in the gtest Test
// base; TestWithParam would bring in a second one.
class DragToLane : public BattleScreen, public ::testing::WithParamInterface<DragCase> {};

// Presses inside card 0, drags by the offset, then releases, with one frame after each action so
// that the screen sees it. Pointer 2 is used to show that the slot records which pointer holds it
// rather than just a flag.
TEST_P(DragToLane, PlaysTheHeldCardInTheLaneOfTheDrag) {
  const DragCase& k = GetParam();
  start(k.layout);
  ASSERT_GE(card, 0);
  ASSERT_EQ(master->battle_has_started, 1);
  const HandPlace at = slot0();
  const double px = at.x + 39, py = at.y + 57;
  g.rig.input().press(px, py, 2);
  frames(1);
  // slot_touch holds the index of the holding pointer and -1 when the card is free, so 0 is a real
  // pointer.
  ASSERT_EQ(own->slot[0][slot_touch], 2);
  EXPECT_EQ(own->slot[0][slot_press_x], px);
  // Dragging shows the aimed lane to the peer.
  g.rig.input().move(px + k.dx, py + k.dy, 2);
  frames(1);
  if (k.lane >= 0) EXPECT_EQ(own->lane_selection[std::size_t(k.lane)], 1);
  g.rig.input().release(px + k.dx, py + k.dy, 2);
  frames(1);
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  if (k.lane < 0) {
    EXPECT_EQ(all_own_projectiles(), 0);
  } else {
    // Checking both counts proves one projectile in the aimed lane and none in another.
    EXPECT_EQ(own_projectiles(k.lane), 1);
    EXPECT_EQ(all_own_projectiles(), 1);
  }
}

// In landscape the vertical offset picks the lane: 10 up stays in lane 1, 16 up gives lane 2 and
// 16 down lane 0, while 160 sideways cancels the play. In portrait the direction counts: 30 right
// gives lane 0 at 50 up but lane 1 at 100 up. There, 40 down cancels and 39 down still plays.
INSTANTIATE_TEST_SUITE_P(
    Table, DragToLane,
    ::testing::Values(DragCase{"landscape_10_up", 0, 0, -10, 1}, DragCase{"landscape_16_up", 0, 0, -16, 2},
                      DragCase{"landscape_16_down", 0, 0, 16, 0}, DragCase{"landscape_150_sideways", 0, 150, 0, 1},
                      DragCase{"landscape_160_sideways", 0, 160, 0, -1},
                      DragCase{"portrait_30_right_50_up", 1, 30, -50, 0},
                      DragCase{"portrait_30_right_100_up", 1, 30, -100, 1},
                      DragCase{"portrait_30_left_50_up", 1, -30, -50, 2}, DragCase{"portrait_40_down", 1, 0, 40, -1},
                      DragCase{"portrait_39_down_50_right", 1, 50, 39, 1}),
    [](const ::testing::TestParamInfo<DragCase>& i) { return test::case_name(i.param.name); });

TEST_F(BattleScreen, APressBesideTheCardHoldsNothing) {
  start(0);
  const HandPlace at = slot0();
  g.rig.input().press(at.x, at.y + 57);  // on its left edge: not strictly inside
  frames(1);
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  // One unit further in is enough to take hold. A second pointer is used because pointer 0 has not
  // been released.
  g.rig.input().press(at.x + 1, at.y + 57, 1);
  frames(1);
  EXPECT_EQ(own->slot[0][slot_touch], 1);
}

TEST_F(BattleScreen, ARestingCardIsPressedButNotPlayedAndComesBack) {
  start(0);
  own->slot[0][slot_cooldown] = 25;
  // Drawn (20 x 25 / 30)^2 lower while it rests.
  const HandPlace at = slot0();
  // About 277.8 here, added to the press point because the card is grabbed where it is drawn, not
  // at its resting place.
  const double drop = std::pow(20.0 * 25 / 30, 2);
  g.rig.input().press(at.x + 39, at.y + drop + 30);
  frames(1);
  ASSERT_EQ(own->slot[0][slot_touch], 0);
  // The release is 20 higher than the press, beyond the 16 that plays a card in lane 2 in the drag
  // table, so only the cooldown keeps this card from being played.
  g.rig.input().release(at.x + 39, at.y + drop + 10);
  frames(1);
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  EXPECT_EQ(all_own_projectiles(), 0);
}

TEST_F(BattleScreen, ADialogKeepsTheHandFromThePointer) {
  start(0);
  c().dialog_screen = 1;
  const HandPlace at = slot0();
  // The same point inside the card that the drag test grabs successfully, so the dialog is what
  // makes the difference.
  g.rig.input().press(at.x + 39, at.y + 57);
  frames(1);
  EXPECT_EQ(own->slot[0][slot_touch], -1);
}

TEST_F(BattleScreen, PausedSinglePlayerShowsPausedAndLeaveGoesToTheLanPanel) {
  start(0);
  master->pause = 1;
  frames(1);
  ASSERT_TRUE(g.rig.canvas().find_text("Paused"));
  const auto leave = g.rig.canvas().find_text("Leave");
  ASSERT_TRUE(leave);
  // The button's place is worked out from the field before the tap, because the master no longer
  // exists after it.
  const double lx = master->x + 350, ly = master->y + 96 + 200;
  c().menu_changed_delay = 0;
  g.rig.input().tap(lx, ly);
  frames(2);
  EXPECT_EQ(w().count<battle_control>(), 0);
  EXPECT_EQ(w().count<pAI>(), 0);
  EXPECT_EQ(c().menu_state, menu_lan);
  EXPECT_EQ(c().battle_state, battle_state_start);
  EXPECT_EQ(c().battle_controller, 0);
  EXPECT_EQ(c().boIsingame, 0);
  // The local player outlives the battle, unlike the AI, but loses its ready mark.
  ASSERT_EQ(w().count<p1>(), 1);
  EXPECT_EQ(w().first<p1>()->ready, 0);
}

TEST_F(BattleScreen, TwoMastersShowNoLeave) {
  start(0);
  master->pause = 1;
  battle_control& other = make_master();
  // Names the first master as the controller, so the missing button comes from there being two
  // masters and not from a lost controller.
  c().battle_controller = double(master->id());
  frames(1);
  EXPECT_FALSE(g.rig.canvas().find_text("Leave"));
  other.remove();
}

// The local player's health bar stands at (550, -50) from the field; the
// opponent's trail (filling from 0 as the battle begins) lies left of it.
TEST_F(BattleScreen, TheTrailShowsHealingGreenAndDamageOrange) {
  start(0);
  // Counts filled rectangles of exactly this colour that start at or right of the local bar's
  // edge, which leaves out the opponent's trail in the same colours.
  const auto trail_rects = [&](Colour c) {
    int n = 0;
    for (const DrawRecord& r : g.rig.canvas().records())
      if (r.kind == DrawKind::rect && r.as<RectCmd>().c1 == c && r.as<RectCmd>().x1 >= master->x + 550) ++n;
    return n;
  };
  own->current_health = 40;
  // Gives the trail time to catch up with the new health, so the next change starts from a settled
  // bar and shows one colour only.
  frames(70);
  own->current_health = 60;  // healed
  frames(1);
  EXPECT_EQ(trail_rects(make_colour_rgb(150, 255, 120)), 1);
  EXPECT_EQ(trail_rects(make_colour_rgb(255, 150, 30)), 0);
  frames(70);
  own->current_health = 30;  // hurt
  frames(1);
  EXPECT_EQ(trail_rects(make_colour_rgb(150, 255, 120)), 0);
  EXPECT_EQ(trail_rects(make_colour_rgb(255, 150, 30)), 1);
  // A maximum of 0 fills nothing and draws no trail.
  own->mon_max_health = 0;
  frames(1);
  EXPECT_EQ(trail_rects(make_colour_rgb(150, 255, 120)), 0);
}

// --- The results screen ---------------------------------------------------------------------------

class ResultsScreen : public BattleScreen {
 public:
  // Puts a freshly started battle straight into its results state, with side 0 as the winner or
  // loser. The statistics are off, so a test that wants them turns them on. The result text is set
  // here as well, so finding it shows that the screen draws the master's string.
  void arrive(double match_type, double match_id, bool won) {
    start(0);
    master->match_type = match_type;
    master->match_id = match_id;
    master->battle_is_over = 1;
    master->winning_side = won ? 0 : 1;
    master->post_battle_state = post_battle_results;
    master->show_post_battle_stat_info = 0;
    master->result_string = won ? "Victory" : "Defeat";
    c().battle_state = battle_state_results;
  }
  void draw() {
    // Old records go first, so that a search finds only what this draw produced. Calling the
    // screen directly also leaves the rest of the frame unrun, so the fields a test has set stay
    // as they are.
    g.rig.canvas().clear_records();
    draw_battle_screen(c(), w(), *master);
  }
  bool shows(const std::string& s) { return g.rig.canvas().find_text(s).has_value(); }
};

struct TournamentCase {
  const char* name;
  double match_type, match_id, state;
  std::string line;  // "" none
};
class TournamentLine : public ResultsScreen, public ::testing::WithParamInterface<TournamentCase> {};

TEST_P(TournamentLine, TellsTheAttemptsOfALostTournament) {
  const TournamentCase& k = GetParam();
  arrive(k.match_type, k.match_id, false);
  // Ids outside 0 to 3 have no entry in the state arrays; those cases check that the screen draws
  // no tournament line for them.
  if (k.match_id >= 0 && k.match_id < 4) {
    c().tournament_daily_state[std::size_t(k.match_id)] = k.state;
    c().tournament_weekly_state[std::size_t(k.match_id)] = k.state;
  }
  draw();
  // Each candidate must be shown exactly when it is the expected line, so an empty expectation
  // requires all five to be absent. "4/3 Attempts" is listed to catch the failed state being
  // counted as one more attempt.
  for (const char* s : {"Tournament Lost", "1/3 Attempts", "2/3 Attempts", "3/3 Attempts", "4/3 Attempts"})
    EXPECT_EQ(shows(s), k.line == s) << s;
  EXPECT_TRUE(shows("Defeat"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TournamentLine,
    ::testing::Values(TournamentCase{"daily_entered", match_daily_tournament, 2, tournament_state_entered, ""},
                      TournamentCase{"daily_lost_once", match_daily_tournament, 2, tournament_state_lost_once, "1/3 Attempts"},
                      TournamentCase{"daily_lost_twice", match_daily_tournament, 2, tournament_state_lost_twice, "2/3 Attempts"},
                      TournamentCase{"daily_failed", match_daily_tournament, 2, tournament_state_failed, "Tournament Lost"},
                      TournamentCase{"daily_completed", match_daily_tournament, 2, tournament_state_completed, ""},
                      TournamentCase{"weekly_lost_twice", match_weekly_tournament, 3, tournament_state_lost_twice, "2/3 Attempts"},
                      TournamentCase{"weekly_id_past_its_array", match_weekly_tournament, 4, tournament_state_lost_twice, ""},
                      TournamentCase{"daily_id_negative", match_daily_tournament, -1, tournament_state_failed, ""},
                      TournamentCase{"free_battle", match_free_battle, 2, tournament_state_failed, ""}),
    [](const ::testing::TestParamInfo<TournamentCase>& i) { return test::case_name(i.param.name); });

TEST_F(ResultsScreen, AWinShowsTheRewardsAndNoAttempts) {
  arrive(match_daily_tournament, 2, true);
  // This state would show "Tournament Lost" after a defeat, so its absence here is due to the win.
  c().tournament_daily_state[2] = tournament_state_failed;
  master->reward_money = 120;
  master->reward_medal = 2;
  draw();
  EXPECT_TRUE(shows("Victory"));
  EXPECT_FALSE(shows("Tournament Lost"));
  EXPECT_FALSE(g.rig.canvas().sprites(spr_medals).empty());
  EXPECT_TRUE(g.rig.canvas().find_text_containing("120"));
  // A medal outside the sheet is not drawn.
  master->reward_medal = 4;
  draw();
  EXPECT_TRUE(g.rig.canvas().sprites(spr_medals).empty());
}

TEST_F(ResultsScreen, TheStatisticsShowOnlyOnTheDeviceThatRunsTheBattle) {
  arrive(match_free_battle, 0, true);
  master->player_stats[0][player_stat_cards_played] = 123;
  master->player_stats[0][player_stat_damage_dealt] = 4567;  // shown / 10
  master->show_post_battle_stat_info = 1;
  draw();
  EXPECT_TRUE(shows("123"));
  // 4567 / 10 = 456.7, which is shown rounded to the nearest whole number.
  EXPECT_TRUE(shows("457"));
  EXPECT_TRUE(shows("Cards Used"));
  EXPECT_FALSE(shows("Healing Done"));
  // Only this flag changes between the two draws, so it alone hides both the numbers and their
  // labels.
  c().boIsMaster = 0;
  draw();
  EXPECT_FALSE(shows("123"));
  EXPECT_FALSE(shows("Cards Used"));
}

TEST_F(ResultsScreen, ContinueTakesTheBattleToItsTeardown) {
  arrive(match_free_battle, 0, true);
  c().menu_changed_delay = 0;
  const double vw = g.rig.canvas().view_width(), vh = g.rig.canvas().view_height();
  // Continue is centred 80 above the bottom of the view. Unlike Leave in a paused battle, which
  // ends at the LAN panel, it ends at the battle list.
  g.rig.input().tap(vw / 2, vh - 80);
  g.rig.run_frames(3);
  // The teardown has run: the battle is gone and the screen is the battle list.
  EXPECT_EQ(w().count<battle_control>(), 0);
  EXPECT_EQ(c().menu_state, menu_battle_list);
  EXPECT_EQ(c().battle_state, battle_state_start);
}

struct GateCase {
  const char* name;
  bool lan, peer;
  double peer_post_battle, peer_menu;
  bool second_master;
  bool allowed;
};
class ContinueGate : public BattleTest, public ::testing::WithParamInterface<GateCase> {};

// Continue is held back in one case only: a LAN game with a single master, whose peer has no
// result yet and is still on the running battle screen. Changing any one of these opens the gate.
TEST_P(ContinueGate, WaitsForACoopPeerStillFighting) {
  const GateCase& k = GetParam();
  if (k.lan) be_lan_host();
  make_master();
  if (k.second_master) make_master();
  if (k.peer) {
    p2& peer = make_p2();
    peer.post_battle = k.peer_post_battle;
    peer.menu_state = k.peer_menu;
  }
  EXPECT_EQ(results_continue_allowed(c(), w()), k.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContinueGate,
    ::testing::Values(GateCase{"alone", false, false, 0, menu_battle_running, false, true},
                      GateCase{"lan_peer_gone", true, false, 0, menu_battle_running, false, true},
                      GateCase{"peer_still_fighting", true, true, 0, menu_battle_running, false, false},
                      GateCase{"peer_has_its_result", true, true, 1, menu_battle_running, false, true},
                      GateCase{"peer_left_the_battle_screen", true, true, 0, menu_info, false, true},
                      GateCase{"two_masters", true, true, 0, menu_battle_running, true, true}),
    [](const ::testing::TestParamInfo<GateCase>& i) { return test::case_name(i.param.name); });

TEST_F(ResultsScreen, ContinueDoesNothingWhileTheCoopPeerFights) {
  arrive(match_free_battle, 0, true);
  be_lan_host();
  p2& peer = make_p2();
  peer.menu_state = menu_battle_running;
  peer.post_battle = 0;
  c().menu_changed_delay = 0;
  const double vw = g.rig.canvas().view_width(), vh = g.rig.canvas().view_height();
  // Input is written straight into the world because draw() does not run the rig's frames. A tap
  // therefore takes two draws, one with the touch down and one with it released at the same point.
  w().input = InputState{};
  w().input.touch[0] = Touch{true, true, false, vw / 2, vh - 80};
  draw();
  w().input.touch[0] = Touch{false, false, true, vw / 2, vh - 80};
  draw();
  EXPECT_EQ(c().battle_state, battle_state_results);
  peer.post_battle = 1;
  w().input.touch[0] = Touch{true, true, false, vw / 2, vh - 80};
  draw();
  w().input.touch[0] = Touch{false, false, true, vw / 2, vh - 80};
  draw();
  // The state stops at leave because only drawing has run; in the full frames of the test above,
  // the teardown follows and resets it.
  EXPECT_EQ(c().battle_state, battle_state_leave);
}

TEST_F(ResultsScreen, LevelledCardsSlideInUnderLevelUp) {
  arrive(match_free_battle, 0, true);
  // Uses the real catalogue id found by start(), so the screen has an existing card to draw.
  master->card_leveled_list.push_back(card);
  master->post_battle_state = post_battle_arriving;
  master->post_battle_counter = 0.1;  // a = 0.3
  draw();
  EXPECT_TRUE(shows("Level Up"));
}

}  // namespace
}  // namespace vpet
