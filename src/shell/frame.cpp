/*
 * Composes each frame in two passes that share the pointer's layer, the fade level of the dialog
 * veil and two cached surfaces. control_draw settles which layer owns the press, then draws the
 * home screen live or, when a full-screen menu or the veil covers it, from a cache that is blurred
 * and shifted by the tilt. control_draw_gui moves the veil one step, draws the primary and overlay
 * dialogs and ends the dialog state. The veil level it leaves decides how the following
 * control_draw treats the home screen.
 */
#include "shell/frame.h"

#include <algorithm>
#include <cmath>

#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "dialogs/card_pool.h"
#include "dialogs/dialog.h"
#include "dialogs/fullscreen_menu.h"
#include "home/sections.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/catalogues.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/blur.h"
#include "ui/dropped_items.h"
#include "ui/press.h"

namespace vpet {

namespace {

constexpr FrameScreens the_game_screens{
    .draw_section1 = &draw_section1,
    .draw_section2 = &draw_section2,
    .draw_section3 = &draw_section3,
    .draw_card_pool = &draw_card_pool,
    .draw_fullscreen_menu = &draw_fullscreen_menu,
    .draw_dialog = &draw_dialog,
};

const FrameScreens& screens_of(const control& c) { return c.screens ? *c.screens : the_game_screens; }

// The veil runs from 0 to 0.5 by 0.05: kept as a whole count of steps
// (0..10) so that it lands exactly on both ends.
constexpr int veil_full_steps = 10;
// Rounding absorbs floating-point drift, so a fade near 0.15 counts as 3 steps. A fade that is not
// finite counts as no veil.
int veil_steps(double veil) {
  if (!std::isfinite(veil)) return 0;
  return int(std::clamp(round_nearest(veil * 20), 0.0, double(veil_full_steps)));
}
double veil_at(int steps) { return steps / 20.0; }

constexpr int max_floor_food = 10;

// The range is checked before the cast because converting a double that int cannot hold is
// undefined. -1 stands for no surface.
int surface_id(double s) { return std::isfinite(s) && s >= 0 && s < 1e9 ? int(s) : -1; }
bool surface_ok(rt::Graphics& g, double s) {
  const int id = surface_id(s);
  return id >= 0 && g.surface_exists(id);
}

bool enabled(const rt::Map& request) { return request.num(dialog_key::enable) != 0; }

bool full_screen(const GameState& c) { return c.menu_state >= menu_fullscreen_first; }

// Input off for everything drawn in its scope unless `layer` takes the pointer.
class LayerInput {
 public:
  // The choice is made once and kept in off_, so the destructor undoes exactly what was begun even
  // when the drawing in between opens or closes a dialog.
  LayerInput(GameState& c, double layer) : c_(c), off_(!layer_takes_input(c, layer)) {
    if (off_) begin_input_off(c_);
  }
  ~LayerInput() {
    if (off_) end_input_off(c_);
  }
  // A copy would end the same input-off twice.
  LayerInput(const LayerInput&) = delete;
  LayerInput& operator=(const LayerInput&) = delete;

 private:
  GameState& c_;
  bool off_;
};

struct Offset {
  double x = 0, y = 0;
};

// The parallax of a covered picture: the tilt since the cover began, times
// `amount`; the landscape layout turns the device, so its axes swap.
Offset tilt_offset(const GameState& c, double amount) {
  const double across = amount * (c.tilt_x_filtered - c.tilt_origin_x);
  const double down = amount * (c.tilt_y_filtered - c.tilt_origin_y);
  if (c.screen_layout == 1) return {across, down};
  return {down, across};
}

// The three sections at their origins, and the second slot bar at the
// bottom of a view tall enough for it.
void draw_sections(GameState& c, rt::World& w, const FrameScreens& s) {
  // Only this section follows device_swipe_x, the offset that the slot swipe moves; the other
  // sections stay where they are.
  s.draw_section2(c, w, c.section2_x + c.device_swipe_x, c.section2_y);
  s.draw_section1(c, w, c.section1_x, c.section1_y);
  s.draw_section3(c, w, c.section3_x, c.section3_y, 0);
  if (c.section3_y > 64 && c.monster_file_id[1] >= 0 && c.menu_state != menu_deck) {
    const Canvas& canvas = w.gfx.canvas();
    s.draw_section3(c, w, canvas.view_width() / 2.0 - 284, canvas.view_height() - 64.0, 1);
  }
}

// Draws the sections (and, under a dialog over a full-screen state, the
// full-screen menu) into the cache, with input off.
void redraw_cache(GameState& c, rt::World& w, const FrameScreens& s) {
  rt::Graphics& g = w.gfx;
  // On failure the redraw flag stays up, so a later covered frame tries again.
  if (!surface_ok(g, c.all_sections_surface) || !g.surface_set_target(surface_id(c.all_sections_surface))) return;
  g.draw_clear_alpha(c_black, 0);
  {
    InputOffScope off(c);
    draw_sections(c, w, s);
    if (c.menu_state == menu_deck) s.draw_card_pool(c, w);
    // Records whether this cache holds the menu; draw_cached compares it with the dialog state to
    // decide on a redraw.
    c.fullscreen_menu_drawn = 0;
    if (full_screen(c) && c.dialog_screen == 1) {
      s.draw_fullscreen_menu(c, w, c.fullscreen_x, c.fullscreen_y);
      c.fullscreen_menu_drawn = 1;
    }
  }
  g.surface_reset_target();
  c.all_sections_surface_redraw = 0;
}

void draw_cached(GameState& c, rt::World& w, const FrameScreens& s) {
  rt::Graphics& g = w.gfx;
  const bool dialog_up = c.dialog_screen == 1;
  const bool covered_home = !full_screen(c);
  const double veil = c.dialog_screen_fade;
  // The home screen behind a dialog stays live; a dialog over a full-screen
  // state freezes the menu into the cache, and the cache lets it go again
  // once the dialog has gone.
  if (dialog_up && covered_home && c.menu_state != menu_deck && c.graphics_setting == 1)
    c.all_sections_surface_redraw = 1;
  // One redraw puts the menu into the cache when the dialog appears; the next line takes it out
  // again, or the live menu would be drawn over its own frozen copy.
  if (dialog_up && !covered_home && c.fullscreen_menu_drawn == 0) c.all_sections_surface_redraw = 1;
  if (!dialog_up && !covered_home && c.fullscreen_menu_drawn == 1) c.all_sections_surface_redraw = 1;
  if (c.all_sections_surface_redraw == 1) redraw_cache(c, w, s);

  double radius = 0.01, quality = blur_quality_low;
  // The blur grows with the veil: 0.005 at a veil of 0.25 and the full 0.01 at 0.5. With another
  // graphics setting the radius stays at 0.01 throughout.
  if (covered_home && veil > 0 && c.graphics_setting == 1) radius = 0.01 * 2 * veil;
  if (!covered_home) {
    quality = blur_quality_high;
    // The full-screen state began in this frame: its parallax starts here.
    if (c.menu_state_prev < menu_fullscreen_first) {
      c.tilt_origin_x = c.tilt_x_filtered;
      c.tilt_origin_y = c.tilt_y_filtered;
    }
  }
  // Behind a dialog the parallax grows with the veil, from 25 at a veil of 0.25 to 50 at 0.5
  // (times use_tilt), so the home picture does not jump when it becomes covered.
  const double amount = covered_home ? 50 * c.use_tilt * 2 * veil : 50 * c.use_tilt;
  const Offset at = tilt_offset(c, amount);

  if (surface_ok(g, c.all_sections_surface)) {
    const int cache = surface_id(c.all_sections_surface);
    const int steps = veil_steps(veil);
    // The sharp picture fades as the veil rises: a veil of 0.15 is 3 steps and gives an alpha of
    // 0.7. At the full 10 steps it would be invisible and is left out.
    if (steps < veil_full_steps)
      g.draw_surface_ext(cache, at.x, at.y, 1, 1, 0, c_white, (veil_full_steps - steps) / 10.0);
    g.set_alpha(1);
    draw_blur(c, w, cache, at.x, at.y, radius, quality);
  }

  // Under a dialog the menu is already part of the cache, so it is drawn live only without one.
  if (!covered_home && !dialog_up) {
    LayerInput input(c, layer_screens);
    s.draw_fullscreen_menu(c, w, c.fullscreen_x, c.fullscreen_y);
  }
}

// The food dragged from the feed screen: drawn under the pointer, and on
// the release laid on the floor when it lands on the scene.
void drop_food(GameState& c, rt::World& w) {
  if (c.food_menu_pickup < 0) return;
  // A dialog cancels the drag without cost, since the stock is reduced only when the food lands.
  if (c.dialog_screen == 1) {
    c.food_menu_pickup = -1;
    c.food_menu_hold = -1;
    return;
  }
  const FoodRow* food = find_food(c, c.food_menu_pickup);
  const double id = c.food_menu_pickup;
  // The id indexes food_amount further down, so it must lie inside that list as well as name a
  // known food.
  if (!food || !(id < double(c.food_amount.size()))) {
    log_line("frame: the dragged food " + rt::num_to_string(id) + " is not a food; the drag ends");
    c.food_menu_pickup = -1;
    return;
  }
  const double px = pointer_x(w), py = pointer_y(w);
  w.gfx.draw_sprite_ext(spr_foods, food->first_frame, px, py, 10, 10, 0, c_white, 1);
  if (w.input.touch[0].held) return;

  // Portrait needs only a release below the top of section 2; landscape also needs one to the
  // right of its left edge.
  const bool on_scene = c.screen_layout == 1 ? py > c.section2_y : px > c.section2_x && py > c.section2_y;
  if (on_scene) {
    double& stock = c.food_amount[std::size_t(id)];
    if (stock > 0) {
      // With ten foods on the floor the release adds nothing and keeps the stock, though the sound
      // still plays.
      if (c.food_id_list.size() < max_floor_food) {
        const FoodLanding at = food_landing(c, px, py);
        // The five lists run in parallel, one index being one food, so they must grow together.
        c.food_id_list.push_back(id);
        c.food_pos_list.push_back(at.position);
        c.food_y_list.push_back(at.height);
        c.food_date_list.push_back(w.clock.now());
        c.food_bites_list.push_back(0);
        stock -= 1;
      }
      play_ui_sound(c, w, sound_boop1);
    }
  }
  // The release ends the drag whether or not the food landed on the scene.
  c.food_menu_pickup = -1;
}

}  // namespace

const FrameScreens& game_screens() { return the_game_screens; }

double top_layer(const GameState& c) {
  if (c.dialog_screen != 1) return layer_screens;
  return enabled(c.dialog_screen_map2) ? layer_overlay_dialog : layer_primary_dialog;
}

bool layer_takes_input(const GameState& c, double layer) { return layer == top_layer(c) && layer == c.press_layer; }

void update_press_layer(GameState& c, const rt::World& w) {
  const Touch& t = w.input.touch[0];
  // While a press is held, and on the frame of its release, the layer stays as it was. The release
  // therefore still belongs to the layer on which the press began, even if a dialog has opened or
  // closed since.
  if (t.pressed || (!t.held && !t.released)) c.press_layer = top_layer(c);
}

FoodLanding food_landing(const GameState& c, double px, double py) {
  // The margin b is kept free at both ends of the floor and widens with the pet. At a mon_scale of
  // 1 it is 46, which leaves 510 - 92 = 418 units, so a px of section2_x + 283 gives (283 - 28 -
  // 46) / 418 = 0.5.
  const double b = 30 + 16 * c.mon_scale;
  FoodLanding at;
  at.position = std::clamp((px - 28 - c.section2_x - b) / (510 - 2 * b), 0.0, 1.0);
  // Measured upwards from the floor line: 75 units above it gives 0.5, and 150 or more gives 1.
  at.height = std::clamp((c.mon_dy - 20 + c.section2_y + 111 - py) / 150, 0.0, 1.0);
  // clamp lets a NaN through, which 0 / 0 gives when the margins use up the whole width, so such a
  // result falls back to the middle of the floor.
  if (!std::isfinite(at.position)) at.position = 0.5;
  if (!std::isfinite(at.height)) at.height = 0;
  return at;
}

void control_draw(control& c) {
  rt::World& w = c.world();
  rt::Graphics& g = w.gfx;
  const FrameScreens& s = screens_of(c);
  // Must come before the drawing, because each LayerInput below compares its layer with
  // press_layer.
  update_press_layer(c, w);

  if (!surface_ok(g, c.all_sections_surface)) {
    c.all_sections_surface = g.surface_create(g.canvas().view_width(), g.canvas().view_height());
    c.all_sections_surface_redraw = 1;
  }
  // The fade is tested rather than dialog_screen, so the cached picture stays in use after a
  // dialog has gone until the veil has faded out.
  const bool veiled = veil_steps(c.dialog_screen_fade) > 0;

  if (!full_screen(c) && !veiled) {
    LayerInput input(c, layer_screens);
    draw_sections(c, w, s);
    // Live drawing leaves the cache out of date, so the first covered frame has to rebuild it.
    c.all_sections_surface_redraw = 1;
  }
  if (c.menu_state == menu_deck && !veiled) {
    LayerInput input(c, layer_screens);
    s.draw_card_pool(c, w);
    // home_input_allowed reads this flag, which keeps the device buttons from taking presses meant
    // for the card pool.
    c.half_screen_menu = 1;
  } else {
    c.half_screen_menu = 0;
  }
  if (full_screen(c) || veiled) draw_cached(c, w, s);

  drop_food(c, w);
  g.set_alpha(1);
  g.set_colour(c_white);
}

void control_draw_gui(control& c) {
  rt::World& w = c.world();
  rt::Graphics& g = w.gfx;
  const FrameScreens& s = screens_of(c);
  const double vw = g.canvas().view_width(), vh = g.canvas().view_height();

  if (c.dialog_screen == 1) {
    int steps = veil_steps(c.dialog_screen_fade);
    // One step a frame, so the veil takes ten frames to reach 0.5.
    if (steps < veil_full_steps) steps += 1;
    c.dialog_screen_fade = veil_at(steps);
    if (steps > 0) {
      g.set_colour(c_black);
      g.set_alpha(c.dialog_screen_fade);
      g.draw_rectangle(0, 0, vw, vh, false);
      g.set_alpha(1);
      g.set_colour(c_white);
    }
    // Both flags are read before either dialog draws, so a request that is enabled or disabled
    // during the drawing changes the layers from the next frame.
    const bool primary = enabled(c.dialog_screen_map);
    const bool overlay = enabled(c.dialog_screen_map2);
    if (primary && overlay) {
      // The primary layer, frozen under the overlay: drawn once into its
      // surface, with input off, and shown blurred.
      if (!surface_ok(g, c.dialog_surface)) {
        c.dialog_surface = g.surface_create(int(vw), int(vh));
        if (surface_ok(g, c.dialog_surface) && g.surface_set_target(surface_id(c.dialog_surface))) {
          g.draw_clear_alpha(c_black, 0);
          {
            InputOffScope off(c);
            s.draw_dialog(c, w, c.dialog_screen_map);
          }
          g.surface_reset_target();
        }
      }
      const Offset at = tilt_offset(c, 25 * c.use_tilt);
      g.set_alpha(1);
      draw_blur(c, w, c.dialog_surface, at.x, at.y, 0.005, blur_quality_low);
    }
    if (primary && !overlay) {
      // Dropping the picture once the overlay has gone makes the next overlay freeze the primary
      // afresh.
      if (surface_ok(g, c.dialog_surface)) g.surface_free(surface_id(c.dialog_surface));
      c.dialog_surface = -1;
      bool closed = false;
      {
        LayerInput input(c, layer_primary_dialog);
        closed = s.draw_dialog(c, w, c.dialog_screen_map) == 1;
      }
      if (closed) {
        c.dialog_screen_map.set(dialog_key::enable, 0);
        // The countdown at the end of this function takes this 1 to 0 in the same pass, so
        // dialog_screen is cleared at once.
        c.dialog_screen_delay_close = 1;
        // Home input stays refused until this count is back at 0.
        c.menu_changed_delay = 10;
      }
    }
    // A dialog state whose primary request is not enabled ends in this pass, whether or not an
    // overlay is enabled.
    if (!primary) {
      c.dialog_screen_delay_close = 1;
      c.menu_changed_delay = 10;
    }
    if (overlay) {
      bool closed = false;
      {
        LayerInput input(c, layer_overlay_dialog);
        closed = s.draw_dialog(c, w, c.dialog_screen_map2) == 1;
      }
      if (closed) {
        // dialog_screen stays set, so a primary underneath is drawn live again from the next
        // frame.
        c.dialog_screen_map2.set(dialog_key::enable, 0);
        c.menu_changed_delay = 10;
      }
    }
  } else {
    const int steps = veil_steps(c.dialog_screen_fade);
    // The veil fades out at the rate it came in, one step a frame, and stops at 0.
    c.dialog_screen_fade = veil_at(steps > 0 ? steps - 1 : 0);
    // A frozen primary left from a dialog state that ended under its overlay.
    if (surface_ok(g, c.dialog_surface)) g.surface_free(surface_id(c.dialog_surface));
    c.dialog_surface = -1;
    draw_droped_items(c, w, vw - 60, vh - 180);
    g.set_halign(HAlign::left);
  }

  if (c.dialog_screen_delay_close > 0) {
    c.dialog_screen_delay_close -= 1;
    if (c.dialog_screen_delay_close <= 0) c.dialog_screen = 0;
  }
  g.set_alpha(1);
  g.set_colour(c_white);
  end_ui_frame(c);
}

}  // namespace vpet
