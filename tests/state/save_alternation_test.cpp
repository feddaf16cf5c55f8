// The twins written in turn, the running counter, and saves that are cut short.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/control.h"
#include "state/save_checks.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// One save of the table below: the twin it must write and the counter value that twin must then
// carry.
struct SaveStep {
  bool global;  // else the monster file of `slot`
  double slot;
  const char* file;
  double save_inc;
};

// Each kind of save has its own turn between the plain and the second twin, while one counter runs
// through both kinds. The monster saves go to slots 0, 0, 3, 3, 0 as plain, second, plain, second,
// plain and carry 1, 3, 4, 5, 7; the global saves carry 0, 2, 6.
TEST(SaveFiles, SavesAlternateTwinsAndCarryTheCounterOfBothKinds) {
  SaveGame g;
  control& c = g.start();
  ASSERT_EQ(c.global_save_inc, 0);
  // One flag for all seven slots: the save of slot 3 takes the twin slot 0 did not.
  const SaveStep steps[] = {
      {true, 0, "global_save.ini", 0}, {false, 0, "save0.ini", 1}, {true, 0, "global_save_1.ini", 2},
      {false, 0, "save0_1.ini", 3},    {false, 3, "save3.ini", 4}, {false, 3, "save3_1.ini", 5},
      {true, 0, "global_save.ini", 6}, {false, 0, "save0.ini", 7},
  };
  for (const SaveStep& s : steps) {
    SCOPED_TRACE(s.file);
    if (s.global) {
      save_golbal_file(c, g.w());
    } else {
      c.mon_file_id = s.slot;
      EXPECT_EQ(save_monster_file(c, g.w(), s.slot), 1);
      EXPECT_EQ(c.last_mon_file_id, s.slot);
    }
    const IniFile f = g.ini(s.file);
    EXPECT_EQ(f.read_real("check", "save_complete", -1), 1);
    EXPECT_EQ(f.read_real("check", "save_inc", -1), s.save_inc);
    // The field holds the value for the next save, one above what was just written.
    EXPECT_EQ(c.global_save_inc, s.save_inc + 1);
  }
}

TEST(SaveFiles, CounterNeverRunsBackAcrossARestart) {
  SaveGame g;
  control& c = g.start();
  save_golbal_file(c, g.w());      // save_inc 0
  save_monster_file(c, g.w(), 0);  // save0.ini, 1
  c.mon_stat_xp = 50;
  // The run ends with a monster save: its twin carries 2, the global file 0.
  save_monster_file(c, g.w(), 0);  // save0_1.ini, 2

  control& second_run = g.restart();
  EXPECT_EQ(second_run.mon_stat_xp, 50);
  // Counting on from the global file alone would give 1. The next save would then carry less than
  // the 2 in save0_1.ini, and the third run would load 50 instead of 99.
  EXPECT_EQ(second_run.global_save_inc, 3);
  second_run.mon_stat_xp = 99;
  save_monster_file(second_run, g.w(), 0);  // the plain twin again, now the newest

  control& third_run = g.restart();
  EXPECT_EQ(third_run.mon_stat_xp, 99) << "the newest save must rank first";
}

TEST(SaveFiles, CounterStartsAboveEveryTwinOnDisk) {
  SaveGame g;
  g.put("global_save.ini",
        "[check]\nsave_complete=1\nsave_inc=10\n[alpha]\nmonster_file_id[0]=0\n"
        "monster_file_id[5]=30\n");
  g.put("save5_1.ini", "[check]\nsave_complete=1\nsave_inc=41\n[alpha]\nmon_stat_id=30\n");
  g.put("save0.ini", "[check]\nsave_complete=0\nsave_inc=17\n");
  control& c = g.start();
  // The 41 in the second twin of slot 5 is the highest value on disk, so the next is 42, although
  // the global file says 10.
  EXPECT_EQ(c.global_save_inc, 42);
}

TEST(SaveFiles, InterruptedSaveKeepsThePreviousTwin) {
  SaveGame g;
  control& c = g.start();
  c.money = 100;
  save_golbal_file(c, g.w());  // plain twin
  c.money = 200;
  save_golbal_file(c, g.w());  // second twin
  const auto plain_before = g.text("global_save.ini");
  // Two missing files would also compare equal below, so the plain twin has to be there.
  ASSERT_TRUE(plain_before);

  // The temporary file cannot be made: the write stops before the rename.
  std::filesystem::create_directory(std::filesystem::path(g.rig.save_dir()) / ".global_save.ini.tmp");
  // It is the turn of the plain twin, which holds 100. The failed save of 300 must leave it whole,
  // and the 200 in the second twin stays the newest.
  c.money = 300;
  {
    LogCapture log;
    save_golbal_file(c, g.w());
    EXPECT_GE(log.count("global_save.ini"), 1) << "a failed save is logged";
  }
  EXPECT_EQ(g.text("global_save.ini"), plain_before);

  control& after_crash = g.restart();
  EXPECT_EQ(after_crash.money, 200) << "the last finished save is read";
}

TEST(SaveFiles, LeftoverTemporaryFileIsNeitherReadNorInTheWay) {
  SaveGame g;
  control& c = g.start();
  c.money = 120;
  save_golbal_file(c, g.w());
  const auto tmp = std::filesystem::path(g.rig.save_dir()) / ".global_save_1.ini.tmp";
  {
    // What a crash before the rename leaves behind: a newer-looking half file.
    std::ofstream out(tmp);
    out << "[check]\nsave_complete=1\nsave_inc=999\n[alpha]\nmoney=1";
  }
  control& next = g.restart();
  EXPECT_EQ(next.money, 120);
  EXPECT_EQ(next.global_save_inc, 1);

  // The two saves take both twins in turn, so one of them has to write over the leftover and
  // rename it, which is why that name is gone afterwards.
  next.money = 130;
  save_golbal_file(next, g.w());
  save_golbal_file(next, g.w());  // the second twin, through the leftover's name
  EXPECT_FALSE(std::filesystem::exists(tmp));
  EXPECT_EQ(g.restart().money, 130);
}

TEST(SaveFiles, ASaveNeverReplacesATwinItCouldNotRead) {
  SaveGame g(Storage::memory);
  {
    LogCapture quiet;
    control& c = g.start();
    c.mon_stat_xp = 12;
    save_monster_file(c, g.w(), 0);  // the plain twin
    c.mon_stat_xp = 20;
    save_monster_file(c, g.w(), 0);  // the second twin
  }
  const std::string plain = *g.text("save0.ini");
  g.memory.set_unreadable("save0.ini", true);
  LogCapture log;
  control& c = g.restart();
  EXPECT_EQ(c.mon_stat_xp, 20) << "the whole twin beside it is read";
  EXPECT_EQ(log.count("cannot read save0.ini"), 2) << "once by the slot scan, once by the load";
  // Plain alternation would reach save0.ini at least once in three saves, so each of them has to
  // go to the second twin while the other cannot be read.
  for (double xp : {33.0, 34.0, 35.0}) {
    c.mon_stat_xp = xp;
    EXPECT_EQ(save_monster_file(c, g.w(), 0), 1);
    // Made readable just for the comparison and blocked again before the next save.
    g.memory.set_unreadable("save0.ini", false);
    EXPECT_EQ(*g.text("save0.ini"), plain) << "the twin that could not be read is kept whole";
    g.memory.set_unreadable("save0.ini", true);
  }
  g.memory.set_unreadable("save0.ini", false);
  LogCapture quiet;
  EXPECT_EQ(g.restart().mon_stat_xp, 35) << "once it reads again, the newest save still ranks first";
}

TEST(SaveFiles, AFailedWriteChangesNoTwin) {
  SaveGame g(Storage::memory);
  control& c = g.start();
  c.money = 10;
  save_golbal_file(c, g.w());
  c.money = 20;
  save_golbal_file(c, g.w());
  const auto files_before = g.memory.contents();
  c.money = 30;
  g.memory.fail_next_writes(2);
  {
    LogCapture log;
    save_golbal_file(c, g.w());
    save_golbal_file(c, g.w());
    EXPECT_EQ(log.count("could not be written"), 1) << "one line for one kind of failure";
  }
  // The whole storage is compared, so a half-written twin would show as well as a replaced one.
  EXPECT_EQ(g.memory.contents(), files_before);
  EXPECT_EQ(g.restart().money, 20);
}

TEST(SaveFiles, SaveOfASlotOutsideTheSevenWritesNothing) {
  SaveGame g;
  control& c = g.start();
  // A refused save must use up no counter value and leave `last_mon_file_id` alone.
  const double counter = c.global_save_inc;
  for (double slot : {-1.0, 7.0, 2.5, 1e300}) {
    LogCapture log;
    EXPECT_EQ(save_monster_file(c, g.w(), slot), 0) << slot;
    EXPECT_EQ(log.count("save_monster_file"), 1);
  }
  EXPECT_EQ(c.global_save_inc, counter);
  EXPECT_EQ(c.last_mon_file_id, 0);
}

TEST(SaveFiles, AShorterListLeavesNoStaleEntries) {
  SaveGame g;
  control& c = g.start();
  c.poop_pos_list = {0.1, 0.2, 0.3, 0.4, 0.5};
  c.poop_id_list = {0, 0, 1, 0, 0};
  save_monster_file(c, g.w(), 0);
  // Brings the turn back to the plain twin, so that the third save writes two entries over a file
  // that holds five.
  save_monster_file(c, g.w(), 0);
  c.poop_pos_list = {0.7, 0.8};
  c.poop_id_list = {1, 0};
  save_monster_file(c, g.w(), 0);  // over the plain twin's five entries

  const IniFile f = g.ini("save0.ini");
  EXPECT_EQ(f.read_real("lists", "poop_pos_list[1]", -1), 0.8);
  // An entry left from before, such as 0.3 at index 2, could be read back as part of the shorter
  // list.
  EXPECT_FALSE(f.key_exists("lists", "poop_pos_list[2]"));
  EXPECT_FALSE(f.key_exists("lists", "poop_id_list[4]"));
  load_monster_file(c, g.w(), 0);
  EXPECT_EQ(c.poop_pos_list, (rt::List{0.7, 0.8}));
}

TEST(SaveFiles, KeysASaveDoesNotWriteKeepTheirValues) {
  SaveGame g;
  g.put("global_save.ini", "[check]\nsave_complete=1\nsave_inc=2\n[alpha]\nfuture_setting=5\n[extra]\nnote=\"kept\"\n");
  g.put("save0.ini", "[check]\nsave_complete=1\nsave_inc=1\n[beta]\nfuture_stat=8\n");
  control& c = g.start();
  // These saves must carry over keys they have no field for, in contrast to surplus list entries,
  // which they remove.
  save_golbal_file(c, g.w());
  save_monster_file(c, g.w(), 0);
  EXPECT_EQ(g.ini("global_save.ini").read_real("alpha", "future_setting", -1), 5);
  EXPECT_EQ(g.ini("global_save.ini").read_string("extra", "note", ""), "kept");
  EXPECT_EQ(g.ini("save0.ini").read_real("beta", "future_stat", -1), 8);
}

// The parameter is the counter value both twins start from. From one below the limit the next
// value still fits; from the limit itself not even that one does.
class CounterAtTheLimit : public ::testing::TestWithParam<double> {};

TEST_P(CounterAtTheLimit, StillRanksTheNewestSaveFirst) {
  const double start = GetParam();
  SaveGame g(Storage::memory);
  {
    LogCapture quiet;
    control& c = g.start();
    // Both twins hold 1, so it makes no difference which ranks first once their counters are made
    // equal.
    c.money = 1;
    save_golbal_file(c, g.w());
    save_golbal_file(c, g.w());
  }
  for (const char* name : {"global_save.ini", "global_save_1.ini"}) {
    g.set_key(name, "check", "save_inc", start);
  }
  for (double money = 10; money <= 40; money += 10) {
    SCOPED_TRACE(money);
    LogCapture quiet;
    control& c = g.restart();
    EXPECT_EQ(c.money, money == 10 ? 1 : money - 10);
    EXPECT_LE(c.global_save_inc, save_inc_limit);
    // Three saves leave `money` in one twin and `money + 5` in the other. After the round of 10
    // the next start must read 10; a 15 would mean that the older twin had ranked first.
    c.money = money;
    save_golbal_file(c, g.w());
    c.money = money + 5;
    save_golbal_file(c, g.w());
    c.money = money;
    save_golbal_file(c, g.w());
    for (const char* name : {"global_save.ini", "global_save_1.ini"})
      EXPECT_LE(g.ini(name).read_real("check", "save_inc", -1), save_inc_limit) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CounterAtTheLimit, ::testing::Values(save_inc_limit - 1, save_inc_limit),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names.
                           return info.param == save_inc_limit ? std::string("at_the_limit")
                                                               : std::string("one_below_the_limit");
                         });

}  // namespace
}  // namespace vpet
