/*
 * Drives the local player's part of a battle: turning a drag into a lane, playing a card, stepping
 * the hand and showing the player's state to a LAN peer. The lane functions are pure and checked
 * by tables; most other tests run in a world where PlayCard builds a battle and LocalStep sets the
 * game running. A release goes from the input through the drag's lane to play_card, which makes a
 * projectile or, on a LAN client, leaves a request for the host. step() handles releases before it
 * counts cooldowns down, and several expected numbers depend on that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/field_bonus.h"
#include "battle_fixture.h"
#include "state/card_progression.h"
#include "state/enums.h"
#include "state/menu_states.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

// --- Lanes --------------------------------------------------------------------------------------

struct DragCase {
  // Layout 0 is landscape and 1 is portrait. Screen y grows downwards, so a negative dy is a drag
  // up. A lane of -1 means that the drag cancels the play.
  const char* name;
  double layout, dx, dy;
  bool release;
  int lane;
};
class LaneForDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(LaneForDrag, PicksTheLaneOfTheDragsDirection) {
  const DragCase& k = GetParam();
  EXPECT_EQ(lane_for_drag(k.layout, k.dx, k.dy, k.release), k.lane);
}

// In landscape the vertical distance picks the lane and must exceed 15: 15 up stays in lane 1, 16
// up gives lane 2. In portrait the sideways distance picks it, with 25 still in the middle and 26
// right in lane 0, but a steep drag such as 30 right and 100 up also stays in the middle. The
// cancelling distances, 160 sideways in landscape and 40 down in portrait, count only on release;
// during the drag they still show lane 1.
INSTANTIATE_TEST_SUITE_P(
    Table, LaneForDrag,
    ::testing::Values(DragCase{"landscape_still", 0, 0, 0, true, 1},
                      DragCase{"landscape_10_up", 0, 0, -10, true, 1},
                      DragCase{"landscape_15_up", 0, 0, -15, true, 1},
                      DragCase{"landscape_16_up", 0, 0, -16, true, 2},
                      DragCase{"landscape_15_down", 0, 0, 15, true, 1},
                      DragCase{"landscape_16_down", 0, 0, 16, true, 0},
                      DragCase{"landscape_150_sideways", 0, 150, -16, true, 2},
                      DragCase{"landscape_160_sideways_cancels", 0, -160, 0, true, -1},
                      DragCase{"landscape_160_sideways_while_dragging", 0, 160, 0, false, 1},
                      DragCase{"portrait_30_right_50_up", 1, 30, -50, true, 0},
                      DragCase{"portrait_30_right_100_up", 1, 30, -100, true, 1},
                      DragCase{"portrait_30_left_50_up", 1, -30, -50, true, 2},
                      DragCase{"portrait_25_right", 1, 25, 0, true, 1},
                      DragCase{"portrait_26_right", 1, 26, 0, true, 0},
                      DragCase{"portrait_40_down_cancels", 1, 0, 40, true, -1},
                      DragCase{"portrait_40_down_while_dragging", 1, 0, 40, false, 1},
                      DragCase{"portrait_39_down_50_right", 1, 50, 39, true, 1},
                      DragCase{"portrait_19_down_50_right", 1, 50, 19, true, 0}),
    [](const ::testing::TestParamInfo<DragCase>& i) { return test::case_name(i.param.name); });

// The aimed lane is where the drag points; lane is where the card ends up, and covered marks the
// lanes it occupies, indexed from lane 0.
struct SizeCase {
  const char* name;
  double size;
  int aimed, lane;
  std::array<bool, 3> covered;
};
class LanesForCard : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LanesForCard, WideCardsLieOnTheMiddleOrTopLane) {
  const SizeCase& k = GetParam();
  const CardLanes l = lanes_for_card(k.size, k.aimed);
  EXPECT_EQ(l.lane, k.lane);
  EXPECT_EQ(l.covered, k.covered);
}

// A size-2 card covers its own lane and the one below, so aiming at lane 0 moves it up to lane 1,
// where it covers 0 and 1. A size-3 card fills the field and is placed in lane 1 wherever it is
// aimed.
INSTANTIATE_TEST_SUITE_P(Table, LanesForCard,
                         ::testing::Values(SizeCase{"size_1_lane_0", 1, 0, 0, {true, false, false}},
                                           SizeCase{"size_1_lane_2", 1, 2, 2, {false, false, true}},
                                           SizeCase{"size_2_lane_0", 2, 0, 1, {true, true, false}},
                                           SizeCase{"size_2_lane_1", 2, 1, 1, {true, true, false}},
                                           SizeCase{"size_2_lane_2", 2, 2, 2, {false, true, true}},
                                           SizeCase{"size_3_lane_0", 3, 0, 1, {true, true, true}},
                                           SizeCase{"size_3_lane_2", 3, 2, 1, {true, true, true}}),
                         [](const ::testing::TestParamInfo<SizeCase>& i) { return test::case_name(i.param.name); });

// --- Playing a card -------------------------------------------------------------------------------

// A stage-4 battle whose hand holds three cards; card 60 has the size, cost,
// type and foil a case gives it.
class PlayCard : public BattleTest {
 public:
  // The player is reached through the master's player_ids, so the tests work on the record that
  // belongs to this battle. Slots 0 to 2 are the hand in use; slot 3 exists but lies past it. The
  // 20 energy covers the plays below that don't set their own amount.
  PlayCard() {
    master = &create_AI_battle(c(), w(), first_species_of_stage(4), 1, false, match_free_battle, true);
    own = w().find<p1>(instance_ref(master->player_ids[0][0]));
    own->slot[0][slot_card] = 60;
    own->slot[1][slot_card] = 11;
    own->slot[2][slot_card] = 12;
    own->current_energy = 20;
  }
  BulletRow& card() { return c().bullet[60]; }
  // Changes the catalogue row of card 60 itself, so it affects each slot that holds the card and
  // must run before the play. Without the last two arguments the card is a plain attack card.
  void shape(double size, double cost, double type = card_type_attack, double foil = 0) {
    card().size = size;
    card().energy_cost = cost;
    card().card_type = type;
    card().is_foil = foil;
  }

  battle_control* master = nullptr;
  p1* own = nullptr;
};

// Follows one play through its effects: the projectile, the price, the cooldowns, the experience,
// the refilled slot and the statistics. The scripted random numbers must stay in the order in
// which play_card draws them, or the bob phase and the new card would swap their inputs.
TEST_F(PlayCard, APlayMakesTheProjectileAndPaysForIt) {
  shape(2, 5, card_type_defense);
  c().card_pool_xp[60] = 0;
  // The projectile's bob phase, then the refill: deck 1 (cards 10..20
  // usable) less the hand's 11 and 12: 9 candidates.
  w().rng.script({rt::Random::raw_for_random(0.25), rt::Random::raw_for_irandom(3, 8)});
  ASSERT_TRUE(play_card(c(), w(), *own, 0, 0));

  ASSERT_EQ(w().count<bullet_obj>(), 1);
  const bullet_obj& b = *w().first<bullet_obj>();
  EXPECT_EQ(b.bullet_id, 60);
  EXPECT_EQ(b.lane, 1);  // a size-2 card aimed at lane 0
  EXPECT_EQ(b.side, 0);
  EXPECT_EQ(b.mov_direction, -1);
  EXPECT_EQ(b.field_pos, 700);
  EXPECT_EQ(b.player_master, double(own->id()));
  EXPECT_EQ(b.battle_master, double(master->id()));
  EXPECT_EQ(b.card_level, get_card_level(c(), c(), c(), 60));
  EXPECT_EQ(b.ele_prof_factor, get_card_proficency(c(), c(), *own, 60));
  // The scripted fraction 0.25 comes out as 2.5, ten times as much.
  EXPECT_EQ(b.float_animation_counter, 2.5);

  EXPECT_EQ(own->current_energy, 15);
  EXPECT_EQ(own->slot[0][slot_cooldown], 30);
  // The card lies in lane 1 and covers lanes 0 and 1, so both cool for 60 steps while lane 2 stays
  // open.
  EXPECT_EQ(own->lane_cooldown, (std::array<double, 3>{60, 60, 0}));
  EXPECT_EQ(own->mon_index_plus, 2);
  EXPECT_EQ(own->animation_count, 30);
  // A base of 0.05 plus 0.005 for each point of cost: 0.05 + 5 * 0.005 = 0.075.
  EXPECT_DOUBLE_EQ(c().card_pool_xp[60], 0.075);
  // Candidates 10 13 14 15 16 17 18 19 20: the fourth.
  EXPECT_EQ(own->slot[0][slot_card], 15);
  // The type counters are separate: a defense card raises its own counter and leaves those for
  // attack and speed at 0.
  const auto& stats = master->player_stats[0];
  EXPECT_EQ(stats[player_stat_cards_played], 1);
  EXPECT_EQ(stats[player_stat_energy_spent], 5);
  EXPECT_EQ(stats[player_stat_defense_cards], 1);
  EXPECT_EQ(stats[player_stat_attack_cards], 0);
  EXPECT_EQ(stats[player_stat_speed_cards], 0);
}

TEST_F(PlayCard, ThePlayedCardDoesNotComeStraightBack) {
  shape(1, 1);
  // Emptying the deck first leaves just the four cards set below. With eleven usable entries,
  // seven stay empty, which makes eight candidates once 60, 11 and 12 are left out.
  for (std::size_t k = 0; k < 16; ++k) own->deck[k] = -1;
  own->deck[0] = 60;
  own->deck[1] = 11;
  own->deck[2] = 12;
  own->deck[3] = 13;
  // Candidates: 13 and the empty entries' card 0 (seven of them).
  script_irandom(7, {0});
  ASSERT_TRUE(play_card(c(), w(), *own, 0, 1));
  EXPECT_EQ(own->slot[0][slot_card], 13);
}

// The xp field is the gain alone; the test adds it to a starting value of 2.
struct XpCase {
  const char* name;
  double cost, foil, xp;
};
class PlayXp : public PlayCard, public ::testing::WithParamInterface<XpCase> {};

// Starting from 2 rather than 0 shows that the gain is added and does not replace what the card
// had. The 10 energy just covers the dearest case.
TEST_P(PlayXp, TheCardGainsExperienceByItsCost) {
  const XpCase& k = GetParam();
  shape(1, k.cost, card_type_speed, k.foil);
  c().card_pool_xp[60] = 2;
  own->current_energy = 10;
  ASSERT_TRUE(play_card(c(), w(), *own, 0, 2));
  EXPECT_DOUBLE_EQ(c().card_pool_xp[60], 2 + k.xp);
  EXPECT_EQ(master->player_stats[0][player_stat_speed_cards], 1);
  EXPECT_EQ(own->current_energy, 10 - k.cost);
}

// A plain card earns 0.05 even when it costs nothing, and 0.055 at cost 1. The same sum would give
// a card of cost 10 only 0.1, so the 0.12 shows that foil earns more.
INSTANTIATE_TEST_SUITE_P(Table, PlayXp,
                         ::testing::Values(XpCase{"foil_cost_10", 10, 1, 0.12}, XpCase{"plain_cost_1", 1, 0, 0.055},
                                           XpCase{"plain_cost_0", 0, 0, 0.05}),
                         [](const ::testing::TestParamInfo<XpCase>& i) { return test::case_name(i.param.name); });

// Each case spoils one condition of a play that would otherwise go through, so a failure points to
// a single check.
struct RefusalCase {
  const char* name;
  double size, cost, energy;
  std::array<double, 3> lanes_cooling;
  double slot_cooldown;
  int hand_index, lane;
};
class PlayRefused : public PlayCard, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must come before any change, so the test copies the state first and compares it
// afterwards, down to the experience and the statistics.
TEST_P(PlayRefused, LeavesTheHandAsItWas) {
  const RefusalCase& k = GetParam();
  shape(k.size, k.cost);
  own->current_energy = k.energy;
  own->lane_cooldown = k.lanes_cooling;
  own->slot[0][slot_cooldown] = k.slot_cooldown;
  // With a real card there, the case for slot 3 is refused for its index and not because the slot
  // is empty.
  own->slot[3][slot_card] = 13;  // past the three slots in use
  const auto hand = own->slot;
  const double xp = c().card_pool_xp[60];
  // A refused play must not draw random numbers either, since an extra draw would shift the
  // results of later ones.
  const std::uint64_t draws = w().rng.draws();
  EXPECT_FALSE(play_card(c(), w(), *own, k.hand_index, k.lane));
  EXPECT_EQ(own->slot, hand);
  EXPECT_EQ(own->current_energy, k.energy);
  EXPECT_EQ(own->lane_cooldown, k.lanes_cooling);
  EXPECT_EQ(own->mon_index_plus, 0);
  EXPECT_EQ(c().card_pool_xp[60], xp);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
  EXPECT_EQ(master->player_stats[0][player_stat_cards_played], 0);
  EXPECT_EQ(w().rng.draws(), draws);
}

// The size-2 case aims at lane 1, which is free, but the card also covers lane 0, which is still
// cooling. The size-3 case aims at lane 0 and is stopped by lane 2. Energy of 4.9 against a cost
// of 5 shows that the amount is not rounded up.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayRefused,
    ::testing::Values(RefusalCase{"energy_short", 1, 5, 4.9, {0, 0, 0}, 0, 0, 0},
                      RefusalCase{"lane_cooling", 1, 1, 10, {0, 0, 1}, 0, 0, 2},
                      RefusalCase{"size_2_lower_lane_cooling", 2, 1, 10, {1, 0, 0}, 0, 0, 1},
                      RefusalCase{"size_3_any_lane_cooling", 3, 1, 10, {0, 0, 5}, 0, 0, 0},
                      RefusalCase{"slot_resting", 1, 1, 10, {0, 0, 0}, 1, 0, 0},
                      RefusalCase{"slot_past_the_hand", 1, 1, 10, {0, 0, 0}, 0, 3, 0},
                      RefusalCase{"no_slot", 1, 1, 10, {0, 0, 0}, 0, -1, 0},
                      RefusalCase{"lane_past_the_field", 1, 1, 10, {0, 0, 0}, 0, 0, 3}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return test::case_name(i.param.name); });

// Aimed at lane 2, the card stays there and covers lanes 1 and 2, so lane 0 can be played at once.
TEST_F(PlayCard, ASize2CardAimedAtTheTopBlocksTheTopTwoLanes) {
  shape(2, 1);
  ASSERT_TRUE(play_card(c(), w(), *own, 0, 2));
  EXPECT_EQ(w().first<bullet_obj>()->lane, 2);
  EXPECT_EQ(own->lane_cooldown, (std::array<double, 3>{0, 60, 60}));
}

// The energy check includes equality: 5 against a cost of 5 is enough and leaves exactly 0.
TEST_F(PlayCard, AnExactCostIsEnough) {
  shape(1, 5);
  own->current_energy = 5;
  EXPECT_TRUE(play_card(c(), w(), *own, 0, 0));
  EXPECT_EQ(own->current_energy, 0);
}

// On a client the play makes no projectile. It fills the play_card_trigger fields, which carry the
// card, lane, level and proficiency, while the energy and the statistics are settled locally at
// once: 20 - 2 = 18.
TEST_F(PlayCard, ALanClientSendsOnePlayAStepToTheHost) {
  be_lan_client();
  shape(1, 2);
  // A second copy of the cheap card makes the later refusal clear: the energy suffices, slot 1 is
  // not resting and lane 0 is free, so only the pending request can stop it.
  own->slot[1][slot_card] = 60;
  ASSERT_TRUE(play_card(c(), w(), *own, 0, 2));
  EXPECT_EQ(w().count<bullet_obj>(), 0);
  EXPECT_EQ(own->play_card_trigger, 1);
  EXPECT_EQ(own->play_card_trigger_card_id, 60);
  EXPECT_EQ(own->play_card_trigger_lane, 2);
  EXPECT_EQ(own->play_card_trigger_level, get_card_level(c(), c(), c(), 60));
  EXPECT_EQ(own->play_card_trigger_ele_prof, get_card_proficency(c(), c(), *own, 60));
  EXPECT_EQ(own->current_energy, 18);
  EXPECT_EQ(master->player_stats[0][player_stat_cards_played], 1);

  // A second play in the same step stays in the hand.
  EXPECT_FALSE(play_card(c(), w(), *own, 1, 0));
  EXPECT_EQ(own->slot[1][slot_card], 60);
  EXPECT_EQ(own->current_energy, 18);

  // The next step's presence clears the sent play.
  c().battle_controller = double(master->id());
  own->step();
  EXPECT_EQ(own->play_card_trigger, 0);
  EXPECT_TRUE(play_card(c(), w(), *own, 1, 0));
  EXPECT_EQ(own->play_card_trigger_lane, 0);
}

// --- The local player's step --------------------------------------------------------------------

class LocalStep : public PlayCard {
 public:
  // The hand stands still when no game runs or the player's health is 0, so both are set here, or
  // the step tests would see nothing move.
  LocalStep() {
    c().boIsingame = 1;
    own->ready = 1;
    own->current_health = 100;
  }
  // Replaces the whole input, so this touch is the only one released and nothing is left from an
  // earlier call. The point is where the finger lifts; the drag is its distance from the slot's
  // press point.
  void release_touch(int touch, double x, double y) {
    w().input = InputState{};
    w().input.touch[std::size_t(touch)].released = true;
    w().input.touch[std::size_t(touch)].x = x;
    w().input.touch[std::size_t(touch)].y = y;
  }
};

// One step lowers each running cooldown by 1, and a counter at 0 stays there instead of turning
// negative. Slot 1 gets a card because it belongs to the hand, while the equally empty slot 3
// stays at -1.
TEST_F(LocalStep, FillsEmptySlotsAndCountsTheCooldownsDown) {
  own->slot[1][slot_card] = -1;
  own->slot[2][slot_cooldown] = 2;
  own->slot[3][slot_card] = -1;  // past the hand
  own->lane_cooldown = {1, 0, 3};
  own->swap_pos_cooldown = 5;
  own->mon_index_plus = 2;
  own->animation_count = 2;
  script_irandom(8, {0});
  own->step();
  EXPECT_GE(own->slot[1][slot_card], 0);
  EXPECT_EQ(own->slot[3][slot_card], -1);
  EXPECT_EQ(own->slot[2][slot_cooldown], 1);
  EXPECT_EQ(own->lane_cooldown, (std::array<double, 3>{0, 0, 2}));
  EXPECT_EQ(own->swap_pos_cooldown, 4);
  // The pose lasts as long as animation_count runs: it is still 2 when the count falls to 1 and
  // returns to 0 when the count reaches 0 in the next step.
  EXPECT_EQ(own->mon_index_plus, 2);
  EXPECT_EQ(own->animation_count, 1);
  own->step();
  EXPECT_EQ(own->slot[2][slot_cooldown], 0);
  EXPECT_EQ(own->mon_index_plus, 0);
  EXPECT_EQ(own->animation_count, 0);
  own->step();
  EXPECT_EQ(own->slot[2][slot_cooldown], 0);
}

TEST_F(LocalStep, MarksEachCardsFieldBonusInAnArena) {
  own->step();
  EXPECT_EQ(own->slot[1][slot_field_bonus], 0);  // no arena
  // An arena that favours or disfavours card 11.
  double arena = -1;
  // Searches the catalogue for an arena that affects card 11 instead of fixing an id, so the test
  // survives changes to the arena data. The assertion after the loop stops the test if no arena
  // does.
  for (std::size_t id = 0; id < c().wallpaper.size() && arena < 0; ++id)
    if (get_bullet_field_bonus(c(), 11, double(id)) != 0) arena = double(id);
  ASSERT_GE(arena, 0);
  master->field_wallpaper = arena;
  own->step();
  for (int s = 0; s < 3; ++s)
    EXPECT_EQ(own->slot[std::size_t(s)][slot_field_bonus],
              get_bullet_field_bonus(c(), own->slot[std::size_t(s)][slot_card], arena));
  // Keeps the loop above from passing on zeros alone.
  EXPECT_NE(own->slot[1][slot_field_bonus], 0);
}

// Uses a small catalogue of its own. Only the sign of the affinity counts, not its size: 1 gives
// +0.033 and -0.1 gives -0.033. Each matching element adds its share, so a card with fire twice
// gets 0.066.
TEST(FieldBonus, IsTheArenasAffinityForTheCardsElements) {
  Catalogues cat;
  cat.bullet.resize(3);
  cat.bullet[0].element_primary = element_fire;
  cat.bullet[1].element_primary = element_water;
  cat.bullet[2].element_primary = element_fire;
  cat.bullet[2].element_secondary = element_fire;
  WallpaperRow arena;
  arena.ele_fire = 1;
  arena.ele_water = -0.1;
  cat.wallpaper.push_back(arena);
  EXPECT_DOUBLE_EQ(get_bullet_field_bonus(cat, 0, 0), 0.033);
  EXPECT_DOUBLE_EQ(get_bullet_field_bonus(cat, 1, 0), -0.033);
  EXPECT_DOUBLE_EQ(get_bullet_field_bonus(cat, 2, 0), 0.066);
  // Ids just outside either list give no bonus: the arena list has one row, so 1 is past its end,
  // and the card list has three, so 3 is.
  EXPECT_EQ(get_bullet_field_bonus(cat, 0, -1), 0);
  EXPECT_EQ(get_bullet_field_bonus(cat, 0, 1), 0);
  EXPECT_EQ(get_bullet_field_bonus(cat, 3, 0), 0);
  EXPECT_EQ(get_bullet_field_bonus(cat, -1, 0), 0);
}

// With health at 0 the step fills no slot and counts nothing down, but it still handles the
// release. The 20 upwards would be enough to choose a lane, so it is the fallen state that stops
// the play.
TEST_F(LocalStep, AFallenPlayersHandIsFrozen) {
  own->current_health = 0;
  own->slot[1][slot_card] = -1;
  own->slot[2][slot_cooldown] = 5;
  own->lane_cooldown = {2, 2, 2};
  own->slot[0][slot_touch] = 0;
  release_touch(0, 0, -20);
  own->step();
  EXPECT_EQ(own->slot[1][slot_card], -1);
  EXPECT_EQ(own->slot[2][slot_cooldown], 5);
  EXPECT_EQ(own->lane_cooldown, (std::array<double, 3>{2, 2, 2}));
  // The released card went back into the hand, unplayed.
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
}

// Either condition alone is enough to stop the hand, so the pause is lifted before the second half
// is tried.
TEST_F(LocalStep, NothingMovesWhileTheBattleIsPausedOrNoGameRuns) {
  own->slot[2][slot_cooldown] = 5;
  master->pause = 1;
  own->step();
  EXPECT_EQ(own->slot[2][slot_cooldown], 5);
  master->pause = 0;
  c().boIsingame = 0;
  own->step();
  EXPECT_EQ(own->slot[2][slot_cooldown], 5);
}

TEST_F(LocalStep, AReleasedCardIsPlayedInTheLaneOfItsDrag) {
  shape(1, 3);
  own->slot[0][slot_touch] = 2;
  own->slot[0][slot_press_x] = 300;
  own->slot[0][slot_press_y] = 480;
  // The drag is 464 - 480 = -16, just over the 15 needed for lane 2; the 10 to the right does not
  // matter.
  release_touch(2, 310, 464);  // 16 up
  own->step();
  ASSERT_EQ(w().count<bullet_obj>(), 1);
  EXPECT_EQ(w().first<bullet_obj>()->lane, 2);
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  // Played this step, so its cooldown has already counted once.
  EXPECT_EQ(own->slot[0][slot_cooldown], 29);
  EXPECT_EQ(own->lane_cooldown[2], 59);
}

// Two ways for a release to fail: 200 sideways cancels the drag, and with no energy play_card
// refuses. In both cases the slot must forget its touch.
TEST_F(LocalStep, ACancelledOrRefusedReleaseLetsGoOfTheCard) {
  shape(1, 3);
  own->slot[0][slot_touch] = 0;
  release_touch(0, 200, 0);  // far sideways
  own->step();
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  own->slot[1][slot_touch] = 1;
  own->current_energy = 0;  // too little for card 11
  release_touch(1, 0, 0);
  own->step();
  EXPECT_EQ(own->slot[1][slot_touch], -1);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
}

// A release that cannot play puts the card back into the hand, so that a
// later release of the same touch, meant for something else, plays nothing.
struct UnplayableCase {
  // The value that blocks the play differs from case to case; the other two are left so that they
  // would allow it.
  const char* name;
  double cooldown, pause, health;
};
class UnplayableRelease : public LocalStep, public ::testing::WithParamInterface<UnplayableCase> {};

// The drag of 16 up is valid both times. The second release comes after the obstacles are gone, so
// only the forgotten touch keeps the card from being played.
TEST_P(UnplayableRelease, PutsTheCardBackUnplayed) {
  const UnplayableCase& k = GetParam();
  own->slot[0][slot_cooldown] = k.cooldown;
  own->slot[0][slot_touch] = 0;
  own->slot[0][slot_press_x] = 300;
  own->slot[0][slot_press_y] = 480;
  master->pause = k.pause;
  own->current_health = k.health;
  release_touch(0, 300, 464);
  own->step();
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
  // Ready again, the next release of touch 0 finds no card held.
  own->slot[0][slot_cooldown] = 0;
  master->pause = 0;
  own->current_health = 100;
  const double energy = own->current_energy;
  release_touch(0, 300, 464);
  own->step();
  EXPECT_EQ(w().count<bullet_obj>(), 0);
  EXPECT_EQ(own->current_energy, energy);
}

// A cooldown of 1 still refuses the card, because the release is handled before this step's
// countdown brings it to 0.
INSTANTIATE_TEST_SUITE_P(Table, UnplayableRelease,
                         ::testing::Values(UnplayableCase{"resting_3_steps", 3, 0, 100},
                                           UnplayableCase{"resting_its_last_step", 1, 0, 100},
                                           UnplayableCase{"paused", 0, 1, 100},
                                           UnplayableCase{"fallen", 0, 0, 0}),
                         [](const ::testing::TestParamInfo<UnplayableCase>& i) { return test::case_name(i.param.name); });

// Both cards cost 2 of the 20 energy and go to different lanes, so the second is held back only by
// the limit of one request per step. Slot 0 is handled first and wins, which leaves 18 energy and
// one card counted.
TEST_F(LocalStep, OnALanClientTwoReleasesInOneStepSendOnePlay) {
  be_lan_client();
  make_p2();
  c().battle_controller = double(master->id());
  shape(1, 2);
  own->slot[1][slot_card] = 11;
  c().bullet[11].size = 1;
  c().bullet[11].energy_cost = 2;
  for (int s = 0; s < 2; ++s) {
    own->slot[std::size_t(s)][slot_touch] = s;
    own->slot[std::size_t(s)][slot_press_x] = 300;
    own->slot[std::size_t(s)][slot_press_y] = 480;
  }
  w().input = InputState{};
  // Touch 0 drags 20 down (lane 0), touch 1 20 up (lane 2, free).
  for (int t = 0; t < 2; ++t) {
    w().input.touch[std::size_t(t)].released = true;
    w().input.touch[std::size_t(t)].x = 300;
    w().input.touch[std::size_t(t)].y = t == 0 ? 500 : 460;
  }
  own->step();
  EXPECT_EQ(own->play_card_trigger, 1);
  EXPECT_EQ(own->play_card_trigger_card_id, 60);
  EXPECT_EQ(own->play_card_trigger_lane, 0);
  EXPECT_EQ(own->current_energy, 18);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
  // The second card is back in the hand, unplayed, its slot ready.
  EXPECT_EQ(own->slot[0][slot_touch], -1);
  EXPECT_EQ(own->slot[1][slot_touch], -1);
  EXPECT_EQ(own->slot[1][slot_card], 11);
  EXPECT_EQ(own->slot[1][slot_cooldown], 0);
  EXPECT_EQ(master->player_stats[0][player_stat_cards_played], 1);
}

// Only a release lets go of a card. A finger that stays down keeps it while the slot rests and
// also once the slot is ready.
TEST_F(LocalStep, AHeldTouchThatIsNotReleasedKeepsItsCard) {
  own->slot[0][slot_cooldown] = 3;
  own->slot[0][slot_touch] = 0;
  w().input = InputState{};
  w().input.touch[0].held = true;
  own->step();
  EXPECT_EQ(own->slot[0][slot_touch], 0);
  own->slot[0][slot_cooldown] = 0;
  own->step();
  EXPECT_EQ(own->slot[0][slot_touch], 0);
  EXPECT_EQ(w().count<bullet_obj>(), 0);
}

// This world has no second player to stand in front, so the step puts a player left at the back
// into position 0.
TEST_F(LocalStep, AlonePlayerStandsAtTheFront) {
  own->swap_pos = 1;
  own->step();
  EXPECT_EQ(own->swap_pos, 0);
}

// --- The LAN presence --------------------------------------------------------------------------------

struct EmoteCase {
  const char* name;
  // These are the pet's state, its emote, the blink phase of its animation and its position, all
  // read from the context by step().
  double state, effect, blink, pos;
  double expected;
};
class Presence : public BattleTest, public ::testing::WithParamInterface<EmoteCase> {};

TEST_P(Presence, ShowsThePetsMoodToThePeer) {
  const EmoteCase& k = GetParam();
  be_lan_host();
  p1& own = make_p1();
  c().mon_state = k.state;
  c().mon_animation_effect = k.effect;
  c().animation_timestep1 = k.blink;
  c().mon_pos = k.pos;
  own.step();
  EXPECT_EQ(own.mon_animation_effect_index, k.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Presence,
                         ::testing::Values(EmoteCase{"awake_no_emote", 0, 0, 1, 0.5, 0},
                                           EmoteCase{"awake_emote_3", 0, 3, 0, 0.5, 4},
                                           EmoteCase{"awake_emote_3_blink", 0, 3, 1, 0.9, 5},
                                           EmoteCase{"asleep_near", 1, 3, 1, 0.8, 2},
                                           EmoteCase{"asleep_far", 1, 0, 0, 0.81, 3},
                                           EmoteCase{"asleep_far_blink", 1, 0, 1, 0.81, 4},
                                           EmoteCase{"hurt", 2, 3, 0, 0.9, 5},
                                           EmoteCase{"hurt_blink", 2, 0, 1, 0.1, 6}),
                         [](const ::testing::TestParamInfo<EmoteCase>& i) { return test::case_name(i.param.name); });

// Outside a game the step copies the pet's pose and the monster's values over the player's record
// and clears the request of the step before. With battle_controller at 0 there is no master to
// report, so its id and the points stay 0.
TEST_F(BattleTest, AtHomeThePresenceFollowsThePetAndTheCurrentMonster) {
  be_lan_host();
  p1& own = make_p1();
  own.play_card_trigger = 1;
  c().menu_state = menu_feed;
  c().mon_pos = 0.3;
  c().mon_direction = -1;
  c().mon_index_plus = 4;
  c().mon_stat_health = 123;
  c().mon_atk = 321;
  c().battle_controller = 0;
  own.step();
  EXPECT_EQ(own.play_card_trigger, 0);
  EXPECT_EQ(own.menu_state, menu_feed);
  EXPECT_EQ(own.mon_pos, 0.3);
  EXPECT_EQ(own.mon_direction, -1);
  EXPECT_EQ(own.mon_index_plus, 4);
  EXPECT_EQ(own.current_health, 123);
  EXPECT_EQ(own.mon_atk, 321);
  EXPECT_EQ(own.master_id, 0);
  EXPECT_EQ(own.tc_total, (std::array<double, 2>{0, 0}));

  // In a game the pose is its own.
  c().boIsingame = 1;
  // The context now differs from the record, so a copy during the game would show up as 1 and 5 in
  // place of 4 and 321.
  c().mon_index_plus = 1;
  c().mon_atk = 5;
  own.step();
  EXPECT_EQ(own.mon_index_plus, 4);
  EXPECT_EQ(own.mon_atk, 321);
}

TEST_F(BattleTest, InABattleThePresenceCarriesTheMastersPoints) {
  be_lan_host();
  p1& own = make_p1();
  battle_control& m = make_master();
  m.tc_total = {7, 9};
  // A stale id shows that the step writes the current master's id instead of keeping an old one.
  own.master_id = 12345;
  own.step();
  EXPECT_EQ(own.master_id, double(m.id()));
  EXPECT_EQ(own.tc_total, (std::array<double, 2>{7, 9}));
}

// No LAN role is set, so the step leaves the record at its start values although the context has
// changed.
TEST_F(BattleTest, OutsideALanGameThereIsNoPresence) {
  p1& own = make_p1();
  c().menu_state = menu_feed;
  c().mon_pos = 0.3;
  own.step();
  EXPECT_EQ(own.menu_state, 0);
  EXPECT_EQ(own.mon_pos, 0);
}

// The client takes over the host's position and starts the 180-step cooldown when that position
// changes. In the second step nothing has changed, so the cooldown stays at 100 and is not set
// back to 180.
TEST_F(BattleTest, TheCoopClientFollowsTheHostsSwap) {
  be_lan_client();
  p1& own = make_p1();
  p2& host = make_p2();
  c().boIsingame = 1;
  make_master();
  own.master_id = c().battle_controller;
  host.swap_pos = 1;
  own.step();
  EXPECT_EQ(own.swap_pos, 1);
  EXPECT_EQ(own.prev_swap_pos, 1);
  EXPECT_EQ(own.swap_pos_cooldown, 180);
  own.swap_pos_cooldown = 100;
  own.step();
  EXPECT_EQ(own.swap_pos_cooldown, 100);
}

// --- The peer's mirror -----------------------------------------------------------------------------

TEST_F(BattleTest, ThePeersStageFollowsTheSpeciesItSent) {
  // The stage is worked out again in every step from the species id, so a stage written by hand
  // does not last.
  p2& peer = make_p2();
  peer.mon_evo = 4;
  peer.step();
  EXPECT_EQ(peer.mon_evo, 0);  // no set-up yet
  for (double stage : {2.0, 6.0}) {
    peer.mon_stat_id = first_species_of_stage(stage);
    peer.step();
    EXPECT_EQ(peer.mon_evo, stage);
  }
  // An id past the catalogue, one below it and a fraction. The stage is set to 5 before each, so
  // the 0 must come from the step and cannot be left over from the previous round.
  for (double bad : {77.0, -2.0, 3.5}) {
    peer.mon_evo = 5;
    peer.mon_stat_id = bad;
    peer.step();
    EXPECT_EQ(peer.mon_evo, 0) << bad;
  }
}

}  // namespace
}  // namespace vpet
