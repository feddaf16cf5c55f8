#include "platform/runtime/collision.h"

#include <gtest/gtest.h>

#include "runtime/runtime_fakes.h"

using namespace rtfake;
using namespace vpet::rt;

namespace {
struct Dot : Object {};
struct Ship : Object {
  Ship() { sprite_index = 3; }  // box 2..17 x 1..8 of a 20 x 10 frame, origin (10, 5)
};
}  // namespace

TEST(Collision, CircleFindsTheFirstLiveInstanceInCreationOrder) {
  Rig rig;
  World& w = rig.world();
  Dot& far = w.create<Dot>(50, 0);
  Dot& a = w.create<Dot>(3, 4);
  Dot& b = w.create<Dot>(0, 1);  // nearer, but created later
  EXPECT_EQ(collision_circle<Dot>(w, 0, 0, 5), &a);
  EXPECT_EQ(collision_circle<Dot>(w, 0, 0, 5, &a), &b);
  a.remove();
  EXPECT_EQ(collision_circle<Dot>(w, 0, 0, 5), &b);
  EXPECT_EQ(collision_circle<Dot>(w, 0, 0, 0.5), nullptr);
  EXPECT_EQ(collision_circle<Ship>(w, 50, 0, 1), nullptr);  // only the asked type
  EXPECT_EQ(collision_circle<Dot>(w, 50, 0, 0), &far);
}

TEST(Collision, SpriteInstancesUseTheirScaledBoundingBox) {
  Rig rig;
  World& w = rig.world();
  Ship& s = w.create<Ship>(100, 100);
  // Box: x from 100 - 8 = 92 to 100 + 8 = 108, y from 96 to 104.
  const InstanceShape shape = instance_shape(w, s);
  ASSERT_TRUE(shape.is_box);
  EXPECT_EQ(shape.box.left, 92);
  EXPECT_EQ(shape.box.right, 108);
  EXPECT_EQ(shape.box.top, 96);
  EXPECT_EQ(shape.box.bottom, 104);
  EXPECT_EQ(collision_circle<Ship>(w, 110, 100, 2), &s);   // touches the right edge
  EXPECT_EQ(collision_circle<Ship>(w, 110, 100, 1.9), nullptr);

  // Mirrored and doubled: the box turns about the origin.
  s.image_xscale = -2;
  s.image_yscale = 2;
  const InstanceShape m = instance_shape(w, s);
  EXPECT_EQ(m.box.left, 100 - 16);
  EXPECT_EQ(m.box.right, 100 + 16);
  EXPECT_EQ(m.box.top, 100 - 8);
  EXPECT_EQ(m.box.bottom, 100 + 8);

  // An unknown sheet makes it a point again.
  s.sprite_index = 999;
  EXPECT_FALSE(instance_shape(w, s).is_box);
}

TEST(Collision, LineMeetsBoxesAndOnlyPointsLyingOnIt) {
  Rig rig;
  World& w = rig.world();
  Dot& d = w.create<Dot>(5, 0);
  Ship& s = w.create<Ship>(100, 100);
  EXPECT_EQ(collision_line<Dot>(w, 0, 0, 10, 0), &d);
  EXPECT_EQ(collision_line<Dot>(w, 0, 0.001, 10, 0.001), nullptr);
  EXPECT_EQ(collision_line<Dot>(w, 6, 0, 10, 0), nullptr);
  EXPECT_EQ(collision_line<Ship>(w, 0, 100, 200, 100), &s);
  EXPECT_EQ(collision_line<Ship>(w, 0, 104, 92, 104), &s);  // ends on the corner
  EXPECT_EQ(collision_line<Ship>(w, 0, 105, 200, 105), nullptr);
  EXPECT_EQ(collision_line<Ship>(w, 0, 100, 200, 100, &s), nullptr);
}
