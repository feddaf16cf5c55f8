// A game killed at any moment of its saves leaves records that load whole and
// no older than the last save it finished.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/calendar/calendar.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "support/game_checks.h"
#include "support/log_capture.h"
#include "support/save_loop_record.h"
#include "support/watchdog.h"

namespace vpet {
namespace {

namespace fs = std::filesystem;

// The save loop, started on `folder`; its standard output is read here.
class SaveLoop {
 public:
  explicit SaveLoop(const std::string& folder) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], 1);
      ::close(fds[0]);
      ::close(fds[1]);
      ::execl(VPET_SAVE_LOOP_BIN, VPET_SAVE_LOOP_BIN, folder.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
    ::fcntl(out_, F_SETFL, O_NONBLOCK);
  }
  ~SaveLoop() {
    kill();
    if (out_ >= 0) ::close(out_);
  }

  bool started() const { return pid_ > 0 && out_ >= 0; }

  // Reads what has been written up to now; answers false once the pipe is closed.
  bool read_available() {
    char buf[4096];
    for (;;) {
      const ssize_t n = ::read(out_, buf, sizeof buf);
      if (n > 0) {
        text_.append(buf, std::size_t(n));
        continue;
      }
      return n != 0;
    }
  }
  // Waits until a line has been reported, or `timeout` has passed.
  void wait_for_a_round(std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (last_round() == 0 && std::chrono::steady_clock::now() < end) {
      pollfd p{out_, POLLIN, 0};
      ::poll(&p, 1, 10);
      if (!read_available()) return;
    }
  }
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    while (read_available()) {
    }
  }
  // The last round whose line was written whole: its saves had finished.
  double last_round() const {
    const std::size_t end = text_.rfind('\n');
    if (end == std::string::npos) return 0;
    const std::size_t start = text_.rfind('\n', end - 1);
    return std::strtod(text_.c_str() + (start == std::string::npos || end == 0 ? 0 : start + 1), nullptr);
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string text_;
};

// A start-up on the folder, as the next launch of the game makes it.
struct Launch {
  explicit Launch(const std::string& folder)
      : files(folder), machine(metrics, files, sheets, date_create_datetime(2025, 1, 15, 12, 0, 0)) {
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(8);
    c = &world->create<control>(0, 0);
  }
  DiskFiles files;
  MonospaceMetrics metrics;
  EmptySheets sheets;
  HeadlessMachine machine;
  std::unique_ptr<rt::World> world;
  control* c = nullptr;
};

TEST(SaveKill, EveryLoadIsWholeAndNoOlderThanTheLastFinishedSave) {
  std::string pattern = (fs::temp_directory_path() / "vpet-kill-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const std::string folder = pattern;
  vpet::testing::Watchdog watchdog(240);
  std::uint64_t seed = 0x9E3779B97F4A7C15ull;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };

  double finished = 0;
  int kills_in_the_loop = 0;
  constexpr int kills = 40;
  for (int k = 0; k < kills; ++k) {
    SCOPED_TRACE("kill " + std::to_string(k));
    {
      SaveLoop loop(folder);
      ASSERT_TRUE(loop.started());
      // Most kills land among the saves; some during the start-up.
      if (next() % 8 != 0) loop.wait_for_a_round(std::chrono::seconds(30));
      std::this_thread::sleep_for(std::chrono::microseconds(next() % 20000));
      loop.kill();
      if (loop.last_round() > 0) ++kills_in_the_loop;
      if (loop.last_round() > finished) finished = loop.last_round();
    }
    LogCapture quiet;
    Launch next_launch(folder);
    const control& c = *next_launch.c;
    const double global_round = c.money;
    const double monster_round = c.mon_stat_xp;
    EXPECT_GE(global_round, finished) << "the global record is no older than the last finished save";
    EXPECT_GE(monster_round, finished) << "the monster is no older than the last finished save";
    if (finished > 0) {
      EXPECT_TRUE(vpet::testing::save_loop_global_whole(c, global_round)) << "round " << global_round;
      EXPECT_TRUE(vpet::testing::save_loop_monster_whole(c, monster_round)) << "round " << monster_round;
      // The monster file is saved first in each round.
      EXPECT_TRUE(monster_round == global_round || monster_round == global_round + 1)
          << monster_round << " against " << global_round;
    }
    EXPECT_EQ(c.dialog_screen, 0) << "nothing to tell the player";
    EXPECT_EQ(vpet::testing::game_state_faults(c), std::vector<std::string>{});
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(kills_in_the_loop, kills / 2) << "the kills must land among the saves";
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace
}  // namespace vpet
