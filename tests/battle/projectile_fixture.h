#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/explosion.h"
#include "battle/projectile.h"
#include "battle/projectile_events.h"
#include "battle_fixture.h"
#include "state/enums.h"

namespace vpet::test {

// A started AI battle between the current monster (`own`, side 0) and a
// ready AI (`ai`, side 1, attack, defence and speed 100), with cards of the
// test's own making and a frame that steps the master and then the
// projectiles as the runtime does.
class ProjectileTest : public BattleTest {
 public:
  ProjectileTest() {
    master_ = &create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_free_battle, true);
    own_ = w().find<p1>(instance_ref(master_->player_ids[0][0]));
    ai_ = w().find<pAI>(instance_ref(master_->player_ids[1][0]));
    ai_->ready = 1;
    ai_->mon_atk = ai_->mon_def = ai_->mon_spd = 100;
    ai_->mon_max_health = 200;
    ai_->current_health = 200;
    ai_->mon_max_energy = 30;
    own_->current_health = 250;
    master_->step();  // the battle starts
  }

  battle_control& m() { return *master_; }
  p1& own() { return *own_; }
  pAI& ai() { return *ai_; }

  // Card `id` made plain: of `type` with these strengths, one lane, no
  // element, no effect, cost 5, two art frames.
  BulletRow& shape(double id, double type = card_type_attack, double atk = 20, double def = 20, double spd = 20) {
    BulletRow& r = c().bullet[std::size_t(id)];
    r.card_type = type;
    r.atk = atk;
    r.def = def;
    r.spd = spd;
    r.size = 1;
    r.element_primary = 0;
    r.element_secondary = 0;
    r.effect_id = -1;
    r.effect_argument = 0;
    r.energy_cost = 5;
    r.animation = 2;
    r.is_foil = 0;
    return r;
  }

  // A projectile of `card` for `who` at level 0 and neutral proficiency.
  bullet_obj& shoot(battle_player& who, double card, double lane = 1) {
    bullet_obj* b = create_bullet_ext(c(), w(), who, card, lane, 0, 2);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  // One already flying: past its first step, at `pos` with the strengths
  // and speed given, its next position one move ahead.
  bullet_obj& flying(battle_player& who, double card, double lane, double pos, double atk, double speed) {
    bullet_obj& b = shoot(who, card, lane);
    b.setup = 1;
    b.create_trigger = 1;
    b.prev_lane = lane;
    b.total_atk_strength = atk;
    b.total_def_strength = atk;
    b.total_spd_strength = speed;
    b.total_speed = speed;
    b.field_pos = pos;
    b.next_pos = pos + speed * b.mov_direction;
    b.col_lane = collision_lanes(c().bullet[std::size_t(card)].size, lane, b.energy);
    return b;
  }

  // One frame as the runtime runs it: the master, then every projectile
  // that existed when the pass began, in creation order.
  void frame() {
    std::vector<bullet_obj*> live;
    w().for_each<bullet_obj>([&](bullet_obj& b) { live.push_back(&b); });
    if (!master_->removed()) master_->step();
    for (bullet_obj* b : live)
      if (!b->removed()) b->step();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Gives card `id` effect `effect`, triggered by `trigger`. With
  // effect_energy_on_win a card of cost 5 and argument 0.5 gains 0.1 energy
  // at each event it is given, which shows every event that reaches it.
  void give_effect(double id, double effect, double trigger, double argument = 0.5) {
    c().bullet[std::size_t(id)].effect_id = effect;
    c().bullet[std::size_t(id)].effect_argument = argument;
    c().bullet_effect[std::size_t(effect)].effect_trigger_id = trigger;
  }

  battle_control* master_ = nullptr;
  p1* own_ = nullptr;
  pAI* ai_ = nullptr;
};

}  // namespace vpet::test
