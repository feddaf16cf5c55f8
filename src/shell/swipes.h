#pragma once

#include "platform/runtime/fwd.h"

// The sideways drags of the main loop's scroll step: the two information
// pages, the deck editor's card pool and the large card's swipe in the card
// view opened from the deck editor.
namespace vpet {

struct GameState;

// The large card slides out to the next card beyond this offset, and is
// replaced once it has slid this far.
inline constexpr double card_view_swipe_commit = 100;
inline constexpr double card_view_swipe_out = 600;

// The width of one information page's step: the panel's width less its
// margins (351 in landscape, 481 in portrait).
double info_page_step(double screen_layout);

// The information pages follow a drag across the panel and keep the flick's
// momentum once let go, then settle on the nearer page (or the one the flick
// carried them to); the panel is drawn anew when they land.
void move_info_pages(GameState& c, const rt::World& w);

// The deck editor's card pool scrolls along its axis (sideways in portrait,
// up and down in landscape) with a drag that began on it, and with the
// desktop's wheel; a card picked up ends the drag.
void drag_card_pool(GameState& c, const rt::World& w);

// Spare copies of `card`: those owned less those standing in the used slots
// of the selected deck; 0 for an id that names no card.
double spare_copies(const GameState& c, double card);

// The card before and after `card` in the card pool's order that has a
// spare copy, -1 where there is none.
struct CardNeighbours {
  double previous = -1;
  double next = -1;
};
CardNeighbours card_view_neighbours(const GameState& c, double card);

// In the card view opened from the deck editor's pool, a swipe left or
// right beyond 100 units slides the card out and shows the next or previous
// card with a spare copy; otherwise the card springs back. The card view
// without its buttons resets the swipe.
void swipe_card_view(GameState& c, const rt::World& w);

}  // namespace vpet
