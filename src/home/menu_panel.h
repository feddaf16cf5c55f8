#pragma once

#include <string>

#include "platform/runtime/fwd.h"

// The menu panel's frame and the blocks of its menus, as draw_section1
// (home/sections.h) runs them: the frame works out the panel's geometry,
// each block draws and handles its menu inside it.
namespace vpet {

struct GameState;

// The panel's geometry in the current layout, from its origin.
struct PanelFrame {
  double dx = 0, dy = 0;  // the panel's top-left corner
  double w = 0, h = 0;    // 571 x 530 in portrait, 441 x 571 in landscape
  double cx = 0;          // its centre line: dx + 285 or dx + 220
};
PanelFrame panel_frame(const GameState& c, double dx, double dy);

// The width of one information page: the panel's width less 90.
double info_page_width(const PanelFrame& f);

// The monster's age on its information page: hours with two decimals
// below a day, days with two decimals below ten days, then whole days.
std::string info_age_text(double hours);

// The blocks of the title, information and feed menus.
void draw_title_menu(GameState& c, rt::World& w, const PanelFrame& f);
void draw_info_menu(GameState& c, rt::World& w, const PanelFrame& f);
void draw_feed_menu(GameState& c, rt::World& w, const PanelFrame& f);

// Makes `surface` (a field holding a surface id, -1 none) at w x h when it
// does not exist or has another size; answers whether it was made anew.
bool ensure_panel_surface(rt::World& w, double& surface, int width, int height);
// The surface id a field holds, or -1 when it holds none that exists.
int panel_surface_id(rt::World& w, double surface);

}  // namespace vpet
