/*
 * Checks how battles get created and joined: opponents and rewards read from a map, the places of
 * the local player, the LAN peer and the AI, versus battles, the client's joins, and the weighted
 * draw of an arena. Each battle test sets the game state and the player objects first, calls one
 * creation or join function, then reads the returned or running battle_control and follows its
 * player_ids back to the objects in the world. Fighters often start with values left by an earlier
 * battle, so a field that creation forgets to reset shows up. The arena tests at the end need no
 * started game and use small catalogues of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/field_bonus.h"
#include "battle_fixture.h"
#include "state/battles_map.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

// --- From the day's and the week's content -----------------------------------------------------

struct MapCase {
  const char* name;
  Period period;
  // Selects which keys the test writes: a tournament entrant plus its tournament, or a title
  // match.
  bool tournament;
  // Passed on as the final-round flag. The tournament's own rewards are expected only when it is
  // true.
  bool last;
  double medal;          // the tournament's medal, written for every tournament
  // Resolved to the first catalogue species of that stage, so the table names no species ids.
  double opponent_stage;
  double match_type;
  // Expected.
  double money, food0, food1, card, reward_medal, xp;
  // Whether a wallpaper must be chosen. When false, field_wallpaper has to stay -1.
  bool arena;
};

// BattleTest is already a ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would add a second Test base.
class CreateFromMap : public BattleTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CreateFromMap, TakesTheOpponentRewardsAndArenaOfItsEntry) {
  const MapCase& k = GetParam();
  rt::Map map;
  const double opponent = first_species_of_stage(k.opponent_stage);
  // Fatal on purpose: the opponent later indexes the monster catalogue, and -1 turned into a
  // size_t would read far out of bounds.
  ASSERT_GE(opponent, 0);
  // Two different non-zero numbers, so that a lookup using the wrong one, or defaulting to 0, does
  // not land on the entries written below.
  const double index = 2, entrant = 7;
  MapOpponent from = k.tournament ? MapOpponent::tournament_entrant(k.period, index, entrant)
                                  : MapOpponent::title_match(k.period, index);
  if (k.tournament) {
    write_entry(map, entrant_key(k.period, index, entrant, EntrantField::mon_id), opponent);
    write_entry(map, entrant_key(k.period, index, entrant, EntrantField::gen), 3);
    write_entry(map, entrant_key(k.period, index, entrant, EntrantField::difficulty), 1.25);
    write_entry(map, entrant_key(k.period, index, entrant, EntrantField::reward_xp), 40);
    // The tournament's rewards are written for earlier rounds as well, so a round that paid them
    // out too soon would show 900 money or card 77 instead of 0 and -1.
    write_entry(map, tournament_key(k.period, index, TournamentField::reward_money), 900);
    write_entry(map, tournament_key(k.period, index, TournamentField::medal), k.medal);
    write_entry(map, tournament_key(k.period, index, TournamentField::reward_card0), 77);
    write_entry(map, tournament_key(k.period, index, TournamentField::reward_xp), 300);
  } else {
    write_entry(map, title_match_key(k.period, index, TitleMatchField::mon_id), opponent);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::gen), 3);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::difficulty), 1.25);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::reward_xp), 40);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::reward_money), 120);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::reward_food0), 4);
    write_entry(map, title_match_key(k.period, index, TitleMatchField::reward_food1), 9);
  }
  // Another entry of the same family that must not be read.
  write_entry(map, title_match_key(k.period, index + 1, TitleMatchField::reward_money), 5555);

  battle_control& m = create_AI_battle_from_map(c(), w(), map, from, k.last, k.match_type, index);

  // Ids are kept as doubles in the game state and in player_ids, hence the casts throughout these
  // tests.
  EXPECT_EQ(c().battle_controller, double(m.id()));
  EXPECT_EQ(m.match_type, k.match_type);
  EXPECT_EQ(m.match_id, index);
  EXPECT_EQ(m.reward_money, k.money);
  EXPECT_EQ(m.reward_food0, k.food0);
  EXPECT_EQ(m.reward_food1, k.food1);
  EXPECT_EQ(m.reward_card0, k.card);
  EXPECT_EQ(m.reward_medal, k.reward_medal);
  EXPECT_EQ(m.reward_xp, k.xp);
  EXPECT_EQ(m.tc_enable, 0);
  EXPECT_EQ(m.linked, 1);
  if (k.arena) {
    // Must be fatal, because the value indexes the wallpaper catalogue two lines further on.
    ASSERT_GE(m.field_wallpaper, 0);
    // The arena is drawn at random, so no fixed index is expected, only one whose affinity to the
    // opponent's elements is positive.
    const MonRow& s = c().mon[std::size_t(opponent)];
    EXPECT_GT(element_affinity(c().wallpaper[std::size_t(m.field_wallpaper)], s.element_primary,
                               s.element_secondary),
              0);
  } else {
    EXPECT_EQ(m.field_wallpaper, -1);
  }
  // The AI is looked up through the id stored at side 1, position 0, which also proves that the
  // slot refers to a live object.
  pAI* ai = w().find<pAI>(instance_ref(m.player_ids[1][0]));
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(ai->mon_stat_id, opponent);
  EXPECT_EQ(ai->mon_stat_gen, 3);
  EXPECT_EQ(ai->dif, 1.25);
  EXPECT_EQ(ai->linked, 1);
  EXPECT_EQ(ai->side, 1);
  EXPECT_EQ(ai->master_id, double(m.id()));
  // Not a LAN game: nothing is announced.
  EXPECT_FALSE(synced(m));
}

// A final pays the tournament's xp on top of the entrant's: 300 + 40 = 340, while earlier rounds
// give the entrant's 40 alone. Title matches carry food but no card or medal, for which -1 stands
// for none. The arena rows rely on the first species of stages 5 and 6 having an element that some
// wallpaper of the catalogue favours.
INSTANTIATE_TEST_SUITE_P(
    Table, CreateFromMap,
    ::testing::Values(
        MapCase{"daily_battle_stage_5_no_arena", Period::daily, false, false, -1, 5, match_daily_battle,
                120, 4, 9, -1, -1, 40, false},
        MapCase{"weekly_battle_stage_6_arena", Period::weekly, false, false, -1, 6, match_weekly_battle,
                120, 4, 9, -1, -1, 40, true},
        MapCase{"daily_tournament_round_opponent_xp_only", Period::daily, true, false, 1, 6,
                match_daily_tournament, 0, -1, -1, -1, -1, 40, false},
        MapCase{"weekly_tournament_round_no_medal_no_arena", Period::weekly, true, false, 3, 6,
                match_weekly_tournament, 0, -1, -1, -1, -1, 40, false},
        MapCase{"daily_final_rewards_no_arena", Period::daily, true, true, 1, 6, match_daily_tournament,
                900, -1, -1, 77, 1, 340, false},
        MapCase{"weekly_final_medal_2_arena", Period::weekly, true, true, 2, 5, match_weekly_tournament,
                900, -1, -1, 77, 2, 340, true}),
    [](const ::testing::TestParamInfo<MapCase>& i) { return test::case_name(i.param.name); });

// Unlike create_AI_battle, the map variant takes no announce argument, so the LAN flags alone must
// lead to a synchronisation record. The entry's difficulty 1.5 is multiplied by 1.8 in a LAN game,
// giving 2.7.
TEST_F(BattleTest, AMapBattleInALanGameIsAlwaysAnnouncedAndItsDifficultyRaised) {
  be_lan_host();
  make_p1();
  make_p2();
  rt::Map map;
  write_entry(map, title_match_key(Period::daily, 0, TitleMatchField::difficulty), 1.5);
  write_entry(map, title_match_key(Period::daily, 0, TitleMatchField::mon_id), first_species_of_stage(4));
  battle_control& m =
      create_AI_battle_from_map(c(), w(), map, MapOpponent::title_match(Period::daily, 0), false, 0, 0);
  EXPECT_TRUE(synced(m));
  EXPECT_EQ(m.dont_sync_instance_destroy, 1);
  EXPECT_DOUBLE_EQ(w().find<pAI>(instance_ref(m.player_ids[1][0]))->dif, 1.5 * 1.8);
}

// --- Placement of the fighters -------------------------------------------------------------------

struct PlaceCase {
  const char* name;
  bool lan;
  // Whether a p2 object exists. It can exist outside a LAN game, and then it must not be given a
  // place.
  bool peer;
  // The argument passed to creation. A record results only if this is true and a LAN game is on,
  // as the table's announced column shows.
  bool announce;
  std::array<double, 2> players;
  // Expected difficulty after any LAN raise; the battle is always requested with 2, so a LAN game
  // gives 2 * 1.8 = 3.6.
  double dif;
  bool announced;
};

class Placement : public BattleTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placement, PutsEachFighterAtItsPlace) {
  const PlaceCase& k = GetParam();
  // Without the peer the host counts one player, which is the state of a host still waiting for
  // somebody to connect.
  if (k.lan) be_lan_host(k.peer ? 2 : 1);
  p1& own = make_p1();
  p2* peer = k.peer ? &make_p2() : nullptr;
  if (peer) {
    peer->side = 1;  // from a versus battle before
    peer->position = 0;
  }

  battle_control& m = create_AI_battle(c(), w(), 30, 2, false, match_free_battle, k.announce);

  EXPECT_EQ(m.players, k.players);
  EXPECT_EQ(m.player_ids[0][0], double(own.id()));
  // An empty place holds 0. It stays empty both when no p2 exists and when one is left over while
  // no LAN game is on.
  EXPECT_EQ(m.player_ids[0][1], peer && k.lan ? double(peer->id()) : 0);
  pAI* ai = w().find<pAI>(instance_ref(m.player_ids[1][0]));
  ASSERT_NE(ai, nullptr);
  EXPECT_EQ(m.player_ids[1][1], 0);
  // Side 1 gets a single AI even when two players stand on side 0.
  EXPECT_EQ(w().count<pAI>(), 1);
  EXPECT_EQ(own.side, 0);
  EXPECT_EQ(own.position, 0);
  EXPECT_EQ(own.master_id, double(m.id()));
  EXPECT_EQ(own.avalible_slots, 3);
  EXPECT_EQ(own.ready, 1);
  EXPECT_EQ(ai->side, 1);
  EXPECT_EQ(ai->position, 0);
  EXPECT_EQ(ai->master_id, double(m.id()));
  EXPECT_EQ(ai->mon_stat_id, 30);
  EXPECT_DOUBLE_EQ(ai->dif, k.dif);
  if (peer && k.lan) {
    EXPECT_EQ(peer->side, 0);
    EXPECT_EQ(peer->position, 1);
  }
  EXPECT_EQ(synced(m), k.announced);
  EXPECT_EQ(m.dont_sync_instance_destroy, k.announced ? 1 : 0);
}

// The waiting host shows that the LAN flag decides, not the peer: players is still {2, 1} and the
// difficulty still 3.6, although place [0][1] is empty. The stale mirror is the reverse: a p2
// exists, yet the battle is counted and scaled as for one player.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    ::testing::Values(PlaceCase{"alone", false, false, true, {1, 1}, 2, false},
                      PlaceCase{"alone_with_a_stale_mirror", false, true, true, {1, 1}, 2, false},
                      PlaceCase{"lan_with_peer", true, true, true, {2, 1}, 3.6, true},
                      PlaceCase{"lan_with_peer_not_announced_yet", true, true, false, {2, 1}, 3.6, false},
                      PlaceCase{"lan_host_still_waiting", true, false, true, {2, 1}, 3.6, true}),
    [](const ::testing::TestParamInfo<PlaceCase>& i) { return test::case_name(i.param.name); });

// The existing p1 must be reused, not replaced, so everything tied to the last battle is dirtied
// first. Hand, energy and counters have to return to their start values, and stats and deck have
// to be copied again from the game state.
TEST_F(BattleTest, ABattleReusesTheLocalPlayerAndStartsItsHandAnew) {
  p1& own = make_p1();
  own.slot[0] = {44, 12, 2, 100, 200, 0.03};
  own.current_energy = 9;
  own.mon_index_plus = 2;
  own.animation_count = 17;
  own.side = 1;
  own.position = 1;
  own.post_battle = 1;
  // The monster changed since the last battle.
  c().mon_atk = 333;
  // Deck 1 is the one selected by the fixture's mon_sel_deck, so this card must turn up as
  // own.deck[0].
  c().deck[1][0] = 99;

  battle_control& m = create_AI_battle(c(), w(), 30, 1, false, match_free_battle, true);

  EXPECT_EQ(w().count<p1>(), 1);
  EXPECT_EQ(m.player_ids[0][0], double(own.id()));
  EXPECT_EQ(own.slot[0], (std::array<double, 6>{-1, 0, -1, 0, 0, 0}));
  EXPECT_EQ(own.current_energy, 0);
  EXPECT_EQ(own.mon_index_plus, 0);
  EXPECT_EQ(own.animation_count, 0);
  EXPECT_EQ(own.mon_atk, 333);
  EXPECT_EQ(own.deck[0], 99);
  // Health starts from the monster's present mon_stat_health of 250, not from its maximum of 300.
  EXPECT_EQ(own.current_health, 250);
  EXPECT_EQ(own.side, 0);
  EXPECT_EQ(own.position, 0);
  EXPECT_EQ(own.ready, 1);
  EXPECT_EQ(own.post_battle, 1);  // the teardown clears it
}

// Species 0 as the opponent asks for a draw. The fixture's monster is stage 4 and generation 2, so
// the drawn species must have evo_stage 4 and a min_gen strictly below 2.
TEST_F(BattleTest, AFreeBattleAgainstNoSpeciesDrawsOneOfThePlayersStageAndGeneration) {
  battle_control& m = create_AI_battle(c(), w(), 0, 1, false, match_free_battle, true);
  const pAI* ai = w().find<pAI>(instance_ref(m.player_ids[1][0]));
  ASSERT_NE(ai, nullptr);
  const MonRow* s = find_monster(c(), ai->mon_stat_id);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->evo_stage, 4);
  EXPECT_LT(s->min_gen, 2);
  EXPECT_EQ(m.match_id, -1);
  EXPECT_EQ(m.field_wallpaper, -1);
}

// For field control the match_id is taken from world_map_stage; the free battle above leaves it at
// -1.
TEST_F(BattleTest, AWorldMapBattleScoresFieldControlForTheCurrentStage) {
  c().world_map_stage = 3;
  battle_control& m = create_AI_battle(c(), w(), 30, 1, true, match_field_control, false);
  EXPECT_EQ(m.tc_enable, 1);
  EXPECT_EQ(m.match_id, 3);
  EXPECT_EQ(m.match_type, match_field_control);
}

// Species 0 is tested only through get_field_for_monster, since create_AI_battle would take 0 as a
// request to draw an opponent. Species 1 and the fire species are created with the same arguments
// otherwise, so the differing arena comes from the species alone.
TEST_F(BattleTest, ASpeciesWithoutElementsGetsNoArena) {
  // The egg and the baby have no element.
  EXPECT_EQ(get_field_for_monster(c(), w().rng, 0), -1);
  EXPECT_EQ(get_field_for_monster(c(), w().rng, 1), -1);
  battle_control& m = create_AI_battle(c(), w(), 1, 1, true, match_free_battle, true);
  EXPECT_EQ(m.field_wallpaper, -1);
  // A fire species of the catalogue has one.
  battle_control& fire = create_AI_battle(c(), w(), first_species_of_stage(6), 1, true, match_free_battle, true);
  EXPECT_GE(fire.field_wallpaper, 0);
}

// --- Versus and the client's joins ------------------------------------------------------------

TEST_F(BattleTest, TheHostsVersusBattlePutsThePeerOnSideOneAtPositionZero) {
  be_lan_host();
  p1& own = make_p1();
  p2& peer = make_p2();
  // Both from a co-op battle before.
  own.swap_pos = 1;
  peer.side = 0;
  peer.position = 1;

  battle_control& m = create_pvp_battle(c(), w());

  EXPECT_EQ(m.match_type, match_lan_versus);
  EXPECT_EQ(m.players, (std::array<double, 2>{1, 1}));
  EXPECT_EQ(m.player_ids[0][0], double(own.id()));
  EXPECT_EQ(m.player_ids[1][0], double(peer.id()));
  EXPECT_EQ(m.player_ids[0][1], 0);
  EXPECT_EQ(own.swap_pos, 0);
  EXPECT_EQ(own.side, 0);
  EXPECT_EQ(own.position, 0);
  EXPECT_EQ(own.ready, 1);
  EXPECT_EQ(own.avalible_slots, 3);
  EXPECT_EQ(own.master_id, double(m.id()));
  EXPECT_EQ(peer.side, 1);
  EXPECT_EQ(peer.position, 0);
  EXPECT_EQ(m.linked, 1);
  EXPECT_EQ(w().count<pAI>(), 0);
  EXPECT_TRUE(synced(m));
}

// A missing peer is no error: the battle is still created, the id stays 0, and player_at answers
// null for that place, so callers have to check it.
TEST_F(BattleTest, AVersusBattleWithoutItsPeerLeavesSideOneEmpty) {
  be_lan_host(1);
  make_p1();
  battle_control& m = create_pvp_battle(c(), w());
  EXPECT_EQ(m.player_ids[1][0], 0);
  EXPECT_EQ(m.player_at(1, 0), nullptr);
}

// With battle_controller at 0 there is no battle to join. Both joins must return false and leave
// the player untouched; side is set to 0 because a versus join would move it to 1.
TEST_F(BattleTest, AClientJoinsNothingBeforeTheHostsMasterArrives) {
  be_lan_client();
  p1& own = make_p1();
  own.side = 0;
  c().battle_controller = 0;
  EXPECT_FALSE(join_pvp_battle(c(), w()));
  EXPECT_FALSE(join_AI_battle(c(), w()));
  EXPECT_EQ(own.ready, 0);
  EXPECT_EQ(own.side, 0);
}

// The client makes no battle of its own but fills in its copy of the host's. Any other
// battle_control still around has to be removed, and the running one kept. The client sees itself
// on side 1, so my_players_side becomes 1 as well.
TEST_F(BattleTest, TheClientJoinsTheHostsVersusBattleOnSideOne) {
  be_lan_client();
  p1& own = make_p1();
  p2& host = make_p2();
  own.position = 1;  // from a co-op battle before
  host.side = 1;
  battle_control& stale = make_master();
  battle_control& copy = make_master();  // the host's, which made itself the running one

  EXPECT_TRUE(join_pvp_battle(c(), w()));

  EXPECT_TRUE(stale.removed());
  EXPECT_FALSE(copy.removed());
  EXPECT_EQ(copy.player_ids[1][0], double(own.id()));
  EXPECT_EQ(copy.player_ids[0][0], double(host.id()));
  EXPECT_EQ(copy.my_players_side, 1);
  EXPECT_EQ(copy.linked, 1);
  EXPECT_EQ(own.side, 1);
  EXPECT_EQ(own.position, 0);
  EXPECT_EQ(own.ready, 1);
  EXPECT_EQ(own.avalible_slots, 3);
  EXPECT_EQ(host.side, 0);
  EXPECT_EQ(host.position, 0);
}

// In co-op the host keeps position 0 and the client takes position 1 of the same side, so
// my_players_side is 0. The AI is not created here: the join finds the one already in the world
// and links it.
TEST_F(BattleTest, TheClientJoinsTheHostsAIBattleAsTheSecondPlayerOfSideZero) {
  be_lan_client();
  p1& own = make_p1();
  p2& host = make_p2();
  battle_control& copy = make_master();
  pAI& ai = make_ai();
  own.current_energy = 12;

  EXPECT_TRUE(join_AI_battle(c(), w()));

  EXPECT_EQ(copy.player_ids[0][0], double(host.id()));
  EXPECT_EQ(copy.player_ids[0][1], double(own.id()));
  EXPECT_EQ(copy.player_ids[1][0], double(ai.id()));
  EXPECT_EQ(own.side, 0);
  EXPECT_EQ(own.position, 1);
  EXPECT_EQ(own.ready, 1);
  EXPECT_EQ(own.current_energy, 0);
  EXPECT_EQ(host.side, 0);
  EXPECT_EQ(host.position, 0);
  EXPECT_EQ(ai.linked, 1);
  EXPECT_EQ(ai.side, 1);
  EXPECT_EQ(copy.linked, 1);
  EXPECT_EQ(copy.my_players_side, 0);
}

// --- The arena of a species ----------------------------------------------------------------------

struct ArenaCase {
  const char* name;
  double species;
  std::vector<std::array<double, 6>> walls;  // element columns fire .. light
  // One fraction for each expected draw. An empty list means that the generator must not be used
  // at all.
  std::vector<double> draws;                 // random fractions scripted
  // Index into walls, counting the arenas that do not qualify, or -1 for none.
  double expected;
};

// Works on a hand-made catalogue and generator, so it needs no started game.
class FieldForMonster : public ::testing::TestWithParam<ArenaCase> {};

TEST_P(FieldForMonster, DrawsAnArenaWeightedByItsAffinity) {
  const ArenaCase& k = GetParam();
  Catalogues cat;
  // Row 0 keeps its default elements and serves as the species without any.
  cat.mon.resize(3);
  cat.mon[1].element_primary = element_fire;  // fire alone
  cat.mon[2].element_primary = element_fire;  // fire and earth
  cat.mon[2].element_secondary = element_earth;
  for (const auto& cols : k.walls) {
    WallpaperRow w;
    for (int e = 0; e < 6; ++e) w.col(e) = cols[std::size_t(e)];
    cat.wallpaper.push_back(w);
  }
  cat.number_of_monsters = 3;
  rt::Random rng;
  std::vector<std::uint64_t> raw;
  // Converts the wanted fraction into the raw generator value that produces it, so the draw lands
  // exactly on or beside a boundary.
  for (double f : k.draws) raw.push_back(rt::Random::raw_for_random(f));
  rng.script(raw);
  EXPECT_EQ(get_field_for_monster(cat, rng, k.species), k.expected);
  // Counting the draws matters as much as the result: an extra draw would shift every later random
  // value taken from the same generator.
  EXPECT_EQ(rng.draws(), k.draws.size());
}

// Fire 1 with water -0.5 weighs 1.5; fire 0.5 weighs 0.5; water 1 weighs -1.
const std::array<double, 6> fire_strong{1, -0.5, 0, 0, 0, 0};
const std::array<double, 6> fire_weak{0.5, 0, 0, 0, 0, 0};
// Negative for a fire species, so it is no candidate and adds nothing to the total weight.
const std::array<double, 6> watery{0, 1, 0, 0, 0, 0};

// With all three arenas the weights are 1.5 and 0.5, total 2, and watery is skipped. A fraction f
// picks the point 2f: 0.7499999 falls just under 1.5 and takes index 0, while 0.75 gives exactly
// 1.5 and takes index 2. An arena weighing 0, like the light one for a fire species, does not
// qualify either. In the last case the wind arena weighs -3.5, which leaves one candidate and no
// draw.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldForMonster,
    ::testing::Values(
        ArenaCase{"species_past_the_catalogue", 3, {fire_strong}, {}, -1},
        ArenaCase{"species_below_zero", -1, {fire_strong}, {}, -1},
        ArenaCase{"species_without_element", 0, {fire_strong, fire_weak}, {}, -1},
        ArenaCase{"no_arena_favours_it", 1, {watery, {0, 0, 0, 0, 0, 1}}, {}, -1},
        ArenaCase{"one_candidate_is_taken_without_a_draw", 1, {watery, fire_weak}, {}, 1},
        ArenaCase{"draw_at_zero_takes_the_first", 1, {fire_strong, watery, fire_weak}, {0}, 0},
        ArenaCase{"draw_below_the_first_total", 1, {fire_strong, watery, fire_weak}, {0.7499999}, 0},
        ArenaCase{"draw_at_the_first_total_takes_the_next", 1, {fire_strong, watery, fire_weak}, {0.75}, 2},
        ArenaCase{"draw_at_the_end", 1, {fire_strong, watery, fire_weak}, {0.9999999}, 2},
        // Fire 1 and earth 1 against wind -1: 1 + (1 + 1).
        ArenaCase{"both_elements_count", 2, {{1, 0, 1, -1, 0, 0}, {0, 0, 0, 3.5, 0, 0}}, {}, 0}),
    [](const ::testing::TestParamInfo<ArenaCase>& i) { return test::case_name(i.param.name); });

// An element counts its own column minus that of its opposite: fire gives 1 - (-0.1) = 1.1 and
// water -0.1 - 1 = -1.1. Both of a species' elements are added, so fire twice gives 2.2, and light
// with fire gives (0 - 0.25) + 1.1 = 0.85. Normal and numbers outside the known elements, such as
// 7 and -1, add 0.
TEST(ElementAffinity, WeighsEachElementAgainstItsOpposite) {
  WallpaperRow w;
  w.ele_fire = 1;
  w.ele_water = -0.1;
  w.ele_dark = 0.25;
  EXPECT_DOUBLE_EQ(element_affinity(w, element_fire, element_normal), 1.1);
  EXPECT_DOUBLE_EQ(element_affinity(w, element_water, element_normal), -1.1);
  EXPECT_DOUBLE_EQ(element_affinity(w, element_fire, element_fire), 2.2);
  EXPECT_DOUBLE_EQ(element_affinity(w, element_light, element_fire), 1.1 - 0.25);
  EXPECT_EQ(element_affinity(w, element_normal, element_normal), 0);
  EXPECT_EQ(element_affinity(w, 7, -1), 0);
}

}  // namespace
}  // namespace vpet
