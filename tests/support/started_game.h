#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "headless_rig.h"
#include "platform/files.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "shell/control.h"

namespace vpet {

// A save folder in memory that remembers the order of its writes.
class RecordingFiles : public MemoryFiles {
 public:
  FileWrite write(const std::string& name, const std::string& contents) override {
    written.push_back(name);
    return MemoryFiles::write(name, contents);
  }
  std::vector<std::string> written;
};

// What a started game is made on.
struct GameSetup {
  Profile profile{};
  Display display{};
  // Saves into `StartedGame::memory` in place of the rig's temporary folder.
  bool saves_in_memory = false;
  // The first fresh seed; the next ones follow it, so a run repeats.
  std::int64_t seed = 12345;
  // False leaves the start to the test, which prepares its files first.
  bool start_now = true;
  // The art the world draws with (it must outlive the game); the rig's
  // fake sheets when not given.
  const SheetSource* sheets = nullptr;
  // Makes the world's network (see HeadlessRig::use_network); none when empty.
  HeadlessRig::NetworkMaker network;

  // A phone-free desktop game saving into memory, as most rule tests want.
  static GameSetup in_memory() {
    GameSetup s;
    s.saves_in_memory = true;
    return s;
  }
};

inline Profile make_profile(DeviceKind device, bool developer) {
  Profile p;
  p.device = device;
  p.developer = developer;
  return p;
}

// A game on the headless machine (clock at 2025-01-15 12:00:00, the rig's
// recording online service) whose control has run its start-up, with the
// start-up's trace kept. What the start-up saved and played is forgotten,
// so `memory.written` and the rig's audio show only what a test caused.
//
//   StartedGame g;
//   GameState& gs = g.c();
//   StartedGame phone({.profile = make_profile(DeviceKind::android, false)});
class StartedGame {
 public:
  explicit StartedGame(GameSetup setup = {});
  StartedGame(const StartedGame&) = delete;
  StartedGame& operator=(const StartedGame&) = delete;

  // Starts control; a second call throws the running one away and starts a
  // new one on the same files, as a relaunch of the app does (the clock
  // stays where the test set it).
  control& start();
  control& restart() { return start(); }

  control& c() { return *game_; }
  rt::World& w() { return rig.world(); }
  rt::World& world() { return rig.world(); }
  double now() { return rig.clock().now(); }
  // Scripts the next irandom(n) draws to answer `ks` in turn.
  void script_irandom(double n, const std::vector<std::uint64_t>& ks);

  HeadlessRig rig;
  RecordingFiles memory;
  std::vector<std::string> trace;

 private:
  control* game_ = nullptr;
};

}  // namespace vpet
