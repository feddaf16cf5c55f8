/*
 * Checks the effect catalogue: its size, its texts, the event each effect reacts to and which
 * effects the cards use. An effect's id is its row index, and a card row refers to it through
 * effect_id and adds its own effect_argument. The trigger numbers are checked twice, once against
 * a full table and once against events that must stay unused. The last tests join cards and
 * effects, so a change to the card table can make them fail too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

class EffectCatalogue : public ::testing::Test {
 protected:
  test::BuiltTables t;
};

TEST_F(EffectCatalogue, HasThirtyNineRows) {
  // The count kept by the fixture and the size of the table are separate values, so both are
  // checked.
  EXPECT_EQ(t.effects, 39);
  EXPECT_EQ(t.cat.bullet_effect.size(), 39u);
}

TEST_F(EffectCatalogue, TextsAreTheGamesOwnWordForWord) {
  // Texts are tied to the named effect constants, not to positions, so this also checks that each
  // constant points at the row with its meaning. The wording is compared character by character,
  // odd spellings and missing full stops included, so it must not be tidied up here alone.
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {effect_split_two, "Splits into 2 Projectiles at the half way point."},
      {effect_shield_ahead, "Creates a shield in front of it. The shield only lasts half the field."},
      {effect_half_field, "Only last half the field."},
      {effect_drain_on_destroyed, "Reduces the energy of an enemy projectile when destroyed."},
      {effect_spawn_secondary, "Creates a secondary projectile when fired."},
      {effect_return_heal, "After hitting the enemy monster, it sends health back towards you."},
      {effect_power_up_pass, "Powers up friendly projectiles that pass through it."},
      {effect_absorb_friendly,
       "Destroys any friendly projectiles that it hits, absorbing 50% of its energy to become more "
       "powerful."},
      {effect_heal_on_block,
       "Returns a small amount of health when it successfully blocks an enemy projectile"},
      {effect_split_three, "Splits into 3 projectiles at the half way point."},
      {effect_power_up_half, "Gets twice as powerful at the half way point."},
      {effect_speed_up_one, "Speeds up one friendly projectile that it hits."},
      {effect_lane_change,
       "Will change lane at the half way point. If its in the center lane, it will choose randomly up "
       "or down."},
      {effect_heal, "Heals you."},
      {effect_speed_up_all, "Speeds up all friendly projectiles that pass though it."},
      {effect_dodge_weak, "Weak projectile but has 2x the chance to dodge a defensive projectile."},
      {effect_energy_on_dodge,
       "Gains a large amount of energy when it successfully dodges a defensive projectile."},
      {effect_energy_on_win, "Gains a small amount of energy when it beats an enemy projectile."},
      {effect_clone_lane, "Creates another of this projectile in a random different lane."},
      {effect_dodge_expensive, "Expensive projectile but has 2x the chance to dodge a defensive projectile."},
      {effect_power_up_one, "Powers up one friendly projectile that it hits. It is consumed in the process."},
      {effect_slow_killer, "When destroyed it slows down the enemy projectile that destroyed it."},
      {effect_energy_on_speed_up, "Gains energy if its speed is increased"},
      {effect_combo_boost,
       "Enhances one friendly speed type projectiles combo damage when it passes though. Weakens this "
       "projectile."},
      {effect_turret, "Fires a weak projectile every 1 second."},
      {effect_match_speed, "Speeds up to match the speed of any friendly projectile that hits it."},
      {effect_reflect, "Weakens and reflects enemy projectiles that it beats."},
      {effect_teleport_back,
       "Teleports an enemy projectile back to the start of the lane and slightly drains its engery."},
      {effect_teleport_forward,
       "Teleports friendly projectiles forward and weakens them. Stops working after 8 energy total is "
       "send through it."},
      {effect_double_damage, "Does double damage if it hits the enemy monster"},
      {effect_element_hand_bonus,
       "When created, gains bonus energy for each card in your hand of the same element."},
      {effect_clear_energy,
       "Clears all energy that the enemy projectile has gained. If the projectile has no gained energy, "
       "it will drain energy from it."},
      {effect_follow_shield, "Slows down to stay behind friendly defense projectiles. Cannot be stacked."},
      {effect_ignite, "Weak and slow until ignited by touching a friendly fire element projectile."},
      {effect_steal_on_dodge, "Steals energy from a shield when it dodges it."},
      {effect_shield_behind, "Leaves a shield behind at halfway."},
      {effect_self_damage,
       "Powerful projectile, but it will damage you or your ally when created. Whomever is in front."},
      {effect_shield_breaker,
       "Will break any shield that it hits. It will also be destroyed. Only last for half the field."},
      {effect_lane_scaling,
       "2x strength vs 2 lane projectiles. 3x strength vs 3 lane projectiles. 0.5x strength vs single "
       "lane projectiles."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    // at() throws on an id outside the table, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(t.cat.bullet_effect.at(c.id).description, c.text);
  }
  // As many cases as rows means full coverage, provided no id is listed twice. A new effect
  // therefore needs a new case here.
  EXPECT_EQ(std::size(cases), t.cat.bullet_effect.size());
}

TEST_F(EffectCatalogue, EachEffectActsOnItsOwnEvent) {
  // The position in this array is the effect id: effect 0 reacts to event 6 and effect 5 to event
  // 7. The -1 at the end, for effect 38, is the only one. Inserting a value in the middle would
  // shift the expectation of every later effect.
  const int triggers[39] = {6, 4, 6, 2, 4, 7, 1, 1, 3, 6, 6, 1, 6, 8, 1, 4, 10, 3, 4, 4,
                            1, 2, 11, 1, 12, 1, 3, 2, 1, 7, 4, 2, 1, 1, 10, 6, 4, 6, -1};
  for (int id = 0; id < 39; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(t.cat.bullet_effect[id].effect_trigger_id, triggers[id]);
    // Reads the same field by column number. Column 0 is the description, so the trigger is column
    // 1.
    EXPECT_EQ(t.cat.bullet_effect[id].col(1), triggers[id]);
    EXPECT_FALSE(t.cat.bullet_effect[id].description.empty());
  }
}

// Guards the rule itself, apart from the table above: giving an effect one of these events fails
// here even if the expected numbers were updated to match.
TEST_F(EffectCatalogue, NoEffectActsOnClashRemovalOrTheMissingEventNine) {
  for (const BulletEffectRow& e : t.cat.bullet_effect) {
    EXPECT_NE(e.effect_trigger_id, bullet_event_clash);
    EXPECT_NE(e.effect_trigger_id, bullet_event_removed);
    EXPECT_NE(e.effect_trigger_id, 9);
  }
  // This effect waits for no event at all, which is a valid state and not a missing value.
  EXPECT_EQ(t.cat.bullet_effect[effect_lane_scaling].effect_trigger_id, bullet_event_none);
}

TEST_F(EffectCatalogue, EffectsNoCardCarriesAreExactlyTheElevenUnused) {
  std::set<int> carried;
  for (const BulletRow& r : t.cat.bullet) {
    // A negative effect_id marks a card without an effect and must not enter the set of used ids.
    if (r.effect_id >= 0) carried.insert(int(r.effect_id));
  }
  std::set<int> unused;
  for (int id = 0; id < 39; ++id) {
    if (!carried.count(id)) unused.insert(id);
  }
  // 11 unused ids out of 39 leave 28 that at least one card carries. Giving a card one of the
  // unused effects, or taking an effect from its last card, changes this list.
  EXPECT_EQ(unused, (std::set<int>{4, 15, 16, 19, 22, 23, 28, 30, 34, 35, 36}));
}

// The argument belongs to the card and the text to the effect. Two cards can thus share
// effect_heal with different arguments, and editing that description changes what both of them
// show.
TEST_F(EffectCatalogue, TwoHealsShareOneTextWithDifferentArguments) {
  const BulletRow& a = t.cat.bullet[135];
  const BulletRow& b = t.cat.bullet[163];
  EXPECT_EQ(a.effect_id, b.effect_id);
  EXPECT_NE(a.effect_argument, b.effect_argument);
  EXPECT_EQ(t.cat.bullet_effect[int(a.effect_id)].description, "Heals you.");
}

}  // namespace
}  // namespace vpet
