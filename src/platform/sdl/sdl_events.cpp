/*
 * Builds input events by hand and puts them on SDL's queue, where SdlInput::poll reads them like
 * real ones. The public functions start from a zeroed SDL_Event, fill in the fields for one kind
 * of event and hand it to push, which stamps the time and queues it. No state is kept here, so the
 * caller pairs its own presses and releases.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <cstring>

#include "platform/sdl/key_names.h"

namespace vpet::sdl {
namespace {

bool push(SDL_Event& e) {
  e.common.timestamp = SDL_GetTicks();
  // SDL copies the event, so the caller's local may go away. A result of 0 means an event filter
  // dropped it and a negative one an error; both become false.
  return SDL_PushEvent(&e) == 1;
}

}  // namespace

bool push_mouse_motion(int window_x, int window_y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = window_x;
  e.motion.y = window_y;
  return push(e);
}

bool push_mouse_button(int window_x, int window_y, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = window_x;
  e.button.y = window_y;
  return push(e);
}

bool push_mouse_wheel(int notches_up) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches_up;
  e.wheel.preciseY = float(notches_up);
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return push(e);
}

bool push_finger(std::int64_t finger_id, double x, double y, FingerPhase phase) {
  SDL_Event e{};
  e.type = phase == FingerPhase::down ? SDL_FINGERDOWN : phase == FingerPhase::up ? SDL_FINGERUP : SDL_FINGERMOTION;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = finger_id;
  e.tfinger.x = float(x);
  e.tfinger.y = float(y);
  e.tfinger.pressure = phase == FingerPhase::up ? 0.0f : 1.0f;
  return push(e);
}

bool push_key(const std::string& name, bool down, bool repeat) {
  int code = key_code(name);
  if (code == 0) return false;
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = code;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
  return push(e);
}

bool push_text(const std::string& utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The terminator must fit as well: with SDL's 32-byte text field, 31 bytes pass and 32 are
  // refused rather than cut inside a character.
  if (utf8.size() >= sizeof(e.text.text)) return false;
  std::memcpy(e.text.text, utf8.c_str(), utf8.size() + 1);
  return push(e);
}

bool push_quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return push(e);
}

bool push_render_reset(bool device_reset) {
  SDL_Event e{};
  e.type = device_reset ? SDL_RENDER_DEVICE_RESET : SDL_RENDER_TARGETS_RESET;
  return push(e);
}

}  // namespace vpet::sdl
