/*
 * Builds a clip by adding up one note at a time. synthesise() has render() add each note to a
 * shared buffer of doubles, which grows to fit the latest end, with Envelope::level() shaping
 * every sample. The peak is known only after the last note, so scaling and rounding to 16 bits
 * come at the end.
 */
#include "art/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vpet {

// Each stage takes its length off t, so the next one counts from its own start. With attack 0.001,
// decay 0.01 and sustain 0.8, t = 0.006 is halfway through the decay and gives 0.9.
double Envelope::level(double t) const {
  if (t < 0) return 0;
  if (t < attack) return attack > 0 ? t / attack : 1.0;
  t -= attack;
  if (t < decay) return 1.0 + (sustain - 1.0) * (t / decay);
  t -= decay;
  if (t < hold) return sustain;
  t -= hold;
  if (t < release) return sustain * (1.0 - t / release);
  return 0;
}

namespace {

constexpr double two_pi = 2.0 * std::numbers::pi;

void render(const Note& n, std::vector<double>& mix) {
  const double len = n.env.length();
  const std::size_t first = std::size_t(std::max(0.0, n.start) * sound_rate);
  const std::size_t count = std::size_t(len * sound_rate);
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  const double f_end = n.freq_end > 0 ? n.freq_end : n.freq;
  double phase = 0;            // cycles, 0..1
  std::uint16_t lfsr = 0x7fff;  // the noise register starts the same every time
  double noise = 1.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = double(i) / sound_rate;
    // Halfway through a slide from 220 to 140 this gives about 175.5. The start pitch is a
    // divisor, so it must not be 0.
    double f = n.freq * std::pow(f_end / n.freq, len > 0 ? t / len : 0.0);
    if (n.vibrato_depth > 0) f *= 1.0 + n.vibrato_depth * std::sin(two_pi * n.vibrato_hz * t);
    // Summed step by step, so a changing pitch bends the wave without a jump.
    phase += f / sound_rate;
    double s = 0;
    switch (n.wave) {
      case Wave::square: s = (phase - std::floor(phase)) < n.duty ? 1.0 : -1.0; break;
      case Wave::triangle: {
        double p = phase - std::floor(phase);
        s = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
        break;
      }
      case Wave::sine: s = std::sin(two_pi * phase); break;
      case Wave::noise:
        while (phase >= 1.0) {
          phase -= 1.0;
          const std::uint16_t bit = std::uint16_t((lfsr ^ (lfsr >> 1)) & 1u);
          // A register of all zeros would stay at zero; from a nonzero start it never gets there.
          lfsr = std::uint16_t((lfsr >> 1) | (bit << 14));
          noise = (lfsr & 1u) ? 1.0 : -1.0;
        }
        s = noise;
        break;
    }
    if (n.wave != Wave::noise) phase -= std::floor(phase);
    mix[first + i] += s * n.volume * n.env.level(t);
  }
}

}  // namespace

SoundClip synthesise(const std::vector<Note>& notes) {
  std::vector<double> mix;
  for (const Note& n : notes) render(n, mix);
  double peak = 0;
  for (double v : mix) peak = std::max(peak, std::fabs(v));
  const double limit = 0.9;
  // One gain for the whole clip keeps the balance between notes: a peak of 1.2 gives 0.75. Quieter
  // mixes are not raised, and an empty one skips the division.
  const double gain = peak > limit ? limit / peak : 1.0;
  SoundClip clip;
  clip.samples.reserve(mix.size());
  for (double v : mix) clip.samples.push_back(std::int16_t(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767.0)));
  return clip;
}

}  // namespace vpet
