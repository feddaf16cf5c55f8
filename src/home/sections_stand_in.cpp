// Stand-ins for the home screen's sections until the home screen is
// written: the device with the egg rocking on its floor, and the slot bar
// with the money. They draw at the origins the layout gives and take no
// pointer.
#include <algorithm>
#include <cmath>

#include "art/sheet_ids.h"
#include "home/sections.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "ui/money.h"

namespace vpet {

namespace {

int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }
int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

}  // namespace

void draw_section2(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  const int device = ui_sheet(c, ui_device);
  g.set_alpha(1);
  g.draw_sprite(device, 0, x, y);
  g.draw_sprite_ext(device, 1, x, y, 1, 1, 0, c.device_rgb > 0 ? Colour(c.device_rgb) : make_colour_rgb(120, 92, 160),
                    1);
  // The scene: 510 x 180 at (x + 31, y + 111), the egg on its floor.
  const double sx = x + 31, sy = y + 111;
  g.draw_sprite(spr_wallpapers, 0, sx, sy);
  const double floor_x = sx + 255, floor_y = sy + 170;
  g.draw_sprite_ext(spr_shadow, 0, floor_x, floor_y, 1, 1, 0, c_white, 0.6);
  // The egg rocks between its first two frames, about twice a second.
  const double frame = double((w.frame_count() / 30) % 2);
  g.draw_sprite_ext(spr_mon_egg_baby, frame, floor_x, floor_y, 5, 5, 0, c_white, 1);
  g.draw_sprite(device, 2, x, y);
  // The eight buttons' icons (the ninth button is the scene itself).
  for (int b = 0; b < device_button_count && b < 8; ++b) {
    const auto& r = c.setion2_button_pos[std::size_t(b)];
    g.draw_sprite(spr_device_icons, b, x + (r[0] + r[2]) / 2, y + (r[1] + r[3]) / 2);
  }
}

void draw_section3(GameState& c, rt::World& w, double x, double y, double secondary) {
  rt::Graphics& g = w.gfx;
  g.set_alpha(1);
  g.draw_sprite(ui_sheet(c, ui_slot_bar), 0, x, y);
  if (secondary == 1) return;
  g.set_font(font_bold_16);
  g.set_colour(c_yellow);
  g.set_halign(HAlign::right);
  g.set_valign(VAlign::middle);
  draw_money(w, x + 550, y + 36, c.money, 2, 1);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace vpet
