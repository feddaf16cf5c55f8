#pragma once

#include "platform/runtime/fwd.h"

// The monster-slot bar (section 3): its cells, the switch to another slot
// and the money counter's change display.
namespace vpet {

struct GameState;

inline constexpr double slot_cell_w = 80;
inline constexpr double slot_cell_h = 71;

// The lowest empty slot, where the new-slot tile stands; -1 when all seven
// are taken.
int first_empty_slot(const GameState& c);

// Makes slot `slot`'s monster the active one, as a tap on its cell does:
// the device slides in from that side, the player's and the active
// monster's records are written, the slot's record is read, and the
// new-monster menu gives way to the information menu. A slot kept aside
// for this run (its file could not be read) is left alone; answers whether
// the switch happened.
bool switch_monster_slot(GameState& c, rt::World& w, int slot);

// One drawing's step of the money change display at the money's place
// (x, y) and alignment: the change since the last finished display slides
// in, holds and fades out. Nothing while `prev_money` equals `money`.
void draw_money_change(GameState& c, rt::World& w, double x, double y, double halign);

}  // namespace vpet
