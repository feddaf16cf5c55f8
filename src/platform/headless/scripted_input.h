#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/input.h"

namespace vpet {

// One input event of a script.
struct InputEvent {
  enum class Type {
    press,     // a touch goes down at (x, y)
    release,   // a touch goes up at (x, y)
    move,      // a touch (held or not) moves to (x, y)
    key_down,  // pressed this step, held until its key_up
    key_up,
    key_tap,  // pressed this step and held for this one step only
    text,     // typed text
    wheel,    // notches, + up
    tilt,     // gravity (x, y, z) in g
    quit,
  };
  Type type = Type::press;
  int touch = 0;
  double x = 0, y = 0, z = 0;
  Key key;
  std::string text;
  int notches = 0;

  // A press, release or move of touch `touch` at (x, y).
  static InputEvent at(Type t, double x, double y, int touch = 0) {
    InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.touch = touch;
    return e;
  }
};

// Input for headless runs: events queued by step, step 0 being the first
// poll. Each poll starts from the held state of the step before, clears
// every pressed/released flag, the wheel and the typed text, then applies
// that step's events in the order they were queued.
class ScriptedInput : public InputSource {
 public:
  void poll(InputState& into) override;

  // Queues an event for step `step`; a step already polled is refused with a log line.
  void add(std::int64_t step, InputEvent e);
  void load(const std::vector<std::pair<std::int64_t, InputEvent>>& events);

  // Shorthands, all for the next step to be polled.
  void press(double x, double y, int touch = 0);
  void release(double x, double y, int touch = 0);
  void move(double x, double y, int touch = 0);
  void key_press(const Key& k);  // held until key_release
  void key_release(const Key& k);
  void key_tap(const Key& k);  // pressed and held for one step
  void text(const std::string& s);
  void wheel(int notches);
  void tilt(double x, double y, double z);
  void quit();

  // A press at (x, y) on the next step and its release on the step after.
  void tap(double x, double y, int touch = 0);

  std::int64_t next_step() const { return polled_; }
  // Whether events remain queued.
  bool pending() const { return !queue_.empty(); }
  const InputState& state() const { return state_; }

 private:
  void apply(const InputEvent& e);

  std::map<std::int64_t, std::vector<InputEvent>> queue_;
  std::int64_t polled_ = 0;
  InputState state_;
  std::vector<Key> tapped_;  // released at the start of the next poll
};

}  // namespace vpet
