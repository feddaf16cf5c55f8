#pragma once
// A started game drawing with the game's own art on the recording backend,
// its monster a hatched stage-3 species awake in the middle of a clean
// floor, the device and the slot bar where the landscape layout puts them.
#include <memory>
#include <vector>

#include "art/catalogue.h"
#include "pet/derived_stats.h"
#include "platform/headless/recording_canvas.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "support/started_game.h"

namespace vpet::hometest {

inline GameSetup setup_with(const SheetSource* art) {
  GameSetup s = GameSetup::in_memory();
  s.sheets = art;
  return s;
}

class HomeGame {
 public:
  HomeGame() : art_(make_game_art()), game_(setup_with(art_.get())) {
    control& m = c();
    m.dialog_screen = 0;
    m.menu_state = 0;
    m.menu_changed_delay = 0;
    m.boIsingame = 0;
    m.batsim_complete = 1;
    m.mon_stat_id = 8;
    m.mon_state = mon_state_awake;
    recalculate_mon_variables(m, w());
    m.mon_pos = 0.5, m.mon_direction = 1;
    m.mon_index_plus = 0, m.mon_x_offset = 0, m.mon_y_offset = 0, m.mon_rotation = 0, m.mon_animation_effect = 0;
    m.animation_timestep1 = 0;
    m.sweep_pos = 0;
    m.show_clock_setting = 0;
    m.button_glow_state = 0;
    m.world_map_alert = 0;
    m.misc_info[misc_info_woke_by_tap] = 1;
    for (rt::List* l : {&m.food_id_list, &m.food_pos_list, &m.food_y_list, &m.food_date_list, &m.food_bites_list,
                        &m.poop_pos_list, &m.poop_id_list})
      l->clear();
    m.section2_x = 449, m.section2_y = 171;
    m.section3_x = 449, m.section3_y = 3;
    m.screen_layout = 0;
    no_pointer();
  }

  control& c() { return game_.c(); }
  rt::World& w() { return game_.w(); }
  StartedGame& game() { return game_; }
  RecordingCanvas& canvas() { return game_.rig.canvas(); }

  // The first touch as a backend leaves it for one step.
  void pointer(double x, double y, bool pressed, bool held, bool released = false) {
    Touch& t = w().input.touch[0];
    t.x = x, t.y = y, t.pressed = pressed, t.held = held, t.released = released;
  }
  void press(double x, double y) { pointer(x, y, true, true); }
  void no_pointer() { pointer(-100, -100, false, false); }

  // Records afresh and draws one section.
  void draw_device() {
    canvas().clear_records();
    draw_section2_at(c().section2_x, c().section2_y);
  }
  void draw_section2_at(double x, double y);
  void draw_bar(double secondary = 0) {
    canvas().clear_records();
    draw_bar_at(c().section3_x, c().section3_y, secondary);
  }
  void draw_bar_at(double x, double y, double secondary);

  // The sprites of one sheet drawn on a target (-1 the screen).
  std::vector<SpriteRecord> sprites_on(int target, int sheet = -1) {
    std::vector<SpriteRecord> out;
    for (const SpriteRecord& s : game_.rig.canvas().sprites(sheet))
      if (s.target == target) out.push_back(s);
    return out;
  }
  int scene() { return int(game_.c().section2_surf); }

 private:
  std::unique_ptr<ArtCatalogue> art_;
  StartedGame game_;
};

}  // namespace vpet::hometest
