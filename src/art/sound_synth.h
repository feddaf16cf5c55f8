#pragma once
#include <vector>

#include "platform/audio.h"

namespace vpet {

enum class Wave { square, triangle, sine, noise };

// Attack, decay to the sustain level, hold, release; times in seconds.
struct Envelope {
  double attack = 0.002;
  double decay = 0.05;
  double sustain = 0.6;  // level 0..1 after the decay
  double hold = 0.05;
  double release = 0.05;
  double length() const { return attack + decay + hold + release; }
  // The level at time t after the note starts.
  double level(double t) const;
};

// One voice of an effect. The pitch slides from `freq` to `freq_end`
// (exponentially, as the ear hears pitch) over the note's length; for noise
// the frequency is how often the noise register steps.
struct Note {
  Wave wave = Wave::square;
  double start = 0;  // seconds from the start of the effect
  double freq = 440;
  double freq_end = -1;  // < 0: no slide
  double volume = 0.5;   // 0..1
  double duty = 0.5;     // square waves: the share of each cycle that is high
  double vibrato_hz = 0, vibrato_depth = 0;  // depth as a fraction of the pitch
  Envelope env;
};

// Mixes the notes into one mono 16-bit clip at sound_rate. The mix is scaled
// down when its peak would pass 90 % of full scale, so no sample clips. The
// result depends on the notes alone: noise comes from a fixed 15-bit
// feedback register, never from a random generator.
SoundClip synthesise(const std::vector<Note>& notes);

}  // namespace vpet
