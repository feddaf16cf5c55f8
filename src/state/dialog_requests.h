#pragma once
#include <string>

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// Dialog types: the "type" of a dialog request. 2, 13 and 17 name no dialog.
inline constexpr int dialog_message = 0;
inline constexpr int dialog_items_received = 1;
inline constexpr int dialog_stat_increase = 3;
inline constexpr int dialog_card_view = 4;
inline constexpr int dialog_evolution = 5;
inline constexpr int dialog_card_evolution = 6;
inline constexpr int dialog_food_unlocked = 7;
inline constexpr int dialog_hatching = 8;
inline constexpr int dialog_decks = 9;
inline constexpr int dialog_tutorial_pages = 10;
inline constexpr int dialog_shop_item = 11;
inline constexpr int dialog_pack_opening = 12;
inline constexpr int dialog_collect_card = 14;
inline constexpr int dialog_collection_card = 15;
inline constexpr int dialog_rating_offer = 16;

// The keys of a dialog request, as its dialog reads them.
namespace dialog_key {
// Every request.
inline constexpr const char* enable = "enable";
inline constexpr const char* type = "type";
inline constexpr const char* message = "message";
// The card views.
inline constexpr const char* card_id = "card_id";
inline constexpr const char* show_card_buttons = "show_card_buttons";
inline constexpr const char* show_info_overlay = "show_info_overlay";
inline constexpr const char* sell_button_expanded = "sell_button_expanded";
inline constexpr const char* card_glow_animation_counter = "card_glow_animation_counter";
inline constexpr const char* card_glow_pulse_counter = "card_glow_pulse_counter";
inline constexpr const char* animation_counter1 = "animation_counter1";
inline constexpr const char* animation_counter2 = "animation_counter2";
inline constexpr const char* float_animation_counter1 = "float_animation_counter1";
inline constexpr const char* float_animation_counter2 = "float_animation_counter2";
// Evolution and hatching.
inline constexpr const char* state = "state";
inline constexpr const char* counter = "counter";
// The card evolution dialog.
inline constexpr const char* add_food_menu = "add_food_menu";
inline constexpr const char* add_food = "add_food";
inline constexpr const char* sel_food = "sel_food";
inline constexpr const char* add_food_menu_animation = "add_food_menu_animation";
inline constexpr const char* add_food_amount = "add_food_amount";
// The food unlocked and pack opening dialogs: the food or the pack.
inline constexpr const char* item_id = "item_id";
// The tutorial pages.
inline constexpr const char* step = "step";
// The pack opening: its animation and its cards.
inline constexpr const char* animation_state = "animation_state";
inline constexpr const char* animation_var1 = "animation_var1";
inline constexpr const char* animation_var2 = "animation_var2";
inline constexpr const char* mouse_press_y = "mouse_press_y";
inline constexpr const char* card_count = "card_count";
// The rating offer.
inline constexpr const char* counter1 = "counter1";
// The stat increase: which stat (0 attack, 1 defence, 2 speed) and its rise.
inline constexpr const char* stat = "stat";
inline constexpr const char* value = "value";
}  // namespace dialog_key

// The pack opening's keys of its card i: "card_flip<i>",
// "card_animation_counter<i>" and "booster_pack_result<i>".
std::string card_flip_key(double i);
std::string card_animation_counter_key(double i);
std::string booster_pack_result_key(double i);

// Puts the cards a pack opening shows into its request: "card_count", and
// for each card its result, unflipped and not yet animated.
void put_pack_cards(rt::Map& request, const rt::List& cards);

// Fills `request` (one of the two dialog maps of `c`, or the request a card
// dialog is drawing) for a dialog of `type`: whatever it held is gone, then
// "enable" 1, "type", "message" "" and the type's default keys. Also marks a
// dialog as up, starts the 10-step input lock and takes the present tilt as
// the origin of the parallax. The caller then adds its own keys.
void open_dialog_screen(GameState& c, double type, rt::Map& request);

// Only the type's default keys, without touching anything else; what
// open_dialog_screen writes after "enable", "type" and "message".
void set_dialog_default_keys(double type, rt::Map& request);

}  // namespace vpet
