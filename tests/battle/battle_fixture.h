#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "support/started_game.h"

namespace vpet::test {

// A started game saving into memory, with a current monster fit for a
// battle (stage 4, its stats, a full deck 1 of cards 10..25) and helpers to
// make the battle's objects and to play a LAN host or client.
class BattleTest : public ::testing::Test {
 public:
  explicit BattleTest(GameSetup setup = GameSetup::in_memory()) : g(setup) {
    GameState& gs = c();
    gs.mon_stat_id = first_species_of_stage(4);
    gs.mon_evo = 4;
    gs.mon_stat_gen = 2;
    gs.mon_atk = 120;
    gs.mon_def = 80;
    gs.mon_spd = 100;
    gs.mon_max_health = 300;
    gs.mon_stat_health = 250;
    gs.mon_max_energy = 200;
    gs.mon_class1 = 1;
    gs.mon_class2 = 3;
    gs.mon_sel_deck = 1;
    for (std::size_t k = 0; k < 16; ++k) gs.deck[1][k] = double(10 + k);
    // What the LAN status step says while no LAN game is on.
    be_alone();
  }

  control& c() { return g.c(); }
  rt::World& w() { return g.w(); }

  // The first species of `stage` in catalogue order (-1 when none).
  double first_species_of_stage(double stage) {
    for (std::size_t id = 0; id < c().mon.size(); ++id)
      if (c().mon[id].evo_stage == stage) return double(id);
    return -1;
  }

  p1& make_p1() { return w().create<p1>(0, 0, "battle_control_layer", c()); }
  p2& make_p2() { return w().create<p2>(0, 0, "battle_control_layer", c()); }
  pAI& make_ai() { return w().create<pAI>(0, 0, "battle_control_layer", c()); }
  battle_control& make_master() { return w().create<battle_control>(0, 0, "battle_control_layer", c()); }

  // The LAN flags of a host with its peer connected, or of its client.
  void be_lan_host(double players = 2) {
    c().boIsLANGame = 1, c().boIsServer = 1, c().boIsClient = 0, c().boIsMaster = 1;
    c().number_of_players = players;
  }
  void be_lan_client(double players = 2) {
    c().boIsLANGame = 1, c().boIsServer = 0, c().boIsClient = 1, c().boIsMaster = 0;
    c().number_of_players = players;
  }
  void be_alone() {
    c().boIsLANGame = 0, c().boIsServer = 0, c().boIsClient = 0, c().boIsMaster = 1;
    c().number_of_players = 0;
  }

  // The next irandom(n) draws answer ks in turn; random(r) draws answer f x r.
  void script_irandom(double n, const std::vector<std::uint64_t>& ks) { g.script_irandom(n, ks); }
  void script_random(const std::vector<double>& fs) {
    std::vector<std::uint64_t> raw;
    for (double f : fs) raw.push_back(rt::Random::raw_for_random(f));
    w().rng.script(raw);
  }

  // The instances that have a synchronisation record (made when they
  // registered with sync_object_data), in id order; and forgetting them.
  std::vector<std::int64_t> synced() {
    std::vector<std::int64_t> ids;
    for (const auto& entry : c().sync_records) ids.push_back(entry.first);
    return ids;
  }
  bool synced(const rt::Object& o) { return c().sync_records.count(o.id()) == 1; }
  void forget_synced() { c().sync_records.clear(); }

  StartedGame g;
};

}  // namespace vpet::test
