/*
 * Draws a shop row in layers, from the background and its rarity-tinted part through picture,
 * label and price to an overlay on top. draw_item_tag runs the helpers in that order, with type
 * and id choosing the tint, the picture and the label. Font, colour, alignment and opacity are
 * shared drawing state that the helpers change and do not put back, so draw_item_tag holds a
 * KeepDrawing for the whole row.
 */
#include "ui/shop_rows.h"

#include <algorithm>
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

// The narrow landscape panel moves and fades a wallpaper's element icons
// with the "View" panel; the wide portrait one leaves them be.
constexpr double narrow_panel_below = 459;
constexpr double view_panel_width = 219;

// The negated range test also turns away NaN, which fails both comparisons, and the floor test
// turns away fractions, so only a whole number inside the table becomes an index.
Colour rarity_tint(const GameState& c, double rarity) {
  if (!(rarity >= 0 && rarity < rarity_count) || rarity != std::floor(rarity)) return c_white;
  return c.rarity_color[std::size_t(rarity)];
}

Colour row_tint(const GameState& c, double type, double id) {
  if (type == item_type_wallpaper) {
    const WallpaperRow* row = find_wallpaper(c, id);
    return row ? rarity_tint(c, row->rarity) : c_white;
  }
  if (type == item_type_card_back) {
    const CardBackRow* row = find_card_back(c, id);
    return row ? rarity_tint(c, row->rarity) : c_white;
  }
  // A pack has its special_card_level looked up in the same colour table the other types use for
  // their rarity.
  if (type == item_type_booster_pack) {
    const BoosterPackRow* row = find_booster_pack(c, id);
    return row ? rarity_tint(c, row->special_card_level) : c_white;
  }
  return c_white;  // a deck slot has no tint
}

// For the three catalogue types the lookup only tests that the row exists; the frame comes from
// the id itself. Packs take three frames each, so pack 4 shows frame 12.
void draw_picture(GameState& c, rt::World& w, double x, double y, double type, double id) {
  rt::Graphics& g = w.gfx;
  if (type == item_type_wallpaper && find_wallpaper(c, id))
    g.draw_sprite_ext(spr_wallpapers, id, x + 10, y + 10, 0.33, 0.33, 0, c_white, 1);
  else if (type == item_type_card_back && find_card_back(c, id))
    g.draw_sprite_ext(spr_card_backs, id, x + 30, y + 10, 0.5, 0.5, 0, c_white, 1);
  else if (type == item_type_booster_pack && find_booster_pack(c, id))
    g.draw_sprite_ext(spr_booster_packs, 3 * id, x + 50, y + 40, 0.4, 0.4, 0, c_white, 1);
  else if (type == item_type_deck_slot)
    draw_deck(c, w, x + 50, y + 40, selected_deck_sleeve(c), 0.3);
}

void draw_label(GameState& c, rt::World& w, double x, double y, double type, double id, double slide) {
  rt::Graphics& g = w.gfx;
  g.set_font(font_bold_16);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  // Opacity falls from 0.7 at slide 0 through 0.35 at 0.5 to nothing at 1, while the text moves 90
  // px left. The opacity stays lowered after this function returns.
  g.set_alpha(0.7 - 0.7 * slide);
  const double lx = x + 100 - 90 * slide;
  if (type == item_type_wallpaper) {
    // Starts further right than the other labels because the wallpaper picture, 510 px wide at
    // scale 0.33 from x + 10, reaches to about x + 178.
    g.draw_text(x + 185 - 90 * slide, y + 10, "Environment");
  } else if (type == item_type_card_back) {
    g.draw_text(lx, y + 10, "Card Sleeve");
  } else if (type == item_type_booster_pack) {
    g.draw_text(lx, y + 10, "Booster Pack");
    const BoosterPackRow* row = find_booster_pack(c, id);
    if (row) g.draw_text(lx, y + 45, rt::num_to_string(row->cards_to_give) + " Cards");
  } else if (type == item_type_deck_slot) {
    g.draw_text(lx, y + 10, "Open Deck Spot");
  }
}

void draw_wallpaper_elements(GameState& c, rt::World& w, double x, double y, double id, double width,
                             double slide) {
  rt::Graphics& g = w.gfx;
  // d switches the slide on or off: a panel 441 wide gives 1, so the icons move and fade, while
  // one 571 wide gives 0 and they stay put at full opacity.
  const double d = width < narrow_panel_below ? 1 : 0;
  const double a = d == 1 ? 1 - slide : 1;
  for (int which = 0; which < 2; ++which) {
    const double element = get_wallpaper_element(c, id, which);
    // Zero means no element in this slot. The second icon keeps its own place, 30 px right of the
    // first, even when the first is skipped.
    if (!(element > 0)) continue;
    const double ex = x + 200 - 30 * slide * d + 30 * which, ey = y + 58;
    g.draw_sprite_ext(spr_glow, 0, ex, ey, 0.4, 0.4, 90, c_black, 0.7 * a);
    g.draw_sprite_ext(spr_element_icons, element, ex, ey, 2, 2, 0, c_white, a);
  }
}

}  // namespace

// The selection is checked before the conversion, since casting a negative or NaN double to an
// unsigned index is undefined; -1 and 2.5 both read deck 0.
double selected_deck_sleeve(const GameState& c) {
  const double sel = c.mon_sel_deck;
  const std::size_t deck = sel >= 0 && sel < deck_count && sel == std::floor(sel) ? std::size_t(sel) : 0;
  return c.mon_deck_card_back[deck];
}

void draw_item_tag(GameState& c, rt::World& w, double x, double y, double type, double id, double width,
                   double owned, double cost, double slide) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  const int first = c.screen_layout == 1 ? shop_row_portrait_frames : 0;
  // Must come before draw_picture: draw_deck draws with the current opacity, so a deck slot would
  // otherwise take on whatever the caller had left.
  g.set_alpha(1);
  g.draw_sprite(spr_shop_row, first + shop_row_background, 0, y);
  g.draw_sprite_ext(spr_shop_row, first + shop_row_tinted, 0, y, 1, 1, 0, row_tint(c, type, id), 1);
  draw_picture(c, w, x, y, type, id);
  draw_label(c, w, x, y, type, id, slide);
  if (type == item_type_wallpaper) draw_wallpaper_elements(c, w, x, y, id, width, slide);

  // With width 441 the right edge of the price goes from 409 at slide 0 to 190 at slide 1.
  const double right = width - 32 - view_panel_width * slide;
  g.set_font(font_bold_16);
  g.set_colour(c_white);
  g.set_alpha(0.7 - 0.7 * slide);
  g.set_halign(HAlign::right);
  g.set_valign(VAlign::top);
  if (owned == 1) g.draw_text(right, y + 10, "Owned");
  else draw_money(w, right, y + 10, cost, 2, 0);

  const bool in_use = (type == item_type_wallpaper && id == c.mon_wallpaper) ||
                      (type == item_type_card_back && id == selected_deck_sleeve(c));
  if (in_use)
    g.draw_sprite_ext(spr_icons, icon_check, width - 60 - view_panel_width * slide, y + 55, 2, 2, 0, c_white,
                      1 - slide);
  // Ends the text fade before the overlay goes on.
  g.set_alpha(1);
  g.draw_sprite(spr_shop_row, first + shop_row_overlay, 0, y);
  // The opacity stays at 1 for the caller, whatever it was before.
  keep.keep_alpha(1);
}

// The sleeve is drawn first so that the box covers its lower part. Its offsets scale with k, which
// keeps the two aligned at any size: at 0.3 it sits 15.6 px left and 25.5 px up.
void draw_deck(GameState& c, rt::World& w, double x, double y, double sleeve, double k) {
  (void)c;
  rt::Graphics& g = w.gfx;
  g.draw_sprite_ext(spr_card_backs, sleeve, x - 52 * k, y - 85 * k, 1.2 * k, 1.5 * k, -5, c_white, g.alpha());
  g.draw_sprite_ext(spr_deck_box, 0, x, y, k, k, 0, c_white, g.alpha());
}

}  // namespace vpet
