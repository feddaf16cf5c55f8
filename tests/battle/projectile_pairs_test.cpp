#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "projectile_fixture.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::ProjectileTest;

// --- Clashes -------------------------------------------------------------------------------------------

struct WindowCase {
  const char* name;
  double dir;             // the stepping projectile's direction: +1 the AI's, -1 the player's
  double pos, next_pos;   // the stepping projectile's; the other stands at 200
  double other_dir;       // the other's direction
  bool clash;
};
class ClashWindow : public ProjectileTest, public ::testing::WithParamInterface<WindowCase> {};

// The stepping projectile is the stronger one: a clash beats the other and
// still ends its step, so it does not move.
TEST_P(ClashWindow, OpensWhenTheMoveEntersTheProjectilesWidth) {
  const WindowCase& k = GetParam();
  shape(40);
  bullet_obj& p = flying(k.dir == 1 ? static_cast<battle_player&>(ai()) : own(), 40, 1, k.pos, 100, 1);
  p.next_pos = k.next_pos;
  bullet_obj& q = flying(k.dir == 1 ? static_cast<battle_player&>(own()) : ai(), 40, 1, 200, 10, 1);
  q.mov_direction = k.other_dir;
  q.next_pos = 200 + k.other_dir;
  p.step();
  EXPECT_EQ(q.removed(), k.clash);
  EXPECT_FALSE(p.removed());
  EXPECT_EQ(p.field_pos, k.clash ? k.pos : k.pos + k.dir);
  EXPECT_EQ(p.has_moved, k.clash ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClashWindow,
    ::testing::Values(WindowCase{"rising_into_the_width", 1, 160, 168, -1, true},
                      WindowCase{"rising_one_short", 1, 159, 167, -1, false},
                      WindowCase{"rising_already_inside", 1, 168, 176, -1, false},
                      WindowCase{"falling_into_the_width", -1, 240, 232, 1, true},
                      WindowCase{"falling_from_exactly_the_width", -1, 232, 224, 1, true},
                      WindowCase{"falling_one_short", -1, 241, 233, 1, false},
                      WindowCase{"falling_already_inside", -1, 231, 223, 1, false},
                      // Both one way (the other returns): the move must reach it from behind.
                      WindowCase{"catching_up_from_behind", 1, 190, 200, 1, true},
                      WindowCase{"catching_up_short", 1, 190, 199.5, 1, false},
                      WindowCase{"ahead_of_it", 1, 201, 211, 1, false}),
    [](const ::testing::TestParamInfo<WindowCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileTest, AClashThatDestroysTheSteppingProjectileEndsItsStepAtOnce) {
  shape(40);
  bullet_obj& p = flying(own(), 40, 1, 1, 10, 2);
  p.next_pos = 0.5;  // its move would take it past its opposing end
  bullet_obj& q = flying(ai(), 40, 1, -31, 100, 1);
  q.next_pos = 1;  // still takes part
  p.step();
  EXPECT_TRUE(p.removed());
  EXPECT_FALSE(q.removed());
  EXPECT_EQ(p.field_pos, 1);
  EXPECT_EQ(ai().current_health, 200);
  EXPECT_EQ(m().player_stats[2][player_stat_clashes], 1);
}

TEST_F(ProjectileTest, ProjectilesMeetOnlyInASharedCollisionLaneAndAfterTheirFirstMove) {
  shape(40);
  bullet_obj& p = flying(ai(), 40, 0, 160, 100, 8);
  bullet_obj& other_lane = flying(own(), 40, 1, 200, 10, 1);
  bullet_obj& unmoved = shoot(own(), 40, 0);
  unmoved.field_pos = 200;
  p.step();
  EXPECT_FALSE(other_lane.removed());
  EXPECT_FALSE(unmoved.removed());
  EXPECT_EQ(p.field_pos, 168);
}

TEST_F(ProjectileTest, AProjectileThatSpeedsUpLooksAheadByItsLastMove) {
  shape(40);
  bullet_obj& p = flying(ai(), 40, 1, 100, 100, 1);
  bullet_obj& q = flying(own(), 40, 1, 134, 10, 1);
  // Its next move is 9 now, which would enter the width, but the scan still
  // reads 101 from the last one.
  p.speed_adjustment = 8;
  p.step();
  EXPECT_FALSE(q.removed());
  EXPECT_EQ(p.field_pos, 109);
  EXPECT_EQ(p.next_pos, 118);
  // Already within the width: the two never clash.
  p.step();
  EXPECT_FALSE(q.removed());
  EXPECT_EQ(p.field_pos, 118);
}

// --- Friendly pass-through ---------------------------------------------------------------------------

// Two AI projectiles in lane 1 whose cards carry an effect on the
// pass-through, so each event shows: a slow one at 100 (speed 1) that
// powers up its friends and loses 0.05 energy a friend, and a fast one at 98
// (speed 4, next move to 102) that speeds its friends up by 0.5 x its
// energy. The slow one's speed adjustment of exactly 0.5 shows that the fast
// one's effect came first, at its energy of 1.
class PassThrough : public ProjectileTest {
 protected:
  PassThrough() {
    shape(40);
    shape(41);
    give_effect(40, effect_power_up_pass, bullet_event_pass_through);
    give_effect(41, effect_speed_up_all, bullet_event_pass_through);
  }
  bullet_obj& slow() { return flying(ai(), 40, 1, 100, 10, 1); }
  bullet_obj& fast() { return flying(ai(), 41, 1, 98, 10, 4); }
  static void expect_passed_once(const bullet_obj& s, const bullet_obj& f) {
    EXPECT_EQ(s.speed_adjustment, 0.5);
    EXPECT_DOUBLE_EQ(s.energy, 0.95);
    EXPECT_DOUBLE_EQ(f.energy, 1 + (0.5 * 0.5 + 5.0 / 15 * 0.5) / 5);
  }
  static void expect_not_passed(const bullet_obj& s, const bullet_obj& f) {
    EXPECT_EQ(s.speed_adjustment, 0);
    EXPECT_EQ(s.energy, 1);
    EXPECT_EQ(f.energy, 1);
  }
};

TEST_F(PassThrough, AFasterFriendMadeAfterASlowerOnePassesItOnceEachTheFasterFirst) {
  bullet_obj& s = slow();
  bullet_obj& f = fast();
  frame();
  expect_passed_once(s, f);
  EXPECT_EQ(f.pass_through_history, (std::array<double, 3>{double(s.id()), -1, -1}));
  EXPECT_EQ(s.pass_through_history, (std::array<double, 3>{double(f.id()), -1, -1}));
  EXPECT_EQ(s.field_pos, 101);
  EXPECT_EQ(f.field_pos, 102);
  frames(5);
  expect_passed_once(s, f);
}

TEST_F(PassThrough, AFasterFriendMadeBeforeASlowerOneOvertakesItWithoutAnEvent) {
  bullet_obj& f = fast();
  bullet_obj& s = slow();
  frames(3);
  expect_not_passed(s, f);
  EXPECT_GT(f.field_pos, s.field_pos);
}

TEST_F(PassThrough, OnceTheBattleIsOverFriendsNoLongerPass) {
  m().battle_is_over = 1;
  bullet_obj& s = slow();
  bullet_obj& f = fast();
  s.has_moved = f.has_moved = 1;  // what the last step of the battle left
  frames(3);
  expect_not_passed(s, f);
  EXPECT_GT(f.field_pos, s.field_pos);
}

// Makes one projectile in its first step, as a playing player does.
class Maker : public rt::Object {
 public:
  explicit Maker(std::function<void()> make) : make_(std::move(make)) {}
  void step() override {
    if (make_) make_();
    make_ = nullptr;
  }

 private:
  std::function<void()> make_;
};

// The runtime steps the master first and the projectiles in creation order;
// one made during a frame first steps in the next.
TEST_F(PassThrough, AProjectileMadeDuringAFrameFirstStepsInTheNextAndPassesAfterItsFirstMove) {
  bullet_obj& s = flying(ai(), 40, 1, 5, 10, 1);
  bullet_obj* f = nullptr;
  w().create<Maker>(0, 0, "instances", [&] {
    f = &shoot(ai(), 41, 1);
    f->speed_adjustment = 3;  // speed 4
  });
  w().run_frame();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->field_pos, 0);
  EXPECT_EQ(f->setup, 0);
  EXPECT_EQ(s.field_pos, 6);
  w().run_frame();  // its first move: 0 to 4; no pair before it
  EXPECT_EQ(f->field_pos, 4);
  expect_not_passed(s, *f);
  w().run_frame();  // the slow one reaches 8, where the fast one's move ends
  expect_passed_once(s, *f);
}

}  // namespace
}  // namespace vpet
