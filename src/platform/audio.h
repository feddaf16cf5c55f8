#pragma once
#include <cstdint>
#include <vector>

namespace vpet {

// Mono 16-bit PCM at 44100 Hz, synthesised by the sound bank.
struct SoundClip {
  std::vector<std::int16_t> samples;
};

inline constexpr int sound_rate = 44100;

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual int sound_count() const = 0;
  virtual const SoundClip* sound_clip(int id) const = 0;
};

// One-shot effects in one group whose gain is the effects volume.
class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(int sound) = 0;
  virtual void set_gain(double gain) = 0;  // 0..1
  virtual double gain() const = 0;
};

}  // namespace vpet
