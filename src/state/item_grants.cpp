/*
 * Turns a reward request into a definite kind, id and rarity, then adds it to the player's stock
 * and to the received-items lists. give_item settles the open parts in a fixed order, kind,
 * rarity, item, because the rarity rules depend on the kind and the item pick needs the rarity.
 * When no food or no unowned wallpaper fits the rarity, it calls itself with another kind. The
 * stock changes before the record, so a refused grant leaves the lists and the dialog alone.
 */
#include "state/item_grants.h"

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
#include "state/random_picks.h"

namespace vpet {

namespace {

std::string num(double v) { return rt::num_to_string(v); }

bool grantable_kind(double kind) {
  return kind == item_type_money || kind == item_type_food || kind == item_type_wallpaper ||
         kind == item_type_card || kind == item_type_card_back;
}

// For money the id is an amount, so there is no row to look up and a finite number is enough. The
// other kinds need a row in their own catalogue.
bool valid_item_id(const Catalogues& cat, double kind, double id) {
  if (kind == item_type_money) return std::isfinite(id);
  if (kind == item_type_food) return find_food(cat, id) != nullptr;
  if (kind == item_type_wallpaper) return find_wallpaper(cat, id) != nullptr;
  if (kind == item_type_card) return find_bullet(cat, id) != nullptr;
  if (kind == item_type_card_back) return find_card_back(cat, id) != nullptr;
  return false;
}

// The catalogue rarity of a given food, wallpaper, card or sleeve.
double catalogue_rarity(const Catalogues& cat, double kind, double id) {
  const double* rarity = nullptr;
  if (kind == item_type_food) {
    if (const FoodRow* r = find_food(cat, id)) rarity = &r->rarity;
  } else if (kind == item_type_wallpaper) {
    if (const WallpaperRow* r = find_wallpaper(cat, id)) rarity = &r->rarity;
  } else if (kind == item_type_card) {
    if (const BulletRow* r = find_bullet(cat, id)) rarity = &r->rarity;
  } else if (kind == item_type_card_back) {
    if (const CardBackRow* r = find_card_back(cat, id)) rarity = &r->rarity;
  }
  return rarity ? *rarity : rarity_common;
}

// The bounds are exclusive: 50 has rarity 2 and 51 has rarity 3.
double money_rarity(double amount) {
  if (amount > 1250) return 5;
  if (amount > 250) return 4;
  if (amount > 50) return 3;
  if (amount > 30) return 2;
  if (amount > 10) return 1;
  return 0;
}

double money_amount(rt::Random& rng, double rarity) {
  switch (int(rarity)) {
    case 0: return 5 + rng.irandom(5);
    case 1: return 10 + rng.irandom(20);
    case 2: return 30 + 5 * rng.irandom(4);
    case 3: return 50 + 50 * rng.irandom(4);
    case 4: return 250 + 100 * rng.irandom(10);
    default: return 1250 + 500 * rng.irandom(10);
  }
}

// An index past the end of the unlocks counts as not owned, so a list shorter than the catalogue
// can be asked about any row.
bool owned(const std::vector<double>& unlocks, std::size_t i) { return i < unlocks.size() && unlocks[i] >= 1; }

// With an empty catalogue this is true as well, which keeps wallpapers out of the kind roll when
// there are none to give.
bool every_wallpaper_owned(const GameState& c) {
  for (std::size_t i = 0; i < c.wallpaper.size(); ++i)
    if (!owned(c.wallpaper_unlocks, i)) return false;
  return true;
}

// Whether the stock array of a kind has room for the id; a game whose arrays
// were never sized must not be written past their end.
bool fits(const std::vector<double>& v, double id, const char* what) {
  if (id >= 0 && std::size_t(id) < v.size()) return true;
  log_line(std::string("Error: give_item cannot grant ") + what + " " + num(id) + ": `" + what +
           "` stock holds only " + std::to_string(v.size()) + " entries");
  return false;
}

// Step 7: record and grant; false when the stock cannot take it.
bool grant(GameState& c, rt::World& w, double kind, double id) {
  const std::size_t i = std::size_t(id);
  if (kind == item_type_money) {
    c.money += id;
    c.statistics_global[TotalMoneyEarned] += id;
  } else if (kind == item_type_food) {
    if (!fits(c.food_amount, id, "food")) return false;
    c.food_amount[i] += 1;
    c.new_food_list.push_back(id);
  } else if (kind == item_type_wallpaper) {
    if (!fits(c.wallpaper_unlocks, id, "wallpaper")) return false;
    c.wallpaper_unlocks[i] = 1;
  } else if (kind == item_type_card_back) {
    if (!fits(c.card_back_unlocks, id, "card back")) return false;
    c.card_back_unlocks[i] = 1;
  } else {
    // All three card arrays are checked before the first write, so a refused card leaves none of
    // them half updated.
    if (!fits(c.card_pool, id, "card") || !fits(c.card_pool_new, id, "card") ||
        !fits(c.bullet_collection, id, "card"))
      return false;
    c.card_pool[i] += 1;
    c.card_pool_new[i] = 1;
    // Only the step from unknown to discovered is made here; a card with any other status keeps
    // it, and its drawn face stays valid.
    if (c.bullet_collection[i] == collection_status_unknown) {
      c.bullet_collection[i] = collection_status_discovered;
      // The small face shows the card's status: drop it so it is drawn anew.
      if (i < c.card_surface.size() && c.card_surface[i] >= 0) {
        const int s = int(c.card_surface[i]);
        if (w.gfx.surface_exists(s)) w.gfx.surface_free(s);
        c.card_surface[i] = -1;
      }
    }
  }
  return true;
}

}  // namespace

double give_item(GameState& c, rt::World& w, double kind, double id, double rarity, double guaranteed,
                 double rarity_factor) {
  // A NaN answers false to every comparison below, so it would pass as neither "random" nor
  // "given"; it is stopped before anything is rolled.
  if (std::isnan(kind) || std::isnan(id) || std::isnan(rarity)) {
    log_line("Error: give_item called with kind " + num(kind) + ", id " + num(id) + ", rarity " + num(rarity) +
             "; nothing granted");
    return -1;
  }
  // 1. The factor.
  const double m = std::isnan(rarity_factor) ? 0 : std::clamp(rarity_factor, 0.0, 10.0);
  const double medal = drop_medal_factor(c);
  // A fraction is rounded down and a value above the top is capped, so 2.5 becomes 2. Values below
  // 0 are left alone because they ask for the rarity to be found later.
  if (rarity > rarity_legendary || (rarity >= 0 && rarity != std::floor(rarity))) {
    log_line("Error: give_item called with rarity " + num(rarity) + "; using " +
             num(std::min(std::floor(rarity), double(rarity_legendary))));
    rarity = std::min(std::floor(rarity), double(rarity_legendary));
  }

  // 2. The kind roll: card, wallpaper, food, money.
  if (kind < 0) {
    // An id means nothing until the kind is known, so a random kind discards the caller's id.
    id = -1;
    const bool skip_wallpaper = every_wallpaper_owned(c);
    double chosen = -1;
    // The order is part of the odds: each kind gets its own draw and the first that passes wins,
    // so a later kind has a chance only after the earlier ones fail.
    for (int i : {item_type_card, item_type_wallpaper, item_type_food, item_type_money}) {
      if (i == item_type_wallpaper && skip_wallpaper) continue;
      const double draw = w.rng.irandom(10000);
      // The draw is 0..10000. A weight of 20 with both factors at 1 gives a threshold of 2000,
      // about 20 %. With a factor of 0 the threshold is 0, which a draw of 0 still passes.
      if (draw <= 100 * c.drop_type_rarity[std::size_t(i)] * m * medal) {
        chosen = i;
        break;
      }
    }
    if (chosen < 0) {
      if (guaranteed == 0) return 0;
      chosen = item_type_money;
    }
    kind = chosen;
  }
  if (!grantable_kind(kind)) {
    log_line("Error: give_item cannot grant items of kind " + num(kind) + "; nothing granted");
    return -1;
  }
  const bool id_given = id >= 0;
  if (id_given) {
    // This check also guarantees that find_bullet returns a row for a card, which the next test
    // reads without asking again.
    if (!valid_item_id(c, kind, id)) {
      log_line("Error: give_item of kind " + num(kind) + " names id " + num(id) +
               ", which its catalogue does not have; nothing granted");
      return -1;
    }
    // Spawn-only cards are never owned.
    if (kind == item_type_card && find_bullet(c, id)->is_unobtainable != 0) {
      log_line("Error: give_item refuses card " + num(id) + ", which cannot be owned");
      return -1;
    }
  }

  // 3. The rarity of a given item.
  if (rarity < 0 && id_given) {
    // A sleeve stays below 0 here and so passes through the roll of step 4, but step 6 replaces
    // the rolled value.
    rarity = kind == item_type_money ? money_rarity(id)
             : kind == item_type_card_back ? rarity  // sleeves take theirs in step 6
                                           : catalogue_rarity(c, kind, id);
  }
  // 4. The rarity roll; its floors apply only after a roll.
  if (rarity < 0) {
    rarity = roll_drop_rarity(c, w.rng, m, medal);
    if (rarity < 0) rarity = 0;
    rarity = apply_rarity_floors(rarity, m);
    if (kind == item_type_wallpaper && rarity < 3) rarity = 3;
  }

  if (!id_given) {
    // 5. The item pick.
    if (kind == item_type_money) {
      id = money_amount(w.rng, rarity);
    } else if (kind == item_type_food) {
      id = get_random_food(c, w.rng, rarity);
      // The rarity is already settled, so the factor of 0 has no effect on the second call. Money
      // always finds an amount, which ends the chain: wallpaper to food to money at the longest.
      if (id < 0) return give_item(c, w, item_type_money, -1, rarity, 1, 0);
    } else if (kind == item_type_wallpaper) {
      std::vector<double> ids;
      for (std::size_t i = 0; i < c.wallpaper.size(); ++i)
        if (!owned(c.wallpaper_unlocks, i) && c.wallpaper[i].rarity == rarity) ids.push_back(double(i));
      if (ids.empty()) {
        // No draw passing keeps the rarity as it was.
        const double again = roll_drop_rarity(c, w.rng, m, 1);
        // Only a roll that succeeds replaces the rarity; the medal factor is left out of this
        // second roll by passing 1.
        if (again >= 0) rarity = again;
        return give_item(c, w, item_type_food, -1, rarity, 1, 0);
      }
      id = ids[std::size_t(w.rng.irandom(double(ids.size() - 1)))];
    } else if (kind == item_type_card) {
      id = get_random_card(c, c, w.rng, c, rarity, -1, 1, 0);
    } else {
      // The id is still below 0 after this message, so step 7 returns -1 and nothing is granted.
      log_line("Error: give_item cannot pick a card back; they are granted by id only");
    }
  } else if (kind != item_type_card) {
    // 6. What a given item records.
    rarity = kind == item_type_money ? money_rarity(id) : catalogue_rarity(c, kind, id);
  }

  // 7. Record and grant.
  if (!(kind >= 0 && rarity >= 0 && id >= 0)) return -1;
  if (!grant(c, w, kind, id)) return -1;
  // The recorded rarity may differ from the one the caller passed: given money of 300 is recorded
  // as 4 whatever was asked, while a given card keeps the caller's rarity if there was one.
  add_received_item(c, kind, id, rarity);
  c.droped_item_list_time = droped_item_list_duration;
  if (c.boIsingame == 0 && c.dialog_screen == 0) open_dialog_screen(c, dialog_items_received, c.dialog_screen_map);
  return 1;
}

// Entry k of the three lists describes one grant, so they must grow together.
void add_received_item(ItemDropFields& d, double kind, double id, double rarity) {
  d.item_drop_type_list.push_back(kind);
  d.item_drop_id_list.push_back(id);
  d.item_drop_rarity_list.push_back(rarity);
}

void clear_received_items(ItemDropFields& d) {
  d.item_drop_type_list.clear();
  d.item_drop_id_list.clear();
  d.item_drop_rarity_list.clear();
}

double received_item_count(const ItemDropFields& d) {
  return double(std::min({d.item_drop_type_list.size(), d.item_drop_id_list.size(), d.item_drop_rarity_list.size()}));
}

}  // namespace vpet
