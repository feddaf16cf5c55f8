/*
 * Carries out what an event does to a projectile, from its creation through clashes and hits to
 * its destruction. bullet_event is the way in: it applies the creation bonus, lets the card's
 * effect run if the event is its trigger, and then hands clashes, hits and destructions to the
 * matching helper. A clash raises further events on both projectiles, so calls nest, and the
 * answer that a projectile is gone must be passed back up before it is used again. Damage and
 * healing pass through hurt_player and heal_player, which work on the health, points, shake and
 * statistics shared through the battle_control.
 */
#include "battle/projectile_events.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "art/sheet_ids.h"
#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/card_effects.h"
#include "battle/explosion.h"
#include "battle/field_bonus.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "ui/pixel_explosion.h"

namespace vpet {

namespace {

// Sides, positions and elements are stored as doubles, so this test comes before they are cast to
// an index: with bounds 0 and 1, the values 1.5, -1 and NaN all fail.
bool whole_in(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }

// The projectile holds only a reference number, so the master is looked up at each use; callers
// must cope with nullptr.
battle_control* master_of(const bullet_obj& b) {
  return b.world().find<battle_control>(instance_ref(b.battle_master));
}

// The statistics row of (side, position), or nullptr outside the table.
std::array<double, player_stat_columns>* stats_row(battle_control& m, double side, double position) {
  if (!whole_in(side, 0, 1) || !whole_in(position, 0, 1)) return nullptr;
  // Two rows a side: side 1, position 0 gives row 2.
  return &m.player_stats[std::size_t(side * 2 + position)];
}

void count(battle_control& m, double side, double position, int column, double amount) {
  if (auto* row = stats_row(m, side, position)) (*row)[std::size_t(column)] += amount;
}

// Only the device that owns a fighter changes its health: outside a LAN
// game always; in one, the AI on the master and each device its own player.
bool owns_health(const GameState& gs, const battle_player& target) {
  if (!in_lan_game(gs)) return true;
  if (dynamic_cast<const p1*>(&target)) return true;
  if (dynamic_cast<const pAI*>(&target)) return gs.boIsMaster == 1;
  // For other kinds of player the health stays as it is here, though hurt_player still counts the
  // damage and shows the pose.
  return false;
}

Colour element_colour(const GameState& gs, const BulletRow& card) {
  const double e = card.element_primary;
  return whole_in(e, 0, double(gs.element_color.size()) - 1) ? gs.element_color[std::size_t(e)] : c_white;
}

// The pixel burst of a hit or a destruction, thrown away from the side's own end.
void projectile_burst(bullet_obj& b, double pixels, Colour colour, double life, double friction) {
  create_pixel_explosion(b.game(), b.world(), b.display_x, b.display_y, 7 + b.total_speed * 0.5, -1,
                         b.side == 0 ? 180 : 0, 0, pixels, 14, 0, colour, life, friction, 0);
}

// The explosion of a hit or a destroyed projectile, in its card's colour.
void projectile_explosion(bullet_obj& b, const BulletRow& card) {
  make_explosion_bullet(b.game(), b.world(), b.display_x, b.display_y, spr_explosion_bullet, b.mov_direction, 1,
                        b.total_speed * 0.2, element_colour(b.game(), card));
}

// A projectile of energy 1 bursts into 5 + 3 = 8 pixels. The answer is true because the projectile
// is removed here.
bool destroyed(bullet_obj& b, const BulletRow& card) {
  projectile_burst(b, 5 + round_nearest(b.energy * 3), element_colour(b.game(), card), 100,
                   0.1 + b.total_speed * 0.02);
  projectile_explosion(b, card);
  b.remove();
  return true;
}

bool is_defense(const BulletRow& c) { return c.card_type == card_type_defense; }

// Nothing is destroyed or counted as a clash: both projectiles stay unless an effect triggered by
// the dodge removes one.
void dodge(bullet_obj& dodger, bullet_obj& shield) {
  dodger.add_popup(stat_popup_dodge, 0);
  bullet_event(dodger, bullet_event_dodged, shield.id());
}

// `winner` beat `loser`: the winner's row counts the clash (with the cost of
// A's card, whoever won), a strong loser shakes the field and bursts.
void win(battle_control* m, bullet_obj& winner, bullet_obj& loser, double loser_strength, double a_cost) {
  if (m) {
    count(*m, winner.side, winner.player_master_pos, player_stat_clashes, 1);
    count(*m, winner.side, winner.player_master_pos, player_stat_clash_energy, a_cost);
    if (loser_strength >= 60) {
      m->shake_counter = 5;
      make_explosion_bullet(winner.game(), winner.world(), loser.display_x, loser.display_y, spr_explosion_clash,
                            3 * loser.mov_direction, 3, 0.15, c_white);
    }
  }
  // The winner's event goes first, so an effect triggered by winning runs before the loser's
  // destruction. Without a master the statistics and shake are skipped, but both events are still
  // raised.
  bullet_event(winner, bullet_event_won, loser.id());
  bullet_event(loser, bullet_event_destroyed, winner.id());
}

// A is the projectile the clash was raised on, B the one that stepped into it.
bool clash(bullet_obj& a, bullet_obj& b) {
  // Each path answers for A alone, since the clash event was raised on A; B's fate shows only in
  // its own removed state.
  const GameState& gs = a.game();
  const BulletRow* ca = find_bullet(gs, a.bullet_id);
  const BulletRow* cb = find_bullet(gs, b.bullet_id);
  if (!ca || !cb) return a.removed();
  battle_control* m = master_of(a);
  double sa = clash_strength(a), sb = clash_strength(b);

  // A shield breaker and a shield destroy each other, whatever their strengths.
  if ((cb->effect_id == effect_shield_breaker && is_defense(*ca)) ||
      (ca->effect_id == effect_shield_breaker && is_defense(*cb))) {
    // This pair leaves before the strengths are compared, so it adds no clash statistics and no
    // shake.
    bullet_event(b, bullet_event_destroyed, a.id());
    bullet_event(a, bullet_event_destroyed, b.id());
    return a.removed();
  }
  // The opponent's size scales the strength: 40 becomes 20 against size 1 but 120 against size 3.
  // This must precede the mean below, which decides between a draw and a win.
  if (ca->effect_id == effect_lane_scaling) sa *= cb->size == 1 ? 0.5 : cb->size;
  if (cb->effect_id == effect_lane_scaling) sb *= ca->size == 1 ? 0.5 : ca->size;

  // A speed card meeting a shield rolls, whatever the strengths.
  bullet_obj* dodger = nullptr;
  bullet_obj* shield = nullptr;
  if (ca->card_type == card_type_speed && is_defense(*cb)) dodger = &a, shield = &b;
  else if (cb->card_type == card_type_speed && is_defense(*ca)) dodger = &b, shield = &a;
  // The roll is made even when its result goes unused. In a LAN game it moves the shared byte
  // counter on, so making it depend on the strengths would change which byte later rolls read.
  const bool dodged = dodger && roll_dodge(*dodger, shield->total_speed);

  const double mean = (sa + sb) * 0.5;
  // Strengths of 50 and 56 have a mean of 53 and a limit of 7.95, so they draw; 50 and 60 differ
  // by 10 against 8.25, so one wins. Two strengths of 0 fail the strict comparison and fall
  // through to the win below, which goes to B.
  if (std::fabs(sa - sb) < mean * 0.15) {
    if (dodged) {
      dodge(*dodger, *shield);
      return a.removed();
    }
    if (m) {
      for (const bullet_obj* p : {&a, &b}) {
        count(*m, p->side, p->player_master_pos, player_stat_clashes, 1);
        count(*m, p->side, p->player_master_pos, player_stat_clash_energy, ca->energy_cost);
      }
      if (mean >= 45) m->shake_counter = 3;
      if (mean >= 60) {
        m->shake_counter = 10;
        make_explosion_bullet(a.game(), a.world(), a.display_x, a.display_y, spr_explosion_large, 5, 5, 0.15,
                              c_white);
      }
    }
    bullet_event(b, bullet_event_destroyed, a.id());
    bullet_event(a, bullet_event_destroyed, b.id());
    return a.removed();
  }
  bullet_obj& weaker = sa > sb ? b : a;
  // A dodge only saves the weaker projectile; a stronger dodger goes on to win the clash.
  if (dodged && dodger == &weaker) {
    dodge(*dodger, *shield);
    return a.removed();
  }
  if (sa > sb) win(m, a, b, sb, ca->energy_cost);
  else win(m, b, a, sa, ca->energy_cost);
  return a.removed();
}

// The hit: the opposing front player takes the attack, a speed card's
// combo multiplying it; then the projectile bursts and goes.
bool hit(bullet_obj& b, const BulletRow& card) {
  rt::World& w = b.world();
  battle_control* m = master_of(b);
  const double opposing = b.side == 0 ? 1 : 0;
  // The co-op side's front player takes the hits aimed at it.
  double position = 0;
  if (const p1* own = w.first<p1>(); own && b.side != own->side && whole_in(own->swap_pos, 0, 1))
    position = own->swap_pos;

  double factor = 1;
  // The combo is kept on the fighter being hit, so speed cards from different owners build the
  // same one.
  if (card.card_type == card_type_speed && m) {
    double& level = m->player_combo[std::size_t(opposing)][std::size_t(position)];
    double& window = m->player_combo_cooldown[std::size_t(opposing)][std::size_t(position)];
    if (window > 0) {
      const double now = std::clamp(level, 0.0, double(combo_levels - 1));
      double next = now + 1;
      // From level 0, a hit that comes with less than 10 of the window used skips to level 2: if
      // the full window were 60, 55 left gives 2 and 40 left gives 1.
      if (now == 0) next = m->combo_cooldown[0] - window < 10 ? 2 : 1;
      if (now == combo_levels - 1) next = now;
      level = next;
      window = m->combo_cooldown[std::size_t(next)];
      factor = m->combo_damage_factor[std::size_t(next)] * b.combo_factor;
    } else {
      // The first hit only opens the window; its damage factor stays 1 and combo_factor is not
      // applied.
      level = 0;
      window = m->combo_cooldown[0];
    }
  }
  const double attack = b.total_atk_strength * (card.effect_id == effect_double_damage ? 2 : 1);
  hurt_player(b, m ? m->player_at(int(opposing), int(position)) : nullptr, attack * b.energy * factor);

  projectile_burst(b, 10 + round_nearest(b.energy * 10), c_red, 180, 0.1 + b.total_speed * 0.01);
  projectile_explosion(b, card);
  b.remove();
  return true;
}

}  // namespace

double clash_strength(const bullet_obj& b) {
  const BulletRow* c = find_bullet(b.game(), b.bullet_id);
  if (c && is_defense(*c)) return b.total_def_strength * b.energy * 1.2;
  return b.total_atk_strength * b.energy;
}

bool roll_dodge(bullet_obj& dodger, double shield_speed) {
  // A dodge factor of 2 against shield speed 3 gives 1.5, a chance of about 43%. The limits keep
  // the chance between about 29% and 86%. In a LAN game 255 / 73 is just under 3.5, so the byte
  // spans the same range.
  const double threshold = std::clamp(1 + dodger.total_dodge_factor - shield_speed * 0.5, 1.0, 3.0);
  double r = 0;
  if (in_lan_game(dodger.game())) {
    // Both devices read the same byte.
    r = next_lan_random(dodger) / 73;
  } else {
    r = dodger.world().rng.random(3.5);
  }
  return r <= threshold;
}

bool bullet_event(bullet_obj& b, int event, std::int64_t partner) {
  if (b.removed() && event != bullet_event_removed) return true;
  GameState& gs = b.game();
  rt::World& w = b.world();
  const BulletRow* card = find_bullet(gs, b.bullet_id);

  // The bonus is added before the effect below runs, so an effect triggered by creation sees the
  // raised energy.
  if (event == bullet_event_created) {
    if (battle_control* m = master_of(b)) {
      count(*m, b.side, b.player_master_pos, player_stat_projectiles, 1);
      // A LAN client's copy already holds the host's bonus.
      if (m->field_wallpaper >= 0 && gs.boIsMaster == 1)
        b.energy += get_bullet_field_bonus(gs, b.bullet_id, m->field_wallpaper);
    }
  }

  bullet_obj* other = w.find<bullet_obj>(partner);
  if (card && card->effect_id >= 0) {
    const BulletEffectRow* effect = find_bullet_effect(gs, card->effect_id);
    // An effect fires once for each friendly pair: nothing more happens
    // between it and a friend it passed lately.
    if (other && std::find(b.pass_through_history.begin(), b.pass_through_history.end(), double(partner)) !=
                     b.pass_through_history.end())
      return false;
    if (effect && effect->effect_trigger_id == event) {
      // An effect that removes its projectile also cancels the event's usual outcome: on a hit,
      // the damage in hit() is never dealt.
      const bool gone = activate_bullet_effect(b, card->effect_id, card->effect_argument, partner);
      if (gone || b.removed()) return true;
    }
  }

  // Recorded after the effect, so the first pass can still trigger it. Passing 7 and then 9 leaves
  // {9, 7, -1}; a fourth friend pushes out the oldest, which may then trigger the effect again.
  if (event == bullet_event_pass_through && other) {
    auto& h = b.pass_through_history;
    h[2] = h[1];
    h[1] = h[0];
    h[0] = double(partner);
  }
  if (event == bullet_event_clash && other) return clash(b, *other);
  if (event == bullet_event_hit_monster && card) return hit(b, *card);
  if (event == bullet_event_destroyed && card) return destroyed(b, *card);
  return b.removed();
}

void hurt_player(bullet_obj& b, battle_player* target, double attack) {
  battle_control* m = master_of(b);
  if (!target || !m || m->battle_is_over == 1) return;
  const GameState& gs = b.game();
  if (m->tc_enable == 1) {
    // Field control counts points only.
    if (whole_in(target->side, 0, 1)) {
      double& points = m->tc_total[std::size_t(target->side)];
      points = std::max(0.0, points - attack * 0.5);
    }
  } else {
    if (owns_health(gs, *target)) target->current_health = std::max(0.0, target->current_health - attack * 3);
    // Even a weak hit shakes by at least 3: attack 7 adds 1 to a counter at 0, which is then
    // raised to 3.
    m->shake_counter = std::clamp(m->shake_counter + attack / 7, 3.0, 25.0);
  }
  // The full damage is counted, even where the health stopped at 0, belongs to another device or
  // was replaced by points.
  count(*m, target->side, target->position, player_stat_damage_taken, attack * 3);
  count(*m, b.side, b.player_master_pos, player_stat_damage_dealt, attack * 3);
  target->mon_index_plus = 3;
  target->animation_count = 30;
}

void heal_player(bullet_obj& b, battle_player* target, double amount) {
  battle_control* m = master_of(b);
  if (!target || !m || m->battle_is_over == 1) return;
  if (m->tc_enable == 1) {
    if (whole_in(target->side, 0, 1)) m->tc_total[std::size_t(target->side)] += amount * 0.2;
  } else if (owns_health(b.game(), *target)) {
    target->current_health += amount;
    // Health is capped only when a maximum above 0 is set. The statistics below still count the
    // whole amount: 20 given at 90 of 100 heals 10 but counts 20.
    if (target->mon_max_health > 0) target->current_health = std::min(target->current_health, target->mon_max_health);
  }
  count(*m, target->side, target->position, player_stat_healing_received, amount);
  count(*m, b.side, b.player_master_pos, player_stat_healing_done, amount);
}

}  // namespace vpet
