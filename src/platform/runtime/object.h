#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/runtime/event.h"

namespace vpet::rt {

class World;

// An instance of an object type. Subclasses override the operations they use.
// Instance ids are greater than 0 and never reused in a run; 0 means none.
//
// In each frame an instance, in creation order with the others:
//   1. receives the async events posted before the frame began;
//   2. runs step(); then, unless the step removed it, moves by `speed` along
//      `direction` (x += speed cos, y -= speed sin), and then advances
//      `image_index` by `image_speed`, wrapped into its sprite's frames;
//   3. is drawn by draw(), ordered by layer and depth (see World);
//   4. runs draw_gui().
// draw() and draw_gui() are skipped while `visible` is false.
class Object {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Runs inside World::create, after id, world, layer, x, y, xstart and ystart are set.
  virtual void create() {}
  virtual void step() {}
  // Default draw: the instance's sprite at its position (sprite_index,
  // image_index, scales, angle, blend and alpha), when it has a sprite.
  virtual void draw();
  virtual void draw_gui() {}
  // Runs once, at the removal. The instance already counts as removed here.
  virtual void destroy() {}
  virtual void async_event(const AsyncEvent&) {}

  std::int64_t id() const { return id_; }
  World& world() const { return *world_; }
  bool removed() const { return removed_; }
  const std::string& layer() const { return layer_; }
  // Runs destroy at once; the instance takes no further part in the frame
  // (no step, no draw, skipped by every lookup) and its memory is freed at
  // the end of the frame, so references held until then stay valid.
  // Removing twice does nothing.
  void remove();

  // Per-instance values the game reads and writes directly.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  int sprite_index = -1;  // art sheet id, -1 none
  double image_index = 0;  // frame, advanced by image_speed after each step
  double image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  int image_blend = 16777215;
  double depth = 0;  // within a layer, higher depth draws first
  bool visible = true;
  // Motion applied after each step: speed in units a step, direction in degrees (y down).
  double speed = 0, direction = 0;

 private:
  friend class World;
  World* world_ = nullptr;
  std::int64_t id_ = 0;
  std::string layer_;
  double layer_depth_ = 0;
  std::size_t type_slot_ = 0;  // its type's bucket in the world's index
  bool removed_ = false;
};

}  // namespace vpet::rt
