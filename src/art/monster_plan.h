#pragma once
#include "platform/colour.h"

// What a creature of stages 2..6 looks like, decided once from its species
// row: the body plan grows with the stage, the colours come from its two
// elements, and the traits are drawn by dice seeded with the species id, so
// a species always comes out the same and two species rarely share a look.
namespace vpet::monster {

enum class Body { blob, biped, quadruped, floater };
enum class Eyes { dot, round, big, narrow, glow, cyclops };
enum class Mouth { smile, fang, beak, cat, grin };
enum class Top { none, cat_ears, round_ears, long_ears, antennae, horn, twin_horns, ram_horns, sprout, flame, fin, crest };
enum class Pattern { none, belly, spots, stripes, mask, two_tone };
enum class Tail { none, nub, curl, flame, leaf, spade, fish, plume, club };
enum class Wings { none, bat, feather, fin };
// The five poses of every species, in frame order.
enum class Pose { stand, step, mouth_open, hurt, eyes_closed };
inline constexpr int pose_count = 5;

struct Plan {
  int species = 0;
  int stage = 2;
  int element_primary = 0;
  int element_secondary = 0;

  Body body = Body::blob;
  Eyes eyes = Eyes::round;
  Mouth mouth = Mouth::smile;
  Top top = Top::none;
  Pattern pattern = Pattern::none;
  Tail tail = Tail::none;
  Wings wings = Wings::none;
  bool back_spikes = false;
  bool arms = false;
  bool cheeks = false;
  bool feet = true;     // blobs: little feet, or resting on the floor
  bool muzzle = false;  // a lighter snout on the head
  bool claws = false;
  bool gem = false;     // a jewel on the brow of grown creatures
  int wisps = 0;        // floaters trail wisps or tentacles

  // The last stages' own features, which no earlier stage wears.
  bool armour = false;  // plates on the body and, standing, a guard on the near shoulder
  bool mane = false;    // spikes or plumes fanned back from the head
  bool crown = false;   // gold points on the brow
  bool aura = false;    // a glow of the element round the whole creature, with motes in it
  Pixel armour_colour = 0;
  Pixel aura_colour = 0;

  // Proportions, 1 = ordinary: a wide blob, a long neck, a big head.
  double width = 1.0;
  double height = 1.0;
  double head = 1.0;
  double legs = 1.0;
  int spike_count = 3;
  unsigned pattern_seed = 0;

  Pixel body_colour = 0;
  Pixel accent = 0;  // second element's colour, or a marking of the first
  Pixel belly = 0;
  Pixel deep = 0;
  Pixel horn = 0;
  Pixel eye = 0;     // pupil colour (ink, or a glow)
  Pixel gem_colour = 0;
};

// The plan of a species, or of an element pair at a stage (for species
// outside the table, which still get a creature).
Plan plan_species(int species_id);
Plan plan_creature(int seed, int stage, int element_primary, int element_secondary);

}  // namespace vpet::monster
