#pragma once
#include <array>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;
class battle_control;

// The battle master's draw: the whole battle screen, drawn and handled in
// one pass. While the battle runs (post-battle states 0 and 1): the arena,
// the field-control tiles and lane glows, the lanes or the pause screen with
// its "Leave" button, the monsters with their poses, badges and the co-op
// slide, the energy and health bars with the health trail and the
// field-control scoreboard; then the hand with its drag to a lane, the
// co-op swap button and the result headline. From state 2 on the results
// screen replaces it. A LAN game whose peer is gone ends here as in the
// master's step. Takes no pointer while a dialog is up or the press began
// under one.
void draw_battle_screen(GameState& gs, rt::World& w, battle_control& m);

// --- What the screen works out, for its callers and tests -----------------------

// A bar's fill: value / maximum, or 0 when the maximum is 0 or less or
// either is not a number.
double bar_fill(double value, double maximum);

// The top-left corner of hand slot `i` of a hand of `slots` cards, for the
// field whose top-left corner is (field_x, field_y) in the layout
// `screen_layout` (1 portrait) on a view `view_h` tall.
struct HandPlace {
  double x = 0, y = 0;
};
HandPlace hand_card_place(double screen_layout, double field_x, double field_y, double view_h, int slots, int i);

// The marks of a field bonus b on a card in the hand: "+" .. "+++" and
// "-" .. "---"; "" when b is 0 or not a number.
const char* field_bonus_mark(double b);

// The slide of the co-op monsters: 1 right after a swap, 0 twenty steps
// later, read from the local player's swap cooldown.
double coop_slide(double swap_pos_cooldown);

// Whether the results screen's continue may take the battle on now: at once
// outside a LAN game or without a peer; with a peer only once the peer has
// its result, has left the battle screen, or a second battle master exists.
bool results_continue_allowed(const GameState& gs, const rt::World& w);

}  // namespace vpet
