#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/runtime/random.h"
#include "shell/control.h"
#include "support/started_game.h"

namespace vpet::test {

// One scripted draw: irandom(n) answers k.
struct Draw {
  std::uint64_t k;
  double n;
};

inline void script_draws(rt::Random& rng, std::initializer_list<Draw> draws) {
  std::vector<std::uint64_t> raw;
  for (const Draw& d : draws) raw.push_back(rt::Random::raw_for_irandom(d.k, d.n));
  rng.script(raw);
}

// A draw of the drop rolls (0..10000).
inline Draw roll(std::uint64_t k) { return {k, 10000}; }

// A started phone game (no desktop card pass) with nothing on screen and no
// grant recorded yet.
struct PickGame {
  StartedGame game{{.profile = make_profile(DeviceKind::android, false)}};
  control& c = game.c();
  rt::World& w = game.world();

  PickGame() {
    c.dialog_screen = 0;
    c.dialog_screen_map.clear();
    c.boIsingame = 0;
    c.item_drop_type_list.clear();
    c.item_drop_id_list.clear();
    c.item_drop_rarity_list.clear();
    c.droped_item_list_time = 0;
    c.mon_medal_effects.fill(0);
  }
  // Raw draws taken since `from`.
  std::uint64_t draws_since(std::uint64_t from) const { return w.rng.draws() - from; }
};

}  // namespace vpet::test
