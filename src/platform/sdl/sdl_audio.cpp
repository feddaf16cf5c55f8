/*
 * Plays sound effects by id over SDL2_mixer. The constructor opens the device and records the
 * format it really got; play converts a clip to that format on first use, caches it, and starts it
 * on a free channel. The device flag gates the mixer calls after setup, so without a device play
 * and set_gain still check their arguments but make no sound.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/log.h"

namespace vpet {

struct SdlAudio::Impl {
  struct Chunk {
    bool made = false;
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> pcm;  // owned here: Mix_QuickLoad_RAW only points at it
  };

  const SoundSource& sounds;
  bool subsystem = false;
  bool device = false;
  int freq = 0;
  Uint16 format = 0;
  int channels = 0;
  double gain = 1;
  std::vector<Chunk> chunks;
  std::set<int> logged;

  explicit Impl(const SoundSource& s) : sounds(s) {}

  Mix_Chunk* chunk_for(int id) {
    // Growing the vector moves the Chunk entries, but a moved pcm keeps its heap buffer, so chunks
    // already given to the mixer still point at valid samples.
    if (std::size_t(id) >= chunks.size()) chunks.resize(std::size_t(id) + 1);
    Chunk& c = chunks[std::size_t(id)];
    if (c.made) return c.chunk;
    // Set before the work, so a sound that fails is logged once and not tried again.
    c.made = true;
    const SoundClip* clip = sounds.sound_clip(id);
    if (!clip || clip->samples.empty()) {
      log_line("sdl: sound " + std::to_string(id) + " has no samples");
      return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, sound_rate, format, Uint8(channels), freq) < 0) {
      log_line(std::string("sdl: cannot convert sound ") + std::to_string(id) + ": " + SDL_GetError());
      return nullptr;
    }
    int len = int(clip->samples.size() * sizeof(std::int16_t));
    // The conversion runs in place, so the buffer needs room for its largest stage. 1000 mono
    // samples are 2000 bytes, and 4000 once made stereo at the same rate and format.
    c.pcm.assign(std::size_t(len) * std::size_t(std::max(1, cvt.len_mult)), 0);
    std::memcpy(c.pcm.data(), clip->samples.data(), std::size_t(len));
    int out_len = len;
    if (cvt.needed) {
      cvt.buf = c.pcm.data();
      cvt.len = len;
      if (SDL_ConvertAudio(&cvt) != 0) {
        log_line(std::string("sdl: cannot convert sound ") + std::to_string(id) + ": " + SDL_GetError());
        c.pcm.clear();
        return nullptr;
      }
      out_len = cvt.len_cvt;
    }
    c.pcm.resize(std::size_t(out_len));
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(c.pcm.size()));
    if (!c.chunk) log_line(std::string("sdl: cannot load sound ") + std::to_string(id) + ": " + Mix_GetError());
    return c.chunk;
  }

  void apply_gain() {
    if (device) Mix_Volume(-1, int(std::lround(gain * MIX_MAX_VOLUME)));
  }
};

SdlAudio::SdlAudio(const SoundSource& sounds) : p_(std::make_unique<Impl>(sounds)) {
  Impl& p = *p_;
  p.subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!p.subsystem) {
    log_line(std::string("sdl: no audio device, sounds are off: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(sound_rate, AUDIO_S16SYS, 2, 1024) != 0) {
    log_line(std::string("sdl: no audio device, sounds are off: ") + Mix_GetError());
    return;
  }
  p.device = Mix_QuerySpec(&p.freq, &p.format, &p.channels) != 0;
  if (!p.device) {
    Mix_CloseAudio();
    log_line(std::string("sdl: no audio device, sounds are off: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  // Comes after the channels are allocated, since the mixer holds the volume per channel.
  p.apply_gain();
}

SdlAudio::~SdlAudio() {
  Impl& p = *p_;
  if (p.device) {
    // Playback stops before the chunks are freed, and the chunks go before the mixer closes. pcm
    // outlives both, as p_ is destroyed after this body.
    Mix_HaltChannel(-1);
    for (auto& c : p.chunks)
      if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
  }
  if (p.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::has_device() const { return p_->device; }

void SdlAudio::play(int sound) {
  Impl& p = *p_;
  // Checked before the device, so a bad id is logged even when silent; chunk_for relies on it
  // because it casts the id to an unsigned index.
  if (sound < 0 || sound >= p.sounds.sound_count()) {
    if (p.logged.size() < 64 && p.logged.insert(sound).second)
      log_line("sdl: sound " + std::to_string(sound) + " is not in the sound bank");
    return;
  }
  if (!p.device) return;
  if (Mix_Chunk* c = p.chunk_for(sound)) Mix_PlayChannel(-1, c, 0);  // all channels busy: this one is skipped
}

void SdlAudio::set_gain(double gain) {
  if (!std::isfinite(gain)) {
    log_line("sdl: effects volume is not a number; kept at " + std::to_string(p_->gain));
    return;
  }
  p_->gain = std::clamp(gain, 0.0, 1.0);
  p_->apply_gain();
}

double SdlAudio::gain() const { return p_->gain; }

}  // namespace vpet
