/*
 * Makes the random draws for food and cards, and hands out the cards of evolutions and booster
 * packs. A card draw filters the catalogue by rarity and type, weighs what is left, and picks one
 * in proportion to its weight. Booster packs first roll a rarity for each place after the first,
 * then draw a card of that rarity. Both ways of handing out cards collect the ids, shuffle them
 * and grant them one by one. The draws share the world's random generator, so adding or reordering
 * a draw changes the results that follow from the same state.
 */
#include "state/random_picks.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/save_files.h"

namespace vpet {

namespace {

// Cards an evolution into stage 0..6 brings, by rarity 0..4.
constexpr int evolution_cards[evo_species_stages][5] = {
    {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {4, 1, 0, 0, 0},
    {3, 1, 1, 0, 0}, {1, 2, 1, 1, 0}, {0, 3, 1, 0, 1},
};

// Starts at 50, adds for matching elements and nature, and subtracts for opposing elements. A card
// with the monster's first element, no second element and its nature weighs 50 + 50 + 30 + 30 =
// 160. Penalties can bring the sum to 0 or below, which get_random_card takes as not drawable.
double biased_weight(const StaticTables& st, const CardJudge& m, const BulletRow& b) {
  const double c1 = m.mon_class1, c2 = m.mon_class2, n = m.mon_nature;
  const double p = b.element_primary, s = b.element_secondary;
  // Looks up the opposite of an element. The table is indexed only by a whole id below
  // element_count; anything else counts as element_normal.
  auto o = [&st](double e) {
    return (e >= 0 && e < element_count && e == double(int(e))) ? st.element_oposite[std::size_t(e)]
                                                                : double(element_normal);
  };
  double w = 50;
  // A monster with no leading element matches every card without a second
  // element through s = c1 = 0: the game's own rule.
  if (p == c1) {
    w += 50;
    if (s == 0) w += 30;
  }
  if (s == c1) w += 30;
  if (p == c2) {
    w += 20;
    if (s == 0) w += 20;
  }
  if (s == c2) w += 10;
  if (b.card_type == n) w += 30;
  // Penalties need a first element: with c1 = 0 not even the second one counts against a card. A
  // card's missing second element (0) is never penalised.
  if (c1 > 0) {
    if (p == o(c1)) w -= 30;
    if (c2 > 0 && p == o(c2)) w -= 20;
    if (s > 0) {
      if (s == o(c1)) w -= 15;
      if (c2 > 0 && s == o(c2)) w -= 10;
    }
  }
  // Applied after all additions, so a foil keeps its relative preference at a tenth: 160 becomes
  // 16.
  if (b.is_foil != 0) w *= 0.1;
  return w;
}

}  // namespace

double drop_medal_factor(const MonsterDerivedFields& mon) {
  return 1 + 0.002 * mon.mon_medal_effects[medal_effect_drop_rate];
}

double roll_drop_rarity(const StaticTables& st, rt::Random& rng, double m, double medal_factor) {
  // The highest rarity tries first and each step makes its own draw, so a pass ends the roll and
  // uses between one and five draws. With drop_rarity 2, drop_type_rarity 1, m = 1.5 and medal
  // factor 1.1, the threshold is (200 + 50) x 1.1 = 275.
  for (int i = 5; i >= 1; --i) {
    const double draw = rng.irandom(10000);
    const double threshold =
        (100 * st.drop_rarity[std::size_t(i)] + 100 * (m - 1) * st.drop_type_rarity[std::size_t(i)]) * medal_factor;
    if (draw <= threshold) return i;
  }
  return -1;
}

double apply_rarity_floors(double rarity, double m) {
  // The order lets both floors act on one value. A rarity of -1 is not lifted by the first floor,
  // which is why open_booster_pack turns it into 0 beforehand.
  if (m >= 2 && rarity == 0) rarity = 1;
  if (m >= 3 && rarity < 2) rarity = 2;
  return rarity;
}

double get_random_food(const Catalogues& cat, rt::Random& rng, double rarity) {
  std::vector<double> ids;
  for (std::size_t i = 0; i < cat.food.size(); ++i)
    if (cat.food[i].rarity == rarity) ids.push_back(double(i));
  if (ids.empty()) return -1;
  if (ids.size() == 1) return ids[0];
  // irandom includes its upper bound, hence size - 1: three foods give an index of 0..2. A single
  // match returned above uses no draw.
  return ids[std::size_t(rng.irandom(double(ids.size() - 1)))];
}

double random_card_weight(const StaticTables& st, const CardJudge& asker, const BulletRow& card, double bias,
                          double energy_limit) {
  // An infinite or NaN limit counts as 0, which means no limit, and so does 0.5 after rounding
  // down. A limit of 3.7 becomes 3 and keeps out a card costing 4.
  const double limit = std::isfinite(energy_limit) ? std::floor(energy_limit) : 0;
  if (limit > 0 && card.energy_cost > limit) return 0;
  if (bias != 0) return biased_weight(st, asker, card);
  return card.is_foil != 0 ? 1 : 10;
}

double get_random_card(const Catalogues& cat, const StaticTables& st, rt::Random& rng, const CardJudge& asker,
                       double rarity, double card_type, double bias, double energy_limit) {
  std::vector<double> ids, weights;
  for (std::size_t i = 0; i < cat.bullet.size(); ++i) {
    const BulletRow& b = cat.bullet[i];
    if (!(rarity < 0 || b.rarity == rarity)) continue;
    if (b.is_unobtainable != 0 || b.is_super_foil != 0) continue;
    if (!(card_type < 0 || b.card_type == card_type)) continue;
    const double w = random_card_weight(st, asker, b, bias, energy_limit);
    if (w > 0) {
      ids.push_back(double(i));
      weights.push_back(w);
    }
  }
  if (ids.empty()) return -1;
  if (ids.size() == 1) return ids[0];
  double total = 0;
  for (double w : weights) total += w;
  // The weights lie end to end, and the card whose stretch holds x wins. Weights 10, 10 and 1
  // total 21, so x is 0..20: 0..9 picks the first, 10..19 the second and 20 the third.
  const double x = rng.irandom(total - 1);
  double before = 0;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const double after = before + weights[k];
    if (before <= x && after > x) return ids[k];
    before = after;
  }
  return ids.back();  // not reached: x is below the total
}

rt::List get_cards_for_evolving(GameState& c, rt::World& w, double new_stage) {
  rt::List cards;
  // The range test comes first, so NaN and huge numbers are turned away before the conversion to
  // int.
  if (!(new_stage >= 0 && new_stage < evo_species_stages) || new_stage != double(int(new_stage))) {
    log_line("Error: get_cards_for_evolving asked for stage " + rt::num_to_string(new_stage) +
             ", which has no species; no cards");
    return cards;
  }
  const int stage = int(new_stage);
  for (int r = 0; r < 5; ++r) {
    for (int k = 0; k < evolution_cards[stage][r]; ++k) {
      // Each place draws from the whole catalogue again, so a card may come twice. Type -1 and
      // energy limit 0 leave both unrestricted, and bias 1 favours the monster's elements.
      const double id = get_random_card(c, c, w.rng, c, r, -1, 1, 0);
      // A rarity without cards brings nothing for that place.
      if (id >= 0) cards.push_back(id);
    }
  }
  // The cards were drawn in order of rarity; shuffling hides that order from whoever shows the
  // list.
  w.rng.shuffle(cards);
  for (double id : cards) give_item(c, w, item_type_card, id, 0, 1, 0);
  return cards;
}

void open_booster_pack(GameState& c, rt::World& w, double pack) {
  const BoosterPackRow* found = find_booster_pack(c, pack);
  if (!found) {
    log_line("Error: open_booster_pack asked for pack " + rt::num_to_string(pack) +
             " outside the booster pack catalogue; nothing opened, nothing charged");
    return;
  }
  const BoosterPackRow& row = *found;
  const double n = row.cards_to_give;
  double first_rarity = row.special_card_level;
  // One time in ten the first card is a rarity higher, capped at 4: level 3 becomes 4, and level 4
  // stays.
  if (w.rng.irandom(9) == 0) first_rarity = std::min(first_rarity + 1, 4.0);
  const double m = row.special_card_level >= 3 ? 2.5 : 1.5;

  rt::List cards;
  const double first = get_random_card(c, c, w.rng, c, first_rarity, -1, 1, 0);
  if (first >= 0) cards.push_back(first);
  const double medal = drop_medal_factor(c);
  // Counts from 1 because the first card has its own rarity rule: a pack of 5 makes four rolls
  // here.
  for (double k = 1; k < n; ++k) {
    double r = roll_drop_rarity(c, w.rng, m, medal);
    if (r < 0) r = 0;
    // With m = 2.5 a 0 becomes 1; with m = 1.5 nothing is lifted.
    r = apply_rarity_floors(r, m);
    const double id = get_random_card(c, c, w.rng, c, r, -1, 1, 0);
    // No card of that rarity: the place stays empty, the reveal never shows -1.
    if (id >= 0) cards.push_back(id);
  }
  w.rng.shuffle(cards);
  for (double id : cards) give_item(c, w, item_type_card, id, 0, 1, 0);

  // The shop checks that the player can pay before it calls.
  c.money -= row.price;
  // Saving waits until the cards are granted and the price is taken, so the saves come after both
  // changes.
  save_golbal_file(c, w);
  save_monster_file(c, w, c.mon_file_id);

  // A reference to the record's own map, so what is set after the dialog opens still lands in it.
  rt::Map& m_req = c.dialog_screen_map;
  open_dialog_screen(c, dialog_pack_opening, m_req);
  m_req.set(dialog_key::item_id, pack);
  put_pack_cards(m_req, cards);
}

}  // namespace vpet
