/*
 * Prepares the key-value map that describes one dialog, and marks a dialog as up in the game
 * state. open_dialog_screen empties the map, writes the shared keys and then calls
 * set_dialog_default_keys, which picks the rest by type. The order matters: whatever a caller puts
 * into the map before opening is lost, so its own keys, including those from put_pack_cards, have
 * to follow.
 */
#include "state/dialog_requests.h"

#include "platform/runtime/ds.h"
#include "state/fields_progress.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// A type that is not one of the table's whole numbers has no default keys
// (and must never reach an integer conversion, NaN included).
int type_number(double type) {
  // NaN fails both comparisons, so the negated range test refuses it before the cast. 4.5 passes
  // the range but truncates to 4, differs from itself and gives -1.
  if (!(type >= 0 && type < dialog_type_count) || type != static_cast<int>(type)) return -1;
  return static_cast<int>(type);
}

}  // namespace

std::string card_flip_key(double i) { return "card_flip" + rt::num_to_string(i); }
std::string card_animation_counter_key(double i) { return "card_animation_counter" + rt::num_to_string(i); }
std::string booster_pack_result_key(double i) { return "booster_pack_result" + rt::num_to_string(i); }

// Replaces the default card_count of 0, so it must run after the defaults. With three cards the
// suffixes run from 0 to 2; an empty list leaves a count of 0 and no card keys.
void put_pack_cards(rt::Map& m, const rt::List& cards) {
  m.set(dialog_key::card_count, double(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    m.set(card_flip_key(double(i)), 0);
    m.set(card_animation_counter_key(double(i)), 0);
    m.set(booster_pack_result_key(double(i)), cards[i]);
  }
}

void set_dialog_default_keys(double type, rt::Map& m) {
  switch (type_number(type)) {
    case dialog_card_view:
    case dialog_collection_card:
      // An opener that names no card shows card 1.
      m.set(dialog_key::card_id, 1);
      m.set(dialog_key::show_card_buttons, 1);
      m.set(dialog_key::show_info_overlay, 0);
      m.set(dialog_key::sell_button_expanded, 0);
      m.set(dialog_key::card_glow_animation_counter, 1);
      m.set(dialog_key::card_glow_pulse_counter, 0);
      m.set(dialog_key::animation_counter1, 0);
      m.set(dialog_key::animation_counter2, 0);
      m.set(dialog_key::float_animation_counter1, 0);
      m.set(dialog_key::float_animation_counter2, 0);
      break;
    case dialog_evolution:
    case dialog_hatching:
      m.set(dialog_key::state, 0);
      m.set(dialog_key::counter, 0);
      break;
    case dialog_card_evolution:
      m.set(dialog_key::card_id, 0);
      m.set(dialog_key::add_food_menu, 0);
      m.set(dialog_key::add_food, rt::Array{-1.0, -1.0, -1.0});  // three food ids, none chosen
      m.set(dialog_key::sel_food, -1);
      m.set(dialog_key::add_food_menu_animation, 0);
      m.set(dialog_key::add_food_amount, 0);
      break;
    case dialog_food_unlocked:
      m.set(dialog_key::item_id, 0);
      m.set(dialog_key::counter, 0);
      break;
    case dialog_tutorial_pages:
      m.set(dialog_key::step, 0);
      break;
    // Neither item_id nor the per-card keys get a default here.
    case dialog_pack_opening:
      m.set(dialog_key::animation_state, 0);
      m.set(dialog_key::animation_var1, 0);
      m.set(dialog_key::animation_var2, 0);
      m.set(dialog_key::mouse_press_y, 0);
      m.set(dialog_key::card_count, 0);
      break;
    case dialog_rating_offer:
      m.set(dialog_key::counter1, 0);
      break;
    default:
      break;
  }
}

void open_dialog_screen(GameState& c, double type, rt::Map& m) {
  m.clear();
  m.set(dialog_key::enable, 1);
  m.set(dialog_key::type, type);
  m.set(dialog_key::message, "");
  set_dialog_default_keys(type, m);
  // These two lists live in the game state, not in the map, so clearing the map does not reach
  // them.
  if (type == dialog_card_evolution) {
    c.temp_factor_list.clear();
    c.temp_factor_list2.clear();
  }
  c.dialog_screen = 1;
  // Buttons ignore presses for the next 10 steps, also when a lock already runs.
  c.menu_changed_delay = 10;
  c.tilt_origin_x = c.tilt_x_filtered;
  c.tilt_origin_y = c.tilt_y_filtered;
}

}  // namespace vpet
