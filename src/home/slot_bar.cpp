// The slot bar: seven cells of monsters with the new-slot tile, the marker
// that follows the device while it is dragged towards a neighbour, the
// active monster's vitals and the money with its change.
#include "home/slot_bar.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "home/sections.h"
#include "platform/log.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/world.h"
#include "state/catalogues.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "ui/bars.h"
#include "ui/money.h"
#include "ui/press.h"

namespace vpet {

namespace {

int look_of(const GameState& c) { return c.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default; }
int ui_sheet(const GameState& c, int role) { return c.UI_theme_sprites[std::size_t(role)][std::size_t(look_of(c))]; }

// The default look's tiles are narrower than a cell and stand 10 into it.
double tile_inset(const GameState& c) { return c.UI_theme == ui_theme_dark ? 0 : 10; }

// A negative file id marks an empty cell. `slot` must run from 0 to monster_slot_count - 1, as it
// indexes the list directly.
bool occupied(const GameState& c, int slot) { return c.monster_file_id[std::size_t(slot)] >= 0; }

// The box covers the whole cell without the tile inset, so neighbouring boxes meet with no gap: at
// x 0, slot 2 spans 160 to 240.
rt::Box cell_box(double x, double y, int slot) {
  return {x + slot_cell_w * slot, y, x + slot_cell_w * (slot + 1), y + slot_cell_h};
}

bool pressed_on(GameState& c, const rt::World& w, const rt::Box& box) {
  return pointer_over(c, w, box, pointer_x(w), pointer_y(w)).pressed;
}

// The field is a double, so it is checked to be finite and in range before the cast to int. It
// ends at -1 even when there was nothing to free.
void free_section1_surf(GameState& c, rt::World& w) {
  const double s = c.section1_surf;
  if (std::isfinite(s) && s >= 0 && s < 1e9 && w.gfx.surface_exists(int(s))) w.gfx.surface_free(int(s));
  c.section1_surf = -1;
}

void draw_species_icon(GameState& c, rt::Graphics& g, double x, double y, int slot) {
  const MonRow* species = find_monster(c, c.monster_file_id[std::size_t(slot)]);
  if (!species) return;
  g.draw_sprite_ext(int(species->sprite), species->first_frame, x + slot_cell_w * (slot + 0.5) + 5, y + 56, 1.25,
                    1.25, 0, c_white, 1);
}

// A maximum of zero or below gives an empty bar instead of a division by zero. The result is not
// clamped here.
double fill_of(double value, double maximum) { return maximum > 0 ? value / maximum : 0; }

// The four vitals by the layout and the room above the strip.
void draw_vitals(GameState& c, rt::World& w, double x, double y) {
  // Health, energy and hunger are turned into shares of their maximum. Happiness is passed on as
  // it stands, so it has to be a share already.
  const double health = fill_of(c.mon_stat_health, c.mon_max_health);
  const double energy = fill_of(c.mon_stat_energy, c.mon_max_energy);
  const double fullness = fill_of(c.mon_stat_hunger, c.mon_max_hunger);
  const double happiness = c.mon_stat_happiness;
  auto four = [&](double top, double gap, double scale) {
    draw_bar(c, w, x + 5, y + top, health, c_red, scale);
    draw_bar(c, w, x + 5, y + top + gap, energy, c_green, scale);
    draw_bar(c, w, x + 287, y + top, fullness, c_orange, scale);
    draw_bar(c, w, x + 287, y + top + gap, happiness, c_yellow, scale);
  };
  // Layout 0 puts the bars below the bar's origin, at y + 90 and y + 135. Otherwise a y above 75
  // leaves room for two rows over the strip, at y - 70 and y - 35, and a y of 26 or less shows no
  // vitals.
  if (c.screen_layout == 0) return four(90, 45, 0.95);
  if (y > 75) return four(-70, 35, 1);
  if (!(y > 26 && y < 75)) return;
  // A narrow margin shows the one vital that wants care most.
  const double bx = x + 144, by = y / 2 - 10;
  // The order of the tests is the priority, not the size of the shortage: health at 0.98 is shown
  // even when fullness is at 0.1. When no test holds, the margin stays empty.
  if (health < 0.99) draw_bar(c, w, bx, by, health, c_red, 1);
  else if (fullness < 0.3) draw_bar(c, w, bx, by, fullness, c_orange, 1);
  else if (energy < 0.5) draw_bar(c, w, bx, by, energy, c_green, 1);
  else if (happiness < 0.5) draw_bar(c, w, bx, by, happiness, c_yellow, 1);
}

}  // namespace

int first_empty_slot(const GameState& c) {
  for (int i = 0; i < monster_slot_count; ++i)
    if (c.monster_file_id[std::size_t(i)] < 0) return i;
  return -1;
}

bool switch_monster_slot(GameState& c, rt::World& w, int slot) {
  if (slot < 0 || slot >= monster_slot_count) return false;
  if (c.monster_slot_kept_aside[std::size_t(slot)] == 1) {
    log_line("slots: slot " + std::to_string(slot) + " is kept aside for this run; the tap on it is ignored");
    return false;
  }
  // Worked out while mon_file_id still names the slot being left. Only the direction counts: from
  // slot 1 to slot 4 the difference of -3 clamps to -1 and gives 100, and from 4 to 1 it gives
  // -100.
  c.device_swipe_x = -100 * std::clamp(c.mon_file_id - slot, -1.0, 1.0);
  // Both saves come before the load, because the load replaces the active monster's values and
  // unsaved progress would go with them.
  save_golbal_file(c, w);
  save_monster_file(c, w, c.mon_file_id);
  load_monster_file(c, w, slot);
  if (c.menu_state == menu_new_monster) {
    c.menu_state = menu_info;
    free_section1_surf(c, w);
  }
  play_click(c, w);
  return true;
}

// Three states run in turn, counted in drawings: 0 slides the text down, 1 holds it, 2 fades it
// out. prev_money catches up with money only when the fade ends, so changes in between add up: 100
// to 150 to 130 shows +30. last_money is used only to notice a further change.
void draw_money_change(GameState& c, rt::World& w, double x, double y, double halign) {
  if (c.prev_money == c.money) return;
  rt::Graphics& g = w.gfx;
  const double d = c.money - c.prev_money;
  double offset = 25, alpha = 1;
  if (c.money_display_state == 1) {
    // A further change restarts the hold.
    if (c.last_money != c.money) c.last_money = c.money, c.money_display_counter = 0;
    if (c.money_display_counter > 180) c.money_display_state = 2, c.money_display_counter = 0;
  } else if (c.money_display_state == 2) {
    // The fade takes 30 counts: at 15 the alpha is 0.5, at 30 it is 0 and the display ends.
    alpha = 1 - c.money_display_counter / 30;
    if (c.money_display_counter >= 30) {
      c.money_display_state = 0, c.prev_money = c.money, c.money_display_counter = 0;
    }
    // A new change brings the text back and holds it again.
    if (c.last_money != c.money) c.last_money = c.money, c.money_display_state = 1, c.money_display_counter = 0;
  } else {
    // Any state other than 1 or 2 counts as the slide. Over 30 counts the offset grows from 0 to
    // 25, so at 15 it is 12.5.
    c.money_display_state = 0;
    c.last_money = c.money;
    offset = 25 * c.money_display_counter / 30;
    if (c.money_display_counter >= 30) c.money_display_state = 1, c.money_display_counter = 0;
  }
  // The difference was taken before prev_money could be set above, so the last drawing of a fade
  // still has the right sign and amount.
  g.set_colour(d > 0 ? c_green : c_red);
  g.set_alpha(alpha);
  draw_money_ext(w, x, y + offset, d, halign, 1, d > 0 ? "+" : "");
  g.set_alpha(1);
  c.money_display_counter += 1;
}

void draw_section3(GameState& c, rt::World& w, double x, double y, double secondary) {
  rt::Graphics& g = w.gfx;
  const int tab = ui_sheet(c, ui_slot_tab);
  const double inset = tile_inset(c);
  const bool dark = c.UI_theme == ui_theme_dark;
  g.set_alpha(1);
  g.set_colour(c_white);
  g.draw_sprite(ui_sheet(c, ui_slot_bar), 0, x, y);

  // Taken once, before taps are handled, and used again below to limit how far the marker may
  // travel.
  const int empty = first_empty_slot(c);
  if (empty >= 0) {
    g.draw_sprite(tab, 2, x + slot_cell_w * empty + inset, y);
    // The bar does not wait for the input lock.
    if (c.boIsingame == 0 && c.half_screen_menu == 0 && c.dialog_screen == 0 &&
        pressed_on(c, w, cell_box(x, y, empty)))
      c.menu_state = menu_new_monster;
  }

  // The tiles get a pass of their own, so the icons and the marker of the next pass lie over all
  // of them. It runs from right to left, which puts a lower slot's tile over its right neighbour's
  // where they overlap.
  for (int i = monster_slot_count - 1; i >= 0; --i) {
    if (!occupied(c, i)) continue;
    const bool active = c.mon_file_id == i;
    // Frame 4 is for the active slot and the first, 3 for the last, 0 for those between. The
    // active test comes first, so an active last slot gets 4.
    const int frame = active || i == 0 ? 4 : (i == monster_slot_count - 1 ? 3 : 0);
    g.draw_sprite(tab, frame, x + slot_cell_w * i + inset, y);
    g.draw_sprite(tab, 6, x + slot_cell_w * i + inset, y);
    // No tap while a slide between slots is under way, so none lands on an empty slot.
    if (!active && c.boIsingame == 0 && c.dialog_screen == 0 && (c.half_screen_menu == 0 || c.screen_layout == 1) &&
        c.device_swipe_state == 0 && pressed_on(c, w, cell_box(x, y, i)))
      switch_monster_slot(c, w, i);
  }

  // The marker stops at the cell before the first empty slot: with slot 3 empty it goes no further
  // than cell 2, and with none empty it may reach the last cell.
  const int last = empty >= 0 ? empty : monster_slot_count;
  const double dragging = c.device_swipe_state >= 1 && c.device_swipe_state <= 3 ? 1 : 0;
  for (int i = monster_slot_count - 1; i >= 0; --i) {
    if (!occupied(c, i)) continue;
    if (c.mon_file_id != i) {
      draw_species_icon(c, g, x, y, i);
      continue;
    }
    // Only the dark look tints the marker. The stored colour is range-checked before its
    // conversion, and anything unusable gives white.
    const Colour marker = dark && std::isfinite(c.device_rgb) && c.device_rgb >= 0 && c.device_rgb <= c_white ? Colour(c.device_rgb) : c_white;
    g.draw_sprite(tab, 4, x + slot_cell_w * i + inset, y);
    // The marker moves against the drag by up to one cell over 500: a swipe of 250 shifts it 40 to
    // the left. Outside swipe states 1 to 3 the factor is 0 and it rests on its cell.
    const double follow = std::clamp(c.device_swipe_x / 500, -1.0, 1.0) * dragging * slot_cell_w;
    const double mx = std::clamp(x + slot_cell_w * i - follow, x, x + slot_cell_w * (last - 1));
    g.draw_sprite_ext(tab, 5, mx + inset, y, 1, 1, 0, marker, 1);
    draw_species_icon(c, g, x, y, i);
    g.draw_sprite_ext(tab, 6, x + slot_cell_w * i + inset, y, 1, 1, 0, marker, 1);
  }

  if (secondary != 0) return;
  draw_vitals(c, w, x, y);

  g.set_font(font_bold_12);
  g.set_colour(c_silver);
  g.set_valign(VAlign::middle);
  // The money ends at the bar's right edge by default. In the narrow margin it moves above the
  // strip. Otherwise, with slot 5 or a later one active, it goes to the left end, because those
  // cells span x + 400 to x + 560 and the text would cover them.
  double mx = x + 560, my = y + 55, halign = 2;
  if (y > 26 && y < 75) my = y - 16;
  else if (c.mon_file_id >= 5) mx = x + 10, halign = 0;
  g.set_halign(halign == 2 ? HAlign::right : HAlign::left);
  draw_money(w, mx, my, c.money, halign, 1);
  draw_money_change(c, w, mx, my, halign);
  g.set_colour(c_white);
  g.set_alpha(1);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace vpet
