/*
 * Describes each sound effect as a short list of notes and turns the lists into clips. The builder
 * functions only fill in plain data; the bank's constructor runs each list through synthesise()
 * and stores the clip under its id, so a later look-up just hands out a pointer to finished
 * samples. The ids index both the clips and the name table.
 */
#include "art/sound_bank.h"

#include <array>

#include "art/sound_synth.h"

namespace vpet {

namespace {

Envelope env(double attack, double decay, double sustain, double hold, double release) {
  return Envelope{attack, decay, sustain, hold, release};
}

// A freq_end of -1 keeps the pitch steady. Vibrato is not a parameter here: it stays at 0 unless
// the caller sets it afterwards, as bad() does.
Note note(Wave w, double start, double freq, double freq_end, double volume, Envelope e, double duty = 0.5) {
  Note n;
  n.wave = w;
  n.start = start;
  n.freq = freq;
  n.freq_end = freq_end;
  n.volume = volume;
  n.duty = duty;
  n.env = e;
  return n;
}

// A tick of noise over a short high blip: crisp under the finger.
std::vector<Note> click() {
  // With sustain 0 the level reaches silence when the decay ends, after 6.5 ms for the noise and
  // 18.5 ms for the square; the release adds only silent samples.
  return {note(Wave::noise, 0, 9000, -1, 0.35, env(0.0005, 0.006, 0, 0, 0.002)),
          note(Wave::square, 0, 1900, 1500, 0.3, env(0.0005, 0.018, 0, 0, 0.004), 0.3)};
}

// Two rising square notes, the second ringing out.
std::vector<Note> coin() {
  return {note(Wave::square, 0, 987.8, -1, 0.35, env(0.001, 0.01, 0.8, 0.055, 0.005)),
          note(Wave::square, 0.07, 1318.5, -1, 0.35, env(0.001, 0.05, 0.6, 0.08, 0.22))};
}

// A major arpeggio with a soft triangle under it.
std::vector<Note> good() {
  std::vector<Note> v;
  const std::array<double, 4> scale = {523.25, 659.25, 783.99, 1046.5};
  for (std::size_t i = 0; i < scale.size(); ++i) {
    const double t = 0.085 * double(i);
    const bool last = i + 1 == scale.size();
    // The notes before the last are 0.092 s long but start 0.085 s apart, so each overlaps the
    // next by 7 ms and no gap is heard.
    const Envelope e = last ? env(0.002, 0.06, 0.6, 0.12, 0.25) : env(0.002, 0.03, 0.7, 0.04, 0.02);
    v.push_back(note(Wave::square, t, scale[i], -1, 0.25, e, 0.25));
    v.push_back(note(Wave::triangle, t, scale[i] / 2, -1, 0.3, e));
  }
  return v;
}

// A low, wobbling buzz that sags in pitch.
std::vector<Note> bad() {
  Note buzz = note(Wave::square, 0, 220, 140, 0.35, env(0.005, 0.05, 0.8, 0.22, 0.1), 0.3);
  buzz.vibrato_hz = 14;
  buzz.vibrato_depth = 0.03;
  Note under = note(Wave::triangle, 0, 110, 70, 0.35, env(0.005, 0.05, 0.8, 0.22, 0.1));
  return {buzz, under};
}

// Two short harsh buzzes: "no, no".
std::vector<Note> bad_double() {
  std::vector<Note> v;
  // Each buzz lasts 0.123 s, so a second start at 0.17 leaves 47 ms of silence between them.
  for (double t : {0.0, 0.17}) {
    v.push_back(note(Wave::square, t, 150, 130, 0.35, env(0.003, 0.02, 0.85, 0.08, 0.02), 0.35));
    v.push_back(note(Wave::noise, t, 1800, -1, 0.1, env(0.003, 0.02, 0.6, 0.08, 0.02)));
  }
  return v;
}

// A round sine drop.
std::vector<Note> boop() { return {note(Wave::sine, 0, 520, 340, 0.6, env(0.004, 0.04, 0.6, 0.05, 0.06))}; }

// A bright beep, then a lower round boop.
std::vector<Note> beep_boop() {
  return {note(Wave::square, 0, 880, -1, 0.3, env(0.002, 0.02, 0.7, 0.06, 0.015), 0.5),
          note(Wave::sine, 0.11, 440, 400, 0.6, env(0.004, 0.04, 0.6, 0.07, 0.06))};
}

// A quick rising slide.
std::vector<Note> woop() {
  // Both voices rise by the same ratio over the same length, so the sine stays an octave above the
  // triangle all the way.
  return {note(Wave::triangle, 0, 280, 1200, 0.5, env(0.004, 0.03, 0.8, 0.1, 0.05)),
          note(Wave::sine, 0, 560, 2400, 0.15, env(0.004, 0.03, 0.6, 0.1, 0.05))};
}

// "do" then a lower, buzzier "dert" that bends down.
std::vector<Note> do_dert() {
  return {note(Wave::square, 0, 523.25, -1, 0.3, env(0.002, 0.02, 0.75, 0.07, 0.02), 0.5),
          note(Wave::triangle, 0, 261.6, -1, 0.3, env(0.002, 0.02, 0.75, 0.07, 0.02)),
          note(Wave::square, 0.12, 392.0, 349.2, 0.3, env(0.002, 0.03, 0.7, 0.12, 0.1), 0.25),
          note(Wave::triangle, 0.12, 196.0, 174.6, 0.3, env(0.002, 0.03, 0.7, 0.12, 0.1))};
}

// Must stay in id order. Too few names would still compile and leave a null pointer at the end,
// from which sound_name() cannot build a string.
constexpr std::array<const char*, sound_total> names = {
    "sound_click1", "sound_coin1", "sound_good1", "sound_bad1", "sound_bad2",
    "sound_boop1", "sound_beep_boop1", "sound_woop1", "sound_do_dert1",
};

}  // namespace

std::string sound_name(int id) { return id >= 0 && id < sound_total ? names[std::size_t(id)] : ""; }

SoundBank::SoundBank() {
  clips_.resize(sound_total);
  clips_[sound_click1] = synthesise(click());
  clips_[sound_coin1] = synthesise(coin());
  clips_[sound_good1] = synthesise(good());
  clips_[sound_bad1] = synthesise(bad());
  clips_[sound_bad2] = synthesise(bad_double());
  clips_[sound_boop1] = synthesise(boop());
  clips_[sound_beep_boop1] = synthesise(beep_boop());
  clips_[sound_woop1] = synthesise(woop());
  clips_[sound_do_dert1] = synthesise(do_dert());
}

// The clips are not resized after the constructor, so a returned pointer stays good while the bank
// lives.
const SoundClip* SoundBank::sound_clip(int id) const {
  return id >= 0 && id < int(clips_.size()) ? &clips_[std::size_t(id)] : nullptr;
}

}  // namespace vpet
