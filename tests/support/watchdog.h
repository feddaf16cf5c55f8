#pragma once
#include <unistd.h>

#include <csignal>

namespace vpet::testing {

// Ends the test program with a failure when the scope is not left within
// `seconds`, so a test of something that could hang (a read of a pipe)
// fails instead of stalling the suite.
class Watchdog {
 public:
  explicit Watchdog(unsigned seconds) {
    std::signal(SIGALRM, &Watchdog::fire);
    ::alarm(seconds);
  }
  ~Watchdog() { ::alarm(0); }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

 private:
  static void fire(int) {
    static const char text[] = "watchdog: the test did not finish in time; it hung\n";
    (void)!::write(2, text, sizeof text - 1);
    ::_exit(3);
  }
};

}  // namespace vpet::testing
