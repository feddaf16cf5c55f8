// The main loop end to end through the headless tool: a few hundred steps
// leave both save files whole, and a run a month later catches the monster up.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/ini/ini.h"

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Standard output of the headless tool, and whether it exited with 0.
struct ToolOutput {
  bool ok = false;
  std::string out;
};

ToolOutput headless(const std::string& args) {
  ToolOutput r;
  FILE* p = popen((std::string(VPET_HEADLESS_BIN) + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  std::size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  r.ok = pclose(p) == 0;
  return r;
}

// A number or an array of numbers of the dumped object, as its JSON text.
std::string field(const std::string& dump, const std::string& name) {
  const std::regex re("\"" + name + "\":(\\[[^\\]]*\\]|[-0-9.eE+]+)");
  std::smatch m;
  return std::regex_search(dump, m, re) ? m[1].str() : std::string();
}
double number(const std::string& dump, const std::string& name) {
  const std::string v = field(dump, name);
  return v.empty() ? -1e300 : std::stod(v);
}

class MainLoopRun : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vpet-loop-run-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

constexpr const char* fields = "mon_stat_hunger,mon_training_stage,mon_date_last_active,mon_stat_id,stat_change_tick_counter";

// What the player did between the runs, which the tool cannot do: fed and
// trained the monster. Both twins get it, whichever is read.
void feed_and_train(const fs::path& save_dir) {
  for (const char* name : {"save0.ini", "save0_1.ini"}) {
    vpet::IniFile ini = vpet::IniFile::parse(read_file(save_dir / name), name);
    ini.write_real("beta", "mon_stat_hunger", 60);
    for (int i = 0; i < 3; ++i) ini.write_real("beta", "mon_training_stage[" + std::to_string(i) + "]", 40 + i);
    std::ofstream(save_dir / name, std::ios::binary) << ini.to_text();
  }
}

TEST_F(MainLoopRun, BothSaveFilesAreWholeAndAMonthAwayIsCaughtUp) {
  const fs::path first = dir / "first";
  // 1500 steps: the egg hatches after its twelve seconds.
  const ToolOutput a = headless("--save-dir " + first.string() +
                         " --now \"2025-06-01 09:30:00\" --seed 5 --steps 1500 --dump " + fields);
  ASSERT_TRUE(a.ok);
  ASSERT_EQ(number(a.out, "mon_stat_id"), 1) << a.out;
  for (const char* name : {"global_save.ini", "global_save_1.ini", "save0.ini", "save0_1.ini"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::exists(first / name));
    const vpet::IniFile ini = vpet::IniFile::parse(read_file(first / name), name);
    EXPECT_EQ(ini.read_real("check", "save_complete", 0), 1);
    EXPECT_EQ(ini.malformed_lines(), 0u);
    EXPECT_TRUE(ini.section_exists("alpha"));
    EXPECT_TRUE(ini.section_exists("statistics"));
    if (std::string(name).rfind("save0", 0) == 0) {
      EXPECT_TRUE(ini.section_exists("beta"));
      EXPECT_TRUE(ini.section_exists("lists"));
      EXPECT_EQ(ini.read_real("alpha", "mon_stat_id", -1), 1);
    }
  }

  feed_and_train(first);
  fs::copy(first, dir / "second", fs::copy_options::recursive);
  const std::string later = " --now \"2025-07-01 09:30:00\" --seed 6 --steps 40 --dump " + std::string(fields);
  const ToolOutput b = headless("--save-dir " + first.string() + later);
  const ToolOutput again = headless("--save-dir " + (dir / "second").string() + later);
  ASSERT_TRUE(b.ok && again.ok);
  EXPECT_EQ(b.out, again.out);

  // Thirty days: hungry, a month's training lost, active up to the run's own time.
  EXPECT_LT(number(b.out, "mon_stat_hunger"), 60) << b.out;
  EXPECT_EQ(field(b.out, "mon_training_stage"), "[0,0,0]") << b.out;
  const double run_start = number(b.out, "mon_date_last_active");
  EXPECT_GT(run_start, number(a.out, "mon_date_last_active") + 29.99);
  EXPECT_LT(run_start, number(a.out, "mon_date_last_active") + 30.01);
}

}  // namespace
