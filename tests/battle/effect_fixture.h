#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "battle/card_effects.h"
#include "projectile_fixture.h"

namespace vpet::test {

// What a card effect made: the fields a maker sets, and the owner.
struct Made {
  double card = -1, side = 0, lane = 0, dir = 0, pos = 0, energy = 1, speed = 0, prev_speed = 0, prev_lane = -1,
         create_trigger = 0, level = 0, prof = 2, owner = 0, owner_pos = 0;
  bool operator==(const Made&) const = default;
};
inline void PrintTo(const Made& m, std::ostream* os) {
  *os << "{card " << m.card << " side " << m.side << " lane " << m.lane << " dir " << m.dir << " pos " << m.pos
      << " energy " << m.energy << " speed " << m.speed << " prev_speed " << m.prev_speed << " prev_lane "
      << m.prev_lane << " create_trigger " << m.create_trigger << " level " << m.level << " prof " << m.prof
      << " owner " << m.owner << " owner_pos " << m.owner_pos << "}";
}
inline Made made_of(const bullet_obj& b) {
  return {b.bullet_id, b.side,   b.lane,      b.mov_direction, b.field_pos, b.energy,       b.speed_adjustment,
          b.prev_speed_adjustment, b.prev_lane, b.create_trigger, b.card_level, b.ele_prof_factor, b.player_master,
          b.player_master_pos};
}

// A started AI battle with plain cards, for running card effects on
// projectiles in flight.
class EffectTest : public ProjectileTest {
 public:
  // A projectile in flight with `energy`, its strengths `strength`, speed 1.
  bullet_obj& carrier(battle_player& who, double card, double lane, double pos, double energy = 1,
                      double strength = 10, double speed = 1) {
    bullet_obj& b = flying(who, card, lane, pos, strength, speed);
    b.energy = b.prev_energy = energy;
    return b;
  }
  // The projectiles made after `last` (an instance id), in creation order.
  std::vector<Made> made_after(std::int64_t last) {
    std::vector<Made> out;
    w().for_each<bullet_obj>([&](const bullet_obj& b) {
      if (b.id() > last) out.push_back(made_of(b));
    });
    return out;
  }
  std::int64_t newest() {
    std::int64_t id = 0;
    w().for_each<bullet_obj>([&](const bullet_obj& b) { id = b.id(); });
    return id;
  }
};

}  // namespace vpet::test
