#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/runtime/world.h"
#include "state/control.h"
#include "support/headless_rig.h"

namespace vpet {

// A save folder in memory that remembers the order of its writes.
class RecordingFiles : public MemoryFiles {
 public:
  bool write(const std::string& name, const std::string& contents) override {
    written.push_back(name);
    return MemoryFiles::write(name, contents);
  }
  std::vector<std::string> written;
};

// A started game on the headless machine (clock at 2025-01-15 12:00:00) with
// its saves in memory. The start-up's own writes are forgotten, so `files`
// shows only what a test caused.
struct PetGame {
  PetGame() {
    rt::Backends b;
    b.canvas = &rig.canvas();
    b.input = &rig.input();
    b.audio = &rig.audio();
    b.clock = &rig.clock();
    b.files = &files;
    b.host = &rig.host();
    b.sheets = &rig.sheets();
    world_ = std::make_unique<rt::World>(b);
    world_->rng.pin_fresh_seed(12345);
    control = &world_->create<Control>(0, 0, "instances");
    files.written.clear();
    rig.audio().clear();
  }

  rt::World& w() { return *world_; }
  Control& c() { return *control; }
  double now() { return rig.clock().now(); }
  // Scripts the next irandom(n) draws to answer `ks` in turn.
  void script_irandom(double n, std::vector<std::uint64_t> ks) {
    std::vector<std::uint64_t> raw;
    for (auto k : ks) raw.push_back(rt::Random::raw_for_irandom(k, n));
    w().rng.script(raw);
  }

  HeadlessRig rig;
  RecordingFiles files;
  Control* control = nullptr;

 private:
  std::unique_ptr<rt::World> world_;
};

}  // namespace vpet
