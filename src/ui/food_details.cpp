/*
 * Turns a food's detail slots into icons with figures, and draws the food's tile. For each slot a
 * kind and a value come from the player's unlocks; the kind picks the icon and the way the value
 * is written, and the value itself names an element for the two element kinds. Both drawing
 * functions hold a KeepDrawing, so they can set colour, alpha, font and alignment freely.
 */
#include "ui/food_details.h"

#include <cmath>
#include <cstddef>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "ui/keep_drawing.h"
#include "ui/money.h"

namespace vpet {

namespace {

constexpr double detail_icon_scale = 3;
constexpr double figure_drop = 18;

// An element index 0..5 (fire .. light) of a detail's value, or -1.
int element_index(double value) {
  // Written as a negated range so that NaN is refused too; a fraction such as 2.5 fails the floor
  // test. The result can therefore be used as an offset.
  if (!(value >= 0 && value <= 5) || value != std::floor(value)) return -1;
  return int(value);
}

// The sheet and frame of a detail's icon; sheet 0 for none.
struct Icon {
  int sheet = 0;
  int frame = 0;
};
Icon detail_icon(double kind, double value) {
  if (kind == food_detail_hidden) return {spr_icons, icon_hidden};
  if (kind == food_detail_element || kind == food_detail_strong_element) {
    const int e = element_index(value);
    // Element frames start at 1, so element 0 takes frame 1. A bad index gives sheet 0, which the
    // caller takes as no icon.
    return e < 0 ? Icon{} : Icon{spr_element_icons, e + 1};
  }
  if (kind == food_detail_hunger) return {spr_icons, icon_hunger};
  if (kind == food_detail_energy) return {spr_icons, icon_energy};
  if (kind == food_detail_health) return {spr_icons, icon_health};
  // Kind 8 is never produced; it would show as experience.
  if (kind == food_detail_xp || kind == 8) return {spr_icons, icon_xp};
  if (kind == food_detail_happiness) return {spr_icons, icon_happiness};
  return {};
}

}  // namespace

// A value of 2.5 reads "25.0" for hunger and "25" for experience. Hidden and plain element details
// fall through to the empty text, so they show an icon alone.
std::string food_detail_figure(const GameState& c, double food, double kind, double value) {
  if (kind == food_detail_hunger || kind == food_detail_energy || kind == food_detail_health ||
      kind == food_detail_happiness)
    return fixed_text(10 * value, 1);
  if (kind == food_detail_xp || kind == 8) return fixed_text(10 * value, 0);
  if (kind == food_detail_strong_element) {
    // Here the value only picks the column: the figure is the food's own entry for that element,
    // not ten times the value.
    const FoodRow* row = find_food(c, food);
    const int e = element_index(value);
    if (!row || e < 0) return "";
    return fixed_text(row->col(food_col_ele_first + e), 1);
  }
  return "";
}

void draw_food_details(GameState& c, rt::World& w, double x, double y, double food) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  g.set_alpha(1);
  g.set_font(font_bold_12);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  for (int i = 0; i < 3; ++i) {
    const auto [kind, value] = get_food_details(c, c.food_unlocks, food, i, 0);
    const double sx = x + food_detail_spacing * i;
    if (kind == food_detail_none) {
      g.set_colour(c_grey);
      g.draw_rectangle(sx - 5, y - 1, sx + 5, y + 1, false);
      continue;
    }
    const Icon icon = detail_icon(kind, value);
    if (icon.sheet != 0)
      g.draw_sprite_ext(icon.sheet, icon.frame, sx, y, detail_icon_scale, detail_icon_scale, 0, c_white, 1);
    const std::string figure = food_detail_figure(c, food, kind, value);
    // The icon is already drawn by now, so only the text is skipped.
    if (figure.empty()) continue;
    g.set_colour(c_black);
    g.draw_text(sx + 2, y + figure_drop + 2, figure);
    g.draw_text(sx - 1, y + figure_drop - 1, figure);
    g.set_colour(c_white);
    g.draw_text(sx, y + figure_drop, figure);
  }
}

void draw_food_item(GameState& c, rt::World& w, double x, double y, double food) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  const FoodRow* row = find_food(c, food);
  g.set_alpha(1);
  g.set_colour(c_silver);
  g.draw_rectangle(x, y, x + 40, y + 40, false);
  // An unknown food is tinted as rarity 0. The range and whole-number test comes before the array
  // lookup, and a row whose rarity fails it is tinted red.
  const double r = row ? row->rarity : 0;
  const Colour tint = r >= 0 && r < rarity_count && r == std::floor(r) ? c.rarity_color[std::size_t(r)] : c_red;
  // At 0.8 some of the silver square shows through the gradient.
  g.set_alpha(0.8);
  g.draw_rectangle_colour(x + 3, y + 3, x + 37, y + 37, c_dkgrey, c_dkgrey, c_dkgrey, tint, false);
  g.set_alpha(1);
  if (row) g.draw_sprite_ext(spr_foods, row->first_frame, x + 20, y + 20, 3, 3, 0, c_white, 1);
}

}  // namespace vpet
