/*
 * Checks how scripted events become the state that a poll returns, one step per poll, the first
 * poll being step 0. The tests queue events, through add for a numbered step or through calls such
 * as press and tap for the coming one, then poll and compare. An event has to be queued before its
 * step is polled, since a step already polled is gone. Flags for a change last one step, while
 * held touches and keys, touch positions and tilt carry over to later polls.
 */
#include "platform/headless/scripted_input.h"

#include <gtest/gtest.h>

#include "support/log_capture.h"

namespace vpet {
namespace {

// Polls one step and returns its state.
InputState step(ScriptedInput& in) {
  // Each poll fills a fresh state, so whatever carries over between steps has to be kept by the
  // ScriptedInput, not by the caller.
  InputState s;
  in.poll(s);
  return s;
}

TEST(ScriptedInput, PressAndReleaseFlagsLastOnlyTheirStep) {
  ScriptedInput in;
  in.add(1, InputEvent::at(InputEvent::Type::press, 10, 20, 0));
  in.add(3, InputEvent::at(InputEvent::Type::move, 15, 25, 0));
  in.add(4, InputEvent::at(InputEvent::Type::release, 16, 26, 0));

  struct Want {
    bool held, pressed, released;
    double x, y;
  };
  // Row i is the state of step i. Rows 2 and 5 have no event of their own and show what carries
  // over from the row before.
  const Want want[] = {{false, false, false, 0, 0},  {true, true, false, 10, 20},  {true, false, false, 10, 20},
                       {true, false, false, 15, 25}, {false, false, true, 16, 26}, {false, false, false, 16, 26}};
  for (int i = 0; i < 6; ++i) {
    InputState s = step(in);
    const Touch& t = s.touch[0];
    EXPECT_EQ(t.held, want[i].held) << "step " << i;
    EXPECT_EQ(t.pressed, want[i].pressed) << "step " << i;
    EXPECT_EQ(t.released, want[i].released) << "step " << i;
    EXPECT_EQ(t.x, want[i].x) << "step " << i;  // the position stays after the release
    EXPECT_EQ(t.y, want[i].y) << "step " << i;
  }
  EXPECT_FALSE(in.pending());
}

TEST(ScriptedInput, TouchesAreIndependent) {
  ScriptedInput in;
  in.press(1, 1, 0);
  in.press(2, 2, 3);
  InputState s = step(in);
  EXPECT_TRUE(s.touch[0].pressed && s.touch[3].pressed);
  in.release(2, 2, 3);
  s = step(in);
  EXPECT_TRUE(s.touch[0].held);
  EXPECT_FALSE(s.touch[3].held);
  EXPECT_TRUE(s.touch[3].released);
}

TEST(ScriptedInput, PressAndReleaseInOneStepShowBothFlags) {
  ScriptedInput in;
  in.press(5, 5);
  in.release(5, 5);
  InputState s = step(in);
  EXPECT_TRUE(s.touch[0].pressed);
  EXPECT_TRUE(s.touch[0].released);
  EXPECT_FALSE(s.touch[0].held);
}

TEST(ScriptedInput, TapPressesNowAndReleasesOnTheNextStep) {
  ScriptedInput in;
  in.tap(7, 8);
  InputState a = step(in);
  InputState b = step(in);
  EXPECT_TRUE(a.touch[0].pressed && a.touch[0].held);
  EXPECT_TRUE(b.touch[0].released && !b.touch[0].held);
}

TEST(ScriptedInput, HeldKeyIsPressedOnceAndHeldUntilReleased) {
  ScriptedInput in;
  in.key_press("left");
  InputState s = step(in);
  EXPECT_TRUE(s.key_pressed("left"));
  EXPECT_TRUE(s.key_held("left"));
  s = step(in);
  EXPECT_FALSE(s.key_pressed("left"));
  EXPECT_TRUE(s.key_held("left"));
  in.key_release("left");
  s = step(in);
  EXPECT_FALSE(s.key_held("left"));
}

TEST(ScriptedInput, TappedKeyIsHeldForOneStepOnly) {
  ScriptedInput in;
  in.key_tap("backspace");
  InputState s = step(in);
  EXPECT_TRUE(s.key_pressed("backspace"));
  EXPECT_TRUE(s.key_held("backspace"));
  s = step(in);
  EXPECT_FALSE(s.key_pressed("backspace"));
  EXPECT_FALSE(s.key_held("backspace"));
}

TEST(ScriptedInput, WheelTextAndQuitAreForTheirStep) {
  ScriptedInput in;
  // Three notches show as 1 and the other two are dropped: were they kept for later steps, the
  // wheel(-1) below could not come out as -1.
  in.wheel(3);
  in.text("ab");
  in.text("c");
  InputState s = step(in);
  EXPECT_EQ(s.wheel, 1);  // one notch a step
  EXPECT_EQ(s.typed, "abc");
  in.wheel(-1);
  s = step(in);
  EXPECT_EQ(s.wheel, -1);
  EXPECT_EQ(s.typed, "");
  s = step(in);
  EXPECT_EQ(s.wheel, 0);
  EXPECT_FALSE(s.quit);
}

TEST(ScriptedInput, TiltStaysUntilChanged) {
  ScriptedInput in;
  EXPECT_FALSE(step(in).has_tilt);
  in.tilt(0.1, -0.5, -0.8);
  // This poll takes the tilt event. The next has no event, so its values can come only from the
  // tilt that was kept.
  step(in);
  InputState s = step(in);
  EXPECT_TRUE(s.has_tilt);
  EXPECT_EQ(s.tilt_y, -0.5);
  EXPECT_EQ(s.tilt_z, -0.8);
}

TEST(ScriptedInput, EventsForPastStepsOrMissingTouchesAreDropped) {
  LogCapture log;
  ScriptedInput in;
  // These polls use up steps 0 and 1. The event for step 1 below is therefore late, while those
  // for step 2 are in time and fail on their touch index, which must lie in 0..max_touches - 1.
  step(in);
  step(in);
  in.add(1, InputEvent::at(InputEvent::Type::press, 1, 1, 0));
  in.add(2, InputEvent::at(InputEvent::Type::press, 1, 1, max_touches));
  in.add(2, InputEvent::at(InputEvent::Type::press, 1, 1, -1));
  EXPECT_FALSE(in.pending());
  EXPECT_EQ(log.lines().size(), 3u);
  InputState s = step(in);
  for (const Touch& t : s.touch) EXPECT_FALSE(t.pressed);
}

}  // namespace
}  // namespace vpet
