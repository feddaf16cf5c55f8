// A game that saves in a loop until it is killed, for the test that kills it
// at random moments. Each round sets both records from the round's number,
// saves the monster file and then the global file, and only then writes the
// number on a line of standard output, so whoever reads it knows which
// saves had finished. It starts from the round its saves hold.
//
//   vpet_save_loop FOLDER
#include <cstdio>
#include <memory>
#include <string>

#include "platform/calendar/calendar.h"
#include "platform/disk_files.h"
#include "platform/headless/headless_machine.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/save_files.h"
#include "support/save_loop_record.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vpet_save_loop FOLDER\n");
    return 2;
  }
  vpet::set_log_sink([](const std::string&) {});
  vpet::DiskFiles files(argv[1]);
  if (!files.ready()) return 1;
  vpet::MonospaceMetrics metrics;
  vpet::EmptySheets sheets;
  vpet::HeadlessMachine machine(metrics, files, sheets, vpet::date_create_datetime(2025, 1, 15, 12, 0, 0));
  vpet::rt::World world(machine.backends());
  world.rng.pin_fresh_seed(7);
  vpet::control& c = world.create<vpet::control>(0, 0);
  for (double round = vpet::testing::save_loop_round(c) + 1;; ++round) {
    vpet::testing::set_save_loop_record(c, round);
    vpet::save_monster_file(c, world, 0);
    vpet::save_golbal_file(c, world);
    std::printf("%.0f\n", round);
    std::fflush(stdout);
  }
}
