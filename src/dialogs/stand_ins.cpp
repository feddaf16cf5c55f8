// Stand-ins for the dialogs not written yet, the full-screen menus and the
// card pool until their screens are written, so the game stays usable: a
// dialog shows its message and closes on a tap or on Backspace once the
// input lock has run out; a full-screen menu shows its name and a back button; the card pool
// shows where the pool will be.
#include <algorithm>
#include <cstdint>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "dialogs/card_pool.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_stand_in.h"
#include "dialogs/fullscreen_menu.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/buttons.h"
#include "ui/press.h"

namespace vpet {

namespace {

// Any theme other than dark falls back to the default, so the sheet lookup is indexed by one of
// two known looks.
int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }
int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

// The title a stand-in dialog shows above its message.
std::string dialog_title(const rt::Map& request) {
  // A type without a title here yields an empty string, and the dialog then reserves no room for
  // one.
  const double type = request.num(dialog_key::type, -1);
  if (type == dialog_card_view || type == dialog_collection_card) return "Card";
  if (type == dialog_evolution) return "Evolution";
  if (type == dialog_card_evolution) return "Card Evolution";
  if (type == dialog_hatching) return "Hatching";
  if (type == dialog_decks) return "Decks";
  if (type == dialog_tutorial_pages) return "Tutorial";
  if (type == dialog_shop_item) return "Shop";
  if (type == dialog_pack_opening) return "Booster Pack";
  if (type == dialog_collect_card) return "Collect Card";
  if (type == dialog_rating_offer) return "Enjoying the game?";
  return "";
}

// An empty answer also tells draw_fullscreen_menu that the state is not its to draw.
std::string fullscreen_title(double menu) {
  if (menu == menu_training_atk) return "Attack Training";
  if (menu == menu_training_def) return "Defence Training";
  if (menu == menu_training_spd) return "Speed Training";
  if (menu == menu_tournament_view) return "Tournament";
  if (menu == menu_evo_tree) return "Evolution Tree";
  if (menu == menu_card_collection) return "Card Collection";
  return "";
}

}  // namespace

// Measures the texts first, sizes a centred panel to fit them, draws it and then looks at the
// input, so the panel is drawn even in the pass that closes it.
double draw_dialog_stand_in(GameState& c, rt::World& w, rt::Map& request) {
  rt::Graphics& g = w.gfx;
  const double vw = g.canvas().view_width(), vh = g.canvas().view_height();
  const std::string title = dialog_title(request);
  const std::string message = request.text(dialog_key::message);
  // The panel is at most 460 wide and keeps 20 units free on each side of a narrower view: a view
  // of 400 gives 360.
  const double pw = std::min(vw - 40, 460.0);
  // The font has to be set before measuring, since the heights depend on it.
  g.set_font(font_bold_16);
  const double title_h = title.empty() ? 0 : g.string_height(title) + 16;
  // The wrap width must match the one used to draw the message below, or the panel would not fit
  // its text.
  const double message_h = message.empty() ? 0 : g.string_height_ext(message, -1, pw - 48) + 16;
  // A title 20 high and a message 40 high give 40 + 36 + 56 + 40 = 172. The lower 40 leaves room
  // for the closing hint.
  const double ph = 40 + title_h + message_h + 40;
  const double x1 = (vw - pw) / 2, y1 = (vh - ph) / 2;

  g.set_alpha(1);
  g.set_colour(make_colour_rgb(36, 40, 64));
  g.draw_rectangle(x1, y1, x1 + pw, y1 + ph, false);
  g.set_colour(make_colour_rgb(200, 206, 240));
  g.draw_rectangle(x1, y1, x1 + pw, y1 + ph, true);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  double ty = y1 + 28;
  if (!title.empty()) {
    g.set_colour(c_yellow);
    g.draw_text(vw / 2, ty, title);
    ty += title_h;
  }
  if (!message.empty()) {
    g.set_colour(c_white);
    g.draw_text_ext(vw / 2, ty, message, -1, pw - 48);
  }
  g.set_font(font_normal_12);
  g.set_colour(c_silver);
  g.draw_text(vw / 2, y1 + ph - 30, "Tap to close");
  g.set_colour(c_white);
  g.set_halign(HAlign::left);

  // Closes on a press anywhere or on Backspace, once the input lock has run out.
  if (input_is_off(c) || c.menu_changed_delay != 0) return 0;
  // The box reaches one unit past the view on every side, so a press right at the edge still
  // counts.
  const PointerOver p = pointer_over(c, w, rt::Box{-1, -1, vw + 1, vh + 1}, pointer_x(w), pointer_y(w));
  return p.pressed || w.input.key_pressed("backspace") ? 1 : 0;
}

// Draws the title and back button, then picks where back leads from the menu being left. A press
// made while the input delay is on is dropped.
void draw_fullscreen_menu(GameState& c, rt::World& w, double x, double y) {
  const double menu = c.menu_state;
  const std::string title = fullscreen_title(menu);
  // The battles and the battle simulator draw themselves and have no back button here.
  if (title.empty()) return;
  rt::Graphics& g = w.gfx;
  g.set_alpha(1);
  g.set_font(font_bold_32);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  const double cx = x + (c.screen_layout == 1 ? 288 : 512);
  g.set_colour(c_black);
  g.draw_text(cx + 2, y + 62, title);
  g.set_colour(c_white);
  g.draw_text(cx, y + 60, title);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);

  // The button comes first because its call also draws it; with the key tested first, it would be
  // missing in the pass where Backspace goes down.
  const bool back =
      draw_button_ext(c, w, x + 50, y + 50, ui_sheet(c, ui_secondary_button), "", spr_icons, icon_back, 0, 2) ||
      (!input_is_off(c) && w.input.key_pressed("backspace"));
  if (!back || c.menu_changed_delay != 0) return;
  if (menu == menu_training_atk || menu == menu_training_def || menu == menu_training_spd) {
    c.menu_state = menu_training;
    // Leaving a training screen also removes its running minigame. The id is a double, so its
    // range is checked before the cast: 0, negatives and NaN mean no game, and 1e15 is well inside
    // 64 bits. An object that is already gone is passed over.
    if (c.current_minigame > 0 && c.current_minigame < 1e15)
      if (rt::Object* game = w.find(std::int64_t(c.current_minigame))) game->remove();
  } else if (menu == menu_tournament_view) {
    c.menu_state = menu_tournaments;
  } else if (menu == menu_evo_tree) {
    c.menu_state = menu_info;
    // The selection is set back to -1 so that it does not carry over to the next visit.
    c.evo_tree_selected_mon_id = -1;
  } else if (menu == menu_card_collection) {
    // Back returns to the menu the player came from. If that is recorded as the collection itself,
    // the title menu is used, as back would otherwise lead nowhere.
    c.menu_state = c.menu_state_last == menu_card_collection ? menu_title : c.menu_state_last;
    // Keeps the press that left this screen from also acting on controls of the next menu that
    // wait for the delay to reach 0.
    c.menu_changed_delay = 10;
  }
}

// Portrait takes x from the first section and y from the second; otherwise the third section gives
// both. The caption is centred at 270, half the panel's width of 540.
void draw_card_pool(GameState& c, rt::World& w) {
  rt::Graphics& g = w.gfx;
  const bool portrait = c.screen_layout == 1;
  const double x = portrait ? c.section1_x + 20 : c.section3_x;
  const double y = portrait ? c.section2_y : c.section3_y;
  g.set_alpha(0.8);
  g.set_colour(make_colour_rgb(36, 40, 64));
  g.draw_rectangle(x, y, x + 540, y + (portrait ? 380 : 560), false);
  // The translucency is for the backing alone; the caption is drawn opaque.
  g.set_alpha(1);
  g.set_colour(c_white);
  g.set_font(font_bold_16);
  g.set_halign(HAlign::center);
  g.draw_text(x + 270, y + 20, "Card pool");
  g.set_halign(HAlign::left);
}

}  // namespace vpet
