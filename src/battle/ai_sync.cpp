// The AI player's tables: the host's AI, which a client shows as a copy.
#include <cstddef>

#include "battle/ai_player.h"
#include "battle/battle_sync.h"
#include "lan/wire_layouts.h"
#include "platform/runtime/game_math.h"
#include "state/game_state.h"
#include "state/enums.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

// These lengths must match the lists built in sync_pAI_obj; check_pAI_table refuses a table of
// another length, so a value added there needs its count raised here.
constexpr std::size_t ai_setup_values = 10;
constexpr std::size_t ai_fast_values = 3;
constexpr std::size_t ai_slow_values = 1;

}  // namespace

// Init fills all three tables, the gather modes refresh one from the AI, and the apply modes write
// one back into it. Values are identified by position alone, so gathering, applying and checking
// must keep the same order.
void sync_pAI_obj(GameState& gs, pAI& ai, SyncTables& t, int mode) {
  switch (mode) {
    case sync_mode_init:
      // Rounding changes the host's own fields before they are copied into the table, so 41.6
      // attack becomes 42 on the host too.
      if (gs.boIsMaster == 1) {
        // The stats travel as whole numbers: the host plays with the client's numbers.
        for (double* s : {&ai.mon_atk, &ai.mon_def, &ai.mon_spd, &ai.mon_max_health, &ai.mon_max_energy})
          *s = round_nearest(*s);
        // Difficulty keeps its fraction but is cut to single precision, again in the host's own
        // field.
        ai.dif = single_precision(ai.dif);
      }
      t.setup_sync_data = {ai.mon_stat_id,    ai.mon_atk,        ai.mon_def,    ai.mon_spd, ai.mon_max_health,
                           ai.mon_max_energy, ai.mon_class1,     ai.mon_class2, ai.dif,     ai.AI_type};
      t.fast_sync_data = {ai.current_energy, ai.current_health, ai.mon_index_plus};
      t.slow_sync_data = {ai.ready};
      break;
    case sync_mode_gather_fast:
      t.fast_sync_data = {ai.current_energy, ai.current_health, ai.mon_index_plus};
      break;
    case sync_mode_gather_slow:
      t.slow_sync_data = {ai.ready};
      break;
    case sync_mode_apply_setup: {
      const std::vector<double>& v = t.setup_sync_data;
      // Each field's current value is passed as the fallback for its position.
      ai.mon_stat_id = value_or(v, 0, ai.mon_stat_id);
      ai.mon_atk = value_or(v, 1, ai.mon_atk);
      ai.mon_def = value_or(v, 2, ai.mon_def);
      ai.mon_spd = value_or(v, 3, ai.mon_spd);
      ai.mon_max_health = value_or(v, 4, ai.mon_max_health);
      ai.mon_max_energy = value_or(v, 5, ai.mon_max_energy);
      ai.mon_class1 = value_or(v, 6, ai.mon_class1);
      ai.mon_class2 = value_or(v, 7, ai.mon_class2);
      ai.dif = value_or(v, 8, ai.dif);
      ai.AI_type = value_or(v, 9, ai.AI_type);
      // Until its first fast values the copy stands at full health, as the host's AI begins.
      ai.mon_stat_health = ai.mon_max_health;
      // Has to follow the reading of mon_max_health above, or the copy would start with its old
      // maximum.
      ai.current_health = ai.mon_max_health;
      // The stage is not in the table; it is derived from the species, and stays as it was when
      // the species is not found.
      if (const MonRow* species = find_monster(gs, ai.mon_stat_id)) ai.mon_evo = species->evo_stage;
      break;
    }
    case sync_mode_apply_fast: {
      const std::vector<double>& v = t.fast_sync_data;
      ai.current_energy = value_or(v, 0, ai.current_energy);
      ai.current_health = value_or(v, 1, ai.current_health);
      ai.mon_index_plus = value_or(v, 2, ai.mon_index_plus);
      break;
    }
    case sync_mode_apply_slow:
      ai.ready = value_or(t.slow_sync_data, 0, ai.ready);
      break;
    default:
      break;
  }
}

bool check_pAI_table(const GameState& gs, const pAI* target, int command, std::vector<double>& v, std::string& why) {
  TableCheck c(v, why);
  switch (command) {
    case cmd_setup:
      // Leaving the switch by break leads to the length message at the end, before any index is
      // read.
      if (v.size() != ai_setup_values) break;
      c.need(0, find_monster(gs, v[0]) != nullptr, "species");
      for (std::size_t i = 1; i <= 5; ++i) c.clamp(i, 0, save_limits::stat, "a battle stat");
      c.whole_in(6, element_normal, element_light, "the primary element");
      c.whole_in(7, element_normal, element_light, "the secondary element");
      c.finite(8, "dif");
      c.whole_in(9, 0, 3, "AI_type");
      return c.ok();
    case cmd_fast_sync:
      if (v.size() != ai_fast_values) break;
      // The upper bounds come from the copy's own maxima, which the setup table supplies, so setup
      // has to be applied before fast values can be bounded properly. Without a target both ranges
      // shrink to 0.
      c.clamp(0, 0, target ? target->mon_max_energy : 0, "the battle energy");
      c.clamp(1, 0, target ? target->mon_max_health : 0, "the battle health");
      c.clamp(2, 0, pose_frames_max, "the pose");
      return c.ok();
    case cmd_slow_sync:
      if (v.size() != ai_slow_values) break;
      c.flag(0);
      return c.ok();
    default:
      why = "the AI player has no such table";
      return false;
  }
  // Only the three length tests lead here; an unknown command has already returned with its own
  // reason.
  why = "the table holds " + std::to_string(v.size()) + " values";
  return false;
}

}  // namespace vpet
