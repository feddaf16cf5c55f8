#pragma once

#include "platform/runtime/fwd.h"

// Drags that move content, handled in one place of the main loop: the home
// panel's lists, the food shop, the card evolution's add-food panel, the
// card collection, the evolution tree's pan, and (swipes.h) the information
// pages, the deck editor's card pool and the card view's swipe. Screens only
// read the offsets; buttons read the drag measure to tell a tap from a scroll.
namespace vpet {

struct GameState;

// A press has scrolled once its drag moved more than this; buttons then
// ignore the release.
inline constexpr double scroll_tap_limit = 15;
// One notch of the desktop's wheel moves a list this far.
inline constexpr double wheel_step = 50;

// The largest `menu_scroll` of the list that the screen `menu_state` shows
// (the food shop's by its tab), in view units; it may be below 0 for a list
// shorter than its area. 0 for a screen without a list.
double list_scroll_maximum(const GameState& c, double menu_state);
// The largest scroll of the card evolution's add-food panel.
double add_food_scroll_maximum(const GameState& c);

// The settle rule: beyond either end a list is pulled back a third of the
// way and one unit a step; while the pointer holds it, it can be pulled
// beyond its ends, and once let go it rests exactly on the end. A list whose
// maximum is 0 or less has one resting place, 0.
void settle_scroll(double& scroll, double maximum, bool held);

// Step 16 of the main loop: the drag measure, the lists, the food shop, the
// dialog's panel, the evolution tree, the information pages, the card pool
// and the card view's swipe, in that order.
void scroll_and_swipe(GameState& c, rt::World& w);

}  // namespace vpet
