#pragma once
#include <cstdint>

namespace vpet {

class bullet_obj;

// Carries out card effect `effect_id` with the card's `argument` on the
// projectile `p` that carries it, with the event's `partner` (a
// projectile's instance id, found gone when it no longer exists). Run by
// bullet_event when the event is the effect's trigger. Answers whether `p`
// is gone afterwards.
//
// Stand-in until the card effects land: it does nothing, answers false and
// appends "activate_bullet_effect <effect> <argument> on <p> partner
// <partner>" to `battle_stand_in_calls`.
bool activate_bullet_effect(bullet_obj& p, double effect_id, double argument, std::int64_t partner);

}  // namespace vpet
