#pragma once

#include "platform/runtime/fwd.h"

// The rows of the environment and card shops and the deck box in its card
// sleeve, shared by the shop menus and the shop dialogs. Drawing only: no
// input, no state, no result.
namespace vpet {

struct GameState;

inline constexpr double item_tag_height = 80;
// The frames of the shop row art: background, overlay and the part tinted
// with the row's rarity, first for the landscape panel, then the portrait.
inline constexpr int shop_row_background = 0;
inline constexpr int shop_row_overlay = 1;
inline constexpr int shop_row_tinted = 2;
inline constexpr int shop_row_portrait_frames = 3;

// The selected deck's card sleeve (`mon_deck_card_back` of `mon_sel_deck`,
// the first deck's for a selection outside the decks).
double selected_deck_sleeve(const GameState& c);

// One shop row, 80 high with its top at y in the list's picture: its art
// at x 0, its contents from x. `type` is item_type_wallpaper,
// item_type_card_back, item_type_booster_pack or item_type_deck_slot;
// `width` the panel's width (441 landscape, 571 portrait); `owned` shows
// "Owned" in place of the `cost`; `slide` (0..1) is how far the row's
// "View" panel has come out, moving the label and the price left and
// fading them. Leaves the opacity at 1 and the rest of the drawing state
// as it found it.
void draw_item_tag(GameState& c, rt::World& w, double x, double y, double type, double id, double width,
                   double owned, double cost, double slide);

// The deck box at (x, y) at scale k over the card sleeve `sleeve` peeking
// out of it, turned 5 degrees clockwise.
void draw_deck(GameState& c, rt::World& w, double x, double y, double sleeve, double k);

}  // namespace vpet
