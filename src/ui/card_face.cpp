/*
 * Draws a card face and handles its press, hold and tap in one call. A full-size face is composed
 * once into a surface kept per card, which later calls draw flat or turned; a half-size face is
 * composed on the target each time. The pointer is then tested against the face's box, and the
 * card pressed, held or picked up stays in the game state, since a gesture lasts several steps.
 * The cached face includes cost colour, level, proficiency and collection mark, so a change in
 * these shows only after free_card_face or free_card_faces.
 */
#include "ui/card_face.h"

#include <algorithm>
#include <cmath>

#include "art/card_face.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/card_progression.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/press.h"

namespace vpet {

namespace {

// Lies outside the range 0 to 1 of a real flip; draw_card turns it into 0, a flat face.
constexpr double no_flip = -1;

// The catalogue row of an id clamped into it, whatever number arrives.
std::size_t clamped_card(const GameState& c, double card) {
  // An empty catalogue would make the unsigned size wrap round here; draw_card returns before that
  // can happen.
  const double last = double(c.bullet.size() - 1);
  // clamp lets NaN through, and NaN has no value as an index.
  if (std::isnan(card)) return 0;
  return std::size_t(std::clamp(std::floor(card), 0.0, last));
}

Colour rarity_colour(const GameState& c, double rarity) {
  const int r = std::clamp(int(std::isfinite(rarity) ? rarity : 0), 0, rarity_count - 1);
  return c.rarity_color[std::size_t(r)];
}

// The drawing state a face changes for its cost, put back afterwards.
struct KeepText {
  rt::Graphics& g;
  Colour colour;
  int font;
  HAlign h;
  VAlign v;
  explicit KeepText(rt::Graphics& gr)
      : g(gr), colour(gr.colour()), font(gr.font()), h(gr.halign()), v(gr.valign()) {}
  // The alpha is not among the things put back: compose_face changes it for the cost, and
  // draw_card sets it to 1 at its end.
  ~KeepText() {
    g.set_colour(colour);
    g.set_font(font);
    g.set_halign(h);
    g.set_valign(v);
  }
};

// The face of card `id` at scale s with its corner at (ox, oy): into the
// cache (full size, opacity 1) or straight onto the target (half size).
void compose_face(const GameState& c, rt::Graphics& g, std::size_t id, double s, double ox, double oy,
                  double alpha, bool full) {
  const BulletRow& b = c.bullet[id];
  const double card = double(id);
  const Colour rc = rarity_colour(c, b.rarity);
  KeepText keep(g);

  // The layers go from back to front, so their order decides what covers what. Positions are face
  // units times s: 6.5 units are 39 px on a full face and 19.5 on a half one. Art scaled by s / 6
  // comes out at 1 and 0.5.
  g.draw_sprite_ext(spr_card_frame, card_frame_blank, ox, oy, s, s, 0, c_white, alpha);
  if (full && b.rarity >= 4) g.draw_sprite_ext(spr_rarity, rarity_part_glow, ox - 18, oy + 10, 1, 1, 0, rc, alpha);
  if (b.is_foil != 0) {
    if (full)
      g.draw_sprite_ext(spr_rarity, rarity_part_foil, ox - 14, oy + 7, 1, 1, 0, c_white, alpha);
    else
      g.draw_sprite_ext(spr_rarity, rarity_part_foil, ox - 7, oy + 4, 0.5, 0.5, 0, c_white, alpha);
  }
  // The frame gets stronger with the rarity: at alpha 1, a rarity of 1 gives 0.83 and a rarity of
  // 4 gives 0.92.
  if (b.rarity > 0)
    g.draw_sprite_ext(spr_rarity, rarity_part_frame, ox, oy, s / 6, s / 6, 0, rc, 0.8 * alpha + 0.03 * b.rarity);
  if (b.effect_id >= 0)
    g.draw_sprite_ext(spr_card_effect_icons, b.effect_id, ox + 6.5 * s, oy + 14.25 * s, 0.1 * s, 0.1 * s, 0, c_white,
                      0.6 * alpha);
  // The face's own picture sheet fills the window for every card, three-lane
  // cards too (their flying art would be halved to fit).
  g.draw_sprite_ext(spr_card_picture, b.first_frame, ox + 6.5 * s, oy + 7.6 * s, s / 6, s / 6, 0, c_white, alpha);

  // The cost, red when it is more energy than the monster brings to a battle.
  g.set_font(full ? font_bold_16 : font_bold_12);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  g.set_alpha(alpha);
  const std::string cost = rt::num_to_string(b.energy_cost);
  g.set_colour(c_black);
  g.draw_text(ox + 9.1 * s + 1, oy + 2 + 1, cost);
  // A fifth of the maximum energy, rounded down, is the measure: with a maximum of 23 that is 4,
  // so a cost of 4 stays white and 5 turns red.
  g.set_colour(std::floor(c.mon_max_energy / 5) < b.energy_cost ? c_red : c_white);
  g.draw_text(ox + 9.1 * s, oy + 2, cost);

  const double proficiency = get_card_proficency(c, c, c, card);
  g.draw_sprite_ext(spr_card_frame, card_frame_proficiency_0 + proficiency, ox, oy, s, s, 0, c_white, alpha);
  const double level = get_card_level(c, c, c, card);
  if (level > 0)
    g.draw_sprite_ext(spr_card_frame, card_frame_level_0 + level, ox, oy, s, s, 0, c_white, 0.6 * alpha);
  // Card 0 gets no mark, and the size test covers a collection list shorter than the catalogue.
  if (id > 0 && id < c.bullet_collection.size()) {
    const double status = c.bullet_collection[id];
    if (status == collection_status_unknown)
      g.draw_sprite_ext(spr_card_frame, card_frame_collection_mark, ox, oy, s, s, 0, c_cyan, alpha);
    else if (status == collection_status_discovered)
      g.draw_sprite_ext(spr_card_frame, card_frame_collection_mark, ox, oy, s, s, 0, c_green, alpha);
  }
  if (b.rarity >= 3) g.draw_sprite_ext(spr_rarity, rarity_part_ornament, ox, oy, s / 6, s / 6, 0, c_white, alpha);
}

// The cached full face of card `id`, composed when it does not exist;
// -1 when no surface can be made.
int cached_face(GameState& c, rt::Graphics& g, std::size_t id) {
  // New places start at -1, because 0 would pass for the id of a surface.
  if (c.card_surface.size() < c.bullet.size()) c.card_surface.resize(c.bullet.size(), -1);
  const double stored = c.card_surface[id];
  // A stored id may outlive its surface, so it is checked on each call and a lost face is composed
  // again.
  if (stored >= 0 && g.surface_exists(int(stored))) return int(stored);
  const int s = g.surface_create(card_surface_w, card_surface_h);
  c.card_surface[id] = s;
  if (s < 0 || !g.surface_set_target(s)) return -1;
  g.draw_clear_alpha(c_black, 0);
  // Composed at the corner and at opacity 1; position, alpha and flip are applied when the surface
  // is drawn, so one picture serves them all.
  compose_face(c, g, id, 6, 0, 0, 1, true);
  g.surface_reset_target();
  return s;
}

void show_full_face(GameState& c, rt::Graphics& g, std::size_t id, double x, double y, double alpha, double flip) {
  const int s = cached_face(c, g, id);
  // The second half of the turn shows the back. At 0.75 it is (0.75 - 0.5) * 2 = half as wide,
  // 19.5 px to the right and tilted by 7.5 degrees; at 1 it lies flat at full width.
  if (flip > 0.5) {
    const std::size_t deck = std::size_t(std::clamp(std::isfinite(c.mon_sel_deck) ? c.mon_sel_deck : 0.0, 0.0,
                                                    double(deck_count - 1)));
    g.draw_sprite_ext(spr_card_backs, c.mon_deck_card_back[deck], x + 78 * (1 - flip), y, (flip - 0.5) * 2, 1,
                      (1 - flip) * 30, c_white, alpha);
    return;
  }
  const bool flat = !(flip > 0);
  if (s < 0) {
    // No surface to cache in: the face is composed where it shows, flat.
    compose_face(c, g, id, 6, x, y, alpha, true);
    return;
  }
  // The front mirrors the back's movement: at flip 0.25 it is half as wide, 19.5 px in and tilted
  // by 7.5 degrees. At 0.5 its width is 0, which hides the change of picture.
  if (flat)
    g.draw_surface_ext(s, x, y, 1, 1, 0, c_white, alpha);
  else
    g.draw_surface_ext(s, x + 78 * flip, y, (0.5 - flip) * 2, 1, flip * 30, c_white, alpha);
}

// The place of the tap picks the dialog. The view above another dialog uses the second map, so the
// entries of the first one stay as they are.
void open_card_view(GameState& c, double card) {
  if (c.menu_state == menu_card_collection) {
    open_dialog_screen(c, dialog_collection_card, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::card_id, card);
  } else if (c.dialog_screen != 0) {
    // Above the dialog that shows the card, for viewing only.
    open_dialog_screen(c, dialog_card_view, c.dialog_screen_map2);
    c.dialog_screen_map2.set(dialog_key::card_id, card);
    c.dialog_screen_map2.set(dialog_key::show_card_buttons, 0);
  } else {
    open_dialog_screen(c, dialog_card_view, c.dialog_screen_map);
    c.dialog_screen_map.set(dialog_key::card_id, card);
    if (c.menu_state != menu_deck) c.dialog_screen_map.set(dialog_key::show_card_buttons, 0);
  }
}

// The press, hold and tap of a face whose box is `box`.
int card_input(GameState& c, rt::World& w, double card, const rt::Box& box, double px, double py, bool pickupable,
               bool clickable) {
  const PointerOver p = pointer_over(c, w, box, px, py);
  int result = card_result_none;
  // A new gesture needs empty hands, which is a pickup of -1, and a list that is not being
  // scrolled; otherwise a scroll could pick up the card under the finger.
  if (c.card_edit_menu_pickup == -1 && c.menu_scroll_amount < card_scroll_limit) {
    if ((clickable || pickupable) && p.pressed) {
      c.card_edit_menu_Clicked = card;
      c.card_edit_menu_hold_counter = 0;
    }
    if (pickupable && p.held && c.card_edit_menu_Clicked == card) {
      // The first step on a new card only starts the count; each later one adds 1 until it exceeds
      // card_hold_steps.
      if (c.card_edit_menu_hold != card) {
        c.card_edit_menu_hold = card;
        c.card_edit_menu_hold_counter = 0;
      } else {
        c.card_edit_menu_hold_counter += 1;
      }
      if (c.card_edit_menu_hold_counter > card_hold_steps) {
        c.card_edit_menu_pickup = card;
        c.card_edit_menu_hold = -1;
        // Forgetting the pressed card keeps the release that ends the drag from counting as a tap
        // as well.
        c.card_edit_menu_Clicked = -1;
        c.card_edit_menu_hold_counter = 0;
        play_ui_sound(c, w, sound_woop1);
        result = card_result_taken;
      }
    }
  }
  // A tap needs press and release on the same card. A count of exactly card_hold_steps is neither
  // tap nor pick-up, and a card that cannot be picked up never counts, so a press of any length is
  // a tap.
  if (c.menu_changed_delay == 0 && clickable && p.released && c.card_edit_menu_Clicked == card &&
      c.card_edit_menu_hold_counter < card_hold_steps && c.menu_scroll_amount < card_scroll_limit) {
    open_card_view(c, card);
    // Outside the deck a tap gives the same result as a pick-up; card_edit_menu_pickup tells the
    // two apart.
    result = c.menu_state == menu_deck ? card_result_deck_tapped : card_result_taken;
  }
  return result;
}

}  // namespace

int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable, double px, double py, double flip) {
  if (c.bullet.empty()) return card_result_empty_catalogue;
  rt::Graphics& g = w.gfx;
  const std::size_t id = clamped_card(c, card);
  const bool full = size == card_face_full;
  // Any other size draws nothing and takes no input, but leaves the alpha at 1 as a drawn card
  // does.
  if (!full && size != card_face_half) {
    g.set_alpha(1);
    return card_result_none;
  }
  const double s = full ? 6 : 3;
  if (full) {
    const double f = flip == no_flip ? 0 : std::clamp(std::isfinite(flip) ? flip : 0.0, 0.0, 1.0);
    show_full_face(c, g, id, x, y, alpha, f);
  } else {
    compose_face(c, g, id, s, x, y, alpha, false);
  }
  // The box ignores the flip, so a turning card reacts over its whole flat area.
  const rt::Box box{x, y, x + card_face_units_w * s, y + card_face_units_h * s};
  // The clamped id goes in rather than the caller's number, so the state holds an existing row.
  const int result = card_input(c, w, double(id), box, px, py, pickupable, clickable);
  g.set_alpha(1);
  return result;
}

int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable, double px, double py) {
  return draw_card(c, w, card, x, y, size, alpha, pickupable, clickable, px, py, no_flip);
}

int draw_card(GameState& c, rt::World& w, double card, double x, double y, double size, double alpha,
              bool pickupable, bool clickable) {
  return draw_card(c, w, card, x, y, size, alpha, pickupable, clickable, pointer_x(w), pointer_y(w), no_flip);
}

void free_card_face(GameState& c, rt::World& w, double card) {
  // The negated test also turns away NaN, before the cast to an index.
  if (!(card >= 0) || card >= double(c.card_surface.size())) return;
  double& s = c.card_surface[std::size_t(card)];
  if (s >= 0 && w.gfx.surface_exists(int(s))) w.gfx.surface_free(int(s));
  // The -1 makes cached_face compose the card anew the next time it is shown at full size.
  s = -1;
}

void free_card_faces(GameState& c, rt::World& w) {
  for (std::size_t i = 0; i < c.card_surface.size(); ++i) free_card_face(c, w, double(i));
}

}  // namespace vpet
