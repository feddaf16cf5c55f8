/*
 * Queues input events under step numbers and replays them, one step per poll. The shorthands all
 * go through add, which drops what apply could not handle, and they file events from polled_ on,
 * the number of the next poll. poll wipes the one-step flags, applies that step's events to state_
 * and copies the result out, so held touches and keys carry over between steps.
 */
#include "platform/headless/scripted_input.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace vpet {

namespace {
InputEvent key_event(InputEvent::Type t, const Key& k) {
  InputEvent e;
  e.type = t;
  e.key = k;
  return e;
}
bool uses_touch(InputEvent::Type t) {
  return t == InputEvent::Type::press || t == InputEvent::Type::release || t == InputEvent::Type::move;
}
}  // namespace

void ScriptedInput::add(std::int64_t step, InputEvent e) {
  // An event for step polled_ itself is still in time: after three polls, step 2 is refused and
  // step 3 accepted.
  if (step < polled_) {
    log_line("input: an event for step " + std::to_string(step) + " came after that step was polled; it is dropped");
    return;
  }
  // apply indexes state_.touch with this number unchecked, so the range has to be enforced here.
  // Other kinds of event ignore the touch number.
  if (uses_touch(e.type) && (e.touch < 0 || e.touch >= max_touches)) {
    log_line("input: touch " + std::to_string(e.touch) + " is out of range; the event is dropped");
    return;
  }
  if (uses_touch(e.type) && (!std::isfinite(e.x) || !std::isfinite(e.y))) {
    log_line("input: a touch position is not a finite number; the event is dropped");
    return;
  }
  queue_[step].push_back(std::move(e));
}

void ScriptedInput::load(const std::vector<std::pair<std::int64_t, InputEvent>>& events) {
  for (const auto& [step, e] : events) add(step, e);
}

void ScriptedInput::press(double x, double y, int touch) {
  add(polled_, InputEvent::at(InputEvent::Type::press, x, y, touch));
}
void ScriptedInput::release(double x, double y, int touch) {
  add(polled_, InputEvent::at(InputEvent::Type::release, x, y, touch));
}
void ScriptedInput::move(double x, double y, int touch) {
  add(polled_, InputEvent::at(InputEvent::Type::move, x, y, touch));
}
void ScriptedInput::key_press(const Key& k) { add(polled_, key_event(InputEvent::Type::key_down, k)); }
void ScriptedInput::key_release(const Key& k) { add(polled_, key_event(InputEvent::Type::key_up, k)); }
void ScriptedInput::key_tap(const Key& k) { add(polled_, key_event(InputEvent::Type::key_tap, k)); }

void ScriptedInput::text(const std::string& s) {
  InputEvent e;
  e.type = InputEvent::Type::text;
  e.text = s;
  add(polled_, std::move(e));
}

void ScriptedInput::wheel(int notches) {
  InputEvent e;
  e.type = InputEvent::Type::wheel;
  e.notches = notches;
  add(polled_, e);
}

void ScriptedInput::tilt(double x, double y, double z) {
  InputEvent e;
  e.type = InputEvent::Type::tilt;
  e.x = x;
  e.y = y;
  e.z = z;
  add(polled_, e);
}

void ScriptedInput::quit() {
  InputEvent e;
  e.type = InputEvent::Type::quit;
  add(polled_, e);
}

void ScriptedInput::tap(double x, double y, int touch) {
  add(polled_, InputEvent::at(InputEvent::Type::press, x, y, touch));
  // The release waits a step so that one poll shows the touch held; within a single step, held
  // would already be false when the state is copied out.
  add(polled_ + 1, InputEvent::at(InputEvent::Type::release, x, y, touch));
}

void ScriptedInput::apply(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::press: {
      Touch& t = state_.touch[std::size_t(e.touch)];
      t.held = true;
      t.pressed = true;
      t.x = e.x;
      t.y = e.y;
      break;
    }
    case T::release: {
      Touch& t = state_.touch[std::size_t(e.touch)];
      t.held = false;
      // pressed is left alone, so a press and release in one step show both flags with held false.
      t.released = true;
      t.x = e.x;
      t.y = e.y;
      break;
    }
    case T::move: {
      Touch& t = state_.touch[std::size_t(e.touch)];
      t.x = e.x;
      t.y = e.y;
      break;
    }
    case T::key_down:
      state_.held.insert(e.key);
      state_.pressed.insert(e.key);
      // A key_down after a tap in the same step turns it into a hold; left in tapped_, the key
      // would be released at the next poll.
      tapped_.erase(std::remove(tapped_.begin(), tapped_.end(), e.key), tapped_.end());
      break;
    case T::key_up:
      state_.held.erase(e.key);
      break;
    case T::key_tap:
      state_.held.insert(e.key);
      state_.pressed.insert(e.key);
      tapped_.push_back(e.key);
      break;
    case T::text:
      state_.typed += e.text;
      break;
    // Clamping after each event makes the order matter: 3 then -1 ends at 0, not 1.
    case T::wheel:
      // One notch a step, as the window delivers it.
      state_.wheel = std::clamp(state_.wheel + e.notches, -1, 1);
      break;
    case T::tilt:
      state_.has_tilt = true;
      state_.tilt_x = e.x;
      state_.tilt_y = e.y;
      state_.tilt_z = e.z;
      break;
    case T::quit:
      state_.quit = true;
      break;
  }
}

void ScriptedInput::poll(InputState& into) {
  for (Touch& t : state_.touch) t.pressed = t.released = false;
  state_.pressed.clear();
  state_.typed.clear();
  state_.wheel = 0;
  // Taps end before the new events are applied, so a key tapped again on this step is held for it.
  for (const Key& k : tapped_) state_.held.erase(k);
  tapped_.clear();

  auto it = queue_.find(polled_);
  if (it != queue_.end()) {
    for (const InputEvent& e : it->second) apply(e);
    queue_.erase(it);
  }
  ++polled_;
  into = state_;
}

}  // namespace vpet
