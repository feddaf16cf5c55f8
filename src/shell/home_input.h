#pragma once

#include "platform/runtime/fwd.h"

// What the main loop takes of the pointer on the home screen: the device
// buttons, the stat rise after a training game and the swipe between
// monster slots.
namespace vpet {

struct GameState;

// The device travels this far before the next slot's monster springs in.
inline constexpr double slot_slide_distance = 500;
// A swipe commits beyond this many units; beyond it without a slot to go to
// the device pulls back harder the further it is dragged.
inline constexpr double slot_swipe_commit = 80;
// A drag this short does not move the device.
inline constexpr double slot_swipe_dead_zone = 15;
// The band of the device, below its origin, in which a slot swipe begins.
inline constexpr double slot_swipe_top = 95;
inline constexpr double slot_swipe_bottom = 305;

// Home input is taken while a home screen is shown, the deck editor's card
// pool is not, no input lock runs and no dialog is up.
bool home_input_allowed(const GameState& c);

// Step 8 of the main loop: the device buttons, the stat rise and the slot
// swipe while home input is allowed; otherwise the device springs back.
void home_input(GameState& c, rt::World& w);

// A press on the device: the sweep, a poke of the pet or a menu of the
// device buttons. A press in a gap between buttons is no button.
void press_device_button(GameState& c, rt::World& w);

// After a training game: the stat-increase dialog for the first trained
// stat that rose (attack, defence, speed), then every stored stat is
// forgotten (-1).
void report_stat_increase(GameState& c);

// The swipe between monster slots: a drag across the pet's scene moves the
// device; released beyond 80 units toward a slot in use it slides out and
// that slot's monster is loaded after saving both files, else it springs back.
void swipe_slots(GameState& c, rt::World& w);

// The device's offset returns to 0 by 5 + a tenth of it a step, never past 0.
void spring_device_back(GameState& c);

}  // namespace vpet
