/*
 * Checks the game's sound effects and the synthesiser's notes by measuring samples instead of
 * listening. Peaks stand for loudness, sample counts for length, and sign changes for pitch, using
 * the helpers at the top. The SoundBank tests measure the ready-made effects by id, while the
 * Synth tests build notes by hand and compare the clip with the pitch, envelope or level they
 * asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/sound_bank.h"
#include "art/sound_synth.h"

namespace vpet {
namespace {

// The default end is the largest size_t, and the min cuts it to the clip's length, so calling it
// with the clip alone scans everything.
int peak(const SoundClip& c, std::size_t from = 0, std::size_t to = ~std::size_t(0)) {
  int p = 0;
  for (std::size_t i = from; i < std::min(to, c.samples.size()); ++i) p = std::max(p, std::abs(int(c.samples[i])));
  return p;
}

// Sign changes per second over a stretch of the clip: twice the pitch of a
// plain tone, so it tells a rising sound from a falling one.
double crossings_per_second(const SoundClip& c, double from_s, double to_s) {
  // The end is cut to the clip's length, so asking past it measures only what exists. A stretch
  // that starts at or after the end gives 0.
  std::size_t a = std::size_t(from_s * sound_rate), b = std::min(c.samples.size(), std::size_t(to_s * sound_rate));
  int n = 0;
  // Zero counts as positive, so a silent stretch has no crossings.
  for (std::size_t i = a + 1; i < b; ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
  return b > a ? n / (double(b - a) / sound_rate) : 0.0;
}

double seconds(const SoundClip& c) { return double(c.samples.size()) / sound_rate; }

TEST(SoundBank, EveryEffectIsShortAudibleAndNeverClips) {
  SoundBank bank;
  // The loop and the later tests use ids from 0 up to this total, so the bank must hold exactly
  // that many.
  ASSERT_EQ(bank.sound_count(), sound_total);
  for (int id = 0; id < bank.sound_count(); ++id) {
    const SoundClip* c = bank.sound_clip(id);
    ASSERT_NE(c, nullptr) << sound_name(id);
    ASSERT_FALSE(c->samples.empty()) << sound_name(id);
    EXPECT_LT(seconds(*c), 2.0) << sound_name(id);
    EXPECT_GT(peak(*c), 6000) << sound_name(id) << " is too quiet to hear";
    EXPECT_LT(peak(*c), 32000) << sound_name(id) << " reaches full scale";
    // Ending on silence keeps the mixer from clicking when the chunk stops.
    EXPECT_LT(std::abs(int(c->samples.back())), 800) << sound_name(id);
  }
}

TEST(SoundBank, TwoBanksHoldTheSameSamples) {
  SoundBank a, b;
  for (int id = 0; id < sound_total; ++id) EXPECT_EQ(a.sound_clip(id)->samples, b.sound_clip(id)->samples) << sound_name(id);
}

TEST(SoundBank, NamesFollowTheIdsAndUnknownIdsAreNoSound) {
  struct Row {
    int id;
    const char* name;
  };
  const Row rows[] = {
      {sound_click1, "sound_click1"}, {sound_coin1, "sound_coin1"},   {sound_good1, "sound_good1"},
      {sound_bad1, "sound_bad1"},     {sound_bad2, "sound_bad2"},     {sound_boop1, "sound_boop1"},
      {sound_beep_boop1, "sound_beep_boop1"}, {sound_woop1, "sound_woop1"}, {sound_do_dert1, "sound_do_dert1"},
  };
  for (const Row& r : rows) EXPECT_EQ(sound_name(r.id), r.name);
  SoundBank bank;
  for (int bad : {-1, sound_total, 1000}) {
    EXPECT_EQ(sound_name(bad), "");
    EXPECT_EQ(bank.sound_clip(bad), nullptr);
  }
}

TEST(SoundBank, EachEffectSoundsLikeItsName) {
  SoundBank bank;
  const SoundClip& click = *bank.sound_clip(sound_click1);
  const SoundClip& coin = *bank.sound_clip(sound_coin1);
  const SoundClip& woop = *bank.sound_clip(sound_woop1);
  const SoundClip& boop = *bank.sound_clip(sound_boop1);
  const SoundClip& bad = *bank.sound_clip(sound_bad1);
  const SoundClip& good = *bank.sound_clip(sound_good1);
  // A click is over before a finger lifts.
  EXPECT_LT(seconds(click), 0.05);
  for (int id = 0; id < sound_total; ++id) {
    // The comparison is strict, so the click would fail against itself.
    if (id == sound_click1) continue;
    EXPECT_LT(seconds(click), seconds(*bank.sound_clip(id))) << sound_name(id);
  }
  // The coin steps up to its second note.
  EXPECT_GT(crossings_per_second(coin, 0.1, 0.2), 1.2 * crossings_per_second(coin, 0.0, 0.06));
  // The woop rises and the boop falls.
  EXPECT_GT(crossings_per_second(woop, 0.12, 0.16), 2.0 * crossings_per_second(woop, 0.0, 0.04));
  EXPECT_LT(crossings_per_second(boop, 0.08, 0.12), 0.85 * crossings_per_second(boop, 0.0, 0.04));
  // The sad buzz sits low, the happy jingle high.
  EXPECT_LT(crossings_per_second(bad, 0.0, 0.3), 2 * 300.0);
  // Crossings are twice the pitch, so this asks for an average above 700 Hz late in the jingle.
  EXPECT_GT(crossings_per_second(good, 0.26, 0.4), 2 * 700.0);
}

TEST(Synth, ToneHasThePitchItWasGiven) {
  for (Wave w : {Wave::sine, Wave::square, Wave::triangle}) {
    Note n;
    n.wave = w;
    n.freq = 441;
    // The fields are attack, decay, sustain level, hold and release. The tone is at full level
    // from 0.002 to 0.502 seconds, so the window measured below lies wholly in the steady part.
    n.env = Envelope{0.001, 0.001, 1.0, 0.5, 0.001};
    SoundClip c = synthesise({n});
    // A 441 Hz tone crosses zero twice a cycle, which makes 882. The three waves differ in shape
    // but must agree on this.
    EXPECT_NEAR(crossings_per_second(c, 0.05, 0.45), 882, 12) << int(w);
  }
}

TEST(Synth, SlideEndsAtItsLastPitch) {
  Note n;
  n.wave = Wave::sine;
  n.freq = 200;
  n.freq_end = 800;
  n.env = Envelope{0.001, 0.001, 1.0, 1.0, 0.001};
  SoundClip c = synthesise({n});
  // The pitch climbs fourfold in about a second. In equal ratios it reaches 200 * 4^0.025, about
  // 207 Hz, in the middle of the first window, and about 770 Hz in the middle of the last.
  EXPECT_NEAR(crossings_per_second(c, 0.0, 0.05), 2 * 207.0, 30);
  EXPECT_NEAR(crossings_per_second(c, 0.95, 1.0), 2 * 770.0, 60);
}

TEST(Synth, LoudMixIsScaledBelowFullScale) {
  std::vector<Note> notes;
  for (int i = 0; i < 6; ++i) {
    Note n;
    n.wave = Wave::square;
    n.freq = 300;
    n.volume = 1.0;
    notes.push_back(n);
  }
  SoundClip c = synthesise(notes);
  // Six equal notes in step add up far beyond full scale. Both bounds together fix the peak at 0.9
  // * 32767, about 29490, give or take one for rounding.
  EXPECT_LE(peak(c), int(0.9 * 32767) + 1);
  EXPECT_GE(peak(c), int(0.9 * 32767) - 1);
}

TEST(Synth, NoiseIsRepeatableAndNotATone) {
  Note n;
  n.wave = Wave::noise;
  n.freq = 8000;
  n.env = Envelope{0.001, 0.001, 1.0, 0.2, 0.001};
  SoundClip a = synthesise({n}), b = synthesise({n});
  EXPECT_EQ(a.samples, b.samples);
  std::size_t changes = 0;
  // Counting changed neighbours rules out a silent or stuck clip, while the equality above rules
  // out noise seeded differently on each call.
  for (std::size_t i = 1; i < a.samples.size(); ++i) changes += a.samples[i] != a.samples[i - 1];
  EXPECT_GT(changes, a.samples.size() / 20);
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
  const Envelope e{0.1, 0.1, 0.5, 0.2, 0.1};
  struct Point {
    double t, level;
  };
  // The points cover every stage: 0.05 is half way up the attack, 0.15 half way from 1.0 down to
  // 0.5, 0.35 in the hold and 0.45 half way through the release. Times before the start or after
  // the end give 0.
  for (Point p : {Point{-0.1, 0}, {0, 0}, {0.05, 0.5}, {0.1, 1.0}, {0.15, 0.75}, {0.2, 0.5}, {0.35, 0.5}, {0.45, 0.25}, {0.5, 0}, {0.7, 0}})
    EXPECT_NEAR(e.level(p.t), p.level, 1e-9) << p.t;
  // The length is the four times, 0.1 + 0.1 + 0.2 + 0.1; the sustain value is a level and adds
  // nothing.
  EXPECT_DOUBLE_EQ(e.length(), 0.5);
}

TEST(Synth, NoNotesGiveAnEmptyClip) { EXPECT_TRUE(synthesise({}).samples.empty()); }

}  // namespace
}  // namespace vpet
