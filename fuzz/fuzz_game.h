#pragma once
// One game for a fuzz target: made once, on a save folder in memory with the
// clock at a fixed moment, and put back to its start for each input.
#include <memory>
#include <string>

#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/log.h"
#include "platform/runtime/world.h"
#include "shell/control.h"

namespace vpet::fuzz {

inline void check(bool ok) {
  if (!ok) __builtin_trap();
}

inline const double start_time = date_create_datetime(2025, 1, 15, 12, 0, 0);

struct FuzzGame {
  MemoryFiles files;
  MonospaceMetrics metrics;
  EmptySheets sheets;
  HeadlessMachine machine{metrics, files, sheets, start_time};
  std::unique_ptr<rt::World> world;
  control* c = nullptr;
  GameState at_start;

  FuzzGame() {
    set_log_sink([](const std::string&) {});
    world = std::make_unique<rt::World>(machine.backends());
    world->rng.pin_fresh_seed(99);
    c = &world->create<control>(0, 0);
    at_start = *c;
  }
  // The game as its start-up left it, on an empty save folder.
  void reset() {
    files = MemoryFiles{};
    static_cast<GameState&>(*c) = at_start;
    machine.clock.set(start_time);
    world->rng.pin_fresh_seed(99);
  }
};

}  // namespace vpet::fuzz
