// The synchronisation of the battle objects between a host and a client
// on the in-memory network: the tables travel field by field, every
// received table is checked whole, the schedule sends what it must when it
// must, and the four events do what they do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan/packets.h"
#include "lan_fixture.h"
#include "state/dialog_requests.h"
#include "state/fields_statistics.h"
#include "state/item_grants.h"
#include "state/game_state.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using lantest::LanDevice;
using lantest::pump_rounds;
using lantest::pump_until;

constexpr const char* host_ip = "127.0.0.2";
constexpr const char* client_ip = "127.0.0.3";
// NaN compares false with every bound, so a check written as "below the minimum or above the
// maximum" lets it through. That is why the table of refused values tries it separately from the
// infinities.
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The commands of the packets a device received on a connection, in order.
std::vector<std::string> packets_seen(const std::vector<NetEvent>& events) {
  // Each packet becomes a short line built from byte 0 (the command), byte 9 (the object kind)
  // and, for an event, byte 10 (the event id), as in "cmd 14 kind 2 event 2". Anything that is not
  // data, or is shorter than a header, is skipped before those bytes are read.
  std::vector<std::string> out;
  for (const NetEvent& e : events)
    if (e.type == NetEventType::data && e.buffer.size() >= packet_header_size) {
      // Going through uint8_t keeps a byte of 128 or more from printing as a negative number when
      // the buffer holds signed chars.
      std::string line = "cmd " + std::to_string(int(std::uint8_t(e.buffer[0]))) + " kind " +
                         std::to_string(int(std::uint8_t(e.buffer[9])));
      if (std::uint8_t(e.buffer[0]) == cmd_event) line += " event " + std::to_string(int(std::uint8_t(e.buffer[10])));
      out.push_back(line);
    }
  return out;
}

class Sync : public ::testing::Test {
 protected:
  // The host starts on port 0, so the client has to ask for the port really in use. Joining takes
  // several exchanges, so the pump runs until both ends agree: the client has its connection and
  // its peer player, and the host has greeted the connection. A fatal failure here keeps the test
  // body from running on a half-joined pair.
  void SetUp() override {
    host.c().Port = 0;
    start_server(host.c(), host.w());
    ASSERT_GE(host.c().Server, 0);
    client.c().Port = hosted_port(host.c(), host.w());
    start_client(client.c(), client.w(), host_ip);
    ASSERT_TRUE(pump_until({&host, &client}, [&] {
      return client.c().Client >= 0 && client.peer_player() != 0 && !host.c().lan_connections.empty() &&
             host.c().lan_connections[0].greeted;
    }));
    // The traffic of the joining is forgotten, so a test that lists packets finds only those it
    // caused itself.
    host.seen.clear();
    client.seen.clear();
  }

  // Runs the synchronisation step of a device and lets the other hear it.
  void host_sync() {
    // One call is one step of the schedule. Pumping delivers packets but runs no step, which is
    // what lets the tests count steps exactly.
    host.sync();
    pump_rounds({&client, &host}, 2);
  }
  void client_sync() {
    client.sync();
    pump_rounds({&host, &client}, 2);
  }
  // The client's set-up reaches the host: 21 synchronisation steps after joining.
  void client_set_up() {
    for (int i = 0; i < 21; ++i) client_sync();
  }

  // On each device p1 is its own player and p2 the mirror of the other one, so host_player() is
  // seen on the client as client_mirror(). The results are dereferenced unchecked and hold only
  // while the pair is joined.
  p1& host_player() { return *host.w().first<p1>(); }
  p1& client_player() { return *client.w().first<p1>(); }
  p2& host_mirror() { return *host.w().first<p2>(); }
  p2& client_mirror() { return *client.w().first<p2>(); }

  // Registers an object made on the host, as its maker does.
  template <class T>
  void announce(T& o) {
    // The set-up table leaves inside this call, since no step of the host runs before the copy is
    // looked up. Field values must therefore be in place before announcing; what is assigned later
    // is not in that table.
    sync_object_data(host.c(), o, sync_mode_init);
    o.dont_sync_instance_destroy = 1;
    pump_rounds({&client, &host}, 2);
  }

  // A free battle's master made on the host and announced.
  battle_control& host_master() {
    // A battle of one against one. Tests that announce a projectile or an AI call this first,
    // because the client makes those copies only as part of a running battle.
    battle_control& m = host.w().create<battle_control>(0, 0, battle_control_layer, host.c());
    m.match_type = match_free_battle;
    m.players = {1, 1};
    announce(m);
    return m;
  }

  // The client's copy of the host's instance `id`.
  template <class T>
  T* copy_of(std::int64_t id) {
    // The two devices number their instances separately, so the host's id is translated by
    // find_copy before the lookup. The result can be null, and callers assert on it before use.
    return client.w().find<T>(find_copy(client.c(), double(id)));
  }

  // This must stay above the two devices: members are built in the order of declaration and
  // destroyed in reverse, so the network exists before the devices that take it and outlives them.
  MemoryLan lan;
  LanDevice host{lan, host_ip};
  LanDevice client{lan, client_ip};
};

// --- round trips ------------------------------------------------------------------------------

TEST_F(Sync, APlayersTablesReachItsMirrorFieldByField) {
  // The fractions used here (12.5, 321.25, 0.25, 33.75 and the like) are exact in a float as well
  // as in a double, so plain equality holds whatever width a field travels in. A value such as 0.3
  // would need the rounding that the projectile test expects.
  p1& own = host_player();
  own.mon_max_energy = 40;
  own.mon_max_health = 500;
  own.current_energy = 12.5, own.current_health = 321.25, own.mon_pos = 0.25, own.mon_direction = -1;
  own.mon_index_plus = 3, own.mon_animation_effect_index = 7, own.lane_selection = {1, 0, 1}, own.swap_pos = 1;
  own.menu_state = 34, own.mon_stat_id = 40, own.mon_atk = 111.5, own.mon_def = 222.25, own.mon_spd = 33.75;
  own.mon_stat_health = 480.5, own.mon_class1 = 5, own.mon_class2 = 6, own.ready = 1, own.post_battle = 1;
  own.tc_total = {12.5, 400}, own.pause_state = 1;
  // A counter of 1 makes the slow table due in the very next step; otherwise it goes out once in
  // 30 steps.
  host.tables(own.id()).slow_sync_counter = 1;
  // The host's own step would copy the pet's pose and stats again; the schedule alone runs here.
  host.c().battle_hooks->sync_object(host.c(), host.w(), own.id(), sync_mode_gather_fast, 0);
  host_sync();
  const p2& m = client_mirror();
  EXPECT_EQ(m.menu_state, 34);
  EXPECT_EQ(m.mon_stat_id, 40);
  EXPECT_EQ(m.mon_atk, 111.5);
  EXPECT_EQ(m.mon_def, 222.25);
  EXPECT_EQ(m.mon_spd, 33.75);
  EXPECT_EQ(m.mon_max_health, 500);
  EXPECT_EQ(m.mon_max_energy, 40);
  EXPECT_EQ(m.mon_stat_health, 480.5);
  EXPECT_EQ(m.mon_class1, 5);
  EXPECT_EQ(m.mon_class2, 6);
  EXPECT_EQ(m.ready, 1);
  EXPECT_EQ(m.post_battle, 1);
  EXPECT_EQ(m.tc_total, (std::array<double, 2>{12.5, 400}));
  EXPECT_EQ(m.pause_state, 1);
  // The fast values came first in the step, within the maxima the mirror held then.
  host_sync();
  // By the second step the slow table has raised the mirror's maxima to 40 and 500, so 12.5 and
  // 321.25 arrive without being cut.
  EXPECT_EQ(m.current_energy, 12.5);
  EXPECT_EQ(m.current_health, 321.25);
  EXPECT_EQ(m.mon_pos, 0.25);
  EXPECT_EQ(m.mon_direction, -1);
  EXPECT_EQ(m.mon_index_plus, 3);
  EXPECT_EQ(m.mon_animation_effect_index, 7);
  EXPECT_EQ(m.lane_selection, (std::array<double, 3>{1, 0, 1}));
  EXPECT_EQ(m.swap_pos, 1);
}

TEST_F(Sync, AClientsSetUpMakesAMirrorWithItsElements) {
  // The elements are written to the game state, to the player and to slots 7 and 8 of the set-up
  // table, so the table that leaves in the 21st step carries 3 and 4 whichever of them it is taken
  // from.
  client.c().mon_class1 = 3, client.c().mon_class2 = 4;
  client_player().mon_class1 = 3, client_player().mon_class2 = 4;
  client.tables(client_player().id()).setup_sync_data[7] = 3;
  client.tables(client_player().id()).setup_sync_data[8] = 4;
  client_set_up();
  EXPECT_EQ(host_mirror().mon_class1, 3);
  EXPECT_EQ(host_mirror().mon_class2, 4);
  EXPECT_EQ(host_mirror().mon_stat_id, client_player().mon_stat_id);
}

TEST_F(Sync, AMastersSetUpMakesItsCopy) {
  // The two cards test both ends of the encoding: 150 does not fit a signed byte and -1 does not
  // survive an unsigned one, yet both must come back unchanged.
  for (double card : {150.0, -1.0}) {
    battle_control& m = host.w().create<battle_control>(0, 0, battle_control_layer, host.c());
    m.match_type = match_field_control, m.match_id = 3, m.players = {2, 1}, m.reward_money = 1200;
    m.reward_xp = 340, m.reward_food0 = 12, m.reward_food1 = -1, m.reward_card0 = card, m.reward_medal = 2;
    m.field_wallpaper = 7;
    announce(m);
    const battle_control* copy = copy_of<battle_control>(m.id());
    ASSERT_NE(copy, nullptr) << card;
    EXPECT_EQ(copy->match_type, match_field_control);
    EXPECT_EQ(copy->match_id, 3);
    EXPECT_EQ(copy->players, (std::array<double, 2>{2, 1}));
    EXPECT_EQ(copy->reward_money, 1200);
    EXPECT_EQ(copy->reward_xp, 340);
    EXPECT_EQ(copy->reward_food0, 12);
    EXPECT_EQ(copy->reward_food1, -1);
    EXPECT_EQ(copy->reward_card0, card);
    EXPECT_EQ(copy->reward_medal, 2);
    EXPECT_EQ(copy->field_wallpaper, 7);
    // Neither this nor the next field is among the eleven values of the master's table, so the
    // copy gets them while it is being made, not from the host.
    EXPECT_EQ(copy->tc_enable, 1);
    EXPECT_EQ(copy->dont_sync_instance_destroy, 1);
    // Each pass removes its master, so the second card is not announced beside an earlier battle
    // on the host.
    m.remove();
  }
}

TEST_F(Sync, AProjectilesSetUpMakesItsCopyWithNoPreviousLaneAndASplitsSpeed) {
  host_master();
  bullet_obj& b = host.w().create<bullet_obj>(0, 0, bullet_layer, host.c());
  // The values are picked to show rounding and range: 612.4 loses its fraction, 0.55 and 0.3 are
  // not exact in a float, and LAN_random includes both ends of a byte, 0 and 255.
  b.mov_direction = -1, b.field_pos = 612.4, b.side = 0, b.lane = 2, b.bullet_id = 196, b.card_level = 5;
  b.ele_prof_factor = 4, b.energy = 0.55, b.player_master_pos = 1, b.LAN_random = {0, 9, 128, 200, 255};
  b.prev_lane = -1, b.speed_adjustment = 0.3;
  announce(b);
  // The host goes on with what the copy is made of.
  EXPECT_EQ(b.field_pos, 612);
  // Announcing writes the rounded values back into the host's own object. Without that the host
  // would simulate with 0.55 as a double and the client with the nearest float, and the two
  // projectiles would drift apart.
  EXPECT_EQ(b.energy, double(0.55f));
  EXPECT_EQ(b.speed_adjustment, double(0.3f));
  const bullet_obj* copy = copy_of<bullet_obj>(b.id());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->mov_direction, -1);
  EXPECT_EQ(copy->field_pos, 612);
  EXPECT_EQ(copy->side, 0);
  EXPECT_EQ(copy->lane, 2);
  EXPECT_EQ(copy->bullet_id, 196);
  EXPECT_EQ(copy->card_level, 5);
  EXPECT_EQ(copy->ele_prof_factor, 4);
  EXPECT_EQ(copy->energy, b.energy);
  EXPECT_EQ(copy->player_master_pos, 1);
  EXPECT_EQ(copy->LAN_random, (std::array<double, 5>{0, 9, 128, 200, 255}));
  EXPECT_EQ(copy->prev_lane, -1);
  EXPECT_EQ(copy->speed_adjustment, b.speed_adjustment);
  EXPECT_EQ(copy->create_trigger, 1);  // its creation event came with the host's first step
}

TEST_F(Sync, TheAIsStatsAreTheSameOnBothDevices) {
  host_master();
  pAI& ai = host.w().create<pAI>(0, 0, battle_control_layer, host.c());
  // None of these fractions survives the trip: 101.4 becomes 101 and 41.5 becomes 42 on the host
  // too, so both devices compute the battle from the same numbers.
  ai.mon_stat_id = 40, ai.mon_atk = 101.4, ai.mon_def = 88.6, ai.mon_spd = 41.5, ai.mon_max_health = 612.2;
  ai.mon_max_energy = 19.7, ai.mon_class1 = 2, ai.mon_class2 = 0, ai.dif = 1.8, ai.AI_type = 3;
  announce(ai);
  const pAI* copy = copy_of<pAI>(ai.id());
  ASSERT_NE(copy, nullptr);
  for (auto field : {&battle_player::mon_stat_id, &battle_player::mon_atk, &battle_player::mon_def,
                     &battle_player::mon_spd, &battle_player::mon_max_health, &battle_player::mon_max_energy,
                     &battle_player::mon_class1, &battle_player::mon_class2})
    EXPECT_EQ(copy->*field, ai.*field);
  EXPECT_EQ(ai.mon_atk, 101);
  EXPECT_EQ(ai.mon_spd, 42);
  // The difficulty is compared between the devices and not with 1.8, because what matters is that
  // both hold the same value after the trip.
  EXPECT_EQ(copy->dif, ai.dif);
  EXPECT_EQ(copy->AI_type, 3);
  // Current health is not sent in the set-up; the copy starts full, at the rounded maximum.
  EXPECT_EQ(copy->current_health, ai.mon_max_health);
}

// --- the checks of a received table -----------------------------------------------------------

struct CheckCase {
  // Also becomes the name of the generated test, so it has to be unique within the table.
  const char* name;
  int kind;  // what the client receives it as: a new copy of 1, 4, 5, or its mirror (3)
  int command;
  int event_id;
  // The slot of base_table that the case overwrites; all other slots keep their valid values.
  std::size_t index;
  double valid;    // the last value taken
  double refused;  // the first value refused
};

// Gives a table that passes every check as it stands. That must stay so: each case changes a
// single slot, and a refusal can be blamed on that slot only if the others are valid. A new field
// in a packet needs a value here at the same position.
std::vector<double> base_table(int kind, int command, int event_id) {
  switch (kind) {
    // The type in slot 0 is a daily battle, so the match id in slot 1 is bounded by
    // daily_battle_count. The rest must also be valid for type 4, which one case puts in slot 0.
    case object_type_battle_control:
      return {match_daily_battle, 0, 2, 1, 100, 50, 3, -1, 12, -1, -1};
    case object_type_pAI:
      return {40, 100, 90, 50, 600, 20, 2, 0, 1.8, 1};
    case object_type_bullet_obj:
      return {1, 10, 1, 0, 12, 1, 2, 1, 0, 1, 2, 3, 4, 5, 0, 0};
    // A player's tables differ by command: 9 values for the set-up, 10 for the fast table, 15 for
    // the slow one. The slow table repeats the set-up's order one slot later, after the menu
    // state, so the species is slot 0 in one and slot 1 in the other.
    default:
      if (command == cmd_setup) return {40, 100, 90, 50, 600, 20, 600, 1, 2};
      if (command == cmd_fast_sync) return {5, 100, 0.5, 1, 0, 0, 0, 0, 0, 0};
      if (command == cmd_slow_sync) return {12, 40, 100, 90, 50, 600, 20, 600, 1, 2, 1, 0, 0, 0, 0};
      if (event_id == lan_event_give_food) return {3, 5};
      return {12, 1, 2, 2};
  }
}

class Checks : public Sync, public ::testing::WithParamInterface<CheckCase> {
 protected:
  // What the client makes of the table: the instance, or 0 when refused.
  std::int64_t receive(std::vector<double> values) {
    // The values are taken by copy because the table passes a pointer to them. The id is the
    // mirror's for a player's table, which updates an existing instance, and 0 for the kinds that
    // make a new copy.
    const CheckCase& k = GetParam();
    ReceivedTable r{k.kind == object_type_p2 ? client_mirror().id() : 0, k.kind, k.command, k.event_id, &values};
    return apply_received(client.c(), client.w(), r);
  }
  // Counts only the kinds that a table can create. A player's table changes its mirror and must
  // leave this number alone.
  int objects() {
    return client.w().count<battle_control>() + client.w().count<pAI>() + client.w().count<bullet_obj>();
  }
};

TEST_P(Checks, TheLastValidValueIsTakenAndTheFirstInvalidDropsTheWholeTable) {
  const CheckCase& k = GetParam();
  if (k.kind == object_type_bullet_obj || k.kind == object_type_pAI) {
    // A projectile or an AI copy belongs to the running battle.
    host_master();
  }
  // The maxima match the 20 and 600 of the base tables, so the energy and health in them are
  // within range.
  client_mirror().mon_max_energy = 20;
  client_mirror().mon_max_health = 600;
  std::vector<double> good = base_table(k.kind, k.command, k.event_id);
  std::vector<double> bad = good;
  good[k.index] = k.valid;
  bad[k.index] = k.refused;

  // The state is recorded after the master has been announced, and the records are copied by
  // value, so the comparisons below are with what was there before the refused table.
  const int before = objects();
  const std::map<std::int64_t, SyncTables> records = client.c().sync_records;
  // Food 3 is the one in the base gift table, so a gift refused for its amount would show up in
  // this stock.
  const double stock = client.c().food_amount[3];
  LogCapture log;
  // The refused table goes first; after a good one, leftovers of the bad could not be told from
  // accepted values. It must report exactly one log line and leave the objects, the stock and the
  // mirror's kept tables as they were.
  EXPECT_EQ(receive(bad), 0);
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(objects(), before);
  EXPECT_EQ(client.c().food_amount[3], stock);
  EXPECT_EQ(client.c().sync_records.size(), records.size());
  const std::int64_t mirror = client_mirror().id();
  EXPECT_EQ(client.tables(mirror).fast_sync_data, records.at(mirror).fast_sync_data);
  EXPECT_EQ(client.tables(mirror).slow_sync_data, records.at(mirror).slow_sync_data);

  // The good table differs from the bad one only in the slot under test, so its acceptance proves
  // that this slot caused the refusal, and that a refusal does not block later tables.
  EXPECT_NE(receive(good), 0);
  if (k.kind != object_type_p2) {
    EXPECT_EQ(objects(), before + 1);
  }
}

// Values that pick something, such as a species, a card or a lane, are refused outside their
// range: 76 is taken and 77 is not. Plain quantities are refused only when not finite, so an
// attack of 1e9 passes and NaN does not. Finite player values out of range are covered by the
// clamping cases further down.
INSTANTIATE_TEST_SUITE_P(
    Table, Checks,
    ::testing::Values(
        CheckCase{"player_species", object_type_p2, cmd_setup, -1, 0, 76, 77},
        CheckCase{"player_attack_nan", object_type_p2, cmd_setup, -1, 1, 1e9, nan_value},
        CheckCase{"player_health_infinite", object_type_p2, cmd_setup, -1, 6, 0, infinity},
        CheckCase{"player_element", object_type_p2, cmd_setup, -1, 7, 6, 7},
        CheckCase{"player_energy_nan", object_type_p2, cmd_fast_sync, -1, 0, 0, nan_value},
        CheckCase{"player_place_infinite", object_type_p2, cmd_fast_sync, -1, 2, 1, -infinity},
        CheckCase{"player_slow_species", object_type_p2, cmd_slow_sync, -1, 1, 76, 77},
        CheckCase{"player_field_points_nan", object_type_p2, cmd_slow_sync, -1, 12, 500, nan_value},
        CheckCase{"gift_food", object_type_p2, cmd_event, lan_event_give_food, 0, 34, 35},
        CheckCase{"gift_amount_high", object_type_p2, cmd_event, lan_event_give_food, 1, 10, 11},
        CheckCase{"gift_amount_low", object_type_p2, cmd_event, lan_event_give_food, 1, 1, 0},
        CheckCase{"master_kind", object_type_battle_control, cmd_setup, -1, 0, 4, 7},
        CheckCase{"master_match_id", object_type_battle_control, cmd_setup, -1, 1, daily_battle_count - 1, daily_battle_count},
        CheckCase{"master_players", object_type_battle_control, cmd_setup, -1, 2, 1, 0},
        CheckCase{"master_players_of_side_1", object_type_battle_control, cmd_setup, -1, 3, 1, 2},
        CheckCase{"master_food", object_type_battle_control, cmd_setup, -1, 6, 34, 35},
        CheckCase{"master_card", object_type_battle_control, cmd_setup, -1, 8, 196, 197},
        CheckCase{"master_medal", object_type_battle_control, cmd_setup, -1, 9, 3, 4},
        CheckCase{"master_wallpaper", object_type_battle_control, cmd_setup, -1, 10, -1, -2},
        CheckCase{"ai_species", object_type_pAI, cmd_setup, -1, 0, 76, 77},
        CheckCase{"ai_type", object_type_pAI, cmd_setup, -1, 9, 3, 4},
        CheckCase{"ai_difficulty_nan", object_type_pAI, cmd_setup, -1, 8, 0, nan_value},
        CheckCase{"projectile_direction", object_type_bullet_obj, cmd_setup, -1, 0, -1, 0},
        CheckCase{"projectile_lane", object_type_bullet_obj, cmd_setup, -1, 3, 2, 3},
        CheckCase{"projectile_card", object_type_bullet_obj, cmd_setup, -1, 4, 196, 197},
        CheckCase{"projectile_level", object_type_bullet_obj, cmd_setup, -1, 5, 5, 6},
        CheckCase{"projectile_proficiency", object_type_bullet_obj, cmd_setup, -1, 6, 4, 5},
        CheckCase{"projectile_energy_nan", object_type_bullet_obj, cmd_setup, -1, 7, 0.5, nan_value},
        CheckCase{"projectile_position", object_type_bullet_obj, cmd_setup, -1, 8, 1, 2},
        CheckCase{"projectile_previous_lane", object_type_bullet_obj, cmd_setup, -1, 14, 3, 4},
        CheckCase{"projectile_speed_infinite", object_type_bullet_obj, cmd_setup, -1, 15, -2, infinity}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return test::case_name(i.param.name); });

// The table is sent with `sent` in slot `index`; `kept` is what the client's record must then hold
// in that slot.
struct ClampCase {
  const char* name;
  int command;
  std::size_t index;
  double sent, kept;
};

class Clamps : public Sync, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Clamps, AValueThatIndexesNothingIsClampedAndTheRestApplied) {
  const ClampCase& k = GetParam();
  // These are the limits behind the energy and health cases: 20.5 is cut to 20 and 601 to 600.
  client_mirror().mon_max_energy = 20;
  client_mirror().mon_max_health = 600;
  std::vector<double> v = base_table(object_type_p2, k.command, -1);
  v[k.index] = k.sent;
  ReceivedTable r{client_mirror().id(), object_type_p2, k.command, -1, &v};
  ASSERT_NE(apply_received(client.c(), client.w(), r), 0);
  const SyncTables& t = client.tables(client_mirror().id());
  const std::vector<double>& kept = k.command == cmd_fast_sync ? t.fast_sync_data : t.slow_sync_data;
  // The whole kept table is compared, not just the slot, so a clamp that disturbs a neighbouring
  // value fails too.
  std::vector<double> expected = base_table(object_type_p2, k.command, -1);
  expected[k.index] = k.kept;
  EXPECT_EQ(kept, expected);
}

// Not every slot goes to its nearest bound. A direction becomes its sign, with 0 counted as 1, so
// it is never 0; an emote of 29 falls back to 0 and not to 28; a flag of 7 or 255 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Clamps,
    ::testing::Values(ClampCase{"energy_below", cmd_fast_sync, 0, -1, 0},
                      ClampCase{"energy_above_its_maximum", cmd_fast_sync, 0, 20.5, 20},
                      ClampCase{"health_below", cmd_fast_sync, 1, -3, 0},
                      ClampCase{"health_above_its_maximum", cmd_fast_sync, 1, 601, 600},
                      ClampCase{"place_below", cmd_fast_sync, 2, -0.25, 0},
                      ClampCase{"place_above", cmd_fast_sync, 2, 1.25, 1},
                      ClampCase{"direction_zero", cmd_fast_sync, 3, 0, 1},
                      ClampCase{"direction_below", cmd_fast_sync, 3, -5, -1},
                      ClampCase{"pose_above", cmd_fast_sync, 4, 5, 4},
                      ClampCase{"emote_last", cmd_fast_sync, 5, 28, 28},
                      ClampCase{"emote_outside_its_sheet", cmd_fast_sync, 5, 29, 0},
                      ClampCase{"lane_flag", cmd_fast_sync, 8, 1, 1},
                      ClampCase{"health_of_the_pet_above", cmd_slow_sync, 7, 700, 600},
                      ClampCase{"stat_below", cmd_slow_sync, 2, -1, 0},
                      ClampCase{"post_battle_flag", cmd_slow_sync, 11, 7, 1},
                      ClampCase{"field_points_above", cmd_slow_sync, 13, 501, 500},
                      ClampCase{"field_points_below", cmd_slow_sync, 12, -1, 0},
                      ClampCase{"pause_flag", cmd_slow_sync, 14, 255, 1}),
    [](const ::testing::TestParamInfo<ClampCase>& i) { return test::case_name(i.param.name); });

// --- the schedule -----------------------------------------------------------------------------

TEST_F(Sync, AJoiningClientSendsOnlyEventsForTwentyStepsItsSetUpInThe21stThenFastAndSlow) {
  // Each packet is noted with the step that produced it, so the expected list fixes both the order
  // and the timing.
  std::vector<std::string> heard;
  for (int step = 1; step <= 52; ++step) {
    // The swap is asked in step 5, inside the waiting time, to show that events do not wait for
    // the set-up.
    if (step == 5) client_player().swap_pos_trigger = 1;
    host.seen.clear();
    client_sync();
    for (const std::string& p : packets_seen(host.seen)) heard.push_back(std::to_string(step) + ": " + p);
  }
  std::vector<std::string> expected = {"5: cmd 14 kind 2 event 2", "21: cmd 12 kind 2"};
  // From step 22 a fast table leaves in each step. The slow one joins it in steps 22 and 52, which
  // is a period of 30, and comes after the fast one.
  for (int step = 22; step <= 52; ++step) {
    expected.push_back(std::to_string(step) + ": cmd 10 kind 2");
    if (step == 22 || step == 52) expected.push_back(std::to_string(step) + ": cmd 11 kind 2");
  }
  EXPECT_EQ(heard, expected);
}

// The limit is exclusive: at exactly 5.0 seconds of silence the mirror stays, and 0.01 later it
// goes. Only host.sync() runs, with no pumping, so no packet is delivered that could count as a
// sign of life.
TEST_F(Sync, AHostDropsAMirrorSilentForMoreThanFiveSeconds) {
  const std::int64_t mirror = host_mirror().id();
  host.tables(mirror).last_recieved = host.clock().monotonic();
  host.clock().advance_seconds(5.0);
  // Makes the slow table due again now; the step before has used up the counter.
  host.tables(mirror).slow_sync_counter = 1;
  host.sync();
  EXPECT_TRUE(host.w().exists(mirror));
  host.clock().advance_seconds(0.01);
  host.tables(mirror).slow_sync_counter = 1;
  host.sync();
  EXPECT_FALSE(host.w().exists(mirror));
}

TEST_F(Sync, AnInstanceRemovedMidListLetsTheNextOneBeSentInTheSameStep) {
  host_master();
  pAI& first = host.w().create<pAI>(0, 0, battle_control_layer, host.c());
  first.mon_stat_id = 40;
  announce(first);
  pAI& second = host.w().create<pAI>(0, 0, battle_control_layer, host.c());
  second.mon_stat_id = 41;
  announce(second);
  // The removal leaves the entry in the synchronisation list until the next step finds the
  // instance gone. Erasing it moves the second AI into its place, so a loop that advanced anyway
  // would skip the second AI for that step.
  first.remove();
  client.seen.clear();
  host_sync();
  const std::vector<std::string> heard = packets_seen(client.seen);
  // The host's player, the client's own mirror skipped, the destroy, then the second AI.
  EXPECT_EQ(heard, (std::vector<std::string>{"cmd 10 kind 2", "cmd 11 kind 2", "cmd 13 kind 4", "cmd 10 kind 4",
                                             "cmd 11 kind 4"}));
  // What remains is the host's player, the client's mirror, the master and the second AI.
  EXPECT_EQ(host.c().sync_inst_list.size(), 4u);
}

// The client is still within its first twenty steps, so no fast or slow table mixes with the
// events. They leave by ascending id: 0 clears the battle, 2 swaps, 3 gives food. Each trigger is
// reset once sent, otherwise the same gift would leave again in the next step.
TEST_F(Sync, EventsOfOneStepLeaveInTheOrderOfTheirKinds) {
  client_player().clear_battle_inst_trigger = 1;
  client_player().swap_pos_trigger = 1;
  client_player().give_food_trigger = 1, client_player().give_food_id = 3, client_player().give_food_amount = 2;
  client_sync();
  EXPECT_EQ(packets_seen(host.seen), (std::vector<std::string>{"cmd 14 kind 2 event 0", "cmd 14 kind 2 event 2",
                                                               "cmd 14 kind 2 event 3"}));
  EXPECT_EQ(client_player().give_food_trigger, 0);
  EXPECT_EQ(client_player().swap_pos_trigger, 0);
  EXPECT_EQ(client_player().clear_battle_inst_trigger, 0);
}

TEST_F(Sync, AProjectileTravelsAsOneSetUpOnly) {
  host_master();
  client.seen.clear();
  bullet_obj& b = host.w().create<bullet_obj>(0, 0, bullet_layer, host.c());
  b.bullet_id = 12;
  announce(b);
  // Forty steps cover more than one slow period of 30, so a periodic table about the projectile
  // would have shown up. The count takes in every command naming kind 5.
  for (int i = 0; i < 40; ++i) host_sync();
  int about = 0;
  for (const NetEvent& e : client.seen)
    if (e.type == NetEventType::data && e.buffer.size() >= packet_header_size && std::uint8_t(e.buffer[9]) == 5)
      ++about;
  EXPECT_EQ(about, 1);
}

TEST_F(Sync, ABattleCopyIgnoresTheHostsDestroy) {
  battle_control& m = host_master();
  // The copy's id is looked up before the host's master is removed, so the later check does not
  // depend on that link still existing.
  const std::int64_t copy = find_copy(client.c(), double(m.id()));
  ASSERT_NE(copy, 0);
  m.remove();
  host_sync();
  // The destroy packet does leave the host, although announce() set dont_sync_instance_destroy
  // there. It is the copy, carrying the same flag, that stays in spite of it.
  EXPECT_EQ(packets_seen(client.seen).back(), "cmd 13 kind 1");
  EXPECT_TRUE(client.w().exists(copy));
}

// --- the events -------------------------------------------------------------------------------

class Events : public Sync {
 protected:
  // Hands the event straight to the receiver, without the network. A result other than 0 means the
  // gift was taken.
  bool gift_to_client(double food, double amount) {
    std::vector<double> v{food, amount};
    ReceivedTable r{client_mirror().id(), object_type_p2, cmd_event, lan_event_give_food, &v};
    return apply_received(client.c(), client.w(), r) != 0;
  }
  // The values are the card, the lane, the card level and the proficiency, in that order. The
  // mirror must belong to the device passed in, since its id is looked up there.
  bool play_at(LanDevice& d, battle_player& mirror, std::vector<double> v) {
    ReceivedTable r{mirror.id(), object_type_p2, cmd_event, lan_event_play_card, &v};
    return apply_received(d.c(), d.w(), r) != 0;
  }
};

TEST_F(Events, AGiftOfTenRaisesTheStockByTenShowsOnePieceAndNamesTheGiver) {
  const double before = client.c().food_amount[3];
  const double strip = received_item_count(client.c());
  ASSERT_TRUE(gift_to_client(3, 10));
  EXPECT_EQ(client.c().food_amount[3], before + 10);
  // The strip grows by one entry for the whole gift, while the stock grows by all ten.
  EXPECT_EQ(received_item_count(client.c()), strip + 1);
  EXPECT_EQ(client.c().dialog_screen, 1);
  EXPECT_EQ(client.c().dialog_screen_map.text(dialog_key::message), "Other player gave you food");
}

TEST_F(Events, AFloodOfGiftsIsCutAtTwelveInSixtySteps) {
  const double before = client.c().food_amount[3];
  int taken = 0;
  // No step passes between the gifts, so all 15 fall into one window: 12 are taken and 3 refused.
  // With one piece each, the stock rises by the same 12.
  for (int i = 0; i < 15; ++i) taken += gift_to_client(3, 1) ? 1 : 0;
  EXPECT_EQ(taken, 12);
  EXPECT_EQ(client.c().food_amount[3], before + 12);
}

TEST_F(Events, AGiftThatCannotBeSentGoesBackToTheStock) {
  GameState& gs = client.c();
  gs.food_amount[3] = 20;
  gs.statistics_global[FoodGiven] = 4;
  // The give tab takes the gift from the stock and counts it.
  gs.food_amount[3] -= 6;
  gs.statistics_global[FoodGiven] += 6;
  client_player().give_food_trigger = 1, client_player().give_food_id = 3, client_player().give_food_amount = 6;
  // The gift can be returned in two places: when its send fails, and when a game is left with a
  // gift pending. Here both happen in one step, so the stock must end at 14 + 6 = 20 and not at
  // 26, and the count of given food goes from 10 back to 4.
  client.memory().fail_sends(int(gs.Client), true);
  client.sync();
  // Given back once, and the client, which lost its host, has left.
  EXPECT_EQ(gs.food_amount[3], 20);
  EXPECT_EQ(gs.statistics_global[FoodGiven], 4);
  EXPECT_EQ(gs.Client, -1);
}

TEST_F(Events, AGiftPendingWhenTheGameIsLeftGoesBack) {
  GameState& gs = client.c();
  gs.food_amount[5] = 1;
  // The trigger is set but no step runs, so the gift is still pending when the client leaves: 1 in
  // stock and 9 returned make 10.
  client_player().give_food_trigger = 1, client_player().give_food_id = 5, client_player().give_food_amount = 9;
  disconnect(gs, client.w(), 1);
  EXPECT_EQ(gs.food_amount[5], 10);
}

TEST_F(Events, TheHostPlaysAClientsCardOnItsSideAndPositionAndCountsIt) {
  client_set_up();
  battle_control& m = host.w().create<battle_control>(0, 0, battle_control_layer, host.c());
  p2& mirror = host_mirror();
  m.players = {2, 1};
  // The master seats players by side and position, and the mirror carries the same pair, 0 and 1.
  // The projectile takes its side and player_master_pos from there, as the event itself names
  // neither.
  m.player_ids[0][0] = double(host_player().id());
  m.player_ids[0][1] = double(mirror.id());
  mirror.side = 0, mirror.position = 1;
  // No battle of this game holds the mirror yet.
  EXPECT_FALSE(play_at(host, mirror, {12, 2, 3, 1}));
  EXPECT_EQ(host.w().count<bullet_obj>(), 0);
  // This alone changes between the refused play and the accepted one: a master that is not linked
  // does not count as a running battle.
  m.linked = 1;
  ASSERT_TRUE(play_at(host, mirror, {12, 2, 3, 1}));
  bullet_obj* b = host.w().first<bullet_obj>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->bullet_id, 12);
  EXPECT_EQ(b->lane, 2);
  EXPECT_EQ(b->card_level, 3);
  EXPECT_EQ(b->ele_prof_factor, 1);
  EXPECT_EQ(b->side, 0);
  EXPECT_EQ(b->player_master_pos, 1);
  const BulletRow& card = *find_bullet(host.c(), 12);
  // The event carries no energy, so the cost counted is the one in the host's own card table. Row
  // 1 belongs to the client's player at position 1, and exactly one of the three card classes goes
  // up.
  const auto& row = m.player_stats[1];
  EXPECT_EQ(row[player_stat_cards_played], 1);
  EXPECT_EQ(row[player_stat_energy_spent], card.energy_cost);
  EXPECT_EQ(row[player_stat_attack_cards] + row[player_stat_defense_cards] + row[player_stat_speed_cards], 1);
  // Over, it takes no play.
  m.battle_is_over = 1;
  EXPECT_FALSE(play_at(host, mirror, {12, 2, 3, 1}));
  EXPECT_EQ(host.w().count<bullet_obj>(), 1);
}

TEST_F(Events, AClientDropsAPlay) {
  host_master();
  // A battle is running here too, so the refusal comes from the device being a client: it does not
  // make projectiles from a play it receives.
  EXPECT_FALSE(play_at(client, client_mirror(), {12, 0, 0, 2}));
  EXPECT_EQ(client.w().count<bullet_obj>(), 0);
}

TEST_F(Events, ASwapAskedDuringTheHostsRestIsDropped) {
  // A swap carries no values, but the table still gets a pointer to an empty vector.
  std::vector<double> none;
  ReceivedTable r{host_mirror().id(), object_type_p2, cmd_event, lan_event_swap_pos, &none};
  host_player().swap_pos = 0;
  // A cooldown of 1 is the smallest rest still running, and it is enough to drop the request. At 0
  // the same request moves the host's own player from 0 to 1 and starts a new rest of 180.
  host_player().swap_pos_cooldown = 1;
  EXPECT_EQ(apply_received(host.c(), host.w(), r), 0);
  EXPECT_EQ(host_player().swap_pos, 0);
  host_player().swap_pos_cooldown = 0;
  EXPECT_NE(apply_received(host.c(), host.w(), r), 0);
  EXPECT_EQ(host_player().swap_pos, 1);
  EXPECT_EQ(host_player().swap_pos_cooldown, 180);
}

TEST_F(Events, AClearedBattleKeepsTheCopiesThisDeviceJoined) {
  battle_control& m = host_master();
  pAI& ai = host.w().create<pAI>(0, 0, battle_control_layer, host.c());
  ai.mon_stat_id = 40;
  announce(ai);
  battle_control* copy = copy_of<battle_control>(m.id());
  pAI* ai_copy = copy_of<pAI>(ai.id());
  ASSERT_TRUE(copy && ai_copy);
  // Linked marks a copy as part of the battle this device joined; the clear event spares those and
  // removes the master below, which is left unlinked.
  copy->linked = 1;
  ai_copy->linked = 1;
  // An older battle nobody joined.
  battle_control& old = client.w().create<battle_control>(0, 0, battle_control_layer, client.c());
  std::vector<double> none;
  ReceivedTable r{client_mirror().id(), object_type_p2, cmd_event, lan_event_clear_battle, &none};
  EXPECT_NE(apply_received(client.c(), client.w(), r), 0);
  EXPECT_TRUE(client.w().exists(copy->id()));
  EXPECT_TRUE(client.w().exists(ai_copy->id()));
  EXPECT_FALSE(client.w().exists(old.id()));
}

}  // namespace
}  // namespace vpet
