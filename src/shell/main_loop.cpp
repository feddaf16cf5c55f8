/*
 * Runs one step of the game by calling each subsystem in a fixed order on the same shared state,
 * so later calls see what earlier ones changed.
 */
#include "shell/main_loop.h"

#include "lan/sync_step.h"
#include "pet/animation.h"
#include "pet/catch_up.h"
#include "pet/derived_stats.h"
#include "pet/vitals_graphs.h"
#include "shell/bookkeeping.h"
#include "shell/control.h"
#include "shell/home_input.h"
#include "shell/layout.h"
#include "shell/loop_keys.h"
#include "shell/pet_scene.h"
#include "shell/scrolling.h"
#include "shell/upkeep.h"

namespace vpet {

void control_step(control& c) {
  rt::World& w = c.world();
  // Asked once, before anything runs, and kept: the two tests below then pick opposite places, and
  // time_skip runs exactly once in a step.
  const bool catch_up_first = catch_up_owed(c, w);

  sync_step(c, w);                         // 1
  if (catch_up_first) time_skip(c, w);
  step_timers(c, w);                       // 2
  // Has to come before the pet's scene, which places bites by the section origins, reads
  // screen_has_rotated to roll the monster over and then clears that flag.
  set_screen_orientation(c, w);            // 3
  monster_animation_state_machine(c, w);
  recalculate_mon_variables(c, w);
  evolution_check(c, w);                   // 4
  if (!catch_up_first) time_skip(c, w);    // 5
  count_play_time(c);                      // 6
  filter_tilt(c, w);                       // 7
  home_input(c, w);                        // 8
  pet_scene_step(c, w);                    // 9
  offer_rating(c);                         // 10
  graph_auto_add_points(c);                // 11
  sweep_scene(c);                          // 12
  glow_device_button(c);                   // 13
  tint_device(c);                          // 14
  clear_new_marks(c);                      // 15
  scroll_and_swipe(c, w);                  // 16
  follow_game(c, w);                       // 17
  keep_books(c, w);                        // 18
  apply_stage_gates(c);                    // 19
  tick_2048(c, w);                         // 20
  record_reset_key(c, w);                  // 21
}

}  // namespace vpet
