#pragma once

#include "platform/runtime/fwd.h"

// The pet's scene inside the device: a picture of 510 x 180 composed every
// frame into `section2_surf` and placed at the device's offset (31, 111).
namespace vpet {

struct GameState;

inline constexpr int scene_w = 510, scene_h = 180;
inline constexpr double scene_offset_x = 31, scene_offset_y = 111;

// The scene x of floor position p (0..1, as `mon_pos`, `food_pos_list` and
// `poop_pos_list` hold it): the floor keeps a border of 30 + 16 x
// `mon_scale` on both sides.
double scene_floor_x(const GameState& c, double p);

// One step of a dropped piece's fall: 0.01 lower, within 0..1. Heights on
// the hundredths land on them exactly, so a piece dropped at 1 lands after
// 100 drawings; a height that is not a number lies on the floor.
double food_fall_step(double h);

// Composes the scene into `section2_surf` (made, or made again when the
// platform dropped it): wallpaper, clock, droppings, the monsters (not
// while a game runs), the broom, the food, the emote. Sets `mon_sprite` and
// `mon_index` to the active monster's art and lets the food fall a step.
// Answers whether the picture can be drawn.
bool compose_scene(GameState& c, rt::World& w);

}  // namespace vpet
