#include "shell/scrolling.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/world.h"
#include "shell/swipes.h"
#include "state/battles_map.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// The add-food panel opens this far in from the view's right (landscape) or bottom (portrait) edge.
constexpr double add_food_panel_depth = 250;

double count_above_zero(const std::vector<double>& v) {
  return double(std::count_if(v.begin(), v.end(), [](double x) { return x > 0; }));
}

double battles_count(const GameState& c, EntryCount a, EntryCount b) {
  return read_entry(c.battles_map, count_key(a)) + read_entry(c.battles_map, count_key(b));
}

double collection_sets_on_tab(const GameState& c) {
  double n = 0;
  for (std::size_t i = 1; i < c.card_collection_details.size(); ++i)
    n += c.card_collection_details[i].menu_tab == c.card_col_menu_tab;
  return n;
}

bool is_home_list(double s) {
  return s == menu_feed || s == menu_battle_list || s == menu_tournaments || s == menu_wallpaper_shop ||
         s == menu_card_shop || s == menu_card_collection;
}

// Whether the pointer lies strictly inside the menu panel's list area,
// `top` and `bottom` below the panel's origin.
bool in_list_area(const GameState& c, double px, double py, double top, double bottom) {
  return px > c.section1_x && px < c.section1_x + 440 + 130 * c.screen_layout && py > c.section1_y + top &&
         py < c.section1_y + bottom;
}

// A drag in progress follows the pointer's vertical motion; a release ends it.
void follow_list_drag(GameState& c, const rt::World& w) {
  if (c.menu_dragging != 1) return;
  const Touch& t = w.input.touch[0];
  const double dy = t.y - c.mouse_last_y;
  c.menu_scroll -= dy;
  c.menu_scroll_amount += std::fabs(dy);
  c.mouse_last_y = t.y;
  if (t.released) c.menu_dragging = 0;
}

void wheel_list(GameState& c, const rt::World& w) {
  if (w.profile.desktop() && w.input.wheel != 0) c.menu_scroll -= wheel_step * (w.input.wheel > 0 ? 1 : -1);
}

void start_list_drag(GameState& c, const rt::World& w) {
  c.mouse_last_y = w.input.touch[0].y;
  c.menu_dragging = 1;
}

// 1. A press that scrolled nothing starts clean; a food carried from the
// feed screen stops the list.
void measure_drag(GameState& c) {
  // The information pages' drag counts too, so a swipe there taps no button.
  if (c.menu_dragging == 0 && c.info_menu_page_grab == 0) {
    c.menu_scrolled = 0;
    c.menu_scroll_amount = 0;
  }
  if (c.food_menu_pickup >= 0) c.menu_dragging = 0;
}

// 2. The home panel's lists.
void scroll_home_list(GameState& c, const rt::World& w) {
  if (!is_home_list(c.menu_state) || c.dialog_screen != 0) return;
  const Touch& t = w.input.touch[0];
  if (t.pressed && (c.menu_state == menu_card_collection ||
                    in_list_area(c, t.x, t.y, 0, 570 - 40 * c.screen_layout)))
    start_list_drag(c, w);
  follow_list_drag(c, w);
  wheel_list(c, w);
  settle_scroll(c.menu_scroll, list_scroll_maximum(c, c.menu_state), t.held);
}

// 3. The food shop, below its tab row.
void scroll_food_shop(GameState& c, const rt::World& w) {
  if (c.menu_state != menu_food_shop || c.dialog_screen != 0) return;
  const Touch& t = w.input.touch[0];
  if (t.pressed && in_list_area(c, t.x, t.y, 87, 490 - 40 * c.screen_layout)) start_list_drag(c, w);
  wheel_list(c, w);
  const double maximum = list_scroll_maximum(c, menu_food_shop);
  follow_list_drag(c, w);
  settle_scroll(c.menu_scroll, maximum, t.held);
}

// 4. The card evolution's add-food panel, along the view's right edge in
// landscape and its bottom edge in portrait.
void scroll_dialog_panel(GameState& c, rt::World& w) {
  if (c.dialog_screen == 0) return;
  const Touch& t = w.input.touch[0];
  const bool card_evolution = c.dialog_screen_map.num(dialog_key::type, -1) == dialog_card_evolution;
  const bool panel_open = card_evolution && c.dialog_screen_map.num(dialog_key::add_food_menu) == 1;
  const bool portrait = c.screen_layout == 1;
  if (panel_open && t.pressed) {
    if (!portrait && t.x > w.gfx.canvas().view_width() - add_food_panel_depth) {
      c.mouse_last_y = t.y;
      c.menu_dragging = 1;
    } else if (portrait && t.y > w.gfx.canvas().view_height() - add_food_panel_depth) {
      c.mouse_last_x = t.x;
      c.menu_dragging = 1;
    }
  }
  if (card_evolution && c.menu_dragging == 1) {
    const double motion = portrait ? t.x - c.mouse_last_x : t.y - c.mouse_last_y;
    c.menu_scroll -= motion;
    c.menu_scroll_amount += std::fabs(motion);
    c.mouse_last_x = t.x;
    c.mouse_last_y = t.y;
  }
  if (t.released) c.menu_dragging = 0;
  // Only the open panel settles: the list beneath the dialog keeps its place.
  if (panel_open) settle_scroll(c.menu_scroll, add_food_scroll_maximum(c), t.held);
}

// 6. The evolution tree follows the pointer within its bounds.
void pan_evolution_tree(GameState& c, const rt::World& w) {
  if (c.menu_state != menu_evo_tree || c.dialog_screen != 0) return;
  const Touch& t = w.input.touch[0];
  if (t.pressed) {
    c.mouse_last_x = t.x;
    c.mouse_last_y = t.y;
    c.menu_dragging = 1;
  }
  if (t.released) c.menu_dragging = 0;
  if (c.menu_dragging == 1) {
    const double dx = t.x - c.mouse_last_x, dy = t.y - c.mouse_last_y;
    c.evo_tree_scroll_x += dx;
    c.evo_tree_scroll_y += dy;
    c.menu_scroll_amount += std::fabs(dx) + std::fabs(dy);
    c.mouse_last_x = t.x;
    c.mouse_last_y = t.y;
  }
  c.evo_tree_scroll_x = std::clamp(c.evo_tree_scroll_x, -750.0, 750.0);
  c.evo_tree_scroll_y = std::clamp(c.evo_tree_scroll_y, 0.0, 600.0);
}

}  // namespace

double list_scroll_maximum(const GameState& c, double menu_state) {
  const double s = menu_state;
  if (s == menu_feed) return 24 * count_above_zero(c.food_amount) - 200;
  if (s == menu_battle_list)
    return 80 * battles_count(c, EntryCount::daily_battles, EntryCount::weekly_battles) - 200;
  if (s == menu_tournaments)
    return 80 * battles_count(c, EntryCount::daily_tournaments, EntryCount::weekly_tournaments) + 50;
  if (s == menu_wallpaper_shop) return 80 * count_above_zero(c.wallpaper_buyable) - 150;
  if (s == menu_card_shop) return 80 * (c.number_of_card_backs + c.number_of_booster_packs) - 200;
  if (s == menu_card_collection) return (230 + 180 * c.screen_layout) * collection_sets_on_tab(c) + 300;
  if (s == menu_food_shop) {
    const auto& held = c.sub_menu_state == sub_menu_buy ? c.food_unlocks : c.food_amount;
    return 24 * count_above_zero(held) - 200;
  }
  return 0;
}

double add_food_scroll_maximum(const GameState& c) {
  return (c.screen_layout == 1 ? 42 : 40) * count_above_zero(c.food_unlocks) - 400;
}

void settle_scroll(double& scroll, double maximum, bool held) {
  const double m = std::max(maximum, 0.0);
  if (scroll > m) {
    scroll -= 1 + 0.3 * (scroll - m);
    if (!held && scroll < m) scroll = m;
  }
  if (scroll < 0) {
    scroll += 1 + 0.3 * std::fabs(scroll);
    if (!held && scroll > 0) scroll = 0;
  }
}

void scroll_and_swipe(GameState& c, rt::World& w) {
  measure_drag(c);             // 1
  scroll_home_list(c, w);      // 2
  scroll_food_shop(c, w);      // 3
  scroll_dialog_panel(c, w);   // 4
  // 5. A drag counted by a later step is seen in the next step.
  if (c.menu_scroll_amount > scroll_tap_limit) c.menu_scrolled = 1;
  pan_evolution_tree(c, w);    // 6
  move_info_pages(c, w);       // 7
  drag_card_pool(c, w);        // 8
  swipe_card_view(c, w);       // 9
}

}  // namespace vpet
