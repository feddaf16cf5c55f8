#pragma once

#include "platform/runtime/fwd.h"
#include "state/fields_item_drops.h"

namespace vpet {

struct GameState;

// Steps for which the strip of received items stays after a grant.
inline constexpr double droped_item_list_duration = 350;

// The one door for rewards, gifts and single purchases: money (the id is the
// amount), a food, a wallpaper, a card or a card sleeve, granted to
// `control` whoever calls. `kind` item_type_random rolls the kind, an id
// below 0 picks the item, a rarity below 0 takes the item's or rolls one;
// `rarity_factor` (clamped to 0..10) scales the rolls. Every grant is
// recorded in the received-items lists and opens the items-received dialog
// when no game runs and no dialog is up.
// Returns 1 when an item was granted, 0 when the kind roll chose nothing and
// the call was not guaranteed, -1 when no item could be found (nothing is
// granted or recorded then).
double give_item(GameState& c, rt::World& w, double kind, double id, double rarity, double guaranteed,
                 double rarity_factor);

// --- The received-items record: three parallel lists, one entry per grant.

// Appends one grant (kind, id or amount, recorded rarity).
void add_received_item(ItemDropFields& d, double kind, double id, double rarity);
// Empties all three lists together (the strip when its time runs out, the
// pack reveal at its end, evolution and the daily reward before granting).
void clear_received_items(ItemDropFields& d);
// The number of complete entries (the shortest list, should they ever disagree).
double received_item_count(const ItemDropFields& d);

}  // namespace vpet
