/*
 * Turns pointer motion into offsets for the information pages, the deck editor's card pool and the
 * card view. Each mover runs once a step and returns at once unless its own screen is showing,
 * which lets them share the last pointer position and the drag flag. The pages and the pool also
 * add their motion to the shared scroll measure, by which a swipe is told from a tap. After
 * release the pages and the card view go on moving by themselves until they rest.
 */
#include "shell/swipes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "shell/scrolling.h"
#include "state/catalogues.h"
#include "state/decks.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// The information panel's size in each layout.
constexpr double info_panel_w_landscape = 441, info_panel_h_landscape = 571;
constexpr double info_panel_w_portrait = 571, info_panel_h_portrait = 530;
// How far the pages may be dragged past either end.
constexpr double info_page_overdrag = 50;
// Bounds the flick speed in both directions.
constexpr double info_flick_limit = 20;
// The deck editor's pool lies right of this x in landscape, below this y in portrait.
constexpr double card_pool_left = 441;
constexpr double card_pool_top = 615;

// Moves `v` toward 0 by `step`, never past it.
double toward_zero(double v, double step) { return v > 0 ? std::max(0.0, v - step) : std::min(0.0, v + step); }

}  // namespace

// The distance between two pages, the panel's width less 90: 351 in landscape and 481 in portrait.
double info_page_step(double screen_layout) {
  return (screen_layout == 1 ? info_panel_w_portrait : info_panel_w_landscape) - 20 - 70;
}

void move_info_pages(GameState& c, const rt::World& w) {
  if (c.menu_state != menu_info || c.dialog_screen != 0) return;
  const bool portrait = c.screen_layout == 1;
  const double panel_w = portrait ? info_panel_w_portrait : info_panel_w_landscape;
  const double panel_h = portrait ? info_panel_h_portrait : info_panel_h_landscape;
  const double s = info_page_step(c.screen_layout);
  const Touch& t = w.input.touch[0];

  // The nearest page, taken from the offset before this step's motion: in landscape 200 / 351 =
  // 0.57 rounds to page 1.
  c.info_menu_page = round_nearest(c.info_menu_page_x / s);
  if (c.info_menu_page_grab == 0 && t.pressed && t.x > c.section1_x && t.y > c.section1_y &&
      t.x < c.section1_x + panel_w && t.y < c.section1_y + panel_h) {
    c.info_menu_page_grab = 1;
    c.info_menu_page_mouse_x = t.x;
  }
  if (c.info_menu_page_grab == 1) {
    // A pointer no longer held also ends the grab, so a missed release cannot leave the page stuck
    // to it.
    if (t.released || !t.held) {
      c.info_menu_page_grab = 0;
    } else {
      const double dx = t.x - c.info_menu_page_mouse_x;
      c.info_menu_page_x -= dx;
      // Keeps a fading sum of recent motion as the flick speed: two moves of 5 to the left give 5,
      // then 0.8 * 5 + 5 = 9.
      c.info_menu_page_grab_a = std::clamp(0.8 * c.info_menu_page_grab_a - dx, -info_flick_limit, info_flick_limit);
      c.info_menu_page_mouse_x = t.x;
      // Counted as a scroll, so a swipe that began on a button taps nothing.
      c.menu_scroll_amount += std::fabs(dx);
    }
    c.info_menu_page_x = std::clamp(c.info_menu_page_x, -info_page_overdrag, s + info_page_overdrag);
  }
  if (c.info_menu_page_grab != 0) return;
  // The flick carries on after release and fades by a fifth each step: a speed of 20 drops to 16
  // and moves the page 64. Below 0.1 it is set to 0, as the multiplication alone would leave a
  // tiny remainder for long.
  if (c.info_menu_page_grab_a != 0) {
    c.info_menu_page_grab_a *= 0.8;
    c.info_menu_page_x += 4 * c.info_menu_page_grab_a;
    if (std::fabs(c.info_menu_page_grab_a) < 0.1) c.info_menu_page_grab_a = 0;
  }
  // A glide is not held to the overdrag limits, so the page number is clamped to keep the target
  // on one of the two pages.
  c.info_menu_page = std::clamp(c.info_menu_page, 0.0, 1.0);
  const double target = c.info_menu_page * s;
  const double distance = target - c.info_menu_page_x;
  if (distance == 0) return;
  // A tenth of the way plus 1: from 100 away it moves 11. The constant lets it arrive, and the
  // test below lands it exactly on the target, so the redraw is asked for on arrival and not again
  // at rest.
  const double step = 1 + std::fabs(distance) / 10;
  if (step >= std::fabs(distance)) {
    c.info_menu_page_x = target;
    c.redraw_section1_surf = 1;
  } else {
    c.info_menu_page_x += distance > 0 ? step : -step;
  }
}

// The pool scrolls along one axis per layout, sideways in portrait and vertically in landscape;
// the other offset is held at 0 so a turned screen keeps no stray shift.
void drag_card_pool(GameState& c, const rt::World& w) {
  if (c.menu_state != menu_deck || c.dialog_screen != 0) return;
  const bool portrait = c.screen_layout == 1;
  if (portrait) c.card_edit_menu_scroll_y = 0;
  else c.card_edit_menu_scroll_x = 0;
  const Touch& t = w.input.touch[0];
  if (t.pressed) {
    c.mouse_last_x = t.x;
    c.mouse_last_y = t.y;
    if (portrait ? t.y > card_pool_top : t.x > card_pool_left) c.menu_dragging = 1;
  }
  // Picking up a card ends the scroll, so the pool stays still while the card is carried.
  if (t.released || c.card_edit_menu_pickup >= 0) c.menu_dragging = 0;
  if (w.profile.desktop() && w.input.wheel != 0) {
    const double notch = w.input.wheel > 0 ? wheel_step : -wheel_step;
    if (portrait) c.card_edit_menu_scroll_x += notch;
    else c.card_edit_menu_scroll_y += notch;
  }
  if (c.menu_dragging != 1) return;
  const double motion = portrait ? t.x - c.mouse_last_x : t.y - c.mouse_last_y;
  if (portrait) c.card_edit_menu_scroll_x += motion;
  else c.card_edit_menu_scroll_y += motion;
  c.menu_scroll_amount += std::fabs(motion);
  c.mouse_last_x = t.x;
  c.mouse_last_y = t.y;
}

// Copies owned less those in the selected deck: 3 owned with 2 in the deck leaves 1. An unknown
// card gives 0, and without a valid selected deck nothing is subtracted. The result can fall below
// 0, so test for more than 0.
double spare_copies(const GameState& c, double card) {
  if (!find_bullet(c, card) || std::size_t(card) >= c.card_pool.size()) return 0;
  double owned = c.card_pool[std::size_t(card)];
  const double sel = c.mon_sel_deck;
  if (sel >= 0 && sel < deck_count && sel == std::floor(sel)) {
    const auto& deck = c.deck[std::size_t(sel)];
    // The clamp keeps the loop inside the deck's slots whatever count is reported.
    const double used = std::clamp(get_deck_count(c, sel), 0.0, double(deck_slot_count));
    for (std::size_t i = 0; i < std::size_t(used); ++i) owned -= deck[i] == card;
  }
  return owned;
}

// Searches the sorted order outward from the card and skips those without a spare copy: in 4, 7, 9
// with no spare 7, the previous of 9 is 4. A side with no match keeps its default.
CardNeighbours card_view_neighbours(const GameState& c, double card) {
  CardNeighbours n;
  const auto& order = c.bullet_sorted;
  const auto it = std::find(order.begin(), order.end(), card);
  const std::size_t at = it == order.end() ? 0 : std::size_t(it - order.begin());
  // The test comes before the decrement, so at index 0 the loop does not run and the unsigned
  // index cannot wrap.
  for (std::size_t j = at; j-- > 0;)
    if (spare_copies(c, order[j]) > 0) {
      n.previous = order[j];
      break;
    }
  for (std::size_t j = at + 1; j < order.size(); ++j)
    if (spare_copies(c, order[j]) > 0) {
      n.next = order[j];
      break;
    }
  return n;
}

// State 0 follows the finger or springs back, 1 slides on to the next card and 2 to the previous
// one. A release past the commit distance picks 1 or 2 if there is a card on that side.
void swipe_card_view(GameState& c, const rt::World& w) {
  rt::Map& view = c.dialog_screen_map;
  if (c.dialog_screen != 1 || view.num(dialog_key::type, -1) != dialog_card_view) return;
  if (view.num(dialog_key::show_card_buttons) == 0) {
    c.card_view_swipe_x = 0;
    c.card_view_swipe_state = 0;
    c.card_view_swipe_location = 0;
    return;
  }
  if (c.menu_state != menu_deck) return;
  // Browsing is for a card opened from the pool; one from a deck slot stays.
  const CardNeighbours n =
      c.card_view_swipe_location == 0 ? card_view_neighbours(c, view.num(dialog_key::card_id)) : CardNeighbours{};
  const Touch& t = w.input.touch[0];
  if (t.pressed) c.mouse_last_x = t.x;
  // Moving the finger left makes the offset positive: the card is drawn that far to the left.
  if (t.held) c.card_view_swipe_x = c.mouse_last_x - t.x;
  if (t.released) {
    if (n.next >= 0 && c.card_view_swipe_x > card_view_swipe_commit) c.card_view_swipe_state = 1;
    else if (n.previous >= 0 && c.card_view_swipe_x < -card_view_swipe_commit) c.card_view_swipe_state = 2;
  }
  double& x = c.card_view_swipe_x;
  if (c.card_view_swipe_state == 1 && n.next >= 0) {
    // Speeds up as it goes, 100 to 130 to 166; the added 10 keeps it moving from any small offset.
    x += 0.2 * x + 10;
    if (x > card_view_swipe_out) {
      view.set(dialog_key::card_id, n.next);
      x = -card_view_swipe_out;  // the next card comes in from the right
      c.card_view_swipe_state = 0;
    }
  } else if (c.card_view_swipe_state == 2 && n.previous >= 0) {
    x -= 0.2 * std::fabs(x) + 10;
    if (x < -card_view_swipe_out) {
      view.set(dialog_key::card_id, n.previous);
      // A positive offset draws to the left, so the previous card comes in from that side and then
      // slides to rest with state 0.
      x = card_view_swipe_out;
      c.card_view_swipe_state = 0;
    }
  } else {
    c.card_view_swipe_state = 0;
    // Springs back once let go, 100 to 70 to 46, and ends exactly on 0.
    if (!t.held) x = toward_zero(x, 0.2 * std::fabs(x) + 10);
  }
}

}  // namespace vpet
