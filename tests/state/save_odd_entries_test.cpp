// A pipe or a link where the game reads or writes a file neither makes it
// wait nor makes it write outside the save folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "shell/control.h"
#include "state/history_file.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_twins.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "support/watchdog.h"

namespace vpet {
namespace {

namespace fs = std::filesystem;

enum class Odd { pipe, link };
const char* odd_name(Odd o) { return o == Odd::pipe ? "pipe" : "link"; }
void PrintTo(Odd o, std::ostream* os) { *os << odd_name(o); }

// Every name the game reads, and the temporary names its writes go through.
const char* const names[] = {
    "global_save.ini",       "global_save_1.ini",       "save0.ini",       "save0_1.ini",       "Timeline.ini",
    ".global_save.ini.tmp", ".global_save_1.ini.tmp", ".save0.ini.tmp", ".save0_1.ini.tmp", ".Timeline.ini.tmp",
};

// Looks at the first character directly, so the name must not be empty.
bool is_temporary(const std::string& name) { return name.front() == '.'; }

// Also gives an empty text when the file cannot be opened, which can never equal the expected
// content.
std::string read_all(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// lstat looks at the entry itself, so a link is reported as a link and not as the file it points
// to. A missing entry gives 0.
mode_t kind_of(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

class OddEntry : public ::testing::TestWithParam<std::tuple<std::size_t, Odd>> {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in the buffer itself, so it needs a string that can be changed,
    // and the folder's real name is read from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "vpet-outside-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    outside_ = pattern;
    // The stream is a temporary and closes at the end of the line, so the text is in the file
    // before the game starts.
    std::ofstream(outside_ / "target.ini") << "untouched\n";
  }
  void TearDown() override {
    // With an error code the removal does not throw, so a failed cleanup cannot hide the result of
    // the test.
    std::error_code ec;
    fs::remove_all(outside_, ec);
  }
  fs::path outside_;
};

TEST_P(OddEntry, NeitherHangsNorWritesThrough) {
  const auto [index, odd] = GetParam();
  const std::string name = names[index];
  SaveGame g;
  // The entry is put in place before the first start, so the game meets it while loading as well
  // as while saving.
  const fs::path entry = fs::path(g.rig.save_dir()) / name;
  if (odd == Odd::pipe) {
    ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
  } else {
    fs::create_symlink(outside_ / "target.ini", entry);
  }
  const mode_t kind = kind_of(entry);

  // Opening a pipe can block until something opens its other end, so the guard has to be running
  // before the game first touches the folder.
  vpet::testing::Watchdog watchdog(30);
  LogCapture log;
  control& c = g.start();
  // The second round writes over whatever the first one left in the folder.
  for (int i = 0; i < 2; ++i) {
    save_monster_file(c, g.w(), c.mon_file_id);
    save_golbal_file(c, g.w());
  }
  write_history_record(c, g.files());
  g.restart();

  EXPECT_EQ(read_all(outside_ / "target.ini"), "untouched\n");
  EXPECT_EQ(kind_of(outside_ / "target.ini"), S_IFREG);
  // The target file is the one entry allowed, so a temporary file left beside it would be noticed.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside_), fs::directory_iterator{}), 1) << "nothing new outside";
  if (is_temporary(name)) {
    // In the way of a write, the entry gives way; the file it stood for is whole.
    const std::string target = name.substr(1, name.size() - 5);
    EXPECT_EQ(kind_of(fs::path(g.rig.save_dir()) / target), S_IFREG) << target;
    // The history is not read as a twin save, so for it the check that a regular file exists has
    // to do.
    if (target != history_file_name) {
      LogCapture quiet;
      EXPECT_TRUE(read_twin(g.files(), target).whole()) << target;
    }
  } else {
    // What cannot be read is kept as it is.
    EXPECT_EQ(kind_of(entry), kind);
    EXPECT_GE(log.count(name), 1) << "what the game met is logged";
  }
}

// Pairs each of the names with both kinds of entry, so every name is tried as a pipe and as a
// link.
INSTANTIATE_TEST_SUITE_P(Table, OddEntry,
                         ::testing::Combine(::testing::Range(std::size_t(0), std::size(names)),
                                            ::testing::Values(Odd::pipe, Odd::link)),
                         [](const auto& info) {
                           return test::case_name(names[std::get<0>(info.param)]) + "_" +
                                  odd_name(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace vpet
