// The SDL input as a step sees it, fed with events pushed on SDL's queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/key_names.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_events.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

using sdl::FingerPhase;

TEST(Letterbox, ViewFitsTheWindowKeepingItsAspect) {
  struct Case {
    double win_w, win_h, view_w, view_h;
    // For 1000 x 1000 the height sets the scale, 1000 / 1152. The width becomes 576 * 1000 / 1152
    // = 500, and the 500 left over is split into two bars of 250. For 1152 x 1000 the scale is 1
    // and the bars are (1000 - 576) / 2 = 212.
    double x, y, w, h;
  } cases[] = {
      {576, 1152, 576, 1152, 0, 0, 576, 1152},     // exact
      {1000, 1000, 576, 1152, 250, 0, 500, 1000},  // bars left and right
      {1152, 576, 1152, 576, 0, 0, 1152, 576},     // landscape exact
      {1152, 1000, 1152, 576, 0, 212, 1152, 576},  // bars above and below
      {288, 576, 576, 1152, 0, 0, 288, 576},       // smaller than the view
  };
  for (const Case& k : cases) {
    sdl::ViewFit f = sdl::fit_view(k.win_w, k.win_h, k.view_w, k.view_h);
    EXPECT_DOUBLE_EQ(f.x, k.x) << k.win_w << "x" << k.win_h;
    EXPECT_DOUBLE_EQ(f.y, k.y) << k.win_w << "x" << k.win_h;
    EXPECT_DOUBLE_EQ(f.w, k.w) << k.win_w << "x" << k.win_h;
    EXPECT_DOUBLE_EQ(f.h, k.h) << k.win_w << "x" << k.win_h;
  }
}

TEST(Letterbox, PointsOnTheBarsMapOutsideTheView) {
  sdl::ViewFit f = sdl::fit_view(1000, 1000, 576, 1152);
  // The view spans x 250 to 750 here, so 100 maps to about -173 and 900 to about 749. Points are
  // not clamped to the view, which lets a caller tell a click on a bar from one on the edge.
  sdl::ViewPoint left_bar = sdl::window_to_view(f, 100, 500);
  EXPECT_LT(left_bar.x, 0);
  sdl::ViewPoint right_bar = sdl::window_to_view(f, 900, 500);
  EXPECT_GT(right_bar.x, 576);
}

TEST(Letterbox, ZeroSizedWindowDoesNotDivideByZero) {
  // A window without size gives a scale of 0, and mapping a point back divides by the scale. The
  // test asks only for finite numbers, not for particular ones.
  sdl::ViewFit f = sdl::fit_view(0, 0, 576, 1152);
  sdl::ViewPoint p = sdl::window_to_view(f, 10, 20);
  EXPECT_TRUE(std::isfinite(p.x));
  EXPECT_TRUE(std::isfinite(p.y));
}

TEST(KeyNames, GameNamesRoundTripThroughSdlKeyCodes) {
  for (const char* name : {"a", "z", "1", "0", "backspace", "enter", "escape", "left", "right", "up", "down", "space",
                           "tab", "delete", "shift", "ctrl", "f1", "f12", "-"}) {
    // 0 stands for "no such key", so it is ruled out before the name is looked up again.
    int code = sdl::key_code(name);
    ASSERT_NE(code, 0) << name;
    EXPECT_EQ(sdl::key_name(code), name);
  }
  // Names are matched in lower case only, and the function keys run from f1 to f12.
  for (const char* unused : {"", "f0", "f13", "Shift", "A", "fx"}) EXPECT_EQ(sdl::key_code(unused), 0) << unused;
}

// Two key codes share one name, so going from code to name loses which side was pressed.
TEST(KeyNames, EitherShiftIsShiftAndEitherCtrlIsCtrl) {
  EXPECT_EQ(sdl::key_name(SDLK_LSHIFT), "shift");
  EXPECT_EQ(sdl::key_name(SDLK_RSHIFT), "shift");
  EXPECT_EQ(sdl::key_name(SDLK_LCTRL), "ctrl");
  EXPECT_EQ(sdl::key_name(SDLK_RCTRL), "ctrl");
}

// A 100 x 200 view in a window the test shapes.
class SdlPointer : public ::testing::Test {
 protected:
  SdlRig rig{100, 200};
  // Polls once after the resize, so that the next poll in a test sees only the events the test
  // pushed. That poll is a step of its own and uses up pressed and released flags.
  void window(int w, int h) {
    rig.platform().host().set_window_size(w, h);
    rig.poll();  // the resize events
  }
};

TEST_F(SdlPointer, MouseMapsBackThroughTheLetterbox) {
  struct Case {
    int win_w, win_h, mx, my;
    double vx, vy;
  } cases[] = {
      {400, 400, 100, 0, 0, 0},  // bars left and right: the view spans x 100..300
      {400, 400, 300, 400, 100, 200}, {400, 400, 200, 200, 50, 100},
      {400, 100, 200, 50, 50, 100},  // scale 0.5, view spans x 175..225
      {100, 200, 30, 40, 30, 40},    // the window is the view
  };
  for (const Case& k : cases) {
    window(k.win_w, k.win_h);
    ASSERT_TRUE(sdl::push_mouse_button(k.mx, k.my, true));
    InputState s = rig.poll();
    EXPECT_TRUE(s.touch[0].pressed);
    EXPECT_DOUBLE_EQ(s.touch[0].x, k.vx) << k.win_w << "x" << k.win_h << " at " << k.mx << "," << k.my;
    EXPECT_DOUBLE_EQ(s.touch[0].y, k.vy) << k.win_w << "x" << k.win_h << " at " << k.mx << "," << k.my;
    // Lets go and takes that step, so that the next case starts with a new press rather than a
    // button still held.
    sdl::push_mouse_button(k.mx, k.my, false);
    rig.poll();
  }
}

TEST_F(SdlPointer, MouseIsPressedHeldAndReleasedOnTheirSteps) {
  window(100, 200);
  sdl::push_mouse_button(10, 20, true);
  InputState down = rig.poll();
  EXPECT_TRUE(down.touch[0].pressed && down.touch[0].held && !down.touch[0].released);
  sdl::push_mouse_motion(30, 40);
  InputState drag = rig.poll();
  EXPECT_TRUE(!drag.touch[0].pressed && drag.touch[0].held);
  EXPECT_DOUBLE_EQ(drag.touch[0].x, 30);
  // The release carries its own position, which replaces the 30, 40 of the drag.
  sdl::push_mouse_button(50, 60, false);
  InputState up = rig.poll();
  EXPECT_TRUE(up.touch[0].released && !up.touch[0].held && !up.touch[0].pressed);
  InputState after = rig.poll();
  EXPECT_FALSE(after.touch[0].released);
  EXPECT_DOUBLE_EQ(after.touch[0].x, 50) << "the position is kept after release";
  EXPECT_DOUBLE_EQ(after.touch[0].y, 60);
}

TEST_F(SdlPointer, FingersAreTouchesOneToSixMappedLikeTheMouse) {
  window(400, 400);
  // Finger positions are fractions of the window: 0.5 * 400 = 200, which maps to (200 - 100) / 2 =
  // 50 across and 200 / 2 = 100 down. The finger ids are arbitrary; touches are given out in order
  // of arrival, so 77 gets touch 1 and 99 touch 2.
  sdl::push_finger(77, 0.5, 0.5, FingerPhase::down);
  sdl::push_finger(99, 0.25, 0.0, FingerPhase::down);
  InputState s = rig.poll();
  EXPECT_FALSE(s.touch[0].pressed) << "a finger event is not the mouse";
  EXPECT_TRUE(s.touch[1].pressed && s.touch[1].held);
  EXPECT_DOUBLE_EQ(s.touch[1].x, 50);
  EXPECT_DOUBLE_EQ(s.touch[1].y, 100);
  EXPECT_TRUE(s.touch[2].pressed);
  EXPECT_DOUBLE_EQ(s.touch[2].x, 0);
  EXPECT_DOUBLE_EQ(s.touch[2].y, 0);

  // The lift also moves the touch: 0.75 * 400 = 300 maps to x 100. Finger 99 keeps touch 2 and
  // does not slide down into the freed place.
  sdl::push_finger(77, 0.75, 1.0, FingerPhase::up);
  InputState up = rig.poll();
  EXPECT_TRUE(up.touch[1].released && !up.touch[1].held);
  EXPECT_DOUBLE_EQ(up.touch[1].x, 100);
  EXPECT_DOUBLE_EQ(up.touch[1].y, 200);
  EXPECT_TRUE(up.touch[2].held) << "the other finger stays down";
}

TEST_F(SdlPointer, FingersBeyondSixAreIgnored) {
  window(100, 200);
  // Touch 0 belongs to the mouse, so fingers 1 to 6 fill the other touches and 7 and 8 get none.
  for (int f = 0; f < 8; ++f) sdl::push_finger(f + 1, 0.5, 0.5, FingerPhase::down);
  InputState s = rig.poll();
  for (int t = 1; t < max_touches; ++t) EXPECT_TRUE(s.touch[std::size_t(t)].held) << t;
  // Lifting a finger without a touch must not release one that belongs to another finger.
  sdl::push_finger(8, 0.5, 0.5, FingerPhase::up);  // never had a slot
  InputState after = rig.poll();
  for (int t = 1; t < max_touches; ++t) EXPECT_TRUE(after.touch[std::size_t(t)].held) << t;
}

TEST(SdlWheel, OneNotchAStepAndTheRestDropped) {
  SdlRig rig;
  // The steps run in order on one rig, so a notch carried over would show in the next step. A
  // larger turn such as -3 is cut to -1. For {1, -1} the answer is 1, not the sum 0: the first
  // notch decides.
  struct Case {
    std::vector<int> pushed;
    int want;
  } steps[] = {
      {{1, 1, 1}, 1}, {{}, 0},  // the two extra notches are not carried over
      {{-1}, -1},     {{-3}, -1}, {{1, -1}, 1}, {{0}, 0},
  };
  for (const Case& k : steps) {
    for (int n : k.pushed) sdl::push_mouse_wheel(n);
    EXPECT_EQ(rig.poll().wheel, k.want);
  }
}

TEST(SdlKeys, PressedOnItsStepHeldUntilReleased) {
  SdlRig rig;
  sdl::push_key("a", true);
  sdl::push_key("f5", true);
  InputState s1 = rig.poll();
  EXPECT_TRUE(s1.key_pressed("a") && s1.key_held("a"));
  EXPECT_TRUE(s1.key_pressed("f5"));
  sdl::push_key("a", true, /*repeat=*/true);
  InputState s2 = rig.poll();
  EXPECT_FALSE(s2.key_pressed("a")) << "a key repeat is not a new press";
  EXPECT_TRUE(s2.key_held("a"));
  sdl::push_key("a", false);
  InputState s3 = rig.poll();
  EXPECT_FALSE(s3.key_held("a"));
  // No event for f5 was pushed since its press, so the held state lasts over steps until a release
  // comes.
  EXPECT_TRUE(s3.key_held("f5"));
}

// The record-reset key: Shift held while Delete is pressed.
TEST(SdlKeys, ShiftStaysHeldWhileDeleteIsPressed) {
  SdlRig rig;
  sdl::push_key("shift", true);
  EXPECT_TRUE(rig.poll().key_pressed("shift"));
  sdl::push_key("delete", true);
  InputState s = rig.poll();
  EXPECT_TRUE(s.key_held("shift"));
  // Shift went down a step earlier, so a key combination has to test it as held, not as pressed.
  EXPECT_FALSE(s.key_pressed("shift"));
  EXPECT_TRUE(s.key_pressed("delete"));
  sdl::push_key("shift", false);
  EXPECT_FALSE(rig.poll().key_held("shift"));
}

TEST(SdlKeys, TypedTextArrivesOnItsStepOnly) {
  SdlRig rig;
  sdl::push_text("h\xC3\xA9");
  // Two text events in one step are joined in the order they came.
  sdl::push_text("!");
  EXPECT_EQ(rig.poll().typed, "h\xC3\xA9!");
  EXPECT_EQ(rig.poll().typed, "");
}

TEST(SdlKeys, QuitStaysAsked) {
  SdlRig rig;
  EXPECT_FALSE(rig.poll().quit);
  sdl::push_quit();
  EXPECT_TRUE(rig.poll().quit);
  // No new quit event was pushed for this poll; the request is remembered, unlike typed text or
  // the wheel.
  EXPECT_TRUE(rig.poll().quit);
}

TEST(SdlTilt, NoAccelerometerMeansNoTilt) {
  SdlRig rig;
  EXPECT_FALSE(rig.poll().has_tilt);  // the offscreen machine has no sensors
}

}  // namespace
}  // namespace vpet::sdltest
