#include "platform/runtime/object.h"

#include "platform/runtime/world.h"

namespace vpet::rt {

void Object::draw() {
  if (sprite_index < 0 || !visible || !world_) return;
  world_->gfx.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle, image_blend,
                              image_alpha);
}

void Object::remove() {
  if (world_) world_->remove_instance(*this);
}

}  // namespace vpet::rt
