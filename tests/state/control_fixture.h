#pragma once
#include <string>
#include <vector>

#include "platform/runtime/world.h"
#include "state/control.h"
#include "support/headless_rig.h"

namespace vpet {

// A headless world whose control has run its start-up, with the start-up
// trace kept. The fresh seeds are pinned so a run repeats.
struct ControlGame {
  explicit ControlGame(Profile p = {}, OnlineService* online = nullptr, Display display = Display{}) {
    rig.profile = p;
    rig.host().set_display(display);
    rt::World& w = rig.world();
    w.rng.pin_fresh_seed(12345);
    control = &w.create<Control>(0, 0, "instances", ControlOptions{online, &trace});
  }
  rt::World& world() { return rig.world(); }
  Control& c() { return *control; }

  HeadlessRig rig;
  std::vector<std::string> trace;
  Control* control = nullptr;
};

inline Profile make_profile(DeviceKind device, bool developer) {
  Profile p;
  p.device = device;
  p.developer = developer;
  return p;
}

}  // namespace vpet
