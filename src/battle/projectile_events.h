#pragma once
#include <cstdint>

namespace vpet {

class bullet_obj;
class battle_player;

// Everything that happens to a projectile goes through bullet_event, run on
// that projectile with an event (bullet_event_clash .. bullet_event_each_second)
// and a partner, a projectile's instance id (the projectile itself for the
// milestones). The card's effect runs first when the event is its trigger.
// Answers whether the projectile is gone afterwards. An event is never
// raised on a removed projectile: but for the removed event of its own
// removal, it does nothing there and answers true.
bool bullet_event(bullet_obj& b, int event, std::int64_t partner);

// How strong a projectile is in a clash: 1.2 x its defence for a defense
// card, else its attack; both times its energy.
double clash_strength(const bullet_obj& b);

// The roll of a speed card `dodger` against a shield of speed
// `shield_speed`: the threshold clamp(1 + dodge factor - shield speed x 0.5,
// 1, 3) against a random real below 3.5, or in a LAN game against the
// dodger's next shared byte / 73. Answers whether it dodges.
bool roll_dodge(bullet_obj& dodger, double shield_speed);

// Damage dealt by `b` to `target` (nullptr: an empty place): ignored once
// the battle is over; under field control it takes attack x 0.5 from the
// target side's points, else attack x 3 from the target's health on the
// device that owns it; the statistics count attack x 3 and the target
// shows its hurt pose.
void hurt_player(bullet_obj& b, battle_player* target, double attack);

// Healing given by `b` to `target` (nullptr: an empty place): ignored once
// the battle is over; under field control amount x 0.2 points for the
// target side, else health on the device that owns it, up to its maximum.
void heal_player(bullet_obj& b, battle_player* target, double amount);

}  // namespace vpet
