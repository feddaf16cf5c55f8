// The information menu: two pages side by side in the panel's picture, the
// vitals with their history graphs and the mood, and the monster's identity
// with its stats, its name (a tap renames it) and the way to its evolution
// tree. Everything grows in when the menu opens.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "home/menu_panel.h"
#include "pet/evolution.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/keep_drawing.h"
#include "ui/money.h"
#include "ui/press.h"
#include "ui/theme_art.h"

namespace vpet {

namespace {

// The grow-in rises by 0.06 a frame: kept as a count of steps so that it
// lands on 1 exactly.
constexpr double grow_step = 0.06;
constexpr double label_spacing = 40;
constexpr double stat_spacing = 70;
constexpr double type_name_room = 90;
constexpr double element_icon_spacing = 22;

// Turns the stored value into a whole number of steps, adds one and multiplies back, so rounding
// errors do not pile up: 0 gives 0.06, and 0.96, sixteen steps, gives 1.02, cut to 1. A negative
// or non-finite value starts again from 0. The pages scale numbers, texts and opacity by the
// result.
double grow_in(GameState& c) {
  double a = c.info_menu_graph_animation;
  if (!std::isfinite(a) || a < 0) a = 0;
  if (a < 1) a = std::min(1.0, (round_nearest(a / grow_step) + 1) * grow_step);
  c.info_menu_graph_animation = a;
  return a;
}

// A text typed out: its first n x a characters.
std::string typed(const std::string& s, double a) {
  const double n = double(rt::character_count(s));
  return rt::first_characters(s, std::size_t(std::clamp(std::floor(n * a), 0.0, n)));
}

// A table entry by a derived index, "" for an index outside the table.
template <class Table>
std::string entry(const Table& t, double i) {
  if (!(i >= 0 && i < double(t.size())) || i != std::floor(i)) return "";
  return t[std::size_t(i)];
}

void shadowed(rt::Graphics& g, double x, double y, const std::string& s) {
  g.set_colour(c_black);
  g.draw_text(x + 2, y + 2, s);
  g.set_colour(c_white);
  g.draw_text(x, y, s);
}

// --- page 0: the vitals and the mood --------------------------------------

void draw_vitals_page(GameState& c, rt::World& w, double a) {
  rt::Graphics& g = w.gfx;
  struct Row {
    int icon;
    double value, maximum;
    const rt::List& samples;
    Colour colour;
    double surface;
  };
  const Row rows[] = {
      {icon_health, c.mon_stat_health, c.mon_max_health, c.health_graph_list, c_red, c.graph1_surf},
      {icon_energy, c.mon_stat_energy, c.mon_max_energy, c.energy_graph_list, c_green, c.graph2_surf},
      {icon_hunger, c.mon_stat_hunger, c.mon_max_hunger, c.hunger_graph_list, c_orange, c.graph3_surf},
  };
  for (int i = 0; i < 3; ++i) {
    const Row& r = rows[i];
    const double y = 118 + 157 * i;
    g.draw_sprite_ext(spr_icons, r.icon, 40, y - 45, 3, 3, 0, c_white, a);
    // The value is scaled for the grow-in but the maximum is not, so the bar rises to its place.
    // `redraw_section1_surf` is still set here when `draw_info_menu` has just made a surface; it
    // is cleared after both pages are drawn.
    draw_graph_with_bar(c, w, 90, y, r.value * a, r.maximum, r.samples, r.colour, r.surface,
                        c.redraw_section1_surf, graph_animation_grow, a);
  }
  const double mood = std::clamp(c.mon_stat_happiness * a, 0.0, 1.0);
  // Happiness 1 gives face 0, 0.5 gives 2 and 0 gives 4. It is taken from the full happiness, so
  // the face does not change while the bar grows. A value that is not a number passes through the
  // clamp and is caught below as face 4.
  const double face = std::clamp(round_nearest(4 - 4 * c.mon_stat_happiness), 0.0, 4.0);
  const int face_frame = icon_mood_first + (std::isfinite(face) ? int(face) : 4);
  if (c.screen_layout == 1) {
    draw_bar_vertical(c, w, 460, 430, mood, c_yellow, 1);
    g.draw_sprite_ext(spr_icons, face_frame, 470, 100, 4, 4, 0, c_white, 1);
  } else {
    draw_bar(c, w, 90, 503, mood, c_yellow, 1);
    g.draw_sprite_ext(spr_icons, face_frame, 45, 510, 4, 4, 0, c_white, 1);
  }
}

// --- page 1: who the monster is ----------------------------------------------

// The monster's art from the device's drawing; a number that names no
// sheet draws nothing.
void draw_monster(GameState& c, rt::World& w, double x, double y) {
  rt::Graphics& g = w.gfx;
  g.draw_sprite_ext(spr_shadow, 0, x, y, 1.5, 1.5, 0, c_white, 0.9);
  const double sheet = c.mon_sprite;
  if (sheet > 0 && sheet < spr_next_free && sheet == std::floor(sheet))
    g.draw_sprite_ext(int(sheet), c.mon_index, x, y, 5, 5, 0, c_white, 1);
}

void draw_labels(GameState& c, rt::World& w, double p, double a) {
  rt::Graphics& g = w.gfx;
  const std::string texts[] = {
      entry(c.type_name, c.mon_type),
      entry(c.nature_name, c.mon_nature),
      entry(c.evo_name, c.mon_evo),
      info_age_text(c.mon_age * a),
      get_place_string(c.mon_stat_gen) + " Gen",
      "Lv " + rt::num_to_string(round_nearest(c.mon_level * a)),
  };
  g.set_font(font_bold_16);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::middle);
  for (int i = 0; i < 6; ++i) {
    const double y = 80 + label_spacing * i;
    double x = p + 185;
    // A type name wider than 90 starts further left by the excess, which keeps room for the icons
    // on its right: a width of 120 puts it at p + 155 instead of p + 185. The font must be set
    // before this, as the width is measured in it.
    if (i == 0) x -= std::max(0.0, g.string_width(texts[0]) - type_name_room);
    // A leader from the monster's side to the label, in two strokes.
    g.set_colour(c_white);
    g.set_alpha(0.4 * a);
    g.draw_line_width(p + 70, 210 + 12 * i, p + 150, y, 2);
    g.draw_line_width(p + 150, y, x - 8, y, 2);
    g.set_alpha(1);
    g.draw_text(x, y, typed(texts[i], a));
    if (i != 0) continue;
    double ex = x + g.string_width(texts[0]) + 16;
    if (c.mon_class1 != 0) {
      g.draw_sprite_ext(spr_element_icons, c.mon_class1, ex, y, 1.25, 1.25, 0, c_white, a);
      ex += element_icon_spacing;
    }
    // A second class that differs from the first is shown. An equal pair is shown twice only for
    // types above 30: with both classes 3, type 30 gets one icon and type 31 two. With no first
    // class, the second takes the first icon's place.
    const bool second = (c.mon_class2 != 0 && c.mon_class2 != c.mon_class1) ||
                        (c.mon_class1 != 0 && c.mon_class1 == c.mon_class2 && c.mon_type > 30);
    if (second) g.draw_sprite_ext(spr_element_icons, c.mon_class2, ex, y, 1.25, 1.25, 0, c_white, a);
  }
}

// The name is a button only while this page is the live one. Otherwise it is plain text, since the
// strip of this page seen beside the first one must not answer taps.
void draw_name(GameState& c, rt::World& w, double p, double a, bool live, double px, double py) {
  rt::Graphics& g = w.gfx;
  const double x = p + 35, y = c.screen_layout == 1 ? 320 : 100;
  g.set_font(font_bold_16);
  g.set_colour(c_white);
  const std::string name = typed(c.mon_name_custom, a);
  if (live) {
    if (draw_button_simple_rel(c, w, x - 75, y - 15, x + 75, y + 15, name, c_white, px, py, 0.1) &&
        c.dialog_screen == 0 && c.menu_changed_delay == 0)
      c.async_wait_rename_monster = w.text_input.get_string_async("Rename Monster", c.mon_name_custom);
  } else {
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    shadowed(g, x, y, name);
  }
  // Tests the stored name rather than the typed part, which is still empty early in the grow-in
  // and would flash the hint.
  if (c.mon_name_custom.empty()) {
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    g.set_colour(c_white);
    g.set_alpha(0.5);
    g.draw_text(x, y, "Rename");
    g.set_alpha(1);
  }
}

void draw_stats(GameState& c, rt::World& w, double p, double a) {
  rt::Graphics& g = w.gfx;
  const struct {
    int icon;
    double value;
  } stats[] = {{icon_health, c.mon_max_health}, {icon_attack, c.mon_atk}, {icon_defence, c.mon_def},
               {icon_speed, c.mon_spd}};
  g.set_font(font_bold_16);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::middle);
  for (int i = 0; i < 4; ++i) {
    const bool portrait = c.screen_layout == 1;
    // From the monster rightwards: the first information page's window
    // shows the first 69 units of this one, which stay clear.
    const double x = portrait ? p + 400 : p + 10 + stat_spacing * i;
    const double y = portrait ? 100 + stat_spacing * i : 350;
    g.draw_sprite_ext(spr_icons, stats[i].icon, x - 14, y, 1.5, 1.5, 0, c_white, 1);
    // Stats are shown at a tenth of their stored value: 1234 reads 123 once grown in.
    shadowed(g, x + 2, y, rt::num_to_string(round_nearest(stats[i].value * a / 10)));
  }
}

void open_evolution_tree(GameState& c) {
  c.menu_state = menu_evo_tree;
  get_evolution_tree_data(c, c.evo_tree_prob_list, c.evo_tree_id_list);
  c.evo_tree_current_evo = c.mon_evo;
  c.menu_changed_delay = 10;
}

void draw_identity_page(GameState& c, rt::World& w, const PanelFrame& f, double a, double px, double py) {
  rt::Graphics& g = w.gfx;
  const double p = f.w;  // the page's own coordinates start 90 before this
  const bool live = c.info_menu_page == 1;
  g.set_alpha(1);
  // Experience weighs three quarters and age one quarter: 0.8 and 0.4 give 0.6 + 0.1 = 0.7.
  const double progress = c.mon_current_xp_evo_progression * 0.75 + c.mon_current_age_evo_progression * 0.25;
  draw_bar(c, w, p + 35, 30, progress * a, c_cyan, 1);
  g.draw_sprite_ext(spr_icons, icon_evolve, p + 18, 39, 2, 2, 0, c_white, 1);
  draw_monster(c, w, p + 35, 290);
  draw_labels(c, w, p, a);
  draw_name(c, w, p, a, live, px, py);
  draw_stats(c, w, p, a);

  // The middle of the second page in the picture's coordinates: where that page begins plus half
  // the panel, 351 + 220 = 571 in landscape.
  const double tree_x = info_page_width(f) + (f.cx - f.dx);
  const double tree_y = c.screen_layout == 1 ? 445 : 480;
  // The wide button: the menu button is wider than the page leaves room for
  // beside the strip the first page's window shows of this one.
  const int button = ui_theme_art(c, ui_wide_button);
  if (live) {
    if (draw_button_ext_rel(c, w, tree_x, tree_y, button, "", spr_icons, icon_evolution_tree, 0, 5, px, py) &&
        c.dialog_screen == 0 && c.menu_changed_delay == 0)
      open_evolution_tree(c);
  } else {
    // The named object keeps input off to the end of this block, so the button is drawn as usual
    // but cannot fire while the first page is the current one.
    InputOffScope off(c);
    draw_button_ext_rel(c, w, tree_x, tree_y, button, "", spr_icons, icon_evolution_tree, 0, 5, px, py);
  }
}

void draw_page_arrows(GameState& c, rt::World& w, const PanelFrame& f) {
  const bool first_page = c.info_menu_page != 1;
  const double x = first_page ? f.dx + f.w - 20 : f.dx + 24;
  const int arrow = first_page ? icon_arrow_right : icon_arrow_left;
  if (!draw_button_ext(c, w, x, f.dy + f.h / 2, spr_round_button, "", spr_icons, arrow, 0, 2)) return;
  // A tap counts only while `info_menu_page_grab_a` is 0, so it cannot override a flick under way.
  // The page number is not set here: the sign carries the direction, positive towards the second
  // page, and portrait pushes with 40.
  if (c.menu_changed_delay != 0 || c.info_menu_page_grab_a != 0) return;
  const double flick = 30 + 10 * c.screen_layout;
  c.info_menu_page_grab_a = first_page ? flick : -flick;
  c.menu_changed_delay = 10;
}

}  // namespace

// Takes hours: 18 gives "18.00 Hours", 36 gives "1.50 Days" and 250 gives "10 Days", with whole
// days from ten up. As `draw_labels` passes the age scaled by the grow-in, the unit can change
// while the menu opens.
std::string info_age_text(double hours) {
  if (hours < 24) return fixed_text(hours, 2) + " Hours";
  if (hours / 24 < 10) return fixed_text(hours / 24, 2) + " Days";
  return rt::num_to_string(std::floor(hours / 24)) + " Days";
}

void draw_info_menu(GameState& c, rt::World& w, const PanelFrame& f) {
  rt::Graphics& g = w.gfx;
  KeepDrawing keep(g);
  bool made = ensure_panel_surface(w, c.section1_surf, int(2 * f.w), int(f.h - 20));
  // The call stands left of the `||` so that it runs for each graph; the other way round, one
  // surface already made would skip the rest. A new surface holds no graph yet, hence the redraw
  // flag below.
  for (double* graph : {&c.graph1_surf, &c.graph2_surf, &c.graph3_surf})
    made = ensure_panel_surface(w, *graph, graph_surface_w, graph_surface_h) || made;
  if (made) c.redraw_section1_surf = 1;
  const double a = grow_in(c);

  const int pages = panel_surface_id(w, c.section1_surf);
  if (pages >= 0 && g.surface_set_target(pages)) {
    g.draw_clear_alpha(c_black, 0);
    // The picture is twice as wide as the panel and is seen through a window that starts at
    // `info_menu_page_x`. Adding that scroll turns the screen's pointer into a place on the
    // picture, where the second page's buttons lie.
    const double px = pointer_x(w) - (f.dx + 12) + c.info_menu_page_x;
    const double py = pointer_y(w) - (f.dy + 10);
    draw_vitals_page(c, w, a);
    draw_identity_page(c, w, f, a, px, py);
    g.surface_reset_target();
    g.set_alpha(1);
    g.set_blend(BlendMode::add);
    g.draw_surface_part_ext(pages, c.info_menu_page_x, 0, f.w - 21, f.h - 20, f.dx + 14, f.dy + 10, 1, 1, c_white,
                            1);
    g.set_blend(BlendMode::normal);
  }
  c.redraw_section1_surf = 0;
  // Drawn last and straight to the screen, so the arrows stay in place while the pages slide.
  draw_page_arrows(c, w, f);
}

}  // namespace vpet
