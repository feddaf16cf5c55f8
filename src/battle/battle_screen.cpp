// The battle master's draw: the field, the monsters, the bars and the
// pause screen; the hand and the results have files of their own.
#include "battle/battle_screen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/sheet_ids.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_screen_parts.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "battle/ai_player.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/bars.h"
#include "ui/buttons.h"
#include "ui/press.h"

namespace vpet {

namespace screen {

// Any screen_layout other than 1 is drawn as landscape.
bool portrait(const GameState& gs) { return gs.screen_layout == 1; }

// Maps a place on the field to the screen. `p` runs along the lanes from side 1's end, `across`
// over them. Landscape puts `p` on x and portrait puts it on y, so side 1 is at the left or the
// top and side 0 at the right or the bottom.
Point field_point(const GameState& gs, const battle_control& m, double p, double across) {
  if (portrait(gs)) return {m.x + across, m.y + p};
  return {m.x + p, m.y + across};
}

// Lanes are counted against the `across` axis: with a lane height of 64, lane 0 has its middle at
// 160, lane 1 at 96 and lane 2 at 32. Lane 0 is therefore the lowest in landscape and the
// rightmost in portrait.
double lane_middle(const battle_control& m, int lane) { return m.lane_height * (2 - lane) + m.lane_height / 2; }

// A theme other than dark falls back to the default column, so a bad saved theme cannot index past
// the looks. `role` is not checked and must be a valid row.
int ui_sheet(const GameState& gs, int role) {
  const std::size_t look = gs.UI_theme == ui_theme_dark ? ui_theme_dark : ui_theme_default;
  return gs.UI_theme_sprites[std::size_t(role)][look];
}

// A negative `scale` mirrors the monster left to right; the height takes the absolute value so
// that it stays upright. The shadow keeps its size of 1.5 whatever the scale. An unknown species
// draws nothing, not even the shadow.
void draw_monster(const GameState& gs, rt::World& w, double species, double pose, double x, double y, double scale,
                  double alpha) {
  const MonRow* row = find_monster(gs, species);
  if (!row) return;
  rt::Graphics& g = w.gfx;
  g.draw_sprite_ext(spr_battle_shadow, 0, x, y, 1.5, 1.5, 0, c_white, alpha);
  g.draw_sprite_ext(int(row->sprite), row->first_frame + pose, x, y, scale, std::fabs(scale), 0, c_white, alpha);
}

// The counter moves on with each call, not each step, so two spinners in one draw turn twice as
// fast. A frame lasts four calls and the cycle 32: a counter of 37 gives floor(9.25) = 9, which
// wraps to frame 1.
void draw_spinner(GameState& gs, rt::World& w, double x, double y, double scale, double alpha) {
  gs.loading_animation_counter += 1;
  const double frame = std::floor(gs.loading_animation_counter / 4);
  w.gfx.draw_sprite_ext(spr_waiting, std::fmod(frame, 8), x, y, scale, scale, 0, c_white, alpha);
}

void draw_lane_mark(const GameState& gs, rt::World& w, const battle_control& m, double side, int lane, int frame,
                    Colour colour, double alpha, double stretch) {
  const bool far_end = side == 0;  // side 0 plays from position 700
  const double inset = 24 * stretch;
  // The inset grows with `stretch`, so a longer mark moves further in from its end: on a field 700
  // long, side 0's mark lies at 676 for a stretch of 1 and at 664 for 1.5.
  const Point at = field_point(gs, m, far_end ? m.field_width - inset : inset, lane_middle(m, lane));
  // The marks point down the lane, towards the opponent.
  const double angle = portrait(gs) ? (far_end ? 90 : 270) : (far_end ? 180 : 0);
  w.gfx.draw_sprite_ext(spr_lane_mark, frame, at.x, at.y, stretch, 1, angle, colour, alpha);
}

// Draws the text twice, the black copy first so that it lies underneath, shifted by 2. Alignment
// is taken as the caller left it. Colour and alpha go back to white and 1, but the font stays
// changed.
void shadow_text(rt::World& w, double x, double y, const std::string& s, int font, Colour colour, double alpha) {
  rt::Graphics& g = w.gfx;
  g.set_font(font);
  g.set_alpha(alpha);
  g.set_colour(c_black);
  g.draw_text(x + 2, y + 2, s);
  g.set_colour(colour);
  g.draw_text(x, y, s);
  g.set_colour(c_white);
  g.set_alpha(1);
}

// The local player's `swap_pos` decides who stands in front; without a local player it is position
// 0. draw_fighters and draw_bars work out the same position themselves, so a change of the rule
// must reach them too.
battle_player* front_of_side0(const battle_control& m) {
  const p1* own = m.world().first<p1>();
  const double pos = own && own->swap_pos == 1 ? 1 : 0;
  return m.player_at(0, int(pos));
}

}  // namespace screen

namespace {

using screen::field_point;
using screen::Point;
using screen::portrait;

const Colour energy_green = make_colour_rgb(72, 220, 88);
const Colour health_red = make_colour_rgb(232, 52, 60);
const Colour trail_green = make_colour_rgb(150, 255, 120);
const Colour trail_orange = make_colour_rgb(255, 150, 30);
const Colour side0_blue = make_colour_rgb(40, 110, 255);
const Colour side1_red = make_colour_rgb(240, 40, 40);
const Colour glow_cyan = make_colour_rgb(60, 230, 255);
const Colour glow_orange = make_colour_rgb(255, 150, 30);

// Turns a player count held as a double into a loop bound of 0, 1 or 2, the positions a side can
// have. A NaN fails both comparisons and gives 0; 5 gives 2.
int places(double n) { return n >= 2 ? 2 : n >= 1 ? 1 : 0; }

bool input_blocked(const GameState& gs) { return gs.dialog_screen == 1 || gs.press_layer != 0; }

// Step 3: the arena, a crop of its wallpaper's scene stretched over the field.
void draw_arena(const GameState& gs, rt::World& w, const battle_control& m) {
  const WallpaperRow* wp = find_wallpaper(gs, m.field_wallpaper);
  if (!wp || m.field_wallpaper < 0) return;
  constexpr double image_w = 510, image_h = 180;
  rt::Graphics& g = w.gfx;
  if (portrait(gs)) {
    // The image's full height is laid along the upright field, and a strip around its middle
    // column fills the width. A field of 700 by 192 gives a scale of about 3.89 and a strip about
    // 49 columns wide.
    const double scale = m.field_width / image_h, cols = m.field_height / scale;
    g.draw_sprite_part_ext(spr_wallpapers, wp->first_frame, image_w / 2 - cols / 2, 0, cols, image_h, m.x, m.y, scale,
                           scale, c_white, 0.8);
  } else {
    // The image's full width fits the field's length, and the crop keeps the bottom rows, where
    // the ground is cut last. A field of 700 by 192 gives a scale of about 1.37 and keeps the
    // lowest 140 of 180 rows.
    const double scale = m.field_width / image_w, rows = m.field_height / scale;
    g.draw_sprite_part_ext(spr_wallpapers, wp->first_frame, 0, image_h - rows, image_w, rows, m.x, m.y, scale, scale,
                           c_white, 0.8);
  }
}

// Step 4: the field-control tiles and the owned lanes' glow.
void draw_field_control(const GameState& gs, rt::World& w, const battle_control& m) {
  if (m.tc_enable != 1) return;
  rt::Graphics& g = w.gfx;
  const double cell = m.field_width / m.tc_grid_output.width();
  const double angle = portrait(gs) ? 90 : 0;
  for (int lane = 0; lane < lane_count; ++lane) {
    for (int i = 0; i < m.tc_grid_output.width(); ++i) {
      const double v = m.tc_grid_output.get(i, lane);
      // Empty cells draw nothing, and a non-finite value must not reach the alpha below.
      if (v == 0 || !std::isfinite(v)) continue;
      const Point at = field_point(gs, m, cell * (i + 0.5), screen::lane_middle(m, lane));
      // The sign of a cell names the side and its size the opacity, capped at 0.8 so the arena
      // shows through: -0.5 is a red tile at 0.5, 3 a blue one at 0.8.
      g.draw_sprite_ext(spr_field_tile, 0, at.x, at.y, cell / 36, m.lane_height / 64, angle,
                        v > 0 ? side0_blue : side1_red, std::min(std::fabs(v), 0.8));
    }
    const double owner = m.tc_lane[std::size_t(lane)];
    if (owner == tc_lane_contested) continue;
    const Point mid = field_point(gs, m, m.field_width / 2, screen::lane_middle(m, lane));
    g.draw_sprite_ext(spr_lane_glow, 0, mid.x, mid.y, m.field_width / 700, m.lane_height / 64, angle,
                      owner == tc_lane_side0 ? glow_cyan : glow_orange, 0.9);
  }
}

// Step 5: the midfield marks and the two separators between the lanes.
void draw_lanes(const GameState& gs, rt::World& w, const battle_control& m) {
  rt::Graphics& g = w.gfx;
  const double angle = portrait(gs) ? 90 : 0;
  for (int k = 1; k <= 2; ++k) {
    const Point at = field_point(gs, m, m.field_width / 2, m.lane_height * k);
    g.draw_sprite_ext(spr_lane_separator, 0, at.x, at.y, m.field_width / 700, 1, angle, c_white, 0.2);
  }
  // The marks point into the field from both long edges.
  const Point near_edge = field_point(gs, m, m.field_width / 2, 0);
  const Point far_edge = field_point(gs, m, m.field_width / 2, m.field_height);
  g.draw_sprite_ext(spr_midfield_mark, 0, near_edge.x, near_edge.y, 1, 1, portrait(gs) ? 90 : 0, c_white, 0.2);
  g.draw_sprite_ext(spr_midfield_mark, 0, far_edge.x, far_edge.y, 1, 1, portrait(gs) ? 270 : 180, c_white, 0.2);
}

// The centre is half of a 700 by 192 field in fixed numbers; it does not follow `field_width` or
// `field_height`.
double field_centre_x(const GameState& gs, const battle_control& m) { return m.x + (portrait(gs) ? 96 : 350); }
double field_centre_y(const GameState& gs, const battle_control& m) { return m.y + (portrait(gs) ? 350 : 96); }

// "Leave" ends the battle from the pause screen, back to the LAN panel.
void leave_battle(GameState& gs, rt::World& w, battle_control& m) {
  // The game state is set back first, then the local player, and the objects go last. The master
  // removes itself here, so the caller must stop drawing the battle; draw_pause_screen passes that
  // on by answering false.
  gs.battle_state = battle_state_start;
  gs.battle_controller = 0;
  gs.menu_state = menu_lan;
  gs.boIsingame = 0;
  if (p1* own = w.first<p1>()) {
    own->ready = 0;
    // Only a LAN battle has a peer to tell, so the request is raised only there.
    if (in_lan_game(gs)) own->clear_battle_inst_trigger = 1;
  }
  w.remove_all<pAI>();
  w.remove_all<bullet_obj>();
  m.remove();
}

// Step 6. Answers false when "Leave" removed the battle.
bool draw_pause_screen(GameState& gs, rt::World& w, battle_control& m) {
  rt::Graphics& g = w.gfx;
  const double cx = field_centre_x(gs, m), cy = field_centre_y(gs, m);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::middle);
  g.set_font(font_large);
  g.set_colour(c_white);
  const p2* peer = w.first<p2>();
  if (in_lan_game(gs) && peer) {
    // The peer counts as missing only when it is neither playing nor past its result. A LAN pause
    // with the peer present and the battle under way shows no caption at all, only the button.
    const bool waiting = m.battle_has_started == 1 || (peer->ready == 0 && peer->post_battle == 0);
    if (waiting) {
      g.draw_text(cx, cy - 50, "Waiting for other player");
      if (peer->menu_state == menu_lan_invited)
        screen::draw_monster(gs, w, peer->mon_stat_id, 0, cx, cy + 40, 2, 0.5);
      screen::draw_spinner(gs, w, cx, cy, 2, 1);
    }
  } else {
    g.draw_text(cx, cy - 30, "Paused");
  }
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  // "Leave" is offered only while exactly one battle master exists.
  if (w.count<battle_control>() != 1) return true;
  const bool pressed = draw_button_ext(gs, w, cx, cy + 200, screen::ui_sheet(gs, ui_wide_button), "Leave", 0, 0, 0, 1);
  // The button is still drawn during the delay after a menu change, but its press is ignored, so
  // one press cannot act on two screens.
  if (!pressed || gs.menu_changed_delay != 0) return true;
  leave_battle(gs, w, m);
  return false;
}

// Step 7: the monsters, their stand-in spinners and combo badges.
struct Place {
  double x = 0, y = 0;
};

// In landscape the fighters stand 70 units outside either end of a 700 long field; in portrait
// they stand just inside the ends, at 20 and 690.
Place solo_place(const GameState& gs, const battle_control& m, int side) {
  if (side == 1) return portrait(gs) ? Place{m.x + 96, m.y + 20} : Place{m.x - 70, m.y + 176};
  return portrait(gs) ? Place{m.x + 292, m.y + 690} : Place{m.x + 770, m.y + 176};
}

// A fighter is visible while it plays, or whenever `battle_has_started` is 1. Otherwise its place
// gets a spinner or stays empty.
bool shows(const battle_control& m, const battle_player& pl) {
  return (pl.ready == 1 && pl.post_battle == 0) || m.battle_has_started == 1;
}

void draw_badge(const GameState& gs, rt::World& w, const battle_control& m, int side, int pos, Place at) {
  (void)gs;
  const double level = m.player_combo[std::size_t(side)][std::size_t(pos)];
  // Also turns away NaN, and keeps the level within the cooldown table that the next line indexes.
  if (!(level > 0) || level > combo_levels - 1) return;
  const double window = m.combo_cooldown[std::size_t(level)];
  if (!(window > 0)) return;
  // The share of the combo window still left drives the badge: as it runs out, the badge rises by
  // 80 and fades. Level 3 with half its window left shows frame 2 at scale 0.72, 190 above the
  // monster's place, at alpha 0.5.
  const double left = std::clamp(m.player_combo_cooldown[std::size_t(side)][std::size_t(pos)] / window, 0.0, 1.0);
  const double scale = 0.6 + 0.04 * level;
  w.gfx.draw_sprite_ext(spr_combo_badges, std::floor(level) - 1, at.x, at.y - 150 - 80 * (1 - left), scale, scale, 0,
                        c_white, left);
}

// Called only for fighters that are really drawn, so one replaced by a spinner keeps its last
// stored place.
void store_place(battle_control& m, int side, int pos, Place at) {
  m.player_pos_x[std::size_t(side)][std::size_t(pos)] = at.x;
  m.player_pos_y[std::size_t(side)][std::size_t(pos)] = at.y;
}

void draw_fighters(GameState& gs, rt::World& w, battle_control& m) {
  // Side 1: one player, mirrored.
  if (battle_player* pl = m.player_at(1, 0)) {
    const Place at = solo_place(gs, m, 1);
    if (shows(m, *pl)) {
      screen::draw_monster(gs, w, pl->mon_stat_id, pl->mon_index_plus, at.x, at.y, -5, 1);
      store_place(m, 1, 0, at);
      draw_badge(gs, w, m, 1, 0, at);
    } else {
      screen::draw_spinner(gs, w, at.x, at.y - 80, 4, 1);
    }
  }
  const p1* own = w.first<p1>();
  const int front_pos = own && own->swap_pos == 1 ? 1 : 0;
  const Place solo = solo_place(gs, m, 0);
  // A lone fighter of side 0 is looked up at the front position and, unlike side 1, gets no
  // spinner when it is not visible.
  if (places(m.players[0]) < 2) {
    if (battle_player* pl = m.player_at(0, front_pos); pl && shows(m, *pl)) {
      screen::draw_monster(gs, w, pl->mon_stat_id, pl->mon_index_plus, solo.x, solo.y, 5, 1);
      store_place(m, 0, front_pos, solo);
      draw_badge(gs, w, m, 0, front_pos, solo);
    }
    return;
  }
  // Co-op: after a swap the two slide into each other's places over 20 steps.
  const double s = coop_slide(own ? own->swap_pos_cooldown : 0);
  const int back_pos = 1 - front_pos;
  // Just after a swap `s` is 1: the back fighter starts at the solo place at scale 4, and the
  // front one 50 higher at scale 3. At `s` 0 they have traded heights and sizes, the back one
  // resting at scale 3 and the front one at scale 4.
  const Place back{solo.x + 30 - 30 * s, solo.y - 50 + 50 * s};
  const Place front{solo.x - 20 + 30 * s, solo.y - 50 * s};
  if (battle_player* pl = m.player_at(0, back_pos)) {
    if (shows(m, *pl)) {
      screen::draw_monster(gs, w, pl->mon_stat_id, pl->mon_index_plus, back.x, back.y, 3 + s, 1);
      store_place(m, 0, back_pos, back);
    } else {
      screen::draw_spinner(gs, w, back.x, back.y - 80, 3, 1);
    }
  }
  // Drawn after the back fighter so that it overlaps it. Only the front fighter carries a combo
  // badge.
  if (battle_player* pl = m.player_at(0, front_pos); pl && shows(m, *pl)) {
    screen::draw_monster(gs, w, pl->mon_stat_id, pl->mon_index_plus, front.x, front.y, 4 - s, 1);
    store_place(m, 0, front_pos, front);
    draw_badge(gs, w, m, 0, front_pos, front);
  }
}

// Step 8: the bars.
enum class Bar { horizontal, vertical, vertical_mirrored };
// Offsets are from the field's corner. A bar never given a place by bar_at keeps `shown` false and
// is skipped, which is how draw_player_bars leaves a bar out.
struct BarPlace {
  bool shown = false;
  Bar kind = Bar::horizontal;
  double x = 0, y = 0, scale = 1;
};

BarPlace bar_at(Bar kind, double x, double y, double scale) { return {true, kind, x, y, scale}; }

void draw_one_bar(const GameState& gs, rt::World& w, const battle_control& m, const BarPlace& b, double fill,
                  Colour colour) {
  if (!b.shown) return;
  const double x = m.x + b.x, y = m.y + b.y;
  // A mirrored vertical bar is asked for by a negative scale.
  if (b.kind == Bar::horizontal) draw_bar(gs, w, x, y, fill, colour, b.scale);
  else draw_bar_vertical(gs, w, x, y, fill, colour, b.kind == Bar::vertical ? b.scale : -b.scale);
}

// The stretch between the health and its trail, 275 units a full bar.
void draw_trail(rt::World& w, const battle_control& m, const BarPlace& b, double health, double shown, double max) {
  if (!b.shown || health == shown) return;
  const double a = bar_fill(health, max), t = bar_fill(shown, max);
  // The trail covers the span between the two values in either order. Health 60 with 80 still
  // shown, of 100 at scale 1, paints from 165 to 220.
  const double lo = std::min(a, t) * 275 * b.scale, hi = std::max(a, t) * 275 * b.scale, thick = 17 * b.scale;
  if (!(hi > lo)) return;
  rt::Graphics& g = w.gfx;
  // Orange marks health just lost, where the shown value is still above the real one; green marks
  // health gained.
  g.set_colour(shown < health ? trail_green : trail_orange);
  g.set_alpha(1);
  const double x = m.x + b.x, y = m.y + b.y;
  if (b.kind == Bar::horizontal) g.draw_rectangle(x + lo, y, x + hi, y + thick, false);
  else if (b.kind == Bar::vertical) g.draw_rectangle(x, y - hi, x + thick, y - lo, false);
  else g.draw_rectangle(x - thick, y + lo, x, y + hi, false);
  g.set_colour(c_white);
}

void draw_large_energy(GameState& gs, rt::World& w, const battle_control& m, const battle_player& pl) {
  const double fill = bar_fill(pl.current_energy, pl.mon_max_energy);
  // Rounded down, so the number never promises energy that is not there yet: 3.9 reads 3, and a
  // negative amount reads 0.
  const std::string n = rt::num_to_string(std::floor(std::max(0.0, pl.current_energy)));
  // In portrait a local player on side 1 has its end at the top, so its large bar and number move
  // there; landscape uses one place for both sides.
  const bool versus_client = pl.side == 1;
  BarPlace b;
  double nx = 530, ny = 182;
  if (!portrait(gs)) {
    b = bar_at(Bar::horizontal, 212, 197, 1);
  } else if (versus_client) {
    b = bar_at(Bar::vertical_mirrored, 282, -100, 1);
    nx = 274, ny = 200;
  } else {
    b = bar_at(Bar::vertical, -40, m.field_width - 20, 1);
    nx = -32, ny = 350;
  }
  draw_one_bar(gs, w, m, b, fill, energy_green);
  w.gfx.set_halign(HAlign::center);
  w.gfx.set_valign(VAlign::middle);
  screen::shadow_text(w, m.x + nx, m.y + ny, n, font_bold_32, c_white, 1);
  w.gfx.set_halign(HAlign::left);
  w.gfx.set_valign(VAlign::top);
}

void draw_player_bars(GameState& gs, rt::World& w, const battle_control& m, int side, int pos, bool front) {
  const battle_player* pl = m.player_at(side, pos);
  if (!pl) return;
  // While paused, the front fighter of side 0 shows no bars, the large energy bar included.
  if (side == 0 && front && m.pause == 1) return;
  const bool local = dynamic_cast<const p1*>(pl) != nullptr;
  const bool pt = portrait(gs);
  BarPlace energy, health;
  if (side == 1) {
    if (!local) energy = pt ? bar_at(Bar::vertical_mirrored, 282, -100, 1) : bar_at(Bar::horizontal, -126, -90, 1);
    health = pt ? bar_at(Bar::vertical_mirrored, 242, -100, 1) : bar_at(Bar::horizontal, -126, -50, 1);
  } else {
    if (!local) {
      // For a versus client side 0 is the opponent, whose energy bar has a place only in
      // landscape; in portrait it stays unset and is not drawn.
      if (m.my_players_side == 1) {
        if (!pt) energy = bar_at(Bar::horizontal, 550, -90, 1);
      } else {
        energy = pt ? bar_at(Bar::vertical, -140, 680, 0.75) : bar_at(Bar::horizontal, 620, -108, 0.75);
      }
    }
    // The front fighter has the full-size bar, the co-op partner one at three quarters, set beside
    // it.
    if (front) health = pt ? bar_at(Bar::vertical, -75, 680, 1) : bar_at(Bar::horizontal, 550, -50, 1);
    else health = pt ? bar_at(Bar::vertical, -110, 680, 0.75) : bar_at(Bar::horizontal, 620, -80, 0.75);
  }
  if (local) draw_large_energy(gs, w, m, *pl);
  else draw_one_bar(gs, w, m, energy, bar_fill(pl->current_energy, pl->mon_max_energy), energy_green);
  // Field control is decided by lane scores, so health and its trail are left out and only energy
  // is drawn.
  if (m.tc_enable == 1) return;
  draw_one_bar(gs, w, m, health, bar_fill(pl->current_health, pl->mon_max_health), health_red);
  draw_trail(w, m, health, pl->current_health, m.hp_bar_display[std::size_t(side)][std::size_t(pos)],
             pl->mon_max_health);
}

void draw_bars(GameState& gs, rt::World& w, const battle_control& m) {
  const p1* own = w.first<p1>();
  const int front_pos = own && own->swap_pos == 1 ? 1 : 0;
  for (int pos = 0; pos < places(m.players[0]); ++pos) draw_player_bars(gs, w, m, 0, pos, pos == front_pos);
  if (places(m.players[1]) >= 1) draw_player_bars(gs, w, m, 1, 0, true);
}

// Step 9: the field-control scoreboard, a tug bar between the two sides.
void draw_scoreboard(GameState& gs, rt::World& w, const battle_control& m) {
  if (m.tc_enable != 1) return;
  rt::Graphics& g = w.gfx;
  // A score of 6000 fills the whole bar, and 1500 a quarter. The rectangles below are drawn
  // directly, so the share is clamped here to keep them inside the bar.
  const double f1 = std::clamp(bar_fill(m.tc_current[1], 6000), 0.0, 1.0);
  const double f0 = std::clamp(bar_fill(m.tc_current[0], 6000), 0.0, 1.0);
  const bool pt = portrait(gs);
  const double cy = pt ? 350 : 96;
  const double bx = m.x + (pt ? -150 : 215), by = m.y + (pt ? cy - 140 : -70);
  if (pt) {
    // Side 1's end at the top, side 0's at the bottom.
    draw_bar_vertical(gs, w, bx, by, 0, c_white, 1);
    g.set_colour(side1_red);
    // The two fills grow from opposite ends towards each other. Where they would meet, side 0's
    // covers side 1's because it is painted later.
    g.draw_rectangle(bx + 3, by - bar_length_vertical, bx + 17, by - bar_length_vertical * (1 - f1), false);
    g.set_colour(side0_blue);
    g.draw_rectangle(bx + 3, by - bar_length_vertical * f0, bx + 17, by, false);
  } else {
    draw_bar(gs, w, bx, by, 0, c_white, 1);
    g.set_colour(side1_red);
    g.draw_rectangle(bx, by, bx + bar_length * f1, by + 18, false);
    g.set_colour(side0_blue);
    g.draw_rectangle(bx + bar_length * (1 - f0), by, bx + bar_length, by + 18, false);
  }
  g.set_colour(c_white);
  // The empty bar is drawn again so that its own picture lies over the plain rectangles.
  if (pt) draw_bar_vertical(gs, w, bx, by, 0, c_white, 1);
  else draw_bar(gs, w, bx, by, 0, c_white, 1);

  g.set_halign(HAlign::center);
  g.set_valign(VAlign::bottom);
  if (m.post_battle_state == post_battle_fighting) {
    const std::string goal = "First to " + rt::num_to_string(m.tc_total_to_win) + " wins";
    if (pt) {
      // Left-aligned over the upright bar, kept on the screen.
      g.set_halign(HAlign::left);
      screen::shadow_text(w, std::max(4.0, bx - 6), by - bar_length_vertical - 14, goal, font_medium, c_white, 1);
      g.set_halign(HAlign::center);
    }
    else screen::shadow_text(w, bx + bar_length / 2, by - 4, goal, font_medium, c_white, 1);
  }
  // `own` is side 0's total and `other` side 1's, whichever side this device plays.
  const double own = round_nearest(m.tc_total[0]), other = round_nearest(m.tc_total[1]);
  // The leader is picked from the unrounded totals: 10.4 against 10.2 both read 10, yet side 0 is
  // still highlighted. A tie leaves both white.
  const Colour own_c = m.tc_total[0] > m.tc_total[1] ? glow_cyan : c_white;
  const Colour other_c = m.tc_total[1] > m.tc_total[0] ? glow_orange : c_white;
  g.set_valign(VAlign::top);
  if (pt) {
    g.set_halign(HAlign::center);
    screen::shadow_text(w, m.x - 140, m.y + cy + 100, rt::num_to_string(own), font_bold_32, own_c, 1);
    screen::shadow_text(w, m.x - 140, m.y + cy - 150, rt::num_to_string(other), font_bold_32, other_c, 1);
  } else {
    g.set_halign(HAlign::right);
    screen::shadow_text(w, m.x + 500, m.y - 120, rt::num_to_string(own), font_bold_32, own_c, 1);
    g.set_halign(HAlign::left);
    screen::shadow_text(w, m.x + 206, m.y - 120, rt::num_to_string(other), font_bold_32, other_c, 1);
  }
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace

// A maximum that is zero, negative or not finite gives an empty bar instead of a division that
// spoils the drawing. The result is not clamped: 120 of 100 gives 1.2, and draw_scoreboard limits
// it itself.
double bar_fill(double value, double maximum) {
  if (!(maximum > 0) || !std::isfinite(maximum) || !std::isfinite(value)) return 0;
  return value / maximum;
}

double coop_slide(double swap_pos_cooldown) {
  if (!std::isfinite(swap_pos_cooldown)) return 0;
  // The slide takes the cooldown from 180 down to 160: 180 or more gives 1, 170 gives 0.5, and 160
  // or less gives 0, the resting places.
  return std::clamp((swap_pos_cooldown - 160) / 20, 0.0, 1.0);
}

void battle_control::draw() { draw_battle_screen(game(), world(), *this); }

void draw_battle_screen(GameState& gs, rt::World& w, battle_control& m) {
  // Checked before anything else, because a LAN battle without its peer object is ended here and
  // must not be drawn.
  if (in_lan_game(gs) && !w.first<p2>()) {
    end_battle_without_peer(gs, w, lost_connection_message);
    return;
  }
  if (gs.boIsingame != 1) return;
  // Kept in a local so that begin_input_off and end_input_off stay paired even if the drawing
  // between them changes the dialog or the press layer.
  const bool blocked = input_blocked(gs);
  if (blocked) begin_input_off(gs);
  rt::Graphics& g = w.gfx;
  g.set_alpha(1);
  g.set_colour(c_white);
  if (m.post_battle_state >= post_battle_arriving) {
    // An open dialog hides the results screen altogether, while a running battle is still drawn
    // with its input off.
    if (gs.dialog_screen != 1) draw_results_screen(gs, w, m);
  } else {
    draw_arena(gs, w, m);
    draw_field_control(gs, w, m);
    bool alive = true;
    // "Leave" removes the master in the middle of the draw; `alive` then skips the steps that
    // would go on using it. There is no early return, so the clean-up at the end still runs.
    if (m.pause == 1) alive = draw_pause_screen(gs, w, m);
    else draw_lanes(gs, w, m);
    if (alive) {
      // Later steps paint over earlier ones: the hand lies above the fighters and bars, and the
      // headline above them both.
      draw_fighters(gs, w, m);
      draw_bars(gs, w, m);
      draw_scoreboard(gs, w, m);
      draw_battle_hand(gs, w, m);
      if (m.post_battle_state == post_battle_headline) draw_result_headline(gs, w, m);
    }
  }
  // Leaves the drawing state at its defaults, since the steps above change alignment, colour and
  // alpha.
  g.set_alpha(1);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  if (blocked) end_input_off(gs);
}

}  // namespace vpet
