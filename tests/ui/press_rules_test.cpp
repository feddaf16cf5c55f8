// The press rules of the sprite buttons, step by step: which frame each
// button shows and which one fires, on a phone and on the desktop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound_bank.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "ui/buttons.h"
#include "ui/press.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

struct At {
  // The place is handed to the draw call as it stands. It also tells buttons apart, since a press
  // is remembered by the button's position.
  double x, y;
};

// One step: the pointer, the buttons drawn in this order, and per button
// the frame it shows and whether it fired ('1' or '0').
struct PressStep {
  TouchAt touch;
  std::vector<At> buttons;
  std::string desktop_frames;
  std::string phone_frames;  // "" when the same as the desktop's
  // Frames are written as one digit for each button, in drawing order: 0 at rest, 1 under the
  // pointer, 2 pressed. In these tables a phone shows 0 where the desktop shows 1 for a pointer
  // that merely rests or is held over a button, but it does show 1 on a release.
  std::string fired;
  double scrolled = 0;
};

struct PressCase {
  const char* name;
  // The steps run one after another in one game, so a press remembered in one step still counts in
  // the next.
  std::vector<PressStep> steps;
};

// Button A at (200, 200) spans (150, 180)-(250, 220); B lies below it.
const At A{200, 200}, B{200, 300}, origin{0, 0};
// Constants in one source file are set up from top to bottom, so the places and this list must
// stand above the table that copies them.
const std::vector<At> only_a{A};

// A press over a button stores that button's position, and a release fires the button drawn there
// if the position still matches. MovingButton shows it: pressed at (200, 200) and then drawn at
// (205, 200), it still lies under the pointer but shows frame 1 and does not fire. Firing clears
// the record, while a release outside leaves it. A cleared record must not pass for a button at
// (0, 0), which the origin cases check.
const PressCase press_cases[] = {
    {"PressAndReleaseOnOneButton",
     {{press_at(200, 200), only_a, "2", "", "0"},
      {hold_at(210, 205), only_a, "2", "", "0"},
      {release_at(210, 205), only_a, "1", "", "1"},
      // The record is cleared: a release over it again fires nothing.
      {release_at(210, 205), only_a, "1", "", "0"}}},
    {"HoverWithoutAPress",
     {{hover_at(200, 200), only_a, "1", "0", "0"}, {hover_at(400, 400), only_a, "0", "", "0"}}},
    {"SlideOffAndBack",
     {{press_at(200, 200), only_a, "2", "", "0"},
      {hold_at(300, 200), only_a, "0", "", "0"},
      {hold_at(249, 219), only_a, "2", "", "0"},
      {release_at(249, 219), only_a, "1", "", "1"}}},
    {"SlideOffReleaseOutsideThenPressElsewhereAndReleaseOver",
     {{press_at(200, 200), only_a, "2", "", "0"},
      {release_at(300, 200), only_a, "0", "", "0"},
      // The record still holds A: a press outside every button leaves it.
      {press_at(400, 400), only_a, "0", "", "0"},
      {hold_at(200, 200), only_a, "2", "", "0"},
      {release_at(200, 200), only_a, "1", "", "1"}}},
    {"PressThatBeganOnAnotherButton",
     {{press_at(200, 300), {A, B}, "02", "", "00"},
      {hold_at(200, 200), {A, B}, "10", "00", "00"},
      {release_at(200, 200), {A, B}, "10", "10", "00"}}},
    {"ScrolledList",
     {{press_at(200, 200), only_a, "2", "", "0"},
      {hold_at(200, 200), only_a, "1", "0", "0", 1},
      {release_at(200, 200), only_a, "1", "", "0", 1},
      // A press that begins while the list scrolls is not taken.
      {press_at(200, 200), only_a, "1", "0", "0", 1},
      // The next press works normally.
      {press_at(200, 200), only_a, "2", "", "0"},
      {release_at(200, 200), only_a, "1", "", "1"}}},
    {"PressBeganWhileScrollingIsNotTaken",
     {{press_at(200, 200), only_a, "1", "0", "0", 1},
      {hold_at(200, 200), only_a, "1", "0", "0"},
      {release_at(200, 200), only_a, "1", "", "0"}}},
    {"TwoButtonsAtOnePosition",
     {{press_at(200, 200), {A, A}, "22", "", "00"},
      {hold_at(200, 200), {A, A}, "22", "", "00"},
      // Only the one drawn first fires: firing clears the record.
      {release_at(200, 200), {A, A}, "11", "", "10"}}},
    {"MovingButton",
     {{press_at(200, 200), only_a, "2", "", "0"},
      {hold_at(200, 200), {{205, 200}}, "1", "0", "0"},
      {release_at(200, 200), {{205, 200}}, "1", "", "0"}}},
    {"ButtonAtTheOriginIsNotTakenForTheClearedRecord",
     {{press_at(400, 400), {origin}, "0", "", "0"},
      {hold_at(10, 10), {origin}, "1", "0", "0"},
      {release_at(10, 10), {origin}, "1", "", "0"}}},
    {"ButtonAtTheOriginAfterAnotherFired",
     {{press_at(200, 200), {A, origin}, "20", "", "00"},
      {release_at(200, 200), {A, origin}, "10", "", "10"},
      {hold_at(10, 10), {A, origin}, "01", "00", "00"},
      {release_at(10, 10), {A, origin}, "01", "", "00"}}},
    {"ButtonAtTheOriginPressedOnItself",
     {{press_at(10, 10), {origin}, "2", "", "0"}, {release_at(10, 10), {origin}, "1", "", "1"}}},
};

struct ProfileCase {
  // This points into the table above, which lives as long as the program, so the cases need no
  // copies.
  const PressCase* press;
  DeviceKind device;
};

class PressRules : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(PressRules, FramesAndFiringStepByStep) {
  const PressCase& pc = *GetParam().press;
  const bool phone = GetParam().device != DeviceKind::desktop;
  UiGame ui(GetParam().device);
  int fires = 0;
  for (std::size_t s = 0; s < pc.steps.size(); ++s) {
    const PressStep& step = pc.steps[s];
    // The scroll is set before the buttons are drawn because it decides whether they take or keep
    // a press: with 1, a press already held is dropped.
    ui.c().menu_scrolled = step.scrolled;
    ui.touch(step.touch);
    // Both strings start empty in each step, while the count of firings runs on through the whole
    // case.
    std::string fired, frames;
    for (const At& b : step.buttons) {
      // The buttons have no identity beyond position and art, so two drawn at the same place share
      // one press, and the first to fire uses it up.
      const bool f = draw_button_ext(ui.c(), ui.w(), b.x, b.y, spr_test_button, "", 0, 0, 0, 1);
      fired += f ? '1' : '0';
      fires += f;
    }
    // Sprites are read back in drawing order, and adding the frame to '0' gives one character
    // each, which holds for frames 0 to 9.
    for (const SpriteRecord& r : ui.sprites(spr_test_button)) frames += char('0' + r.frame);
    const std::string& want = phone && !step.phone_frames.empty() ? step.phone_frames : step.desktop_frames;
    EXPECT_EQ(frames, want) << "step " << s;
    EXPECT_EQ(fired, step.fired) << "step " << s;
  }
  // Every firing clicks, and nothing else does.
  EXPECT_EQ(ui.audio().count(sound_click1), fires);
  // The first check counts the clicks; this one counts the sounds of all kinds, so an additional
  // sound would fail even with the clicks right.
  EXPECT_EQ(int(ui.audio().played().size()), fires);
}

std::vector<ProfileCase> profile_cases() {
  std::vector<ProfileCase> out;
  // The loop takes each case by reference, so &p is the address of the table's element. With a
  // copy in p the pointers would dangle once the loop moved on.
  for (const PressCase& p : press_cases)
    for (DeviceKind d : {DeviceKind::desktop, DeviceKind::android, DeviceKind::ios}) out.push_back({&p, d});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, PressRules, ::testing::ValuesIn(profile_cases()), [](const auto& info) {
  // Each case runs on three devices, and test names within a suite must differ, so the device
  // becomes part of the name.
  const char* device = info.param.device == DeviceKind::desktop ? "desktop"
                       : info.param.device == DeviceKind::android ? "android"
                                                                  : "ios";
  return std::string(info.param.press->name) + "_" + device;
});

// --- The box: strictly inside the art's bounding box, placed by its origin.

struct EdgeCase {
  const char* name;
  double x, y;
  // FrameButNotBox lies within the art, whose top left corner is at (90, 90), but left of and
  // above its bounding box.
  bool inside;
};

class ButtonBoxEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ButtonBoxEdges, PressIsTakenOnlyStrictlyInsideTheBox) {
  // spr_test_inset at (100, 100): origin (10, 10), box columns 20..79 and
  // rows 5..34, so the button spans (110, 95)-(170, 125).
  UiGame ui;
  ui.touch(press_at(GetParam().x, GetParam().y));
  // The first draw only records the press, so its answer is not looked at; the second fires if the
  // same point was taken both times. An edge is outside although a hundredth of a unit further in
  // counts.
  draw_button_ext(ui.c(), ui.w(), 100, 100, spr_test_inset, "", 0, 0, 0, 1);
  ui.touch(release_at(GetParam().x, GetParam().y));
  // The box follows from the origin and the art's columns and rows: 100 - 10 + 20 = 110 on the
  // left and 100 - 10 + 79 + 1 = 170 on the right. The 1 is there because column 79 is itself part
  // of the box. The rows give 95 and 125 in the same way.
  EXPECT_EQ(draw_button_ext(ui.c(), ui.w(), 100, 100, spr_test_inset, "", 0, 0, 0, 1), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonBoxEdges,
                         ::testing::Values(EdgeCase{"LeftEdge", 110, 110, false},
                                           EdgeCase{"JustInsideLeft", 110.01, 110, true},
                                           EdgeCase{"RightEdge", 170, 110, false},
                                           EdgeCase{"JustInsideRight", 169.99, 110, true},
                                           EdgeCase{"TopEdge", 140, 95, false},
                                           EdgeCase{"JustInsideTop", 140, 95.01, true},
                                           EdgeCase{"BottomEdge", 140, 125, false},
                                           EdgeCase{"JustInsideBottom", 140, 124.99, true},
                                           EdgeCase{"FrameButNotBox", 95, 92, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sound, lock, label, icon and overlay

TEST(SpriteButton, ClickIsSilencedWithTheEffectsButItStillFires) {
  UiGame ui;
  ui.c().fx_volume_setting = 0;
  ui.touch(press_at(200, 200));
  draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1);
  ui.touch(release_at(200, 200));
  // The return value does not depend on the sound, so a muted game still acts on its buttons.
  EXPECT_TRUE(draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1));
  EXPECT_TRUE(ui.audio().played().empty());
}

TEST(SpriteButton, FiresAndClicksWhileTheLockRuns) {
  UiGame ui;
  ui.c().menu_changed_delay = 7;
  ui.touch(press_at(200, 200));
  draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1);
  ui.touch(release_at(200, 200));
  EXPECT_TRUE(draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1));
  EXPECT_EQ(ui.audio().count(sound_click1), 1);
  // The sprite button neither waits for the lock nor restarts it. The plain rectangle button
  // further down differs: it sets the lock to 10 when it fires.
  EXPECT_EQ(ui.c().menu_changed_delay, 7);
}

TEST(SpriteButton, RelativePointerIsTestedInTheButtonsOwnSpace) {
  // A button drawn on a panel at (300, 100) scrolled by 40: the screen
  // passes the pointer minus the origin plus the scroll.
  UiGame ui;
  ui.touch(press_at(500, 260));
  // In the panel's space the pointer is 500 - 300 = 200 across and 260 - 100 + 40 = 200 down,
  // right on the button.
  draw_button_ext_rel(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1, 500 - 300, 260 - 100 + 40);
  // The record is kept in the panel's space too: it holds 200 and 200, not the room pointer's 500
  // and 260.
  EXPECT_EQ(ui.c().button_pressed_x, 200);
  EXPECT_EQ(ui.c().button_pressed_y, 200);
  // The room pointer lies outside the button: the plain form misses it.
  ui.touch(release_at(500, 260));
  // A release that misses must leave the record alone, or the relative call after it could no
  // longer fire.
  EXPECT_FALSE(draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1));
  EXPECT_TRUE(
      draw_button_ext_rel(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1, 500 - 300, 260 - 100 + 40));
}

TEST(SpriteButton, LabelShadowIconAndOverlayInTheirOrder) {
  UiGame ui;
  // Half alpha and a yellow colour show what each part takes from the caller: the art takes the
  // alpha but stays white, the icon ignores the alpha, and the label takes both.
  ui.w().gfx.set_alpha(0.5);
  ui.w().gfx.set_colour(c_yellow);
  ui.touch(press_at(200, 200));
  draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button4, "Buy", spr_test_icon, 2, -30, 1.5);
  const auto& recs = ui.canvas().records();
  // The five records are the art, the icon, the label's shadow, the label and the overlay. Later
  // ones cover earlier ones, so their order is part of the look.
  ASSERT_EQ(recs.size(), 5u);
  // The art, pressed, at the caller's alpha.
  const auto& art = recs[0].as<SpriteCmd>();
  EXPECT_EQ(art.sheet, spr_test_button4);
  EXPECT_EQ(art.frame, 2);
  EXPECT_EQ(art.alpha, 0.5);
  EXPECT_EQ(art.colour, c_white);
  // The icon, untinted and opaque, at the offset and scale.
  const auto& icon = recs[1].as<SpriteCmd>();
  EXPECT_EQ(icon.sheet, spr_test_icon);
  EXPECT_EQ(icon.frame, 2);
  // The offset of -30 applies across only, and the press does not move the icon: it stays at 170
  // and 200 while the label shifts.
  EXPECT_EQ(icon.x, 170);
  EXPECT_EQ(icon.y, 200);
  EXPECT_EQ(icon.xscale, 1.5);
  EXPECT_EQ(icon.yscale, 1.5);
  EXPECT_EQ(icon.alpha, 1);
  // The shadow is white under a coloured label; both moved 2 while pressed.
  const auto& shadow = recs[2].as<TextCmd>();
  const auto& text = recs[3].as<TextCmd>();
  EXPECT_EQ(shadow.colour, c_white);
  // The shadow lies 1 beyond the label on both axes, so a pressed button has it at 200 + 2 + 1.
  EXPECT_EQ(shadow.x, 203);
  EXPECT_EQ(shadow.y, 203);
  EXPECT_EQ(text.colour, c_yellow);
  EXPECT_EQ(text.x, 202);
  EXPECT_EQ(text.y, 202);
  EXPECT_EQ(text.halign, HAlign::center);
  EXPECT_EQ(text.valign, VAlign::middle);
  EXPECT_EQ(text.alpha, 0.5);
  // The fourth frame over it all.
  const auto& over = recs[4].as<SpriteCmd>();
  EXPECT_EQ(over.sheet, spr_test_button4);
  EXPECT_EQ(over.frame, 3);
  // Colour kept, alignment back to left and top.
  EXPECT_EQ(ui.w().gfx.colour(), c_yellow);
  EXPECT_EQ(ui.w().gfx.halign(), HAlign::left);
  EXPECT_EQ(ui.w().gfx.valign(), VAlign::top);
}

TEST(SpriteButton, WhiteLabelGetsABlackShadowAndNoIconBelowOne) {
  UiGame ui;
  ui.touch(hover_at(600, 600));
  // An icon value of 0 means none, whatever frame and offset follow it.
  draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "Go", 0, 5, 0, 1);
  const auto texts = ui.canvas().texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, c_black);
  // Without a press the label sits at the button's own 200 and the shadow just 1 beyond it.
  EXPECT_EQ(texts[0].x, 201);
  EXPECT_EQ(texts[1].colour, c_white);
  EXPECT_EQ(texts[1].x, 200);
  // The single sprite is the art itself: there is no icon, and this sheet gets no overlay, unlike
  // spr_test_button4 above.
  EXPECT_EQ(ui.sprites().size(), 1u);
}

// --- The switch

TEST(Switch, ShowsItsValueAndTurnsOverWhenItFires) {
  UiGame ui;
  const double values[] = {0, 1};
  for (double v : values) {
    ui.touch(press_at(200, 200));
    // The press alone does not turn the switch over; the value comes back as it was given.
    EXPECT_EQ(draw_switch(ui.c(), ui.w(), 200, 200, spr_test_button, spr_test_button4, v), v);
    ASSERT_FALSE(ui.sprites().empty());
    // The value picks the art: the first sheet for 0 and the second for 1.
    EXPECT_EQ(ui.sprites()[0].sheet, v ? spr_test_button4 : spr_test_button);
    ui.touch(release_at(200, 200));
    // The release returns the opposite value, 1 for 0 and 0 for 1. The caller has to keep that
    // result, since the value is passed in afresh with each call.
    EXPECT_EQ(draw_switch(ui.c(), ui.w(), 200, 200, spr_test_button, spr_test_button4, v), 1 - v);
  }
  ui.touch(release_at(200, 200));
  // The record was used up by the last firing, so another release over the switch returns the 1 it
  // was given.
  EXPECT_EQ(draw_switch(ui.c(), ui.w(), 200, 200, spr_test_button, spr_test_button4, 1), 1);
}

// --- Rectangle buttons

struct RectStep {
  TouchAt touch;
  // The lock is written anew before each step, so a step says what the lock is and not how it runs
  // down; lock_after is what the draw call leaves behind.
  double lock;
  bool pressed_look, hovered, fired;
  double lock_after;
};

struct RectCase {
  const char* name;
  // The two kinds treat the lock differently. The plain one hides its pressed look until the lock
  // is 0 and sets it to 10 on firing; the relative one does neither. Both fire on a release
  // inside, wherever the press began, for they do not ask for a matching press as the sprite
  // buttons do.
  bool simple;  // draw_button_simple, else draw_button_simple_rel
  std::vector<RectStep> steps;
};

// The button spans (100, 100)-(200, 150).
const RectCase rect_cases[] = {
    {"SimpleFiresOnAReleaseWhosePressBeganElsewhere",
     true,
     {{press_at(400, 400), 0, false, false, false, 0}, {release_at(150, 120), 0, false, true, true, 10}}},
    {"SimplePressedLookWaitsForTheLock",
     true,
     {{press_at(150, 120), 3, false, true, false, 3}, {hold_at(150, 120), 0, true, true, false, 0}}},
    {"SimpleFiresWhileTheLockRunsAndRestartsIt",
     true,
     {{press_at(150, 120), 4, false, true, false, 4}, {release_at(150, 120), 4, false, true, true, 10}}},
    {"SimpleEdgeIsOutside",
     true,
     {{release_at(100, 120), 0, false, false, false, 0}, {release_at(150, 150), 0, false, false, false, 0}}},
    {"RelativeShowsItsPressedLookWhateverTheLock",
     false,
     {{press_at(150, 120), 5, true, true, false, 5}, {release_at(150, 120), 5, false, true, true, 5}}},
    {"RelativeFiresOnAReleaseWhosePressBeganElsewhere",
     false,
     {{press_at(0, 0), 0, false, false, false, 0}, {release_at(199, 149), 0, false, true, true, 0}}},
};

class RectButtons : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectButtons, LookFiringAndLock) {
  const RectCase& rc = GetParam();
  UiGame ui;
  for (std::size_t s = 0; s < rc.steps.size(); ++s) {
    const RectStep& st = rc.steps[s];
    ui.c().menu_changed_delay = st.lock;
    ui.touch(st.touch);
    // The relative form is given the same pointer as the touch, so both kinds are tested at the
    // same points. Its last argument, 0.9, is the fill's alpha under the pointer.
    const bool fired = rc.simple ? draw_button_simple(ui.c(), ui.w(), 100, 100, 200, 150, "OK", c_orange)
                                 : draw_button_simple_rel(ui.c(), ui.w(), 100, 100, 200, 150, "OK", c_orange,
                                                          st.touch.x, st.touch.y, 0.9);
    EXPECT_EQ(fired, st.fired) << "step " << s;
    EXPECT_EQ(ui.c().menu_changed_delay, st.lock_after) << "step " << s;
    std::vector<RectCmd> rects;
    for (const auto& r : ui.canvas().records())
      if (r.kind == DrawKind::rect) rects.push_back(r.as<RectCmd>());
    // The outline is a second rectangle that exists only under the pointer; at rest there is just
    // the fill.
    ASSERT_EQ(rects.size(), st.hovered ? 2u : 1u) << "step " << s;
    EXPECT_EQ(rects[0].c1, st.pressed_look ? c_black : c_grey) << "step " << s;
    EXPECT_FALSE(rects[0].outline);
    // The plain button has fixed alphas of 0.8 and 0.6. The relative one halves the alpha it was
    // given when the pointer is elsewhere: 0.9 becomes 0.45.
    const double fill = rc.simple ? (st.hovered ? 0.8 : 0.6) : (st.hovered ? 0.9 : 0.45);
    EXPECT_EQ(rects[0].alpha, fill) << "step " << s;
    if (st.hovered) {
      EXPECT_TRUE(rects[1].outline);
      EXPECT_EQ(rects[1].c1, c_orange);
      // The plain button's outline shares the alpha of its fill, while the relative one's is
      // opaque.
      EXPECT_EQ(rects[1].alpha, rc.simple ? fill : 1.0);
    }
    // The label over its shadow, moved while pressed.
    const auto texts = ui.canvas().texts();
    ASSERT_EQ(texts.size(), 2u);
    const double d = st.pressed_look ? 2 : 0;
    // The label is centred at ((100 + 200) / 2, (100 + 150) / 2) = (150, 125), and its shadow lies
    // 1 further on both axes. The pressed look adds 2 to each.
    EXPECT_EQ(texts[0].x, 151 + d);
    EXPECT_EQ(texts[0].y, 126 + d);
    // The caller draws in white: the plain button writes black on white,
    // the relative one white on black.
    EXPECT_EQ(texts[0].colour, rc.simple ? c_white : c_black);
    EXPECT_EQ(texts[1].colour, rc.simple ? c_black : c_white);
  }
  // Several of these cases fire, yet no sound is played: unlike the sprite buttons, rectangle
  // buttons leave any click to their caller.
  EXPECT_TRUE(ui.audio().played().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RectButtons, ::testing::ValuesIn(rect_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RectButtons, LabelColoursAndAlignmentLeftBehind) {
  UiGame ui;
  ui.touch(hover_at(0, 0));
  ui.w().gfx.set_colour(c_white);
  draw_button_simple(ui.c(), ui.w(), 100, 100, 200, 150, "A", c_red);
  auto texts = ui.canvas().texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, c_white);  // a white caller: white shadow, black text
  EXPECT_EQ(texts[1].colour, c_black);
  EXPECT_EQ(ui.w().gfx.colour(), c_white);
  EXPECT_EQ(ui.w().gfx.halign(), HAlign::left);
  EXPECT_EQ(ui.w().gfx.valign(), VAlign::top);

  // The new touch clears the texts of the first button, so the list read next holds just the
  // second one's two.
  ui.touch(hover_at(0, 0));
  ui.w().gfx.set_colour(c_black);
  draw_button_simple_rel(ui.c(), ui.w(), 100, 100, 200, 150, "A", c_red, 0, 0, 1);
  texts = ui.canvas().texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].colour, c_white);  // a black caller: white shadow, black text
  EXPECT_EQ(texts[1].colour, c_black);
  EXPECT_EQ(ui.w().gfx.colour(), c_black);
  EXPECT_EQ(ui.w().gfx.halign(), HAlign::left);
  // The relative button leaves the vertical alignment at middle, while the plain one puts it back
  // to top. Code that draws text after a relative button has to set the alignment it needs.
  EXPECT_EQ(ui.w().gfx.valign(), VAlign::middle);
}

}  // namespace
}  // namespace vpet::uitest
