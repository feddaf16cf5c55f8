#pragma once
#include <array>

#include "battle/battle_player.h"

namespace vpet {

// The local player: it plays the hand of the device's own monster in a
// battle and, in a LAN game, is also the device's presence that the peer
// sees. A device has at most one.
class p1 : public battle_player {
 public:
  explicit p1(GameState& gs) : battle_player(gs) {}

  // The record's start values, the current monster's stats and deck, and
  // the registration with the LAN synchronisation.
  void create() override;
  // In this order: the LAN presence (in a LAN game); the battle (while a
  // game runs, the master exists, this player is ready, the battle is not
  // paused and its health is above 0): the hand with its releases, the lane
  // and swap cooldowns, the pose; every other release of a held card puts
  // it back into the hand unplayed; the co-op client's swap.
  void step() override;

 private:
  void lan_presence();
  void battle();
  void coop_client();
  void release(int slot);
  void drop_released_cards();
};

// Where a card of `size` flies and which lanes it covers when the player
// aims it at `lane` (0..2): a size-2 card lies on lane 1 or 2 and covers
// that lane and the one below, a size-3 card lies on lane 1 and covers all.
struct CardLanes {
  int lane = 0;
  std::array<bool, lane_count> covered{};
};
CardLanes lanes_for_card(double size, int lane);

// The lane a drag picks: d is the touch's position minus the press's (y
// grows downwards). Landscape: down 15 or more is lane 0, up 15 or more
// lane 2, else lane 1; portrait: right (or left) past 25 units and past 0.35
// of the vertical drag, while not 20 down, is lane 0 (or 2), else lane 1.
// With `release`, a drag that cancels the play (landscape: more than 150
// sideways; portrait: 40 or more down) answers -1.
int lane_for_drag(double screen_layout, double dx, double dy, bool release);

// Plays the card in `hand_index` of `player`'s hand aimed at `lane`: when
// the slot is ready and holds a card, the energy covers its cost and no lane
// it covers is cooling down. On a LAN client the play is sent to the host
// (once per step), elsewhere the projectile is made at once; then the card's
// experience, the shooting pose, the slot's and lanes' cooldowns, the energy
// and the statistics, and the slot's next card. Answers whether it played.
// The touch input and the local player's release both play through it.
bool play_card(GameState& gs, rt::World& w, battle_player& player, int hand_index, int lane);

}  // namespace vpet
