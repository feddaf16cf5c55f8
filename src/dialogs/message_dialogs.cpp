/*
 * Draws the dialogs that wait for a tap: each puts down the panel, a text or title and its own
 * content, then answers from the shared close rule. Texts come from the request, with built-in
 * wording when it has none. The food dialog is the animated one: its frame counter is read from
 * the request, advanced by one of two helpers and stored back before the answer, because nothing
 * else carries it to the next frame.
 */
#include "dialogs/message_dialogs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "dialogs/dialog_frame.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "ui/food_details.h"
#include "ui/item_box.h"
#include "ui/keep_drawing.h"
#include "ui/press.h"

namespace vpet {

namespace {

constexpr std::size_t items_per_row = 7;
constexpr double item_spacing = 70;

const char* const new_food_text = "Unlocked a new food!\nYou can now buy this food.";
const char* const food_detail_text = "Discovered more details about this food.";

// The items-received lists hold the items in grant order: the first row
// holds seven, the rest run on in a second row.
void draw_received_items(GameState& c, rt::World& w) {
  const DialogCentre at = dialog_centre(w);
  const std::size_t n = std::size_t(received_item_count(c));
  const double r = double(std::min(n, items_per_row));
  // The first row is centred: three items start 70 left of the centre and end 70 right of it. With
  // nine, the first row starts at -210 and the other two begin a second row at that same x, not
  // centred.
  const double first_x = at.x - (r - 1) * item_spacing / 2;
  // Money is written centred on its item.
  w.gfx.set_font(font_bold_16);
  w.gfx.set_colour(c_white);
  w.gfx.set_halign(HAlign::center);
  w.gfx.set_valign(VAlign::middle);
  for (std::size_t k = 0; k < n; ++k) {
    double x = first_x + item_spacing * double(k), y = at.y + 60;
    // A single row sits 60 below the centre; two rows move to 10 and 90.
    if (n > items_per_row) {
      y = k < items_per_row ? at.y + 10 : at.y + 90;
      if (k >= items_per_row) x = first_x + item_spacing * double(k - items_per_row);
    }
    draw_item(c, w, x, y, c.item_drop_id_list[k], c.item_drop_type_list[k], c.item_drop_rarity_list[k], 1);
  }
}

// Answers -1 for an unknown stat, and the stat dialog then leaves the icon out.
int stat_icon(double stat) {
  if (stat == 0) return icon_attack;
  if (stat == 1) return icon_defence;
  if (stat == 2) return icon_speed;
  return -1;
}

// The newly unlocked food's lock: shut until frame 46, when it opens with a jingle.
void draw_unlocking(GameState& c, rt::World& w, double& counter) {
  const DialogCentre at = dialog_centre(w);
  // The step past the reveal count happens in the same pass as the sound, so it plays once and the
  // counter rests at 46. The lock test below then already shows it open.
  if (counter == food_dialog_reveal_frames) {
    play_ui_sound(c, w, sound_good1);
    counter += 1;
  } else if (counter < food_dialog_reveal_frames) {
    counter += 1;
  }
  const int lock = counter > food_dialog_reveal_frames ? icon_unlock : icon_lock;
  w.gfx.draw_sprite_ext(spr_icons, lock, at.x, at.y - 15, 5, 5, 0, c_white, 1);
}

// A detail discovered: the three slots, with a widening ring over the new
// one while its hidden mark fades.
void draw_revealing(GameState& c, rt::World& w, double food, double level, double& counter) {
  rt::Graphics& g = w.gfx;
  const DialogCentre at = dialog_centre(w);
  // The slots start one spacing left of the centre, which puts the middle one of three on it.
  const double x = at.x - food_detail_spacing, y = at.y - 20;
  draw_food_details(c, w, x, y, food);
  if (counter >= food_dialog_reveal_frames) return;
  // Counted before the slot is checked, because the dialog stays shut to taps until the counter
  // passes the hold count, even for a level with no slot to highlight.
  counter += 1;
  // Levels 2, 3 and 4 reveal slots 0, 1 and 2.
  const double slot = level - 2;
  if (!(slot >= 0 && slot <= 2)) return;
  const double sx = x + food_detail_spacing * slot;
  // At counter 9 the ring has radius 29 and alpha 0.8; at 45 it has faded to nothing at radius 65.
  const double fade = 1 - counter / food_dialog_reveal_frames;
  g.set_colour(c_white);
  g.set_alpha(fade);
  g.draw_circle(sx, y, 20 + counter, false);
  g.draw_sprite_ext(spr_icons, icon_hidden, sx, y, 3, 3, 0, c_black, fade + 0.1);
  g.set_alpha(1);
}

}  // namespace

double draw_message_dialog(GameState& c, rt::World& w, rt::Map& request) {
  KeepDrawing keep(w.gfx);
  draw_dialog_panel(w);
  draw_dialog_text(w, request.text(dialog_key::message));
  return closes_on_tap(c, dialog_input(c, w)) ? 1 : 0;
}

double draw_items_received_dialog(GameState& c, rt::World& w, rt::Map& request) {
  KeepDrawing keep(w.gfx);
  draw_dialog_panel(w);
  std::string title = request.text(dialog_key::message);
  if (title.empty()) title = received_item_count(c) > 1 ? "Items Recieved" : "Item Recieved";
  draw_dialog_title(w, title);
  draw_received_items(c, w);
  return closes_on_tap(c, dialog_input(c, w)) ? 1 : 0;
}

double draw_stat_increase_dialog(GameState& c, rt::World& w, rt::Map& request) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  const DialogCentre at = dialog_centre(w);
  draw_dialog_panel(w);
  std::string title = request.text(dialog_key::message);
  if (title.empty()) title = "Monster Stat Increase";
  draw_dialog_title(w, title);
  const int icon = stat_icon(request.num(dialog_key::stat, -1));
  if (icon >= 0) g.draw_sprite_ext(spr_icons, icon, at.x, at.y - 10, 6, 6, 0, c_white, 1);
  const std::string rise = "+" + rt::num_to_string(request.num(dialog_key::value));
  g.set_font(font_large);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  g.set_colour(c_black);
  // The black copy goes first, two units right and down, so that the white text lies over it as
  // its shadow.
  g.draw_text(at.x + 2, at.y + 50 + 2, rise);
  g.set_colour(c_white);
  g.draw_text(at.x, at.y + 50, rise);
  return closes_on_tap(c, dialog_input(c, w)) ? 1 : 0;
}

double draw_food_unlocked_dialog(GameState& c, rt::World& w, rt::Map& request) {
  KeepDrawing keep(w.gfx);
  const DialogCentre at = dialog_centre(w);
  const double food = request.num(dialog_key::item_id);
  double counter = request.num(dialog_key::counter);
  // A NaN would fail every comparison that follows and the dialog could never close, so an
  // unusable counter starts again at 0.
  if (!std::isfinite(counter) || counter < 0) counter = 0;
  draw_dialog_panel(w);

  const FoodRow* row = find_food(c, food);
  if (!row) {
    // Nothing to show: the dialog goes on the next tap.
    if (counter == 0) log_line("dialogs: the unlocked food " + rt::num_to_string(food) + " is not a food");
    // Moving the counter off 0 keeps the log line above to the first pass.
    request.set(dialog_key::counter, 1);
    return closes_on_tap(c, dialog_input(c, w)) ? 1 : 0;
  }
  const std::size_t id = std::size_t(food);
  // A food beyond the end of the unlock list counts as level 0.
  const double level = id < c.food_unlocks.size() ? c.food_unlocks[id] : 0;
  std::string text = request.text(dialog_key::message);
  // Above level 1 the detail text replaces even a message given in the request.
  if (level > 1) text = food_detail_text;
  else if (text.empty()) text = new_food_text;
  draw_dialog_text(w, text);
  if (level > 1) draw_revealing(c, w, food, level, counter);
  else draw_unlocking(c, w, counter);
  draw_item(c, w, at.x, at.y + 60, food, item_type_food, row->rarity, 1);
  request.set(dialog_key::counter, counter);
  // Taps count from the pass in which the counter reaches 31, so a newly unlocked food can be
  // dismissed before its lock opens at 46.
  return counter > food_dialog_hold_frames && closes_on_tap(c, dialog_input(c, w)) ? 1 : 0;
}

}  // namespace vpet
