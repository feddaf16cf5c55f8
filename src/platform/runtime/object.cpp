#include "platform/runtime/object.h"

#include "platform/runtime/world.h"

namespace vpet::rt {

void Object::draw() {
  if (sprite_index < 0 || !visible || !world_) return;
  // The animation wraps into the sheet's frames, whatever the game set.
  const SheetInfo* info = world_->sheets.sheet_info(sprite_index);
  const double frame = info ? resolve_frame(image_index, info->frames) : image_index;
  world_->gfx.draw_sprite_ext(sprite_index, frame, x, y, image_xscale, image_yscale, image_angle, image_blend,
                              image_alpha);
}

void Object::remove() {
  if (world_) world_->remove_instance(*this);
}

}  // namespace vpet::rt
