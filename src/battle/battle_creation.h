#pragma once

#include "platform/runtime/fwd.h"
#include "state/battles_map.h"

namespace vpet {

struct GameState;
struct Catalogues;
class battle_control;

// Creation operations of a card battle. Each makes one battle master, puts
// the fighters into its table with the side and position of their place,
// fills the local player from the current monster and sets the match kind,
// the rewards and the arena; in a LAN game it announces the battle to the
// peer. The caller stores nothing: the master makes itself the running
// battle. The screens that start a battle then set `menu_state`.

// An AI battle. `opponent` 0 or below draws a species of the player's stage
// and generation; in a LAN game side 0 also holds the peer's mirror and the
// difficulty is 1.8 times `difficulty`. `use_arena` fights in the arena of
// the opponent's elements; `announce` registers the master with the LAN
// synchronisation at once (in a LAN game). Field control takes its match id
// from the world-map stage.
battle_control& create_AI_battle(GameState& gs, rt::World& w, double opponent, double difficulty, bool use_arena,
                                 double match_type, bool announce);

// Where a battle of `battles_map` finds its opponent and rewards: the day's
// or the week's title match `index`, or entrant `entrant` of tournament
// `index` (whose own entries hold a final's rewards).
struct MapOpponent {
  Period period = Period::daily;
  bool tournament = false;
  double index = 0;
  double entrant = 0;

  static MapOpponent title_match(Period p, double i) { return {p, false, i, 0}; }
  static MapOpponent tournament_entrant(Period p, double t, double k) { return {p, true, t, k}; }
};

// An AI battle against an opponent of the day's or the week's content, with
// its rewards: a title match's money, foods and experience; a tournament
// round's experience, and for its final (`last`) also the tournament's
// money, medal, card and experience. A title match against a stage-6
// opponent and a weekly final (medal 2 or more) are fought in an arena. In
// a LAN game it always announces the battle.
battle_control& create_AI_battle_from_map(GameState& gs, rt::World& w, const rt::Map& map, const MapOpponent& from,
                                          bool last, double match_type, double match_id);

// The host's LAN versus battle: `p1` on side 0, the peer's mirror on side 1.
battle_control& create_pvp_battle(GameState& gs, rt::World& w);

// The LAN client joins the host's AI battle as the second player of side 0;
// the host's mirror is the first, the AI copy the opponent. Removes every
// master but the running one first. Answers whether a master was there to join.
bool join_AI_battle(GameState& gs, rt::World& w);

// The LAN client joins the host's versus battle on side 1. Removes every
// master but the running one first. Answers whether a master was there to
// join: before the host's master has arrived, nothing is joined.
bool join_pvp_battle(GameState& gs, rt::World& w);

// The arena of a species: a wallpaper drawn with weights by its affinity to
// the species' elements (its weight for each element minus its weight for
// the opposite one), among those whose affinity is above 0; -1 when none is
// or the species is not in the catalogue. Draws only among two or more.
double get_field_for_monster(const Catalogues& cat, rt::Random& rng, double species);

}  // namespace vpet
