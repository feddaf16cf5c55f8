// The feed menu: the foods in stock as a grid in the panel's picture; a tap
// selects a food, a hold picks it up to drag onto the floor, and "Feed"
// drops the selected food into the scene from above.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "home/menu_panel.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "ui/buttons.h"
#include "ui/food_details.h"
#include "ui/keep_drawing.h"
#include "ui/press.h"

namespace vpet {

namespace {

// Sizes within the panel's picture. The pitch exceeds the cell by 20 across and 15 down, which
// leaves the gaps between cells.
constexpr double cell_w = 100, cell_h = 60;
constexpr double cell_pitch_x = 120, cell_pitch_y = 75;
constexpr double first_cell_x = 38, first_cell_y = 25;
// Presses this close to the panel's bottom edge belong to the feed row.
constexpr double feed_row_height = 73;
constexpr int hold_frames = 8;
constexpr double hold_scroll_limit = 20;
constexpr std::size_t max_floor_food = 10;

bool in_list(const rt::List& list, double v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Answers 0 both for an unknown food and for a number past the end of `food_amount`, so callers
// need one test. A result above 0 also proves that the food can index `food_amount`, which
// `draw_cell` relies on.
double stock_of(const GameState& c, double food) {
  if (!find_food(c, food) || !(food < double(c.food_amount.size()))) return 0;
  return c.food_amount[std::size_t(food)];
}

void frame_rect(rt::Graphics& g, double x, double y, Colour colour) {
  g.set_colour(colour);
  g.draw_rectangle(x - 3, y - 3, x + cell_w + 3, y + cell_h + 3, false);
}

void draw_cell(GameState& c, rt::World& w, double x, double y, double food, const FoodRow& row) {
  rt::Graphics& g = w.gfx;
  g.set_alpha(1);
  if (in_list(c.new_food_list, food)) frame_rect(g, x, y, c_white);
  // Drawn after the white frame so that a food both new and selected shows green. Both frames are
  // filled rectangles reaching 3 units past the cell; the cell's own fill then covers all but that
  // rim.
  if (food == c.buy_selected_food) frame_rect(g, x, y, c_green);
  const double r = row.rarity;
  // Only a whole rarity from 0 to below `rarity_count` may index the colours; anything else,
  // including a value that is not a number, gets grey.
  const Colour tint = r >= 0 && r < rarity_count && r == std::floor(r) ? c.rarity_color[std::size_t(r)] : c_grey;
  g.set_colour(tint);
  g.draw_rectangle(x, y, x + cell_w, y + cell_h, false);
  // The sheens: a plain one over the top half, then one in the cell's own colour.
  g.set_alpha(0.25);
  g.draw_rectangle_colour(x, y, x + cell_w, y + cell_h / 2, c_white, c_white, tint, tint, false);
  g.set_alpha(r > 3 ? 0.6 : 0.3);
  g.draw_rectangle_colour(x, y + cell_h / 2, x + cell_w, y + cell_h, tint, tint, c_black, c_black, false);
  g.set_alpha(1);
  g.draw_sprite_ext(spr_foods, row.first_frame, x + 0.3 * cell_w, y + cell_h / 2, 4, 4, 0, c_white, 1);
  const std::size_t id = std::size_t(food);
  if (id < c.food_unlocks.size() && c.food_unlocks[id] == 0)
    g.draw_sprite_ext(spr_icons, icon_lock, x + cell_w - 8, y + 8, 1.5, 1.5, 0, c_white, 1);
  g.set_font(font_bold_16);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  const std::string stock = "x" + rt::num_to_string(c.food_amount[id]);
  g.set_colour(c_black);
  g.draw_text(x + 0.7 * cell_w + 2, y + cell_h / 2 + 2, stock);
  g.set_colour(c_white);
  g.draw_text(x + 0.7 * cell_w, y + cell_h / 2, stock);
}

// A tap selects the cell's food, a hold picks it up.
void handle_cell(GameState& c, rt::World& w, const PanelFrame& f, double x, double y, double food) {
  // Cells are drawn into the panel's picture, so their button and hit box need the pointer in the
  // picture's coordinates. The feed row's limit is tested with the screen position instead.
  const double px = pointer_x(w) - (f.dx + 14), py = pointer_y(w) - (f.dy + 13);
  const bool above_feed_row = pointer_y(w) < f.dy + f.h - feed_row_height;
  if (draw_button_simple_rel(c, w, x, y, x + cell_w, y + cell_h, "", c_white, px, py, 0) && c.dialog_screen == 0 &&
      c.menu_changed_delay == 0 && above_feed_row)
    c.buy_selected_food = food;

  if (input_is_off(c)) return;
  const PointerOver p = pointer_over(c, w, rt::Box{x, y, x + cell_w, y + cell_h}, px, py);
  const bool down = w.input.touch[0].held;
  if (p.pressed && above_feed_row) {
    c.food_menu_hold = food;
    c.food_menu_hold_counter = 0;
  }
  // The hold fields are shared by the whole grid. Only the cell whose food is held may count or
  // cancel, or the other cells drawn in the same frame would disturb it.
  if (c.food_menu_hold != food) return;
  // Sliding off the cell or into the feed row ends the hold, and it takes a new press to start
  // another.
  if (down && !(p.inside && above_feed_row)) {
    c.food_menu_hold = -1;
    c.food_menu_hold_counter = 0;
    return;
  }
  if (!down || c.food_menu_pickup != -1) return;
  c.food_menu_hold_counter += 1;
  // With `menu_scroll_amount` at the limit or above, the count goes on but nothing is picked up,
  // which keeps a scrolling drag from lifting a food.
  if (c.food_menu_hold_counter > hold_frames && c.menu_scroll_amount < hold_scroll_limit) {
    c.food_menu_pickup = food;
    c.buy_selected_food = food;
    c.food_menu_hold_counter = 0;
    c.food_menu_hold = -1;
    play_ui_sound(c, w, sound_woop1);
  }
}

void draw_grid(GameState& c, rt::World& w, const PanelFrame& f) {
  double x = first_cell_x, y = first_cell_y - c.menu_scroll;
  for (double food : c.food_sorted) {
    const FoodRow* row = find_food(c, food);
    // A food without stock takes no place, so the cells after it close up.
    if (!row || stock_of(c, food) <= 0) continue;
    // Cells outside the picture are neither drawn nor given input, yet still take their place in
    // the layout. With a panel 571 high the picture is 481 high, and cells at 491 or lower are
    // left out.
    if (y > -61 && y < f.h - 80) {
      draw_cell(c, w, x, y, food, *row);
      handle_cell(c, w, f, x, y, food);
    }
    x += cell_pitch_x;
    // Wraps by the panel's width: at 441 the limit is 330, so cells stand at 38, 158 and 278; at
    // 571 it is 460, which lets in a fourth at 398.
    if (x > f.w - 111) {
      x = first_cell_x;
      y += cell_pitch_y;
    }
  }
}

// The vitals strip above the feed row; portrait shows the three vitals in it.
void draw_vitals_strip(GameState& c, rt::World& w, const PanelFrame& f) {
  rt::Graphics& g = w.gfx;
  const double x1 = f.dx + 11, x2 = f.dx + f.w - 11, y1 = f.dy + f.h - 80, y2 = f.dy + f.h - 70;
  g.set_colour(c_grey);
  g.set_alpha(0.1);
  g.draw_rectangle(x1, y1, x2, y2, false);
  if (c.screen_layout != 1) return;
  const struct {
    double value, maximum;
    Colour colour;
  } bars[] = {{c.mon_stat_health, c.mon_max_health, c_red},
              {c.mon_stat_energy, c.mon_max_energy, c_green},
              {c.mon_stat_hunger, c.mon_max_hunger, c_orange}};
  const double band = (y2 - y1) / 3;
  g.set_alpha(0.4);
  for (int i = 0; i < 3; ++i) {
    const double fraction = bars[i].maximum > 0 ? std::clamp(bars[i].value / bars[i].maximum, 0.0, 1.0) : 0;
    g.set_colour(bars[i].colour);
    g.draw_rectangle(x1, y1 + band * i, std::min(x1 + fraction * f.w, x2), y1 + band * (i + 1), false);
  }
}

// The five floor lists run in parallel, one entry per piece, and must grow together. A height of 1
// starts the piece at the top, and `compose_scene` lets it fall. With ten pieces lying already,
// the stock stays as it is and only the sound plays. The caller must have checked that the food
// indexes `food_amount`.
void feed(GameState& c, rt::World& w, double food) {
  double& stock = c.food_amount[std::size_t(food)];
  if (c.food_id_list.size() < max_floor_food) {
    c.food_id_list.push_back(food);
    c.food_pos_list.push_back(w.rng.random(1));
    c.food_y_list.push_back(1);
    c.food_bites_list.push_back(0);
    c.food_date_list.push_back(w.clock.now());
    stock -= 1;
    if (stock <= 0) c.buy_selected_food = -1;
  }
  play_ui_sound(c, w, sound_boop1);
}

// The selected food's details, its picture and the "Feed" button.
void draw_feed_row(GameState& c, rt::World& w, const PanelFrame& f) {
  const double food = c.buy_selected_food;
  if (food == -1) return;
  if (!find_food(c, food) || !(food < double(c.food_amount.size()))) {
    log_line("feed menu: the selected food " + rt::num_to_string(food) + " is not a food; the selection is cleared");
    c.buy_selected_food = -1;
    return;
  }
  // A food sold out in the food shop, which shares the selection, is let go.
  if (stock_of(c, food) <= 0) {
    c.buy_selected_food = -1;
    return;
  }
  rt::Graphics& g = w.gfx;
  draw_food_details(c, w, f.dx + 3 + f.w / 4, f.dy + f.h - 39, food);
  g.set_alpha(1);
  g.draw_sprite_ext(spr_foods, find_food(c, food)->first_frame, f.dx + 51, f.dy + f.h - 37, 6, 6, 0, c_white, 1);
  g.set_font(font_bold_16);
  g.set_colour(c_black);  // white lettering on the grey button
  // The button starts the input lock as it fires: whether it was free is read first.
  const bool unlocked = c.menu_changed_delay == 0;
  if (draw_button_simple(c, w, f.dx + f.w - 182, f.dy + f.h - 62, f.dx + f.w - 13, f.dy + f.h - 13, "Feed",
                         c_green) &&
      unlocked && c.dialog_screen == 0 && stock_of(c, food) > 0)
    feed(c, w, food);
}

}  // namespace

// The grid comes before the feed row, so a food tapped in this frame is already the selection that
// the row draws. Without a usable picture the cells are not drawn and do not answer the pointer.
void draw_feed_menu(GameState& c, rt::World& w, const PanelFrame& f) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  c.new_food_clear_counter = 30;
  ensure_panel_surface(w, c.section1_surf, int(f.w - 22), int(f.h - 90));
  draw_vitals_strip(c, w, f);

  const int grid = panel_surface_id(w, c.section1_surf);
  if (grid >= 0 && g.surface_set_target(grid)) {
    g.draw_clear_alpha(c_black, 0);
    draw_grid(c, w, f);
    g.surface_reset_target();
    g.set_alpha(1);
    g.set_blend(BlendMode::add);
    g.draw_surface(grid, f.dx + 14, f.dy + 14);
    g.set_blend(BlendMode::normal);
  }
  draw_feed_row(c, w, f);
}

}  // namespace vpet
