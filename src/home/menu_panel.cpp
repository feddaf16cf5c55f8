// The menu panel: its frame in both layouts, the block of the current menu
// and the tail with the tutorial button and the frame's overlay.
#include <cmath>
#include <cstddef>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "home/menu_panel.h"
#include "home/sections.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/buttons.h"
#include "ui/keep_drawing.h"
#include "ui/online_service.h"
#include "ui/theme_art.h"

namespace vpet {

namespace {

constexpr const char* version_text = "1.0.50";
// The build's date, 25 August 2019, in the short form the game shows.
constexpr const char* build_date_text = "25/08/2019";

bool has_tutorial(const GameState& c, double menu) {
  if (!(menu >= 0 && menu < double(c.menu_has_tutorial.size())) || menu != std::floor(menu)) return false;
  return c.menu_has_tutorial[std::size_t(menu)] == 1;
}

// The help button of a menu that has a tutorial, which opens its pages.
void draw_help_button(GameState& c, rt::World& w, const PanelFrame& f) {
  if (!has_tutorial(c, c.menu_state)) return;
  const bool deck = c.menu_state == menu_deck;
  const double x = deck ? f.dx + 0.65 * f.w : f.dx + f.w - 25;
  const double y = deck ? f.dy + 45 : f.dy + 25;
  if (draw_button_ext(c, w, x, y, spr_help_button, "", 0, 0, 0, 1) && c.menu_changed_delay == 0 &&
      c.dialog_screen == 0)
    open_dialog_screen(c, dialog_tutorial_pages, c.dialog_screen_map);
}

}  // namespace

PanelFrame panel_frame(const GameState& c, double dx, double dy) {
  const bool portrait = c.screen_layout == 1;
  PanelFrame f;
  f.dx = dx;
  f.dy = dy;
  f.w = portrait ? 571 : 441;
  f.h = portrait ? 530 : 571;
  f.cx = dx + (portrait ? 285 : 220);
  return f;
}

double info_page_width(const PanelFrame& f) { return f.w - 90; }

int panel_surface_id(rt::World& w, double surface) {
  if (!(surface >= 0 && surface < 2147483647.0) || surface != std::floor(surface)) return -1;
  return w.gfx.surface_exists(int(surface)) ? int(surface) : -1;
}

bool ensure_panel_surface(rt::World& w, double& surface, int width, int height) {
  rt::Graphics& g = w.gfx;
  const int s = panel_surface_id(w, surface);
  if (s >= 0 && g.surface_get_width(s) == width && g.surface_get_height(s) == height) return false;
  if (s >= 0) g.surface_free(s);
  surface = g.surface_create(width, height);
  return true;
}

void draw_title_menu(GameState& c, rt::World& w, const PanelFrame& f) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  g.set_colour(c_white);
  g.set_alpha(1);
  g.draw_sprite(spr_logo, 0, f.cx, f.dy + 100);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  g.set_font(font_large);
  g.draw_text(f.dx + 30, f.dy + 180, version_text);
  g.set_font(font_normal_12);
  g.set_alpha(0.5);
  g.draw_text(f.dx + 30, f.dy + 205, build_date_text);
  g.set_alpha(1);
  if (w.profile.device != DeviceKind::android) return;

  const double y = f.dy + 180 + 130;
  if (c.login_status == 0) {
    g.set_font(font_bold_16);
    if (draw_button_ext(c, w, f.cx, y, ui_theme_art(c, ui_menu_button), "       Login to Google Play", spr_icons,
                        icon_login, -135, 3))
      achievement_login_wrapper(w);
  } else if (c.login_status == 1) {
    g.set_halign(HAlign::center);
    g.set_font(font_bold_16);
    g.draw_text(f.cx, y, c.login_name.empty() ? "Google Play Logged In" : "Logged in as");
    g.set_font(font_large);
    g.draw_text(f.cx, y + 40, c.login_name);
  }
}

void draw_section1(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  const PanelFrame f = panel_frame(c, x, y);
  const int panel = ui_theme_art(c, c.screen_layout == 1 ? ui_panel_portrait : ui_panel_landscape);
  g.set_alpha(1);
  g.draw_sprite(panel, 0, f.dx + 3, f.dy + 3);

  // Each block tests the menu for itself, so a block that moves on to a
  // later menu lets that menu draw in the same frame.
  if (c.menu_state == menu_title) draw_title_menu(c, w, f);
  if (c.menu_state == menu_info) draw_info_menu(c, w, f);
  if (c.menu_state == menu_feed) draw_feed_menu(c, w, f);
  // The blocks of the later menus are not written yet: they show the empty panel.

  draw_help_button(c, w, f);
  g.set_alpha(1);
  g.draw_sprite(panel, 1, f.dx + 3, f.dy + 3);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace vpet
