/*
 * Drives IniStore's save, open, exists and delete calls against MemoryFiles, which keeps contents
 * in memory and can be told to fail a write or a read. Tests save or plant a file, open it again
 * and compare values, so they cover the text format as well as the storage. A LogCapture made
 * after the set-up counts only the log lines of the calls that follow it. The last tests leave the
 * store out and check how IniFile finds, orders and prints sections.
 */
#include <gtest/gtest.h>

#include "ini_test_support.h"
#include "platform/files.h"
#include "platform/ini/ini.h"

namespace vpet {
namespace {

using testing::LogCapture;

TEST(IniStore, SavedFileOpensWithEveryValue) {
  MemoryFiles files;
  IniFile ini;
  ini.write_real("check", "save_complete", 1);
  ini.write_real("check", "save_inc", 17);
  ini.write_string("alpha", "direct_ip", "10.0.0.5");
  ASSERT_TRUE(IniStore::save(files, "global_save.ini", ini));
  EXPECT_TRUE(IniStore::file_exists(files, "global_save.ini"));
  const IniFile back = IniStore::open(files, "global_save.ini");
  // The fallbacks -1 and "" differ from the saved values, so a lost key cannot pass for a stored
  // one.
  EXPECT_EQ(back.read_real("check", "save_inc", -1), 17);
  EXPECT_EQ(back.read_string("alpha", "direct_ip", ""), "10.0.0.5");
  EXPECT_EQ(back.source(), "global_save.ini");
}

TEST(IniStore, AFailedSaveLeavesThePreviousFileWhole) {
  MemoryFiles files;
  IniFile first;
  first.write_real("check", "save_complete", 1);
  first.write_real("beta", "mon_stat_xp", 120);
  ASSERT_TRUE(IniStore::save(files, "save2.ini", first));
  const std::string before = files.contents().at("save2.ini");

  // The second version starts from the stored text and changes only in memory, so the save below
  // is the one step that could touch the file. A half-done write would show against the bytes kept
  // in before.
  IniFile second = IniStore::open(files, "save2.ini");
  second.write_real("check", "save_complete", 0);
  second.write_real("beta", "mon_stat_xp", 999);
  files.fail_next_writes();
  LogCapture log;
  const FileWrite failed = IniStore::save(files, "save2.ini", second);
  EXPECT_FALSE(failed);
  EXPECT_EQ(failed.kind(), "write failed: simulated failure");
  EXPECT_TRUE(log.lines().empty()) << "the caller tells what failed";
  EXPECT_EQ(files.contents().at("save2.ini"), before);
  const IniFile back = IniStore::open(files, "save2.ini");
  EXPECT_EQ(back.read_real("check", "save_complete", -1), 1);
  EXPECT_EQ(back.read_real("beta", "mon_stat_xp", -1), 120);
  // Only the next write was told to fail.
  EXPECT_TRUE(IniStore::save(files, "save2.ini", second));
}

TEST(IniStore, AMissingFileOpensEmptyWithoutALogLine) {
  MemoryFiles files;
  LogCapture log;
  const IniFile ini = IniStore::open(files, "save6_1.ini");
  EXPECT_TRUE(ini.sections().empty());
  EXPECT_FALSE(IniStore::file_exists(files, "save6_1.ini"));
  EXPECT_TRUE(log.lines().empty());
}

TEST(IniStore, AnUnreadableFileOpensEmptyWithOneLogLine) {
  MemoryFiles files;
  ASSERT_TRUE(files.write("save1.ini", "[alpha]\nmon_stat_id=4\n"));
  files.set_unreadable("save1.ini", true);
  LogCapture log;
  const IniFile ini = IniStore::open(files, "save1.ini");
  EXPECT_EQ(ini.read_real("alpha", "mon_stat_id", -1), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("save1.ini"), std::string::npos);
}

// Unlike a file that does not exist, one that exists with no text is logged, while both give the
// caller the same defaults.
TEST(IniStore, AnEmptyFileGivesDefaultsWithALogLine) {
  MemoryFiles files;
  ASSERT_TRUE(files.write("save0.ini", ""));
  LogCapture log;
  const IniFile ini = IniStore::open(files, "save0.ini");
  EXPECT_EQ(ini.read_real("alpha", "mon_stat_id", -1), -1);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("save0.ini"), std::string::npos);
}

TEST(IniStore, DeleteRemovesTheFile) {
  MemoryFiles files;
  // Even an IniFile with no sections creates a file, so the first delete has something to remove
  // and the second returns false.
  ASSERT_TRUE(IniStore::save(files, "save4.ini", IniFile{}));
  EXPECT_TRUE(IniStore::file_delete(files, "save4.ini"));
  EXPECT_FALSE(IniStore::file_exists(files, "save4.ini"));
  EXPECT_FALSE(IniStore::file_delete(files, "save4.ini"));
}

TEST(IniStore, ARefusedNameOpensEmptyWithOneLogLine) {
  MemoryFiles files;
  LogCapture log;
  const IniFile ini = IniStore::open(files, "../global_save.ini");
  EXPECT_TRUE(ini.sections().empty());
  EXPECT_EQ(log.lines().size(), 1u);
  log.clear();
  // A name with a folder in it is refused like one with a parent path: the save returns false,
  // logs once and leaves no file under any name.
  EXPECT_FALSE(IniStore::save(files, "a/b.ini", ini));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(files.contents().empty());
}

TEST(IniFile, ManySectionsAreFoundByNameAndKeepTheirOrder) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "[s" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
  IniFile ini = IniFile::parse(text);
  ASSERT_EQ(ini.sections().size(), 20000u);
  // Removing s100 moves each later section up one place, s101 from index 101 to 100, so a lookup
  // that still used the old positions would fail below. Adding the section new brings the count
  // back: 20000 - 1 + 1.
  EXPECT_TRUE(ini.section_delete("s100"));
  EXPECT_FALSE(ini.section_exists("s100"));
  EXPECT_FALSE(ini.section_delete("s100"));
  // Sections after the one deleted are still found where they are.
  EXPECT_EQ(ini.read_real("s99", "k", -1), 99);
  EXPECT_EQ(ini.read_real("s101", "k", -1), 101);
  EXPECT_EQ(ini.read_real("s19999", "k", -1), 19999);
  ini.write_real("s15000", "j", 7);
  ini.write_real("new", "k", 8);
  EXPECT_EQ(ini.keys("s15000"), (std::vector<std::string>{"k", "j"}));
  const std::vector<std::string> names = ini.sections();
  ASSERT_EQ(names.size(), 20000u);
  EXPECT_EQ(names[99], "s99");
  EXPECT_EQ(names[100], "s101");
  EXPECT_EQ(names.back(), "new");
  const IniFile back = IniFile::parse(ini.to_text());
  EXPECT_EQ(back.to_text(), ini.to_text());
  EXPECT_EQ(back.read_real("s15000", "j", -1), 7);
}

TEST(IniFile, TextWithoutASectionGivesEveryOtherSectionItsHeader) {
  IniFile ini = IniFile::parse("top=1\n[check]\nsave_inc=3\n[alpha]\nmoney=5\n");
  EXPECT_EQ(ini.to_text(), "top=1\n\n[check]\nsave_inc=3\n\n[alpha]\nmoney=5\n");
  // to_text leaves out the header of an unnamed section that comes first, but here it is written
  // as [], which parse reads back as the same unnamed section.
  EXPECT_EQ(ini.to_text_without("check"), "[]\ntop=1\n\n[alpha]\nmoney=5\n");
  EXPECT_EQ(IniFile::parse(ini.to_text_without("check")).read_real("", "top", -1), 1);
}

}  // namespace
}  // namespace vpet
