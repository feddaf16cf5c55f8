#pragma once

#include "platform/runtime/ds.h"

namespace vpet {

struct GameState;

// Dialog types: the "type" of a dialog request. 2, 13 and 17 name no dialog.
inline constexpr int dialog_message = 0;
inline constexpr int dialog_items_received = 1;
inline constexpr int dialog_stat_increase = 3;
inline constexpr int dialog_card_view = 4;
inline constexpr int dialog_evolution = 5;
inline constexpr int dialog_card_evolution = 6;
inline constexpr int dialog_food_unlocked = 7;
inline constexpr int dialog_hatching = 8;
inline constexpr int dialog_decks = 9;
inline constexpr int dialog_tutorial_pages = 10;
inline constexpr int dialog_shop_item = 11;
inline constexpr int dialog_pack_opening = 12;
inline constexpr int dialog_collect_card = 14;
inline constexpr int dialog_collection_card = 15;
inline constexpr int dialog_rating_offer = 16;

// Fills `request` (one of the two dialog maps of `c`, or the request a card
// dialog is drawing) for a dialog of `type`: whatever it held is gone, then
// "enable" 1, "type", "message" "" and the type's default keys. Also marks a
// dialog as up, starts the 10-step input lock and takes the present tilt as
// the origin of the parallax. The caller then adds its own keys.
void open_dialog_screen(GameState& c, double type, rt::Map& request);

// Only the type's default keys, without touching anything else; what
// open_dialog_screen writes after "enable", "type" and "message".
void set_dialog_default_keys(double type, rt::Map& request);

}  // namespace vpet
