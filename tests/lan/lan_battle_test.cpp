// Whole LAN battles: two games in one process, each frame of the host then
// one of the client, the game's own frames running the synchronisation,
// the battle and its routing; a bot on each device plays its `p1` through
// the play routine (a client's plays travel to the host as events). A
// versus battle and a co-op battle against the AI, from their creation to
// their results, and a gift each way, on the in-memory network and over
// 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan_fixture.h"
#include "state/fields_statistics.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "support/battle_harness.h"

namespace vpet {
namespace {

using lantest::LanDevice;
using lantest::pump_until;

constexpr const char* host_ip = "127.0.0.2";
constexpr const char* client_ip = "127.0.0.3";
// Frames a battle may take, both devices together; a typical one takes a few thousand.
constexpr long frame_cap = 40000;

// What one device saw of a battle.
struct Seen {
  int results_applied = 0;  // the player entered its post-battle state
  int winner = -1;
  std::array<std::array<double, player_stat_columns>, player_stat_rows> stats{};
  // The host's id of every projectile that ended, and the frame each that
  // ended while the battle ran ended in.
  std::set<double> ended;
  std::map<double, long> ended_at;
  bool torn_down = false;
  long cards = 0;
};

class Side {
 public:
  Side(LanDevice& d, std::int64_t seed) : d_(d), bot_(setup(seed)) {}
  static BattleSetup setup(std::int64_t seed) {
    BattleSetup s;
    s.seed = seed;
    s.stage = 4;
    return s;
  }

  LanDevice& d_;
  BattleBot bot_;
  HarnessPlayer record_;
  Seen seen_;
  double post_battle_ = 0;
  std::int64_t master_ = 0;
  std::set<double> alive_;  // the host's id of each projectile alive

  // The host's id of a projectile here: its own on the host, the one its copy stands for on the client.
  double host_id(const bullet_obj& b) {
    if (d_.c().Server >= 0) return double(b.id());
    const SyncTables* t = find_sync_tables(d_.c(), b.id());
    return t ? t->Server_inst_id : -1;
  }

  void before_frame() { bot_.step(d_.c(), d_.w(), record_); }

  void after_frame(long frame) {
    GameState& gs = d_.c();
    rt::World& w = d_.w();
    if (p1* own = w.first<p1>()) {
      if (own->post_battle == 1 && post_battle_ == 0) ++seen_.results_applied;
      post_battle_ = own->post_battle;
    }
    battle_control* m = running_master(gs, w);
    if (m && master_ == 0 && m->linked == 1) master_ = m->id();
    if (master_ != 0 && !w.exists(master_)) seen_.torn_down = true;
    if (m && m->id() == master_) {
      seen_.stats = m->player_stats;
      if (m->battle_is_over == 1) seen_.winner = int(m->winning_side);
      // The results screen's continue, as its button does.
      if (m->post_battle_state == post_battle_results && gs.battle_state == battle_state_results)
        gs.battle_state = battle_state_leave;
    }
    std::set<double> alive;
    w.for_each<bullet_obj>([&](const bullet_obj& b) { alive.insert(host_id(b)); });
    const bool fighting = m && m->battle_is_over == 0;
    for (double id : alive_)
      if (!alive.count(id)) {
        seen_.ended.insert(id);
        // The results remove what is left, on each device when it sees the end.
        if (fighting) seen_.ended_at[id] = frame;
      }
    alive_ = alive;
    seen_.cards = long(record_.cards.size());
  }
};

struct Pair {
  LanDevice& host;
  LanDevice& client;
  bool real_sockets;
  Side h{host, 11}, k{client, 23};

  void connect() {
    host.c().Port = 0;
    start_server(host.c(), host.w());
    ASSERT_GE(host.c().Server, 0);
    client.c().Port = hosted_port(host.c(), host.w());
    start_client(client.c(), client.w(), real_sockets ? "127.0.0.1" : host_ip);
    ASSERT_TRUE(pump_until(
        {&host, &client},
        [&] {
          return client.c().Client >= 0 && client.peer_player() != 0 && !host.c().lan_connections.empty() &&
                 host.c().lan_connections[0].greeted;
        },
        real_sockets));
    // The client's set-up leaves after its joining delay; then both mirror each other.
    ASSERT_TRUE(run_until([&] {
      const p2* mirror = host.w().first<p2>();
      return mirror && mirror->mon_stat_id == client.c().mon_stat_id && client.w().first<p2>();
    }, 400));
  }

  void frame(long n) {
    h.before_frame();
    host.w().run_frame();
    h.after_frame(n);
    if (real_sockets) std::this_thread::sleep_for(std::chrono::microseconds(200));
    k.before_frame();
    client.w().run_frame();
    k.after_frame(n);
  }

  template <class Done>
  bool run_until(Done done, long cap) {
    for (long n = 0; n < cap; ++n) {
      frame(n);
      if (done()) return true;
    }
    return false;
  }

  bool both_torn_down() { return h.seen_.torn_down && k.seen_.torn_down; }
};

void prepare(LanDevice& d, std::int64_t seed) {
  prepare_battle_monster(d.c(), d.w().rng, Side::setup(seed));
}

void expect_same_fates(const Seen& host, const Seen& client) {
  EXPECT_EQ(host.winner, client.winner);
  // Clashes won, their energy, damage and healing, counted on each device for every fighter.
  for (int r = 0; r < player_stat_rows; ++r)
    for (int col : {player_stat_damage_dealt, player_stat_damage_taken, player_stat_healing_done,
                    player_stat_healing_received, player_stat_clashes, player_stat_clash_energy})
      EXPECT_DOUBLE_EQ(host.stats[r][col], client.stats[r][col]) << "row " << r << " column " << col;
  // Every projectile of the host had its copy, and each ended in the same
  // frame on both devices (clashes, dodges, hits and ends alike).
  EXPECT_EQ(host.ended, client.ended);
  EXPECT_EQ(host.ended_at, client.ended_at);
  EXPECT_FALSE(host.ended_at.empty());
}

void versus(LanDevice& host, LanDevice& client, bool real_sockets) {
  prepare(host, 11);
  prepare(client, 23);
  Pair p{host, client, real_sockets};
  p.connect();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // Both players chose the versus battle (the LAN menu's challenge, accepted).
  for (LanDevice* d : {&host, &client}) {
    d->c().menu_state = menu_lan_battle;
    d->c().battle_state = battle_state_start;
  }
  ASSERT_TRUE(p.run_until([&] { return p.both_torn_down(); }, frame_cap));
  EXPECT_EQ(p.h.seen_.results_applied, 1);
  EXPECT_EQ(p.k.seen_.results_applied, 1);
  EXPECT_NE(p.h.seen_.winner, -1);
  EXPECT_GT(p.h.seen_.cards, 0);
  EXPECT_GT(p.k.seen_.cards, 0);
  if (!real_sockets) expect_same_fates(p.h.seen_, p.k.seen_);
  else EXPECT_EQ(p.h.seen_.winner, p.k.seen_.winner);
  EXPECT_EQ(host.c().menu_state, menu_lan);
  EXPECT_EQ(client.c().menu_state, menu_lan);
}

void coop(LanDevice& host, LanDevice& client, bool real_sockets) {
  prepare(host, 5);
  prepare(client, 6);
  Pair p{host, client, real_sockets};
  p.connect();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The host starts an AI battle; the client joins it from its LAN menu once it arrived.
  create_AI_battle(host.c(), host.w(), 0, 1, false, match_free_battle, true);
  host.c().menu_state = menu_battle_running;
  host.c().battle_state = battle_state_start;
  ASSERT_TRUE(p.run_until([&] { return client.w().first<pAI>() && running_master(client.c(), client.w()); }, 200));
  ASSERT_TRUE(join_AI_battle(client.c(), client.w()));
  client.c().menu_state = menu_battle_running;
  client.c().battle_state = battle_state_start;
  ASSERT_TRUE(p.run_until([&] { return p.both_torn_down(); }, frame_cap));
  EXPECT_EQ(p.h.seen_.results_applied, 1);
  EXPECT_EQ(p.k.seen_.results_applied, 1);
  EXPECT_NE(p.h.seen_.winner, -1);
  EXPECT_GT(p.k.seen_.cards, 0);
  if (!real_sockets) expect_same_fates(p.h.seen_, p.k.seen_);
  else EXPECT_EQ(p.h.seen_.winner, p.k.seen_.winner);
  EXPECT_EQ(host.w().count<pAI>(), 0);
  EXPECT_EQ(client.w().count<pAI>(), 0);
}

// The give tab's gift: the stock drops by the amount and `FoodGiven` counts it; the trigger waits for the sync.
void give(LanDevice& d, double food, double amount) {
  GameState& gs = d.c();
  p1* own = d.w().first<p1>();
  ASSERT_NE(own, nullptr);
  gs.food_amount[std::size_t(food)] -= amount;
  gs.statistics_global[FoodGiven] += amount;
  own->give_food_trigger = 1;
  own->give_food_id = food;
  own->give_food_amount = amount;
}

void gifts(LanDevice& host, LanDevice& client, bool real_sockets) {
  Pair p{host, client, real_sockets};
  p.connect();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  for (LanDevice* d : {&host, &client}) std::fill(d->c().food_amount.begin(), d->c().food_amount.end(), 20);
  give(host, 3, 7);
  give(client, 9, 10);
  ASSERT_TRUE(p.run_until([&] { return host.c().food_amount[9] == 30 && client.c().food_amount[3] == 27; }, 400));
  p.run_until([] { return false; }, 20);
  EXPECT_EQ(host.c().food_amount[3], 13);
  EXPECT_EQ(host.c().food_amount[9], 30);
  EXPECT_EQ(client.c().food_amount[9], 10);
  EXPECT_EQ(client.c().food_amount[3], 27);
  EXPECT_EQ(host.w().first<p1>()->give_food_trigger, 0);
  EXPECT_EQ(client.w().first<p1>()->give_food_trigger, 0);
}

TEST(LanBattle, AVersusBattleOnTheMemoryNetworkEndsAlikeOnBothDevices) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  versus(host, client, false);
}

TEST(LanBattle, ACoopBattleOnTheMemoryNetworkEndsAlikeOnBothDevices) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  coop(host, client, false);
}

TEST(LanBattle, AGiftEachWayOnTheMemoryNetwork) {
  MemoryLan lan;
  LanDevice host(lan, host_ip), client(lan, client_ip);
  gifts(host, client, false);
}

TEST(LanBattle, AVersusBattleOverLoopback) {
  LanDevice host(LanDevice::Loopback{}), client(LanDevice::Loopback{});
  versus(host, client, true);
}

TEST(LanBattle, ACoopBattleOverLoopback) {
  LanDevice host(LanDevice::Loopback{}), client(LanDevice::Loopback{});
  coop(host, client, true);
}

TEST(LanBattle, AGiftEachWayOverLoopback) {
  LanDevice host(LanDevice::Loopback{}), client(LanDevice::Loopback{});
  gifts(host, client, true);
}

}  // namespace
}  // namespace vpet
