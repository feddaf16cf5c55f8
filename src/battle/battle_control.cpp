#include "battle/battle_control.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/ai_player.h"
#include "battle/battle_player.h"
#include "battle/battle_result.h"
#include "battle/battle_sync.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "platform/runtime/world.h"
#include "state/card_progression.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// The places a side's count of players fills, at most the table's two.
int places(double n) { return n >= 2 ? 2 : n >= 1 ? 1 : 0; }

double clamp_to(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

void battle_control::create() {
  gs_.battle_controller = double(id());
  linked = 0;
  show_post_battle_stat_info = gs_.mon_file_id == 0 && gs_.mon_stat_gen == 1 && gs_.mon_evo < evo_mega ? 1 : 0;
  // On a LAN client every master is the copy of the host's.
  if (is_lan_client(gs_)) {
    sync_object_data(gs_, *this, sync_mode_init);
    dont_sync_instance_destroy = 1;
  }
}

battle_player* battle_control::player_at(int side, int position) const {
  if (side < 0 || side > 1 || position < 0 || position > 1) return nullptr;
  return world().find<battle_player>(instance_ref(player_ids[std::size_t(side)][std::size_t(position)]));
}

void battle_control::step() {
  if (world().profile.developer_desktop()) developer_keys();
  if (lost_peer()) return;
  if (in_lan_game(gs_) && world().first<p2>()) lan_pause();
  start();
  place();
  post_battle_timer();
  // Before the projectiles step: their pass-through test reads who has moved in this step.
  if (pause == 0 && battle_is_over == 0) world().for_each<bullet_obj>([](bullet_obj& b) { b.has_moved = 0; });
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < places(players[std::size_t(i)]); ++j) fighter(i, j);
  forced_swap();
  field_control();
}

void battle_control::developer_keys() {
  const InputState& in = world().input;
  if (in.key_pressed("enter")) {
    if (tc_enable == 1) tc_total[0] += 100;
    else if (battle_player* opponent = player_at(1, 0)) opponent->current_health -= 100;
  }
  if (in.key_pressed("shift"))
    if (battle_player* own = player_at(0, 0)) own->current_energy += 5;
  if (in.key_pressed("space")) {
    if (in_lan_game(gs_)) pause_requested1 = pause_requested1 == 1 ? 0 : 1;
    else pause = pause == 1 ? 0 : 1;
  }
  if (in.key_pressed("q")) world().for_each<bullet_obj>([](bullet_obj& b) { b.energy *= 1.3; });
}

bool battle_control::lost_peer() {
  // Without its own player (a co-op client whose LAN game ended) the battle
  // cannot go on either, and ends as if the partner were lost.
  if (!world().first<p1>()) {
    end_battle_without_peer(gs_, world(), lost_connection_message);
    return true;
  }
  if (in_lan_game(gs_) && !world().first<p2>()) {
    end_battle_without_peer(gs_, world(), battle_has_started == 1 ? lost_connection_message : no_partner_message);
    return true;
  }
  return false;
}

void battle_control::lan_pause() {
  p1& own = *world().first<p1>();
  const p2& peer = *world().first<p2>();
  const double asked = pause_requested1 == 1 || pause_requested2 == 1 ? 1 : 0;
  if (battle_has_started == 0) {
    if (peer.ready == 0 || peer.post_battle == 1) pause = 1;
    else if (own.ready == 1) pause = asked;
  } else if (peer.menu_state != gs_.menu_state) {
    pause = asked;
  }
  // The peer's request takes effect in the step after it arrives; this device's own at once.
  if (pause_requested1 == 1) {
    own.pause_state = 1;
    pause_requested2 = 0;
  } else {
    own.pause_state = 0;
    pause_requested2 = peer.pause_state == 1 ? 1 : 0;
  }
}

void battle_control::start() {
  if (pause != 0 || battle_has_started != 0) return;
  battle_has_started = 1;
  card_level.assign(gs_.bullet.size(), 0);
  for (std::size_t k = 0; k < card_level.size(); ++k) card_level[k] = get_card_level(gs_, gs_, gs_, double(k));
  card_leveled_list.clear();
}

void battle_control::place() {
  Canvas& canvas = world().gfx.canvas();
  const double vw = canvas.view_width(), vh = canvas.view_height();
  if (gs_.screen_layout == 1) {
    // The portrait field does not shake.
    x = (vw - field_height) / 2;
    y = (vh - field_width) / 2;
    return;
  }
  x = (vw - field_width) / 2;
  y = (vh - field_height) / 2;
  if (shake_counter > 0) {
    const double a = shake_counter / 2;
    x += -a + world().rng.random(2 * a);
    y += -a + world().rng.random(2 * a);
    shake_counter -= 1;
  }
}

// Whole steps are counted, so each state lasts exactly its 250 or 100 steps.
void battle_control::post_battle_timer() {
  if (post_battle_state == post_battle_headline) {
    post_battle_steps += 1;
    post_battle_counter = post_battle_steps * 0.004;
    if (post_battle_steps >= post_battle_headline_steps) {
      post_battle_state = post_battle_arriving;
      post_battle_steps = 0;
      post_battle_counter = 0;
      enter_results_screen();
    }
  } else if (post_battle_state == post_battle_arriving) {
    post_battle_steps += 1;
    post_battle_counter = post_battle_steps * 0.01;
    if (post_battle_steps >= post_battle_arriving_steps) {
      post_battle_state = post_battle_results;
      post_battle_steps = 0;
      post_battle_counter = 0;
    }
  }
}

void battle_control::enter_results_screen() {
  pause = 1;
  world().remove_all<bullet_obj>();
  for (std::size_t k = 0; k < card_level.size(); ++k) {
    if (get_card_level(gs_, gs_, gs_, double(k)) == card_level[k]) continue;
    card_leveled_list.push_back(double(k));
    // Its small face is drawn again at the new level.
    if (k < gs_.card_surface.size()) {
      const double s = gs_.card_surface[k];
      if (s >= 0 && world().gfx.surface_exists(int(s))) world().gfx.surface_free(int(s));
      gs_.card_surface[k] = -1;
    }
  }
}

void battle_control::fighter(int i, int j) {
  battle_player* pl = player_at(i, j);
  if (!pl || battle_has_started != 1 || pl->ready != 1 || pl->post_battle == 1) return;
  const std::size_t si = std::size_t(i), sj = std::size_t(j);

  // The end test. Under field control only the points decide, so a fighter
  // at 0 health never wins for its own side.
  const bool reached = tc_enable == 1 ? tc_total[si] >= tc_total_to_win : pl->current_health <= 0;
  if (reached && battle_is_over == 0) {
    bool ends = true;
    // A side of two falls only with both.
    if (places(players[si]) == 2 && tc_enable != 1)
      for (int k = 0; k < 2; ++k)
        if (const battle_player* mate = player_at(i, k); mate && mate->current_health > 0) ends = false;
    if (ends) {
      battle_is_over = 1;
      post_battle_state = post_battle_headline;
      winning_side = tc_enable == 1 ? i : 1 - i;
      if (applyed_result == 0) {
        applyed_result = 1;
        apply_battle_resault(gs_, world(), *this, match_type, match_id, winning_side == my_players_side);
      }
    }
  }

  // Energy; the peer's mirror takes its values from the peer.
  if (pause == 0 && battle_is_over == 0 && !dynamic_cast<p2*>(pl)) {
    if (pl->current_health <= 0) pl->current_energy = 0;
    const double spd = pl->mon_spd;
    pl->current_energy += 0.0055 + std::pow(spd, 0.3) * 0.003 + std::pow(spd, 0.42) * 0.0016;
    if (pl->mon_max_energy > 0) pl->current_energy = clamp_to(pl->current_energy, 0, pl->mon_max_energy);
    if (pl->mon_max_health > 0) pl->current_health = clamp_to(pl->current_health, 0, pl->mon_max_health);
  }

  // The health trail waits while the health changes and follows it 60 steps
  // after the last change, starting from the health just before a change
  // that follows a rest.
  const double h = pl->current_health;
  double& last = hp_bar_last[si][sj];
  double& counter = hp_bar_counter[si][sj];
  double& shown = hp_bar_display[si][sj];
  last = std::max(0.0, std::min(last, pl->mon_max_health));
  if (last == h && counter < 60) counter += 1;
  if (counter == 60) {
    shown = shown < h ? std::min(shown + 10, h) : std::max(shown - 10, h);
    if (last != h) {
      counter = 0;
      shown = last;
    }
  }
  if (last != h) counter = 0;
  last = h;

  double& window = player_combo_cooldown[si][sj];
  if (window > 0) {
    window -= 1;
    if (window <= 0) player_combo[si][sj] = 0;
  }
}

void battle_control::forced_swap() {
  if (places(players[0]) != 2 || battle_is_over == 1) return;
  p1* own = world().first<p1>();
  p2* peer = world().first<p2>();
  auto set_front = [&](double pos) {
    for (battle_player* pl : {static_cast<battle_player*>(own), static_cast<battle_player*>(peer)}) {
      if (!pl) continue;
      pl->swap_pos = pos;
      pl->swap_pos_cooldown = 120;
    }
  };
  // The living player stands in front.
  if (const battle_player* front = player_at(0, 0); front && front->current_health <= 0) set_front(1);
  if (const battle_player* back = player_at(0, 1); back && back->current_health <= 0) set_front(0);
}

void battle_control::field_control() {
  if (tc_enable != 1 || pause != 0) return;
  tc_current = {0, 0};
  for (int j = 0; j < lane_count; ++j) {
    double side0 = 0, side1 = 0;
    for (int i = 0; i < tc_grid.width(); ++i) {
      double v = tc_grid.get(i, j);
      // Pressure beyond a full cell leaks away, 1% of the excess a step.
      if (v > 100) v = std::max(100.0, v - (v - 100) * 0.01);
      else if (v < -100) v = std::min(-100.0, v - (v + 100) * 0.01);
      tc_grid.set(i, j, v);
      tc_grid_output.set(i, j, clamp_to(v / 100 * 0.4, -0.8, 0.8));
      if (v > 0) {
        tc_current[0] += std::min(v, 100.0);
        side0 += std::min(v, 100.0);
      } else if (v < 0) {
        tc_current[1] += std::min(-v, 100.0);
        side1 += std::min(-v, 100.0);
      }
    }
    const std::size_t lane = std::size_t(j);
    if (side1 == 0 && side0 > 1850) {
      tc_lane[lane] = tc_lane_side0;
      tc_total[0] += 0.1;
    } else if (side0 == 0 && side1 > 1850) {
      tc_lane[lane] = tc_lane_side1;
      tc_total[1] += 0.1;
    } else {
      tc_lane[lane] = tc_lane_contested;
    }
  }
  if (gs_.boIsMaster == 1) {
    // Three full lanes (6000) give a side at most 0.1 point a step.
    tc_total[0] += tc_current[0] / 6000 * 0.1;
    tc_total[1] += tc_current[1] / 6000 * 0.1;
  } else if (in_lan_game(gs_)) {
    // The host decides the points; its player carries them to this device.
    if (const p2* host = world().first<p2>()) tc_total = host->tc_total;
  }
}

battle_control* running_master(const GameState& gs, const rt::World& w) {
  return w.find<battle_control>(instance_ref(gs.battle_controller));
}

void end_battle_without_peer(GameState& gs, rt::World& w, const std::string& message) {
  gs.battle_state = battle_state_start;
  gs.battle_controller = 0;
  gs.menu_state = menu_lan;
  gs.boIsingame = 0;
  if (p1* own = w.first<p1>()) own->ready = 0;
  if (!message.empty()) {
    open_dialog_screen(gs, dialog_message, gs.dialog_screen_map);
    gs.dialog_screen_map.set(dialog_key::message, message);
  }
  w.remove_all<pAI>();
  w.remove_all<bullet_obj>();
  w.remove_all<battle_control>();
}

}  // namespace vpet
