/*
 * Draws one item in layers: shadow, silver box, rarity gradient, picture, then a light sheen over
 * the top half. Cards and card backs skip the box layers and show only their picture. Rarity and
 * item are checked before anything else is drawn, and the code below depends on that.
 */
#include "ui/item_box.h"

#include <cmath>

#include "art/sheet_ids.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "ui/card_face.h"
#include "ui/money.h"

namespace vpet {

namespace {

constexpr double half = item_box_size / 2;

// Only whole numbers in range pass, since the rarity is used as an array index; NaN fails the
// first comparison.
bool known_rarity(double r) { return r >= 0 && r < rarity_count && r == std::floor(r); }

// Whether the item has the picture its kind draws; money, cards (clamped
// into the catalogue by the face) and the kinds without a picture always do.
bool known_item(const GameState& c, double id, double type) {
  if (type == item_type_food) return find_food(c, id) != nullptr;
  if (type == item_type_wallpaper) return find_wallpaper(c, id) != nullptr;
  if (type == item_type_card_back) return find_card_back(c, id) != nullptr;
  return true;
}

// Leaves its colour and alpha set, so draw_item has to put the caller's colour back after using
// it.
void square(rt::Graphics& g, double x1, double y1, double x2, double y2, Colour colour, double alpha) {
  g.set_colour(colour);
  g.set_alpha(alpha);
  g.draw_rectangle(x1, y1, x2, y2, false);
}

}  // namespace

void draw_item(GameState& c, rt::World& w, double x, double y, double id, double type, double rarity, double alpha) {
  rt::Graphics& g = w.gfx;
  const Colour colour = g.colour();
  // This test lets the lines below index rarity_color and follow the results of find_food and
  // find_wallpaper without checking again.
  if (!known_rarity(rarity) || !known_item(c, id, type)) {
    square(g, x - half + 3, y - half + 3, x + half + 3, y + half + 3, c_red, 0.5 * alpha);
    g.set_colour(colour);
    g.set_alpha(1);
    return;
  }
  const bool boxed = type != item_type_card && type != item_type_card_back;
  if (boxed) {
    square(g, x - half + 3, y - half + 3, x + half + 3, y + half + 3, c_black, 0.5 * alpha);
    square(g, x - half, y - half, x + half, y + half, c_silver, alpha);
    g.set_alpha(0.7 * alpha);
    g.draw_rectangle_colour(x - half + 3, y - half + 3, x + half - 3, y + half - 3, c_dkgrey, c_dkgrey, c_dkgrey,
                            c.rarity_color[std::size_t(rarity)], false);
  }
  g.set_colour(colour);
  if (type == item_type_money) {
    g.set_colour(c_white);
    g.set_alpha(alpha);
    draw_money(w, x, y, id, 1, 1);
    g.set_colour(colour);
  } else if (type == item_type_food) {
    g.draw_sprite_ext(spr_foods, find_food(c, id)->first_frame, x, y, 3, 3, 0, c_white, alpha);
  } else if (type == item_type_wallpaper) {
    g.draw_sprite_ext(spr_wallpapers, find_wallpaper(c, id)->first_frame, x - 22, y - 7.65, 0.085, 0.085, 0, c_white,
                      alpha);
  } else if (type == item_type_card) {
    // draw_card takes the corner, so half of the 78 x 114 face is taken off to centre it. The face
    // can be tapped but not picked up.
    draw_card(c, w, id, x - 39, y - 57, card_face_full, alpha, false, true);
  } else if (type == item_type_card_back) {
    g.draw_sprite_ext(spr_card_backs, id, x - 19.5, y - 28.5, 0.5, 0.5, 0, c_white, alpha);
  }
  if (boxed) {
    // Drawn after the picture so that the sheen lies over it.
    square(g, x - half, y - half, x + half, y, c_white, 0.3 * alpha);
    g.set_colour(colour);
  }
  g.set_alpha(1);
}

}  // namespace vpet
