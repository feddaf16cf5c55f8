/*
 * Sorts, counts, empties and automatically fills decks, which are arrays of card ids with -1 for
 * an empty slot. How many slots are usable depends on the evolution stage, through
 * usable_deck_length. auto_fill_deck puts the best-scoring owned card into the first empty slot,
 * pass after pass, then sorts the deck with organize_deck and shows a rating in a dialog. The card
 * judge passed to it, not the game state, supplies the stage and nature that steer the choice.
 */
#include "state/decks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "platform/log.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// Target shares of attack, defence and speed cards by nature.
constexpr double nature_type_share[nature_count][3] = {
    {0.33, 0.33, 0.33},  // balanced
    {0.6, 0.2, 0.2},     // aggressive
    {0.2, 0.6, 0.2},     // defensive
    {0.1, 0.2, 0.7},     // hasty
};

const char* const type_words[3] = {"Offensive", "Defensive", "Speed"};

bool valid_deck(double d) { return d >= 0 && d < deck_count && d == std::floor(d); }

// Type index 0..2 of a card type 1..3, -1 for anything else.
int type_index(double card_type) {
  if (card_type == card_type_attack) return 0;
  if (card_type == card_type_defense) return 1;
  if (card_type == card_type_speed) return 2;
  return -1;
}

int nature_index(double nature) {
  if (nature >= 0 && nature < nature_count && nature == std::floor(nature)) return int(nature);
  log_line("Error: auto_fill_deck got nature " + rt::num_to_string(nature) + "; using balanced");
  return nature_balanced;
}

struct Tally {
  std::array<double, 3> count{};
  double energy = 0;
};

// Only the first n slots count. A card of an unknown type adds its energy but no type count, and
// ids that name no card are skipped.
Tally tally(const Catalogues& cat, const std::array<double, deck_slot_count>& deck, int n) {
  Tally t;
  for (int k = 0; k < n; ++k) {
    const BulletRow* card = find_bullet(cat, deck[std::size_t(k)]);
    if (!card) continue;
    const BulletRow& b = *card;
    const int ti = type_index(b.card_type);
    if (ti >= 0) t.count[std::size_t(ti)] += 1;
    t.energy += b.energy_cost;
  }
  return t;
}

}  // namespace

double usable_deck_length(const StaticTables& st, double mon_evo) {
  if (!(mon_evo >= 0 && mon_evo < evo_species_stages) || mon_evo != std::floor(mon_evo)) return 0;
  return std::clamp(st.deck_size[std::size_t(mon_evo)], 0.0, double(deck_slot_count));
}

double get_deck_count(const GameState& c, double d) {
  if (!valid_deck(d)) return 0;
  const auto& deck = c.deck[std::size_t(d)];
  const int n = int(usable_deck_length(c, c.mon_evo));
  double filled = 0;
  for (int k = 0; k < n; ++k)
    if (deck[std::size_t(k)] >= 0) filled += 1;
  return filled;
}

void organize_deck(GameState& c, double d) {
  if (!valid_deck(d)) {
    log_line("Error: organize_deck asked for deck " + rt::num_to_string(d) + "; there are decks 0 to 2");
    return;
  }
  auto& deck = c.deck[std::size_t(d)];
  for (double& slot : deck) {
    if (slot != -1 && !find_bullet(c, slot)) {
      if (slot >= 0 || std::isnan(slot))
        log_line("Error: deck " + rt::num_to_string(d) + " held card id " + rt::num_to_string(slot) +
                 ", which names no card; the slot is emptied");
      slot = -1;
    }
  }
  // The clean-up above must come first: the comparison indexes c.bullet without a check, and NaN
  // would break the ordering the sort relies on.
  std::stable_sort(deck.begin(), deck.end(), [&c](double x, double y) {
    if (x < 0 || y < 0) return x >= 0 && y < 0;  // filled slots first
    const BulletRow& a = c.bullet[std::size_t(x)];
    const BulletRow& b = c.bullet[std::size_t(y)];
    if (a.rarity != b.rarity) return a.rarity < b.rarity;
    if (a.energy_cost != b.energy_cost) return a.energy_cost < b.energy_cost;
    return x < y;
  });
}

void clear_deck(MonsterRecord& mon, double d) {
  if (!valid_deck(d)) {
    log_line("Error: clear_deck asked for deck " + rt::num_to_string(d) + "; there are decks 0 to 2");
    return;
  }
  mon.deck[std::size_t(d)].fill(-1);
}

void auto_fill_deck(GameState& c, double d) { auto_fill_deck(c, d, CardJudge(c)); }

void auto_fill_deck(GameState& c, double d, const CardJudge& asker) {
  if (!valid_deck(d)) {
    log_line("Error: auto_fill_deck asked for deck " + rt::num_to_string(d) + "; there are decks 0 to 2");
    return;
  }
  auto& deck = c.deck[std::size_t(d)];
  const int n = int(usable_deck_length(c, asker.mon_evo));
  const double evo = asker.mon_evo;
  const double* target = nature_type_share[nature_index(asker.mon_nature)];

  auto first_empty = [&deck, n]() {
    for (int k = 0; k < n; ++k)
      if (deck[std::size_t(k)] < 0) return k;
    return -1;
  };
  // A usable length of 0 also leaves here, so the divisions by n below never divide by 0.
  if (first_empty() < 0) {
    open_dialog_screen(c, dialog_message, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::message, deck_already_full_text);
    return;
  }

  int added = 0;
  for (int pass = 0; pass < 17; ++pass) {
    const int slot = first_empty();
    if (slot < 0) break;
    const Tally t = tally(c, deck, n);
    // A card must score above 0 to be chosen, so poorly suited cards leave the slot empty.
    double best_value = 0;
    double best = -1;
    for (std::size_t id = 0; id < c.bullet.size(); ++id) {
      const BulletRow& b = c.bullet[id];
      if (b.is_unobtainable != 0) continue;
      double in_deck = 0;
      for (int k = 0; k < n; ++k)
        if (deck[std::size_t(k)] == double(id)) in_deck += 1;
      const double copies = id < c.card_pool.size() ? c.card_pool[id] : 0;
      // Copies already in the usable slots are used up: with two owned and two in the deck the
      // card is passed over.
      if (!(copies - in_deck > 0)) continue;

      double value = 0;
      const int ti = type_index(b.card_type);
      // With 10 slots and a target of 0.33 the bonus lasts until 4 cards of the type are in, since
      // 3 / 10 is still below the target.
      if (ti >= 0 && target[ti] > t.count[std::size_t(ti)] / n) value += 30;
      if (evo > 0) {
        // te is the cost wanted for this slot, and it falls as the deck's energy grows. At stage 2
        // with an empty deck it is 1.6 + 35 / 5.4, about 8.1; a card costing 10 is 1.9 off and
        // gains 18.1, less 0.96 for being above, so about 17.1.
        const double te = 0.8 * evo + (17.5 * evo - t.energy) / 5.4;
        const double e = std::abs(te - b.energy_cost);
        value += 20 - e;
        if (b.energy_cost > te) value -= 0.5 * e;
      }
      if (b.effect_id >= 0) value += 2;
      if (b.is_foil != 0) value += 2;
      if (b.is_super_foil != 0) value += 1;
      const double p = get_card_proficency(c, c, asker, double(id));
      // The steps add up: below 1 costs 30 in all, from 1 to below 2 costs 10, exactly 2 changes
      // nothing, and above 3 gains 15.
      if (p < 2) value -= 10;
      if (p < 1) value -= 20;
      if (p > 2) value += 10;
      if (p > 3) value += 5;
      value += b.rarity;
      // Ascending ids: an equal value never displaces the lower id.
      if (value > best_value) {
        best_value = value;
        best = double(id);
      }
    }
    if (best < 0) break;
    deck[std::size_t(slot)] = best;
    ++added;
  }
  organize_deck(c, d);

  std::string report;
  if (added == 0) report = "Couldn't add any cards to the deck.\n";
  else if (added == 1) report = "Only added 1 card to the deck.\n";
  else report = "Added " + std::to_string(added) + " cards to the deck.\n";

  // Counted again after the sort, which covers the whole deck and can move a card from beyond the
  // first n slots into the usable part.
  const Tally t = tally(c, deck, n);
  double element_score = 0;
  for (int k = 0; k < n; ++k)
    if (find_bullet(c, deck[std::size_t(k)])) element_score += get_card_proficency(c, c, asker, deck[std::size_t(k)]) - 2;

  double rating = 0;
  for (int i = 0; i < 3; ++i) {
    const double share = t.count[std::size_t(i)] / n;
    // Shares are of the usable slots, not of the filled ones, so empty slots count towards needing
    // more. With 10 slots, 5 cards against 0.33 are 0.17 over.
    if (share - target[i] > 0.1) {
      report += std::string("Too many ") + type_words[i] + " cards.\n";
      rating -= 1;
    } else if (target[i] - share > 0.1) {
      report += std::string("Needs more ") + type_words[i] + " cards.\n";
      rating -= 1;
    } else {
      rating += 1;
    }
  }
  // At stage 2 the accepted total is 16 to 56.
  if (t.energy < 18 * evo - 20) {
    report += "Not enough high cost cards.\n";
    rating -= 1;
  } else if (t.energy > 18 * evo + 20) {
    report += "Too many high cost cards.\n";
    rating -= 1;
  } else {
    rating += 3;
  }
  // With 10 slots, a score below 5 costs a point, 5 to 10 changes nothing and above 10 gains 2.
  if (element_score < 0.5 * n) {
    report += "Needs more cards of the correct element.";
    rating -= 1;
  } else if (element_score > n) {
    rating += 2;
  }
  // The scale's top words need more than the at most 8 points above: kept
  // so that a richer rating can reach them.
  const char* word = rating >= 9 ? "Perfect!" : rating > 8 ? "Great" : rating > 2 ? "Good" : "Bad";
  report += std::string("\nDeck Rating: ") + word + "\n";

  open_dialog_screen(c, dialog_message, c.dialog_screen_map);
  c.dialog_screen_map.set(dialog_key::message, report);
}

}  // namespace vpet
