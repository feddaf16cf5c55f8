/*
 * Tests how a monster is turned into one line of text and stored in the history file. The line is
 * the value, the slot is the INI section, and generation plus stage form the key, so writing the
 * same three again replaces a record. Storage is held in memory, which lets the tests make reads
 * and writes fail on demand.
 */
#include "state/history_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ini/ini.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// Sets the values a record and its key are built from, mostly different ones so that swapped
// fields show. mon_evo goes into the key and not into the record: with generation 2 and stage 4
// the key is 2_4.
void set_monster(control& c) {
  c.version_major = 1, c.version_minor = 0, c.version_sub = 33;
  c.mon_file_id = 3;
  c.mon_stat_id = 14;
  c.mon_stat_gen = 2;
  c.mon_max_health = 120.5;
  c.mon_atk = 45.25, c.mon_def = 30, c.mon_spd = 12.125;
  c.mon_class1 = 1, c.mon_class2 = 4, c.mon_nature = 2;
  c.mon_age = 26.75;
  c.mon_level = 7;
  c.mon_evo = 4;
}

TEST(HistoryRecord, FourGroupsEachFieldFollowedByAComma) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  set_monster(c);
  c.mon_name_custom = "Rex";
  EXPECT_EQ(encode_mon_string(c), "1,0,33,;3,14,2,;120.5,45.25,30,12.125,;Rex,1,4,2,26.75,7,;");
}

// Commas and semicolons in a name become dots, so a reader that splits on them finds the same
// fields for any name here. The counts follow from the layout: 3 + 3 + 4 + 6 commas, and one
// semicolon for each of the four groups.
TEST(HistoryRecord, NameCannotBreakTheSeparators) {
  struct Case {
    const char* name;
    const char* stored;
  };
  for (const Case& k : {Case{"", ""}, Case{"a,b;c", "a.b.c"}, Case{";;,,", "...."}, Case{"Zoë [1]=x", "Zoë [1]=x"}}) {
    StartedGame g{GameSetup::in_memory()};
    control& c = g.c();
    set_monster(c);
    c.mon_name_custom = k.name;
    const std::string s = encode_mon_string(c);
    EXPECT_EQ(std::count(s.begin(), s.end(), ','), 16) << k.name;
    EXPECT_EQ(std::count(s.begin(), s.end(), ';'), 4) << k.name;
    EXPECT_EQ(s.substr(s.find("12.125,;") + 8), std::string(k.stored) + ",1,4,2,26.75,7,;") << k.name;
  }
}

TEST(HistoryRecord, KeyIsGenerationAndStageLeft) {
  EXPECT_EQ(history_key(1, 0), "1_0");
  EXPECT_EQ(history_key(2, 4), "2_4");
  EXPECT_EQ(history_key(12, 6), "12_6");
}

TEST(HistoryFile, RecordGoesUnderTheSlotAndKeepsTheOthers) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  set_monster(c);
  ASSERT_TRUE(write_history_record(c, g.memory));
  c.mon_evo = 5;
  c.mon_level = 9;
  ASSERT_TRUE(write_history_record(c, g.memory));
  c.mon_file_id = 0;
  ASSERT_TRUE(write_history_record(c, g.memory));
  // The same slot, generation and stage again replaces its record.
  c.mon_file_id = 3;
  c.mon_evo = 4;
  c.mon_level = 8;
  ASSERT_TRUE(write_history_record(c, g.memory));

  const IniFile ini = IniStore::open(g.memory, history_file_name);
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"3", "0"}));
  EXPECT_EQ(ini.keys("3"), (std::vector<std::string>{"2_4", "2_5"}));
  EXPECT_EQ(ini.keys("0"), (std::vector<std::string>{"2_5"}));
  EXPECT_EQ(ini.read_string("3", "2_4", ""), "1,0,33,;3,14,2,;120.5,45.25,30,12.125,;,1,4,2,26.75,8,;");
}

TEST(HistoryFile, PlayersNameAddsNoLineKeyOrSection) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  set_monster(c);
  c.mon_name_custom = "x\n[9]\nkey=\"v\"\\";
  ASSERT_TRUE(write_history_record(c, g.memory));
  const std::string text = *g.memory.read(history_file_name);
  const IniFile ini = IniFile::parse(text);
  EXPECT_EQ(ini.sections(), (std::vector<std::string>{"3"}));
  EXPECT_EQ(ini.keys("3"), (std::vector<std::string>{"2_4"}));
  EXPECT_EQ(ini.read_string("3", "2_4", ""), encode_mon_string(c));
}

// A file that exists but cannot be read must not be taken for an empty one. Otherwise the write
// would replace the old records with just the new one.
TEST(HistoryFile, UnreadableHistoryIsNotReplaced) {
  StartedGame g{GameSetup::in_memory()};
  control& c = g.c();
  set_monster(c);
  ASSERT_TRUE(g.memory.write(history_file_name, "[0]\n1_0=\"old\"\n"));
  g.memory.set_unreadable(history_file_name, true);
  EXPECT_FALSE(write_history_record(c, g.memory));
  g.memory.set_unreadable(history_file_name, false);
  EXPECT_EQ(*g.memory.read(history_file_name), "[0]\n1_0=\"old\"\n");
}

TEST(HistoryFile, FailedWriteIsReported) {
  StartedGame g{GameSetup::in_memory()};
  set_monster(g.c());
  g.memory.fail_next_writes(1);
  EXPECT_FALSE(write_history_record(g.c(), g.memory));
  EXPECT_FALSE(g.memory.exists(history_file_name));
}

}  // namespace
}  // namespace vpet
