/*
 * Measures in which frame the preloader gives way to the next room, and whether its loading text
 * is drawn until then. A world with two rooms is started on a headless rig, and the appearance of
 * a Marker object tells that the second room began. The device profile has to be set before the
 * rooms start.
 */
#include <gtest/gtest.h>

#include "platform/runtime/world.h"
#include "shell/pre_loader.h"
#include "support/headless_rig.h"

namespace {

using vpet::pre_loader;

// The preloader's room, then a room that only marks that it began.
struct Marker : vpet::rt::Object {};

void start_rooms(vpet::rt::World& w) {
  w.set_rooms({[](vpet::rt::World& wr) { wr.create<pre_loader>(120, 400, "instances"); },
               [](vpet::rt::World& wr) { wr.create<Marker>(0, 0, "instances"); }});
  w.start();
}


struct ProfileCase {
  const char* name;
  vpet::DeviceKind device;
  bool developer;
  // Counted from 1, the first frame after the start.
  int next_room_step;
  bool shows_loading;
};

class PreLoader : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(PreLoader, HandsOverInTheRightStep) {
  const ProfileCase c = GetParam();
  HeadlessRig rig;
  rig.profile.device = c.device;
  rig.profile.developer = c.developer;
  start_rooms(rig.world());
  bool shown = false;
  int began = 0;
  // The longest case needs 30 frames. If the hand-over never comes, began stays 0 and the check
  // fails instead of looping on.
  for (int i = 1; i <= 40 && !began; ++i) {
    rig.run_frames(1);
    // Looked up after each frame, because the text is gone again once the next room has begun.
    if (rig.canvas().find_text("Loading...")) shown = true;
    if (rig.world().count<Marker>() > 0) began = i;
  }
  EXPECT_EQ(began, c.next_room_step) << c.name;
  EXPECT_EQ(shown, c.shows_loading) << c.name;
  EXPECT_EQ(rig.world().count<pre_loader>(), 0) << c.name;
}

// Only desktop and developer together wait for 30 steps; either one alone hands over in step 1
// without showing the text.
INSTANTIATE_TEST_SUITE_P(
    Profiles, PreLoader,
    ::testing::Values(ProfileCase{"phone", vpet::DeviceKind::android, false, 1, false},
                      ProfileCase{"developer phone", vpet::DeviceKind::ios, true, 1, false},
                      ProfileCase{"desktop", vpet::DeviceKind::desktop, false, 1, false},
                      ProfileCase{"developer desktop", vpet::DeviceKind::desktop, true, 30, true}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts letters, digits and underscores in parameter names, so the spaces have
      // to go.
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST(PreLoaderText, LoadingIsWhiteBold32AtItsPosition) {
  HeadlessRig rig;
  rig.profile.device = vpet::DeviceKind::desktop;
  rig.profile.developer = true;
  start_rooms(rig.world());
  rig.run_frames(1);
  auto t = rig.canvas().find_text("Loading...");
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->font, vpet::font_bold_32);
  EXPECT_EQ(t->colour, vpet::c_white);
  EXPECT_DOUBLE_EQ(t->x, 120);
  EXPECT_DOUBLE_EQ(t->y, 400);
  // Still loading in step 29, gone after step 30.
  rig.run_frames(28);
  EXPECT_EQ(rig.world().count<pre_loader>(), 1);
  rig.run_frames(1);
  EXPECT_EQ(rig.world().count<pre_loader>(), 0);
  EXPECT_EQ(rig.world().count<Marker>(), 1);
}

}  // namespace
