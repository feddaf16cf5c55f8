// The card effects that make projectiles: what each makes, where, with what,
// and what becomes of the projectile that carries it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "effect_fixture.h"
#include "support/case_names.h"

namespace vpet {
namespace {

using test::EffectTest;
using test::Made;

// P carries the effect: card 40 of the AI (side 1, moving +1) at 300 in
// flight, energy 1.5, speed adjustment 0.4, level 3, proficiency 1. The
// effect names card 45. The partner O, when there is one, is card 46 at
// 320. Expected projectiles leave the owner to the test (P's owner).
enum class Partner { none, friend_of_p, enemy };
// Rows without a partner or draws are written by position. The others name their fields, because
// they set some of the later ones and leave the rest at their defaults.
struct MakerCase {
  const char* name;
  // The argument is the number of the card to make, 45 in most rows. The cloning effect copies P's
  // card instead and takes just the size from the named one.
  double effect, argument;
  double p_size, p_lane;
  Made made1, made2, made3;  // card -1: not made
  bool p_removed;
  Partner partner = Partner::none;
  double o_size = 1, o_lane = 0, o_element = 0;
  // The bound must be the one the effect passes to irandom, and the draws are the results it gets.
  // With no draws listed, nothing is scripted.
  double draw_bound = 0;
  std::vector<std::uint64_t> draws{};
  // The size of card 45, which limits the lanes a clone can be given.
  double a_size = 1;
  // Puts P on the player's side, where ahead means a lower position.
  bool p_own = false;
  bool lan_client = false;
};

// A made projectile of the AI's side moving +1 with P's level and proficiency.
Made m(double card, double lane, double dir, double pos, double energy, double speed, double prev_lane,
       double create_trigger, double side = 1) {
  // Level and proficiency are the values the test gives P, so each expected projectile checks that
  // they were handed on. The owner stays 0 here and is filled in by the test, which knows P.
  Made x;
  x.card = card, x.side = side, x.lane = lane, x.dir = dir, x.pos = pos, x.energy = energy, x.speed = speed;
  x.prev_lane = prev_lane, x.create_trigger = create_trigger, x.level = 3, x.prof = 1;
  return x;
}
// The default card of -1 marks an empty place in a row, and the test skips it.
const Made none{};

class Maker : public EffectTest, public ::testing::WithParamInterface<MakerCase> {};

TEST_P(Maker, MakesItsProjectilesAndLeavesItsCarrierAsTheEffectSays) {
  const MakerCase& k = GetParam();
  // The role is set before any projectile exists, so the whole case runs as a client.
  if (k.lan_client) be_lan_client();
  shape(40).size = k.p_size;
  shape(45, card_type_defense).size = k.a_size;
  shape(46).size = k.o_size;
  c().bullet[46].element_secondary = k.o_element;
  battle_player& owner = k.p_own ? static_cast<battle_player&>(own()) : ai();
  bullet_obj& p = carrier(owner, 40, k.p_lane, 300, 1.5);
  // Energy 1.5, adjustment 0.4, level 3 and proficiency 1 all differ from the defaults of Made. A
  // value that was not handed on therefore shows up in the comparison.
  p.speed_adjustment = 0.4;
  p.card_level = 3;
  p.ele_prof_factor = 1;
  bullet_obj* o = nullptr;
  if (k.partner != Partner::none) {
    battle_player& o_owner = k.partner == Partner::enemy ? static_cast<battle_player&>(own()) : ai();
    o = &carrier(o_owner, 46, k.o_lane, 320);
  }
  // Taken after O is made, so that neither P nor O counts as a product of the effect.
  const std::int64_t last = newest();
  if (!k.draws.empty()) script_irandom(k.draw_bound, k.draws);
  // Read after the carriers are in place, since making a projectile uses up a draw of its own.
  const std::uint64_t draws = w().rng.draws();

  // Without a partner the event names P itself. The ignite case without a friend thus also shows
  // that P does not set itself alight.
  EXPECT_EQ(activate_bullet_effect(p, k.effect, k.argument, o ? o->id() : p.id()), k.p_removed);
  EXPECT_EQ(p.removed(), k.p_removed);
  std::vector<Made> want;
  // The loop works on copies, because the row is constant and the owner has to be added.
  for (Made x : {k.made1, k.made2, k.made3}) {
    if (x.card < 0) continue;
    x.owner = p.player_master;
    x.owner_pos = p.player_master_pos;
    want.push_back(x);
  }
  // Order counts as well as content: the products are listed as they were created, lower lane
  // first for the splits. The numbers are compared exactly, so the table writes 0.4 * 0.33 as a
  // product and not as a rounded result.
  EXPECT_EQ(made_after(last), want);
  // The scripted lane draws, and one for each made projectile's bob.
  EXPECT_EQ(w().rng.draws(), draws + k.draws.size() + want.size());
  // The partner survives in each case, even the friend whose fire uses up P.
  if (o) EXPECT_FALSE(o->removed());
}

// Sets the last-but-one field of a row written by position, which would otherwise have to spell
// out all the defaults before it.
MakerCase own_side(MakerCase k) {
  k.p_own = true;
  return k;
}

// Places count from P at 300 along its direction: a shield 50 ahead is at 350 for the AI and 250
// for the player, and a heal 20 behind is at 280, moving back. A previous lane of -1 means no
// slide. Splits share out the speed adjustment, 0.4 x 0.5 = 0.2 each for two, while every part
// keeps the full energy of 1.5. A clone with one lane draw uses two draws in all, the second for
// its bob.
INSTANTIATE_TEST_SUITE_P(
    Table, Maker,
    ::testing::Values(
        // Split in two: the lanes by P's lane, at half P's speed adjustment, sliding out of P's lane.
        MakerCase{"split_two_from_lane_0", effect_split_two, 45, 1, 0,
                  m(45, 0, 1, 300, 1.5, 0.2, 0, 1), m(45, 1, 1, 300, 1.5, 0.2, 0, 1), none, true},
        MakerCase{"split_two_from_lane_1", effect_split_two, 45, 1, 1,
                  m(45, 0, 1, 300, 1.5, 0.2, 1, 1), m(45, 2, 1, 300, 1.5, 0.2, 1, 1), none, true},
        MakerCase{"split_two_from_lane_2", effect_split_two, 45, 1, 2,
                  m(45, 1, 1, 300, 1.5, 0.2, 2, 1), m(45, 2, 1, 300, 1.5, 0.2, 2, 1), none, true},
        MakerCase{.name = "split_two_on_a_lan_client_makes_nothing_and_still_goes", .effect = effect_split_two,
                  .argument = 45, .p_size = 1, .p_lane = 1, .made1 = none, .made2 = none, .made3 = none,
                  .p_removed = true, .lan_client = true},
        MakerCase{"split_three_from_lane_2", effect_split_three, 45, 1, 2, m(45, 0, 1, 300, 1.5, 0.4 * 0.33, 2, 1),
                  m(45, 1, 1, 300, 1.5, 0.4 * 0.33, 2, 1), m(45, 2, 1, 300, 1.5, 0.4 * 0.33, 2, 1), true},
        // A shield 50 ahead with its own creation event and start energy.
        MakerCase{"shield_ahead", effect_shield_ahead, 45, 1, 1, m(45, 1, 1, 350, 1, 0, -1, 0), none, none, false},
        own_side(MakerCase{"shield_ahead_of_the_players_side", effect_shield_ahead, 45, 1, 1,
                           m(45, 1, -1, 250, 1, 0, -1, 0, 0), none, none, false}),
        MakerCase{"spawn_secondary", effect_spawn_secondary, 45, 1, 2, m(45, 2, 1, 300, 1, 0, -1, 0), none, none,
                  false},
        MakerCase{"turret_40_ahead_at_its_energy", effect_turret, 45, 1, 1, m(45, 1, 1, 340, 1.5, 0, -1, 0), none,
                  none, false},
        MakerCase{"power_up_half", effect_power_up_half, 45, 1, 0, m(45, 0, 1, 300, 1.5, 0.4, -1, 1), none, none,
                  true},
        // A heal flying back from 20 behind P.
        MakerCase{"return_heal_one_lane", effect_return_heal, 45, 1, 1, m(45, 1, -1, 280, 1.5, 0.4, -1, 0), none,
                  none, false},
        MakerCase{.name = "return_heal_size_2_in_its_lane", .effect = effect_return_heal, .argument = 45,
                  .p_size = 2, .p_lane = 2, .made1 = m(45, 2, -1, 280, 1.5, 0.4, -1, 0), .made2 = none,
                  .made3 = none, .p_removed = false, .draw_bound = 1, .draws = {0}},
        MakerCase{.name = "return_heal_size_2_in_the_lane_below", .effect = effect_return_heal, .argument = 45,
                  .p_size = 2, .p_lane = 2, .made1 = m(45, 1, -1, 280, 1.5, 0.4, -1, 0), .made2 = none,
                  .made3 = none, .p_removed = false, .draw_bound = 1, .draws = {1}},
        MakerCase{.name = "return_heal_size_3_in_a_drawn_lane", .effect = effect_return_heal, .argument = 45,
                  .p_size = 3, .p_lane = 1, .made1 = m(45, 2, -1, 280, 1.5, 0.4, -1, 0), .made2 = none,
                  .made3 = none, .p_removed = false, .draw_bound = 2, .draws = {2}},
        // A heal for a won block: in P's lane, or the beaten one's.
        MakerCase{"heal_on_block_without_the_beaten_one", effect_heal_on_block, 45, 2, 2,
                  m(45, 2, -1, 280, 1.5, 0, -1, 0), none, none, false},
        MakerCase{.name = "heal_on_block_in_a_one_lane_enemys_lane", .effect = effect_heal_on_block, .argument = 45,
                  .p_size = 2, .p_lane = 2, .made1 = m(45, 0, -1, 280, 1.5, 0, -1, 0), .made2 = none,
                  .made3 = none, .p_removed = false, .partner = Partner::enemy, .o_size = 1, .o_lane = 0},
        MakerCase{.name = "heal_on_block_in_the_lane_below_a_size_2", .effect = effect_heal_on_block,
                  .argument = 45, .p_size = 2, .p_lane = 2, .made1 = m(45, 1, -1, 280, 1.5, 0, -1, 0),
                  .made2 = none, .made3 = none, .p_removed = false, .partner = Partner::enemy, .o_size = 2,
                  .o_lane = 1},
        MakerCase{.name = "heal_on_block_in_its_lane_with_the_enemy_beside_it", .effect = effect_heal_on_block,
                  .argument = 45, .p_size = 2, .p_lane = 2, .made1 = m(45, 2, -1, 280, 1.5, 0, -1, 0),
                  .made2 = none, .made3 = none, .p_removed = false, .partner = Partner::enemy, .o_size = 2,
                  .o_lane = 2},
        MakerCase{.name = "heal_on_block_of_a_size_3_never_below_lane_0", .effect = effect_heal_on_block,
                  .argument = 45, .p_size = 3, .p_lane = 1, .made1 = m(45, 1, -1, 280, 1.5, 0, -1, 0),
                  .made2 = none, .made3 = none, .p_removed = false, .partner = Partner::enemy, .o_size = 3,
                  .o_lane = 1},
        // A copy of P's own card in another lane, chosen by the size of the card the argument names.
        MakerCase{.name = "clone_from_lane_0_to_1", .effect = effect_clone_lane, .argument = 45, .p_size = 1,
                  .p_lane = 0, .made1 = m(40, 1, 1, 300, 1.5, 0, 0, 1), .made2 = none, .made3 = none,
                  .p_removed = false, .draw_bound = 1, .draws = {0}},
        MakerCase{.name = "clone_from_lane_0_to_2", .effect = effect_clone_lane, .argument = 45, .p_size = 1,
                  .p_lane = 0, .made1 = m(40, 2, 1, 300, 1.5, 0, 0, 1), .made2 = none, .made3 = none,
                  .p_removed = false, .draw_bound = 1, .draws = {1}},
        MakerCase{.name = "clone_from_lane_1_to_0", .effect = effect_clone_lane, .argument = 45, .p_size = 1,
                  .p_lane = 1, .made1 = m(40, 0, 1, 300, 1.5, 0, 1, 1), .made2 = none, .made3 = none,
                  .p_removed = false, .draw_bound = 1, .draws = {0}},
        MakerCase{.name = "clone_from_lane_1_to_2", .effect = effect_clone_lane, .argument = 45, .p_size = 1,
                  .p_lane = 1, .made1 = m(40, 2, 1, 300, 1.5, 0, 1, 1), .made2 = none, .made3 = none,
                  .p_removed = false, .draw_bound = 1, .draws = {1}},
        MakerCase{.name = "clone_from_lane_2_to_1", .effect = effect_clone_lane, .argument = 45, .p_size = 1,
                  .p_lane = 2, .made1 = m(40, 1, 1, 300, 1.5, 0, 2, 1), .made2 = none, .made3 = none,
                  .p_removed = false, .draw_bound = 1, .draws = {1}},
        MakerCase{.name = "clone_named_size_2_goes_to_lane_0_or_1", .effect = effect_clone_lane, .argument = 45,
                  .p_size = 1, .p_lane = 2, .made1 = m(40, 1, 1, 300, 1.5, 0, 2, 1), .made2 = none,
                  .made3 = none, .p_removed = false, .draw_bound = 1, .draws = {1}, .a_size = 2},
        MakerCase{.name = "clone_named_size_3_goes_to_lane_0", .effect = effect_clone_lane, .argument = 45,
                  .p_size = 1, .p_lane = 2, .made1 = m(40, 0, 1, 300, 1.5, 0, 2, 1), .made2 = none,
                  .made3 = none, .p_removed = false, .a_size = 3},
        // Ignited by a friend of fire, primary or secondary; by no other.
        MakerCase{.name = "ignite_by_a_fire_friend", .effect = effect_ignite, .argument = 45, .p_size = 1,
                  .p_lane = 1, .made1 = m(45, 1, 1, 300, 1.5, 0.4, -1, 1), .made2 = none, .made3 = none,
                  .p_removed = true, .partner = Partner::friend_of_p, .o_lane = 1, .o_element = element_fire},
        MakerCase{.name = "ignite_not_by_a_water_friend", .effect = effect_ignite, .argument = 45, .p_size = 1,
                  .p_lane = 1, .made1 = none, .made2 = none, .made3 = none, .p_removed = false,
                  .partner = Partner::friend_of_p, .o_lane = 1, .o_element = element_water},
        MakerCase{"ignite_without_a_friend", effect_ignite, 45, 1, 1, none, none, none, false},
        // A card the argument does not name makes nothing.
        MakerCase{"spawn_of_no_card", effect_spawn_secondary, 500, 1, 1, none, none, none, false}),
    [](const ::testing::TestParamInfo<MakerCase>& i) { return test::case_name(i.param.name); });

// The fire of an ignition may be the friend's primary element too.
TEST_F(EffectTest, AFriendOfPrimaryFireIgnitesToo) {
  shape(40);
  shape(45);
  // Only the primary element is set to fire here, while the table above sets the secondary one, so
  // each of the two is tested alone.
  shape(46).element_primary = element_fire;
  bullet_obj& p = carrier(ai(), 40, 1, 300);
  bullet_obj& o = carrier(ai(), 46, 1, 310);
  const std::int64_t last = newest();
  EXPECT_TRUE(activate_bullet_effect(p, effect_ignite, 45, o.id()));
  // Stops the test if nothing was made, since the next line reads the first element.
  ASSERT_EQ(made_after(last).size(), 1u);
  EXPECT_EQ(made_after(last)[0].card, 45);
}

// A split projectile makes no creation event, a shield ahead has its own.
TEST_F(EffectTest, MadeProjectilesCountAsCreatedOnlyWithTheirOwnCreationEvent) {
  shape(40);
  shape(45, card_type_defense);
  bullet_obj& split = carrier(ai(), 40, 1, 300);
  // Kept in another lane and 200 away from the splitting one, so the two carriers do not disturb
  // each other.
  bullet_obj& shield = carrier(ai(), 40, 0, 100);
  activate_bullet_effect(split, effect_split_two, 45, split.id());
  activate_bullet_effect(shield, effect_shield_ahead, 45, shield.id());
  // The creation events run in the frames after the effects, so the count is read only once these
  // have passed.
  frames(2);
  // Three projectiles were made, two by the split and one shield. The count of 1 is the shield:
  // the split ones start with create_trigger at 1 and are passed over, and the two carriers are
  // not counted either.
  EXPECT_EQ(m().player_stats[2][player_stat_projectiles], 1);
}

}  // namespace
}  // namespace vpet
