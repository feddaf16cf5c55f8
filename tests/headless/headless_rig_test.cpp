/*
 * Tests HeadlessRig, which joins a world to a scripted input, a recording canvas and audio, a
 * controlled clock and a temporary save folder. A test changes the rig, asks for the world, runs
 * frames, and then reads the results from the rig's own parts. The profile has to be set before
 * the first call to world(), which uses it.
 */
#include "support/headless_rig.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace vpet {
namespace {

// Draws a label in the GUI pass and plays a sound on each step.
class Label : public rt::Object {
 public:
  void step() override { world().audio.play(4); }
  void draw_gui() override {
    world().gfx.set_font(font_bold_32);
    world().gfx.draw_text(x, y, "Loading...");
  }
};

// The addresses are compared first, to show that the world uses the rig's own parts and not
// copies. Three frames then give three steps, hence three sounds.
TEST(HeadlessRig, WorldRunsOnTheRigsMachine) {
  HeadlessRig rig;
  rt::World& w = rig.world();
  EXPECT_EQ(&w.clock, static_cast<Clock*>(&rig.clock()));
  EXPECT_EQ(&w.host, static_cast<Host*>(&rig.host()));
  EXPECT_EQ(&w.sheets, &rig.sheets());
  w.create<Label>(40, 50, "instances");
  double start = rig.clock().now(), mono = rig.clock().monotonic();
  rig.run_frames(3);
  EXPECT_NEAR(rig.clock().monotonic() - mono, 3.0 / 60.0, 1e-12);
  // now() counts in days, so the difference is multiplied by 86400 to get seconds. Its tolerance
  // is wider because subtracting large day numbers loses digits.
  EXPECT_NEAR((rig.clock().now() - start) * 86400.0, 3.0 / 60.0, 1e-5);
  auto t = rig.canvas().find_text("Loading...");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->x, 40);
  EXPECT_EQ(t->font, font_bold_32);
  EXPECT_EQ(rig.audio().count(4), 3);
  EXPECT_EQ(rig.canvas().frames_ended(), 3);
}

// One tap spreads over two frames: the press is seen in the first and the release in the next.
TEST(HeadlessRig, InputScriptReachesTheWorld) {
  HeadlessRig rig;
  rt::World& w = rig.world();
  rig.input().tap(12, 34);
  rig.run_frames();
  EXPECT_TRUE(w.input.touch[0].pressed);
  EXPECT_EQ(w.input.touch[0].x, 12);
  rig.run_frames();
  EXPECT_TRUE(w.input.touch[0].released);
}

TEST(HeadlessRig, SaveFolderIsFreshPrivateAndRemoved) {
  // Kept outside the block so the path can still be checked once both rigs are destroyed.
  std::string dir;
  {
    HeadlessRig a, b;
    dir = a.save_dir();
    EXPECT_NE(a.save_dir(), b.save_dir());
    ASSERT_TRUE(a.world().files.write("global_save.ini", "[a]\nk=1\n"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "global_save.ini"));
    EXPECT_FALSE(b.world().files.exists("global_save.ini"));
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(HeadlessRig, ProfileIsSetBeforeTheWorldIsMade) {
  for (Profile p : {Profile{DeviceKind::android, false}, Profile{DeviceKind::desktop, true}}) {
    HeadlessRig rig;
    rig.profile = p;
    EXPECT_EQ(rig.world().profile.device, p.device);
    EXPECT_EQ(rig.world().profile.developer, p.developer);
  }
  HeadlessRig rig(Profile{DeviceKind::ios, false});
  EXPECT_FALSE(rig.world().profile.desktop());
}

TEST(HeadlessRig, CanvasMeasuresWithTheRealFonts) {
  HeadlessRig rig;
  ASSERT_TRUE(rig.fonts().loaded());
  EXPECT_EQ(&rig.canvas().metrics(), static_cast<const TextMetrics*>(&rig.fonts()));
  rt::World& w = rig.world();
  w.gfx.set_font(font_bold_12);
  EXPECT_EQ(w.gfx.string_width("Loading..."), rig.fonts().text_width(font_bold_12, "Loading..."));
}

TEST(HeadlessRig, PassedSheetsReplaceTheFakeOnes) {
  // Declared before the rig, which is given a pointer to it and so must not outlive it.
  FakeSheets mine;
  mine.add(46, FakeSheets::info(13, 32, 32, 16, 32));
  HeadlessRig rig(Profile{}, &mine);
  EXPECT_EQ(rig.world().gfx.sprite_frames(46), 13);
}

}  // namespace
}  // namespace vpet
