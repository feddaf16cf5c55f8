#pragma once
#include <vector>

// The fields the toolkit writes: src/ui owns them.
namespace vpet {

// The widgets' own state (not saved): the sprite button a press began on,
// the card face's press and hold (shared with the deck editor), the cached
// card faces, the dropped-items strip's slide and the loading spinner, the
// open input-off scopes and the blur's working surface.
struct UiFields {
  double button_pressed_x = 0;  // a sprite button is known by where it was drawn
  double button_pressed_y = 0;
  // 1 while no press is recorded: the cleared record (0, 0) is also where a
  // button may be drawn, so the position alone cannot say "none".
  double button_pressed_none = 1;
  double card_edit_menu_pickup = -1;  // the card being dragged, -1 none
  double card_edit_menu_hold = -1;
  double card_edit_menu_Clicked = -1;
  double card_edit_menu_hold_counter = 0;
  std::vector<double> card_surface;  // one small card face per card, -1 none; sized at start-up
  double droped_items_x = 0;
  double droped_items_a = 0;
  double loading_animation_counter = 0;
  double input_off_depth = 0;  // input-off scopes open now; 0 at every frame's end
  double blur_surface = -1;    // the blurred copy draw_blur shows, -1 none
};

}  // namespace vpet
