#pragma once

#include "platform/colour.h"
#include "platform/runtime/fwd.h"

// The main loop's small upkeep steps: clocks and the periodic save, the
// evolution check, the play time, the tilt, the rating offer, the sweep of
// the scene, the device button's glow, the device's tint and the "new" marks.
namespace vpet {

struct GameState;

// Steps between two toggles of `animation_timestep1`; both files are saved
// on every toggle to 1, so every 60 steps.
inline constexpr double animation_timestep1_steps = 30;
// The sweep crosses the scene in this many steps (0.02 of the floor a step).
inline constexpr double sweep_steps = 50;
// Minutes of play after which the rating is offered, once.
inline constexpr double rating_offer_minutes = 60;

// Whether the active monster's time has anything to catch up: it was last
// active more than a second ago, or the clock now stands far enough before
// that to count as set back. A save sets the last-active date to now, so in
// such a step the catch-up must run before anything can save.
bool catch_up_owed(const GameState& c, const rt::World& w);

// The step clocks; every 60 steps the monster's file and then the global file.
void step_timers(GameState& c, rt::World& w);

// The chance to evolve while the monster is awake and no game or dialog is up.
void evolution_check(GameState& c, rt::World& w);

// A step's share of a minute of play.
void count_play_time(GameState& c);

// Low-pass filters the tilt: on phones the device's, on the desktop the
// pointer's place standing in for it.
void filter_tilt(GameState& c, const rt::World& w);

// The one-time rating offer after an hour of play, never over a game, a
// dialog or the input lock.
void offer_rating(GameState& c);

// One step of the sweep (`sweep_pos` from 1 down to 0 on the grid of 0.02):
// droppings go at its last step and food is left alone; a floor without
// droppings has its food pushed ahead of the broom and, over the last two
// steps, swept away, an unbitten piece back into stock.
void sweep_scene(GameState& c);

// The rise and settling of the glow of the device button last pressed.
void glow_device_button(GameState& c);

// The blend of two colours, channel by channel: `amount` 0 gives `a`, 1
// gives `b`; it is held within 0..1 and each channel within 0..255.
Colour blend_colour(Colour a, Colour b, double amount);

// The device takes the colour of the monster's element classes.
void tint_device(GameState& c);

// The "new" marks of foods and cards go once their counters run out; the
// cards' counter waits while the deck editor is shown.
void clear_new_marks(GameState& c);

}  // namespace vpet
