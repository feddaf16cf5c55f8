/*
 * Keeps the gain in range and answers queries from the list of plays, which grows until it is
 * cleared.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

namespace vpet {

// NaN fails the comparison, so it takes the 0.0 branch.
void RecordingAudio::set_gain(double gain) { gain_ = gain > 0 ? std::min(gain, 1.0) : 0.0; }

std::vector<int> RecordingAudio::sounds() const {
  std::vector<int> out;
  for (const Played& p : played_) out.push_back(p.sound);
  return out;
}

int RecordingAudio::count(int sound) const {
  return int(std::count_if(played_.begin(), played_.end(), [sound](const Played& p) { return p.sound == sound; }));
}

}  // namespace vpet
