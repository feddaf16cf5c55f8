/*
 * Turns SDL's event queue into one InputState a step. A poll clears the press and release marks,
 * drains the queue and then replaces the caller's state with the result. Touches, held keys and
 * the quit flag live in Impl and carry over between polls, while pressed keys, typed text, the
 * wheel and the tilt start afresh. Pointer positions pass through the window's letterbox, so they
 * follow the current window and view sizes.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <array>

#include "platform/log.h"
#include "platform/sdl/key_names.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_canvas.h"

namespace vpet {
namespace {

// Text typed in one step is a few characters; anything past this is a
// stuck key or a flood and is dropped.
constexpr std::size_t max_typed_per_step = 1024;

}  // namespace

struct SdlInput::Impl {
  SDL_Window* window;
  SdlCanvas& canvas;
  std::array<Touch, max_touches> touch{};
  // Which SDL finger holds each touch slot; slot 0 is the mouse.
  std::array<SDL_FingerID, max_touches> finger{};
  std::array<bool, max_touches> finger_used{};
  std::set<Key> held;
  // Stays true once set, so later polls keep reporting the quit.
  bool quit = false;
  bool sensors = false;
  SDL_Sensor* accel = nullptr;

  Impl(SDL_Window* w, SdlCanvas& c) : window(w), canvas(c) {}

  // Without a window, or with one of zero size, the view's own size stands in for it.
  sdl::ViewPoint to_view(double wx, double wy) const {
    int ww = 0, wh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0) ww = canvas.view_width(), wh = canvas.view_height();
    return sdl::window_to_view(sdl::fit_view(ww, wh, canvas.view_width(), canvas.view_height()), wx, wy);
  }
  // SDL gives fingers as fractions of the window, so they are scaled to window units first: 0.5
  // across an 800-wide window is 400.
  sdl::ViewPoint finger_to_view(float nx, float ny) const {
    int ww = 0, wh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    if (ww <= 0 || wh <= 0) ww = canvas.view_width(), wh = canvas.view_height();
    return sdl::window_to_view(sdl::fit_view(ww, wh, canvas.view_width(), canvas.view_height()), double(nx) * ww,
                               double(ny) * wh);
  }

  int slot_of(SDL_FingerID id) const {
    for (int i = 1; i < max_touches; ++i)
      if (finger_used[std::size_t(i)] && finger[std::size_t(i)] == id) return i;
    return -1;
  }
  // A slot released this step stays free until the next, so its release is
  // seen before another finger takes it.
  int take_slot(SDL_FingerID id) {
    for (int i = 1; i < max_touches; ++i) {
      auto k = std::size_t(i);
      if (!finger_used[k] && !touch[k].released) {
        finger_used[k] = true;
        finger[k] = id;
        return i;
      }
    }
    return -1;
  }

  static void place(Touch& t, sdl::ViewPoint p) {
    t.x = p.x;
    t.y = p.y;
  }

  // Tries accelerometers in SDL's order and keeps the first that opens; one that fails to open is
  // passed over. With none, accel stays null and poll skips the tilt.
  void open_accelerometer() {
    sensors = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (!sensors) return;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      accel = SDL_SensorOpen(i);
      if (accel) return;
    }
  }
};

SdlInput::SdlInput(SDL_Window* window, SdlCanvas& canvas) : p_(std::make_unique<Impl>(window, canvas)) {
  p_->open_accelerometer();
}

SdlInput::~SdlInput() {
  // The sensor is closed before its subsystem, which is quit only if this object's own start of it
  // succeeded.
  if (p_->accel) SDL_SensorClose(p_->accel);
  if (p_->sensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void SdlInput::poll(InputState& into) {
  Impl& p = *p_;
  for (Touch& t : p.touch) t.pressed = t.released = false;
  InputState s;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        p.quit = true;
        break;
      case SDL_MOUSEMOTION:
        Impl::place(p.touch[0], p.to_view(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.button != SDL_BUTTON_LEFT) break;
        // A click that starts and ends within one poll leaves both pressed and released set with
        // held false, so it is not lost.
        Touch& t = p.touch[0];
        Impl::place(t, p.to_view(e.button.x, e.button.y));
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        (down ? t.pressed : t.released) = true;
        t.held = down;
        break;
      }
      case SDL_MOUSEWHEEL: {
        if (s.wheel != 0) break;  // one notch a step; the rest of this step's turn is dropped
        // A flipped wheel reports the opposite sign: y = 3 gives 1 normally and -1 when flipped. A
        // purely sideways turn has y = 0 and leaves room for a later notch.
        int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        s.wheel = y > 0 ? 1 : y < 0 ? -1 : 0;
        break;
      }
      case SDL_FINGERDOWN: {
        int slot = p.slot_of(e.tfinger.fingerId);
        if (slot < 0) slot = p.take_slot(e.tfinger.fingerId);
        if (slot < 0) break;  // more fingers than the game follows
        Touch& t = p.touch[std::size_t(slot)];
        Impl::place(t, p.finger_to_view(e.tfinger.x, e.tfinger.y));
        t.pressed = t.held = true;
        break;
      }
      case SDL_FINGERMOTION: {
        int slot = p.slot_of(e.tfinger.fingerId);
        if (slot >= 0) Impl::place(p.touch[std::size_t(slot)], p.finger_to_view(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        int slot = p.slot_of(e.tfinger.fingerId);
        if (slot < 0) break;
        Touch& t = p.touch[std::size_t(slot)];
        Impl::place(t, p.finger_to_view(e.tfinger.x, e.tfinger.y));
        t.released = true;
        t.held = false;
        p.finger_used[std::size_t(slot)] = false;
        break;
      }
      case SDL_KEYDOWN: {
        Key k = sdl::key_name(e.key.keysym.sym);
        if (k.empty()) break;
        // Auto-repeat does not count as a new press, but it still marks the key held, which
        // restores a key cleared by a focus loss.
        if (!e.key.repeat) s.pressed.insert(k);
        p.held.insert(k);
        break;
      }
      case SDL_KEYUP:
        p.held.erase(sdl::key_name(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT: {
        std::size_t n = SDL_strlen(e.text.text);
        // An event that would pass the limit is dropped whole, so no character is split: at 1020
        // bytes, 4 more fit and 5 do not.
        if (s.typed.size() + n <= max_typed_per_step) s.typed.append(e.text.text, n);
        break;
      }
      case SDL_WINDOWEVENT:
        // Keys released while another window has the focus never report it.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) p.held.clear();
        break;
      case SDL_RENDER_TARGETS_RESET:
        p.canvas.render_targets_reset(false);
        break;
      case SDL_RENDER_DEVICE_RESET:
        p.canvas.render_targets_reset(true);
        break;
      default:
        break;
    }
  }
  s.touch = p.touch;
  s.held = p.held;
  s.quit = p.quit;
  if (p.accel) {
    float g[3] = {0, 0, 0};
    // SDL reports acceleration in metres per second squared, so dividing by standard gravity gives
    // g: 9.80665 becomes 1. A failed read leaves the tilt unset.
    if (SDL_SensorGetData(p.accel, g, 3) == 0) {
      s.has_tilt = true;
      s.tilt_x = double(g[0]) / SDL_STANDARD_GRAVITY;
      s.tilt_y = double(g[1]) / SDL_STANDARD_GRAVITY;
      s.tilt_z = double(g[2]) / SDL_STANDARD_GRAVITY;
    }
  }
  into = std::move(s);
}

}  // namespace vpet
