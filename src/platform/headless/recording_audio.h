#pragma once
#include <vector>

#include "platform/audio.h"

namespace vpet {

// The headless backend's sound: plays nothing and records what was played.
class RecordingAudio : public Audio {
 public:
  struct Played {
    int sound = -1;
    double gain = 1;  // the group's gain when it was played
  };

  void play(int sound) override { played_.push_back(Played{sound, gain_}); }
  // Kept within 0..1; NaN counts as 0.
  void set_gain(double gain) override;
  double gain() const override { return gain_; }

  const std::vector<Played>& played() const { return played_; }
  // The ids played, in order.
  std::vector<int> sounds() const;
  int count(int sound) const;
  void clear() { played_.clear(); }

 private:
  double gain_ = 1;
  std::vector<Played> played_;
};

}  // namespace vpet
