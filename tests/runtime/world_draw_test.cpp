// Draw order, default drawing, motion and animation.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/runtime_fakes.h"
#include "support/case_names.h"

using namespace rtfake;
using vpet::rt::World;

namespace {
using Trace = std::vector<std::string>;

// Keeps the entries that end in op, in trace order, and cuts that ending off: with ".draw",
// "b.draw" gives "b" and "b.step" is dropped. An entry must be longer than op, so the subtraction
// of sizes cannot wrap and a name is always left.
std::vector<std::string> only(const Trace& trace, const std::string& op) {
  std::vector<std::string> out;
  for (const auto& t : trace)
    if (t.size() > op.size() && t.compare(t.size() - op.size(), op.size(), op) == 0)
      out.push_back(t.substr(0, t.size() - op.size()));
  return out;
}

struct Placed {
  std::string name;
  std::string layer;
  double depth;
};

struct DrawOrderCase {
  const char* what;
  // The order here matters twice: it breaks ties between equal depths, and it is the whole order
  // of the GUI pass.
  std::vector<Placed> created;  // in creation order
  std::vector<std::string> drawn;
};

class DrawOrder : public ::testing::TestWithParam<DrawOrderCase> {};
}  // namespace

TEST_P(DrawOrder, ByLayerThenDepthThenCreation) {
  const DrawOrderCase& c = GetParam();
  Rig rig;
  Trace trace;
  World& w = rig.world();
  // The depth is set once the probe exists, so the draw order has to come from the value at draw
  // time, not from the one at creation.
  for (const Placed& p : c.created) make_probe(w, trace, p.name, p.layer).depth = p.depth;
  w.run_frame();
  EXPECT_EQ(only(trace, ".draw"), c.drawn) << c.what;
  // The GUI pass ignores layers and depths.
  std::vector<std::string> created;
  for (const Placed& p : c.created) created.push_back(p.name);
  EXPECT_EQ(only(trace, ".gui"), created) << c.what;
}

// In the first case the depths run against the layers: sorting by depth alone would give top,
// expl, bullet, master, home, the exact reverse of what is expected. In the mixed case i1 and i2
// tie at 5 and keep creation order, b2 at 1 goes before b1 at 0, and e1 comes last for its layer
// despite its depth of -5.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        DrawOrderCase{"layers over instance depth: explosions over bullets over the battle master over instances",
                      {{"expl", "explosions_layer", 100},
                       {"bullet", "bullet_layer", 50},
                       {"master", "battle_control_layer", -50},
                       {"home", "instances", -100},
                       {"top", "gui_layer", 1000}},
                      {"home", "master", "bullet", "expl", "top"}},
        DrawOrderCase{"within a layer the higher depth draws first",
                      {{"near", "instances", -10}, {"far", "instances", 10}, {"mid", "instances", 0}},
                      {"far", "mid", "near"}},
        DrawOrderCase{"equal depths keep creation order",
                      {{"b1", "bullet_layer", 0}, {"b2", "bullet_layer", 0}, {"b3", "bullet_layer", 0}},
                      {"b1", "b2", "b3"}},
        DrawOrderCase{"mixed",
                      {{"b1", "bullet_layer", 0},
                       {"i1", "instances", 5},
                       {"b2", "bullet_layer", 1},
                       {"i2", "instances", 5},
                       {"e1", "explosions_layer", -5}},
                      {"i1", "i2", "b2", "b1", "e1"}}),
    [](const auto& info) { return vpet::test::case_name(info.param.what); });

TEST(WorldDraw, DepthChangedDuringTheStepCountsInThatFramesDraw) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  make_probe(w, trace, "b");
  // Left alone, a would draw first as the older of the two. At -1 it falls below b, so the result
  // holds only if the order is settled after the step pass.
  a.on_step = [](Probe& self) { self.depth = -1; };
  w.run_frame();
  EXPECT_EQ(only(trace, ".draw"), (Trace{"b", "a"}));
}

TEST(WorldDraw, UnknownLayerLogsOneLineAndUsesInstances) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  // The capture has to exist before the probe is made, since the line is logged during creation.
  LogCapture log;
  Probe& p = make_probe(w, trace, "p", "no_such_layer");
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("no_such_layer"), std::string::npos);
  // The instance itself reports the fallback layer; the unknown name is not kept on it.
  EXPECT_EQ(p.layer(), "instances");
  EXPECT_EQ(w.layer_depth("instances"), w.layer_depth(p.layer()));
}

TEST(WorldDraw, DefaultLayersHoldTheNamedOnes) {
  Rig rig;
  bool found = false;
  for (const char* name : {"instances", "battle_control_layer", "bullet_layer", "explosions_layer", "gui_layer"}) {
    rig.world().layer_depth(name, &found);
    EXPECT_TRUE(found) << name;
  }
}

// Overrides nothing, so the tests that use it see the drawing, motion and animation that Object
// itself provides.
struct Plain : vpet::rt::Object {};

TEST(WorldDraw, DefaultDrawShowsTheSpriteWithTheInstanceValues) {
  Rig rig;
  World& w = rig.world();
  Plain& p = w.create<Plain>(30, 40, "instances");
  p.sprite_index = 3;
  // A speed of 0 keeps the animation from moving image_index off 2, so the frame drawn can be
  // compared exactly.
  p.image_speed = 0;
  p.image_index = 2;
  p.image_xscale = -2, p.image_yscale = 0.5, p.image_angle = 30, p.image_blend = vpet::c_red, p.image_alpha = 0.25;
  w.run_frame();
  auto sprites = rig.canvas.of_kind("sprite");
  ASSERT_EQ(sprites.size(), 1u);
  const auto& s = sprites[0];
  EXPECT_EQ(s.sheet, 3);
  EXPECT_EQ(s.frame, 2);
  EXPECT_EQ(s.x, 30);
  EXPECT_EQ(s.y, 40);
  EXPECT_EQ(s.xscale, -2);
  EXPECT_EQ(s.yscale, 0.5);
  EXPECT_EQ(s.angle, 30);
  EXPECT_EQ(s.colour, vpet::c_red);
  EXPECT_EQ(s.alpha, 0.25);

  // The next checks expect no sprite at all although the first frame drew one, so the canvas must
  // list only the latest frame's calls.
  p.visible = false;
  w.run_frame();
  EXPECT_TRUE(rig.canvas.of_kind("sprite").empty());
  // Visible again, so that the missing sprite is the only thing left that can stop the drawing.
  p.visible = true;
  p.sprite_index = -1;
  w.run_frame();
  EXPECT_TRUE(rig.canvas.of_kind("sprite").empty());
}

namespace {
struct MotionCase {
  double speed, direction;
  // Expected as x = 100 + speed * cos(direction) and y = 100 - speed * sin(direction), in degrees.
  double x, y;  // after one frame from (100, 100)
};
class Motion : public ::testing::TestWithParam<MotionCase> {};
}  // namespace

TEST_P(Motion, MovesBySpeedAlongDirectionWithYDown) {
  const MotionCase& c = GetParam();
  Rig rig;
  World& w = rig.world();
  Plain& p = w.create<Plain>(100, 100, "instances");
  p.speed = c.speed;
  p.direction = c.direction;
  w.run_frame();
  // The axis-aligned directions are exact: no drift on the other axis.
  if (std::fmod(c.direction, 90) == 0) {
    // fmod gives zero for -90 and 450 as well, so those turns must be exact too. A NaN direction
    // compares unequal to 0 and takes the other branch, where a NaN position would fail the check.
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  } else {
    EXPECT_NEAR(p.x, c.x, 1e-12);
    EXPECT_NEAR(p.y, c.y, 1e-12);
  }
}

// Directions outside 0 to 360 wrap: -90 moves like 270 and 450 like 90. A negative speed moves
// backwards, so -2 along 0 ends at 98. With speed 0 even a NaN direction must leave the position
// alone, though 0 * NaN is itself NaN.
INSTANTIATE_TEST_SUITE_P(Cases, Motion,
                         ::testing::Values(MotionCase{3, 0, 103, 100}, MotionCase{3, 90, 100, 97},
                                           MotionCase{3, 180, 97, 100}, MotionCase{3, 270, 100, 103},
                                           MotionCase{3, -90, 100, 103}, MotionCase{3, 450, 100, 97},
                                           MotionCase{-2, 0, 98, 100},
                                           MotionCase{2, 45, 100 + std::sqrt(2.0), 100 - std::sqrt(2.0)},
                                           MotionCase{0, std::nan(""), 100, 100}),
    [](const auto& info) { return "speed" + vpet::test::case_number(info.param.speed) + "_direction" + vpet::test::case_number(info.param.direction); });

TEST(WorldMotion, AppliesAfterTheStepSoTheStepSeesTheOldPosition) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& p = make_probe(w, trace, "p");
  p.speed = 4;
  std::vector<double> seen;
  p.on_step = [&](Probe& self) { seen.push_back(self.x); };
  w.run_frame();
  w.run_frame();
  // The first step still sees 0 because the 4 is added after it; the second sees 4, and the motion
  // that follows brings x to 8.
  EXPECT_EQ(seen, (std::vector<double>{0, 4}));
  EXPECT_EQ(p.x, 8);
}

TEST(WorldMotion, AnimationWrapsIntoTheSpritesFrames) {
  Rig rig;
  World& w = rig.world();
  Plain& p = w.create<Plain>(0, 0, "instances");  // sheet 3 has 4 frames
  p.sprite_index = 3;
  p.image_speed = 1.5;
  std::vector<double> seen;
  for (int i = 0; i < 4; ++i) {
    w.run_frame();
    seen.push_back(p.image_index);
  }
  // With 4 frames the third value is 3 + 1.5 = 4.5, which wraps to 0.5; the fourth is 0.5 + 1.5 =
  // 2.
  EXPECT_EQ(seen, (std::vector<double>{1.5, 3, 0.5, 2}));

  p.image_speed = -1;
  p.image_index = 0.5;
  w.run_frame();
  // Wrapping works below zero too: 0.5 - 1 = -0.5, and adding the 4 frames gives 3.5.
  EXPECT_EQ(p.image_index, 3.5);

  // Without a sprite the index simply counts on.
  Plain& q = w.create<Plain>(0, 0, "instances");
  q.image_speed = 3;
  for (int i = 0; i < 3; ++i) w.run_frame();
  // Three frames at speed 3, with no frame count to wrap into.
  EXPECT_EQ(q.image_index, 9);
}
