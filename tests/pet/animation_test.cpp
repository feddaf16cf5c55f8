/*
 * Runs the pet's animation state machine one step at a time on an in-memory game and checks what
 * each step leaves in control: frame offset, rotation, offsets, emote, phase and droppings, plus
 * the sounds played. The fixture puts a hatched pet in the idle state; a test then picks a state
 * with start() and counts calls of step() from 1. Random draws that decide a blink are scripted
 * beforehand, so the frames are predictable. Tests that loop over cases call SetUp() again,
 * because all cases of one test share the same game.
 */
#include "pet/animation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/sound_bank.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// A raw draw that makes irandom(6), whose seven results run from 0 to 6, return 0 for closed eyes
// or 3 for open ones.
std::uint64_t blink(bool yes) { return rt::Random::raw_for_irandom(yes ? 0 : 3, 6); }

// A hatched, awake monster standing idle.
class Animation : public ::testing::Test {
 protected:
  // Also called inside tests to reset between cases. It restores only the fields listed here: the
  // walk counter and speed, the position and the random script are left alone, so a test that
  // depends on them must set them itself.
  void SetUp() override {
    c().mon_evo = 3;
    c().mon_state = mon_state_awake;
    c().fx_volume_setting = 1;
    c().mon_animation_state = anim_idle;
    c().mon_animation_sub_state = 0;
    c().mon_animation_counter = 0;
    c().mon_index_plus = 0;
    c().poop_id_list.clear();
    c().poop_pos_list.clear();
    // Drops sounds played earlier, so that a test counts only those of its own steps.
    g.rig.audio().clear();
  }
  control& c() { return g.c(); }
  // Calls the state machine alone, not a whole frame, so the rest of the scene changes nothing
  // between steps.
  void step() { monster_animation_state_machine(c(), g.w()); }
  // Phase and counter must be cleared along with the state, or the new animation would begin
  // partway through. The frame offset and the walk counter keep their values.
  void start(double state) {
    c().mon_animation_state = state;
    c().mon_animation_sub_state = 0;
    c().mon_animation_counter = 0;
  }
  // Steps until the state is idle after a step; the number of steps taken.
  int run_to_idle(int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
      step();
      if (c().mon_animation_state == anim_idle) return n;
    }
    // The limit keeps a state that never ends from hanging the test.
    return -1;
  }

  StartedGame g{GameSetup::in_memory()};
};

TEST_F(Animation, EatCycleBitesOnExactlyOneStepWhileTheSoundPlaysOnTwo) {
  start(anim_eat);
  g.w().rng.script({blink(false)});
  std::vector<int> bite_steps, sound_steps;
  int n = 0;
  while (c().mon_animation_state == anim_eat && n < 100) {
    const std::size_t sounds = g.rig.audio().played().size();
    step();
    ++n;
    // The phase is read after each step and equals the bite phase once, on step 31. Sounds come on
    // both 31 and 32, so counting sounds would give two bites for one.
    if (c().mon_animation_sub_state == anim_eat_bite_phase) bite_steps.push_back(n);
    if (g.rig.audio().played().size() > sounds) {
      EXPECT_EQ(g.rig.audio().sounds().back(), sound_woop1);
      sound_steps.push_back(n);
    }
    if (n <= 30) {
      EXPECT_EQ(c().mon_index_plus, mon_frame_mouth_open) << n;
      EXPECT_EQ(c().mon_animation_sub_state, 0) << n;
    }
    if (n == 31) { EXPECT_EQ(c().mon_index_plus, mon_frame_stand); }
    // Step 62 is excluded by the state check, since the pet is idle by then.
    if (n > 31 && c().mon_animation_state == anim_eat) { EXPECT_EQ(c().mon_animation_sub_state, 2) << n; }
    EXPECT_EQ(c().mon_animation_effect, emote_none);
  }
  EXPECT_EQ(bite_steps, std::vector<int>{31});
  EXPECT_EQ(sound_steps, (std::vector<int>{31, 32}));
  // 30 steps with the mouth open, the bite on step 31, 30 steps of pause from 32 to 61, and the
  // return to idle on step 62.
  EXPECT_EQ(n, 62);
}

TEST_F(Animation, EatPauseShowsABlinkOneTimeInSeven) {
  for (bool closed : {true, false}) {
    SetUp();
    start(anim_eat);
    g.w().rng.script({blink(closed)});
    // Step 40 lies inside the pause, which runs from step 32 to 61, so the frame chosen by the
    // scripted draw is showing.
    for (int n = 0; n < 40; ++n) step();
    EXPECT_EQ(c().mon_animation_sub_state, 2);
    EXPECT_EQ(c().mon_index_plus, closed ? mon_frame_eyes_closed : mon_frame_stand);
  }
}

struct Duration {
  const char* name;
  double state;
  int steps;  // until the state is idle again
  // Expected after each step except the last, on which the state is already idle.
  double emote;
  std::vector<std::pair<int, int>> sounds;  // (step, sound)
};

class AnimationDurations : public Animation, public ::testing::WithParamInterface<Duration> {};

TEST_P(AnimationDurations, EachStatePlaysOutItsPhasesAndSounds) {
  const Duration& d = GetParam();
  start(d.state);
  g.w().rng.script({blink(false)});
  std::vector<std::pair<int, int>> sounds;
  int n = 0;
  while (n < 1000) {
    const std::size_t before = g.rig.audio().played().size();
    step();
    ++n;
    // Collects every sound added by this step, so two sounds on one step would give two pairs and
    // fail the comparison.
    for (std::size_t i = before; i < g.rig.audio().played().size(); ++i)
      sounds.push_back({n, g.rig.audio().played()[i].sound});
    if (c().mon_animation_state == anim_idle) break;
    EXPECT_EQ(c().mon_animation_effect, d.emote) << n;
  }
  EXPECT_EQ(n, d.steps);
  EXPECT_EQ(sounds, d.sounds);
}

// Steps include the one that returns to idle: very_happy has four phases of 30 steps and goes idle
// on step 121. The names become part of the test names, where googletest accepts only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationDurations,
    ::testing::Values(
        Duration{"eat", anim_eat, 62, emote_none, {{31, sound_woop1}, {32, sound_woop1}}},
        Duration{"poop", anim_poop, 91, emote_none, {{31, sound_woop1}}},
        Duration{"blink", anim_blink, 51, emote_none, {}},
        Duration{"happy", anim_happy, 62, emote_happy, {{2, sound_beep_boop1}}},
        Duration{"very_happy", anim_very_happy, 121, emote_very_happy, {{2, sound_beep_boop1}}},
        Duration{"sad", anim_sad, 62, emote_sad, {{2, sound_bad1}}},
        Duration{"very_sad", anim_very_sad, 121, emote_very_sad, {{2, sound_bad1}}},
        Duration{"roll_over_left", anim_roll_over_left, 67, emote_none, {}},
        Duration{"roll_over_right", anim_roll_over_right, 67, emote_none, {}},
        Duration{"hungry", anim_hungry, 121, emote_hungry, {}},
        Duration{"craving", anim_craving, 121, emote_craving, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Animation, MutedEffectsPlayNothing) {
  c().fx_volume_setting = 0;
  // These are the six states that have sounds in the table above; the others would pass with or
  // without the mute.
  for (double s : {anim_eat, anim_poop, anim_happy, anim_very_happy, anim_sad, anim_very_sad}) {
    start(s);
    run_to_idle();
  }
  EXPECT_TRUE(g.rig.audio().played().empty());
}

// Frame offsets seen on a given step of a reaction, and on the step before
// each phase change.
TEST_F(Animation, ReactionFramesByPhase) {
  struct Case {
    double state;
    std::vector<std::pair<int, double>> frames;  // (step, mon_index_plus)
  };
  // The pairs sit on both sides of each phase change. For blink, frame 0 lasts 15 steps, frame 4
  // lasts 20 (16 to 35) and frame 0 another 15, which agrees with idle on step 51.
  const Case cases[] = {
      {anim_happy, {{1, 1}, {30, 1}, {31, 0}, {32, 0}, {61, 0}}},
      {anim_sad, {{1, 3}, {30, 3}, {31, 0}, {61, 0}}},
      {anim_very_happy, {{1, 2}, {30, 2}, {31, 0}, {60, 0}, {61, 2}, {90, 2}, {91, 0}, {120, 0}}},
      {anim_very_sad, {{1, 3}, {30, 3}, {31, 0}, {61, 3}, {91, 0}}},
      {anim_hungry, {{1, 3}, {31, 0}, {61, 3}, {91, 0}}},
      {anim_craving, {{1, 2}, {31, 0}, {61, 2}, {91, 0}}},
      {anim_blink, {{1, 0}, {15, 0}, {16, 4}, {35, 4}, {36, 0}, {50, 0}}},
      {anim_poop, {{30, 0}, {31, 3}, {60, 3}, {61, 0}, {90, 0}}},
  };
  for (const Case& k : cases) {
    SetUp();
    start(k.state);
    std::size_t next = 0;
    // Runs until each listed step has been checked. The steps of a case must rise from 1 or more,
    // because a pair out of order would never match and the loop would not end.
    for (int n = 1; next < k.frames.size(); ++n) {
      step();
      if (k.frames[next].first == n) {
        EXPECT_EQ(c().mon_index_plus, k.frames[next].second) << "state " << k.state << " step " << n;
        ++next;
      }
    }
  }
}

TEST_F(Animation, DroppingLandsAtThePetAfterThirtySteps) {
  c().mon_pos = 0.3;
  // The two lists are parallel, one id and one position per dropping, so they are filled together.
  for (int i = 0; i < 10; ++i) c().poop_id_list.push_back(0), c().poop_pos_list.push_back(0.9);
  start(anim_poop);
  for (int n = 1; n <= 30; ++n) step();
  EXPECT_EQ(c().poop_id_list.size(), 10u);
  step();
  ASSERT_EQ(c().poop_id_list.size(), 11u) << "the scene checks the limit, not the animation";
  EXPECT_EQ(c().poop_id_list.back(), 0);
  EXPECT_EQ(c().poop_pos_list.back(), 0.3);
  // Playing the rest of the animation must not add a second dropping.
  run_to_idle();
  EXPECT_EQ(c().poop_id_list.size(), 11u);
}

TEST_F(Animation, RollOverTurnsBackUpWhileLifted) {
  struct Frame {
    int step;
    double index, rotation, y;
  };
  // After step 31 the rotation falls by 9 a step while the pet rises by 2, from 90 and -20 to 0
  // and -40 on step 41. It then drops by 8 a step and is back on the floor on step 46.
  const Frame frames[] = {
      {1, 1, 90, -20},  {30, 1, 90, -20},  {31, 0, 90, -20}, {32, 0, 81, -22},
      {40, 0, 9, -38},  {41, 0, 0, -40},   {42, 0, 0, -32},  {45, 0, 0, -8},
      {46, 1, 0, 0},    {66, 1, 0, 0},     {67, 1, 0, 0},
  };
  for (double sign : {1.0, -1.0}) {
    SetUp();
    start(sign > 0 ? anim_roll_over_left : anim_roll_over_right);
    std::size_t next = 0;
    for (int n = 1; next < std::size(frames); ++n) {
      step();
      if (frames[next].step != n) continue;
      const Frame& f = frames[next++];
      EXPECT_EQ(c().mon_index_plus, f.index) << n;
      // Rolling right mirrors only the rotation; frames, height and timing are the same as for the
      // left.
      EXPECT_NEAR(c().mon_rotation, sign * f.rotation, 1e-9) << n;
      EXPECT_NEAR(c().mon_y_offset, f.y, 1e-9) << n;
      EXPECT_EQ(c().mon_x_offset, 0) << n;
      EXPECT_EQ(c().mon_animation_state == anim_idle, n == 67) << n;
    }
  }
}

TEST_F(Animation, RotationAndOffsetsStartEveryStepAtZero) {
  // Leftovers from an earlier step. If they were not cleared, a pet back in idle would stay tilted
  // or shifted.
  c().mon_rotation = 45, c().mon_x_offset = 3, c().mon_y_offset = -7;
  step();
  EXPECT_EQ(c().mon_rotation, 0);
  EXPECT_EQ(c().mon_x_offset, 0);
  EXPECT_EQ(c().mon_y_offset, 0);
}

TEST_F(Animation, WalkFlipsFramesByItsSpeed) {
  struct Case {
    double speed;
    int every;
  };
  for (const Case& k : {Case{0, 60}, Case{0.005, 12}}) {
    SetUp();
    start(anim_walk);
    // Neither SetUp() nor start() touches this counter, and a leftover would bring the first flip
    // too early.
    c().walk_animation_counter = 0;
    c().walk_animation_speed = k.speed;
    g.w().rng.script({blink(false)});
    // Covers two flips. At speed 0.005 frame 0 shows on steps 1 to 11 and frame 1 on steps 12 to
    // 23; step 24 returns to frame 0 and ends the walk.
    for (int n = 1; n <= 2 * k.every; ++n) {
      c().mon_animation_state = anim_walk;  // the scene keeps it walking
      step();
      if (n < k.every) { EXPECT_EQ(c().mon_index_plus, 0) << n; }
      if (n >= k.every && n < 2 * k.every) { EXPECT_EQ(c().mon_index_plus, 1) << n; }
      EXPECT_EQ(c().mon_animation_state == anim_idle, n == 2 * k.every) << k.speed << " " << n;
    }
    EXPECT_EQ(c().mon_index_plus, 0);
    EXPECT_EQ(c().walk_animation_counter, 0);
  }
}

TEST_F(Animation, WalkStepEndsWithABlinkOneTimeInSeven) {
  for (bool closed : {true, false}) {
    SetUp();
    start(anim_walk);
    c().walk_animation_speed = 0.005;
    c().mon_index_plus = mon_frame_step;
    // Close enough to the flip that a single step completes it. Since the pet is on the step
    // frame, that flip is the one that ends the walk and draws for a blink.
    c().walk_animation_counter = 29;
    g.w().rng.script({blink(closed)});
    step();
    EXPECT_EQ(c().mon_index_plus, closed ? mon_frame_eyes_closed : mon_frame_stand);
    EXPECT_EQ(c().mon_animation_state, anim_idle);
  }
}

TEST_F(Animation, WalkCounterIsZeroWhenNotWalking) {
  // A leftover from a broken-off walk; any other state clears it, so the next walk starts from
  // zero.
  c().walk_animation_counter = 17;
  start(anim_blink);
  step();
  EXPECT_EQ(c().walk_animation_counter, 0);
}

TEST_F(Animation, IdleFrameShowsHowThePetIs) {
  struct Case {
    double evo, state, timestep;
    double frame;
  };
  // A hatched pet shows its condition and ignores the timestep: awake with timestep 1 still gives
  // frame 0. With evo 0 the frame follows the timestep whatever the condition, so hurt gives 1 and
  // not 3.
  for (const Case& k : {Case{3, mon_state_awake, 1, 0}, Case{3, mon_state_hurt, 0, 3}, Case{3, mon_state_asleep, 0, 4},
                        Case{0, mon_state_awake, 1, 1}, Case{0, mon_state_asleep, 0, 0},
                        Case{0, mon_state_hurt, 1, 1}}) {
    SetUp();
    c().mon_evo = k.evo;
    c().mon_state = k.state;
    c().animation_timestep1 = k.timestep;
    c().mon_animation_effect = emote_sad;
    // Leftovers of a reaction, set so the checks below prove that an idle step clears them.
    c().mon_animation_sub_state = 2, c().mon_animation_counter = 9;
    step();
    EXPECT_EQ(c().mon_index_plus, k.frame) << k.evo << " " << k.state;
    EXPECT_EQ(c().mon_animation_effect, emote_none);
    EXPECT_EQ(c().mon_animation_sub_state, 0);
    EXPECT_EQ(c().mon_animation_counter, 0);
  }
}

TEST_F(Animation, PhaseBeyondTheLastStartsAgain) {
  for (double s : {anim_eat, anim_blink, anim_very_happy, anim_roll_over_left}) {
    SetUp();
    c().mon_animation_state = s;
    c().mon_animation_sub_state = 7;
    c().mon_animation_counter = 0;
    step();
    EXPECT_EQ(c().mon_animation_sub_state, 0) << s;
    // The step that finds phase 7 goes back to phase 0 and is itself counted, so the counter reads
    // 1 and not 0.
    EXPECT_EQ(c().mon_animation_counter, 1) << s;
  }
}

}  // namespace
}  // namespace vpet
