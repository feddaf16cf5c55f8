#pragma once
#include <string>
#include <vector>

#include "platform/audio.h"

namespace vpet {

// The ids of the game's sound effects; the game plays them by these numbers,
// so they never change. New sounds take the next free id.
inline constexpr int sound_click1 = 0;      // a button fires
inline constexpr int sound_coin1 = 1;       // money or items received
inline constexpr int sound_good1 = 2;       // a happy jingle
inline constexpr int sound_bad1 = 3;        // a sad buzz
inline constexpr int sound_bad2 = 4;        // a double error buzz
inline constexpr int sound_boop1 = 5;       // a soft boop
inline constexpr int sound_beep_boop1 = 6;  // beep, then boop
inline constexpr int sound_woop1 = 7;       // a rising woop: a card picked up
inline constexpr int sound_do_dert1 = 8;    // the two-note "do-dert"
inline constexpr int sound_total = 9;

// The sound's name as the game writes it ("sound_click1"), "" for no sound.
std::string sound_name(int id);

// Every effect, synthesised once when the bank is made.
class SoundBank : public SoundSource {
 public:
  SoundBank();
  int sound_count() const override { return int(clips_.size()); }
  // nullptr for an id that is not a sound.
  const SoundClip* sound_clip(int id) const override;

 private:
  std::vector<SoundClip> clips_;
};

}  // namespace vpet
