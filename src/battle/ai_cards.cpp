// How the AI judges the cards of its hand against a threat.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "battle/ai_player.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The def_type a score falls back to when a card scores 0, -1 none.
int fallback_of(int def_type) {
  switch (def_type) {
    case def_type_attack: return def_type_speed;
    case def_type_shield: return def_type_attack;
    case def_type_strong_shield: return def_type_drain;
    case def_type_drain: return def_type_shield;
    case def_type_strong_drain: return def_type_strong_shield;
    case def_type_shield_breaker: return def_type_strong_shield;
    case def_type_lane_scaling: return def_type_strong_shield;
    default: return -1;
  }
}

// The defence of the shield a shield-making card makes, 0 when it makes none.
double made_shield_def(const Catalogues& cat, const BulletRow& c) {
  const BulletRow* made = find_bullet(cat, c.effect_argument);
  return made ? made->def : 0;
}

double direct_score(const Catalogues& cat, int def_type, const BulletRow& c, double e) {
  const bool attack = c.card_type == card_type_attack;
  const bool defense = c.card_type == card_type_defense;
  const bool speed = c.card_type == card_type_speed;
  const double fx = c.effect_id;
  const double firm = 0.75 + 0.25 * e;  // most of the score even when it cannot be paid in full yet
  switch (def_type) {
    case def_type_attack: return attack ? c.atk * e : 0;
    case def_type_shield:
      if (fx == effect_shield_ahead) return made_shield_def(cat, c) * e * 0.5;
      return defense ? c.def * e : 0;
    case def_type_speed: return speed ? c.def * e : 0;
    case def_type_strong_attack: return attack ? c.atk * firm : 0;
    case def_type_strong_shield:
      if (fx == effect_shield_ahead) return made_shield_def(cat, c) * e;
      return defense ? c.def * firm : 0;
    case def_type_drain:
      if (fx == effect_drain_on_destroyed) return c.spd * e;
      if (fx == effect_clear_energy) return c.spd * e * 0.5;
      if (fx == effect_teleport_back) return c.spd * e * 0.4;
      return 0;
    case def_type_strong_drain:
      if (fx == effect_drain_on_destroyed) return c.spd * e * 0.5;
      if (fx == effect_clear_energy) return c.spd * firm;
      if (fx == effect_teleport_back) return c.spd * e;
      return 0;
    case def_type_shield_breaker: return fx == effect_shield_breaker ? 100 * e : 0;
    case def_type_lane_scaling: return fx == effect_lane_scaling ? 100 * e : 0;
    default: return 0;
  }
}

// The direct score, or 0.6 x the fallback's, link by link.
double chained_score(const Catalogues& cat, int def_type, const BulletRow& c, double e) {
  const double direct = direct_score(cat, def_type, c, e);
  if (direct != 0) return direct;
  const int fallback = fallback_of(def_type);
  return fallback < 0 ? 0 : 0.6 * chained_score(cat, fallback, c, e);
}

double generic_score(const BulletRow& c, double e) {
  if (c.effect_id == effect_drain_on_destroyed) return c.spd * e;
  if (c.effect_id == effect_clear_energy) return c.spd * e * 0.5;
  if (c.card_type == card_type_attack) return c.atk * e * 0.5;
  if (c.card_type == card_type_defense) return c.def * e * 0.65;
  if (c.card_type == card_type_speed) return c.spd * e * 0.1;
  return 0;
}

// Which rank of the sorted hand to take: a weak AI now and then plays its
// second or third best card; from difficulty 1.8 up always the best.
int rank_to_take(rt::Random& rng, double dif) {
  if (dif < 1) {
    if (rng.irandom(10) < 5) return 1;
    if (rng.irandom(10) < 3) return 2;
    return 0;
  }
  if (dif < 1.5) {
    if (rng.irandom(10) < 2) return 1;
    if (rng.irandom(20) < 1) return 2;
    return 0;
  }
  if (dif < 1.8) return rng.irandom(20) < 1 ? 1 : 0;
  return 0;
}

}  // namespace

double AI_get_card_def_factor(const pAI& ai, int def_type, double card, double /*priority*/) {
  const GameState& gs = ai.game();
  const BulletRow* c = find_bullet(gs, card);
  if (!c) return 0;
  const double e = c->energy_cost > 0 ? std::clamp(ai.current_energy / c->energy_cost, 0.0, 1.0) : 0;
  const double score = chained_score(gs, def_type, *c, e);
  return score != 0 ? score : generic_score(*c, e);
}

std::pair<int, int> AI_find_def_card(pAI& ai, int def_type, double priority) {
  const int n = used_slots(ai);
  if (n == 0) return {-1, 0};
  std::vector<double> keys;
  for (int i = 0; i < n; ++i) {
    const double card = ai.slot[std::size_t(i)][slot_card];
    const double score = card < 0 ? 0 : AI_get_card_def_factor(ai, def_type, card, priority);
    keys.push_back(round_nearest(score * 10) * 10000 + i);
  }
  std::sort(keys.begin(), keys.end(), std::greater<>());
  const int k = std::min(rank_to_take(ai.world().rng, ai.dif), n - 1);
  return {int(std::fmod(keys[std::size_t(k)], 10000)), 0};
}

}  // namespace vpet
