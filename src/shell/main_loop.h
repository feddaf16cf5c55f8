#pragma once

namespace vpet {

class control;

// The game's upkeep in every step, in its fixed order: the LAN step, the
// clocks and the periodic save, the layout, the monster's animation and
// derived stats, the evolution check, the catch-up, the play time, the tilt,
// the home input, the pet's scene, the rating offer, the vitals graphs, the
// sweep, the glow, the device's tint, the "new" marks, scrolling and swipes,
// the routing of a running game, the book-keeping with the input lock, the
// stage gates, the 2048 game and the record-reset key.
//
// A save marks the monster active now, so in a step that owes a catch-up
// (after a launch, a return or the load of another monster) the catch-up
// runs before anything that can save: the periodic save and the evolution
// check's. In every other step it keeps its place after the evolution check.
void control_step(control& c);

}  // namespace vpet
