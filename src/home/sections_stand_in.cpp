// The stand-in for the menu panel until it is written: the panel with the
// game's title, at the origin the layout gives; it takes no pointer.
#include <algorithm>
#include <cmath>

#include "art/sheet_ids.h"
#include "home/sections.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// Every theme value but dark reads the default column, so an unknown value cannot index past the
// sprite table.
int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }
int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

// The black copy goes first, 2 right and 2 down, so the coloured text lies on top. The draw colour
// stays at `colour` afterwards.
void shadowed_text(rt::Graphics& g, double x, double y, const std::string& s, Colour colour) {
  g.set_colour(c_black);
  g.draw_text(x + 2, y + 2, s);
  g.set_colour(colour);
  g.draw_text(x, y, s);
}

}  // namespace

void draw_section1(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  const bool portrait = c.screen_layout == 1;
  const int panel = ui_sheet(c, portrait ? ui_panel_portrait : ui_panel_landscape);
  const double px = x + (portrait ? 4 : 2), py = y + (portrait ? 2 : 4);
  g.set_alpha(1);
  g.draw_sprite(panel, 0, px, py);
  // The centre comes from the sheet's own size, so the text follows the art: a sheet 400 wide
  // drawn at px 4 centres at 204.
  const double cx = px + g.sprite_width(panel) / 2.0;
  const double cy = py + g.sprite_height(panel) / 2.0;
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  g.set_font(font_bold_32);
  shadowed_text(g, cx, cy - 40, "vpet", c_white);
  g.set_font(font_bold_16);
  shadowed_text(g, cx, cy + 10, "Your pet is waiting for you", c_silver);
  // Frame 1 goes on after the text and so lies over it.
  g.draw_sprite(panel, 1, px, py);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace vpet
