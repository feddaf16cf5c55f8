#pragma once
#include "platform/image.h"

namespace vpet {

// The emotes over the pet: white shapes, so that the scene can tint them
// black with a white copy behind, or white with a black one over dark
// environments. Frames 0..3 sleep (two blink phases on each side of the
// pet), 4..5 hurt, then each mood emote owns an even frame and the next:
// 6 happy, 8 sad, 10 very happy, 12 very sad, 14 surprise, 16 puzzled,
// 18 away in a game, 20 hungry, 22 singing, 24 nervous, 26 craving (the
// scene draws the craved food above its bubbles).
inline constexpr int emote_frame_count = 28;
inline constexpr int emote_size = 16;

void paint_emote(Image& img, int frame);

}  // namespace vpet
