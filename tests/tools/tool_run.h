#pragma once
// Runs the real headless tool from a test, in a temporary folder of its own.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace vpet::tooltest {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string read_all(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Runs the headless tool with the given arguments, keeping standard output
// and standard error apart.
inline ToolRun run_tool(const std::string& args) {
  namespace fs = std::filesystem;
  ToolRun r;
  const std::string err_file = (fs::temp_directory_path() / ("vpet-tool-err-" + std::to_string(getpid()))).string();
  const std::string cmd = std::string(VPET_HEADLESS_BIN) + " " + args + " 2>" + err_file;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  size_t n = 0;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.err = read_all(err_file);
  std::remove(err_file.c_str());
  return r;
}

// A developer build shows "Loading..." for its first 30 steps; the game
// starts after them.
inline constexpr const char* past_the_preloader = "--steps 40";
// The game's first frame.
inline constexpr int first_game_frame = VPET_DEVELOPER ? 31 : 1;

class HeadlessTool : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "vpet-tool-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string path(const std::string& name) const { return (std::filesystem::path(dir) / name).string(); }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
  }
  std::string dir;
};

}  // namespace vpet::tooltest
