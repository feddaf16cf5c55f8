#pragma once

#include "platform/runtime/fwd.h"

namespace vpet {

struct GameState;

// The battle screen's phase `battle_state` while a battle is shown, and the
// battle's teardown. The main loop runs it once a step, after the list
// scrolling and before its book-keeping.
//
// An AI battle (`menu_battle_running`), while its master exists: start
// becomes running, running becomes results once the battle is over (both in
// one step when it is already over), and leave tears it down: the local
// player is removed outside a LAN game (it lives on as the device's presence
// in one, its post-battle flag cleared), the screen goes back to where the
// battle was started from (the info menu on a LAN client), the battle's AI
// and its finished masters are removed, and the phase starts again.
//
// A LAN versus battle (`menu_lan_battle`): without a LAN game or a peer the
// battle ends at once and the screen returns to the LAN panel, telling the
// player when the peer was lost; at the start the host creates the battle
// and the client joins it once the host's master has arrived; running becomes
// results once it is over; leave removes the battle (keeping `p1` in a LAN
// game) and returns to the LAN panel.
void route_battle(GameState& gs, rt::World& w);

}  // namespace vpet
