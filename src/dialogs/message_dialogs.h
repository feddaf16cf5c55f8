#pragma once

#include "platform/runtime/fwd.h"

// The dialogs that show a text or a result and wait for a tap: a message,
// the items received, a stat's increase and a food unlocked (or one of its
// details discovered). Each runs its request for one frame and answers 1
// when it is to close.
namespace vpet {

struct GameState;

// Frames during which a food dialog cannot be tapped away, and the frame
// count at which its lock opens (or its revealed detail's ring has faded).
inline constexpr double food_dialog_hold_frames = 30;
inline constexpr double food_dialog_reveal_frames = 45;

double draw_message_dialog(GameState& c, rt::World& w, rt::Map& request);
double draw_items_received_dialog(GameState& c, rt::World& w, rt::Map& request);
double draw_stat_increase_dialog(GameState& c, rt::World& w, rt::Map& request);
double draw_food_unlocked_dialog(GameState& c, rt::World& w, rt::Map& request);

}  // namespace vpet
