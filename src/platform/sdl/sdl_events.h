#pragma once
#include <cstdint>
#include <string>

// Events put on SDL's queue as the machine would send them, for scripted
// runs and tests of the SDL input. Positions are window units (fingers: 0..1
// of the window). Each returns false when SDL refused the event.
namespace vpet::sdl {

bool push_mouse_motion(int window_x, int window_y);
bool push_mouse_button(int window_x, int window_y, bool down);
bool push_mouse_wheel(int notches_up);
enum class FingerPhase { down, motion, up };
bool push_finger(std::int64_t finger_id, double x, double y, FingerPhase phase);
// A key by the game's name (input.h); false for a name it does not use.
bool push_key(const std::string& name, bool down, bool repeat = false);
bool push_text(const std::string& utf8);
bool push_quit();
bool push_render_reset(bool device_reset);

}  // namespace vpet::sdl
