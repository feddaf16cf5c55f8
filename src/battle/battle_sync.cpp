/*
 * Carries battle values between the objects and their LAN records, in both directions. Local calls
 * enter through sync_object_data, which finds or resets the object's record and hands the mode to
 * the builder for its class. Tables from the peer enter through apply_received, which checks the
 * values against a live object or makes a new copy from them, stores them in the record and then
 * runs the same builders in an apply mode. The record is the shared state between the two, so it
 * must be filled before an apply mode runs. TableCheck at the end supplies the value tests, which
 * share one reason string.
 */
#include "battle/battle_sync.h"

#include <cmath>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/lan_objects.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan/sync_registry.h"
#include "lan/wire_layouts.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/fields_statistics.h"
#include "state/game_state.h"

namespace vpet {

namespace {

std::string num(double v) { return rt::num_to_string(v); }

// Runs `mode` on the object's builder with the record it has.
void run_builder(GameState& gs, rt::Object& inst, SyncTables& t, int mode, int event_id) {
  // A pAI is a battle_player too, so the inner cast must pick it out before sync_p1 takes the
  // remaining players.
  if (auto* p = dynamic_cast<battle_player*>(&inst)) {
    if (auto* ai = dynamic_cast<pAI*>(p)) sync_pAI_obj(gs, *ai, t, mode);
    else sync_p1(gs, *p, t, mode, event_id);
  } else if (auto* m = dynamic_cast<battle_control*>(&inst)) {
    sync_battle_control(gs, *m, t, mode);
  } else if (auto* b = dynamic_cast<bullet_obj*>(&inst)) {
    sync_bullet_obj(gs, *b, t, mode);
  }
}

const char* kind_name(int kind) {
  switch (kind) {
    case object_type_battle_control:
      return "battle master";
    case object_type_p1:
    case object_type_p2:
      return "player";
    case object_type_pAI:
      return "AI player";
    case object_type_bullet_obj:
      return "projectile";
    default:
      return "object";
  }
}

const char* table_name(int command) {
  switch (command) {
    case cmd_setup:
      return "set-up";
    case cmd_fast_sync:
      return "fast values";
    case cmd_slow_sync:
      return "slow values";
    default:
      return "event";
  }
}

void refuse(const ReceivedTable& r, const std::string& why) {
  log_line(std::string("Error: dropped a ") + kind_name(r.object_type) + "'s " + table_name(r.command) +
           (r.command == cmd_event ? " " + std::to_string(r.event_id) : std::string()) + " from the peer: " + why);
}

// Anything that is not a set-up, fast or slow table counts as an event here, matching the fallback
// in table_name.
int apply_mode_of(int command) {
  switch (command) {
    case cmd_setup:
      return sync_mode_apply_setup;
    case cmd_fast_sync:
      return sync_mode_apply_fast;
    case cmd_slow_sync:
      return sync_mode_apply_slow;
    default:
      return sync_mode_apply_event;
  }
}

// Keeps the accepted values in the target's record and applies them.
std::int64_t keep_and_apply(GameState& gs, rt::World& w, rt::Object& target, const ReceivedTable& r, bool apply) {
  // The values go into the record first because the apply modes read them from there, not from
  // `r`. With `apply` false the record is still updated but the object is left alone.
  SyncTables& t = sync_tables_for(gs, target.id(), r.object_type, w.clock.monotonic());
  if (std::vector<double>* kept = sync_table_of(t, r.command, r.event_id)) *kept = *r.values;
  if (apply) sync_object_data(gs, target, apply_mode_of(r.command), r.event_id);
  return target.id();
}

// Reads fixed positions without a bounds test, so it may run only on a table that
// check_bullet_table has accepted. LAN_random starts at 9 and the next field sits at 14, which
// leaves it the five places 9 to 13; a longer array would overlap prev_lane_plus_one.
BulletSetup bullet_setup_of(const std::vector<double>& v) {
  BulletSetup s;
  s.mov_direction = v[0];
  s.field_pos = v[1];
  s.side = v[2];
  s.lane = v[3];
  s.bullet_id = v[4];
  s.card_level = v[5];
  s.ele_prof_factor = v[6];
  s.energy = v[7];
  s.player_master_pos = v[8];
  for (std::size_t k = 0; k < s.LAN_random.size(); ++k) s.LAN_random[k] = v[9 + k];
  s.prev_lane_plus_one = v[14];
  s.speed_adjustment = v[15];
  return s;
}

// Like bullet_setup_of, this relies on an earlier check: check_master_table must have passed
// before v[0] to v[10] are read.
MasterSetup master_setup_of(const std::vector<double>& v) {
  MasterSetup s;
  s.match_type = v[0];
  s.match_id = v[1];
  s.players = {v[2], v[3]};
  s.reward_money = v[4];
  s.reward_xp = v[5];
  s.reward_food0 = v[6];
  s.reward_food1 = v[7];
  s.reward_card0 = v[8];
  s.reward_medal = v[9];
  s.field_wallpaper = v[10];
  return s;
}

// A client's new copy of the host's battle master, AI or projectile.
std::int64_t make_copy(GameState& gs, rt::World& w, const ReceivedTable& r) {
  // Success returns from inside its case. A `break` leads to the shared refusal at the bottom, so
  // `why` has to be set before each one.
  std::string why;
  std::vector<double>& v = *r.values;
  switch (r.object_type) {
    case object_type_battle_control: {
      // Checking comes before clearing, so a refused set-up leaves the copies already here
      // untouched.
      if (!check_master_table(gs, v, why)) break;
      // A newer battle of the host takes the place of the copies no battle of this device holds.
      clear_unlinked_battle(w);
      const std::int64_t id = make_master_copy(gs, w, master_setup_of(v));
      rt::Object* m = w.find(id);
      return m ? keep_and_apply(gs, w, *m, r, true) : 0;
    }
    case object_type_pAI: {
      // No AI exists yet to compare with, hence the nullptr target.
      if (!check_pAI_table(gs, nullptr, r.command, v, why)) break;
      const double master = gs.battle_controller;
      if (w.find_if<pAI>([master](const pAI& a) { return a.master_id == master; })) {
        why = "the battle " + num(master) + " has its AI copy already";
        break;
      }
      pAI& ai = w.create<pAI>(0, 0, battle_control_layer, gs);
      return keep_and_apply(gs, w, ai, r, true);
    }
    case object_type_bullet_obj: {
      if (!check_bullet_table(gs, v, why)) break;
      // Tested before the copy is made: with 255 projectiles present the 256th is still made, with
      // 256 the table is refused.
      if (w.count<bullet_obj>() >= lan_projectile_limit) {
        why = "this game keeps " + std::to_string(lan_projectile_limit) + " projectiles at most";
        break;
      }
      const std::int64_t id = make_bullet_copy(gs, w, bullet_setup_of(v));
      rt::Object* b = w.find(id);
      if (b) return keep_and_apply(gs, w, *b, r, true);
      why = "the projectile was not made";
      break;
    }
    default:
      why = "no copy of this kind is made here";
      break;
  }
  refuse(r, why);
  return 0;
}

// For events this does more than check: the apply_* call carries the event out and its answer
// becomes the result. It must therefore run once per received table.
bool check_for(GameState& gs, rt::World& w, rt::Object& target, const ReceivedTable& r, std::string& why) {
  std::vector<double>& v = *r.values;
  // The AI has to be tried before battle_player, its base class, or its table would be checked as
  // a player's.
  if (auto* ai = dynamic_cast<pAI*>(&target)) return check_pAI_table(gs, ai, r.command, v, why);
  if (auto* p = dynamic_cast<battle_player*>(&target)) {
    if (!check_player_table(gs, p, r.command, r.event_id, v, why)) return false;
    if (r.command != cmd_event) return true;
    switch (r.event_id) {
      case lan_event_give_food:
        return apply_give_food_event(gs, w, *p, v, why);
      case lan_event_play_card:
        return apply_play_card_event(gs, w, *p, v, why);
      case lan_event_swap_pos:
        return apply_swap_pos_event(gs, w, why);
      case lan_event_clear_battle:
        return apply_clear_battle_event(gs, w, why);
      default:
        why = "no such event";
        return false;
    }
  }
  if (dynamic_cast<battle_control*>(&target)) {
    if (r.command != cmd_setup) {
      why = "a battle master has only its set-up";
      return false;
    }
    return check_master_table(gs, v, why);
  }
  if (dynamic_cast<bullet_obj*>(&target)) {
    if (r.command != cmd_setup) {
      why = "a projectile has only its set-up";
      return false;
    }
    return check_bullet_table(gs, v, why);
  }
  why = "it is no synchronised object";
  return false;
}

}  // namespace

// Rounds through float and back, so 0.1 becomes about 0.10000000149. Infinities and NaN pass
// through unchanged.
double single_precision(double v) { return std::isfinite(v) ? double(float(v)) : v; }

int sync_kind_of(const rt::Object& inst) {
  if (dynamic_cast<const p1*>(&inst)) return object_type_p1;
  if (dynamic_cast<const p2*>(&inst)) return object_type_p2;
  if (dynamic_cast<const pAI*>(&inst)) return object_type_pAI;
  if (dynamic_cast<const battle_control*>(&inst)) return object_type_battle_control;
  if (dynamic_cast<const bullet_obj*>(&inst)) return object_type_bullet_obj;
  return object_type_control;
}

void sync_object_data(GameState& gs, rt::Object& inst, int mode, int event_id) {
  const int kind = sync_kind_of(inst);
  if (kind == object_type_control) return;
  rt::World& w = inst.world();
  // The order matters: the reset empties the record, the builder fills it, and only then is the
  // object registered, since registering can send the set-up at once.
  if (mode == sync_mode_init) {
    SyncTables& t = reset_sync_record(gs, w, inst.id(), kind);
    run_builder(gs, inst, t, mode, event_id);
    register_synchronised(gs, w, inst.id(), kind);
    return;
  }
  // Every mode but init needs a record made earlier; without one the call is logged and changes
  // nothing.
  SyncTables* t = find_sync_tables(gs, inst.id());
  if (!t) {
    log_line("Error: instance " + std::to_string(inst.id()) + " has no synchronisation record; mode " +
             std::to_string(mode) + " does nothing");
    return;
  }
  run_builder(gs, inst, *t, mode, event_id);
}

void sync_object_hook(GameState& gs, rt::World& w, std::int64_t id, int mode, int event_id) {
  if (rt::Object* inst = w.find(id)) sync_object_data(gs, *inst, mode, event_id);
}

// The trigger is cleared before anything else, so a second call cannot return the same gift twice.
// The food is looked up before its id is used as an index. For a pending gift of 3, the stock
// rises by 3 and FoodGiven falls by 3; an unknown food or an amount that is not finite and
// positive changes neither.
void give_back_pending_gift(GameState& gs, battle_player& p) {
  if (p.give_food_trigger != 1) return;
  p.give_food_trigger = 0;
  const double amount = p.give_food_amount;
  if (!find_food(gs, p.give_food_id) || !std::isfinite(amount) || amount <= 0) return;
  gs.food_amount[std::size_t(p.give_food_id)] += amount;
  gs.statistics_global[FoodGiven] -= amount;
  log_line("A gift of " + num(amount) + " of food " + num(p.give_food_id) + " never left; it is back in the stock");
}

void lan_event_not_sent(GameState& gs, rt::World& w, std::int64_t id, int event_id) {
  battle_player* p = w.find<battle_player>(id);
  if (!p) return;
  if (event_id == lan_event_give_food) give_back_pending_gift(gs, *p);
  // Any other event is let go: the next step's state says it again.
  else sync_object_data(gs, *p, sync_mode_event_sent, event_id);
}

std::int64_t apply_received(GameState& gs, rt::World& w, const ReceivedTable& r) {
  if (!r.values) return 0;
  // Target 0 asks for a new copy, which takes a set-up table and a Client value of 0 or more.
  if (r.target == 0) {
    if (r.command != cmd_setup || gs.Client < 0) {
      refuse(r, "it names no instance here");
      return 0;
    }
    return make_copy(gs, w, r);
  }
  rt::Object* target = w.find(r.target);
  if (!target) {
    refuse(r, "its instance is gone");
    return 0;
  }
  std::string why;
  // The check may clamp entries of `r.values` in place, so what is kept below is the adjusted
  // table.
  if (!check_for(gs, w, *target, r, why)) {
    refuse(r, why);
    return 0;
  }
  // An event was carried out by its check; the others are applied now.
  return keep_and_apply(gs, w, *target, r, r.command != cmd_event);
}

// --- TableCheck

void TableCheck::need(std::size_t i, bool holds, const char* name) {
  // Once a reason is set later tests do nothing, so the log names the first value that failed.
  if (!ok() || holds) return;
  why_ = std::string(name) + " " + num(at(i)) + " is out of its range";
}

// The floor comparison rejects fractions: 2.5 fails in 0..5 while 2 passes. An index past the end
// is tested as 0.
void TableCheck::whole_in(std::size_t i, double lo, double hi, const char* name) {
  const double x = at(i);
  need(i, std::isfinite(x) && x == std::floor(x) && x >= lo && x <= hi, name);
}

void TableCheck::finite(std::size_t i, const char* name) {
  if (!ok() || std::isfinite(at(i))) return;
  why_ = std::string(name) + " " + num(at(i)) + " is not a number";
}

// A range whose upper end is below `lo`, or NaN, shrinks to `lo` alone: with 0..-5 the value 7
// becomes 0, with 0..5 it becomes 5. Nothing is written once the table is refused.
void TableCheck::clamp(std::size_t i, double lo, double hi, const char* name) {
  finite(i, name);
  if (!ok() || i >= v_.size()) return;
  if (!(hi >= lo)) hi = lo;
  v_[i] = v_[i] < lo ? lo : v_[i] > hi ? hi : v_[i];
}

// Never refuses: 0.5 becomes 1, while NaN fails the comparison and becomes 0.
void TableCheck::flag(std::size_t i) {
  if (i < v_.size()) v_[i] = v_[i] > 0 ? 1 : 0;
}

// Zero and NaN are not below 0, so both become 1.
void TableCheck::sign(std::size_t i) {
  if (i < v_.size()) v_[i] = v_[i] < 0 ? -1 : 1;
}

// Replaces instead of refusing, for values the battle can do without: in 0..4 a 4 stays, while
// 4.5, 5 or NaN gives `fallback`, which is not itself tested against the range.
void TableCheck::or_else(std::size_t i, double lo, double hi, double fallback) {
  if (i >= v_.size()) return;
  const double x = v_[i];
  if (!(std::isfinite(x) && x == std::floor(x) && x >= lo && x <= hi)) v_[i] = fallback;
}

}  // namespace vpet
