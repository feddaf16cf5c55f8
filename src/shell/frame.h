#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

class control;
struct GameState;

// The screens a frame is composed of. The game draws through its own
// (`game_screens()`); a test may hand control others to see what the frame
// asks of them and in which state.
struct FrameScreens {
  void (*draw_section1)(GameState& c, rt::World& w, double x, double y);
  void (*draw_section2)(GameState& c, rt::World& w, double x, double y);
  void (*draw_section3)(GameState& c, rt::World& w, double x, double y, double secondary);
  void (*draw_card_pool)(GameState& c, rt::World& w);
  void (*draw_fullscreen_menu)(GameState& c, rt::World& w, double x, double y);
  double (*draw_dialog)(GameState& c, rt::World& w, rt::Map& request);
};
const FrameScreens& game_screens();

// The layers that can hold the pointer, from the bottom: the screens (the
// home sections and the full-screen menu), the primary dialog, the overlay.
inline constexpr double layer_screens = 0;
inline constexpr double layer_primary_dialog = 1;
inline constexpr double layer_overlay_dialog = 2;

// The top layer now: the overlay while its request is enabled, else the
// primary while a dialog is up, else the screens.
double top_layer(const GameState& c);
// Whether `layer` takes the pointer: it is the top layer and the press in
// progress (or the hover) began on it. A press that began under a dialog
// stays spent for the screens until it is released, after the dialog
// closed; so does one begun on the overlay for the primary dialog.
bool layer_takes_input(const GameState& c, double layer);
// Run once a frame before the screens draw: a press that begins now, and
// a pointer that is not pressed at all, belong to the top layer.
void update_press_layer(GameState& c, const rt::World& w);

// The frame's draw pass: the home sections directly, or from the blurred,
// tilted cache with the full-screen menu; the deck editor's card pool; the
// food dragged from the feed screen and dropped onto the floor.
void control_draw(control& c);
// The frame's GUI pass: the veil and the two dialog layers, the end of the
// dialog state when the primary layer closes, the strip of received items
// while no dialog is up. Ends the toolkit's frame.
void control_draw_gui(control& c);

// Where a food released at (px, py) lands on the floor: its position along
// the floor and its drop height, each 0..1.
struct FoodLanding {
  double position = 0;
  double height = 0;
};
FoodLanding food_landing(const GameState& c, double px, double py);

}  // namespace vpet
