/*
 * Judges cards from the catalogue and the fixed tables: level, element fit, what a card may evolve
 * into, and worth. Each public function first looks its card up through card_row and falls back to
 * a neutral answer when the id is unknown. Evolution works in two stages: get_card_evolve_factor
 * weighs one candidate, and get_card_evolution does so for the whole catalogue, keeps the heaviest
 * and draws among them. Apart from log lines, the random generator is the only thing changed.
 */
#include "state/card_progression.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/random.h"

namespace vpet {

namespace {

const BulletRow* card_row(const Catalogues& cat, double card, const char* who) {
  const BulletRow* row = find_bullet(cat, card);
  if (!row)
    log_line(std::string("Error: ") + who + " asked for card " + rt::num_to_string(card) +
             " outside the card catalogue");
  return row;
}

// The opposite of element e, 0 for "Normal" and anything outside the table.
double opp(const StaticTables& st, double e) {
  // Written as a negated range so that NaN is refused too, before the conversion to int. Fractions
  // are refused rather than cut off.
  if (!(e >= 0 && e < element_count) || e != double(int(e))) return element_normal;
  return st.element_oposite[std::size_t(e)];
}

// A rarity as an index of the tables by rarity; out of range counts as common.
std::size_t rarity_index(double r) {
  if (!(r >= 0 && r < rarity_count)) return rarity_common;
  return std::size_t(r);
}

// The points a food gives for element e (1..6); 0 for no element.
double food_element_points(const FoodRow& f, double e) {
  if (!(e >= 1 && e <= 6)) return 0;
  // The first element column belongs to element 1, hence the -1.
  return f.col(food_col_ele_first + int(e) - 1);
}

}  // namespace

double get_card_level(const Catalogues& cat, const StaticTables& st, const MonsterRecord& mon, double card) {
  const BulletRow* b = card_row(cat, card, "get_card_level");
  if (!b) return 0;
  const std::size_t id = std::size_t(card);
  const double xp = id < mon.card_pool_xp.size() ? mon.card_pool_xp[id] : 0;
  // Keeps an unused card at level 0 whatever the lowest requirement is.
  if (xp == 0) return 0;
  const double m = st.card_upgrade_req_multiplier[rarity_index(b->rarity)];
  // Tried from the top so the highest requirement met decides, which needs the table to rise. With
  // a requirement of 10 at index 0 and a multiplier of 2, 20 experience gives level 1.
  for (int i = 4; i >= 0; --i) {
    if (xp >= st.card_upgrade_req[std::size_t(i)] * m) return i + 1;
  }
  return 0;
}

double get_card_proficency(const Catalogues& cat, const StaticTables& st, const CardJudge& asker, double card) {
  const BulletRow* b = card_row(cat, card, "get_card_proficency");
  if (!b) return 2;
  const double c1 = asker.mon_class1, c2 = asker.mon_class2;
  if (c1 == 0) return 2;
  const double p = b->element_primary, s = b->element_secondary;
  double sum = 0;
  // A card with one element twice reaches 4 or 0 only for a monster purely of that element or its
  // opposite. One matching class beside an unrelated one gives 3; a match beside the opposite
  // cancels out to 2.
  if (p == s && p != 0) {
    const double o = opp(st, p);
    if (c1 == p && (c2 == p || c2 == 0)) {
      sum = 2;
    } else if (c1 == o && (c2 == o || c2 == 0)) {
      sum = -2;
    } else {
      if (c1 == p || c2 == p) sum += 1;
      if (c1 == o || c2 == o) sum -= 1;
    }
  } else {
    if (p != 0 && (c1 == p || c2 == p)) sum += 1;
    if (s != 0 && (c1 == s || c2 == s)) sum += 1;
    if (p != 0 && (c1 == opp(st, p) || c2 == opp(st, p))) sum -= 1;
    if (s != 0 && (c1 == opp(st, s) || c2 == opp(st, s))) sum -= 1;
  }
  return 2 + sum;
}

std::array<double, 2> get_card_evolve_factor(const Catalogues& cat, const StaticTables& st, double card,
                                             double candidate, const AddedFoods& foods) {
  const BulletRow* a = card_row(cat, card, "get_card_evolve_factor");
  const BulletRow* b = card_row(cat, candidate, "get_card_evolve_factor");
  if (!a || !b) return {0, 0};
  // Only the next rarity up qualifies, which also rules out the card itself.
  if (b->rarity != a->rarity + 1 || b->is_unobtainable != 0 || b->is_super_foil != 0) return {0, 0};

  const double pa = a->element_primary, sa = a->element_secondary;
  const double pb = b->element_primary, sb = b->element_secondary;
  // The base of 1 keeps an unrelated candidate possible. Sharing the primary element and the type
  // makes 1 + 60 + 30 = 91, while an opposite primary alone makes -29, which get_card_evolution
  // drops.
  double w = 1;
  if (pa != 0 && pa == pb) w += 60;
  if (pa != 0 && pa == sb) w += 40;
  if (sa != 0 && sa == pb) w += 40;
  if (sa != 0 && sa == sb) w += 30;
  if (a->card_type == b->card_type) w += 30;
  if (a->size == b->size) w += 5;
  if (a->effect_id == b->effect_id && a->effect_id != -1) w += 50;
  if (pa > 0) {
    if (opp(st, pa) == pb) w -= 30;
    if (sb > 0 && opp(st, pa) == sb) w -= 20;
    if (sa > 0) {
      if (opp(st, sa) == pb) w -= 15;
      if (sb > 0 && opp(st, sa) == sb) w -= 10;
    }
  }
  // Taken before any food counts, so the caller can compare the two weights.
  double without = w;

  std::vector<std::pair<double, const FoodRow*>> added;
  for (double f : foods) {
    if (f < 0) continue;  // an empty place
    const FoodRow* row = find_food(cat, f);
    if (!row) {
      log_line("Error: get_card_evolve_factor skips added food " + rt::num_to_string(f) +
               " outside the food catalogue");
      continue;
    }
    added.emplace_back(f, row);
  }
  double happiness = 0;
  for (const auto& [fid, row] : added) happiness += row->happiness_gain;
  // The happiness of all foods is summed first, so one pleasing food strengthens the others as
  // well: a total of 5 doubles their bonuses.
  const double h = 1 + 0.2 * happiness;

  static const std::vector<double> knowledge_ignored;
  for (const auto& [fid, row] : added) {
    const FoodRow& f = *row;
    if (pb != 0 && food_element_points(f, pb) != 0) w += food_element_points(f, pb) * 9 * h;
    if (sb != 0 && food_element_points(f, sb) != 0) w += food_element_points(f, sb) * 8 * h;
    // The food's first detail decides, whatever the player knows of the food.
    const double kind = get_food_details(cat, knowledge_ignored, fid, 0, 1)[0];
    // The penalties for a food that suits another card type are not scaled by h.
    if (kind == food_detail_hunger) {
      // With a hunger gain of 2 and h at 2, an attack card gains 100 and any other type loses 10.
      if (b->card_type == card_type_attack) w += f.hunger_gain * 25 * h;
      else w -= f.hunger_gain * 5;
    } else if (kind == food_detail_health) {
      if (b->card_type == card_type_defense) w += f.health_gain * 25 * h;
      else w -= f.health_gain * 5;
    } else if (kind == food_detail_energy) {
      if (b->card_type == card_type_speed) w += f.energy_gain * 25 * h;
      else w -= f.energy_gain * 5;
    }
    if (f.xp_gain > 0 && b->is_foil != 0) {
      w += f.xp_gain * 0.1 * h;
      // These large bonuses work against the tenth applied below when a plain card aims for a foil
      // one. One age hour at h = 1 adds 315, of which 31.5 remains.
      if (a->is_foil == 0) w += f.xp_gain * 1.5 * h;
    }
    if (f.age_hours > 0 && b->is_foil != 0) {
      w += f.age_hours * 15 * h;
      if (a->is_foil == 0) w += f.age_hours * 300 * h;
    }
  }

  // Scaled last, so the foods' share is included; going from foil to plain changes nothing.
  if (a->is_foil != 0 && b->is_foil != 0) {
    w *= 1.5;
    without *= 1.5;
  } else if (a->is_foil == 0 && b->is_foil != 0) {
    w *= 0.1;
    without *= 0.1;
  }
  return {w, without};
}

double get_card_evolution(const Catalogues& cat, const StaticTables& st, rt::Random& rng, double card,
                          const AddedFoods& foods) {
  if (!card_row(cat, card, "get_card_evolution")) return -1;
  struct Candidate {
    double id, weight;  // weight rounded to a whole number
  };
  std::vector<Candidate> list;
  for (std::size_t i = 0; i < cat.bullet.size(); ++i) {
    const double w = get_card_evolve_factor(cat, st, card, double(i), foods)[0];
    // The test uses the unrounded weight, so an unrelated foil candidate at 0.1 enters the list
    // with weight 0. It can still be returned as the sole candidate, but has no share in a draw.
    if (w > 0) list.push_back({double(i), round_nearest(w)});
  }
  std::sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) {
    if (x.weight != y.weight) return x.weight > y.weight;
    // Ties go to the higher id, so the order, and with it the cut to five, is the same on each
    // run.
    return x.id > y.id;
  });
  if (list.size() > 5) list.resize(5);
  if (list.empty()) return -1;
  if (list.size() == 1) return list[0].id;
  double sum = 0;
  for (const Candidate& c : list) sum += c.weight;
  // No draw is made from an empty range.
  if (sum <= 0) return -1;
  // The draw covers 0 to sum - 1. Weights 91 and 31 sum to 122: 0 to 90 picks the first, 91 to 121
  // the second.
  const double r = rng.irandom(sum - 1);
  double running = 0;
  for (const Candidate& c : list) {
    running += c.weight;
    if (running > r) return c.id;
  }
  return -1;
}

double get_card_worth(const Catalogues& cat, const StaticTables& st, double card) {
  const BulletRow* b = card_row(cat, card, "get_card_worth");
  if (!b) return 0;
  // With flags of 0 or 1 and a base of 100, a foil card is worth 200 and a super foil 250, or 350
  // if it is both.
  return round_nearest(st.card_sell_amount[rarity_index(b->rarity)] *
                       (1 + b->is_foil + 1.5 * b->is_super_foil));
}

}  // namespace vpet
