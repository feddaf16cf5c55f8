#pragma once
#include <cstdint>
#include <string>

#include "platform/runtime/event.h"

namespace vpet::rt {

class World;

// An instance of an object type. Subclasses override the operations they use.
// Instance ids are greater than 0 and never reused in a run; 0 means none.
class Object {
 public:
  virtual ~Object() = default;

  virtual void create() {}
  virtual void step() {}
  // Default draw: the instance's sprite at its position, if it has one.
  virtual void draw();
  virtual void draw_gui() {}
  virtual void destroy() {}
  virtual void async_event(const AsyncEvent&) {}

  std::int64_t id() const { return id_; }
  World& world() const { return *world_; }
  bool removed() const { return removed_; }
  const std::string& layer() const { return layer_; }
  // Runs destroy at once; the instance takes no further part in the frame.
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
  bool removed_ = false;
  bool fresh_ = true;  // created during this frame's step pass: first steps next frame
};

}  // namespace vpet::rt
