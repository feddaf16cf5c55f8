#include "shell/pet_scene.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "pet/animation.h"
#include "pet/catch_up.h"
#include "pet/eating.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "ui/pixel_explosion.h"

namespace vpet {

namespace {

constexpr double max_droppings = 10;
constexpr double bites_per_piece = 4;

double at(const rt::List& l, std::size_t i, double fallback) { return i < l.size() ? l[i] : fallback; }
double ratio(double v, double max) { return max > 0 ? v / max : 0; }

// The scene starts an animation; one that was not running already begins at
// its first phase, as the state machine expects of every animation.
void start_animation(GameState& c, int anim) {
  if (c.mon_animation_state != anim) {
    c.mon_animation_sub_state = 0;
    c.mon_animation_counter = 0;
  }
  c.mon_animation_state = anim;
}

void remove_floor_food(GameState& c, std::size_t i) {
  for (rt::List* l : {&c.food_id_list, &c.food_pos_list, &c.food_y_list, &c.food_date_list, &c.food_bites_list})
    if (i < l->size()) l->erase(l->begin() + std::ptrdiff_t(i));
}

// Whether the monster wants to walk to a piece of this food now.
bool wants_food(const GameState& c, const FoodRow& f) {
  const double hunger = c.mon_stat_hunger, max_hunger = c.mon_max_hunger;
  return hunger < max_hunger * (1 - 0.3 * f.hunger_gain) || f.hunger_gain < 0.08 || hunger < max_hunger / 2;
}

// One bite of piece i: the burst rising from the piece, the bite itself, and
// the piece gone after its fourth bite.
void take_bite(GameState& c, rt::World& w, std::size_t i) {
  const double id = c.food_id_list[i];
  double bites = at(c.food_bites_list, i, 0);
  if (bites == 0) c.statistics_monster[FoodEaten] += 1;
  const double b = 30 + 16 * c.mon_scale;
  const double x = c.section2_x + 31 + b + at(c.food_pos_list, i, 0.5) * (510 - 2 * b);
  const double y = c.section2_y + 111 + c.mon_dy - 20 - 150 * at(c.food_y_list, i, 0);
  create_pixel_explosion(c, w, x, y, 6, 90, 270, 0, 6, 18, 0, c_white, 90, 0.1, 0.06);
  bites += 1;
  eat_food(c, w, id);
  if (bites >= bites_per_piece) remove_floor_food(c, i);
  else if (i < c.food_bites_list.size()) c.food_bites_list[i] = bites;
}

// Steps 1 and 2: choose a piece, walk to its stand point and eat it there.
// Answers whether the monster is going to food.
bool go_to_food(GameState& c, rt::World& w, const PetSpeeds& speed) {
  const int chosen = choose_scene_food(c);
  bool going = false;
  if (chosen >= 0 && c.mon_state != mon_state_asleep) {
    const std::size_t i = std::size_t(chosen);
    const FoodRow& f = *find_food(c, c.food_id_list[i]);
    if (wants_food(c, f)) {
      const double piece = at(c.food_pos_list, i, 0.5);
      const double stand = food_stand_point(c.mon_pos, piece);
      c.mon_target_pos = stand;
      going = true;
      if (std::fabs(c.mon_pos - stand) <= speed.run + food_reach) {
        c.mon_direction = piece > c.mon_pos ? -1 : 1;
        start_animation(c, anim_eat);
        // The bite lands on the one step the eat animation is at its bite moment.
        if (c.mon_animation_sub_state == anim_eat_bite_phase) take_bite(c, w, i);
      }
    }
  }
  if ((chosen < 0 || c.food_id_list.empty() || c.mon_state == mon_state_asleep) &&
      c.mon_animation_state == anim_eat)
    c.mon_animation_state = anim_idle;
  return going;
}

// Step 3: new targets, turns and stops now and then; a tired monster stops
// more often and picks new targets less often.
void wander(GameState& c, rt::World& w, const PetSpeeds& speed) {
  if (c.mon_state != mon_state_asleep) {
    const double rested = ratio(c.mon_stat_energy, c.mon_max_energy);
    if (w.rng.irandom(3000) <= 5 + 5 * rested && c.walk_change_cooldown == 0) {
      c.mon_target_pos = w.rng.random(1);
      c.walk_change_cooldown = 30;
    } else {
      if (w.rng.irandom(2000) <= 5 + 5 * rested && c.walk_change_cooldown == 0) {
        c.mon_direction = -c.mon_direction;
        c.walk_change_cooldown = 30;
      }
      c.mon_target_pos += c.mon_direction > 0 ? -speed.walk : speed.walk;
      if (w.rng.irandom(3000) <= 5 + 100 * (1 - rested) && c.walk_change_cooldown == 0) {
        c.mon_target_pos = c.mon_pos;
        c.walk_change_cooldown = 40;
        if (c.mon_state == mon_state_awake && w.rng.irandom(20) == 1) start_animation(c, anim_blink);
      }
    }
  }
  if (c.walk_change_cooldown > 0) c.walk_change_cooldown -= 1;
}

// Step 5: run while far, walk while near, stand within one walk speed.
void walk(GameState& c, const PetSpeeds& speed) {
  const bool free_to_walk = c.mon_state != mon_state_asleep && c.mon_animation_state == anim_idle;
  if (!(free_to_walk || c.mon_animation_state == anim_walk)) return;
  const double target = c.mon_target_pos;
  if (!(std::fabs(target - c.mon_pos) > speed.walk)) return;
  const double start = c.mon_pos;
  if (c.mon_pos < target - speed.run) {
    c.mon_pos += speed.run;
    c.mon_direction = -1;
  } else if (c.mon_pos < target - speed.walk) {
    c.mon_pos += speed.walk;
    c.mon_direction = -1;
  }
  if (c.mon_pos > target + speed.run) {
    c.mon_pos -= speed.run;
    c.mon_direction = 1;
  } else if (c.mon_pos > target + speed.walk) {
    c.mon_pos -= speed.walk;
    c.mon_direction = 1;
  }
  c.walk_animation_speed = std::fabs(c.mon_pos - start);
  start_animation(c, anim_walk);
}

// Steps 6 to 8: hurt at no health, woken by hunger, recovered above half health.
void condition(GameState& c) {
  if (c.mon_state == mon_state_awake && c.mon_stat_health == 0) {
    c.mon_state = mon_state_hurt;
    c.mon_stat_happiness -= 0.1;
    c.statistics_monster[TimesHurt] += 1;
  }
  if (c.mon_state == mon_state_asleep) {
    if (c.boIsingame == 1 || c.mon_stat_hunger <= 0) c.mon_state = mon_state_awake;
    // The sleeping pose is drawn from the state.
    else c.mon_animation_state = anim_idle;
  }
  if (c.mon_state == mon_state_hurt && c.mon_stat_health > c.mon_max_health / 2) c.mon_state = mon_state_awake;
}

// Step 9: ten seconds of the simulation every 602 steps, then both saves.
void live_tick(GameState& c, rt::World& w) {
  if (c.stat_change_tick_counter > live_tick_steps) {
    simulate_time(c, w, live_tick_seconds, 1);
    c.stat_change_tick_counter = 0;
    save_golbal_file(c, w);
    save_monster_file(c, w, c.mon_file_id);
  } else {
    c.stat_change_tick_counter += 1;
  }
}

// Step 10.
void maybe_drop(GameState& c, rt::World& w) {
  const double max_hunger = c.mon_max_hunger;
  if (max_hunger > 0 && c.mon_state != mon_state_asleep && double(c.poop_id_list.size()) < max_droppings &&
      c.mon_stat_hunger > 0.1 * max_hunger && w.rng.irandom(10000) == 1)
    start_animation(c, anim_poop);
}

// Step 11: a change of happiness shows once the monster stands or walks;
// changes made while another animation runs wait for it.
void mood(GameState& c) {
  const bool free = c.mon_animation_state == anim_idle ||
                    (c.mon_animation_state == anim_walk && c.mon_stat_happiness > 0);
  if (!free) return;
  if (c.mon_stat_happiness_last >= 0) {
    const double change = c.mon_stat_happiness - c.mon_stat_happiness_last;
    if (change > 0.007) start_animation(c, anim_happy);
    if (change > 0.03) start_animation(c, anim_very_happy);
    if (change < -0.01) start_animation(c, anim_sad);
    if (change < -0.03) start_animation(c, anim_very_sad);
  }
  c.mon_stat_happiness = std::clamp(c.mon_stat_happiness, 0.0, 1.0);
  c.mon_stat_happiness_last = c.mon_stat_happiness;
}

// Step 12: calls for food, the craving for the favourite, a blink.
void calls(GameState& c, rt::World& w, bool going) {
  if (c.mon_state != mon_state_awake) return;
  const bool floor_empty = c.food_id_list.empty();
  const double hunger = c.mon_stat_hunger, max_hunger = c.mon_max_hunger;
  if (floor_empty && hunger < 0.2 * max_hunger) {
    if (w.rng.irandom(5000) == 1) start_animation(c, anim_hungry);
    if (hunger < 0.05 * max_hunger && w.rng.irandom(1000) == 1) start_animation(c, anim_hungry);
  }
  if (floor_empty && hunger > 0.3 * max_hunger && hunger < 0.8 * max_hunger && w.rng.irandom(10000) == 1) {
    start_animation(c, anim_craving);
    c.crave_fav_food_counter = craving_steps;
  }
  if (c.mon_animation_state == anim_idle && !going && w.rng.irandom(500) == 1) start_animation(c, anim_blink);
}

// Step 13.
void roll_over(GameState& c) {
  if (c.screen_has_rotated != 1) return;
  if (c.mon_animation_state != anim_idle && c.mon_animation_state != anim_walk) return;
  start_animation(c, c.screen_layout == 1 ? anim_roll_over_right : anim_roll_over_left);
}

void live_in_scene(GameState& c, rt::World& w, const PetSpeeds& speed) {
  const bool going = go_to_food(c, w, speed);  // 1, 2
  if (!going) wander(c, w, speed);             // 3
  c.mon_target_pos = std::clamp(c.mon_target_pos, 0.0, 1.0);  // 4
  walk(c, speed);                              // 5
  condition(c);                                // 6, 7, 8
  live_tick(c, w);                             // 9
  maybe_drop(c, w);                            // 10
  mood(c);                                     // 11
  calls(c, w, going);                          // 12
  roll_over(c);                                // 13
}

// Taps add up, so quick tapping wakes a sleeper more surely.
void poke(GameState& c, rt::World& w) {
  if (!(c.tap_monster > 0 && c.boIsingame == 0)) return;
  if (c.tap_monster > c.tap_monster_last && c.mon_state == mon_state_asleep) {
    if (w.rng.irandom(100) < 5 + c.tap_monster) {
      c.mon_state = mon_state_awake;
      if (c.misc_info[misc_info_woke_by_tap] == 0 && c.menu_state != menu_deck && c.menu_state < menu_fullscreen_first)
        c.misc_info[misc_info_woke_by_tap] = 1;
    }
  }
  c.tap_monster_last = c.tap_monster;
  c.tap_monster -= 1;
}

}  // namespace

PetSpeeds pet_speeds(double mon_spd, bool hurt) {
  PetSpeeds s;
  s.run = 0.005 + 0.000005 * std::sqrt(std::max(mon_spd, 0.0));
  s.walk = 0.3 * s.run;
  if (hurt) {
    s.walk *= 0.5;
    s.run = s.walk;
  }
  return s;
}

double food_stand_point(double mon_pos, double food_pos) {
  const double stand = food_pos > mon_pos ? food_pos - food_stand_off : food_pos + food_stand_off;
  return std::clamp(stand, 0.0, 1.0);
}

int choose_scene_food(const GameState& c) {
  const double hunger = c.mon_stat_hunger, max_hunger = c.mon_max_hunger;
  const double energy = c.mon_stat_energy, max_energy = c.mon_max_energy;
  double best = 0;
  int chosen = -1;
  for (std::size_t i = 0; i < c.food_id_list.size(); ++i) {
    const FoodRow* f = find_food(c, c.food_id_list[i]);
    if (!f) continue;
    const double d = std::fabs(c.mon_pos - food_stand_point(c.mon_pos, at(c.food_pos_list, i, 0.5)));
    auto rule = [&](bool applies, double value) {
      if (applies && value - d > best) {
        best = value - d;
        chosen = int(i);
      }
    };
    const bool light = f->hunger_gain < 0.08;
    rule(f->health_gain > 0.15 && light && c.mon_stat_health < 0.99 * c.mon_max_health, 5);
    rule(f->happiness_gain > 0.15 && light, 4);
    rule(f->energy_gain > 0.15 && light && energy < 0.95 * max_energy, 3);
    rule(f->energy_gain > 0.15 && !light && (energy < 0.95 * max_energy || hunger < 0.95 * max_hunger), 2);
    const bool plain = (f->health_gain <= 0.15 && f->energy_gain <= 0.15) || hunger < max_hunger / 2 ||
                       f->hunger_gain > 0.8;
    rule(plain && (hunger < max_hunger - 30 * f->hunger_gain || light), 1);
  }
  return chosen;
}

void pet_scene_step(GameState& c, rt::World& w) {
  // A craving lasts its 30 seconds, then a bite of the favourite is a plain bite again.
  if (c.crave_fav_food_counter > 0) c.crave_fav_food_counter = std::max(0.0, c.crave_fav_food_counter - 1);
  c.walk_animation_speed = 0;
  const PetSpeeds speed = pet_speeds(c.mon_spd, c.mon_state == mon_state_hurt);
  if (c.mon_evo > 0 && c.boIsingame == 0) live_in_scene(c, w, speed);
  else if (c.mon_state == mon_state_asleep) c.mon_state = mon_state_awake;
  c.screen_has_rotated = 0;
  poke(c, w);
}

}  // namespace vpet
