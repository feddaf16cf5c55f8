/*
 * Turns the projectiles on the field into at most one pending card decision and carries it out
 * once energy and cooldowns allow. Each running step first maps the AI's own cover, then measures
 * enemy projectiles against it, so the own scan has to come first. The defence roll runs before
 * the attack roll, and a successful attack roll can replace its slot and lane. The hand is handled
 * last and spends the decision. Priorities, cover and threat are reset every step, while
 * shoot_now, shoot_slot and shoot_lane survive between steps.
 */
#include "battle/ai_player.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "battle/local_player.h"
#include "battle/projectile.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// Rejects NaN, infinities and fractions, so a value that passes can be cast to an array index.
bool whole_in(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }

// Where along the field a projectile is, 0 at the AI's end.
double share_of_field(const battle_control& m, const bullet_obj& b) {
  // A field without width yields 0, which places the projectile at the AI's end.
  return m.field_width > 0 ? b.field_pos / m.field_width : 0;
}

}  // namespace

void pAI::create() {
  setup_player(*this);
  AI = 1;
  GameState& gs = game();
  // Only the client copy takes its master here; elsewhere step() finds it through the lookup that
  // falls back to battle_controller.
  if (is_lan_client(gs)) {
    master_id = gs.battle_controller;
    sync_object_data(gs, *this, sync_mode_init);
    dont_sync_instance_destroy = 1;
  }
}

void pAI::step() {
  GameState& gs = game();
  // A LAN client's copy only shows what the host sends.
  if (gs.boIsMaster != 1) return;
  // The build may set ready to 1, in which case play starts within this same step.
  if (ready == 0) build_AI(*this);
  if (ready != 1) return;
  battle_control* master = world().find<battle_control>(instance_ref(master_id));
  if (!master) {
    // Adopts the current controller and gives up this step; the lookup is tried again in the next
    // one.
    master_id = gs.battle_controller;
    return;
  }
  // Returning here also freezes the slot and lane cooldowns, since they are counted down inside
  // play().
  if (master->pause != 0 || master->battle_is_over == 1) return;
  play(*master);
}

void pAI::play(battle_control& master) {
  def_priority = 0;
  atk_priority = 0;
  shoot_lane_atk = -1;
  shoot_lane_def = -1;
  def_type = def_type_none;
  front = {-1, -1, -1};
  scan_own(master);
  scan_enemies(master);
  defend();
  attack();
  hand(master);
  // Runs after hand(), so a lane that has just been used already loses one step of its rest.
  for (double& c : lane_cooldown)
    if (c > 0) c -= 1;
  if (animation_count > 0) animation_count -= 1;
  if (animation_count <= 0) mon_index_plus = 0;
}

// The front of each lane, and a friendly booster to fire through.
void pAI::scan_own(const battle_control& master) {
  const GameState& gs = game();
  world().for_each<bullet_obj>([&](const bullet_obj& b) {
    const BulletRow* card = find_bullet(gs, b.bullet_id);
    if (b.side != side || !card || !whole_in(b.lane, 0, lane_count - 1)) return;
    const std::size_t l = std::size_t(b.lane);
    // A projectile farther out than the recorded front is skipped entirely, including the booster
    // check below.
    if (!(front[l] == -1 || front[l] > b.field_pos)) return;
    front[l] = b.field_pos;
    auto cover = [&](double k) {
      if (whole_in(k, 0, lane_count - 1) && (front[std::size_t(k)] == -1 || front[std::size_t(k)] > b.field_pos))
        front[std::size_t(k)] = b.field_pos;
    };
    // A size 2 card also covers the lane below its own index, a size 3 card both neighbours;
    // cover() drops lanes outside the field.
    if (card->size == 2) cover(b.lane - 1);
    if (card->size == 3) {
      cover(b.lane - 1);
      cover(b.lane + 1);
    }
    // A weak attacker is no cover.
    if ((card->card_type == card_type_attack || card->card_type == card_type_speed) && card->atk < 5 * mon_evo)
      front[l] = -1;
    const double x = share_of_field(master, b);
    const double e = card->effect_id;
    if (e == effect_power_up_pass || e == effect_absorb_friendly || (e == effect_speed_up_all && x < 0.6) ||
        (e == effect_match_speed && x < 0.3))
      shoot_lane_atk = b.lane;
  });
}

// The most urgent threat: an enemy projectile no own projectile stands in front of.
void pAI::scan_enemies(const battle_control& master) {
  const GameState& gs = game();
  world().for_each<bullet_obj>([&](const bullet_obj& b) {
    const BulletRow* card = find_bullet(gs, b.bullet_id);
    if (b.side == side || !card || !whole_in(b.lane, 0, lane_count - 1)) return;
    const double x = share_of_field(master, b);
    const double f = front[std::size_t(b.lane)];
    // Cover counts only while it stands nearer the AI's end than the enemy; level with it or
    // farther out, the threat remains unguarded.
    const bool unguarded = f == -1 || f > b.field_pos;
    if (!unguarded) return;

    // Urgency grows as the enemy nears the AI's end: with a factor of 1, x = 0.2 gives 2.4 and x =
    // 0.4 gives 1.8. The comparison is strict, so on a tie the threat found first stays.
    if (x < 0.5 && AI_def_factor * 3 * (1 - x) > def_priority) {
      shoot_lane_def = b.lane;
      def_priority = AI_def_factor * 3 * (1 - x);
      if (card->card_type == card_type_attack) {
        def_type = def_type_shield;
        // Strength is energy times attack: 1.3 x 50 = 65 exceeds 60 and asks for more than a plain
        // shield, with the kind depending on the card's width.
        if (b.energy * card->atk > 60) def_type = card->size > 1 ? def_type_lane_scaling : def_type_strong_shield;
      } else if (card->card_type == card_type_speed) {
        def_type = def_type_attack;
      } else if (b.energy * card->def >= 50) {
        def_type = card->size == 3 ? def_type_lane_scaling : def_type_shield_breaker;
      } else {
        def_type = def_type_shield;
        // Halving lets a more dangerous projectile visited later take over, and also lets the
        // charge test below replace this choice for the same projectile.
        def_priority *= 0.5;
      }
    }
    if (card->effect_id == effect_heal && x > 0.1 && x < 0.75 && AI_atk_factor + AI_def_factor > def_priority) {
      shoot_lane_def = b.lane;
      def_priority = AI_atk_factor + AI_def_factor;
      def_type = def_type_speed;
    }
    const bool charged = (card->effect_id == effect_absorb_friendly && b.energy > 1) || b.energy > 1.2;
    // In the near half this can win only after the halving above, because otherwise def_priority
    // is already at least this value. From x = 0.5 up to 0.75 it competes on its own.
    if (charged && x < 0.75 && AI_def_factor * 3 * (1 - x) > def_priority) {
      shoot_lane_def = b.lane;
      def_priority = AI_def_factor;
      const bool strong = (card->card_type == card_type_attack && b.energy * card->atk > 60) ||
                          (card->card_type == card_type_defense && b.energy * card->def > 70);
      def_type = strong ? def_type_strong_drain : def_type_drain;
    }
  });
}

void pAI::defend() {
  if (shoot_lane_def < 0) return;
  // A threat at priority 2.4 and difficulty 1 passes on draws below 31.2. The roll repeats each
  // step while the threat lasts, and each success picks the slot afresh.
  if (!(world().rng.irandom(100) < 13 * def_priority * dif)) return;
  shoot_now = 1;
  shoot_lane = shoot_lane_def;
  shoot_slot = AI_find_def_card(*this, def_type, def_priority).first;
}

void pAI::attack() {
  // Above 90% energy the urge is ten times as strong: with a factor of 1 the roll below needs a
  // draw under 100 of 1000 instead of under 10.
  atk_priority = current_energy > 0.9 * mon_max_energy ? 10 * AI_atk_factor : AI_atk_factor;
  const bool defensive = AI_type == nature_defensive;
  if (defensive && !(current_energy > 0.3 * mon_max_energy)) return;
  rt::Random& rng = world().rng;
  if (!(rng.irandom(1000) < 10 * atk_priority)) return;
  shoot_now = 1;
  int attacker = -1, runner = -1;
  const int n = used_slots(*this);
  for (int i = 0; i < n; ++i) {
    const auto& row = slot[std::size_t(i)];
    const BulletRow* card = find_bullet(game(), row[slot_card]);
    // Resting slots are skipped, but cost is not looked at; hand() lets the decision wait until
    // the energy is there.
    if (!card || row[slot_cooldown] != 0) continue;
    if (card->card_type == card_type_attack && card->effect_id != effect_shield_breaker) attacker = i;
    if (card->card_type == card_type_speed) runner = i;
  }
  // A defensive AI prefers a speed card to an attack card. Among several of a kind the highest
  // slot wins, as later ones overwrite earlier ones.
  if (defensive && runner >= 0) attacker = runner;
  if (attacker >= 0) shoot_slot = attacker;
  else if (shoot_slot < 0) shoot_slot = rng.irandom(avalible_slots - 1);
  // The lane is replaced even when the slot chosen by defend() was kept.
  shoot_lane = shoot_lane_atk >= 0 ? shoot_lane_atk : rng.irandom(2);
}

// Refills, plays the pending decision when it can, and rests the slots. A
// decision that cannot be carried out yet stays pending.
void pAI::hand(battle_control& master) {
  GameState& gs = game();
  rt::World& w = world();
  const int n = used_slots(*this);
  for (int i = 0; i < n; ++i) {
    auto& row = slot[std::size_t(i)];
    if (row[slot_card] < 0) row[slot_card] = get_bullet_id(gs, w.rng, *this);
    const BulletRow* card = find_bullet(gs, row[slot_card]);
    // Energy must exceed the cost; having exactly the cost is not enough.
    if (row[slot_cooldown] == 0 && card && shoot_now == 1 && shoot_slot == i && whole_in(shoot_lane, 0, 2) &&
        current_energy > card->energy_cost) {
      // A wide card needs every lane it covers to be rested, not just the one it is aimed at.
      const CardLanes lanes = lanes_for_card(card->size, int(shoot_lane));
      bool clear = true;
      for (int l = 0; l < lane_count; ++l)
        if (lanes.covered[std::size_t(l)] && lane_cooldown[std::size_t(l)] != 0) clear = false;
      if (clear) {
        // Two rows per side: side 1, position 0 gives row 2. A row outside the table skips the
        // statistics but the card is still played.
        const double r = side * 2 + position;
        if (whole_in(r, 0, player_stat_rows - 1)) {
          auto& stats = master.player_stats[std::size_t(r)];
          stats[player_stat_energy_spent] += card->energy_cost;
          stats[player_stat_cards_played] += 1;
          if (card->card_type == card_type_attack) stats[player_stat_attack_cards] += 1;
          else if (card->card_type == card_type_defense) stats[player_stat_defense_cards] += 1;
          else if (card->card_type == card_type_speed) stats[player_stat_speed_cards] += 1;
        }
        const double cost = card->energy_cost;
        create_bullet(gs, w, *this, row[slot_card], lanes.lane);
        row[slot_cooldown] = cooldown;
        // Only the aimed lane rests.
        lane_cooldown[std::size_t(lanes.lane)] = lane_cooldown_amount;
        current_energy -= cost;
        row[slot_card] = get_bullet_id(gs, w.rng, *this);
        // Clearing the decision inside the loop keeps later slots from playing in the same step.
        shoot_now = 0;
        shoot_slot = -1;
        shoot_lane = -1;
        mon_index_plus = 2;
        animation_count = 30;
      }
    }
    // Also reached by the slot just played, so its rest is one shorter by the end of this step.
    if (row[slot_cooldown] > 0) row[slot_cooldown] = std::max(0.0, row[slot_cooldown] - 1);
  }
}

std::pair<double, double> AI_drives(double nature) {
  // The drives scale the rolls: at difficulty 1 a threat at x = 0 gives a defence threshold of 78
  // for the defensive nature and 11.7 for the hasty one.
  if (nature == nature_aggressive) return {2, 0.8};
  if (nature == nature_defensive) return {1, 2};
  if (nature == nature_hasty) return {0.8, 0.3};
  return {1, 1};
}

}  // namespace vpet
