/*
 * Fills the catalogue's table of projectile effects, pairing the text that describes each effect
 * with the event it is tied to. A row's position is its effect number, as the trailing notes count
 * them from 0 to 38. The table carries no behaviour of its own: it says when an effect matters and
 * how it is worded, while the strengths and durations in the sentences are plain text here. Other
 * code compares cards by effect number, with -1 standing outside the table, so the order of the
 * rows is part of the data.
 */
#include "state/catalogues.h"

namespace vpet {

// The texts are the game's own, word for word, slips included.
int init_bullet_effect_db(Catalogues& cat) {
  // The assignment replaces the whole table, so a second call doesn't double the rows. New effects
  // belong at the end: a row put in the middle would shift the number of each one after it, and
  // its trailing note with it. The event is the moment of the effect, not its length: row 1 is
  // tied to creation though its shield lasts half the field, while rows 2 and 37 are tied to
  // midfield, where their projectiles end. Row 38 alone has no event, since its strength depends
  // on the lanes of what it meets.
  cat.bullet_effect = {
      {"Splits into 2 Projectiles at the half way point.", bullet_event_midfield},  // 0 effect_split_two
      {"Creates a shield in front of it. The shield only lasts half the field.", bullet_event_created},  // 1 effect_shield_ahead
      {"Only last half the field.", bullet_event_midfield},  // 2 effect_half_field
      {"Reduces the energy of an enemy projectile when destroyed.", bullet_event_destroyed},  // 3 effect_drain_on_destroyed
      {"Creates a secondary projectile when fired.", bullet_event_created},  // 4 effect_spawn_secondary
      {"After hitting the enemy monster, it sends health back towards you.", bullet_event_hit_monster},  // 5 effect_return_heal
      {"Powers up friendly projectiles that pass through it.", bullet_event_pass_through},  // 6 effect_power_up_pass
      {"Destroys any friendly projectiles that it hits, absorbing 50% of its energy to become more powerful.", bullet_event_pass_through},  // 7 effect_absorb_friendly
      {"Returns a small amount of health when it successfully blocks an enemy projectile", bullet_event_won},  // 8 effect_heal_on_block
      {"Splits into 3 projectiles at the half way point.", bullet_event_midfield},  // 9 effect_split_three
      {"Gets twice as powerful at the half way point.", bullet_event_midfield},  // 10 effect_power_up_half
      {"Speeds up one friendly projectile that it hits.", bullet_event_pass_through},  // 11 effect_speed_up_one
      {"Will change lane at the half way point. If its in the center lane, it will choose randomly up or down.", bullet_event_midfield},  // 12 effect_lane_change
      {"Heals you.", bullet_event_own_end},  // 13 effect_heal
      {"Speeds up all friendly projectiles that pass though it.", bullet_event_pass_through},  // 14 effect_speed_up_all
      {"Weak projectile but has 2x the chance to dodge a defensive projectile.", bullet_event_created},  // 15 effect_dodge_weak
      {"Gains a large amount of energy when it successfully dodges a defensive projectile.", bullet_event_dodged},  // 16 effect_energy_on_dodge
      {"Gains a small amount of energy when it beats an enemy projectile.", bullet_event_won},  // 17 effect_energy_on_win
      {"Creates another of this projectile in a random different lane.", bullet_event_created},  // 18 effect_clone_lane
      {"Expensive projectile but has 2x the chance to dodge a defensive projectile.", bullet_event_created},  // 19 effect_dodge_expensive
      {"Powers up one friendly projectile that it hits. It is consumed in the process.", bullet_event_pass_through},  // 20 effect_power_up_one
      {"When destroyed it slows down the enemy projectile that destroyed it.", bullet_event_destroyed},  // 21 effect_slow_killer
      {"Gains energy if its speed is increased", bullet_event_sped_up},  // 22 effect_energy_on_speed_up
      {"Enhances one friendly speed type projectiles combo damage when it passes though. Weakens this projectile.", bullet_event_pass_through},  // 23 effect_combo_boost
      {"Fires a weak projectile every 1 second.", bullet_event_each_second},  // 24 effect_turret
      {"Speeds up to match the speed of any friendly projectile that hits it.", bullet_event_pass_through},  // 25 effect_match_speed
      {"Weakens and reflects enemy projectiles that it beats.", bullet_event_won},  // 26 effect_reflect
      {"Teleports an enemy projectile back to the start of the lane and slightly drains its engery.", bullet_event_destroyed},  // 27 effect_teleport_back
      {"Teleports friendly projectiles forward and weakens them. Stops working after 8 energy total is send through it.", bullet_event_pass_through},  // 28 effect_teleport_forward
      {"Does double damage if it hits the enemy monster", bullet_event_hit_monster},  // 29 effect_double_damage
      {"When created, gains bonus energy for each card in your hand of the same element.", bullet_event_created},  // 30 effect_element_hand_bonus
      {"Clears all energy that the enemy projectile has gained. If the projectile has no gained energy, it will drain energy from it.", bullet_event_destroyed},  // 31 effect_clear_energy
      {"Slows down to stay behind friendly defense projectiles. Cannot be stacked.", bullet_event_pass_through},  // 32 effect_follow_shield
      {"Weak and slow until ignited by touching a friendly fire element projectile.", bullet_event_pass_through},  // 33 effect_ignite
      {"Steals energy from a shield when it dodges it.", bullet_event_dodged},  // 34 effect_steal_on_dodge
      {"Leaves a shield behind at halfway.", bullet_event_midfield},  // 35 effect_shield_behind
      {"Powerful projectile, but it will damage you or your ally when created. Whomever is in front.", bullet_event_created},  // 36 effect_self_damage
      {"Will break any shield that it hits. It will also be destroyed. Only last for half the field.", bullet_event_midfield},  // 37 effect_shield_breaker
      {"2x strength vs 2 lane projectiles. 3x strength vs 3 lane projectiles. 0.5x strength vs single lane projectiles.", bullet_event_none},  // 38 effect_lane_scaling
  };
  // The count is taken from the table itself, 39 with the rows above, so it follows when a row is
  // added. The last usable effect number is one less than the value returned. Changing a figure in
  // a text, such as the 50% of row 7, alters only the description and leaves this count and the
  // events as they were.
  return int(cat.bullet_effect.size());
}

}  // namespace vpet
