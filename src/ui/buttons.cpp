/*
 * Draws sprite and rectangle buttons and answers in the same call whether they fired. Each button
 * first gets its hover, pressed and fired flags from ui/press.h, then draws itself by them. The
 * caller's drawing colour is an input too: it is the text colour of a sprite button and picks
 * black or white text for a rectangle one, so it is read before anything is drawn and put back by
 * KeepColour. The switch and the version with the room pointer both end in draw_button_ext_rel.
 */
#include "ui/buttons.h"

#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "ui/press.h"

namespace vpet {

namespace {

// The drawing colour put back when the call ends, whatever it drew with.
class KeepColour {
 public:
  explicit KeepColour(rt::Graphics& g) : g_(g), colour_(g.colour()) {}
  ~KeepColour() { g_.set_colour(colour_); }
  // A copy would set the colour back a second time, at the end of its own life.
  KeepColour(const KeepColour&) = delete;
  KeepColour& operator=(const KeepColour&) = delete;

 private:
  rt::Graphics& g_;
  Colour colour_;
};

// A label over its shadow, both moved 2 right and down while pressed.
void label(rt::Graphics& g, double cx, double cy, const std::string& text, Colour shadow, Colour colour,
           bool pressed) {
  const double d = pressed ? 2 : 0;
  g.set_colour(shadow);
  g.draw_text(cx + 1 + d, cy + 1 + d, text);
  g.set_colour(colour);
  g.draw_text(cx + d, cy + d, text);
}

bool is_phone(const rt::World& w) { return !w.profile.desktop(); }

}  // namespace

// For example, art with bbox_left 2, bbox_right 61 and xorig 32 drawn at x = 100 spans 70 to 130,
// which is 60 px.
rt::Box sprite_button_box(const rt::World& w, int sprite, double x, double y) {
  const SheetInfo* i = w.sheets.sheet_info(sprite);
  if (!i) return rt::Box{x, y, x, y};
  // The box is inclusive in frame pixels: its last column ends a pixel further.
  return rt::Box{x + i->bbox_left - i->xorig, y + i->bbox_top - i->yorig, x + i->bbox_right + 1 - i->xorig,
                 y + i->bbox_bottom + 1 - i->yorig};
}

bool draw_button_ext_rel(GameState& c, rt::World& w, double x, double y, int sprite, const std::string& text,
                         int icon, double icon_frame, double icon_x_offset, double icon_scale, double px, double py) {
  rt::Graphics& g = w.gfx;
  KeepColour keep(g);
  const Colour colour = g.colour();
  const rt::Box box = sprite_button_box(w, sprite, x, y);
  const ButtonPress b = sprite_button_press(c, w, box, x, y, px, py);

  // A phone shows no hover look, except on the frame of the release.
  bool hover = b.hover;
  if (is_phone(w) && !b.pressed && !w.input.touch[0].released) hover = false;

  const double alpha = g.alpha();
  // The two flags add up to the frame: 0 at rest, 1 hovered, 2 when hovered and pressed together.
  g.draw_sprite_ext(sprite, (hover ? 1 : 0) + (b.pressed ? 1 : 0), x, y, 1, 1, 0, c_white, alpha);
  if (icon > 0) g.draw_sprite_ext(icon, icon_frame, x + icon_x_offset, y, icon_scale, icon_scale, 0, c_white, 1);
  if (!text.empty()) {
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    // Only white text gets a black shadow; text of any other colour stands on a white one.
    label(g, (box.left + box.right) / 2, (box.top + box.bottom) / 2, text, colour == c_white ? c_black : c_white,
          colour, b.pressed);
  }
  if (g.sprite_frames(sprite) > 3) g.draw_sprite_ext(sprite, 3, x, y, 1, 1, 0, c_white, alpha);
  // The alignment is set to left and top, not restored, so a caller that uses another one must set
  // it again after each button.
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);

  if (b.fired) play_click(c, w);
  return b.fired;
}

bool draw_button_ext(GameState& c, rt::World& w, double x, double y, int sprite, const std::string& text, int icon,
                     double icon_frame, double icon_x_offset, double icon_scale) {
  return draw_button_ext_rel(c, w, x, y, sprite, text, icon, icon_frame, icon_x_offset, icon_scale, pointer_x(w),
                             pointer_y(w));
}

namespace {

struct RectLook {
  double fill_alpha;     // of the fill and, for the plain button, of the outline
  double outline_alpha;
  Colour shadow, text;
};

// The pressed look is an argument of its own, apart from b, because draw_button_simple holds it
// back while the input lock runs.
void draw_rect_button(rt::Graphics& g, double x1, double y1, double x2, double y2, const std::string& text,
                      Colour outline, const ButtonPress& b, bool pressed, const RectLook& look) {
  const double alpha = g.alpha();
  g.set_colour(pressed ? c_black : c_grey);
  g.set_alpha(look.fill_alpha);
  g.draw_rectangle(x1, y1, x2, y2, false);
  if (b.hover) {
    g.set_colour(outline);
    g.set_alpha(look.outline_alpha);
    g.draw_rectangle(x1, y1, x2, y2, true);
  }
  // Back to the caller's alpha before the label, or the text would be as faint as the fill.
  g.set_alpha(alpha);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  label(g, (x1 + x2) / 2, (y1 + y2) / 2, text, look.shadow, look.text, pressed);
}

}  // namespace

bool draw_button_simple(GameState& c, rt::World& w, double x1, double y1, double x2, double y2,
                        const std::string& text, Colour outline) {
  rt::Graphics& g = w.gfx;
  KeepColour keep(g);
  const ButtonPress b = rect_button_press(c, w, rt::Box{x1, y1, x2, y2}, pointer_x(w), pointer_y(w));
  const bool pressed = b.pressed && c.menu_changed_delay == 0;
  // White as the caller's colour gives black text on a white shadow; every other colour gives
  // white text on a black shadow.
  const bool white = g.colour() == c_white;
  const double fill = b.hover ? 0.8 : 0.6;
  draw_rect_button(g, x1, y1, x2, y2, text, outline, b, pressed,
                   RectLook{fill, fill, white ? c_white : c_black, white ? c_black : c_white});
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  // The lock is already running when the answer arrives, so a caller that then tests for
  // menu_changed_delay == 0 would drop the press. It has to read the delay before the call or act
  // on the answer alone.
  if (b.fired) c.menu_changed_delay = 10;
  return b.fired;
}

bool draw_button_simple_rel(GameState& c, rt::World& w, double x1, double y1, double x2, double y2,
                            const std::string& text, Colour outline, double px, double py, double fill_alpha) {
  rt::Graphics& g = w.gfx;
  KeepColour keep(g);
  const ButtonPress b = rect_button_press(c, w, rt::Box{x1, y1, x2, y2}, px, py);
  // Here black is the special colour: it gives black text on a white shadow, and every other
  // colour, white included, gives white text on a black one.
  const bool black = g.colour() == c_black;
  // The fill has half its alpha until hovered, so 0.8 shows as 0.4, while the outline takes the
  // caller's alpha.
  draw_rect_button(g, x1, y1, x2, y2, text, outline, b, b.pressed,
                   RectLook{b.hover ? fill_alpha : fill_alpha / 2, g.alpha(), black ? c_white : c_black,
                            black ? c_black : c_white});
  g.set_halign(HAlign::left);
  // The vertical alignment ends at middle, not at top as after the other buttons, and text drawn
  // next is placed by it.
  g.set_valign(VAlign::middle);
  return b.fired;
}

double draw_switch(GameState& c, rt::World& w, double x, double y, int sprite_off, int sprite_on, double value) {
  // Any value but 0 counts as on. A 5 shows the on art, is answered as 5 while nothing fires, and
  // becomes 0 on a press.
  const bool on = value != 0;
  if (draw_button_ext(c, w, x, y, on ? sprite_on : sprite_off, "", 0, 0, 0, 1)) return on ? 0 : 1;
  return value;
}

}  // namespace vpet
