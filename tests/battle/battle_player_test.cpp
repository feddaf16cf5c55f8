/*
 * Checks how a player record enters a battle: which cards it may draw, what it takes over from the
 * current monster, and which fields the setup and the reset renew. The battle tests write the
 * shared game state through c() and a player record made by the fixture, call the function under
 * test and compare fields. The hand's candidates are compared as whole lists first, then through
 * draws whose random indices are scripted. A reset amounts to the start values followed by a copy
 * of the monster, so its expectations combine those of the setup and of the stat copy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_player.h"
#include "battle_fixture.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::BattleTest;

// --- The hand's candidates -----------------------------------------------------------

struct HandCase {
  const char* name;
  double stage;
  std::vector<double> deck;  // the first entries; the rest are empty
  std::vector<double> hand;  // slot cards of the used slots (stage - 1 of them)
  // Expected list in deck order. From stage 2 on, an empty usable entry appears as a 0, so the
  // length is the number of usable entries minus the copies the hand hides.
  std::vector<double> candidates;
};

class HandCandidates : public BattleTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandCandidates, EachCardInTheHandHidesOneCopyAndEmptyEntriesOfferCardZero) {
  const HandCase& k = GetParam();
  p1& p = make_p1();
  p.mon_evo = k.stage;
  // The number of used slots is taken from the row, so a stage 4 row must list three slot cards,
  // with -1 for an empty slot.
  p.avalible_slots = double(k.hand.size());
  p.deck.fill(-1);
  for (std::size_t i = 0; i < k.deck.size(); ++i) p.deck[i] = k.deck[i];
  for (std::size_t s = 0; s < k.hand.size(); ++s) p.slot[s][slot_card] = k.hand[s];
  // A card in a slot past the used ones hides nothing.
  if (k.hand.size() < slot_rows) p.slot[k.hand.size()][slot_card] = 40;
  // Comparing whole vectors checks order and repeats too: two empty entries must give two zeros,
  // not one.
  EXPECT_EQ(get_bullet_candidates(c(), p), k.candidates);
}

// In both_copies_in_hand the two 40s and the 46 leave 8 of the 11 usable entries, and 50 and 51
// lie past them. In the row with card 0 in the hand, 41 is hidden but that 0 hides no empty entry,
// so 10 candidates remain.
INSTANTIATE_TEST_SUITE_P(
    Table, HandCandidates,
    ::testing::Values(
        // Stage 2: 6 usable entries, one hand slot.
        HandCase{"two_copies_one_in_hand", 2, {40, 40, 41, 42, 43, 44}, {40}, {40, 41, 42, 43, 44}},
        HandCase{"card_just_played_stays_out", 2, {40, 41, 42, 43, 44, 45}, {41}, {40, 42, 43, 44, 45}},
        // Stage 4: 11 usable entries, three slots; entries 11..15 are not used.
        HandCase{"both_copies_in_hand",
                 4,
                 {40, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51},
                 {40, 40, 46},
                 {41, 42, 43, 44, 45, 47, 48, 49}},
        HandCase{"empty_entries_offer_card_zero_whatever_the_hand",
                 4,
                 {40, 41, -1, 42},
                 {0, 41, -1},
                 {40, 0, 42, 0, 0, 0, 0, 0, 0, 0}},
        HandCase{"empty_slot_hides_nothing", 3, {40, 41, 42, 43, 44, 45, 46, 47}, {-1, -1}, {40, 41, 42, 43, 44, 45, 46, 47}},
        // Stage 6: a deck of 6 leaves 10 usable entries empty.
        HandCase{"stage_six_deck_of_six",
                 6,
                 {40, 41, 42, 43, 44, 45},
                 {45, 44, 43, 42, 41},
                 {40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        HandCase{"no_hand_before_stage_two", 1, {40, 41}, {}, {}}),
    [](const ::testing::TestParamInfo<HandCase>& i) { return test::case_name(i.param.name); });

TEST_F(BattleTest, ADrawTakesTheCandidateAtTheDrawnIndex) {
  p1& p = make_p1();
  p.mon_evo = 2;
  p.avalible_slots = 1;
  p.deck = {40, 40, 41, 42, 43, 44, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  p.slot[0][slot_card] = 40;
  // Five candidates: 40 41 42 43 44.
  script_irandom(4, {0, 4, 1});
  // The hand does not change between the calls, so the three draws index the same list: 0 gives
  // 40, 4 gives the last entry 44 and 1 gives 41.
  EXPECT_EQ(get_bullet_id(c(), w().rng, p), 40);
  EXPECT_EQ(get_bullet_id(c(), w().rng, p), 44);
  EXPECT_EQ(get_bullet_id(c(), w().rng, p), 41);
  // Three calls have used up three scripted values, so a draw takes exactly one random number.
  EXPECT_EQ(w().rng.scripted_left(), 0u);
}

TEST_F(BattleTest, ADeckOfSixAtStageSixDrawsCardZeroTenTimesInSixteen) {
  p1& p = make_p1();
  p.mon_evo = 6;
  p.avalible_slots = 5;
  p.deck = {40, 41, 42, 43, 44, 45, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // This test puts no card in a slot, so nothing is hidden: six cards and ten zeros make up the 16
  // candidates.
  std::vector<double> all = get_bullet_candidates(c(), p);
  EXPECT_EQ(all.size(), 16u);
  EXPECT_EQ(std::count(all.begin(), all.end(), 0.0), 10);
}

// --- give_battle_stats -----------------------------------------------------------------

TEST_F(BattleTest, GiveBattleStatsCopiesTheCurrentMonsterAndItsSelectedDeck) {
  p1& p = make_p1();
  // Values other than both the monster's and the start values.
  p.mon_nature = 3;
  p.current_energy = 7;
  p.avalible_slots = 2;
  // 500 must arrive in the record as 100, so the copy does not take this value as it stands.
  c().mon_max_energy = 500;
  // Present health below the maximum of 120 tells the two apart: mon_stat_health and
  // current_health must both become 40.
  c().mon_stat_health = 40;
  c().mon_max_health = 120;
  // Differs from the record's 3, so the check below shows that the copy does not touch mon_nature.
  c().mon_nature = 1;
  c().mon_sel_deck = 2;
  // Nine cards, 60 to 68, then seven empty entries, which must be copied as well.
  for (std::size_t k = 0; k < 16; ++k) c().deck[2][k] = k < 9 ? double(60 + k) : -1;

  give_battle_stats(c(), p);

  EXPECT_EQ(p.mon_stat_id, c().mon_stat_id);
  EXPECT_EQ(p.mon_atk, 120);
  EXPECT_EQ(p.mon_def, 80);
  EXPECT_EQ(p.mon_spd, 100);
  EXPECT_EQ(p.mon_max_health, 120);
  EXPECT_EQ(p.mon_evo, 4);
  EXPECT_EQ(p.mon_class1, 1);
  EXPECT_EQ(p.mon_class2, 3);
  EXPECT_EQ(p.mon_max_energy, 100);
  EXPECT_EQ(p.mon_stat_health, 40);
  // A battle begins at the pet's present health.
  EXPECT_EQ(p.current_health, 40);
  EXPECT_EQ(p.deck, c().deck[2]);
  // Left alone.
  EXPECT_EQ(p.mon_nature, 3);
  EXPECT_EQ(p.current_energy, 7);
  EXPECT_EQ(p.avalible_slots, 2);
}

TEST_F(BattleTest, GiveBattleStatsTakesDeckZeroWhenTheSelectedDeckIsNoDeck) {
  p1& p = make_p1();
  for (std::size_t k = 0; k < 16; ++k) c().deck[0][k] = double(30 + k);
  for (double bad : {3.0, -1.0, 0.5}) {
    c().mon_sel_deck = bad;
    // Clears the copy of the round before, which would satisfy the comparison even if this call
    // copied nothing.
    p.deck.fill(-1);
    give_battle_stats(c(), p);
    EXPECT_EQ(p.deck, c().deck[0]) << bad;
  }
}

// --- setup_player and reset_player ------------------------------------------------------

// Every field of the record moved away from its start value.
void scramble(battle_player& p) {
  // These values must differ from the ones setup_player gives, or a field it leaves alone would
  // pass unnoticed.
  p.AI = 1, p.ready = 1, p.post_battle = 1, p.side = 1, p.master_id = 99, p.position = 1;
  p.mon_stat_id = 5, p.mon_atk = 1, p.mon_def = 2, p.mon_spd = 3, p.mon_max_health = 4, p.mon_max_energy = 5;
  p.mon_stat_health = 6, p.mon_evo = 6, p.mon_class1 = 2, p.mon_class2 = 4, p.mon_nature = 2;
  p.deck.fill(7);
  p.avalible_slots = 5;
  // Differs from the start row {-1, 0, -1, 0, 0, 0} in all six places.
  for (auto& row : p.slot) row = {8, 9, 3, 11, 12, 0.5};
  p.cooldown = 1, p.lane_cooldown = {4, 5, 6}, p.lane_cooldown_amount = 2;
  p.current_energy = 13, p.current_health = 14, p.animation_count = 15;
  p.mon_pos = 0.9, p.mon_direction = -1, p.mon_index_plus = 3, p.mon_animation_effect_index = 4, p.menu_state = 33;
  p.give_food_trigger = 1, p.give_food_amount = 3, p.give_food_id = 4, p.pause_state = 1;
  p.play_card_trigger = 1, p.play_card_trigger_card_id = 5, p.play_card_trigger_lane = 2;
  p.play_card_trigger_level = 3, p.play_card_trigger_ele_prof = 4;
  p.lane_selection = {1, 1, 1};
  p.swap_pos = 1, p.swap_pos_cooldown = 100, p.prev_swap_pos = 1, p.swap_pos_trigger = 1;
  p.clear_battle_inst_trigger = 1, p.tc_total = {7, 8};
}

TEST_F(BattleTest, SetupPlayerGivesEveryFieldItsStartValue) {
  p2& p = make_p2();
  scramble(p);
  setup_player(p);
  EXPECT_EQ(p.AI, 0);
  EXPECT_EQ(p.ready, 0);
  EXPECT_EQ(p.post_battle, 0);
  EXPECT_EQ(p.side, 0);
  EXPECT_EQ(p.master_id, -1);
  EXPECT_EQ(p.position, 0);
  EXPECT_EQ(p.mon_stat_id, -1);
  for (double v : {p.mon_atk, p.mon_def, p.mon_spd, p.mon_max_health, p.mon_max_energy, p.mon_stat_health,
                   p.mon_evo, p.mon_class1, p.mon_class2, p.mon_nature})
    EXPECT_EQ(v, 0);
  for (double v : p.deck) EXPECT_EQ(v, -1);
  EXPECT_EQ(p.avalible_slots, 0);
  for (const auto& row : p.slot) EXPECT_EQ(row, (std::array<double, 6>{-1, 0, -1, 0, 0, 0}));
  // Not every start value is 0 or -1: the cooldown starts at 30, the lane amount at 60 and the
  // direction at 1.
  EXPECT_EQ(p.cooldown, 30);
  EXPECT_EQ(p.lane_cooldown, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(p.lane_cooldown_amount, 60);
  // A failure in this loop prints the value but not the name of the field.
  for (double v : {p.current_energy, p.current_health, p.animation_count, p.mon_pos, p.mon_index_plus,
                   p.mon_animation_effect_index, p.menu_state, p.give_food_trigger, p.give_food_amount,
                   p.give_food_id, p.pause_state, p.play_card_trigger, p.play_card_trigger_card_id,
                   p.play_card_trigger_lane, p.play_card_trigger_level, p.play_card_trigger_ele_prof, p.swap_pos,
                   p.swap_pos_cooldown, p.prev_swap_pos, p.swap_pos_trigger, p.clear_battle_inst_trigger})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(p.mon_direction, 1);
  EXPECT_EQ(p.lane_selection, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(p.tc_total, (std::array<double, 2>{0, 0}));
}

TEST_F(BattleTest, ResetPlayerRenewsTheBattlePartAndKeepsTheRest) {
  p1& p = make_p1();
  scramble(p);
  reset_player(p, c());

  // Kept.
  EXPECT_EQ(p.AI, 1);
  EXPECT_EQ(p.ready, 1);
  EXPECT_EQ(p.post_battle, 1);  // the teardown clears it
  EXPECT_EQ(p.side, 1);
  EXPECT_EQ(p.master_id, 99);
  EXPECT_EQ(p.position, 1);
  EXPECT_EQ(p.mon_pos, 0.9);
  EXPECT_EQ(p.mon_direction, -1);
  EXPECT_EQ(p.mon_animation_effect_index, 4);
  EXPECT_EQ(p.menu_state, 33);
  EXPECT_EQ(p.give_food_trigger, 1);
  EXPECT_EQ(p.give_food_amount, 3);
  EXPECT_EQ(p.give_food_id, 4);
  EXPECT_EQ(p.pause_state, 1);
  EXPECT_EQ(p.play_card_trigger, 1);
  EXPECT_EQ(p.play_card_trigger_card_id, 5);
  EXPECT_EQ(p.lane_selection, (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(p.swap_pos, 1);
  EXPECT_EQ(p.swap_pos_cooldown, 100);
  EXPECT_EQ(p.prev_swap_pos, 1);
  EXPECT_EQ(p.swap_pos_trigger, 1);
  EXPECT_EQ(p.clear_battle_inst_trigger, 1);
  EXPECT_EQ(p.tc_total, (std::array<double, 2>{7, 8}));

  // Renewed, then filled from the current monster.
  EXPECT_EQ(p.mon_stat_id, c().mon_stat_id);
  EXPECT_EQ(p.mon_atk, 120);
  EXPECT_EQ(p.mon_max_energy, 40);
  // The monster's present health, neither the scrambled 14 nor the start value 0.
  EXPECT_EQ(p.current_health, 250);
  EXPECT_EQ(p.mon_evo, 4);
  // The copy from the monster skips mon_nature and avalible_slots, so both show the start value 0
  // instead of the scrambled 2 and 5.
  EXPECT_EQ(p.mon_nature, 0);
  EXPECT_EQ(p.deck, c().deck[1]);
  EXPECT_EQ(p.avalible_slots, 0);
  for (const auto& row : p.slot) EXPECT_EQ(row, (std::array<double, 6>{-1, 0, -1, 0, 0, 0}));
  EXPECT_EQ(p.cooldown, 30);
  EXPECT_EQ(p.lane_cooldown, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(p.lane_cooldown_amount, 60);
  EXPECT_EQ(p.current_energy, 0);
  EXPECT_EQ(p.animation_count, 0);
  EXPECT_EQ(p.mon_index_plus, 0);
}

// --- instance references -------------------------------------------------------------------

TEST(InstanceRef, OnlyAWholePositiveNumberNamesAnInstance) {
  EXPECT_EQ(instance_ref(1), 1);
  EXPECT_EQ(instance_ref(12345), 12345);
  // NaN fails ordered comparisons, so a plain test for values below 1 would let it through. 1e300
  // is a whole number but too large for an id, and converting it or an infinity to an integer type
  // is undefined.
  for (double bad : {0.0, -1.0, 2.5, std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) EXPECT_EQ(instance_ref(bad), 0) << bad;
}

}  // namespace
}  // namespace vpet
