#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The pet's animations (`mon_animation_state`). The scene starts one; the
// state machine plays its phases out and returns to anim_idle.
inline constexpr int anim_idle = 0;
inline constexpr int anim_walk = 1;
inline constexpr int anim_eat = 2;
inline constexpr int anim_poop = 3;
inline constexpr int anim_happy = 4;
inline constexpr int anim_very_happy = 5;
inline constexpr int anim_sad = 6;
inline constexpr int anim_very_sad = 7;
inline constexpr int anim_roll_over_left = 8;
inline constexpr int anim_roll_over_right = 9;
inline constexpr int anim_hungry = 12;
inline constexpr int anim_craving = 13;
inline constexpr int anim_blink = 14;

// Frame offsets (`mon_index_plus`) added to the species' first frame.
inline constexpr int mon_frame_stand = 0;
inline constexpr int mon_frame_step = 1;  // also a hop and lying down
inline constexpr int mon_frame_mouth_open = 2;
inline constexpr int mon_frame_hurt = 3;  // also sad
inline constexpr int mon_frame_eyes_closed = 4;

// Emote frames (`mon_animation_effect`) drawn over the pet; 0 is none.
inline constexpr int emote_none = 0;
inline constexpr int emote_happy = 6;
inline constexpr int emote_sad = 8;
inline constexpr int emote_very_happy = 10;
inline constexpr int emote_very_sad = 12;
inline constexpr int emote_away = 18;  // set by the scene while the pet is in a game
inline constexpr int emote_hungry = 20;
inline constexpr int emote_craving = 26;

// The phase step of the eat animation on which the scene takes its bite.
inline constexpr int anim_eat_bite_phase = 1;

// One step of the pet's animation: clears the rotation and drawing offsets,
// then plays the current state's phase, setting the frame offset, the emote,
// the rotation and offsets, the sounds (while the effects volume is above 0)
// and, for a dropping, the dropping itself.
void monster_animation_state_machine(GameState& c, rt::World& w);

}  // namespace vpet
