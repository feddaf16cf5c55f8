#include "shell/game_routing.h"

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_creation.h"
#include "battle/battle_player.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// Where leaving a battle returns to, by its match kind; a versus battle
// never runs as an AI battle and has none.
double screen_after(double match_type) {
  if (match_type == match_daily_tournament || match_type == match_weekly_tournament) return menu_tournament_view;
  if (match_type == match_daily_battle || match_type == match_weekly_battle || match_type == match_free_battle)
    return menu_battle_list;
  if (match_type == match_field_control) return menu_world_map;
  return -1;
}

void tear_down_AI_battle(GameState& gs, rt::World& w, const battle_control& master) {
  if (p1* own = w.first<p1>()) {
    own->post_battle = 0;
    // In a LAN game it is the device's presence and lives on.
    if (!in_lan_game(gs)) own->remove();
  }
  if (is_lan_client(gs)) {
    gs.menu_state = menu_info;
    if (w.gfx.surface_exists(int(gs.section1_surf))) w.gfx.surface_free(int(gs.section1_surf));
    gs.section1_surf = -1;
  } else if (const double screen = screen_after(master.match_type); screen >= 0) {
    gs.menu_state = screen;
  }
  w.remove_if<pAI>([](const pAI& ai) { return ai.linked == 1; });
  w.remove_if<battle_control>([](const battle_control& m) { return m.post_battle_state > 0; });
  gs.battle_state = battle_state_start;
}

void route_AI_battle(GameState& gs, rt::World& w) {
  battle_control* master = running_master(gs, w);
  if (!master) return;
  // One phase after the other in one step, so a battle already over moves from start to results at once.
  if (gs.battle_state == battle_state_start) gs.battle_state = battle_state_running;
  if (gs.battle_state == battle_state_running && master->battle_is_over == 1) gs.battle_state = battle_state_results;
  if (gs.battle_state == battle_state_leave) tear_down_AI_battle(gs, w, *master);
}

void route_lan_versus(GameState& gs, rt::World& w) {
  if (!in_lan_game(gs) || gs.number_of_players <= 1) {
    // Back to the LAN panel, rather than a new battle every step; in a LAN
    // game this device has lost its peer.
    end_battle_without_peer(gs, w, in_lan_game(gs) ? lost_connection_message : "");
    return;
  }
  if (gs.battle_state == battle_state_start) {
    if (gs.boIsMaster == 1) {
      gs.battle_controller = double(create_pvp_battle(gs, w).id());
      gs.battle_state = battle_state_running;
    } else if (join_pvp_battle(gs, w)) {
      gs.battle_state = battle_state_running;
    }
    // Otherwise the host's master has not arrived yet: the client waits for it.
  }
  battle_control* master = running_master(gs, w);
  if (gs.battle_state == battle_state_running && master && master->battle_is_over == 1)
    gs.battle_state = battle_state_results;
  if (gs.battle_state == battle_state_leave) {
    if (master) master->remove();
    // Only a LAN game gets here, where `p1` is the device's presence and stays.
    if (p1* own = w.first<p1>()) own->post_battle = 0;
    w.remove_all<pAI>();
    gs.battle_state = battle_state_start;
    gs.menu_state = menu_lan;
  }
}

}  // namespace

void route_battle(GameState& gs, rt::World& w) {
  if (gs.menu_state == menu_battle_running) route_AI_battle(gs, w);
  else if (gs.menu_state == menu_lan_battle) route_lan_versus(gs, w);
}

}  // namespace vpet
