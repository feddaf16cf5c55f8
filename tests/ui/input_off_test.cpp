// What is drawn inside an input-off scope draws but takes no pointer.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "support/log_capture.h"
#include "ui/buttons.h"
#include "ui/press.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

bool sprite_button(UiGame& ui) { return draw_button_ext(ui.c(), ui.w(), 200, 200, spr_test_button, "", 0, 0, 0, 1); }
bool rect_button(UiGame& ui) { return draw_button_simple(ui.c(), ui.w(), 100, 100, 300, 300, "", c_white); }

TEST(InputOff, ButtonsInsideDrawButNeverFireNorRecordAPress) {
  UiGame ui;
  // A press recorded before, on another button, stays as it was.
  ui.touch(press_at(200, 400));
  draw_button_ext(ui.c(), ui.w(), 200, 400, spr_test_button, "", 0, 0, 0, 1);
  ui.touch(press_at(200, 200));
  {
    InputOffScope off(ui.c());
    EXPECT_FALSE(sprite_button(ui));
    EXPECT_FALSE(rect_button(ui));
  }
  EXPECT_EQ(ui.c().button_pressed_y, 400);
  ui.touch(hold_at(200, 200));
  {
    InputOffScope off(ui.c());
    EXPECT_FALSE(sprite_button(ui));
    // Drawn in the normal look, as if the pointer were elsewhere.
    ASSERT_EQ(ui.sprites(spr_test_button).size(), 1u);
    EXPECT_EQ(ui.sprites(spr_test_button)[0].frame, 0);
  }
  ui.touch(release_at(200, 200));
  {
    InputOffScope off(ui.c());
    EXPECT_FALSE(sprite_button(ui));
    EXPECT_FALSE(rect_button(ui));
  }
  EXPECT_EQ(ui.c().menu_changed_delay, 0);
  EXPECT_TRUE(ui.audio().played().empty());
  EXPECT_EQ(ui.c().button_pressed_y, 400);
  EXPECT_EQ(ui.c().button_pressed_none, 0);
}

TEST(InputOff, TheSameButtonsOutsideTakeThePointer) {
  UiGame ui;
  ui.touch(press_at(200, 200));
  sprite_button(ui);
  ui.touch(release_at(200, 200));
  EXPECT_TRUE(sprite_button(ui));
  EXPECT_TRUE(rect_button(ui));
}

TEST(InputOff, ScopesNest) {
  UiGame ui;
  ui.touch(press_at(200, 200));
  {
    InputOffScope outer(ui.c());
    {
      InputOffScope inner(ui.c());
      EXPECT_TRUE(input_is_off(ui.c()));
    }
    // Still inside the outer scope.
    EXPECT_TRUE(input_is_off(ui.c()));
    sprite_button(ui);
    EXPECT_EQ(ui.c().button_pressed_none, 1);
  }
  EXPECT_FALSE(input_is_off(ui.c()));
  sprite_button(ui);
  EXPECT_EQ(ui.c().button_pressed_none, 0);
  EXPECT_FALSE(end_ui_frame(ui.c()));
}

TEST(InputOff, AScopeLeftOpenIsReportedAndClosedAtTheFramesEnd) {
  LogCapture log;
  UiGame ui;
  begin_input_off(ui.c());
  begin_input_off(ui.c());
  end_input_off(ui.c());
  EXPECT_TRUE(end_ui_frame(ui.c()));
  EXPECT_EQ(log.count("input-off"), 1);
  EXPECT_FALSE(input_is_off(ui.c()));
  // The next frame takes the pointer, and reports nothing.
  ui.touch(press_at(200, 200));
  sprite_button(ui);
  ui.touch(release_at(200, 200));
  EXPECT_TRUE(sprite_button(ui));
  EXPECT_FALSE(end_ui_frame(ui.c()));
  EXPECT_EQ(log.count("input-off"), 1);
  // A late end of the closed scope does not close a later one.
  end_input_off(ui.c());
  EXPECT_EQ(ui.c().input_off_depth, 0);
  {
    InputOffScope off(ui.c());
    EXPECT_TRUE(input_is_off(ui.c()));
  }
}

}  // namespace
}  // namespace vpet::uitest
