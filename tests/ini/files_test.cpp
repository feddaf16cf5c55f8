/*
 * Tests the flat file store that saves go through, once on a real folder and once in memory. The
 * name filter is tested first. A shared contract then runs against both kinds through the Files
 * interface, and the tests after it cover what belongs to one kind: temporary files, renames and
 * folder creation on disk, planned failures in memory. The disk tests provoke errors by putting
 * folders or files in the way, so they need no special permissions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ini_test_support.h"
#include "platform/disk_files.h"
#include "platform/files.h"

namespace vpet {
namespace {

using testing::LogCapture;
using testing::TempFolder;

// A name of 128 bytes is the longest accepted and 129 is refused. The last case passes its length,
// 9 + 1 + 4 = 14, because without it the string would end at the NUL and become the plain name
// "save0.ini".
TEST(FileNames, OnlyPlainNamesAreAccepted) {
  const struct {
    std::string name;
    bool plain;
  } cases[] = {{"global_save.ini", true},
               {"save3_1.ini", true},
               {"a", true},
               {"name with spaces.ini", true},
               {std::string(128, 'n'), true},
               {std::string(129, 'n'), false},
               {"", false},
               {"/etc/passwd", false},
               {"saves/save0.ini", false},
               {"saves\\save0.ini", false},
               {"..", false},
               {"../global_save.ini", false},
               {"a..b", false},
               {".hidden", false},
               {".global_save.ini.tmp", false},
               {std::string("save0.ini\0.txt", 14), false}};
  for (const auto& c : cases) EXPECT_EQ(is_plain_file_name(c.name), c.plain) << c.name;
}

// The same contract holds for the folder on disk and the one in memory.
struct Backend {
  const char* label;
  // Builds a fresh store for each test; the folder is passed to both kinds, but the memory one
  // ignores it.
  std::function<std::unique_ptr<Files>(const std::filesystem::path&)> make;
};
// GoogleTest finds this by argument lookup and prints the label in place of the raw bytes of the
// struct.
void PrintTo(const Backend& c, std::ostream* os) { *os << c.label; }


class FilesContract : public ::testing::TestWithParam<Backend> {
 protected:
  // Must stay declared before files_: members are built in order, so the folder exists when the
  // store is made and goes away only after the store is gone.
  TempFolder folder_;
  std::unique_ptr<Files> files_ = GetParam().make(folder_.path());
};

TEST_P(FilesContract, WritesReadBackWholeAndOverwrite) {
  Files& f = *files_;
  EXPECT_FALSE(f.exists("save0.ini"));
  EXPECT_FALSE(f.read("save0.ini").has_value());
  // The explicit length of 6 keeps the NUL inside the data. Together with CR LF and the 0xff byte
  // it shows that nothing is cut short or translated as text.
  const std::string binary("a\0b\r\n\xff", 6);
  ASSERT_TRUE(f.write("save0.ini", binary));
  EXPECT_TRUE(f.exists("save0.ini"));
  EXPECT_EQ(f.read("save0.ini"), binary);
  ASSERT_TRUE(f.write("save0.ini", "short"));
  EXPECT_EQ(f.read("save0.ini"), "short");
  // An empty file is still a file: read gives an empty string, not the nullopt of a missing one.
  ASSERT_TRUE(f.write("save0.ini", ""));
  EXPECT_EQ(f.read("save0.ini"), "");
}

TEST_P(FilesContract, RemoveAnswersWhetherAFileWasThere) {
  Files& f = *files_;
  ASSERT_TRUE(f.write("save5.ini", "x"));
  EXPECT_TRUE(f.remove("save5.ini"));
  EXPECT_FALSE(f.exists("save5.ini"));
  EXPECT_FALSE(f.remove("save5.ini"));
}

TEST_P(FilesContract, RefusedNamesLogOneLineAndFail) {
  Files& f = *files_;
  for (const std::string name : {"", "../escape.ini", "sub/save.ini", "..\\x", ".hidden"}) {
    // A new capture for each name, so the count of 4 below means one line for each of the four
    // refused calls.
    LogCapture log;
    EXPECT_FALSE(f.write(name, "data")) << name;
    EXPECT_FALSE(f.read(name).has_value());
    EXPECT_FALSE(f.exists(name));
    EXPECT_FALSE(f.remove(name));
    EXPECT_EQ(log.lines().size(), 4u) << name;
  }
  // Looks beside the temporary folder, where "../escape.ini" would have landed.
  EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "escape.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Both, FilesContract,
    ::testing::Values(
        Backend{"Disk", [](const std::filesystem::path& p) { return std::make_unique<DiskFiles>(p.string()); }},
        Backend{"Memory", [](const std::filesystem::path&) { return std::make_unique<MemoryFiles>(); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DiskFiles, ASuccessfulWriteLeavesNoTemporaryFileBehind) {
  TempFolder folder;
  DiskFiles files(folder.path().string());
  ASSERT_TRUE(files.write("global_save.ini", "[check]\nsave_complete=1\n"));
  ASSERT_TRUE(files.write("global_save.ini", "[check]\nsave_complete=0\n"));
  ASSERT_TRUE(files.write("save0.ini", "x"));
  // The second write replaces an existing file, so the replacing path must clean up as well as the
  // creating one.
  EXPECT_EQ(folder.entries(), (std::vector<std::string>{"global_save.ini", "save0.ini"}));
}

TEST(DiskFiles, MakesAMissingFolder) {
  TempFolder folder;
  const auto nested = folder.path() / "a" / "b";
  DiskFiles files(nested.string());
  EXPECT_TRUE(files.ready());
  ASSERT_TRUE(files.write("save1.ini", "k=1\n"));
  // Reads with a plain stream, so the check does not lean on the class under test.
  std::ifstream in(nested / "save1.ini");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "k=1");
}

TEST(DiskFiles, AWriteThatCannotFinishKeepsThePreviousFileWhole) {
  TempFolder folder;
  DiskFiles files(folder.path().string());
  ASSERT_TRUE(files.write("save2.ini", "old and whole"));
  // A folder where the temporary file must go makes the write fail before the rename.
  std::filesystem::create_directory(folder.path() / ".save2.ini.tmp");
  LogCapture log;
  // The result converts to bool and also carries the failed step and an error text, which the
  // caller needs because write itself logs nothing here.
  const FileWrite w = files.write("save2.ini", "new");
  EXPECT_FALSE(w);
  EXPECT_EQ(w.step, "create");
  EXPECT_FALSE(w.error.empty());
  EXPECT_TRUE(log.lines().empty()) << "the caller tells what failed";
  EXPECT_EQ(files.read("save2.ini"), "old and whole");
}

TEST(DiskFiles, AFailedRenameRemovesItsTemporaryFile) {
  TempFolder folder;
  DiskFiles files(folder.path().string());
  // A non-empty folder in the file's place cannot be renamed over.
  std::filesystem::create_directories(folder.path() / "save3.ini" / "inside");
  LogCapture log;
  const FileWrite w = files.write("save3.ini", "data");
  EXPECT_FALSE(w);
  EXPECT_EQ(w.step, "rename");
  EXPECT_TRUE(log.lines().empty());
  // The temporary file had been created by the time the rename failed, so only the blocking folder
  // may be left.
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"save3.ini"});
  // A folder of that name does not count as a file.
  EXPECT_FALSE(files.exists("save3.ini"));
  EXPECT_FALSE(files.read("save3.ini").has_value());
}

TEST(DiskFiles, AFolderThatCannotBeMadeIsReported) {
  TempFolder folder;
  // The temporary stream closes at the end of this statement, leaving a regular file where the
  // path below needs a folder.
  std::ofstream(folder.path() / "plain").put('x');
  // Set up before the store, because the line is logged while the store is being constructed.
  LogCapture log;
  DiskFiles files((folder.path() / "plain" / "saves").string());
  EXPECT_FALSE(files.ready());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(files.write("save0.ini", "x"));
}

TEST(MemoryFiles, FailedWritesChangeNothingAndStopWhenUsedUp) {
  MemoryFiles files;
  ASSERT_TRUE(files.write("save0.ini", "v1"));
  files.fail_next_writes(2);
  EXPECT_FALSE(files.write("save0.ini", "v2"));
  // A failed write to another name uses up a failure too: two were planned, so the third attempt
  // succeeds.
  EXPECT_FALSE(files.write("save1.ini", "v2"));
  EXPECT_EQ(files.read("save0.ini"), "v1");
  EXPECT_FALSE(files.exists("save1.ini"));
  EXPECT_TRUE(files.write("save0.ini", "v3"));
  EXPECT_EQ(files.read("save0.ini"), "v3");
}

}  // namespace
}  // namespace vpet
