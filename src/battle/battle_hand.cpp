// The hand as the battle screen draws it, the press that picks a card up,
// the drag with its lane preview, the co-op swap button and the result
// headline. The release that plays a card is the local player's step.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_screen.h"
#include "battle/battle_screen_parts.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "ui/card_face.h"
#include "ui/buttons.h"
#include "ui/press.h"

namespace vpet {

namespace {

constexpr double card_w = 78, card_h = 114;
const Colour aim_cyan = make_colour_rgb(60, 230, 255);
const Colour lane_red = make_colour_rgb(240, 40, 40);
const Colour lane_orange = make_colour_rgb(255, 150, 30);
const Colour bonus_green = make_colour_rgb(90, 240, 90);
const Colour bonus_red = make_colour_rgb(255, 70, 70);

// The touch holding a slot, or -1.
int holding_touch(const battle_player& p, int slot) {
  // The stored value becomes an array index, so fractions, values out of range and values that are
  // not numbers all count as not held.
  const double t = p.slot[std::size_t(slot)][slot_touch];
  if (!(t >= 0 && t < hand_touches) || t != std::floor(t)) return -1;
  return int(t);
}

// The flip of a card in the hand: its back while 10 or more steps of rest
// remain, turning over in the last 10.
double card_flip(double slot_cooldown) {
  // A remainder of 5 steps gives 0.5, half turned; at 0 the card lies face up.
  if (slot_cooldown >= 10) return 1;
  return slot_cooldown > 0 ? slot_cooldown / 10 : 0;
}

void draw_bonus_mark(rt::World& w, double x, double y, double b) {
  const char* mark = field_bonus_mark(b);
  if (*mark == '\0') return;
  rt::Graphics& g = w.gfx;
  const Colour c = b > 0 ? bonus_green : bonus_red;
  g.draw_sprite_ext(spr_icons, icon_energy, x + 10, y + card_h - 12, 1, 1, 0, c, 1);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::middle);
  screen::shadow_text(w, x + 20, y + card_h - 12, mark, font_bold_16, c, 1);
  g.set_valign(VAlign::top);
}

// Draws the cards that no touch holds and starts a drag by storing the touch's index in the slot.
// From then on draw_drags shows that card.
void draw_hand(GameState& gs, rt::World& w, battle_control& m, p1& own) {
  const double vh = w.gfx.canvas().view_height();
  const int n = used_slots(own);
  for (int i = 0; i < n; ++i) {
    auto& row = own.slot[std::size_t(i)];
    const BulletRow* card = find_bullet(gs, row[slot_card]);
    if (!card || holding_touch(own, i) >= 0) continue;
    const HandPlace at = hand_card_place(gs.screen_layout, m.x, m.y, vh, n, i);
    // The rest offset is squared, so a card rises quickly and settles gently. With a cooldown of
    // 30, a slot at 30 sits 400 below its place, at 15 it sits 100 below, and at 0 it is home. A
    // zero cooldown would divide by zero, hence the test.
    const double rest = own.cooldown > 0 ? 20 * row[slot_cooldown] / own.cooldown : 0;
    const double x = at.x, y = at.y + rest * rest;
    const double alpha = own.current_energy < card->energy_cost ? 0.6 : 1;
    draw_card(gs, w, row[slot_card], x, y, card_face_full, alpha, false, false, pointer_x(w), pointer_y(w),
              card_flip(row[slot_cooldown]));
    draw_bonus_mark(w, x, y, row[slot_field_bonus]);
    if (input_is_off(gs)) continue;
    // A press is taken whatever the rest or the energy; the release decides.
    for (int t = 0; t < hand_touches; ++t) {
      const Touch& touch = w.input.touch[std::size_t(t)];
      // Cards lie 98 apart and are 78 wide, so one press cannot land on two of them. The borders
      // themselves do not count.
      if (!touch.pressed || !(x < touch.x && touch.x < x + card_w && y < touch.y && touch.y < y + card_h)) continue;
      row[slot_touch] = t;
      // The press point is kept because the drag is measured from it, not from the card's corner.
      row[slot_press_x] = touch.x;
      row[slot_press_y] = touch.y;
      break;
    }
  }
  // Where the partner is aiming, at its end of the field.
  if (const p2* peer = w.first<p2>())
    for (int l = 0; l < lane_count; ++l)
      if (peer->lane_selection[std::size_t(l)] == 1) screen::draw_lane_mark(gs, w, m, peer->side, l, 0, aim_cyan, 0.4, 1);
}

void draw_drags(GameState& gs, rt::World& w, battle_control& m, p1& own) {
  rt::Graphics& g = w.gfx;
  const double vh = g.canvas().view_height();
  const bool pt = screen::portrait(gs);
  const int n = used_slots(own);
  // Rebuilt on each call from the cards held now, so a released card leaves no lane selected.
  own.lane_selection = {0, 0, 0};
  for (int i = 0; i < n; ++i) {
    const int t = holding_touch(own, i);
    const auto& row = own.slot[std::size_t(i)];
    const BulletRow* card = find_bullet(gs, row[slot_card]);
    if (t < 0 || !card) continue;
    const Touch& touch = w.input.touch[std::size_t(t)];
    const HandPlace at = hand_card_place(gs.screen_layout, m.x, m.y, vh, n, i);
    // The card trails the finger halfway in height: a place at 500 and a touch at 300 draw it at
    // 360. Sideways it follows only in portrait, by about a third.
    const double x = pt ? 0.66 * at.x + 0.33 * touch.x : at.x, y = (at.y + touch.y) / 2 - 40;
    const bool short_of_energy = own.current_energy < card->energy_cost;
    draw_card(gs, w, row[slot_card], x, y, card_face_full, short_of_energy ? 0.6 : 1, false, false, pointer_x(w),
              pointer_y(w), card_flip(row[slot_cooldown]));
    if (pt) g.draw_sprite_ext(spr_press_marker, 0, row[slot_press_x], row[slot_press_y], 1, 1, 0, c_white, 0.7);
    else g.draw_sprite_ext(spr_press_marker, 0, at.x + 70, row[slot_press_y], 1, 1, 0, c_white, 0.7);

    // The direction of the drag picks a lane, and the card's size then decides which lanes around
    // it are covered and marked.
    const int lane = lane_for_drag(gs.screen_layout, touch.x - row[slot_press_x], touch.y - row[slot_press_y], false);
    const CardLanes lanes = lanes_for_card(card->size, lane);
    for (int l = 0; l < lane_count; ++l) {
      if (!lanes.covered[std::size_t(l)]) continue;
      own.lane_selection[std::size_t(l)] = 1;
      Colour c = c_white;
      if (own.lane_cooldown[std::size_t(l)] != 0) c = lane_red;
      // Tested after the lane's rest, so lack of energy wins the colour when both apply.
      if (std::floor(own.current_energy) < card->energy_cost) c = lane_orange;
      screen::draw_lane_mark(gs, w, m, own.side, l, 0, c, 0.8, 1);
    }
  }
  for (int l = 0; l < lane_count; ++l) {
    const double c = own.lane_cooldown[std::size_t(l)];
    // The mark fades with the rest that remains: 30 of 60 steps draws it at half strength.
    if (c > 0 && own.lane_cooldown_amount > 0)
      screen::draw_lane_mark(gs, w, m, own.side, l, 1, c_white, std::min(1.0, c / own.lane_cooldown_amount), 3);
  }
}

void draw_swap_button(GameState& gs, rt::World& w, battle_control& m, p1& own) {
  const p2* peer = w.first<p2>();
  // Swapping needs two fighters on side 0, both standing, so the button is absent in versus and
  // single battles.
  if (m.players[0] < 2 || !peer || m.battle_is_over == 1 || own.current_health <= 0 || peer->current_health <= 0)
    return;
  rt::Graphics& g = w.gfx;
  const bool pt = screen::portrait(gs);
  const double bx = m.x + (pt ? 282 : 760), by = m.y + (pt ? 480 : 242);
  // Frame 1 shows while the wanted place differs from the present one, that is, while a swap is
  // still pending.
  g.draw_sprite_ext(spr_swap_icons, own.position == own.swap_pos ? 0 : 1, bx, by, 1, 1, 0, c_white, 1);
  const ButtonPress b =
      sprite_button_press(gs, w, sprite_button_box(w, spr_swap_icons, bx, by), bx, by, pointer_x(w), pointer_y(w));
  if (b.fired) play_click(gs, w);
  // The click sounds on every press that fires, but the swap is taken only when its rest is over
  // and no menu change is pending.
  if (b.fired && own.swap_pos_cooldown == 0 && gs.menu_changed_delay == 0) {
    // The host decides the places; the client asks it.
    if (is_lan_client(gs)) own.swap_pos_trigger = 1;
    else own.swap_pos = own.swap_pos == 1 ? 0 : 1;
    own.swap_pos_cooldown = 180;
  }
  if (own.swap_pos_cooldown > 0) {
    g.set_colour(c_black);
    g.set_alpha(0.6);
    // The dark cover shrinks with the rest: 90 of 180 steps covers 48 of the 96 pixels.
    g.draw_rectangle(bx, by, bx + 96 * std::min(1.0, own.swap_pos_cooldown / 180), by + 62, false);
    g.set_alpha(1);
    g.set_colour(c_white);
  }
}

}  // namespace

// Gives the card's top left corner, used by the hand and the drags alike so that both agree.
// Outside layout 1, three slots on a field at 0 start at 252, 350 and 448.
HandPlace hand_card_place(double screen_layout, double field_x, double field_y, double view_h, int slots, int i) {
  (void)field_y;
  if (screen_layout == 1) return {field_x + 96 - 98 * (slots - 0.5) / 2 - 10 + 98 * i, view_h - 135};
  return {field_x + (700 - 98 * (slots - 1)) / 2 + 98 * i, view_h - 150};
}

const char* field_bonus_mark(double b) {
  if (!std::isfinite(b) || b == 0) return "";
  if (b > 0) return b < 0.08 ? "+" : b < 0.5 ? "++" : "+++";
  return b > -0.08 ? "-" : b > -0.5 ? "--" : "---";
}

// The hand goes first, so a card pressed in this call is already held when the drags are drawn. A
// pause hides the resting hand but not a drag.
void draw_battle_hand(GameState& gs, rt::World& w, battle_control& m) {
  p1* own = w.first<p1>();
  if (!own) return;
  const bool over = m.battle_is_over == 1;
  if (m.pause == 0 && own->current_health > 0 && !over) draw_hand(gs, w, m, *own);
  if (!over) draw_drags(gs, w, m, *own);
  draw_swap_button(gs, w, m, *own);
}

void draw_result_headline(GameState& gs, rt::World& w, battle_control& m) {
  rt::Graphics& g = w.gfx;
  const double counter = std::clamp(m.post_battle_counter, 0.0, 1.0);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  g.set_font(font_bold_32);
  g.set_colour(c_white);
  g.set_alpha(counter);
  // The headline slides from 5 to 25 within the first fifth of the counter, while its fade takes
  // the whole of it: at 0.1 it stands at 15.
  g.draw_text(g.canvas().view_width() / 2.0, 5 + 20 * std::min(1.0, 5 * counter), m.result_string);
  g.set_alpha(1);
  g.set_halign(HAlign::left);
  // The defeat stamp lands on the losing side's first monster.
  const int lost = m.winning_side == 0 ? 1 : 0;
  if (!m.player_at(lost, 0)) return;
  const double x = m.player_pos_x[std::size_t(lost)][0], y = m.player_pos_y[std::size_t(lost)][0] - 70;
  const double angle = screen::portrait(gs) ? (lost == 0 ? 90 : 270) : 0;
  // The counter selects the frame: 0.5 gives 3, and the cap keeps a full counter at 5 instead of
  // 6. Side 0 gets the stamp mirrored.
  g.draw_sprite_ext(spr_defeat_mark, std::min(5.0, std::floor(6 * counter)), x, y, lost == 0 ? -2 : 2, 2, angle,
                    c_white, 1);
}

}  // namespace vpet
