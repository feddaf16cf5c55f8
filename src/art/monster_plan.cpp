/*
 * Turns a species id into a Plan, the set of traits and colours a creature is painted from. A
 * table row, or a bare stage and element pair, goes to plan_creature, which rolls the body first
 * because later traits depend on it, then the other traits, proportions and colours, and finally
 * lets add_final_form overlay the top stages. The trait pickers share one Dice passed by
 * reference, so the order of the calls is part of the result: adding, dropping or moving a roll
 * changes what existing species look like after that point.
 */
#include "art/monster_plan.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "art/art_tables.h"
#include "art/element_tones.h"
#include "art/paint.h"

namespace vpet::monster {

namespace {

using paint::Dice;

// Weighted choice: walks the entries, subtracting each weight from the roll until it falls inside
// one. With weights 3, 2, 3 and a roll of 4, the first entry leaves 1, which is below 2, so the
// second wins. An entry of weight 0 can't be chosen, which callers use to switch options off. The
// weights must add up to at least 1.
template <class T>
T pick(Dice& d, std::initializer_list<std::pair<T, int>> weighted) {
  int total = 0;
  for (const auto& [v, w] : weighted) total += w;
  int roll = d.range(0, total - 1);
  for (const auto& [v, w] : weighted) {
    if (roll < w) return v;
    roll -= w;
  }
  return weighted.begin()->first;
}

Body pick_body(Dice& d, int stage, int e) {
  // Returns without touching the dice, so at stage 2 the first roll goes to the next trait.
  if (stage <= 2) return Body::blob;
  // Earth walks on four legs, wind and water float, fire and dark stand up.
  const int quad = e == 3 ? 5 : e == 1 ? 3 : 2;
  const int floater = (e == 4 || e == 2) ? 3 : e == 5 ? 2 : 1;
  const int biped = (e == 1 || e == 5 || e == 6) ? 4 : 3;
  // Stage 3 can still be a blob but not a floater; from stage 4 on it is the reverse. Element 3
  // gets a quadruped weight of 4 out of 11 here, and 5 out of 9 later.
  if (stage == 3) return pick<Body>(d, {{Body::blob, 4}, {Body::biped, biped}, {Body::quadruped, quad - 1}});
  return pick<Body>(d, {{Body::biped, biped}, {Body::quadruped, quad}, {Body::floater, floater}});
}

Top pick_top(Dice& d, int e) {
  switch (e) {
    case 1: return pick<Top>(d, {{Top::flame, 4}, {Top::twin_horns, 2}, {Top::cat_ears, 2}, {Top::horn, 1}});
    case 2: return pick<Top>(d, {{Top::fin, 4}, {Top::round_ears, 2}, {Top::antennae, 2}, {Top::crest, 1}});
    case 3: return pick<Top>(d, {{Top::ram_horns, 3}, {Top::sprout, 3}, {Top::round_ears, 2}, {Top::horn, 2}});
    case 4: return pick<Top>(d, {{Top::long_ears, 3}, {Top::crest, 3}, {Top::antennae, 2}, {Top::cat_ears, 1}});
    case 5: return pick<Top>(d, {{Top::twin_horns, 4}, {Top::cat_ears, 3}, {Top::horn, 1}, {Top::antennae, 1}});
    case 6: return pick<Top>(d, {{Top::crest, 3}, {Top::horn, 3}, {Top::long_ears, 2}, {Top::round_ears, 2}});
    default: return pick<Top>(d, {{Top::round_ears, 2}, {Top::none, 1}, {Top::antennae, 1}});
  }
}

Tail pick_tail(Dice& d, int e) {
  switch (e) {
    case 1: return pick<Tail>(d, {{Tail::flame, 5}, {Tail::curl, 1}});
    case 2: return pick<Tail>(d, {{Tail::fish, 5}, {Tail::curl, 1}});
    case 3: return pick<Tail>(d, {{Tail::club, 3}, {Tail::leaf, 3}, {Tail::nub, 1}});
    case 4: return pick<Tail>(d, {{Tail::plume, 4}, {Tail::curl, 2}});
    case 5: return pick<Tail>(d, {{Tail::spade, 5}, {Tail::curl, 1}});
    case 6: return pick<Tail>(d, {{Tail::plume, 3}, {Tail::curl, 2}, {Tail::nub, 1}});
    default: return Tail::nub;
  }
}

// Never returns Wings::none, which the last stage relies on. Only elements outside 1, 2, 4, 5 and
// 6 use a roll.
Wings pick_wings(Dice& d, int e) {
  switch (e) {
    case 1:
    case 5: return Wings::bat;
    case 2: return Wings::fin;
    case 4:
    case 6: return Wings::feather;
    default: return d.chance(0.5) ? Wings::bat : Wings::feather;
  }
}

Eyes pick_eyes(Dice& d, int e, int stage) {
  switch (e) {
    case 1: return pick<Eyes>(d, {{Eyes::narrow, 3}, {Eyes::round, 3}, {Eyes::big, 1}});
    case 2: return pick<Eyes>(d, {{Eyes::big, 3}, {Eyes::round, 3}, {Eyes::dot, 1}});
    case 3: return pick<Eyes>(d, {{Eyes::dot, 3}, {Eyes::round, 3}, {Eyes::narrow, 1}});
    case 4: return pick<Eyes>(d, {{Eyes::round, 3}, {Eyes::big, 3}, {Eyes::dot, 1}});
    // Below stage 3 the cyclops weight is 0, so the total drops from 8 to 6 and the same roll can
    // land on another kind of eyes.
    case 5: return pick<Eyes>(d, {{Eyes::glow, 4}, {Eyes::narrow, 2}, {Eyes::cyclops, stage >= 3 ? 2 : 0}});
    case 6: return pick<Eyes>(d, {{Eyes::big, 4}, {Eyes::round, 2}, {Eyes::cyclops, stage >= 4 ? 1 : 0}});
    default: return Eyes::round;
  }
}

// Stages 5 and 6 wear what no earlier stage does: armour, a mane, and at
// the last stage a crown, wings always and an aura. Their own dice leave
// every trait drawn before as it was.
void add_final_form(Plan& p, int seed) {
  if (p.stage < 5) return;
  Dice d(paint::hash_combine(0x66696e6cu, std::uint32_t(seed)));
  const bool last = p.stage == 6;
  // The last stage skips this roll through the short circuit, so its mane takes the first roll of
  // these dice, while at stage 5 it takes the second.
  p.armour = last || d.chance(0.8);
  p.mane = last ? d.chance(0.75) : d.chance(0.5);
  p.crown = last;
  p.aura = last;
  if (last && p.wings == Wings::none) p.wings = pick_wings(d, p.element_primary);
  if (last) p.back_spikes = false;  // the wings take the back
  static constexpr Pixel metal[7] = {paint::rgb(196, 200, 212), paint::rgb(255, 196, 72),  paint::rgb(170, 206, 236),
                                     paint::rgb(180, 160, 126), paint::rgb(226, 236, 244), paint::rgb(104, 88, 132),
                                     paint::rgb(255, 226, 120)};
  // Indexed by element, 0 to 6; the clamp keeps any other number inside the table, so 9 uses the
  // last metal.
  p.armour_colour = metal[std::clamp(p.element_primary, 0, 6)];
  // Plates in the body's own colour would not show against it.
  if (p.armour_colour == p.body_colour) p.armour_colour = paint::pal::grey_light;
  p.aura_colour = paint::element_tones(p.element_primary).glow;
}

}  // namespace

Plan plan_creature(int seed, int stage, int e1, int e2) {
  Plan p;
  p.species = seed;
  // Out-of-range stages are pulled to the nearest end: 0 becomes 2 and 9 becomes 6.
  p.stage = stage < 2 ? 2 : stage > 6 ? 6 : stage;
  p.element_primary = e1;
  // A second element of 0 means none, and the first stands in for it, so a single-element creature
  // has mixed false and t2 equal to t1.
  p.element_secondary = e2 == 0 ? e1 : e2;
  Dice d(paint::hash_combine(0x6d6f6e73u, std::uint32_t(seed)));
  const bool mixed = p.element_secondary != e1;
  const auto& t1 = paint::element_tones(e1);
  const auto& t2 = paint::element_tones(p.element_secondary);

  p.body = pick_body(d, p.stage, e1);
  p.top = pick_top(d, d.chance(mixed ? 0.35 : 0.0) ? p.element_secondary : e1);
  p.eyes = pick_eyes(d, e1, p.stage);
  p.mouth = pick<Mouth>(d, {{Mouth::smile, 3}, {Mouth::fang, e1 == 1 || e1 == 5 ? 4 : 2}, {Mouth::cat, 2},
                            {Mouth::grin, p.stage >= 4 ? 2 : 0}, {Mouth::beak, (e1 == 4 || e1 == 6) ? 3 : 0}});
  p.pattern = pick<Pattern>(d, {{Pattern::belly, 4}, {Pattern::spots, 2}, {Pattern::stripes, 2}, {Pattern::mask, 1},
                                {Pattern::two_tone, mixed ? 3 : 1}, {Pattern::none, 1}});
  // The tail often shows the second element, the rest shows the first.
  const int tail_element = mixed && d.chance(0.6) ? p.element_secondary : e1;
  // The 0.5 roll happens only at stage 2; later blobs go straight to pick_tail.
  p.tail = p.body == Body::blob && p.stage == 2 && d.chance(0.5) ? Tail::none : pick_tail(d, tail_element);
  // Wings come with size: rare before stage 5, common at 6.
  const double wing_chance = p.stage <= 3 ? 0.12 : p.stage == 4 ? 0.3 : p.stage == 5 ? 0.5 : 0.7;
  const bool winged_element = e1 == 4 || e1 == 6 || p.element_secondary == 4 || p.element_secondary == 6;
  // Elements 4 and 6 add 0.2, so stage 6 reaches 0.9. The wing shape follows whichever element is
  // the winged one: 1 with 4 gives feathers from the second, 1 with 2 gives bat wings from the
  // first.
  if (d.chance(wing_chance + (winged_element ? 0.2 : 0.0)))
    p.wings = pick_wings(d, !winged_element || e1 == 4 || e1 == 6 ? e1 : p.element_secondary);
  // Spikes and wings exclude each other. The stage is tested after the roll, so a wingless stage 2
  // creature rolls too though it can't have spikes; moving the test forward would shift its later
  // traits.
  p.back_spikes = p.wings == Wings::none && d.chance((e1 == 3 || e1 == 1 || e1 == 5) ? 0.55 : 0.25) && p.stage >= 3;
  p.arms = p.body == Body::biped || (p.body == Body::blob && p.stage >= 3) || (p.body == Body::floater && d.chance(0.6));
  p.cheeks = d.chance(p.stage <= 3 ? 0.6 : 0.25);
  p.feet = p.body != Body::blob || d.chance(0.7);
  p.muzzle = p.body == Body::quadruped ? d.chance(0.75) : p.body == Body::biped && d.chance(0.3);
  // A real() of 0.5 gives 1.0 for width, height and head, and 1.025 for legs.
  p.width = 0.85 + 0.3 * d.real();
  p.height = 0.88 + 0.24 * d.real();
  p.head = 0.9 + 0.2 * d.real();
  p.legs = 0.8 + 0.45 * d.real();
  p.spike_count = d.range(3, 5);
  p.claws = p.stage >= 4 && p.body != Body::floater && p.body != Body::blob && d.chance(0.7);
  p.gem = d.chance(p.stage == 4 ? 0.15 : p.stage == 5 ? 0.45 : p.stage == 6 ? 0.8 : 0.0);
  p.wisps = p.body == Body::floater ? d.range(2, 3) : 0;
  p.pattern_seed = d.next();

  p.body_colour = t1.body[std::size_t(d.range(0, 2))];
  if (mixed) {
    p.accent = t2.body[std::size_t(d.range(0, 2))];
    // Two neighbouring hues would blur together: fall back on the accent.
    if (p.accent == p.body_colour) p.accent = t2.accent;
  } else {
    p.accent = d.chance(0.5) ? t1.accent : t1.deep;
  }
  p.belly = d.chance(0.5) ? t1.light : paint::mix(t2.light, p.body_colour, 0.25);
  p.deep = paint::mix(p.body_colour, t1.deep, 0.55);
  p.horn = pick<Pixel>(d, {{paint::pal::cream, 3}, {t2.accent, 2}, {paint::pal::grey_light, 1}, {t1.deep, 1}});
  p.eye = p.eyes == Eyes::glow ? t1.glow : paint::pal::ink;
  p.gem_colour = mixed ? t2.glow : (e1 == 5 || e1 == 1 ? t1.glow : t1.accent);
  if (p.gem_colour == p.body_colour) p.gem_colour = paint::pal::red;
  // Must come after the wings, spikes and body colour are settled, since it reads or overrides
  // them.
  add_final_form(p, seed);
  return p;
}

Plan plan_species(int species_id) {
  // Ids outside the table become stage 2 creatures of element 0, still seeded by their id so their
  // traits can differ.
  if (species_id < 0 || species_id >= art_rows::species_count) return plan_creature(species_id, 2, 0, 0);
  const art_rows::Species& s = art_rows::species[std::size_t(species_id)];
  return plan_creature(species_id, s.stage, s.element_primary, s.element_secondary);
}

}  // namespace vpet::monster
