/*
 * Drives the main loop through a started game and checks the order its steps run in: catch-up,
 * saves, book-keeping, stage gates and upkeep. Some tests run whole frames through the rig and
 * read which files were written. Others set the fields of the shared control and call one step
 * function directly, so a rule can be checked without the rest of the frame. LoopGame supplies a
 * hatched, healthy monster where a step needs one, and a plain StartedGame still holds an egg.
 * Tables of cases vary one condition at a time, and each case builds its own game unless the steps
 * are meant to follow on from each other.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "art/sound_bank.h"
#include "loop_fixture.h"
#include "pet/animation.h"
#include "platform/calendar/calendar.h"
#include "shell/bookkeeping.h"
#include "shell/home_input.h"
#include "shell/loop_keys.h"
#include "shell/upkeep.h"
#include "state/day_keys.h"
#include "state/dialog_requests.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::LoopGame;

// What the writes of one frame were, in order: "monster", "global" or another file's name.
std::vector<std::string> kinds(const std::vector<std::string>& written) {
  // Only the start of a name is compared, so the slot number or ending of a save does not matter.
  // "global_save" does not begin with "save", so the two tests cannot claim the same name.
  std::vector<std::string> out;
  for (const std::string& n : written) {
    if (n.rfind("save", 0) == 0) out.push_back("monster");
    else if (n.rfind("global_save", 0) == 0) out.push_back("global");
    else out.push_back(n);
  }
  return out;
}

// Runs `steps` frames and answers the files written in each frame that wrote any.
std::map<int, std::vector<std::string>> writes_over(StartedGame& g, int steps) {
  // A frame without a write gets no entry, so comparing the whole map also proves that the other
  // frames saved nothing. Steps count from 1.
  std::map<int, std::vector<std::string>> writes;
  for (int step = 1; step <= steps; ++step) {
    // Emptied before each frame, or a step would be charged with the files of the steps before it.
    g.memory.written.clear();
    g.rig.run_frames(1);
    if (!g.memory.written.empty()) writes[step] = kinds(g.memory.written);
  }
  return writes;
}

const std::vector<std::string> monster_then_global{"monster", "global"};
const std::vector<std::string> global_then_monster{"global", "monster"};

// --- The save schedule and the live tick -----------------------------------------------------------

TEST(MainLoopSaves, TheMonsterThenThePlayerEverySixtySteps) {
  // The first save comes at step 30 and the next ones 60 steps apart, so 150 steps hold exactly
  // three.
  StartedGame g{GameSetup::in_memory()};
  const auto writes = writes_over(g, 150);
  EXPECT_EQ(writes, (std::map<int, std::vector<std::string>>{
                        {30, monster_then_global}, {90, monster_then_global}, {150, monster_then_global}}));
}

// Step 602 is 2 past a multiple of 60 and step 1204 is 4 past one, while the periodic save falls
// 30 past. The two kinds of save therefore never share a frame here, and the order of the files
// tells which one ran.
TEST(MainLoopSaves, TheLiveTickEvery602StepsSavesThePlayerThenTheMonster) {
  LoopGame g;
  control& c = g.c();
  const auto writes = writes_over(g, 1204);
  for (const auto& [step, files] : writes) {
    SCOPED_TRACE(step);
    if (step == 602 || step == 1204) EXPECT_EQ(files, global_then_monster);
    else if (step % 60 == 30) EXPECT_EQ(files, monster_then_global);
    else ADD_FAILURE() << "an unexpected save";
  }
  // The loop above judges only the frames that wrote something. Without these counts a live tick
  // that never came would pass unnoticed.
  EXPECT_EQ(writes.count(602), 1u);
  EXPECT_EQ(writes.count(1204), 1u);
  // The last step run is itself a tick, so the counter has just started over.
  EXPECT_EQ(c.stat_change_tick_counter, 0);
}

// 700 steps reach past 602, where a hatched monster would have had its tick. The counter must
// still be 0 at the end, so for an egg it is not even counted up, and stage 0 confirms that the
// egg did not hatch on the way.
TEST(MainLoopSaves, NoLiveTickForAnEgg) {
  StartedGame g{GameSetup::in_memory()};
  const auto writes = writes_over(g, 700);
  for (const auto& [step, files] : writes) EXPECT_EQ(step % 60, 30) << step;
  EXPECT_EQ(g.c().stat_change_tick_counter, 0);
  EXPECT_EQ(g.c().mon_evo, 0);
}

TEST(MainLoopSaves, NoLiveTickDuringAGame) {
  LoopGame g;
  control& c = g.c();
  // Menu and flag are set together because follow_game derives the flag from the menu: a flag
  // raised on an ordinary screen would be lowered again.
  c.menu_state = menu_battle_running;
  c.boIsingame = 1;
  const double hunger = c.mon_stat_hunger;
  const auto writes = writes_over(g, 700);
  for (const auto& [step, files] : writes) EXPECT_EQ(step % 60, 30) << step;
  EXPECT_EQ(c.stat_change_tick_counter, 0);
  EXPECT_EQ(c.mon_stat_hunger, hunger);
  EXPECT_EQ(c.mon_animation_effect, emote_away);
}

// --- The catch-up comes before any save in its step -----------------------------------------------

struct ReturnCase {
  const char* name;
  bool evolves;         // the baby is due to evolve on its first step back
  bool periodic_save;   // the periodic save falls on that step
};

// Empty, since all a case needs is its parameter. The plain test of the same name further down
// does not clash: GoogleTest registers the table's tests under "Table/CatchUpFirst".
class CatchUpFirst : public ::testing::TestWithParam<ReturnCase> {};

// A save marks the monster active now: were it to run first, the day away
// would be lost (no hunger, no spoiled food, the training kept, no rollover).
TEST_P(CatchUpFirst, AMonsterBackAfterADayIsCaughtUpOnItsFirstStep) {
  const ReturnCase& k = GetParam();
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  const double left_at = g.now();
  if (k.evolves) {
    // A baby before the battle simulator, old enough and fed three times: due at once.
    c.mon_stat_id = 1;
    c.batsim_complete = 0;
    c.batsim_stage = 0;
    c.statistics_monster[FoodEaten] = 3;
  } else {
    c.mon_stat_id = 8;  // far from its next stage
    c.batsim_complete = 1;
  }
  // Slot 0 is the one saved below, so its entry must name the same monster.
  c.monster_file_id[0] = c.mon_stat_id;
  c.mon_date_hatch = left_at - 2;
  c.mon_age_last_evo = 0;
  // Has to come before the three lines below, which fill the stats up to the maxima worked out
  // here for the new species.
  recalculate_mon_variables(c, g.w());
  c.mon_stat_hunger = c.mon_max_hunger;
  c.mon_stat_energy = c.mon_max_energy;
  c.mon_stat_health = c.mon_max_health;
  c.mon_state = mon_state_awake;
  // Above zero in all three stats, so that the loss of a day's training can be seen.
  c.mon_training_stage = {50, 60, 70};
  // The five food lists run in parallel: one index is one food in all of them, so each gets
  // exactly one entry.
  c.food_id_list = {0};  // a food of one hour's life, put down two hours before leaving
  c.food_pos_list = {0.5};
  c.food_y_list = {0};
  c.food_date_list = {date_inc_hour(left_at, -2)};
  c.food_bites_list = {0};
  c.poop_id_list.clear();
  c.poop_pos_list.clear();
  c.last_daily_reward_date = left_at;
  // Both files are written here, while the clock still stands at the hour of leaving, so the
  // stored time of last activity is left_at.
  save_golbal_file(c, g.w());
  save_monster_file(c, g.w(), 0);
  const double yesterday = c.tournament_daily_date;
  ASSERT_EQ(yesterday, get_day_key(left_at));

  // The clock moves between the save and the restart, with no frame run in between. The gap is
  // then seen for the first time by the first frame after loading.
  g.rig.clock().advance_seconds(86400);
  // The checks below go through the control of the restarted game, no longer through c.
  control& back = g.restart();
  // Loading alone must not catch anything up. If hunger or the food had already changed here, the
  // checks after the frame would prove nothing about the loop's order.
  ASSERT_EQ(back.mon_stat_hunger, back.mon_max_hunger);
  ASSERT_EQ(back.food_id_list.size(), 1u);
  // One short of the limit, so the single frame run below is the one that saves.
  if (k.periodic_save) back.animation_timestep1_counter = animation_timestep1_steps - 1;
  const double full = back.mon_stat_hunger;
  // Drops the names of the two saves made while setting up.
  g.memory.written.clear();
  g.rig.run_frames(1);

  if (k.evolves) EXPECT_EQ(back.mon_evo, 2);
  if (k.periodic_save) {
    const auto files = kinds(g.memory.written);
    ASSERT_GE(files.size(), 2u);
    // Evolving or catching up may write files of its own first, so only the last two are compared.
    // The size check above keeps end() - 2 inside the vector.
    EXPECT_EQ(std::vector<std::string>(files.end() - 2, files.end()), monster_then_global);
  }
  // The day was lived: hungrier than an evolution alone leaves it, the food spoiled into a dropping,
  // a day's training lost, the competitions' day rolled over.
  EXPECT_LT(back.mon_stat_hunger, k.evolves ? full / 5 : full);
  EXPECT_TRUE(back.food_id_list.empty());
  // Other droppings may have come during the day, so only those with the id of a spoiled food are
  // counted, and there must be exactly one.
  EXPECT_EQ(std::count(back.poop_id_list.begin(), back.poop_id_list.end(), 1.0), 1);
  EXPECT_EQ(back.mon_training_stage, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(back.tournament_daily_date, get_day_key(g.now()));
  EXPECT_NE(back.tournament_daily_date, yesterday);
  // Being caught up ends with the monster marked active now, so the same day is not lived through
  // a second time.
  EXPECT_DOUBLE_EQ(back.mon_date_last_active, g.now());
}

// The two events are tried apart and together, since either one could save before the catch-up.
// The names double as test names, for which GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, CatchUpFirst,
                         ::testing::Values(ReturnCase{"evolving_on_the_first_step", true, false},
                                           ReturnCase{"periodic_save_on_the_first_step", false, true},
                                           ReturnCase{"both_on_the_first_step", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatchUpFirst, OwedOnlyForAGapOfMoreThanASecondOrASetBackClock) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  const double now = g.now();
  // The cases bracket the limits on both sides. A gap of one second passes as ordinary running and
  // two seconds do not. A last activity 60 seconds in the future is tolerated, while 5400 seconds,
  // an hour and a half, counts as a clock set back.
  struct Case {
    const char* name;
    double last_active;
    bool owed;
  };
  for (const Case& k : {
           Case{"now", now, false},
           Case{"one second ago", date_inc_second(now, -1), false},
           Case{"two seconds ago", date_inc_second(now, -2), true},
           Case{"a day ago", date_inc_hour(now, -24), true},
           Case{"a minute ahead", date_inc_second(now, 60), false},
           Case{"set back by an hour and a half", date_inc_second(now, 5400), true},
       }) {
    SCOPED_TRACE(k.name);
    c.mon_date_last_active = k.last_active;
    // With no offset known, the answer rests on the two times alone.
    c.mon_date_last_active_utc_offset = utc_offset_unknown;
    EXPECT_EQ(catch_up_owed(c, g.w()), k.owed);
  }
}

// --- The input lock and the book-keeping ------------------------------------------------------------

struct LockCase {
  const char* name;
  int press_after;  // steps after the menu change
  double want_menu;
};

class InputLock : public ::testing::TestWithParam<LockCase> {};

// Set to 10 in the step of a change and 9 when that step ends, the lock
// lets input in again from the tenth step after the change.
TEST_P(InputLock, HoldsTheDeviceButtonsForTenStepsAfterAMenuChange) {
  const LockCase& k = GetParam();
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  g.rig.run_frames(1);
  // The buttons are placed relative to this section, so the presses below follow it wherever the
  // layout puts it.
  const double x = c.section2_x, y = c.section2_y;
  g.rig.input().press(x + 200, y + 45);  // feed
  g.rig.run_frames(1);
  // Fatal on failure: without this menu change there is no lock to measure.
  ASSERT_EQ(c.menu_state, menu_feed);
  EXPECT_EQ(c.menu_changed_delay, 9);
  // Let go first, so that the later press counts as a new one.
  g.rig.input().release(x + 200, y + 45);
  // For press_after 9 the loop runs 8 frames and leaves the lock at 1, so the press on the ninth
  // step is ignored. For 10 it runs 9 frames, the lock reaches 0 and the press on the tenth step
  // is taken.
  for (int i = 1; i < k.press_after; ++i) {
    g.rig.run_frames(1);
    EXPECT_EQ(c.menu_changed_delay, 9 - i);
  }
  g.rig.input().press(x + 80, y + 45);  // info
  g.rig.run_frames(1);
  EXPECT_EQ(c.menu_state, k.want_menu);
}

// The two neighbouring steps pin the end of the lock exactly. An ignored press leaves the feed
// menu up.
INSTANTIATE_TEST_SUITE_P(Table, InputLock,
                         ::testing::Values(LockCase{"ninth_step_is_ignored", 9, menu_feed},
                                           LockCase{"tenth_step_is_taken", 10, menu_info}),
                         [](const auto& info) { return std::string(info.param.name); });

// The steps share one game, as each starts from the history the one before left. On the third, a
// plain shift would make info the one before the last while it is also the current menu, so title
// stays there. On the fourth, info is the last menu and feed moves up behind it.
TEST(Bookkeeping, KeepsTheTwoMenusBeforeTheCurrentOne) {
  LoopGame g;
  control& c = g.c();
  struct Step {
    double menu, prev, last, last2;
  };
  for (const Step& s : {
           Step{menu_info, menu_info, menu_title, menu_title},
           Step{menu_feed, menu_feed, menu_info, menu_title},
           // Going back and forth leaves the one before the last where it was.
           Step{menu_info, menu_info, menu_feed, menu_title},
           Step{menu_shop, menu_shop, menu_info, menu_feed},
       }) {
    c.menu_state = s.menu;
    keep_books(c, g.w());
    EXPECT_EQ(c.menu_state_prev, s.prev);
    EXPECT_EQ(c.menu_state_last, s.last);
    EXPECT_EQ(c.menu_state_last2, s.last2);
    // Every step is a change, so each call sets the lock to 10 and takes one off before it
    // returns.
    EXPECT_EQ(c.menu_changed_delay, 9);
  }
}

TEST(Bookkeeping, TheLockRunsOnWhileADialogLayerCloses) {
  LoopGame g;
  control& c = g.c();
  keep_books(c, g.w());
  // Twelve calls without a change are more than the lock can last, so it starts the next part at
  // 0.
  for (int i = 0; i < 12; ++i) keep_books(c, g.w());
  EXPECT_EQ(c.menu_changed_delay, 0);
  c.dialog_screen_delay_close = 1;
  keep_books(c, g.w());
  EXPECT_EQ(c.menu_changed_delay, 9);
  keep_books(c, g.w());
  // While the layer is closing the lock is set anew in each call and stays at 9. It counts down
  // only from the first call after the closing is over.
  EXPECT_EQ(c.menu_changed_delay, 9);
  c.dialog_screen_delay_close = 0;
  keep_books(c, g.w());
  EXPECT_EQ(c.menu_changed_delay, 8);
}

// The sound belongs to the moment of opening and depends on the dialog's type: a card view clicks,
// a message has a sound of its own.
TEST(Bookkeeping, AnOpeningDialogIsHeard) {
  struct Case {
    const char* name;
    double type;
    int sound;
  };
  for (const Case& k : {Case{"card view", dialog_card_view, sound_click1},
                        Case{"message", dialog_message, sound_do_dert1}}) {
    SCOPED_TRACE(k.name);
    LoopGame g;
    control& c = g.c();
    c.fx_volume_setting = 1;
    // With every menu tutorial seen, none can open here and add a dialog of its own.
    c.menu_tutorial_complete.fill(1);
    // Takes in the starting state first. Whatever that call plays is cleared on the next line,
    // before the dialog opens.
    keep_books(c, g.w());
    g.rig.audio().clear();
    open_dialog_screen(c, k.type, c.dialog_screen_map);
    keep_books(c, g.w());
    EXPECT_EQ(g.rig.audio().sounds(), (std::vector<int>{k.sound}));
    // The dialog is still up but no longer new, so the count of sounds stays at one.
    keep_books(c, g.w());
    EXPECT_EQ(g.rig.audio().sounds().size(), 1u);
  }
}

TEST(Bookkeeping, AMenusTutorialOpensOnEveryVisitUntilItIsSeen) {
  LoopGame g;
  control& c = g.c();
  c.batsim_complete = 1;
  // Starts with every tutorial unseen, whatever the started game had marked.
  c.menu_tutorial_complete.fill(0);
  c.menu_state = menu_feed;  // a menu with a tutorial
  keep_books(c, g.w());
  EXPECT_EQ(c.dialog_screen, 1);
  // The -1 stands for a missing key, so an empty map cannot pass for a dialog of some type.
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1), dialog_tutorial_pages);
  // Closed unseen, then back on the menu: it opens again.
  c.dialog_screen = 0;
  c.dialog_screen_map.clear();
  c.menu_state = menu_info;
  keep_books(c, g.w());
  EXPECT_EQ(c.dialog_screen, 1);
  c.dialog_screen = 0;
  c.dialog_screen_map.clear();
  // Unseen on purpose: it is the lack of a tutorial, not a mark, that keeps the shop quiet.
  c.menu_tutorial_complete[menu_shop] = 0;
  c.menu_state = menu_shop;  // a menu without one
  keep_books(c, g.w());
  EXPECT_EQ(c.dialog_screen, 0);
  // Before the battle simulator is done no menu tutorial opens.
  c.batsim_complete = 0;
  // The feed tutorial was shown but never marked as seen, so only the unfinished simulator holds
  // it back here.
  c.menu_state = menu_feed;
  keep_books(c, g.w());
  EXPECT_EQ(c.dialog_screen, 0);
}

// The dialog itself sits in dialog_screen_map and its tutorial goes into dialog_screen_map2, the
// layer above. It needs an unseen type and a free upper layer, and on the training menu also the
// finished simulator.
TEST(Bookkeeping, ADialogTypesTutorialOpensOverIt) {
  struct Case {
    const char* name;
    double menu, batsim_complete, seen, overlay_up;
    bool opens;
  };
  for (const Case& k : {
           Case{"first card evolution", menu_deck, 1, 0, 0, true},
           Case{"already seen", menu_deck, 1, 1, 0, false},
           Case{"overlay already up", menu_deck, 1, 0, 1, false},
           Case{"training menu before the simulator", menu_training, 0, 0, 0, false},
           Case{"training menu after the simulator", menu_training, 1, 0, 0, true},
       }) {
    SCOPED_TRACE(k.name);
    LoopGame g;
    control& c = g.c();
    c.menu_tutorial_complete.fill(1);
    // Current and previous menu are set alike, so the book-keeping sees no menu change and only
    // the dialog can bring up a tutorial.
    c.menu_state = c.menu_state_prev = k.menu;
    c.batsim_complete = k.batsim_complete;
    c.dialog_tutorial_complete[dialog_card_evolution] = k.seen;
    open_dialog_screen(c, dialog_card_evolution, c.dialog_screen_map);
    c.dialog_screen_map2.clear();
    if (k.overlay_up) open_dialog_screen(c, dialog_message, c.dialog_screen_map2);
    keep_books(c, g.w());
    // Compares two truths: whether the upper layer holds a tutorial, and whether it should. In the
    // case with the overlay already up it holds the message, so the answer is no.
    EXPECT_EQ(c.dialog_screen_map2.num(dialog_key::type, -1) == dialog_tutorial_pages, k.opens);
  }
}

// A training screen counts as a game only while its instance exists; otherwise the flag drops and
// the title screen is shown. The battle simulator has no such instance to check, so its flag is 1
// even with -1 stored.
TEST(InGameFlag, FollowsTheScreenAndFallsBackWhenTheTrainingGameIsGone) {
  LoopGame g;
  control& c = g.c();
  struct Case {
    double menu;
    double game;  // the training game's instance
    double want_flag, want_menu;
  };
  // Existing is all that is asked of the instance, so the control's own id will do. 12345 plays
  // the part of a game that is gone.
  const double live = double(g.c().id());  // any instance that exists
  for (const Case& k : {
           Case{menu_info, -1, 0, menu_info},
           Case{menu_training_def, live, 1, menu_training_def},
           Case{menu_training_spd, 12345, 0, menu_title},
           Case{menu_battle_sim, -1, 1, menu_battle_sim},
           Case{menu_tournament_view, -1, 0, menu_tournament_view},
       }) {
    SCOPED_TRACE(k.menu);
    c.menu_state = k.menu;
    c.current_minigame = k.game;
    c.mon_animation_effect = 0;
    follow_game(c, g.w());
    EXPECT_EQ(c.boIsingame, k.want_flag);
    EXPECT_EQ(c.menu_state, k.want_menu);
    // Asks about the menu the case began on, not the one follow_game left behind.
    if (is_game_state(k.menu)) EXPECT_EQ(c.mon_animation_effect, emote_away);
  }
}

// --- The stage gates ----------------------------------------------------------------------------------

struct GateCase {
  const char* name;
  // The stage is in evo, and want is the menu after the gate, equal to menu where the monster may
  // stay.
  double menu, evo, state, want;
};

class StageGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(StageGates, SendATooYoungOrHurtMonsterBack) {
  const GateCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  c.menu_state = k.menu;
  c.mon_evo = k.evo;
  c.mon_state = k.state;
  apply_stage_gates(c);
  EXPECT_EQ(c.menu_state, k.want);
}

// The battle list opens at stage 2 and the tournaments at stage 4, with a case on each side of
// both limits. Being hurt sends the monster back even from a high stage, while sleep does not. The
// battle screens lead back to the battle menu and the two screens under menu_lan to that one. The
// battle menu must stay open to everyone, as it is where others are sent.
INSTANTIATE_TEST_SUITE_P(
    Table, StageGates,
    ::testing::Values(GateCase{"battle_list_at_stage_1", menu_battle_list, 1, mon_state_awake, menu_battle},
                      GateCase{"battle_list_at_stage_2", menu_battle_list, 2, mon_state_awake, menu_battle_list},
                      GateCase{"battle_list_hurt", menu_battle_list, 5, mon_state_hurt, menu_battle},
                      GateCase{"battle_list_asleep", menu_battle_list, 2, mon_state_asleep, menu_battle_list},
                      GateCase{"tournaments_at_stage_3", menu_tournaments, 3, mon_state_awake, menu_battle},
                      GateCase{"tournaments_at_stage_4", menu_tournaments, 4, mon_state_awake, menu_tournaments},
                      GateCase{"bracket_hurt", menu_tournament_view, 6, mon_state_hurt, menu_battle},
                      GateCase{"bracket_at_stage_4", menu_tournament_view, 4, mon_state_awake, menu_tournament_view},
                      GateCase{"challenge_at_stage_1", menu_lan_challenge, 1, mon_state_awake, menu_lan},
                      GateCase{"invitation_hurt", menu_lan_invited, 4, mon_state_hurt, menu_lan},
                      GateCase{"invitation_at_stage_2", menu_lan_invited, 2, mon_state_awake, menu_lan_invited},
                      GateCase{"battle_menu_is_open_to_all", menu_battle, 0, mon_state_hurt, menu_battle}),
    [](const auto& info) { return std::string(info.param.name); });

// The gates run after the book-keeping, so the lock for their change starts a step later.
TEST(StageGates, AMonsterBackHurtFromATournamentLandsOnTheBattleMenu) {
  LoopGame g;
  control& c = g.c();
  // Lets the book-keeping settle on the starting menu before the change under test.
  g.frames();
  c.mon_state = mon_state_hurt;
  c.mon_stat_health = 0.3 * c.mon_max_health;
  c.menu_state = menu_tournament_view;
  g.frames();
  EXPECT_EQ(c.menu_state, menu_battle);
  // The books saw the tournament view first, and only then did the gate move the menu on. For one
  // frame the previous menu therefore differs from the current one.
  EXPECT_EQ(c.menu_state_prev, menu_tournament_view);
  g.frames();
  // The next frame's book-keeping finds that difference and records the gate's change like any
  // other, with the tournament view as the last menu.
  EXPECT_EQ(c.menu_state_prev, menu_battle);
  EXPECT_EQ(c.menu_state_last, menu_tournament_view);
}

// --- The stat rise after a training game --------------------------------------------------------------

struct RiseCase {
  const char* name;
  // Values as shown to the player, a tenth of the stat rounded, with -1 where no game was played
  // for that stat.
  std::array<double, 3> before;
  double atk, def, spd;
  double want_stat, want_rise;  // rise 0: no dialog
};

class StatIncrease : public ::testing::TestWithParam<RiseCase> {};

TEST_P(StatIncrease, ShowsTheFirstTrainedStatThatRose) {
  const RiseCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  c.training_prev_stat = k.before;
  c.mon_atk = k.atk, c.mon_def = k.def, c.mon_spd = k.spd;
  // Each stat is compared as shown: defence 41 is 4.1, shown as 4, which is 1 above the stored 3.
  // Speed 35 is 3.5, shown as 4, which is 2 above the stored 2.
  report_stat_increase(c);
  if (k.want_rise > 0) {
    EXPECT_EQ(c.dialog_screen, 1);
    EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1), dialog_stat_increase);
    EXPECT_EQ(c.dialog_screen_map.num(dialog_key::stat, -1), k.want_stat);
    EXPECT_EQ(c.dialog_screen_map.num(dialog_key::value, -1), k.want_rise);
  } else {
    EXPECT_EQ(c.dialog_screen, 0);
  }
  // Emptied whether or not a dialog opened, so one game is reported at most once.
  EXPECT_EQ(c.training_prev_stat, (std::array<double, 3>{-1, -1, -1}));
}

// Stats are searched in the order attack, defence, speed. An unchanged one lets the search go on,
// but a fallen one ends it: attack going from 6 to 5 hides that defence went from 3 to 5.
INSTANTIATE_TEST_SUITE_P(
    Table, StatIncrease,
    ::testing::Values(RiseCase{"nothing_stored", {-1, -1, -1}, 90, 90, 90, 0, 0},
                      // A stat of 0 when the game began still reports its rise.
                      RiseCase{"attack_from_zero", {0, -1, -1}, 10, 0, 0, 0, 1},
                      RiseCase{"attack_unchanged_defence_rose", {5, 3, -1}, 50, 41, 0, 1, 1},
                      RiseCase{"attack_fell_stops_the_search", {6, 3, -1}, 50, 50, 0, 0, 0},
                      // Halves round away from zero: 3.5 shows as 4.
                      RiseCase{"speed_rounds_half_up", {-1, -1, 2}, 0, 0, 35, 2, 2},
                      RiseCase{"unchanged", {5, 5, 5}, 50, 50, 50, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StatIncrease, WaitsWhileADialogIsUp) {
  LoopGame g;
  control& c = g.c();
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  c.training_prev_stat = {0, -1, -1};
  c.mon_atk = 30;
  report_stat_increase(c);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1), dialog_message);
  // The stored value is kept while the message is up, so the rise can still be reported once that
  // dialog has closed.
  EXPECT_EQ(c.training_prev_stat, (std::array<double, 3>{0, -1, -1}));
}

// --- The 2048 tick ---------------------------------------------------------------------------------------

// A 2048 game that scores what the test sets and keeps what it was asked.
struct Fake2048 {
  // Static because tick_2048 takes a plain function pointer, which cannot carry an object. The
  // state therefore outlives a test, and a test that reads calls has to clear it first.
  static inline double next_points = 0;
  static inline std::vector<std::array<double, 5>> calls;
  static double run(rt::Map& game, rt::World&, double l, double r, double u, double d, double undo) {
    // The order is left, right, up, down, undo, the same as in the expected arrays below.
    calls.push_back({l, r, u, d, undo});
    game.set("points", next_points);
    return next_points;
  }
};

// The ticks build on each other: 400 raises the high score of 300 but misses the goal, and 500
// meets it exactly, which is enough. That grant is one item, 0.05 happiness and the dialog.
TEST(Tick2048, TheDailyGoalGrantsOnceAndTheHighScoreFollows) {
  LoopGame g;
  control& c = g.c();
  c.menu_state = menu_2048;
  c.game_2048_daily_goal = 500;
  c.game_2048_daily_goal_complete = 0;
  c.game_2048_highscore = 300;
  c.game_2048_map.set("points", 0);
  c.mon_stat_happiness = 0.5;
  Fake2048::calls.clear();

  Fake2048::next_points = 400;
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_EQ(c.game_2048_highscore, 400);
  EXPECT_EQ(c.game_2048_daily_goal_complete, 0);
  EXPECT_EQ(c.dialog_screen, 0);

  Fake2048::next_points = 500;
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_EQ(c.game_2048_daily_goal_complete, 1);
  EXPECT_EQ(c.dialog_screen, 1);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1), dialog_items_received);
  EXPECT_EQ(c.dialog_screen_map.text(dialog_key::message), "Daily Goal Complete");
  EXPECT_DOUBLE_EQ(c.mon_stat_happiness, 0.55);
  EXPECT_EQ(c.item_drop_type_list.size(), 1u);
  EXPECT_EQ(c.game_2048_highscore, 500);

  // An undo below the goal takes nothing back; reaching it again grants nothing.
  c.dialog_screen = 0;
  c.dialog_screen_map.clear();
  Fake2048::next_points = 200;
  tick_2048(c, g.w(), &Fake2048::run);
  Fake2048::next_points = 900;
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_EQ(c.item_drop_type_list.size(), 1u);
  EXPECT_EQ(c.dialog_screen, 0);
  EXPECT_DOUBLE_EQ(c.mon_stat_happiness, 0.55);
  EXPECT_EQ(c.game_2048_highscore, 900);
  EXPECT_EQ(Fake2048::calls.size(), 4u);
}

// Off its screen the game is not run at all and the request for an undo is kept. Under a dialog it
// still runs, but with no keys.
TEST(Tick2048, TakesTheArrowKeysAndTheUndoOnlyOnItsScreenAndNoKeysUnderADialog) {
  LoopGame g;
  control& c = g.c();
  c.game_2048_map.set("points", 0);
  Fake2048::next_points = 0;
  Fake2048::calls.clear();
  g.w().input.pressed = {"left", "down"};
  c.menu_state = menu_info;
  c.game_2048_undo = 1;
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_TRUE(Fake2048::calls.empty());
  EXPECT_EQ(c.game_2048_undo, 1);

  c.menu_state = menu_2048;
  // This tick passes on both keys and the undo, giving 1, 0, 0, 1, 1, and uses the undo up. The
  // same keys are still pressed in the tick under the dialog, yet it gets only zeros.
  tick_2048(c, g.w(), &Fake2048::run);
  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_EQ(Fake2048::calls,
            (std::vector<std::array<double, 5>>{{1, 0, 0, 1, 1}, {0, 0, 0, 0, 0}}));
  EXPECT_EQ(c.game_2048_undo, 0);
}

// The dialog already up has the very type the grant would open, so the type alone cannot tell
// whose it is. The goal is still marked as complete, but the other dialog keeps its text.
TEST(Tick2048, LeavesTheMessageOfADialogItsGrantDidNotOpen) {
  LoopGame g;
  control& c = g.c();
  c.menu_state = menu_2048;
  c.game_2048_daily_goal = 100;
  c.game_2048_daily_goal_complete = 0;
  c.game_2048_map.set("points", 0);
  open_dialog_screen(c, dialog_items_received, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::message, "Other player gave you food");
  Fake2048::next_points = 128;
  tick_2048(c, g.w(), &Fake2048::run);
  EXPECT_EQ(c.game_2048_daily_goal_complete, 1);
  EXPECT_EQ(c.dialog_screen_map.text(dialog_key::message), "Other player gave you food");
}

// --- The record-reset key ----------------------------------------------------------------------------------

struct ResetCase {
  const char* name;
  bool developer;
  bool shift, del;
  double in_game;
  bool text_input_open;
  bool resets;
};

class RecordResetKey : public ::testing::TestWithParam<ResetCase> {};

TEST_P(RecordResetKey, IsADevelopersKeyThatKeepsTheSlot) {
  const ResetCase& k = GetParam();
  GameSetup setup = GameSetup::in_memory();
  // The profile has to be in the setup before the game is built from it.
  setup.profile = make_profile(DeviceKind::desktop, k.developer);
  LoopGame g{setup};
  control& c = g.c();
  // Not slot 0, so a reset that fell back to the first slot would be noticed.
  c.mon_file_id = 2;
  c.boIsingame = k.in_game;
  if (k.text_input_open) g.w().text_input.get_string_async("Rename Monster", "Pet");
  // Shift has to be held while delete is newly pressed, so the two go into different sets.
  if (k.shift) g.w().input.held.insert("shift");
  if (k.del) g.w().input.pressed.insert("delete");
  const double uid = c.mon_UID;
  record_reset_key(c, g.w());
  // LoopGame hatches species 8, and a reset leaves 0, along with a new id for the new monster.
  EXPECT_EQ(c.mon_stat_id, k.resets ? 0 : 8);
  EXPECT_EQ(c.mon_UID != uid, k.resets);
  EXPECT_EQ(c.mon_file_id, 2);
}

// The first case meets every condition, and each of the others breaks just one of them.
INSTANTIATE_TEST_SUITE_P(Table, RecordResetKey,
                         ::testing::Values(ResetCase{"developer_build", true, true, true, 0, false, true},
                                           ResetCase{"players_build", false, true, true, 0, false, false},
                                           ResetCase{"delete_alone", true, false, true, 0, false, false},
                                           ResetCase{"shift_alone", true, true, false, 0, false, false},
                                           ResetCase{"during_a_game", true, true, true, 1, false, false},
                                           ResetCase{"text_input_open", true, true, true, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The upkeep ---------------------------------------------------------------------------------------------

TEST(DeviceColour, BlendsTheTwoElementClassesHeldToTheirRange) {
  // Each channel is blended by itself. Half way from 0 to 100, 150 and 255 is 50, 75 and 127.5,
  // and the last rounds up to 128. Comparisons with a value that is not a number are false, so
  // simply holding the amount between 0 and 1 would let it through; it has to count as none.
  struct Case {
    const char* name;
    Colour a, b;
    double amount;
    Colour want;
  };
  const Colour black = make_colour_rgb(0, 0, 0), grey = make_colour_rgb(100, 150, 255);
  for (const Case& k : {
           Case{"none of the second", black, grey, 0, black},
           Case{"half way, halves rounded up", black, grey, 0.5, make_colour_rgb(50, 75, 128)},
           Case{"all of the second", black, grey, 1, grey},
           Case{"more than all is all", black, grey, 2.5, grey},
           Case{"less than none is none", black, grey, -1, black},
           Case{"not a number is none", black, grey, std::nan(""), black},
       }) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(blend_colour(k.a, k.b, k.amount), k.want);
  }
}

// The expected colours fit an amount of first points over second points: 50 over 100 is 0.5, and
// 200 over 100 is 2, held to 1. A second class without points leaves the first colour, so that
// division must not take place. Class n has its points at index n - 1, and entry 0 of the colours
// serves both no class and one outside the range.
TEST(DeviceColour, FollowsTheMonstersElementClasses) {
  LoopGame g;
  control& c = g.c();
  struct Case {
    const char* name;
    double class1, class2;
    std::array<double, 6> ele;
    Colour want;
  };
  const auto& col = c.element_color;
  for (const Case& k : {
           Case{"no element", 0, 0, {}, col[0]},
           Case{"pure fire", 1, 0, {80, 0, 0, 0, 0, 0}, col[1]},
           Case{"second class without points", 1, 2, {80, 0, 0, 0, 0, 0}, col[1]},
           Case{"fire leaning water", 1, 2, {50, 100, 0, 0, 0, 0}, blend_colour(col[1], col[2], 0.5)},
           // The first class is the stronger element: the blend shows the second class.
           Case{"strong fire with water", 1, 2, {200, 100, 0, 0, 0, 0}, col[2]},
           Case{"a class outside the elements", 9, 0, {}, col[0]},
       }) {
    SCOPED_TRACE(k.name);
    c.mon_class1 = k.class1, c.mon_class2 = k.class2, c.mon_ele = k.ele;
    tint_device(c);
    EXPECT_EQ(c.device_rgb, k.want);
  }
}

// State 1 is the rise and state 2 the way back to 1.
TEST(ButtonGlow, RisesPastItsPeakThenSettlesOnOne) {
  LoopGame g;
  control& c = g.c();
  c.button_glow_state = 1;
  c.button_glow_counter = 0.5;
  double peak = 0;
  int steps = 0;
  // The limit on steps turns a glow that never leaves its rise into a failure instead of an
  // endless loop.
  while (c.button_glow_state == 1 && steps < 100) {
    glow_device_button(c);
    peak = std::max(peak, c.button_glow_counter);
    ++steps;
  }
  EXPECT_EQ(c.button_glow_state, 2);
  EXPECT_GE(peak, 1.3);
  for (int i = 0; i < 400; ++i) glow_device_button(c);
  EXPECT_EQ(c.button_glow_state, 2);
  // Compared exactly: the counter has to land on 1 and stay there, not just come near it.
  EXPECT_EQ(c.button_glow_counter, 1);
}

TEST(NewMarks, ClearWhenTheirCountersRunOutTheCardsNotInTheDeckEditor) {
  LoopGame g;
  control& c = g.c();
  c.new_food_list = {3, 4};
  c.new_food_clear_counter = 2;
  c.card_pool_new[5] = 1;
  c.new_card_clear_counter = 1;
  c.menu_state = menu_deck;
  // In the deck editor only the food counter runs, from 2 to 1. The card counter waits at 1, so
  // cards do not lose their marks while the player is looking at them.
  clear_new_marks(c);
  EXPECT_EQ(c.new_food_list.size(), 2u);
  EXPECT_EQ(c.new_card_clear_counter, 1);
  c.menu_state = menu_info;
  // Outside the editor both counters go from 1 to 0, and the marks go with them.
  clear_new_marks(c);
  EXPECT_TRUE(c.new_food_list.empty());
  EXPECT_EQ(c.new_food_clear_counter, 0);
  EXPECT_EQ(c.card_pool_new[5], 0);
  EXPECT_EQ(c.new_card_clear_counter, 0);
}

// The time must be more than 60 minutes, so 60 exactly is too early. The other refusals have 61
// minutes and one obstacle each.
TEST(RatingOffer, OpensOnceAfterAnHourOutsideGamesDialogsAndTheLock) {
  struct Case {
    const char* name;
    double minutes, in_game, dialog, lock, offered;
    bool opens;
  };
  for (const Case& k : {
           Case{"after an hour", 60.01, 0, 0, 0, 0, true},
           Case{"at an hour exactly", 60, 0, 0, 0, 0, false},
           Case{"during a game", 61, 1, 0, 0, 0, false},
           Case{"over a dialog", 61, 0, 1, 0, 0, false},
           Case{"during the lock", 61, 0, 0, 3, 0, false},
           Case{"once in a saved game", 61, 0, 0, 0, 1, false},
       }) {
    SCOPED_TRACE(k.name);
    LoopGame g;
    control& c = g.c();
    c.statistics_global[TotalTimePlayedMin] = k.minutes;
    c.boIsingame = k.in_game, c.dialog_screen = k.dialog, c.menu_changed_delay = k.lock;
    c.misc_info[misc_info_rating_offered] = k.offered;
    offer_rating(c);
    EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1) == dialog_rating_offer, k.opens);
    // The mark is set only when the offer opens. One held up by a game, a dialog or the lock stays
    // unmarked and can still come later.
    EXPECT_EQ(c.misc_info[misc_info_rating_offered], k.opens || k.offered ? 1 : 0);
  }
}

TEST(PlayTime, AStepIsASixtiethOfASecond) {
  LoopGame g;
  control& c = g.c();
  c.statistics_global[TotalTimePlayedMin] = 0;
  // 3600 steps of a sixtieth of a second are 60 seconds, one minute. The small tolerance takes up
  // the rounding of that many additions.
  for (int i = 0; i < 3600; ++i) count_play_time(c);
  EXPECT_NEAR(c.statistics_global[TotalTimePlayedMin], 1, 1e-9);
}

TEST(Tilt, FiltersThePhonesTiltAndOnTheDesktopThePointer) {
  for (DeviceKind kind : {DeviceKind::android, DeviceKind::desktop}) {
    GameSetup setup = GameSetup::in_memory();
    setup.profile = make_profile(kind, false);
    LoopGame g{setup};
    control& c = g.c();
    // The old values differ in sign, so mixing up the two axes would show.
    c.tilt_x_filtered = 0.2, c.tilt_y_filtered = -0.2;
    // Set for both kinds of device: on the desktop this tilt must have no effect.
    g.w().input.tilt_x = 0.4, g.w().input.tilt_y = 0.6;
    // Not held, since the position of the pointer is enough.
    g.pointer(256, 144, false);
    filter_tilt(c, g.w());
    const bool desktop = kind == DeviceKind::desktop;
    // Each step keeps 65 percent of the old value and takes 35 percent of the new one. On the
    // phone x becomes 0.13 + 0.14 = 0.27; on the desktop this pointer position stands for 0.25 on
    // both axes, so x becomes 0.13 + 0.0875 = 0.2175.
    EXPECT_DOUBLE_EQ(c.tilt_x_filtered, 0.65 * 0.2 + 0.35 * (desktop ? 0.25 : 0.4));
    EXPECT_DOUBLE_EQ(c.tilt_y_filtered, 0.65 * -0.2 + 0.35 * (desktop ? 0.25 : 0.6));
  }
}

}  // namespace
}  // namespace vpet
