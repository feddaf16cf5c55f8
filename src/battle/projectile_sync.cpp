// A projectile's table: its set-up only, which makes the client's copy.
#include <cstddef>

#include "battle/battle_sync.h"
#include "lan/wire_layouts.h"
#include "battle/projectile.h"
#include "platform/runtime/game_math.h"
#include "state/game_state.h"

namespace vpet {

namespace {

constexpr std::size_t bullet_setup_values = 16;

}  // namespace

void sync_bullet_obj(GameState& gs, bullet_obj& b, SyncTables& t, int mode) {
  std::vector<double>& v = t.setup_sync_data;
  switch (mode) {
    case sync_mode_init:
      if (gs.boIsMaster == 1) {
        // The copy is made of what the message carries: the host goes on with the same numbers.
        b.field_pos = round_nearest(b.field_pos);
        b.energy = single_precision(b.energy);
        b.speed_adjustment = single_precision(b.speed_adjustment);
      }
      v = {b.mov_direction, b.field_pos,     b.side,          b.lane,          b.bullet_id,
           b.card_level,    b.ele_prof_factor, b.energy,      b.player_master_pos,
           b.LAN_random[0], b.LAN_random[1], b.LAN_random[2], b.LAN_random[3], b.LAN_random[4],
           b.prev_lane + 1, b.speed_adjustment};
      t.fast_sync_data.clear();
      t.slow_sync_data.clear();
      break;
    case sync_mode_apply_setup:
      b.mov_direction = value_or(v, 0, b.mov_direction);
      b.field_pos = value_or(v, 1, b.field_pos);
      b.side = value_or(v, 2, b.side);
      b.lane = value_or(v, 3, b.lane);
      b.bullet_id = value_or(v, 4, b.bullet_id);
      b.card_level = value_or(v, 5, b.card_level);
      b.ele_prof_factor = value_or(v, 6, b.ele_prof_factor);
      b.energy = value_or(v, 7, b.energy);
      b.player_master_pos = value_or(v, 8, b.player_master_pos);
      for (std::size_t k = 0; k < b.LAN_random.size(); ++k) b.LAN_random[k] = value_or(v, 9 + k, b.LAN_random[k]);
      b.prev_lane = value_or(v, 14, b.prev_lane + 1) - 1;
      b.speed_adjustment = value_or(v, 15, b.speed_adjustment);
      // The host sends it after its first step, whose creation event its
      // values already carry: the copy goes on from there, one step on.
      b.prev_energy = b.energy;
      b.prev_speed_adjustment = b.speed_adjustment;
      b.create_trigger = 1;
      b.one_sec_counter = 1;
      break;
    default:
      // No fast, slow or event values.
      break;
  }
}

bool check_bullet_table(const GameState& gs, std::vector<double>& v, std::string& why) {
  if (v.size() != bullet_setup_values) {
    why = "the set-up holds " + std::to_string(v.size()) + " values";
    return false;
  }
  TableCheck c(v, why);
  c.need(0, v[0] == 1 || v[0] == -1, "mov_direction");
  c.finite(1, "field_pos");
  c.whole_in(2, 0, 1, "side");
  c.whole_in(3, 0, 2, "lane");
  c.need(4, find_bullet(gs, v[4]) != nullptr, "the card");
  c.whole_in(5, 0, 5, "card_level");
  c.whole_in(6, 0, 4, "ele_prof_factor");
  c.finite(7, "energy");
  c.whole_in(8, 0, 1, "player_master_pos");
  for (std::size_t k = 9; k <= 13; ++k) c.whole_in(k, 0, 255, "LAN_random");
  c.whole_in(14, 0, 3, "prev_lane + 1");
  c.finite(15, "speed_adjustment");
  return c.ok();
}

}  // namespace vpet
