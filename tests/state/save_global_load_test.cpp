// The global load: the day and week blocks, the version check, the slot scan
// and the values it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "shell/control.h"
#include "state/day_keys.h"
#include "state/dialog_requests.h"
#include "state/global_save.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_limits.h"
#include "state/slot_scan.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// States of the day's and the week's competitions, as a player leaves them.
void play_the_day_and_week(control& c) {
  // Each value set here differs from the zero that the block has at the start, so a value that was
  // not restored and one that was not reset can both be seen. The four checks below read exactly
  // these entries; an entry added here must be added to them too.
  c.game_2048_daily_goal_complete = 1;
  c.title_match_daily_state[0] = 2;
  c.tournament_daily_state[1] = 3;
  c.tournament_daily_stage[1] = 2;
  c.tournament_daily_resault_data[1][4] = 2;
  c.title_match_weekly_state[1] = 1;
  c.tournament_weekly_state[0] = 5;
  c.tournament_weekly_stage[0] = 4;
  c.tournament_weekly_resault_data[0][15] = 4;
  c.world_map_stage = 5;
  c.world_map_step = 2;
}

// Kept apart from day_block_at_start because neither is the opposite of the other. A block
// restored only in part makes both false, and then one of the two expectations in the test fails
// whichever outcome the case wants.
bool day_block_restored(const control& c) {
  return c.game_2048_daily_goal_complete == 1 && c.title_match_daily_state[0] == 2 &&
         c.tournament_daily_state[1] == 3 && c.tournament_daily_stage[1] == 2 &&
         c.tournament_daily_resault_data[1][4] == 2;
}
bool day_block_at_start(const control& c) {
  return c.game_2048_daily_goal_complete == 0 && c.title_match_daily_state[0] == 0 &&
         c.tournament_daily_state[1] == 0 && c.tournament_daily_stage[1] == 0 &&
         c.tournament_daily_resault_data[1][4] == 0;
}
// The world map's stage and step belong to the week block, so they are dropped together with the
// weekly matches and tournaments.
bool week_block_restored(const control& c) {
  return c.title_match_weekly_state[1] == 1 && c.tournament_weekly_state[0] == 5 && c.tournament_weekly_stage[0] == 4 &&
         c.tournament_weekly_resault_data[0][15] == 4 && c.world_map_stage == 5 && c.world_map_step == 2;
}
bool week_block_at_start(const control& c) {
  return c.title_match_weekly_state[1] == 0 && c.tournament_weekly_state[0] == 0 && c.tournament_weekly_stage[0] == 0 &&
         c.tournament_weekly_resault_data[0][15] == 0 && c.world_map_stage == 0 && c.world_map_step == 0;
}

// Each case saves a played state, rewrites the dates and the version in the file and loads it
// again. The day block needs the same day, the week block the same week, and a version known to be
// older drops both even when the dates match.
TEST(GlobalLoad, DayAndWeekStatesSurviveOnlyTheirOwnDayWeekAndVersion) {
  struct Case {
    const char* what;
    bool same_day;
    bool same_week;
    double stored_major;  // -2: the key is missing
    double stored_minor;
    bool day_kept;
    bool week_kept;
  };
  // A stored 0.9 counts as older and clears both blocks, while 2.0 does not. With either part of
  // the version missing nothing is cleared: major 0 with an unknown minor keeps both blocks,
  // although major 0 alone is below the game's.
  const Case cases[] = {
      {"same day and week", true, true, 1, 0, true, true},
      {"another day of the same week", false, true, 1, 0, false, true},
      {"another week", false, false, 1, 0, false, false},
      {"same day, older major version", true, true, 0, 9, false, false},
      {"same day, newer version", true, true, 2, 0, true, true},
      {"same day, version unknown", true, true, -2, -2, true, true},
      {"same day, minor unknown", true, true, 0, -2, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SaveGame g;
    control& c = g.start();
    const double now = g.w().clock.now();
    play_the_day_and_week(c);
    save_golbal_file(c, g.w());
    // The clock stays where it is and the stored key moves back by one instead, which makes the
    // file look as if it was saved on an earlier day or in an earlier week.
    const double day = k.same_day ? get_day_key(now) : get_day_key(now) - 1;
    const double week = k.same_week ? get_week_key(now) : get_week_key(now) - 1;
    // The edits must come after the save, which writes these keys itself, and before the restart,
    // which reads them.
    g.set_key("global_save.ini", "alpha", "tournament_daily_date", day);
    g.set_key("global_save.ini", "alpha", "tournament_weekly_date", week);
    if (k.stored_major == -2) {
      g.erase_key("global_save.ini", "version", "version_major");
    } else {
      g.set_key("global_save.ini", "version", "version_major", k.stored_major);
    }
    if (k.stored_minor == -2) {
      g.erase_key("global_save.ini", "version", "version_minor");
    } else {
      g.set_key("global_save.ini", "version", "version_minor", k.stored_minor);
    }

    control& fresh = g.restart();
    // Both forms are checked so that a block restored halfway can't pass. With day_kept true the
    // first must be true and the second false; with day_kept false it is the other way round.
    EXPECT_EQ(day_block_restored(fresh), k.day_kept);
    EXPECT_EQ(day_block_at_start(fresh), !k.day_kept);
    EXPECT_EQ(week_block_restored(fresh), k.week_kept);
    EXPECT_EQ(week_block_at_start(fresh), !k.week_kept);
    // The stored keys stay, so the first step sees a new day or week.
    EXPECT_EQ(fresh.tournament_daily_date, day);
    EXPECT_EQ(fresh.tournament_weekly_date, week);
  }
}

// The minor numbers count only when the majors are equal: 0.5 against 1.0 is an update although 5
// is above 0, and 2.0 against 1.9 is none although 0 is below 9. A stored -1 in either part gives
// false, even for major 0 against 1.
TEST(GlobalLoad, VersionUpdateComparesMajorThenMinor) {
  struct Case {
    double major, minor;  // stored
    double game_major, game_minor;
    bool update;
  };
  const Case cases[] = {
      {1, 0, 1, 0, false}, {0, 5, 1, 0, true},   {1, 1, 1, 2, true},   {1, 3, 1, 2, false},
      {2, 0, 1, 9, false}, {-1, 0, 1, 0, false}, {0, -1, 1, 0, false}, {-1, -1, 1, 0, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(is_version_update(k.major, k.minor, k.game_major, k.game_minor), k.update)
        << k.major << "." << k.minor << " against " << k.game_major << "." << k.game_minor;
  }
}

// The first restart shows that the stored address wins over the start value. Erasing the key from
// that same file then shows that the start value returns and that nothing of the earlier address
// is left over.
TEST(GlobalLoad, StoredAddressReplacesTheLoopbackAndAMissingOneKeepsIt) {
  SaveGame g;
  control& c = g.start();
  c.direct_ip = "192.168.0.12";
  save_golbal_file(c, g.w());
  EXPECT_EQ(g.restart().direct_ip, "192.168.0.12");
  g.erase_key("global_save.ini", "alpha", "direct_ip");
  LogCapture quiet;
  EXPECT_EQ(g.restart().direct_ip, "127.0.0.1");
}

TEST(GlobalLoad, MissingKeysTakeTheirDefaults) {
  SaveGame g;
  // The file has a complete [check] section and nothing else, so each setting read below comes
  // from its default.
  g.put("global_save.ini", "[check]\nsave_complete=1\nsave_inc=4\n");
  LogCapture log;
  control& c = g.start();
  EXPECT_EQ(c.money, 50) << "money keeps its start value";
  EXPECT_EQ(c.fx_volume_setting, 1);
  EXPECT_EQ(c.use_tilt, 1);
  EXPECT_EQ(c.monster_progression_speed_scale, 1);
  EXPECT_EQ(c.food_amount[0], 0) << "not a new game: the file exists";
  // Every slot defaults to empty, but the active one holds the monster loaded into it.
  EXPECT_EQ(c.monster_file_id, (std::array<double, 7>{0, -1, -1, -1, -1, -1, -1}));
  // The stored save_inc is 4 and the loaded counter stands one past it.
  EXPECT_EQ(c.global_save_inc, 5);
  EXPECT_EQ(log.count("global_save.ini lacks"), 1) << "a file cut short says so, once";
}

// One start of the game: the first members describe the files on disk, the last three what must be
// in memory once the load and the slot scan are done.
struct ScanCase {
  const char* what;
  std::string global_alpha;  // lines of [alpha] of the global file
  std::vector<std::pair<std::string, std::string>> monster_files;
  // Expected species by slot, with -1 for an empty slot and 0 for an egg.
  std::array<double, 7> slots;
  double last_mon_file_id;
  std::string message;  // "" for no dialog
};

std::string mon(double species) {
  return "[check]\nsave_complete=1\nsave_inc=1\n[alpha]\nmon_stat_id=" + std::to_string(int(species)) + "\n";
}

// The scan treats a slot by what is recorded for it. An empty slot takes the species of a file
// found under either twin name, if that species exists. A recorded egg without files is emptied,
// except in slot 0. A recorded hatched monster stays, with or without files, and its recorded
// species wins: 30 stays 30 though the file says 31. When files are both missing and unexpected,
// both slot changes are made but only the missing files are told.
TEST(GlobalLoad, SlotScanReconcilesTheSlotsWithTheFilesOnDisk) {
  const ScanCase cases[] = {
      {"a file for an empty slot is taken in",
       "monster_file_id[0]=0\n",
       {{"save0.ini", mon(0)}, {"save3.ini", mon(22)}},
       {0, -1, -1, 22, -1, -1, -1},
       0,
       unexpected_files_message(1)},
      {"a file kept only in the second twin is found",
       "monster_file_id[0]=0\n",
       {{"save0.ini", mon(0)}, {"save3_1.ini", mon(22)}},
       {0, -1, -1, 22, -1, -1, -1},
       0,
       unexpected_files_message(1)},
      {"two unexpected files",
       "monster_file_id[0]=0\n",
       {{"save0.ini", mon(0)}, {"save1.ini", mon(4)}, {"save6_1.ini", mon(70)}},
       {0, 4, -1, -1, -1, -1, 70},
       0,
       unexpected_files_message(2)},
      {"a recorded egg without files is emptied",
       "monster_file_id[0]=0\nmonster_file_id[2]=0\nlast_mon_file_id=2\n",
       {{"save0.ini", mon(0)}},
       {0, -1, -1, -1, -1, -1, -1},
       0,
       missing_files_message(1)},
      {"slot 0 keeps its egg without files", "monster_file_id[0]=0\n", {}, {0, -1, -1, -1, -1, -1, -1}, 0, ""},
      {"a hatched monster without files stays",
       "monster_file_id[0]=0\nmonster_file_id[2]=14\n",
       {{"save0.ini", mon(0)}},
       {0, -1, 14, -1, -1, -1, -1},
       0,
       ""},
      {"when both happen the missing files are told",
       "monster_file_id[0]=0\nmonster_file_id[2]=0\n",
       {{"save0.ini", mon(0)}, {"save3.ini", mon(22)}},
       {0, -1, -1, 22, -1, -1, -1},
       0,
       missing_files_message(1)},
      {"a file without a species is not taken",
       "monster_file_id[0]=0\n",
       {{"save0.ini", mon(0)}, {"save4.ini", "[check]\nsave_complete=1\nsave_inc=1\n[beta]\nmon_stat_xp=3\n"}},
       {0, -1, -1, -1, -1, -1, -1},
       0,
       ""},
      {"a file with a species that does not exist is not taken",
       "monster_file_id[0]=0\n",
       {{"save0.ini", mon(0)}, {"save4.ini", mon(500)}},
       {0, -1, -1, -1, -1, -1, -1},
       0,
       ""},
      {"a recorded slot keeps its species over the file's",
       "monster_file_id[0]=0\nmonster_file_id[5]=30\n",
       {{"save0.ini", mon(0)}, {"save5.ini", mon(31)}},
       {0, -1, -1, -1, -1, 30, -1},
       0,
       ""},
  };
  for (const ScanCase& k : cases) {
    SCOPED_TRACE(k.what);
    SaveGame g;
    // The case's lines go last so that they fall inside [alpha]. Slots they leave out count as
    // empty, which is why most cases record slot 0 and at most one other.
    g.put("global_save.ini", "[check]\nsave_complete=1\nsave_inc=1\n[alpha]\n" + k.global_alpha);
    // Every file must be in place before the start, since the start is what loads the global file
    // and scans the slots.
    for (const auto& [name, text] : k.monster_files) g.put(name, text);
    LogCapture quiet;
    control& c = g.start();
    // The whole array is compared, so a case also fails when the scan changes a slot it should
    // have left alone.
    EXPECT_EQ(c.monster_file_id, k.slots);
    EXPECT_EQ(c.last_mon_file_id, k.last_mon_file_id);
    // An empty message stands for a silent start: no dialog is open, and no message was left in
    // the map for a later one.
    if (k.message.empty()) {
      EXPECT_EQ(c.dialog_screen, 0);
      EXPECT_FALSE(c.dialog_screen_map.has("message"));
    } else {
      EXPECT_EQ(c.dialog_screen, 1);
      EXPECT_EQ(c.dialog_screen_map.num("type", -1), dialog_message);
      EXPECT_EQ(c.dialog_screen_map.text("message"), k.message);
    }
  }
}

TEST(GlobalLoad, TheActiveMonsterIsNeverInASlotRecordedEmpty) {
  SaveGame g;
  // Slot 3 is named as the active one but has no recorded species and no file. The load keeps it
  // active and puts an egg there, so the slot changes from -1 to 0.
  g.put("global_save.ini", "[check]\nsave_complete=1\nsave_inc=1\n[alpha]\nmonster_file_id[0]=0\nlast_mon_file_id=3\n");
  LogCapture quiet;
  control& c = g.start();
  EXPECT_EQ(c.mon_file_id, 3);
  EXPECT_EQ(c.monster_file_id[3], 0);
  // Both saves are needed to set up the restart: the first creates the files of slot 3, the second
  // records that the slot is in use.
  save_monster_file(c, g.w(), 3);
  save_golbal_file(c, g.w());
  // Had the slot stayed empty, its new file would be reported as unexpected.
  control& next = g.restart();
  EXPECT_EQ(next.dialog_screen, 0);
  EXPECT_EQ(next.monster_file_id[3], 0);
}

// The table above keeps a hatched monster without files as recorded, but there the active slot is
// 0. Here the slot without files is the active one, so the load puts an egg into it, and the
// recorded 14 has to give way to 0.
TEST(GlobalLoad, AnActiveSlotWhoseFilesAreGoneListsTheEggItNowHolds) {
  SaveGame g;
  g.put("global_save.ini",
        "[check]\nsave_complete=1\nsave_inc=1\n[alpha]\nmonster_file_id[0]=0\nmonster_file_id[2]=14\n"
        "last_mon_file_id=2\n");
  LogCapture log;
  control& c = g.start();
  EXPECT_EQ(c.mon_file_id, 2);
  EXPECT_EQ(c.mon_stat_id, 0);
  EXPECT_EQ(c.monster_file_id[2], 0) << "the slot shows the monster that is in it";
  EXPECT_EQ(c.dialog_screen, 0) << "the scan itself keeps a hatched monster as recorded";
  // The replaced species is logged, so the change leaves a trace although the player sees no
  // dialog.
  EXPECT_EQ(log.count("slot 2 listed species 14"), 1);
}

// The texts are compared letter by letter, line breaks included. The number is simply put in, so a
// count of 1 still reads "files".
TEST(GlobalLoad, SlotScanMessagesReadAsTheGameWritesThem) {
  EXPECT_EQ(unexpected_files_message(1),
            "ERROR\nFound 1 monster save files that were not expected.\nSomething may of happened to the master save "
            "file.");
  EXPECT_EQ(missing_files_message(3), "ERROR\n3 monster save files are missing.");
}

// A value of the global file at a bound of its range: the last valid value
// is kept without a word, the first invalid one (and a few far beyond)
// takes the default, or the nearest bound where the game keeps the value in
// its range itself, with one log line.
struct BoundCase {
  // The key as it stands in the file, with its index where it has one, such as monster_file_id[3]
  // or tournament_daily_resault_data[1,4].
  const char* key;
  // The text placed after the equals sign, kept as a string so that the table can hold what a
  // double can't express, such as 1e400 or a quoted word.
  const char* raw;
  double expected;
  // 0 when the value is accepted, 1 when it is refused or moved to a bound.
  int log_lines;
  const char* section = "alpha";
};
// GoogleTest finds this function through the namespace of BoundCase and uses it to show the
// parameter of a failed case; without it the struct would be printed as raw bytes.
void PrintTo(const BoundCase& k, std::ostream* os) { *os << k.key << "=" << k.raw; }



class GlobalBounds : public ::testing::TestWithParam<BoundCase> {};

// The first start and save produce a complete file, and then a single value in it is replaced.
// Anything unusual in the next load therefore comes from that one key.
TEST_P(GlobalBounds, TheLastValidValueIsKeptAndTheFirstInvalidOneRefused) {
  const BoundCase& k = GetParam();
  SaveGame g;
  control& c = g.start();
  save_golbal_file(c, g.w());
  g.set_raw("global_save.ini", k.section, k.key, k.raw);
  // The capture begins after the first start and save, so only lines logged by the restart are
  // counted.
  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(stored_value(fresh, k.key), k.expected);
  // The bracket in front and the space behind tie the match to the whole key, so a line about a
  // longer key that merely begins the same way is not counted.
  EXPECT_EQ(log.count(std::string("] ") + k.key + " "), k.log_lines);
}

// Short names for the table. Its rows place amount at 1000000000000 and count at 1000000000, and
// one more than either is refused.
constexpr double amount = save_limits::amount;
constexpr double count = save_limits::count;

// Volumes are the values moved to the nearest bound: 1.5 becomes 1 and -0.25 becomes 0, while nan
// has no nearest bound and takes the default 1. Other refused values take their default, so money
// of -0.5 gives 50 and not 0. For monster_file_id, -1 means empty and is accepted without a log
// line; 76 stays although no file exists, because the scan empties only eggs. Test names are made
// from key and raw text, and GoogleTest needs them to be unique, so a pair may appear only once.
INSTANTIATE_TEST_SUITE_P(
    Table, GlobalBounds,
    ::testing::Values(
        // Settings.
        BoundCase{"UI_theme", "1", 1, 0}, BoundCase{"UI_theme", "2", 0, 1}, BoundCase{"UI_theme", "7", 0, 1},
        BoundCase{"UI_theme", "0.5", 0, 1}, BoundCase{"UI_theme", "-1", 0, 1},
        BoundCase{"fx_volume_setting", "1", 1, 0}, BoundCase{"fx_volume_setting", "0", 0, 0},
        BoundCase{"fx_volume_setting", "0.35", 0.35, 0}, BoundCase{"fx_volume_setting", "1.5", 1, 1},
        BoundCase{"fx_volume_setting", "3", 1, 1}, BoundCase{"fx_volume_setting", "-0.25", 0, 1},
        BoundCase{"fx_volume_setting", "nan", 1, 1}, BoundCase{"music_volume_setting", "2", 1, 1},
        BoundCase{"music_volume_setting", "-2", 0, 1},
        BoundCase{"use_tilt", "0", 0, 0}, BoundCase{"use_tilt", "2", 1, 1},
        BoundCase{"auto_login", "1", 1, 0}, BoundCase{"auto_login", "2", 0, 1},
        BoundCase{"show_clock_setting", "1", 1, 0}, BoundCase{"show_clock_setting", "-1", 0, 1},
        // Slots and progress.
        BoundCase{"last_mon_file_id", "6", 6, 0}, BoundCase{"last_mon_file_id", "7", 0, 1},
        BoundCase{"last_mon_file_id", "9", 0, 1}, BoundCase{"last_mon_file_id", "-1", 0, 1},
        BoundCase{"batsim_stage", "9", 9, 0}, BoundCase{"batsim_stage", "10", 0, 1},
        BoundCase{"batsim_stage", "12", 0, 1}, BoundCase{"batsim_stage", "-1", 0, 1},
        BoundCase{"batsim_complete", "1", 1, 0}, BoundCase{"batsim_complete", "2", 0, 1},
        BoundCase{"monster_progression_speed_scale", "1000", 1000, 0},
        BoundCase{"monster_progression_speed_scale", "1000.5", 1, 1},
        BoundCase{"monster_progression_speed_scale", "0.001", 0.001, 0},
        BoundCase{"monster_progression_speed_scale", "0", 1, 1},
        BoundCase{"negative_time_warnings", "1000000000", count, 0},
        BoundCase{"negative_time_warnings", "1000000001", 0, 1}, BoundCase{"negative_time_warnings", "2.5", 0, 1},
        BoundCase{"negative_time_warnings", "-1", 0, 1},
        BoundCase{"game_2048_highscore", "1000000000000", amount, 0},
        BoundCase{"game_2048_highscore", "1000000000001", 0, 1}, BoundCase{"game_2048_highscore", "-1", 0, 1},
        BoundCase{"world_map_stage", "8", 8, 0}, BoundCase{"world_map_stage", "9", 0, 1},
        BoundCase{"world_map_stage", "42", 0, 1}, BoundCase{"world_map_step", "1000000000", count, 0},
        BoundCase{"world_map_step", "-1", 0, 1},
        BoundCase{"game_2048_daily_goal_complete", "1", 1, 0}, BoundCase{"game_2048_daily_goal_complete", "2", 0, 1},
        // Amounts: a fraction is kept (a clock fine takes 10 %); a missing or bad one keeps the start value.
        BoundCase{"money", "0", 0, 0}, BoundCase{"money", "699.3", 699.3, 0},
        BoundCase{"money", "1000000000000", amount, 0}, BoundCase{"money", "1000000000001", 50, 1},
        BoundCase{"money", "-0.5", 50, 1}, BoundCase{"money", "\"lots\"", 50, 1}, BoundCase{"money", "1e400", 50, 1},
        BoundCase{"money", "nan", 50, 1}, BoundCase{"pixel", "1000000000000", amount, 0},
        BoundCase{"pixel", "1e300", 0, 1},
        // Array entries: ids, unlocks, states, counts.
        BoundCase{"monster_file_id[3]", "76", 76, 0}, BoundCase{"monster_file_id[3]", "77", -1, 1},
        BoundCase{"monster_file_id[3]", "500", -1, 1}, BoundCase{"monster_file_id[3]", "-1", -1, 0},
        BoundCase{"monster_file_id[3]", "-2", -1, 1}, BoundCase{"monster_file_id[3]", "2.5", -1, 1},
        BoundCase{"food_amount[4]", "1000000000", count, 0}, BoundCase{"food_amount[4]", "1000000001", 0, 1},
        BoundCase{"food_amount[4]", "2.5", 0, 1}, BoundCase{"food_amount[4]", "-1", 0, 1},
        BoundCase{"food_unlocks[4]", "4", 4, 0}, BoundCase{"food_unlocks[4]", "5", 0, 1},
        BoundCase{"food_unlocks[4]", "9", 0, 1}, BoundCase{"food_unlocks_factor[4]", "1000", 1000, 0},
        BoundCase{"food_unlocks_factor[4]", "1000.5", 0, 1}, BoundCase{"food_unlocks_factor[4]", "-1", 0, 1},
        BoundCase{"bullet_collection[10]", "2", 2, 0}, BoundCase{"bullet_collection[10]", "3", 0, 1},
        BoundCase{"wallpaper_unlocks[3]", "1", 1, 0}, BoundCase{"wallpaper_unlocks[3]", "2", 0, 1},
        BoundCase{"wallpaper_buyable[3]", "2", 0, 1}, BoundCase{"card_back_unlocks[2]", "1", 1, 0},
        BoundCase{"card_back_unlocks[2]", "2", 0, 1}, BoundCase{"discovered_monsters[5]", "1", 1, 0},
        BoundCase{"discovered_monsters[5]", "2", 0, 1}, BoundCase{"menu_tutorial_complete[3]", "1", 1, 0},
        BoundCase{"menu_tutorial_complete[3]", "2", 0, 1}, BoundCase{"dialog_tutorial_complete[3]", "2", 0, 1},
        BoundCase{"misc_info[1]", "1", 1, 0}, BoundCase{"misc_info[1]", "2", 0, 1},
        BoundCase{"title_match_daily_state[2]", "2", 2, 0}, BoundCase{"title_match_daily_state[2]", "3", 0, 1},
        BoundCase{"title_match_daily_state[2]", "7", 0, 1}, BoundCase{"title_match_weekly_state[1]", "3", 0, 1},
        BoundCase{"tournament_daily_state[1]", "5", 5, 0}, BoundCase{"tournament_daily_state[1]", "6", 0, 1},
        BoundCase{"tournament_daily_state[1]", "9", 0, 1}, BoundCase{"tournament_daily_stage[1]", "4", 4, 0},
        BoundCase{"tournament_daily_stage[1]", "5", 0, 1}, BoundCase{"tournament_weekly_stage[2]", "4", 4, 0},
        BoundCase{"tournament_weekly_stage[2]", "5", 0, 1}, BoundCase{"tournament_weekly_state[3]", "6", 0, 1},
        BoundCase{"tournament_daily_resault_data[1,4]", "4", 4, 0},
        BoundCase{"tournament_daily_resault_data[1,4]", "5", 0, 1},
        BoundCase{"tournament_weekly_resault_data[0,15]", "5", 0, 1},
        BoundCase{"statistics_global[2]", "1000000000000000", save_limits::statistic, 0, "statistics"},
        BoundCase{"statistics_global[2]", "1e16", 0, 1, "statistics"},
        BoundCase{"statistics_global[2]", "-1", 0, 1, "statistics"}),
    [](const auto& info) { return key_value_case_name(info.param.key, info.param.raw); });

TEST(GlobalLoad, AWorldMapStageOutsideTheMapTakesStageZero) {
  SaveGame g;
  control& c = g.start();
  // A valid stage is saved first, so the expected 0 can be told apart from the earlier 3 as well
  // as from 8, the highest stage the load accepts. The refused 42 is neither moved to the bound
  // nor replaced by the old value.
  c.world_map_stage = 3;
  save_golbal_file(c, g.w());
  g.set_raw("global_save.ini", "alpha", "world_map_stage", "42");
  LogCapture log;
  EXPECT_EQ(g.restart().world_map_stage, 0);
  EXPECT_EQ(log.count("world_map_stage"), 1);
}

}  // namespace
}  // namespace vpet
