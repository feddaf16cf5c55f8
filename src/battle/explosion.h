#pragma once

#include "platform/colour.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/object.h"

namespace vpet {

struct GameState;

// A one-shot explosion where projectiles hit, clash or die: it plays the
// frames of its art once and removes itself. Its maker sets the art
// (`sprite_index`), the scales, the animation speed and the tint.
class explosion_bullet : public rt::Object {
 public:
  explicit explosion_bullet(GameState& gs) : gs_(gs) {}
  GameState& game() const { return gs_; }

  // The runtime does not advance its frame: the step does.
  void create() override;
  // A speed of 0 or less becomes 0.5; the frame position grows by the
  // speed; once its whole part reaches the art's frame count it is removed.
  void step() override;
  // Its art at the frame reached, with its scales, tint and alpha, turned
  // a quarter clockwise more in portrait, as the field is.
  void draw() override;

  double animation_speed = 0.5;  // frames a step
  double counter = 0;            // the frame position
  Colour image_color = c_white;  // the tint; white is none

 private:
  GameState& gs_;
};

// Makes an explosion of `art` at (x, y) on the explosions' layer, over the
// projectiles, with the scales, speed and tint given.
explosion_bullet& make_explosion_bullet(GameState& gs, rt::World& w, double x, double y, int art, double xscale,
                                        double yscale, double animation_speed, Colour tint);

}  // namespace vpet
