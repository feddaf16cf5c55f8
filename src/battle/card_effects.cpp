#include "battle/card_effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_values.h"
#include "battle/projectile.h"
#include "battle/projectile_events.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

bool whole_in(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }

// The energy cost of a projectile's card; 0 when its card is unknown.
double cost_of(const bullet_obj& b) {
  const BulletRow* c = find_bullet(b.game(), b.bullet_id);
  return c ? c->energy_cost : 0;
}

double size_of(const bullet_obj& b) {
  const BulletRow* c = find_bullet(b.game(), b.bullet_id);
  return c ? c->size : 0;
}

// Only the device that runs the battle makes projectiles; a LAN client
// receives them as copies.
bool makes_projectiles(const GameState& gs) { return gs.boIsMaster == 1; }

// A projectile of `card` for P's owner in `lane` at `pos`, moving P's way, with
// P's level and proficiency. nullptr on a LAN client, and (with a log line)
// for a card or lane that names nothing.
bullet_obj* make_for(bullet_obj& p, double card, double lane, double pos) {
  GameState& gs = p.game();
  if (!makes_projectiles(gs)) return nullptr;
  if (!find_bullet(gs, card) || !whole_in(lane, 0, lane_count - 1)) {
    log_line("Error: a card effect of card " + rt::num_to_string(p.bullet_id) + " names card " +
             rt::num_to_string(card) + " in lane " + rt::num_to_string(lane) + ", which cannot be made");
    return nullptr;
  }
  bullet_obj& b = p.world().create<bullet_obj>(0, 0, bullet_layer, gs);
  b.bullet_id = card;
  b.side = p.side;
  b.lane = lane;
  b.mov_direction = p.mov_direction;
  b.field_pos = pos;
  b.card_level = p.card_level;
  b.ele_prof_factor = p.ele_prof_factor;
  b.player_master = p.player_master;
  b.player_master_pos = p.player_master_pos;
  b.battle_master = p.battle_master;
  return &b;
}

// One of two lanes, drawn on the device that runs the battle.
double either(rt::Random& rng, double first, double second) { return rng.irandom(1) == 0 ? first : second; }

// d of the drains: P's energy times the argument plus a hundredth of P's strengths.
double drain_amount(const bullet_obj& p, double a) {
  return p.energy * (a + (p.total_atk_strength + p.total_def_strength) * 0.01);
}

void drain(bullet_obj* o, double d) {
  if (!o) return;
  const double cost = cost_of(*o);
  if (cost > 0) o->energy -= d / cost;
}

// A projectile an effect put elsewhere along its lane measures its next
// move from there, so its next step does not sweep the stretch it jumped.
void moved_to(bullet_obj& b, double pos) {
  b.field_pos = pos;
  b.next_pos = pos + b.total_speed * b.mov_direction;
}

bool removed(bullet_obj& p) {
  p.remove();
  return true;
}

// --- The makers --------------------------------------------------------------------------------

// P's pieces: card a in each of `lanes`, at P's place and energy with a
// share of its speed adjustment, sliding out of P's lane, without creation events.
void split(bullet_obj& p, double a, std::initializer_list<double> lanes, double speed_share) {
  for (double lane : lanes) {
    if (bullet_obj* b = make_for(p, a, lane, p.field_pos)) {
      b->energy = p.energy;
      b->speed_adjustment = p.speed_adjustment * speed_share;
      b->prev_lane = p.lane;
      b->create_trigger = 1;
    }
  }
}

// Two lanes by P's: 0 gives 0 and 1, 1 gives 0 and 2, 2 gives 1 and 2.
void split_two(bullet_obj& p, double a) {
  const double l = p.lane;
  split(p, a, {l == 2 ? 1.0 : 0.0, l == 0 ? 1.0 : 2.0}, 0.5);
}

// The stronger (or ignited) form of P's card in P's place.
void replace_with(bullet_obj& p, double a) {
  if (bullet_obj* b = make_for(p, a, p.lane, p.field_pos)) {
    b->energy = p.energy;
    b->speed_adjustment = p.speed_adjustment;
    b->create_trigger = 1;
  }
}

// A heal that flies back towards P's own end, 20 units behind P.
bullet_obj* heal_back(bullet_obj& p, double a, double lane) {
  bullet_obj* b = make_for(p, a, lane, p.field_pos - 20 * p.mov_direction);
  if (b) {
    b->mov_direction = -p.mov_direction;
    b->energy = p.energy;
  }
  return b;
}

void return_heal(bullet_obj& p, double a) {
  if (!makes_projectiles(p.game())) return;
  double lane = p.lane;
  const double size = size_of(p);
  if (size == 2 && p.lane >= 1) lane = either(p.world().rng, p.lane, p.lane - 1);
  else if (size == 3) lane = p.world().rng.irandom(2);
  if (bullet_obj* b = heal_back(p, a, lane)) b->speed_adjustment = p.speed_adjustment;
}

void heal_on_block(bullet_obj& p, double a, const bullet_obj* o) {
  double lane = p.lane;
  if (o) {
    const double size = size_of(p);
    // O's lane is compared first, so no lane below 0 is ever named.
    if (size_of(*o) == 1) lane = o->lane;
    else if (size == 2 && o->lane == p.lane - 1) lane = o->lane;
    else if (size == 3 && o->lane == p.lane - 2) lane = o->lane;
  }
  heal_back(p, a, lane);
}

void clone_lane(bullet_obj& p, double a) {
  if (!makes_projectiles(p.game())) return;
  const BulletRow* named = find_bullet(p.game(), a);
  rt::Random& rng = p.world().rng;
  double lane = 0;
  if (named && named->size == 1) {
    if (p.lane == 0) lane = either(rng, 1, 2);
    else if (p.lane == 1) lane = either(rng, 0, 2);
    else lane = either(rng, 0, 1);
  } else if (named && named->size == 2) {
    lane = either(rng, 0, 1);
  }
  if (bullet_obj* b = make_for(p, p.bullet_id, lane, p.field_pos)) {
    b->energy = p.energy;
    b->prev_lane = p.lane;
    b->create_trigger = 1;
  }
}

void reflect(bullet_obj& p, double a, bullet_obj* o) {
  if (!o) return;
  if (bullet_obj* b = make_for(p, o->bullet_id, o->lane, o->field_pos)) {
    b->energy = o->energy * (1 - a);
    b->ele_prof_factor = o->ele_prof_factor;
    b->card_level = o->card_level;
    b->speed_adjustment = o->speed_adjustment;
    b->prev_speed_adjustment = b->speed_adjustment;
    b->create_trigger = 1;
  }
  o->remove();
}

// --- The changes of lane, place, speed and energy ------------------------------------------------------------

void lane_change(bullet_obj& p) {
  if (p.lane == 0 || p.lane == 2) {
    p.lane = 1;
  } else if (p.lane == 1) {
    if (in_lan_game(p.game())) p.lane = next_lan_random(p) < 128 ? 0 : 2;
    else p.lane = either(p.world().rng, 0, 2);
  } else {
    return;
  }
  // Rebuilt at its next step; prev_lane stays, so it slides across.
  p.col_lane = {0, 0, 0};
}

void speed_up(bullet_obj& p, double a, bullet_obj* o) {
  if (!o) return;
  o->speed_adjustment += a * p.energy;
  bullet_event(*o, bullet_event_sped_up, p.id());
}

void match_speed(bullet_obj& p, bullet_obj* o) {
  if (!o || o->mov_direction != p.mov_direction) return;
  if (!(o->total_speed > 0) || !(o->total_speed > p.total_speed)) return;
  p.speed_adjustment = o->total_speed - p.total_speed;
  moved_to(p, o->field_pos + o->total_speed * 2 * o->mov_direction);
}

void follow_shield(bullet_obj& p, bullet_obj* o) {
  if (!o || !whole_in(p.lane, 0, lane_count - 1)) return;
  const BulletRow* oc = find_bullet(p.game(), o->bullet_id);
  double& following = o->bullet_following[std::size_t(p.lane)];
  if (!oc || oc->card_type != card_type_defense || following != 0) return;
  if (o->mov_direction != p.mov_direction || !(o->total_speed < p.total_speed)) return;
  p.speed_adjustment = o->total_speed - p.total_speed;
  moved_to(p, o->field_pos - (o->total_speed * 2 + 15) * o->mov_direction);
  following += 1;
}

void teleport_back(bullet_obj& p, double a, bullet_obj* o) {
  if (!o) return;
  const battle_control* m = running_master(p.game(), p.world());
  const double width = m ? m->field_width : battle_control::default_field_width;
  // O starts at the far end (side 0) or at 0 (side 1).
  if (p.side == 1) moved_to(*o, std::max(o->field_pos, 0.9 * width));
  else moved_to(*o, std::min(o->field_pos, 0.1 * width));
  drain(o, drain_amount(p, a));
}

void clear_energy(bullet_obj& p, double a, bullet_obj* o) {
  if (!o) return;
  const double cost = cost_of(*o);
  if (!(cost > 0)) return;
  const double d = drain_amount(p, a);
  // Only what it gained above one card is cleared; a card without gains is drained.
  if (o->energy * cost - d < cost) o->energy -= d / cost;
  else o->energy = 1;
}

bool fire_element(const GameState& gs, const bullet_obj& o) {
  const BulletRow* c = find_bullet(gs, o.bullet_id);
  return c && (c->element_primary == element_fire || c->element_secondary == element_fire);
}

}  // namespace

void heal_side(bullet_obj& healer, battle_control& master, double side, double amount) {
  if (!whole_in(side, 0, 1)) return;
  const int s = int(side);
  battle_player* front = master.player_at(s, 0);
  if (master.players[std::size_t(s)] < 2) {
    heal_player(healer, front, amount);
    return;
  }
  battle_player* back = master.player_at(s, 1);
  auto takes = [](const battle_player* pl) {
    return pl && pl->current_health > 0 && pl->current_health < pl->mon_max_health;
  };
  if (!takes(back)) {
    heal_player(healer, front, amount);
  } else if (!takes(front)) {
    heal_player(healer, back, amount);
  } else {
    heal_player(healer, front, amount * 0.5);
    heal_player(healer, back, amount * 0.5);
  }
}

bool activate_bullet_effect(bullet_obj& p, double effect_id, double argument, std::int64_t partner) {
  GameState& gs = p.game();
  rt::World& w = p.world();
  bullet_obj* o = w.find<bullet_obj>(partner);
  const double a = argument, e = p.energy;
  if (!whole_in(effect_id, 0, effect_lane_scaling)) return p.removed();

  switch (int(effect_id)) {
    case effect_split_two:
      split_two(p, a);
      return removed(p);
    case effect_shield_ahead:
    case effect_spawn_secondary: {
      const double ahead = effect_id == effect_shield_ahead ? 50 : 0;
      make_for(p, a, p.lane, p.field_pos + ahead * p.mov_direction);
      break;
    }
    case effect_half_field:
    case effect_shield_breaker:
      return removed(p);
    case effect_drain_on_destroyed:
      drain(o, drain_amount(p, a));
      break;
    case effect_return_heal:
      return_heal(p, a);
      break;
    case effect_power_up_pass:
      if (o) {
        const double cost = cost_of(*o);
        if (cost != 0) o->energy += e * (a * 0.5 + cost / 15 * a) / cost;
        p.energy -= 0.05;
      }
      break;
    case effect_absorb_friendly:
      if (o) {
        const double cost = cost_of(p);
        if (cost != 0)
          p.energy += (cost_of(*o) * 0.5 + (o->total_atk_strength + o->total_def_strength) * 0.01) * o->energy / cost;
        o->remove();
      }
      break;
    case effect_heal_on_block:
      heal_on_block(p, a, o);
      break;
    case effect_split_three:
      split(p, a, {0, 1, 2}, 0.33);
      return removed(p);
    case effect_power_up_half:
      replace_with(p, a);
      return removed(p);
    case effect_speed_up_one:
      speed_up(p, a, o);
      return removed(p);
    case effect_lane_change:
      lane_change(p);
      break;
    case effect_heal:
      if (battle_control* m = running_master(gs, w)) heal_side(p, *m, p.side, a * e);
      return removed(p);
    case effect_speed_up_all:
      speed_up(p, a, o);
      break;
    case effect_dodge_weak:
    case effect_dodge_expensive:
      p.dodge_adjustment += p.total_dodge_factor;
      break;
    case effect_energy_on_dodge:
    case effect_energy_on_win:
      if (const double cost = cost_of(p); cost != 0) p.energy += a / cost;
      break;
    case effect_clone_lane:
      clone_lane(p, a);
      break;
    case effect_power_up_one:
      if (o) {
        const double cost = cost_of(*o);
        if (cost != 0) o->energy += e * a / cost;
      }
      return removed(p);
    case effect_slow_killer:
      if (o) o->speed_adjustment -= a * e;
      break;
    case effect_combo_boost:
      if (o && e >= 1) {
        o->combo_factor *= a;
        p.energy -= 0.2 * cost_of(p);
      }
      break;
    case effect_turret:
      if (bullet_obj* b = make_for(p, a, p.lane, p.field_pos + 40 * p.mov_direction)) b->energy = e;
      break;
    case effect_match_speed:
      match_speed(p, o);
      break;
    case effect_reflect:
      reflect(p, a, o);
      break;
    case effect_teleport_back:
      teleport_back(p, a, o);
      return removed(p);
    case effect_clear_energy:
      clear_energy(p, a, o);
      break;
    case effect_follow_shield:
      follow_shield(p, o);
      break;
    case effect_ignite:
      if (o && fire_element(gs, *o)) {
        replace_with(p, a);
        return removed(p);
      }
      break;
    default:
      // 22, 28, 30, 34, 35, 36 only describe themselves; 29 and 38 act inside the hit and the clash.
      break;
  }
  return p.removed();
}

}  // namespace vpet
