/*
 * Gives dialogs their shared input, geometry and text set-up. Positions are worked out from the
 * canvas centre on each call, so they follow a change of view size. The text functions leave their
 * font, colour and alignment set, so a caller drawing more text has to choose its own.
 */
#include "dialogs/dialog_frame.h"

#include "art/sheet_ids.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "ui/press.h"

namespace vpet {

DialogInput dialog_input(const GameState& c, const rt::World& w) {
  if (input_is_off(c)) return {};
  // Touch 0 alone is read; a second finger does nothing here.
  const Touch& t = w.input.touch[0];
  return {t.pressed, t.released, w.input.key_pressed("backspace")};
}

bool input_locked(const GameState& c) { return c.menu_changed_delay > 0; }

DialogCentre dialog_centre(rt::World& w) {
  return {w.gfx.canvas().view_width() / 2.0, w.gfx.canvas().view_height() / 2.0};
}

void draw_dialog_panel(rt::World& w) {
  const DialogCentre at = dialog_centre(w);
  // The sprite call carries no alpha, so one left by earlier drawing is cleared first.
  w.gfx.set_alpha(1);
  w.gfx.draw_sprite(spr_dialog_panel, 0, at.x, at.y - dialog_panel_above);
}

namespace {

// Sets the drawing up for white text in `font`, centred across the screen.
void on_title_line(rt::World& w, int font, VAlign v) {
  rt::Graphics& g = w.gfx;
  g.set_font(font);
  g.set_colour(c_white);
  g.set_halign(HAlign::center);
  g.set_valign(v);
}

}  // namespace

void draw_dialog_text(rt::World& w, const std::string& text) {
  const DialogCentre at = dialog_centre(w);
  on_title_line(w, font_bold_16, VAlign::top);
  w.gfx.draw_text_ext(at.x, at.y - dialog_title_above, text, dialog_line_pitch, dialog_text_width);
}

void draw_dialog_title(rt::World& w, const std::string& title) {
  const DialogCentre at = dialog_centre(w);
  on_title_line(w, font_large, VAlign::middle);
  w.gfx.draw_text(at.x, at.y - dialog_title_above, title);
}

bool closes_on_tap(const GameState& c, const DialogInput& in) { return (in.press || in.back) && !input_locked(c); }

}  // namespace vpet
