// Pixel bursts: birth with scripted draws, the diamond motion, curves,
// friction, the gravity floor, pushes from newer bursts, fading and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "ui/pixel_explosion.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// What the last frame drew on one layer (the game's own screens draw too).
std::size_t records_on_layer(const RecordingCanvas& canvas, const std::string& layer) {
  // Layers are matched by name, so other layers' records in the same frame do not spoil the count.
  std::size_t n = 0;
  for (const DrawRecord& r : canvas.last_frame())
    if (canvas.layer_name(r.layer) == layer) ++n;
  return n;
}

// Raw draws that make the generator answer the given values in turn.
struct Draws {
  // Both kinds of draw go into one list because the generator uses them up in a single sequence.
  // The order of the chained calls must therefore be the order in which the tested code draws.
  std::vector<std::uint64_t> raw;
  Draws& r(double f) {  // random(x) answers f * x
    raw.push_back(rt::Random::raw_for_random(f));
    return *this;
  }
  Draws& i(std::uint64_t k, double n) {  // irandom(n) answers k
    raw.push_back(rt::Random::raw_for_irandom(k, n));
    return *this;
  }
};

// The two -1 arguments mean that neither a force direction nor a wall direction is given. One
// pixel of size 2 and life 60 is asked for, but it is not born until the first step.
pixel_explosion& burst(UiGame& ui, double x = 100, double y = 100) {
  return create_pixel_explosion(ui.c(), ui.w(), x, y, 4, -1, -1, 0, 1, 2, 0, c_red, 60, 0.1, 0);
}

// A burst past its birth with one pixel of the given speed and direction.
pixel_explosion& moving(UiGame& ui, double speed, double direction, double friction = 0) {
  pixel_explosion& e = burst(ui);
  // With setup at 1 the birth counts as done, so step() moves the pixel filled in here and bears
  // none of its own.
  e.setup = 1;
  e.pixel_friction = friction;
  // The seven pixel lists run in parallel: one index means the same pixel in each, so they must
  // keep equal lengths. Positions are offsets from the burst's own place, here (100, 100).
  e.pixel_x = {0};
  e.pixel_y = {0};
  e.pixel_speed = {speed};
  e.pixel_direction = {direction};
  e.pixel_curve = {0};
  e.pixel_sizes = {2};
  e.pixel_lives = {100};
  return e;
}

// --- Birth

struct BirthCase {
  const char* name;
  double offset_x, offset_y, force_direction, wall_direction;
  Draws draws;
  // Speed starts as random(4), direction as random(360): draws of 0.5 and 0.25 give 2 and 90. Near
  // the force direction a further draw adds speed, less the farther off the pixel is: 10 degrees
  // off allows 4 x 2/3, and 11.25 off allows 4 x 0.625, both being 1 - off / 30. A pixel heading
  // less than 90 degrees from the wall direction is turned by 180, so 135 against a wall at 180
  // becomes -45.
  double speed, direction;
};

// force 4, size 2, life 60, pixel_size 2 and pixel_life 60 for every case;
// after the case's own draws come random(2) at 0.5 and irandom(60) at 30.
const BirthCase birth_cases[] = {
    {"NoDirectionsGiven", 0, 0, -1, -1, Draws().r(0.5).r(0.25), 2, 90},
    {"ForceDirectionTakenAndSpedUp", 0, 0, 45, -1, Draws().r(0.5).r(0.5).i(0, 3).r(0.75).r(0.5), 2 + 4.0 * (2.0 / 3) * 0.5,
     55},
    {"ForceDirectionNotTakenAndFarOff", 0, 0, 45, -1, Draws().r(0.5).r(0.5).i(2, 3), 2, 180},
    {"ForceDirectionNotTakenButNear", 0, 0, 45, -1, Draws().r(0.5).r(0.15625).i(1, 3).r(0.5), 2 + 1.25, 56.25},
    {"OffCentrePixelIgnoresTheForceDirection", 3, 0, 45, -1, Draws().r(0.5).r(0.5), 2, 180},
    {"WallAheadTurnsItBack", 0, 0, -1, 180, Draws().r(0.5).r(0.375), 2, -45},
    {"WallAtNinetyDegreesLeavesIt", 0, 0, -1, 180, Draws().r(0.5).r(0.25), 2, 90},
    {"FloorBelowTurnsItUp", 0, 0, -1, 270, Draws().r(0.5).r(300.0 / 360), 2, 120},
    {"WallBehindLeavesIt", 0, 0, -1, 180, Draws().r(0.5).r(10.0 / 360), 2, 10},
};

class Birth : public ::testing::TestWithParam<BirthCase> {};

TEST_P(Birth, SpeedDirectionSizeAndLifeFromTheDraws) {
  const BirthCase& bc = GetParam();
  UiGame ui;
  pixel_explosion& e = burst(ui);
  // The case is copied because r() and i() append to the object they are called on, and the shared
  // table must stay as it is.
  Draws d = bc.draws;
  d.r(0.5).i(30, 60);
  // The script is loaded after the burst exists, so its first value goes to add_pixel.
  ui.w().rng.script(d.raw);
  e.add_pixel(bc.offset_x, bc.offset_y, 4, bc.force_direction, bc.wall_direction, 1.5, 2, 60);
  // Leftovers would mean a skipped draw, so each case also pins the length of its path: four draws
  // when no direction is given, seven when the force direction is taken.
  EXPECT_EQ(ui.w().rng.scripted_left(), 0u);
  ASSERT_EQ(e.pixel_x.size(), 1u);
  EXPECT_EQ(e.pixel_x[0], bc.offset_x);
  EXPECT_EQ(e.pixel_y[0], bc.offset_y);
  EXPECT_DOUBLE_EQ(e.pixel_speed[0], bc.speed);
  EXPECT_NEAR(e.pixel_direction[0], bc.direction, 1e-9);
  // The size is four fifths fixed and one fifth drawn: random(2) at 0.5 answers 1, which gives 1.6
  // + 0.2 = 1.8.
  EXPECT_DOUBLE_EQ(e.pixel_sizes[0], 0.8 * 2 + 0.2 * 1);
  // Half of 60 is the fixed part, and half of the drawn 30 is added to it, which makes 45.
  EXPECT_EQ(e.pixel_lives[0], 30 + 15);
  EXPECT_EQ(e.pixel_curve[0], 1.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, Birth, ::testing::ValuesIn(birth_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Birth, LifeIsHalfTheLifeRoundedPlusHalfAWholeDraw) {
  UiGame ui;
  pixel_explosion& e = burst(ui);
  e.pixel_life = 7;
  // Each pixel takes four draws: speed, direction, size and life. The life draws are the smallest
  // and largest possible, so the results are the two ends of the range. The drawn half is not
  // rounded: 4 + 7 / 2 stays 7.5.
  ui.w().rng.script(Draws().r(0).r(0).r(0).i(0, 7).r(0).r(0).r(0).i(7, 7).raw);
  e.add_pixel(0, 0, 4, -1, -1, 0, 2, 7);
  e.add_pixel(0, 0, 4, -1, -1, 0, 2, 7);
  // Half of 7 is 3.5, which rounds to 4.
  EXPECT_EQ(e.pixel_lives, (std::vector<double>{4, 7.5}));
}

TEST(Birth, WallOnTheLeftSendsNoPixelLeftward) {
  UiGame ui;
  pixel_explosion& e = burst(ui);
  // These draws are not scripted; 500 pixels spread over the circle, so many of them start towards
  // the wall and have to be turned.
  for (int i = 0; i < 500; ++i) e.add_pixel(0, 0, 4, -1, 180, 0, 2, 60);
  for (double d : e.pixel_direction) {
    // Turned pixels can have negative directions, and fmod keeps the sign, so 360 is added and the
    // remainder taken again: -45 becomes 315.
    const double t = std::fmod(std::fmod(d, 360) + 360, 360);
    // Exactly 90 and 270 run along the wall and are allowed, hence the strict comparisons.
    EXPECT_FALSE(t > 90 && t < 270) << d;
  }
}

struct CountCase {
  const char* name;
  // The number born is pixels times the graphics setting, rounded up: 5 x 0.5 = 2.5 gives 3, and
  // 0.01 still gives 1.
  double pixels, graphics;
  std::size_t born;
};

class BirthCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(BirthCount, CentreBurstsScaleWithTheGraphicsSettingAndCountUp) {
  UiGame ui;
  ui.c().graphics_setting = GetParam().graphics;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 50, 60, 3, -1, -1, 0, GetParam().pixels, 2, 0,
                                              c_white, 30, 0.1, 0);
  // Creating the burst only stores its settings; the pixels appear in this first step, which also
  // sets setup to 1.
  e.step();
  EXPECT_EQ(e.pixel_x.size(), GetParam().born);
  EXPECT_EQ(e.setup, 1);
  EXPECT_FALSE(e.removed());
}

INSTANTIATE_TEST_SUITE_P(Cases, BirthCount,
                         ::testing::Values(CountCase{"Three", 3, 1, 3}, CountCase{"FractionCountsUp", 2.5, 1, 3},
                                           CountCase{"DoubleQuality", 3, 2, 6}, CountCase{"HalfQuality", 5, 0.5, 3},
                                           CountCase{"JustAboveNothing", 0.01, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EmptyCase {
  const char* name;
  // Each row makes one factor zero or negative and keeps the rest usable, so each reason for an
  // empty burst is tested alone. A graphics setting of 0 turns 10 pixels into none.
  double pixels, size, life, graphics;
};

class EmptyBurst : public ::testing::TestWithParam<EmptyCase> {};

TEST_P(EmptyBurst, RemovesItselfInItsFirstStepAndDrawsNothing) {
  UiGame ui;
  ui.c().graphics_setting = GetParam().graphics;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 50, 60, 3, -1, -1, 0, GetParam().pixels,
                                              GetParam().size, 0, c_white, GetParam().life, 0.1, 0);
  ui.touch(hover_at(0, 0));
  // The burst may be gone after these frames, so its reference is not read again; the world's
  // count and the canvas answer instead.
  ui.game().rig.run_frames(2);
  EXPECT_EQ(ui.w().count<pixel_explosion>(), 0);
  EXPECT_EQ(records_on_layer(ui.canvas(), "explosions_layer"), 0u);
  (void)e;
}

INSTANTIATE_TEST_SUITE_P(Cases, EmptyBurst,
                         ::testing::Values(EmptyCase{"NoLife", 10, 2, 0, 1}, EmptyCase{"NoSize", 10, 0, 30, 1},
                                           EmptyCase{"NoPixels", 0, 2, 30, 1},
                                           EmptyCase{"NegativeLife", 10, 2, -5, 1},
                                           EmptyCase{"QualityOff", 10, 2, 30, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Birth, FilledDiscHasColumnsEveryPixelSizeDegreesInFourQuarters) {
  UiGame ui;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 0, 0, 0, -1, -1, 0, 1, 45, 10, c_white, 30, 0.1, 0);
  e.step();
  // Angle 0 has no row above 0; 45 one row of four; 90 one row of four on
  // the axis (the mirrored x of 0 is the same place).
  ASSERT_EQ(e.pixel_x.size(), 8u);
  // At 45 degrees on a radius of 10 both coordinates are 10 x sin 45, about 7.07.
  const double h = 10 * std::sqrt(0.5);
  // Each row is born in a fixed order: right and left with positive y, then right and left with
  // negative y. The lists are compared index by index, so that order is checked along with the
  // places.
  const std::vector<double> xs{h, -h, h, -h, 0, -0.0, 0, -0.0}, ys{h, h, -h, -h, 10, 10, -10, -10};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_NEAR(e.pixel_x[i], xs[i], 1e-9) << i;
    EXPECT_NEAR(e.pixel_y[i], ys[i], 1e-9) << i;
  }
}

TEST(Birth, FilledDiscColumnsStepDownByThePixelSize) {
  UiGame ui;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 0, 0, 0, -1, -1, 0, 1, 90, 25, c_white, 30, 0.1, 0);
  e.step();
  // Only angle 90 has rows: 25 and then 90 lower is below 0.
  EXPECT_EQ(e.pixel_x.size(), 4u);
  // With a pixel size of 10 the angles advance by 10 degrees and the rows of a column lie 10
  // apart.
  pixel_explosion& f = create_pixel_explosion(ui.c(), ui.w(), 0, 0, 0, -1, -1, 0, 1, 10, 25, c_white, 30, 0.1, 0);
  f.step();
  std::size_t on_axis = 0;
  // The test for y above 0 leaves out the mirrored half with negative y, so three rows count six
  // pixels and not twelve. A mirrored x of -0.0 also equals 0.
  for (std::size_t i = 0; i < f.pixel_x.size(); ++i)
    if (f.pixel_x[i] == 0 && f.pixel_y[i] > 0) ++on_axis;
  // The column at 90 degrees: y = 25, 15 and 5, each twice (x and -x).
  EXPECT_EQ(on_axis, 6u);
}

// --- Motion along a diamond

struct MoveCase {
  double direction;
  // The share of the speed on each axis changes in a straight line with the angle, at 0.0111 per
  // degree, close to 1/90. At 45 degrees and speed 2, x gets 2 x (1 - 0.4995) = 1.001 and y gets
  // -0.999. Since y grows downwards, 90 degrees moves the pixel by -2. Directions outside a full
  // turn wrap: -45 acts as 315 and 405 as 45.
  double dx, dy;
};

class DiamondMotion : public ::testing::TestWithParam<MoveCase> {};

TEST_P(DiamondMotion, MovesAlongTheDiamondByItsSpeed) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 2, GetParam().direction);
  e.step();
  EXPECT_NEAR(e.pixel_x[0], GetParam().dx, 1e-12);
  EXPECT_NEAR(e.pixel_y[0], GetParam().dy, 1e-12);
  // The two distances add up to the speed in each direction, which is what makes the path a
  // diamond; on a circle their squares would.
  EXPECT_NEAR(std::fabs(e.pixel_x[0]) + std::fabs(e.pixel_y[0]), 2, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiamondMotion,
    ::testing::Values(MoveCase{0, 2, 0}, MoveCase{45, 2 * (1 - 45 * 0.0111), -2 * 45 * 0.0111},
                      MoveCase{90, 0, -2}, MoveCase{135, -2 * 45 * 0.0111, -2 * (1 - 45 * 0.0111)},
                      MoveCase{180, -2, 0}, MoveCase{225, -2 * (1 - 45 * 0.0111), 2 * 45 * 0.0111},
                      MoveCase{270, 0, 2}, MoveCase{315, 2 * 45 * 0.0111, 2 * (1 - 45 * 0.0111)},
                      MoveCase{-45, 2 * 45 * 0.0111, 2 * (1 - 45 * 0.0111)},
                      MoveCase{405, 2 * (1 - 45 * 0.0111), -2 * 45 * 0.0111}),
    [](const auto& info) { return "dir" + vpet::test::case_number(info.param.direction); });

TEST(Motion, FortyFiveDegreesCoversAboutSevenTenthsOfTheSpeed) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 2, 45);
  e.step();
  // The step is (1.001, -0.999), of length 1.414; divided by the speed 2 that is 0.707. Diagonal
  // pixels thus travel less far than those on an axis.
  EXPECT_NEAR(std::hypot(e.pixel_x[0], e.pixel_y[0]) / 2, 0.707, 0.001);
}

TEST(Motion, FrictionThenCurveThenTheBurstsCurve) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 3, 0, 0.5);
  e.pixel_curve = {1};
  e.curve = 2;
  e.step();
  // Speed 2.5 exceeds the curve 1: the direction turns by 1 x 1.5 x 0.05
  // before the move, and by the burst's 2 after it.
  EXPECT_DOUBLE_EQ(e.pixel_speed[0], 2.5);
  // The factor 1.5 is what the speed has above the curve, 2.5 - 1, so friction has to be taken off
  // before the turn is worked out.
  EXPECT_DOUBLE_EQ(e.pixel_direction[0], 0.075 + 2);
  // The move uses the direction 0.075, not the final 2.075. Turning by the burst's curve first
  // would shift this x.
  EXPECT_NEAR(e.pixel_x[0], 2.5 * (1 - 0.075 * 0.0111), 1e-12);
}

TEST(Motion, ASlowPixelStopsAndNeitherMovesNorCurves) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 0.05, 30, 0.1);
  e.curve = 5;
  e.step();
  // Friction of 0.1 would take the speed 0.05 below zero; it ends at 0 instead of driving the
  // pixel backwards.
  EXPECT_EQ(e.pixel_speed[0], 0);
  EXPECT_EQ(e.pixel_direction[0], 30);
  EXPECT_EQ(e.pixel_x[0], 0);
  // Standing still does not halt ageing: the life falls from 100 to 99, and the gravity counter
  // advances as well.
  EXPECT_EQ(e.pixel_lives[0], 99);
  EXPECT_EQ(e.gravity_counter, 1);
}

TEST(Motion, GravityDropsAPixelOntoTheFloorInTwentySteps) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 0, 0);
  e.pixel_gravity = 0.1;
  for (int s = 0; s < 19; ++s) e.step();
  // The fall in each step is the gravity times the step number, so 19 steps add up to 0.1 x (1 +
  // ... + 19) = 0.1 x 190 = 19.
  EXPECT_NEAR(e.pixel_y[0], 19, 1e-9);
  e.pixel_speed[0] = 1;  // still falling: its speed is its own
  e.step();
  // The twentieth step adds 0.1 x 20 = 2 and lands the pixel at 21. Landing also clears the speed
  // set just above, and the five further steps leave its height alone.
  EXPECT_NEAR(e.pixel_y[0], 21, 1e-9);
  EXPECT_EQ(e.pixel_speed[0], 0);
  for (int s = 0; s < 5; ++s) e.step();
  EXPECT_NEAR(e.pixel_y[0], 21, 1e-9);
}

TEST(Motion, NegativeGravityRisesFasterAndFaster) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 0, 0);
  e.pixel_gravity = -0.5;
  for (int s = 0; s < 3; ++s) e.step();
  // The same sum with the sign turned: -0.5 x (1 + 2 + 3) = -3.
  EXPECT_DOUBLE_EQ(e.pixel_y[0], -3);
  for (int s = 0; s < 50; ++s) e.step();
  // After 53 steps the height is -0.5 x 1431 = -715.5, so a rising pixel meets no stop like the
  // floor.
  EXPECT_LT(e.pixel_y[0], -600);
}

// --- Pushes from a newer burst

struct PushCase {
  const char* name;
  double dx, dy;  // the new burst's place from the old one at (100, 100)
  double force, force_direction, wall_direction;
  // With force 6 the reach is 120 and the push weakens evenly with distance: 30 away leaves 6 x (1
  // - 30 / 120) = 4.5. Its direction points from the new burst to the old one, so a burst on the
  // right pushes towards 180. At one pixel or less the force direction is used, else the wall
  // direction, else 90.
  double add_force, add_direction;  // what the old one is left with
};

const PushCase push_cases[] = {
    {"ThirtyAwayWithForceSix", 30, 0, 6, -1, -1, 4.5, 180},
    {"FromBelow", 0, 60, 6, -1, -1, 3, 90},
    {"JustInsideTheReach", 119.9, 0, 6, -1, -1, 6 * (1 - 119.9 / 120), 180},
    {"AtTheReach", 120, 0, 6, -1, -1, 0, 0},
    {"NoForceNoPush", 5, 0, 0, -1, -1, 0, 0},
    {"JustOverOnePixel", 1.01, 0, 6, 45, -1, 6 * (1 - 1.01 / 120), 180},
    {"OnePixelAwayTakesTheForceDirection", 1, 0, 6, 45, 270, 6, 45},
    {"OnTopTakesTheWallWithoutAForceDirection", 0, 0, 6, -1, 270, 6, 270},
    {"OnTopWithNeitherGoesUp", 0, 0, 6, -1, -1, 6, 90},
    {"OnTopWithoutForceIsNoPush", 0, 0, 0, 30, -1, 0, 30},
};

class Push : public ::testing::TestWithParam<PushCase> {};

TEST_P(Push, NewBurstPushesTheOldOne) {
  const PushCase& pc = GetParam();
  UiGame ui;
  pixel_explosion& old = moving(ui, 1, 0);
  // The draw count is taken after the old burst is ready, so the comparison at the end covers the
  // new burst's creation alone.
  const auto draws = ui.w().rng.draws();
  create_pixel_explosion(ui.c(), ui.w(), 100 + pc.dx, 100 + pc.dy, pc.force, pc.force_direction,
                         pc.wall_direction, 0, 5, 2, 0, c_white, 30, 0.1, 0);
  // The push is already stored on the old burst when creation returns; neither burst has to step
  // first.
  EXPECT_DOUBLE_EQ(old.add_force, pc.add_force);
  EXPECT_NEAR(old.add_direction, pc.add_direction, 1e-9);
  // The push draws nothing.
  EXPECT_EQ(ui.w().rng.draws(), draws);
}

INSTANTIATE_TEST_SUITE_P(Cases, Push, ::testing::ValuesIn(push_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Push, PendingPushTurnsEveryPixelIntoTheFanAndIsThenCleared) {
  UiGame ui;
  pixel_explosion& old = moving(ui, 1, 0);
  // The second pixel is appended to all seven lists, which must stay equally long for step() to
  // treat it as one pixel.
  old.pixel_x.push_back(5);
  old.pixel_y.push_back(5);
  old.pixel_speed.push_back(0);
  old.pixel_direction.push_back(300);
  old.pixel_curve.push_back(0);
  old.pixel_sizes.push_back(2);
  old.pixel_lives.push_back(50);
  create_pixel_explosion(ui.c(), ui.w(), 130, 100, 6, -1, -1, 0, 5, 2, 0, c_white, 30, 0.1, 0);
  // Per pixel, in turn: the direction's draw, then the speed's.
  ui.w().rng.script(Draws().r(0).r(0.5).r(0.999).r(1.0 / 3).raw);
  old.step();
  EXPECT_EQ(ui.w().rng.scripted_left(), 0u);
  // The old directions 0 and 300 are replaced, not blended: the push towards 180 puts a draw of 0
  // at 150.
  EXPECT_DOUBLE_EQ(old.pixel_direction[0], 150);
  // A random share of the push of 4.5 is added to the speed the pixel had: 0.5 x 4.5 = 2.25 on top
  // of 1. The second pixel gets a third of it, 1.5, on top of 0.
  EXPECT_DOUBLE_EQ(old.pixel_speed[0], 1 + 2.25);
  EXPECT_NEAR(old.pixel_direction[1], 150 + 0.999 * 30, 1e-9);
  EXPECT_NEAR(old.pixel_speed[1], 1.5, 1e-12);
  EXPECT_EQ(old.add_force, 0);
  // No push is left for the next step: no draws.
  const auto before = ui.w().rng.draws();
  old.step();
  EXPECT_EQ(ui.w().rng.draws(), before);
}

TEST(Push, ALaterPushInTheSameStepReplacesTheEarlier) {
  UiGame ui;
  pixel_explosion& old = moving(ui, 1, 0);
  create_pixel_explosion(ui.c(), ui.w(), 130, 100, 6, -1, -1, 0, 5, 2, 0, c_white, 30, 0.1, 0);
  create_pixel_explosion(ui.c(), ui.w(), 100, 160, 6, -1, -1, 0, 5, 2, 0, c_white, 30, 0.1, 0);
  // The second burst is 60 below, so its push is 6 x (1 - 60 / 120) = 3. It wins although the
  // earlier 4.5 was stronger; pushes are neither added up nor compared.
  EXPECT_DOUBLE_EQ(old.add_force, 3);
  EXPECT_DOUBLE_EQ(old.add_direction, 90);
}

// --- Life, fade and drawing

TEST(Life, DeadPixelsLeaveInOrderAndTheLastTakesTheBurst) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 0, 0);
  e.pixel_x = {1, 2, 3};
  e.pixel_y = {0, 0, 0};
  e.pixel_speed = {0, 0, 0};
  e.pixel_direction = {0, 0, 0};
  e.pixel_curve = {0, 0, 0};
  e.pixel_sizes = {2, 2, 2};
  // The first and last pixels reach 0 in the first step and the middle one falls to 2. Removing
  // the first shifts the others down by one index, and the survivor must still keep its own values
  // in each list.
  e.pixel_lives = {1, 3, 1};
  e.step();
  EXPECT_EQ(e.pixel_x, (std::vector<double>{2}));
  EXPECT_EQ(e.pixel_lives, (std::vector<double>{2}));
  EXPECT_EQ(e.pixel_sizes.size(), 1u);
  EXPECT_EQ(e.pixel_direction.size(), 1u);
  e.step();
  // The survivor has one step of life left here; the burst goes in the step that takes it to 0.
  EXPECT_FALSE(e.removed());
  e.step();
  EXPECT_TRUE(e.removed());
}

struct FadeCase {
  double life, fade_time;
  // Alpha is the life left divided by the fade time and stops at 1: 60 of 120 gives 0.5, while 200
  // of 120 gives 1.
  double alpha;
};

class Fade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(Fade, AgeingPixelFadesAndShrinks) {
  UiGame ui;
  pixel_explosion& e = moving(ui, 0, 0);
  e.pixel_x = {4};
  e.pixel_y = {-6};
  e.pixel_sizes = {8};
  e.pixel_lives = {GetParam().life};
  e.fade_time = GetParam().fade_time;
  // A colour other than the burst's red is set beforehand, so the check at the end can tell
  // whether draw() puts the caller's colour back.
  ui.w().gfx.set_colour(c_green);
  ui.touch(hover_at(0, 0));
  e.draw();
  std::vector<RectCmd> rects;
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::rect) rects.push_back(r.as<RectCmd>());
  ASSERT_EQ(rects.size(), 1u);
  // The size of 8 is a full width, so 4 is the half width before shrinking. At alpha 0.5 the
  // square reaches 2 to each side of its centre, which is (100 + 4, 100 - 6): x runs from 102 to
  // 106.
  const double a = GetParam().alpha, h = 4 * a;
  EXPECT_DOUBLE_EQ(rects[0].alpha, a);
  EXPECT_DOUBLE_EQ(rects[0].x1, 104 - h);
  EXPECT_DOUBLE_EQ(rects[0].x2, 104 + h);
  EXPECT_DOUBLE_EQ(rects[0].y1, 94 - h);
  EXPECT_DOUBLE_EQ(rects[0].y2, 94 + h);
  EXPECT_EQ(rects[0].c1, c_red);
  EXPECT_FALSE(rects[0].outline);
  EXPECT_EQ(ui.w().gfx.alpha(), 1);
  EXPECT_EQ(ui.w().gfx.colour(), c_green);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fade,
                         ::testing::Values(FadeCase{60, 120, 0.5}, FadeCase{120, 120, 1}, FadeCase{119, 120, 119.0 / 120},
                                           FadeCase{200, 120, 1}, FadeCase{3, 12, 0.25}),
                         [](const auto& info) {
                           return "life" + vpet::test::case_number(info.param.life) + "_fade" +
                                  vpet::test::case_number(info.param.fade_time);
                         });

TEST(Drawing, OnlyAfterTheFirstStepAndInThePassItBelongsTo) {
  UiGame ui;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 10, 10, 2, -1, -1, 0, 4, 2, 0, c_white, 30, 0.1, 0);
  ui.touch(hover_at(0, 0));
  e.draw();
  e.draw_gui();
  EXPECT_TRUE(ui.canvas().records().empty());
  e.step();
  e.draw_gui();
  EXPECT_TRUE(ui.canvas().records().empty());
  e.draw();
  EXPECT_EQ(ui.canvas().count(DrawKind::rect), 4);
  // A new touch also empties the recorded drawing, so the four squares above do not count in the
  // next check.
  ui.touch(hover_at(0, 0));
  // The flag moves the burst from one pass to the other: draw() falls silent and draw_gui() takes
  // over, so a burst is not painted twice.
  e.draw_on_gui = 1;
  e.draw();
  EXPECT_TRUE(ui.canvas().records().empty());
  e.draw_gui();
  EXPECT_EQ(ui.canvas().count(DrawKind::rect), 4);
}

TEST(Drawing, BurstsLiveOnTheExplosionsLayerAndRunInTheWorld) {
  UiGame ui;
  pixel_explosion& e = create_pixel_explosion(ui.c(), ui.w(), 10, 10, 2, -1, -1, 0, 4, 2, 0, c_white, 3, 0.1, 0);
  EXPECT_EQ(e.layer(), "explosions_layer");
  ui.game().rig.run_frames(1);
  // The world's own frame steps the new burst and then draws it, so all four pixels show in the
  // frame that bears them.
  EXPECT_EQ(e.setup, 1);
  EXPECT_EQ(records_on_layer(ui.canvas(), "explosions_layer"), 4u);
  // Lives of 2 to 3.5 steps: gone within four more frames.
  ui.game().rig.run_frames(4);
  EXPECT_EQ(ui.w().count<pixel_explosion>(), 0);
}

}  // namespace
}  // namespace vpet::uitest
