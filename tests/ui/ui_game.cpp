/*
 * Builds a started in-memory game around the game's art plus four blank test sheets, then lets a
 * test set the pointer and read back what was drawn. Both the constructor and touch() end by
 * clearing the canvas records, so a test sees just its own drawing.
 */
#include "ui_game.h"

#include "platform/runtime/world.h"

namespace vpet::uitest {

UiGame::UiGame(DeviceKind device) : art_(make_game_art()) {
  auto blank = [](Image&, int) {};
  art_->add_sheet(spr_test_button, sheet_info_full("test_button", 3, 100, 40, 50, 20), blank);
  art_->add_sheet(spr_test_button4, sheet_info_full("test_button4", 4, 100, 40, 50, 20), blank);
  SheetInfo inset = sheet_info_full("test_inset", 3, 100, 40, 10, 10);
  inset.bbox_left = 20, inset.bbox_top = 5, inset.bbox_right = 79, inset.bbox_bottom = 34;
  art_->add_sheet(spr_test_inset, inset, blank);
  art_->add_sheet(spr_test_icon, sheet_info_full("test_icon", 4, 16, 16, 8, 8), blank);
  GameSetup setup = GameSetup::in_memory();
  setup.profile.device = device;
  // The setup takes a plain pointer: art_ keeps ownership and is declared before game_, so the
  // game is destroyed first.
  setup.sheets = art_.get();
  game_ = std::make_unique<StartedGame>(setup);
  canvas().clear_records();
}

void UiGame::touch(const TouchAt& t) {
  Touch& p = w().input.touch[0];
  p.x = t.x;
  p.y = t.y;
  p.pressed = t.pressed;
  p.held = t.held;
  p.released = t.released;
  canvas().clear_records();
}

}  // namespace vpet::uitest
