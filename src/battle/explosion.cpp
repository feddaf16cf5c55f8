/*
 * Plays a sprite sheet once at a fixed spot. The maker creates the object and then fills in art,
 * scales, speed and tint; each step advances a fractional frame counter, and draw shows the frame
 * it has reached.
 */
#include "battle/explosion.h"

#include <cmath>

#include "platform/runtime/graphics.h"
#include "platform/runtime/world.h"
#include "platform/sheets.h"
#include "state/game_state.h"
#include "ui/pixel_explosion.h"

namespace vpet {

void explosion_bullet::create() { image_speed = 0; }

void explosion_bullet::step() {
  if (animation_speed <= 0) animation_speed = 0.5;
  counter += animation_speed;
  image_index = counter;
  // A sheet the art catalogue does not know plays as one frame.
  const SheetInfo* art = world().sheets.sheet_info(sprite_index);
  const int frames = art ? art->frames : 1;
  // With 4 frames and a speed of 0.5 the counter reaches 4 on the eighth step, and the object
  // goes. An unknown sheet goes once the counter reaches 1.
  if (std::floor(counter) >= frames) remove();
}

void explosion_bullet::draw() {
  const double turn = gs_.screen_layout == 1 ? 270 : 0;
  world().gfx.draw_sprite_ext(sprite_index, counter, x, y, image_xscale, image_yscale, image_angle + turn,
                              image_color, image_alpha);
}

explosion_bullet& make_explosion_bullet(GameState& gs, rt::World& w, double x, double y, int art, double xscale,
                                        double yscale, double animation_speed, Colour tint) {
  explosion_bullet& e = w.create<explosion_bullet>(x, y, explosions_layer, gs);
  e.sprite_index = art;
  e.image_xscale = xscale;
  e.image_yscale = yscale;
  e.animation_speed = animation_speed;
  e.image_color = tint;
  return e;
}

}  // namespace vpet
