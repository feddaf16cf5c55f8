#pragma once
#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The LAN synchronisation step, first in every step of `control`. Its
// status stage gives up a connect that outlasted its time-out, rejects the
// host's connections that did not greet in time and closes those whose
// mirror is gone, forgets the records of removed instances and refreshes
// the status flags. Then, in a LAN game with a local player, the schedule.
// A leave asked for during the step happens at its end.
void sync_step(GameState& gs, rt::World& w);

// The status stage alone.
void lan_status_stage(GameState& gs, rt::World& w);

// The sending schedule alone, in this order:
//  1. the instances this device sends, in the order listed: one gone is
//     announced to the peers (by the host) and leaves the lists; a joining
//     client's player counts its delay down and, in the step in which it is
//     already 0, sends its set-up; any other sends its fast values every
//     step and its slow values when its counter runs out (first in the step
//     after it registered, then every `slow_sync_steps`), where the host
//     drops a mirror silent for more than `drop_out_time` seconds;
//  2. a client forgets its copies that are gone;
//  3. the local player's pending events, in the order of their kinds, at
//     most one of each; one that reaches no peer is given back.
void sync_schedule(GameState& gs, rt::World& w);

}  // namespace vpet
