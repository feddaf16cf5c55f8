#include "pet/animation.h"

#include <cstddef>
#include <span>

#include "art/sound_bank.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// A phase shows one frame offset for a number of steps.
struct Phase {
  double offset;
  double steps;
};

constexpr Phase blink_phases[] = {{mon_frame_stand, 15}, {mon_frame_eyes_closed, 20}, {mon_frame_stand, 15}};
constexpr Phase happy_phases[] = {{mon_frame_step, 30}, {mon_frame_stand, 1}, {mon_frame_stand, 30}};
constexpr Phase sad_phases[] = {{mon_frame_hurt, 30}, {mon_frame_stand, 1}, {mon_frame_stand, 30}};
// The four-beat reactions alternate a frame with standing.
constexpr Phase mouth_beats[] = {
    {mon_frame_mouth_open, 30}, {mon_frame_stand, 30}, {mon_frame_mouth_open, 30}, {mon_frame_stand, 30}};
constexpr Phase hurt_beats[] = {{mon_frame_hurt, 30}, {mon_frame_stand, 30}, {mon_frame_hurt, 30}, {mon_frame_stand, 30}};
constexpr Phase poop_phases[] = {{mon_frame_stand, 30}, {mon_frame_hurt, 30}, {mon_frame_stand, 30}};

void play(const GameState& c, rt::World& w, int sound) {
  if (c.fx_volume_setting > 0) w.audio.play(sound);
}

// The walk's two-frame cycle: a step frame, then back to standing (now and
// then with a blink), which hands the pet back to the scene as idle.
void walk_block(GameState& c, rt::World& w) {
  c.mon_animation_effect = emote_none;
  // The walk keeps its own counter; the phase fields stay at a fresh start.
  c.mon_animation_sub_state = 0;
  c.mon_animation_counter = 0;
  c.walk_animation_counter += 0.5 + 400 * c.walk_animation_speed;
  if (c.walk_animation_counter < 30) return;
  c.walk_animation_counter = 0;
  if (c.mon_index_plus == mon_frame_step) {
    c.mon_index_plus = w.rng.irandom(6) == 0 ? mon_frame_eyes_closed : mon_frame_stand;
    c.mon_animation_state = anim_idle;
  } else {
    c.mon_index_plus = mon_frame_step;
  }
}

void idle_block(GameState& c) {
  c.mon_animation_effect = emote_none;
  c.mon_animation_sub_state = 0;
  c.mon_animation_counter = 0;
  c.mon_index_plus = mon_frame_stand;
  if (c.mon_evo == evo_egg) {
    c.mon_index_plus = c.animation_timestep1;  // the egg's wobble
  } else if (c.mon_state == mon_state_hurt) {
    c.mon_index_plus = mon_frame_hurt;
  } else if (c.mon_state == mon_state_asleep) {
    c.mon_index_plus = mon_frame_eyes_closed;
  }
}

void keep_phase_in_range(GameState& c, std::size_t phases) {
  const double s = c.mon_animation_sub_state;
  if (!(s >= 0 && s < double(phases))) c.mon_animation_sub_state = 0;
}

// The phases run in sequence within one step: a phase that ends hands over to
// the next phase's block at once, whose counter starts at 0; the counter is
// tested before and raised after. `cue` plays the reaction sound on the
// second step of the first phase; `at_phase_end(k)` runs as phase k ends.
template <class AtPhaseEnd>
void phased_block(GameState& c, rt::World& w, double emote, std::span<const Phase> phases, int cue,
                  AtPhaseEnd at_phase_end) {
  c.mon_animation_effect = emote;
  keep_phase_in_range(c, phases.size());
  for (std::size_t k = 0; k < phases.size(); ++k) {
    if (c.mon_animation_sub_state != double(k)) continue;
    c.mon_index_plus = phases[k].offset;
    if (k == 0 && cue >= 0 && c.mon_animation_counter == 1) play(c, w, cue);
    if (c.mon_animation_counter >= phases[k].steps) {
      at_phase_end(k);
      if (k + 1 == phases.size()) {
        c.mon_animation_state = anim_idle;
      } else {
        c.mon_animation_sub_state = double(k + 1);
        c.mon_animation_counter = 0;
      }
    }
  }
  c.mon_animation_counter += 1;
}

void phased_block(GameState& c, rt::World& w, double emote, std::span<const Phase> phases, int cue = -1) {
  phased_block(c, w, emote, phases, cue, [](std::size_t) {});
}

// Mouth open, the bite, then a pause. The bite phase is seen by the scene on
// exactly one step, while its sound plays on that step and the next.
void eat_block(GameState& c, rt::World& w) {
  c.mon_animation_effect = emote_none;
  keep_phase_in_range(c, 3);
  if (c.mon_animation_sub_state == 0) {
    c.mon_index_plus = mon_frame_mouth_open;
    if (c.mon_animation_counter >= 30) {
      c.mon_animation_sub_state = anim_eat_bite_phase;
      c.mon_animation_counter = 0;
    }
  }
  if (c.mon_animation_sub_state == anim_eat_bite_phase) {
    c.mon_index_plus = mon_frame_stand;
    play(c, w, sound_woop1);
    if (c.mon_animation_counter >= 1) {
      c.mon_animation_sub_state = 2;
      c.mon_animation_counter = 0;
      c.mon_index_plus = w.rng.irandom(6) == 0 ? mon_frame_eyes_closed : mon_frame_stand;
    }
  }
  if (c.mon_animation_sub_state == 2) {
    if (c.mon_animation_counter >= 30) c.mon_animation_state = anim_idle;
  }
  c.mon_animation_counter += 1;
}

void poop_block(GameState& c, rt::World& w) {
  // The scene checks the limit of droppings before it starts the animation.
  phased_block(c, w, emote_none, poop_phases, -1,
               [&](std::size_t k) {
                 if (k != 0) return;
                 c.poop_id_list.push_back(0);
                 c.poop_pos_list.push_back(c.mon_pos);
                 play(c, w, sound_woop1);
               });
}

// Lying on its side, turning back up while lifted, settling, then a hop.
void roll_over_block(GameState& c, double angle) {
  constexpr double lift = -20;
  c.mon_animation_effect = emote_none;
  keep_phase_in_range(c, 4);
  double& counter = c.mon_animation_counter;
  if (c.mon_animation_sub_state == 0) {
    c.mon_index_plus = mon_frame_step;
    c.mon_rotation = angle;
    c.mon_y_offset = lift;
    if (counter >= 30) c.mon_animation_sub_state = 1, counter = 0;
  }
  if (c.mon_animation_sub_state == 1) {
    c.mon_index_plus = mon_frame_stand;
    c.mon_rotation = angle * (1 - counter / 10);
    c.mon_y_offset = lift + lift * counter / 10;
    if (counter >= 10) c.mon_animation_sub_state = 2, counter = 0;
  }
  if (c.mon_animation_sub_state == 2) {
    c.mon_index_plus = mon_frame_stand;
    c.mon_rotation = 0;
    c.mon_y_offset = 2 * lift - 2 * lift * counter / 5;
    if (counter >= 5) c.mon_animation_sub_state = 3, counter = 0;
  }
  if (c.mon_animation_sub_state == 3) {
    c.mon_index_plus = mon_frame_step;
    if (counter > 20) {
      c.mon_animation_state = anim_idle;
      c.mon_rotation = 0;
      c.mon_x_offset = 0;
      c.mon_y_offset = 0;
    }
  }
  counter += 1;
}


}  // namespace

void monster_animation_state_machine(GameState& c, rt::World& w) {
  c.mon_rotation = 0;
  c.mon_x_offset = 0;
  c.mon_y_offset = 0;
  const double state = c.mon_animation_state;
  if (state != anim_walk) c.walk_animation_counter = 0;

  if (state == anim_idle) {
    idle_block(c);
  } else if (state == anim_walk) {
    walk_block(c, w);
  } else if (state == anim_eat) {
    eat_block(c, w);
  } else if (state == anim_poop) {
    poop_block(c, w);
  } else if (state == anim_blink) {
    phased_block(c, w, emote_none, blink_phases);
  } else if (state == anim_happy) {
    phased_block(c, w, emote_happy, happy_phases, sound_beep_boop1);
  } else if (state == anim_very_happy) {
    phased_block(c, w, emote_very_happy, mouth_beats, sound_beep_boop1);
  } else if (state == anim_sad) {
    phased_block(c, w, emote_sad, sad_phases, sound_bad1);
  } else if (state == anim_very_sad) {
    phased_block(c, w, emote_very_sad, hurt_beats, sound_bad1);
  } else if (state == anim_roll_over_left) {
    roll_over_block(c, 90);
  } else if (state == anim_roll_over_right) {
    roll_over_block(c, -90);
  } else if (state == anim_hungry) {
    phased_block(c, w, emote_hungry, hurt_beats);
  } else if (state == anim_craving) {
    phased_block(c, w, emote_craving, mouth_beats);
  }
}

}  // namespace vpet
