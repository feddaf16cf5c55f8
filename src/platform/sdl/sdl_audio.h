#pragma once
#include <memory>

#include "platform/audio.h"

namespace vpet {

// Sound effects through SDL2_mixer: each clip of the sound source becomes a
// chunk in the opened device's format on its first play. All effects share
// one group whose gain is the effects volume. With no audio device it logs
// one line and stays silent, still keeping the gain it is given.
class SdlAudio final : public Audio {
 public:
  // The sound source must outlive the audio.
  explicit SdlAudio(const SoundSource& sounds);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(int sound) override;
  void set_gain(double gain) override;
  double gain() const override;

  bool has_device() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> p_;
};

}  // namespace vpet
