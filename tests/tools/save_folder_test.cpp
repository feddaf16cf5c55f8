// A save folder that cannot be made stops the tool at start-up.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The bad path runs through a regular file: no folder can be created beneath a_file, whatever
// rights the test has, so the failure is certain.
TEST(HeadlessSaveFolder, AFolderThatCannotBeMadeIsAnErrorAtStartUp) {
  std::string tmpl = (fs::temp_directory_path() / "vpet-folder-test-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  const fs::path dir = tmpl;
  std::ofstream(dir / "a_file").put('x');
  // Standard error joins the pipe, so the message is caught whichever stream carries it.
  const std::string cmd = std::string(VPET_HEADLESS_BIN) + " --steps 1 --save-dir " + (dir / "a_file" / "saves").string() +
                          " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  std::array<char, 4096> buf{};
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
  const int status = pclose(p);
  // Cleaning up before the checks leaves no folder behind when an assertion ends the test early.
  std::error_code ec;
  fs::remove_all(dir, ec);
  // pclose gives a wait status, whose exit code has a meaning only after a normal exit.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(out.find("vpet-headless: the save folder " + (dir / "a_file" / "saves").string() + " cannot be made"),
            std::string::npos)
      << out;
}

}  // namespace
