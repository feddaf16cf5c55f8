#pragma once
#include <cstdint>

namespace vpet {

class bullet_obj;
class battle_player;
class battle_control;

// Carries out card effect `effect_id` with the card's `argument` on the
// projectile `p` that carries it, with the event's `partner` (a
// projectile's instance id, found gone when it no longer exists). Run by
// bullet_event when the event is the effect's trigger. Answers whether `p`
// is gone afterwards.
//
// Effects split, replace, copy or spawn projectiles (only on the device that
// runs the battle: the LAN client receives what was made as copies), move
// projectiles between lanes or along the lane, feed or drain their energy,
// change their speed and dodge, heal their side and reflect beaten enemies.
// Everything but the making runs on both devices of a LAN game. An effect
// whose partner is gone skips what needed it. Unknown effect ids, and the
// effects that only describe themselves, do nothing.
bool activate_bullet_effect(bullet_obj& p, double effect_id, double argument, std::int64_t partner);

// The heal of a projectile of side `side` worth `amount`, given by `healer`
// through heal_player: with one player on the side that player takes it; on
// a side of two, a player at full health or without health leaves it to the
// other (the one at position 0 first), and two wounded players share it
// half and half.
void heal_side(bullet_obj& healer, battle_control& master, double side, double amount);

}  // namespace vpet
