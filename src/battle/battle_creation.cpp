/*
 * Builds card battles on the host or a lone device, and seats a LAN client in a battle that its
 * peer has made. The create functions make a master, seat the fighters by writing instance ids
 * into its table, and then mark the local player ready and the battle linked. In a LAN game the
 * finished master is announced last, since its set-up values are copied at that moment. The join
 * functions make no fighters: they take the running master and seat the local player, the peer's
 * mirror and, against an AI, the AI copy from the client's point of view.
 */
#include "battle/battle_creation.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "battle/battle_values.h"
#include "battle/field_bonus.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "pet/daily.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

battle_control& make_master(GameState& gs, rt::World& w, double match_type) {
  Canvas& view = w.gfx.canvas();
  battle_control& m =
      w.create<battle_control>(view.view_width() / 2.0, view.view_height() / 2.0, battle_control_layer, gs);
  m.match_type = match_type;
  return m;
}

// The local player, reused (its battle part reset) or made.
p1& seat_local_player(GameState& gs, rt::World& w) {
  // An existing p1 is kept, so its id stays the same; the reset also refills its stats and deck
  // from the current monster.
  if (p1* own = w.first<p1>()) {
    reset_player(*own, gs);
    return *own;
  }
  return w.create<p1>(0, 0, battle_control_layer, gs);
}

// The table entry and the fighter's own side and position are written together, because they must
// name the same place.
void seat(battle_control& m, battle_player& p, int side, int position) {
  m.player_ids[std::size_t(side)][std::size_t(position)] = double(p.id());
  p.side = side;
  p.position = position;
}

// The fighters of an AI battle: the local player at (0, 0), a new AI at
// (1, 0) and, in a LAN game, the peer's mirror at (0, 1).
pAI& seat_AI_battle(GameState& gs, rt::World& w, battle_control& m) {
  // The count for side 0 is 2 in a LAN game even when no p2 is found; the place (0, 1) then stays
  // 0, which means empty.
  m.players = in_lan_game(gs) ? std::array<double, 2>{2, 1} : std::array<double, 2>{1, 1};
  p1& own = seat_local_player(gs, w);
  m.player_ids[0][0] = double(own.id());
  own.position = 0;
  pAI& ai = w.create<pAI>(0, 0, battle_control_layer, gs);
  m.player_ids[1][0] = double(ai.id());
  if (in_lan_game(gs))
    if (p2* peer = w.first<p2>()) seat(m, *peer, 0, 1);
  own.master_id = double(m.id());
  ai.master_id = double(m.id());
  give_battle_stats(gs, own);
  // Set after seat_local_player, whose reset puts the slots back to 0. Stage 4, for example, gives
  // 3 slots.
  own.avalible_slots = gs.mon_evo - 1;
  own.side = 0;
  ai.side = 1;
  return ai;
}

// The init pass copies the master's fields as they are now, so the kind, match id, rewards and
// arena must be set before this call.
void announce(GameState& gs, battle_control& m) {
  sync_object_data(gs, m, sync_mode_init);
  m.dont_sync_instance_destroy = 1;
}

// Both belong to this battle: the teardown removes the linked AI, and a LAN
// clear-battle notice spares linked objects.
void mark_ready(rt::World& w, battle_control& m, pAI& ai) {
  if (p1* own = w.first<p1>()) own->ready = 1;
  m.linked = 1;
  ai.linked = 1;
}

// Removes every master but the running one, which a client's join takes.
battle_control* take_running_master(GameState& gs, rt::World& w) {
  // The id is read before the removal so that the running master can be told from the others. The
  // result is nullptr when none is running, and the joins then give up.
  const std::int64_t running = instance_ref(gs.battle_controller);
  w.remove_if<battle_control>([running](battle_control& m) { return m.id() != running; });
  return running_master(gs, w);
}

}  // namespace

// The species must be settled before the arena is chosen, because the arena is drawn from that
// species' elements. With `announce_now` false in a LAN game, the battle is made but not yet
// registered for synchronisation.
battle_control& create_AI_battle(GameState& gs, rt::World& w, double opponent, double difficulty, bool use_arena,
                                 double match_type, bool announce_now) {
  battle_control& m = make_master(gs, w, match_type);
  pAI& ai = seat_AI_battle(gs, w, m);
  ai.mon_stat_id = opponent > 0 ? opponent : get_random_monster_id(gs, w.rng, gs.mon_evo, gs.mon_stat_gen);
  // A LAN game puts two fighters against one AI, so a difficulty of 2 becomes 3.6.
  ai.dif = in_lan_game(gs) ? difficulty * 1.8 : difficulty;
  if (use_arena) m.field_wallpaper = get_field_for_monster(gs, w.rng, ai.mon_stat_id);
  if (match_type == match_field_control) {
    m.tc_enable = 1;
    m.match_id = gs.world_map_stage;
  }
  mark_ready(w, m, ai);
  if (in_lan_game(gs) && announce_now) announce(gs, m);
  return m;
}

// The opponent and rewards are read before the master is made, then copied into it. Each read
// passes the default set above as its fallback, so rewards that a branch does not read stay at 0
// or -1.
battle_control& create_AI_battle_from_map(GameState& gs, rt::World& w, const rt::Map& map, const MapOpponent& from,
                                          bool last, double match_type, double match_id) {
  const Period p = from.period;
  double mon_id = 0, gen = 0, difficulty = 1, reward_xp = 0;
  double reward_money = 0, reward_food0 = -1, reward_food1 = -1, reward_card0 = -1, reward_medal = -1;
  if (from.tournament) {
    mon_id = read_entry(map, entrant_key(p, from.index, from.entrant, EntrantField::mon_id), mon_id);
    gen = read_entry(map, entrant_key(p, from.index, from.entrant, EntrantField::gen), gen);
    difficulty = read_entry(map, entrant_key(p, from.index, from.entrant, EntrantField::difficulty), difficulty);
    reward_xp = read_entry(map, entrant_key(p, from.index, from.entrant, EntrantField::reward_xp), reward_xp);
    // Only the final pays the tournament's own rewards.
    if (last) {
      reward_money = read_entry(map, tournament_key(p, from.index, TournamentField::reward_money), reward_money);
      reward_medal = read_entry(map, tournament_key(p, from.index, TournamentField::medal), reward_medal);
      reward_card0 = read_entry(map, tournament_key(p, from.index, TournamentField::reward_card0), reward_card0);
      // The final adds to the round's experience instead of replacing it: 50 for the entrant and
      // 200 for the tournament pay 250.
      reward_xp += read_entry(map, tournament_key(p, from.index, TournamentField::reward_xp), 0);
    }
  } else {
    mon_id = read_entry(map, title_match_key(p, from.index, TitleMatchField::mon_id), mon_id);
    gen = read_entry(map, title_match_key(p, from.index, TitleMatchField::gen), gen);
    difficulty = read_entry(map, title_match_key(p, from.index, TitleMatchField::difficulty), difficulty);
    reward_xp = read_entry(map, title_match_key(p, from.index, TitleMatchField::reward_xp), reward_xp);
    reward_money = read_entry(map, title_match_key(p, from.index, TitleMatchField::reward_money), reward_money);
    reward_food0 = read_entry(map, title_match_key(p, from.index, TitleMatchField::reward_food0), reward_food0);
    reward_food1 = read_entry(map, title_match_key(p, from.index, TitleMatchField::reward_food1), reward_food1);
  }

  // The rewards go in before the announcement at the end, which sends them to the client with the
  // set-up.
  battle_control& m = make_master(gs, w, match_type);
  m.reward_money = reward_money;
  m.reward_xp = reward_xp;
  m.reward_food0 = reward_food0;
  m.reward_food1 = reward_food1;
  m.reward_card0 = reward_card0;
  m.reward_medal = reward_medal;
  m.match_id = match_id;
  pAI& ai = seat_AI_battle(gs, w, m);
  ai.mon_stat_id = mon_id;
  ai.dif = in_lan_game(gs) ? difficulty * 1.8 : difficulty;
  ai.mon_stat_gen = gen;

  bool arena = false;
  if (from.tournament) {
    // Only a weekly final carries a medal of 2 or 3.
    arena = reward_medal >= 2;
  } else {
    // A species that is not in the catalogue gives a null row, and the battle then has no arena.
    const MonRow* species = find_monster(gs, mon_id);
    arena = species && species->evo_stage >= evo_mega;
  }
  if (arena) m.field_wallpaper = get_field_for_monster(gs, w.rng, mon_id);

  mark_ready(w, m, ai);
  if (in_lan_game(gs)) announce(gs, m);
  return m;
}

// Both sides count one fighter even in a LAN game, which also keeps the co-op swap button hidden.
battle_control& create_pvp_battle(GameState& gs, rt::World& w) {
  battle_control& m = make_master(gs, w, match_lan_versus);
  m.players = {1, 1};
  p1& own = seat_local_player(gs, w);
  m.player_ids[0][0] = double(own.id());
  own.swap_pos = 0;
  own.position = 0;
  // Without the peer (it was lost) the place stays empty and the master ends the battle.
  if (p2* peer = w.first<p2>()) seat(m, *peer, 1, 0);
  own.master_id = double(m.id());
  own.avalible_slots = gs.mon_evo - 1;
  own.side = 0;
  own.ready = 1;
  m.linked = 1;
  if (in_lan_game(gs)) announce(gs, m);
  return m;
}

bool join_AI_battle(GameState& gs, rt::World& w) {
  battle_control* m = take_running_master(gs, w);
  p1* own = w.first<p1>();
  // Tested before the local player is reset, so a failed join leaves it as it was. The surplus
  // masters are already gone by then.
  if (!m || !own) return false;
  reset_player(*own, gs);
  // The host fills (0, 0) with its own player, so here the local player takes (0, 1) and the
  // mirror takes the first place.
  seat(*m, *own, 0, 1);
  own->avalible_slots = gs.mon_evo - 1;
  own->master_id = double(m->id());
  if (p2* host = w.first<p2>()) seat(*m, *host, 0, 0);
  // The AI copy the host's set-up message made last.
  pAI* ai = nullptr;
  w.for_each<pAI>([&ai](pAI& a) { ai = &a; });
  if (ai) {
    seat(*m, *ai, 1, 0);
    ai->linked = 1;
  }
  own->ready = 1;
  m->linked = 1;
  return true;
}

bool join_pvp_battle(GameState& gs, rt::World& w) {
  battle_control* m = take_running_master(gs, w);
  p1* own = w.first<p1>();
  if (!m || !own) return false;
  reset_player(*own, gs);
  seat(*m, *own, 1, 0);
  own->avalible_slots = gs.mon_evo - 1;
  own->master_id = double(m->id());
  // The client fights on side 1 here, unlike in the co-op join, where it shares side 0 with the
  // host.
  m->my_players_side = 1;
  if (p2* host = w.first<p2>()) seat(*m, *host, 0, 0);
  own->ready = 1;
  m->linked = 1;
  return true;
}

double get_field_for_monster(const Catalogues& cat, rt::Random& rng, double species) {
  const MonRow* m = find_monster(cat, species);
  if (!m) return -1;
  std::vector<std::pair<double, double>> candidates;  // wallpaper, running total
  double total = 0;
  for (std::size_t id = 0; id < cat.wallpaper.size(); ++id) {
    const double affinity = element_affinity(cat.wallpaper[id], m->element_primary, m->element_secondary);
    // Written as a negated test so that an affinity that is not a number is skipped too and cannot
    // spoil the total.
    if (!(affinity > 0)) continue;
    total += affinity;
    candidates.emplace_back(double(id), total);
  }
  if (candidates.empty()) return -1;
  if (candidates.size() == 1) return candidates[0].first;
  const double r = rng.random(total);
  // Affinities 2 and 3 give running totals 2 and 5: a draw of 1.5 takes the first wallpaper, while
  // 2 or more takes the second, since the test is strict.
  for (const auto& [id, running] : candidates)
    if (running > r) return id;
  // Reached only when the draw exceeds or equals every running total, so a rounding edge still
  // yields an arena.
  return candidates.back().first;
}

}  // namespace vpet
