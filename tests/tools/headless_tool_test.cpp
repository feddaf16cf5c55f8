#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/sdl/png_file.h"
#include "support/case_names.h"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the headless tool with the given arguments; standard error is dropped.
ToolRun run_tool(const std::string& args) {
  ToolRun r;
  const std::string cmd = std::string(VPET_HEADLESS_BIN) + " " + args + " 2>/dev/null";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

class HeadlessTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vpet-tool-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string path(const std::string& name) const { return (fs::path(dir) / name).string(); }
  std::string dir;
};

// How many different colours a picture holds; a blank frame has one.
size_t distinct_colours(const vpet::Image& img) {
  std::set<vpet::Pixel> seen;
  for (vpet::Pixel p : img.px) {
    seen.insert(p);
    if (seen.size() > 64) break;
  }
  return seen.size();
}

struct Orientation {
  const char* flag;
  int w, h;
};

class HeadlessScreenshot : public HeadlessTool, public ::testing::WithParamInterface<Orientation> {};

TEST_P(HeadlessScreenshot, WritesAFrameThatIsNotBlank) {
  const Orientation o = GetParam();
  const std::string png = path("frame.png");
  const ToolRun r = run_tool(std::string("--now \"2025-06-01 09:30:00\" --seed 7 --steps 120 ") + o.flag +
                         " --screenshot " + png);
  ASSERT_EQ(r.status, 0);
  auto img = vpet::load_png(png);
  ASSERT_TRUE(img.has_value());
  EXPECT_EQ(img->w, o.w);
  EXPECT_EQ(img->h, o.h);
  EXPECT_GT(distinct_colours(*img), 8u);
}

INSTANTIATE_TEST_SUITE_P(BothOrientations, HeadlessScreenshot,
                         ::testing::Values(Orientation{"--portrait", 576, 1152}, Orientation{"--landscape", 1152, 576}),
                         [](const auto& info) { return std::string(info.param.flag + 2); });

TEST_F(HeadlessTool, SameOptionsGiveTheSameDumpAndTheSameFrame) {
  const std::string args = "--now \"2025-06-01 09:30:00\" --seed 11 --steps 90 --dump money,mon_UID,battles_map";
  const ToolRun a = run_tool(args + " --save-dir " + path("a") + " --screenshot " + path("a.png"));
  const ToolRun b = run_tool(args + " --save-dir " + path("b") + " --screenshot " + path("b.png"));
  ASSERT_EQ(a.status, 0);
  ASSERT_EQ(b.status, 0);
  EXPECT_FALSE(a.out.empty());
  EXPECT_EQ(a.out, b.out);
  auto ia = vpet::load_png(path("a.png"));
  auto ib = vpet::load_png(path("b.png"));
  ASSERT_TRUE(ia && ib);
  EXPECT_TRUE(ia->px == ib->px);
}

TEST_F(HeadlessTool, DumpsNamedFieldsAsOneJsonObject) {
  const ToolRun r = run_tool("--now \"2025-06-01 09:30:00\" --seed 1 --steps 2 --dump money,pixel,monster_file_id");
  ASSERT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("\"money\":50"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"pixel\":0"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"monster_file_id\":[0,-1,-1,-1,-1,-1,-1]"), std::string::npos) << r.out;
}

TEST_F(HeadlessTool, DumpsATableAsRowsKeyedByColumnName) {
  const ToolRun r = run_tool("--steps 1 --dump-table bullet");
  ASSERT_EQ(r.status, 0);
  ASSERT_FALSE(r.out.empty());
  EXPECT_EQ(r.out.front(), '[');
  EXPECT_NE(r.out.find("\"first_frame\""), std::string::npos);
}

struct BadCall {
  const char* args;
};

class HeadlessBadOption : public HeadlessTool, public ::testing::WithParamInterface<BadCall> {};

TEST_P(HeadlessBadOption, ExitsNonZero) {
  const ToolRun r = run_tool(GetParam().args);
  EXPECT_NE(r.status, 0) << GetParam().args;
  EXPECT_TRUE(r.out.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, HeadlessBadOption,
                         ::testing::Values(BadCall{"--frobnicate"}, BadCall{"--steps"}, BadCall{"--steps -3"},
                                           BadCall{"--steps ten"}, BadCall{"--now \"2025-13-01 00:00:00\""},
                                           BadCall{"--now yesterday"}, BadCall{"--seed 1.5"},
                                           BadCall{"--device toaster"}, BadCall{"--dump no_such_field"},
                                           BadCall{"--dump-table no_such_table"},
                                           BadCall{"--input /nonexistent/input.txt"}),
    [](const auto& info) { return vpet::test::indexed_case_name(info.index, info.param.args); });

TEST_F(HeadlessTool, ABadInputLineIsReportedAndNothingRuns) {
  {
    std::ofstream f(path("input.txt"));
    f << "3 press 10 10\n4 jump 1 2\n";
  }
  const ToolRun r = run_tool("--steps 5 --input " + path("input.txt"));
  EXPECT_NE(r.status, 0);
}

TEST_F(HeadlessTool, GalleryWritesASheetPerPicture) {
  const ToolRun r = run_tool("--steps 0 --gallery " + path("gallery"));
  ASSERT_EQ(r.status, 0);
  size_t pngs = 0;
  for (const auto& e : fs::directory_iterator(path("gallery")))
    if (e.path().extension() == ".png") ++pngs;
  EXPECT_GE(pngs, 3u);
  auto icons = vpet::load_png(path("gallery/2_spr_icons.png"));
  ASSERT_TRUE(icons.has_value());
  EXPECT_GT(distinct_colours(*icons), 8u);
}

}  // namespace
