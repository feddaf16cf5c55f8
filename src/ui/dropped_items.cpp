/*
 * Draws one frame of the received-items strip and moves it on by one step in the same call, so its
 * speed follows the number of calls. Shadow opacity, slide and countdown all live in the game
 * state. While the lists hold items the strip slides in and counts down; once the countdown
 * empties them, later calls take the other branch, which resets the slide and lets the shadow
 * fade.
 */
#include "ui/dropped_items.h"

#include <algorithm>

#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "ui/item_box.h"
#include "ui/press.h"

namespace vpet {

namespace {

// The shadow's opacity steps by hundredths: up by 5 and down by 1, kept as a
// whole count so that it lands exactly on 0 and 1.
int shadow_steps(double a) { return int(std::clamp(round_nearest(a * 100), 0.0, 100.0)); }

}  // namespace

void draw_droped_items(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  const double n = received_item_count(c);
  if (c.droped_items_a > 0)
    g.draw_sprite_ext(spr_shadow, 0, x + 60, y, 4 + 0.3 * n, 1, 0, c_white, 0.7 * c.droped_items_a);

  if (n > 0) {
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    g.set_font(font_normal_12);
    const int a = shadow_steps(c.droped_items_a);
    if (a < 100) c.droped_items_a = std::min(a + 5, 100) / 100.0;
    // The slide speeds up with the count: one item covers its 70 at 12 a call in 6 calls, ten
    // cover 700 at 75 a call in 10.
    if (c.droped_items_x < droped_items_pitch * n)
      c.droped_items_x = std::min(c.droped_items_x + 7 * n + 5, droped_items_pitch * n);
    const double fade = c.droped_item_list_time < 30 ? c.droped_item_list_time / 30 : 1;
    for (std::size_t i = 0; i < std::size_t(n); ++i)
      draw_item(c, w, x - c.droped_items_x + droped_items_pitch * double(i + 1), y, c.item_drop_id_list[i],
                c.item_drop_type_list[i], c.item_drop_rarity_list[i], fade);
    if (c.droped_item_list_time > 0) {
      // Tested before the countdown drops, so the sound plays on the full count only and not on
      // the calls after it.
      if (c.droped_item_list_time == droped_item_list_duration) play_ui_sound(c, w, sound_coin1);
      c.droped_item_list_time -= 1;
      if (c.droped_item_list_time <= 0) clear_received_items(c);
    }
    g.set_alpha(1);
  } else {
    const int a = shadow_steps(c.droped_items_a);
    if (a > 0) c.droped_items_a = (a - 1) / 100.0;
    c.droped_items_x = 0;
  }
  g.set_valign(VAlign::top);
}

}  // namespace vpet
