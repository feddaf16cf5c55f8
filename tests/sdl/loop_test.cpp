// A world running on the SDL machine through the frame loop.
#include <gtest/gtest.h>

#include <map>

#include "platform/headless/recording_online.h"
#include "platform/runtime/world.h"
#include "platform/sdl/sdl_events.h"
#include "sdl_rig.h"

namespace vpet::sdltest {
namespace {

class StillClock : public Clock {
 public:
  double now() const override { return 45000; }
  double utc_offset() const override { return 0; }
  double monotonic() const override { return 0; }
};

// Paints a green square and asks to quit on its `quit_on`-th step.
class Painter : public rt::Object {
 public:
  explicit Painter(int quit_on) : quit_on_(quit_on) {}
  void step() override {
    if (++steps_ == quit_on_) sdl::push_quit();
  }
  void draw() override {
    world().gfx.set_colour(make_colour_rgb(0, 255, 0));
    world().gfx.draw_rectangle(10, 10, 19, 19, false);
  }

 private:
  int quit_on_;
  int steps_ = 0;
};

class SdlLoop : public ::testing::Test {
 protected:
  SdlRig rig;
  StillClock clock;
  MemoryFiles files;
  RecordingOnline online;
  std::unique_ptr<rt::World> world;

  void make_world(int quit_on) {
    rt::Backends b;
    b.canvas = &rig.canvas();
    b.input = &rig.platform().input();
    b.audio = &rig.platform().audio();
    b.clock = &clock;
    b.files = &files;
    b.host = &rig.platform().host();
    b.online = &online;
    b.sheets = &rig.sheets;
    world = std::make_unique<rt::World>(b);
    world->set_rooms({[quit_on](rt::World& w) { w.create<Painter>(0, 0, "instances", quit_on); }});
    world->start();
  }
};

TEST_F(SdlLoop, StepsUntilQuitThenStops) {
  make_world(3);
  run_loop(*world, rig.platform());
  // The quit pushed in step 3 is read at the start of frame 4.
  EXPECT_EQ(world->frame_count(), 4u);
  EXPECT_TRUE(world->input.quit);
}

TEST_F(SdlLoop, QuitAlreadyAskedRunsOneFrameAndShowsIt) {
  make_world(-1);
  sdl::push_quit();
  run_loop(*world, rig.platform());
  EXPECT_EQ(world->frame_count(), 1u);
  Image img = rig.screenshot();
  EXPECT_EQ(rgb_at(img, 15, 15).g, 255);
  EXPECT_EQ(rgb_at(img, 25, 25).g, 0);
}

}  // namespace
}  // namespace vpet::sdltest
