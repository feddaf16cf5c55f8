/*
 * Tests how time_skip turns the distance between a monster's stored last-active date and the clock
 * into effects on the pet, and how calendar_days_between counts days. The tests start a game, set
 * the stored dates and offsets, move the rig's clock, call time_skip and read the control back. A
 * gap above one second simulates the absence and rolls over outdated days and weeks; a clock set
 * back is either punished or spared, but simulates nothing; the daily reward depends on calendar
 * dates instead of the gap. Since time_skip moves the last-active date up to the clock, the dates
 * must be set up before each call that is meant to see a gap.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pet/catch_up.h"
#include "pet/day_rollover.h"
#include "pet/time_fixture.h"
#include "platform/calendar/calendar.h"
#include "state/battles_map.h"
#include "state/day_keys.h"
#include "state/dialog_requests.h"
#include "state/save_files.h"

namespace vpet {
namespace {

// --- Catching up an absence -------------------------------------------------------

struct GapCase {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // Seconds between the last-active date and the clock.
  double gap;
  // Iterations weighted by their loop factor: the steady monster gets 0.1
  // hungrier for each.
  double hunger_units;
  // The loss starts with the first second past 300 and stops at 0: a week would cost far more than
  // the 60 levels there are.
  double training_after;  // from 60
};

class CatchUp : public ::testing::TestWithParam<GapCase> {};

// The hunger serves as a meter of simulated time. For thirty days the units are 15 + 2591.7 =
// 2606.7, so the hunger ends at 1000 - 260.67 = 739.33. That is well above zero, so no lower bound
// can hide a wrong count.
TEST_P(CatchUp, SpeedsLoopFactorsAndTrainingLoss) {
  const GapCase& k = GetParam();
  TimeGame g;
  // Three equal stages show that the loss hits each of them alike.
  g.c().mon_training_stage = {60, 60, 60};
  g.away_for(k.gap);
  EXPECT_EQ(time_skip(g.c(), g.w()), 0);
  // Compared with a tolerance because the hunger is the sum of many floating-point steps of 0.1.
  EXPECT_NEAR(g.c().mon_stat_hunger, 1000 - 0.1 * k.hunger_units, 1e-6);
  for (double stage : g.c().mon_training_stage) EXPECT_EQ(stage, k.training_after);
  // Holds for the one-second gap too: the date moves on even when nothing was simulated, so such
  // short gaps do not add up to an absence.
  EXPECT_EQ(g.c().mon_date_last_active, g.now());
}

// Past the first 300 s a unit stands for 1000 s. Eight hours leave 28500 s, which round up to 29
// whole iterations, while a week leaves 604500 s and counts as exactly 604.5 units, because its
// longer steps are weighted by their loop factor.
INSTANTIATE_TEST_SUITE_P(
    Table, CatchUp,
    ::testing::Values(GapCase{"one_second_is_no_absence", 1, 0, 60},
                      GapCase{"two_seconds", 2, 1, 60},
                      // 13 iterations of 20 s.
                      GapCase{"s250", 250, 13, 60},
                      GapCase{"s300", 300, 15, 60},
                      // One more second already costs a training level.
                      GapCase{"s301", 301, 15 + 1, 59},
                      // 15 iterations, then 29 of 1000 s; 48 levels lost.
                      GapCase{"eight_hours", 8 * 3600, 15 + 29, 12},
                      // 200 iterations of 12958.5 s: a loop summing its
                      // stretched span runs one more.
                      GapCase{"thirty_days", 30 * 86400, 15 + 200 * 12.9585, 0},
                      GapCase{"a_week", 7 * 86400, 15 + (7 * 86400 - 300) / 1000.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Clock set back ----------------------------------------------------------------

TEST(TimeSkip, AClockSetBackIsPunishedOnceOutsideTheDaylightSavingWindow) {
  struct Case {
    double gap;
    bool punished;
  };
  // Both edges of each range are covered: up to 100 s back is tolerated, and so is one hour give
  // or take 10 s, from -3590 to -3610. One second outside either range is punished.
  for (const Case& k : {Case{-99, false}, Case{-100, false}, Case{-101, true}, Case{-3589, true},
                        Case{-3590, false}, Case{-3600, false}, Case{-3610, false}, Case{-3611, true},
                        Case{-86400, true}}) {
    // A new game for each case, so that neither the warnings nor the lost money of one case reach
    // the next.
    TimeGame g;
    control& c = g.c();
    c.mon_training_stage = {60, 60, 60};
    // Two set-backs met before: the third costs half the money.
    c.money = 1000;
    c.negative_time_warnings = 2;
    c.mon_negative_time_warnings = 2;
    // The gap is negative, so subtracting it puts the last-active date ahead of the clock: -101
    // gives a date 101 s in the future.
    c.mon_date_last_active = date_inc_second(g.now(), -k.gap);
    const double hunger = c.mon_stat_hunger;
    EXPECT_EQ(time_skip(c, g.w()), k.punished ? -1 : 0) << k.gap;
    EXPECT_EQ(c.mon_negative_time_warnings, k.punished ? 3 : 2) << k.gap;
    EXPECT_EQ(c.negative_time_warnings, k.punished ? 3 : 2) << k.gap;
    EXPECT_EQ(c.money, k.punished ? 500 : 1000) << k.gap;
    // The fallback -1 stands for a dialog map without a type, meaning that no dialog was asked
    // for.
    EXPECT_EQ(c.dialog_screen_map.num("type", -1), k.punished ? dialog_message : -1) << k.gap;
    EXPECT_EQ(c.mon_date_last_active, g.now()) << k.gap;
    EXPECT_EQ(c.mon_stat_hunger, hunger) << "a set-back is never simulated";
    EXPECT_EQ(c.mon_training_stage, (std::array<double, 3>{60, 60, 60})) << k.gap;
    // The same change of the clock is met once.
    EXPECT_EQ(time_skip(c, g.w()), 0) << k.gap;
    // The first call moved the last-active date to the present clock, so the second one measures a
    // gap of 0 and charges nothing more.
    EXPECT_EQ(c.mon_negative_time_warnings, k.punished ? 3 : 2) << k.gap;
    EXPECT_EQ(c.money, k.punished ? 500 : 1000) << k.gap;
  }
}

// --- Time zones -----------------------------------------------------------------------

// Where the player lives: the UTC offset of its standard time.
struct Zone {
  // Goes into the test names, hence the underscore in New_York.
  const char* name;
  double offset;
};

// Covers both signs and offsets that are not whole hours: 19800 s is 5 h 30 min and 45900 s is 12
// h 45 min.
const Zone zones[] = {{"UTC", 0},           {"Berlin", 3600},      {"New_York", -18000},
                      {"Kolkata", 19800},   {"Chatham", 45900},    {"Honolulu", -36000}};

// How the clock moved while the game was closed, from 02:50 on a night of
// the zone: the local times and offsets of the two moments.
enum class Shift { fall_back_while_closed, flight_west, real_set_back };

// Supplies the second half of the test names, so the texts must differ from each other and contain
// only letters, digits and underscores.
std::string shift_name(Shift s) {
  switch (s) {
    case Shift::fall_back_while_closed: return "fall_back_while_closed";
    case Shift::flight_west: return "flight_west";
    case Shift::real_set_back: return "real_set_back";
  }
  return "shift";
}

struct ZoneCase {
  Zone zone;
  Shift shift;
};

// Pairs each zone with each shift, 6 x 3 = 18 cases. The zones are copied, and their names point
// to string literals, so the cases stay valid on their own.
std::vector<ZoneCase> zone_cases() {
  std::vector<ZoneCase> v;
  for (const Zone& z : zones)
    for (Shift s : {Shift::fall_back_while_closed, Shift::flight_west, Shift::real_set_back}) v.push_back({z, s});
  return v;
}

class TimeZones : public ::testing::TestWithParam<ZoneCase> {};

// The real gap is the civil gap minus the change of the offset. Falling back gives -2400 + 3600 =
// 1200 s, and the flight -10800 + 21600 = 10800 s, so time went forward in both. The real set-back
// keeps its offset and stays at -7200 s, which is also outside the spared hour.
TEST_P(TimeZones, OnlyARealSetBackIsPunished) {
  const ZoneCase& k = GetParam();
  TimeGame g;
  control& c = g.c();
  c.money = 1000;
  c.negative_time_warnings = 1;  // the next punished change costs 10 %
  c.mon_negative_time_warnings = 1;
  c.mon_training_stage = {60, 60, 60};
  // The same date serves all the zones; the change of summer time comes from the offsets given to
  // the clock, not from any zone's own rules.
  const double closed = *parse_datetime("2025-10-26 02:50:00");
  double opened = 0, offset_then = k.zone.offset, offset_now = k.zone.offset;
  switch (k.shift) {
    case Shift::fall_back_while_closed:
      // Closed at 02:50 summer time, opened at 02:10 winter time: 20 real minutes later.
      offset_then = k.zone.offset + 3600;
      opened = *parse_datetime("2025-10-26 02:10:00");
      break;
    case Shift::flight_west:
      // Three hours in the air toward a zone six hours west: 23:50 the evening before.
      offset_now = k.zone.offset - 6 * 3600;
      opened = *parse_datetime("2025-10-25 23:50:00");
      break;
    case Shift::real_set_back:
      opened = *parse_datetime("2025-10-26 00:50:00");
      break;
  }
  c.mon_date_last_active = closed;
  c.mon_date_last_active_utc_offset = offset_then;
  // Kept level with the closing moment, so that no calendar day has passed and no daily reward
  // opens a dialog of its own. Landing on the evening before counts as 0 days as well.
  c.last_daily_reward_date = closed;
  g.rig.clock().set(opened);
  g.rig.clock().set_utc_offset(offset_now);
  const double hunger = c.mon_stat_hunger;

  // Only this shift leaves the offset alone, so nothing explains the earlier clock.
  const bool punished = k.shift == Shift::real_set_back;
  EXPECT_EQ(time_skip(c, g.w()), punished ? -1 : 0);
  EXPECT_EQ(c.negative_time_warnings, punished ? 2 : 1);
  EXPECT_EQ(c.mon_negative_time_warnings, punished ? 2 : 1);
  EXPECT_EQ(c.money, punished ? 900 : 1000);
  EXPECT_EQ(c.dialog_screen_map.num("type", -1), punished ? dialog_message : -1);
  EXPECT_EQ(c.mon_date_last_active, opened);
  EXPECT_EQ(c.mon_date_last_active_utc_offset, offset_now) << "the next gap is measured from here";
  // The civil clock stands earlier either way: nothing to catch up.
  EXPECT_EQ(c.mon_stat_hunger, hunger);
  EXPECT_EQ(c.mon_training_stage, (std::array<double, 3>{60, 60, 60}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimeZones,
    ::testing::ValuesIn(zone_cases()),
    [](const auto& info) { return std::string(info.param.zone.name) + "_" + shift_name(info.param.shift); });

TEST(TimeSkip, ARecordWithoutItsOffsetIsJudgedByTheCivilClock) {
  struct Case {
    const char* name;
    double gap, offset_then, offset_now;
    bool punished;
  };
  // The end of summer time while closed: 40 minutes earlier by the clock.
  const double limit = utc_offset_limit;
  // An offset counts only when both moments have a usable one; otherwise the civil gap decides. At
  // the limit the real gap is -2400 + 3600 = 1200 s and is spared. One past it would give 1201 s
  // if it were used, so the punishment shows that it is ignored. In the last case no offset is
  // needed: an hour back falls into the daylight saving window.
  for (const Case& k : {Case{"unknown_offset", -2400, utc_offset_unknown, 3600, true},
                        Case{"offset_at_the_limit", -2400, limit, limit - 3600, false},
                        Case{"offset_past_the_limit", -2400, limit + 1, limit - 3600, true},
                        Case{"the_clock_cannot_tell", -2400, 7200, utc_offset_unknown, true},
                        Case{"unknown_offset_an_hour_back", -3600, utc_offset_unknown, 3600, false}}) {
    TimeGame g;
    control& c = g.c();
    g.rig.clock().set_utc_offset(k.offset_now);
    c.mon_date_last_active = date_inc_second(g.now(), -k.gap);
    c.mon_date_last_active_utc_offset = k.offset_then;
    EXPECT_EQ(time_skip(c, g.w()), k.punished ? -1 : 0) << k.name;
    EXPECT_EQ(c.mon_negative_time_warnings, k.punished ? 1 : 0) << k.name;
    // The clock's present offset is stored in each case, even when it is the unknown one.
    EXPECT_EQ(c.mon_date_last_active_utc_offset, k.offset_now) << k.name;
  }
}

// By the civil clock the restart comes 2400 s before the save, which would be punished without the
// offset. With it, 20 minutes went by.
TEST(TimeSkip, TheOffsetSavedWithTheMonsterSparesTheEndOfSummerTimeAcrossARestart) {
  StartedGame g(GameSetup::in_memory());
  g.rig.clock().set(*parse_datetime("2025-10-26 02:50:00"));
  g.rig.clock().set_utc_offset(7200);  // Berlin's summer time
  control& c = g.c();
  c.money = 1000;
  c.negative_time_warnings = 1;
  c.mon_negative_time_warnings = 1;
  // The test never sets the monster's offset itself, so the 7200 expected after the restart has to
  // come from the clock while saving.
  save_monster_file(c, g.w(), c.mon_file_id);
  save_golbal_file(c, g.w());

  g.rig.clock().set(*parse_datetime("2025-10-26 02:10:00"));
  g.rig.clock().set_utc_offset(3600);
  // From here on the checks read the control that the restart returns, not the one that was saved.
  control& fresh = g.restart();
  // Stops the test if the offset was lost in the save or replaced by the clock's 3600 during the
  // restart, since the checks below would then say nothing about the saved value.
  ASSERT_EQ(fresh.mon_date_last_active_utc_offset, 7200);
  EXPECT_EQ(time_skip(fresh, g.w()), 0);
  EXPECT_EQ(fresh.mon_negative_time_warnings, 1);
  EXPECT_EQ(fresh.negative_time_warnings, 1);
  EXPECT_EQ(fresh.money, 1000);
  EXPECT_EQ(fresh.mon_date_last_active_utc_offset, 3600);
}

// --- Rollovers -----------------------------------------------------------------------

// Yesterday's and last week's keys, with the competitions played.
void played_yesterday_and_last_week(control& c) {
  // The keys count days and weeks, so one less is the previous one. This relies on the control
  // holding the current keys when it is called.
  c.tournament_daily_date -= 1;
  c.tournament_weekly_date -= 1;
  c.game_2048_daily_goal_complete = 1;
  c.title_match_daily_state.fill(title_match_state_complete);
  c.title_match_weekly_state.fill(title_match_state_paid);
  c.tournament_daily_state.fill(tournament_state_completed);
  // The stages and results are set to values other than 0, so that a field which the rollover
  // leaves out shows up.
  c.tournament_daily_stage.fill(3);
  c.tournament_weekly_state.fill(tournament_state_failed);
  c.tournament_weekly_stage.fill(2);
  for (auto& row : c.tournament_daily_resault_data) row.fill(2);
  for (auto& row : c.tournament_weekly_resault_data) row.fill(1);
  c.world_map_stage = 3;
  c.world_map_step = 2;
  // A marker that only disappears when the map is built anew.
  c.battles_map.set("stale", 1);
}

// The stored keys are outdated before the clock moves, so the gap does not cause the new day; it
// only decides whether the keys are checked. Exactly 1.0 s is still too short.
TEST(TimeSkip, TheDayAndWeekRollOverOnlyAfterAGapAboveOneSecond) {
  for (double gap : {0.5, 1.0, 2.0}) {
    TimeGame g;
    control& c = g.c();
    played_yesterday_and_last_week(c);
    // Read after the helper has moved the keys back, since these are the values that must survive
    // a short gap.
    const double old_day = c.tournament_daily_date;
    const double old_week = c.tournament_weekly_date;
    g.away_for(gap);
    time_skip(c, g.w());
    const bool rolled = gap > 1;
    // Adds the gap to the messages of the checks below, which do not name it themselves.
    SCOPED_TRACE(gap);
    EXPECT_EQ(c.tournament_daily_date, rolled ? get_day_key(g.now()) : old_day);
    EXPECT_EQ(c.tournament_weekly_date, rolled ? get_week_key(g.now()) : old_week);
    EXPECT_EQ(c.game_2048_daily_goal_complete, rolled ? 0 : 1);
    EXPECT_EQ(c.battles_map.has("stale"), !rolled) << "the content is generated anew";
    for (double s : c.title_match_daily_state) EXPECT_EQ(s, rolled ? title_match_state_unpaid : title_match_state_complete);
    for (double s : c.title_match_weekly_state) EXPECT_EQ(s, rolled ? title_match_state_unpaid : title_match_state_paid);
    for (double s : c.tournament_daily_state) EXPECT_EQ(s, rolled ? tournament_state_new : tournament_state_completed);
    for (double s : c.tournament_daily_stage) EXPECT_EQ(s, rolled ? 0 : 3);
    for (double s : c.tournament_weekly_state) EXPECT_EQ(s, rolled ? tournament_state_new : tournament_state_failed);
    for (double s : c.tournament_weekly_stage) EXPECT_EQ(s, rolled ? 0 : 2);
    for (const auto& row : c.tournament_daily_resault_data)
      for (double v : row) EXPECT_EQ(v, rolled ? 0 : 2);
    for (const auto& row : c.tournament_weekly_resault_data)
      for (double v : row) EXPECT_EQ(v, rolled ? 0 : 1);
    EXPECT_EQ(c.world_map_stage, rolled ? 0 : 3);
    EXPECT_EQ(c.world_map_step, rolled ? 0 : 2);
  }
}

// With only the day outdated, the daily states reset while the weekly ones and the place on the
// world map stay. The map's content is generated again all the same.
TEST(TimeSkip, ANewDayOfTheSameWeekKeepsTheWeeksStates) {
  TimeGame g;
  control& c = g.c();
  played_yesterday_and_last_week(c);
  // Undoes the helper's step back of the week and leaves just the day behind.
  c.tournament_weekly_date = get_week_key(g.now());
  time_skip(c, g.w());  // no gap: nothing rolls
  g.away_for(5);
  time_skip(c, g.w());
  EXPECT_EQ(c.tournament_daily_date, get_day_key(g.now()));
  EXPECT_EQ(c.title_match_daily_state[0], title_match_state_unpaid);
  EXPECT_EQ(c.title_match_weekly_state[0], title_match_state_paid);
  EXPECT_EQ(c.tournament_weekly_stage[0], 2);
  EXPECT_EQ(c.world_map_stage, 3);
  EXPECT_EQ(c.world_map_step, 2);
  // The current quest follows the regenerated map.
  EXPECT_EQ(c.world_map_stage_type, read_entry(c.battles_map, map_point_key(3, MapPointField::stage_type), -1));
}

// --- The daily reward -----------------------------------------------------------------

TEST(DailyReward, DaysSinceComeFromTheCalendar) {
  struct Case {
    const char* last;
    const char* now;
    double days;
  };
  for (const Case& k : {Case{"2025-01-15 23:59:59", "2025-01-16 00:00:01", 1},
                        Case{"2025-01-15 00:00:00", "2025-01-15 23:59:59", 0},
                        Case{"2023-12-31 12:00:00", "2024-01-02 08:00:00", 2},  // after a common year
                        Case{"2024-12-31 12:00:00", "2025-01-02 08:00:00", 2},  // after a leap year
                        Case{"2024-02-28 12:00:00", "2024-03-01 08:00:00", 2},
                        Case{"2024-01-01 00:00:00", "2025-01-01 00:00:00", 366},
                        Case{"2025-01-16 10:00:00", "2025-01-15 10:00:00", 0}}) {
    EXPECT_EQ(calendar_days_between(*parse_datetime(k.last), *parse_datetime(k.now)), k.days)
        << k.last << " -> " << k.now;
  }
}

class DailyRewardGame : public ::testing::Test {
 protected:
  // Takes back the playing state that the steady monster starts with and leaves an old card in the
  // drop lists, so that a test can tell whether a reward clears them.
  void SetUp() override {
    c().boIsingame = 0;
    c().dialog_screen = 0;
    c().item_drop_type_list.push_back(item_type_card);
    c().item_drop_id_list.push_back(5);
    c().item_drop_rarity_list.push_back(0);
  }
  void last_reward(const char* when) { c().last_daily_reward_date = *parse_datetime(when); }
  // Moves the last-active date along with the clock, so the gap is 0. Nothing is simulated or
  // rolled over, and the reward is tested by itself. The clock has to be set first, because the
  // date is read from it.
  void now_is(const char* when) {
    g.rig.clock().set(*parse_datetime(when));
    c().mon_date_last_active = g.now();
  }
  control& c() { return g.c(); }
  TimeGame g;
};

TEST_F(DailyRewardGame, AFoodOnceACalendarDayWithTheIncomeWhenMedalsEarnIt) {
  last_reward("2025-01-14 18:00:00");
  now_is("2025-01-15 07:00:00");
  // The half is rounded up, not to the even 36.
  c().mon_medal_effects[1] = 7.3;  // round(36.5) = 37 a day
  const double money = c().money;
  time_skip(c(), g.w());
  // Without the clearing there would be three entries, the card among them. The test stops here on
  // a wrong size because the lines below index the lists.
  ASSERT_EQ(c().item_drop_type_list.size(), 2u) << "the old entries are cleared first";
  EXPECT_EQ(c().item_drop_type_list[0], item_type_food);
  EXPECT_EQ(c().item_drop_type_list[1], item_type_money);
  // For a money entry the id list holds the amount.
  EXPECT_EQ(c().item_drop_id_list[1], 37);
  EXPECT_EQ(c().money, money + 37);
  EXPECT_EQ(c().dialog_screen_map.num("type", -1), dialog_items_received);
  EXPECT_EQ(c().dialog_screen_map.text("message"), "Your pet found some food \nand your daily income");
  EXPECT_EQ(c().last_daily_reward_date, g.now());

  // Later the same day: nothing more.
  g.rig.clock().advance_seconds(3600);
  // This call does see a gap, of one hour, but the date is still 15 January. The lists keep their
  // two entries, so they are not cleared when no reward is due.
  time_skip(c(), g.w());
  EXPECT_EQ(c().item_drop_type_list.size(), 2u);
}

TEST_F(DailyRewardGame, WithoutIncomeTheMessageNamesTheFoodOnly) {
  last_reward("2024-12-31 20:00:00");
  now_is("2025-01-02 09:00:00");
  time_skip(c(), g.w());
  // Two calendar days went by, yet there is one food, not one for each day.
  ASSERT_EQ(c().item_drop_type_list.size(), 1u);
  EXPECT_EQ(c().item_drop_type_list[0], item_type_food);
  EXPECT_EQ(c().dialog_screen_map.text("message"), "Your pet found some food");
}

TEST_F(DailyRewardGame, ADialogAlreadyUpKeepsItsMessage) {
  last_reward("2025-01-14 18:00:00");
  now_is("2025-01-15 07:00:00");
  open_dialog_screen(c(), dialog_message, c().dialog_screen_map);
  c().dialog_screen_map.set("message", "hello");
  time_skip(c(), g.w());
  EXPECT_EQ(c().dialog_screen_map.text("message"), "hello");
  // The food is handed out although its message is not shown: the old card is gone and one entry
  // took its place.
  EXPECT_EQ(c().item_drop_type_list.size(), 1u);
}

TEST_F(DailyRewardGame, TheFoodIsBetterTheMoreDaysWentByUpToSevenAndTheOlderThePet) {
  // The rarity roll draws for 5, 4, 3, 2 and 1; rarity 3 passes at a draw of
  // at most 300 + 1000 x (factor - 1), with the factor 1 + 0.3 x (days - 1)
  // + 0.1 x stage: 900 after three days for an egg, 600 after two, 2100
  // after ten, counted as seven. A roll that passes no rarity gives rarity 0,
  // raised to 1 from a factor of 2.
  struct Case {
    double stage;
    const char* last;
    std::uint64_t draw;
    double rarity;
  };
  // The cases come in pairs, a draw right at the limit of rarity 3 and the next one above it, so a
  // factor that is slightly off fails one of the two.
  for (const Case& k : {Case{0, "2025-01-12 12:00:00", 900, 3}, Case{0, "2025-01-12 12:00:00", 901, 0},
                        Case{0, "2025-01-13 12:00:00", 600, 3}, Case{0, "2025-01-13 12:00:00", 601, 0},
                        Case{0, "2025-01-05 12:00:00", 2100, 3}, Case{0, "2025-01-05 12:00:00", 2101, 1},
                        // Factor 1.9: the stage's 0.3 on top of three days.
                        Case{3, "2025-01-12 12:00:00", 1200, 3}, Case{3, "2025-01-12 12:00:00", 1201, 0},
                        // Factor 1.6 after one day, all of it the stage's.
                        Case{6, "2025-01-14 12:00:00", 900, 3}, Case{6, "2025-01-14 12:00:00", 901, 0},
                        // Factor 1.7 after two days at stage 4.
                        Case{4, "2025-01-13 12:00:00", 1000, 3}, Case{4, "2025-01-13 12:00:00", 1001, 0},
                        // Factor 2.9 after ten days at stage 1.
                        Case{1, "2025-01-05 12:00:00", 2200, 3}, Case{1, "2025-01-05 12:00:00", 2201, 1}}) {
    // One game serves all the cases, so the setup is repeated by hand. In the first round this
    // puts a second old card into the lists, and the reward clears both.
    SetUp();
    c().mon_evo = k.stage;
    // Needed in each round, since the reward of the previous case set this date to the present.
    last_reward(k.last);
    now_is("2025-01-15 12:00:00");
    // Without medal effects there is no income entry, which the expected list size of 1 depends
    // on.
    c().mon_medal_effects = {};
    // A copy, because the reward changes the amounts in place.
    const std::vector<double> stock(c().food_amount.begin(), c().food_amount.end());
    // A draw of 10000 fails the rolls for 5, 4, 2 and 1, so the third draw alone decides between
    // rarity 3 and none.
    g.script({raw_irandom(10000, 10000), raw_irandom(10000, 10000), raw_irandom(k.draw, 10000),
              raw_irandom(10000, 10000), raw_irandom(10000, 10000)});
    time_skip(c(), g.w());
    const std::string where = "stage " + rt::num_to_string(k.stage) + " since " + k.last + ", draw " +
                              std::to_string(k.draw);
    ASSERT_EQ(c().item_drop_rarity_list.size(), 1u) << where;
    EXPECT_EQ(c().item_drop_type_list[0], item_type_food) << where;
    EXPECT_EQ(c().item_drop_rarity_list[0], k.rarity) << where;
    const double food = c().item_drop_id_list[0];
    // The id is a double used as an index below, so it must be in range before the food is looked
    // up.
    ASSERT_TRUE(food >= 0 && food < double(c().food.size())) << where;
    EXPECT_EQ(c().food[std::size_t(food)].rarity, k.rarity) << where;
    // Exactly one piece of the food named in the drop list is added, and the stock of all the
    // others stays as it was.
    for (std::size_t i = 0; i < stock.size(); ++i)
      EXPECT_EQ(c().food_amount[i], stock[i] + (double(i) == food ? 1 : 0)) << where << ", food " << i;
    EXPECT_EQ(c().last_daily_reward_date, g.now()) << where;
    c().item_drop_type_list.clear();
    c().item_drop_id_list.clear();
    c().item_drop_rarity_list.clear();
    c().dialog_screen = 0;
  }
}

}  // namespace
}  // namespace vpet
