#pragma once
#include <cstdint>
#include <span>

// What the painters of the card art sheet need to know of the cards: which
// frames make one card's animation, and the card's elements, type and lane
// size. The art layer sits below the game and cannot read the card
// catalogue, so the few numbers are copied here; a test of the game compares
// them with the catalogue rows, so a change on either side shows.
namespace vpet {

// The picture a run of frames shows. Families that share frames share one.
enum class CardMotif : std::uint8_t {
  bolt,      // small energy ball with a tail
  arrow,     // arrowhead with fletching
  comet,     // big ball with a long tail
  buckler,   // small round shield
  shield,    // kite shield
  wall,      // two-lane barrier
  dart,      // thin fast dart
  feather,   // swooping wing
  shuriken,  // spinning four-point star
  beast,     // charging beast head
  blade,     // flying sword
  golem,     // stone guardian
  rampart,   // broad tall barrier
  wisp,      // spirit with eyes
  dragon,    // dragon head
  meteor,    // three-lane burning rock
  wave,      // curling wave
  tornado,   // whirlwind
  mountain,  // three-lane peak
  vortex,    // devouring dark orb
  halo,      // power ring
  heart,     // returning heal
  zigzag,    // lane-changing bolt
  turret,    // firing tower
  pellet,    // turret shot
  crystal,   // crystal shield that heals on a block
  booster,   // speed chevrons
  phoenix,   // firebird
  bubble,    // slowing bubble
  totem,     // stacked totem
  portal,    // teleporting ring
  mirror,    // reflecting shield
  prism,     // energy-clearing prism
  spark,     // power-up spark
  claw,      // slashing claw
  wheel,     // rolling wheel
  ember,     // cold ember waiting to be lit
  flame,     // lit flame
  hammer,    // shield breaker
  lance,     // long spear
  block,     // one-frame stone block
  trident,   // three-pronged spear
};

struct CardArtRange {
  int first_frame = 0;
  int animation = 1;          // frames from first_frame on
  int element_primary = 1;    // 1..6
  int element_secondary = 0;  // 1..6, or 0 for none
  int card_type = 1;          // 1 attack, 2 defence, 3 speed
  int size = 1;               // lanes covered
  CardMotif motif = CardMotif::bolt;
  bool foil = false;          // every card that shows these frames is foil
};

inline constexpr int card_art_frame_count = 883;

// Every run of frames of the card art sheet, in frame order, covering frames
// 0 .. card_art_frame_count - 1 with no gap and no overlap.
std::span<const CardArtRange> card_art_ranges();
// The run holding `frame`, or nullptr for a frame outside the sheet.
const CardArtRange* card_art_range_of(int frame);

}  // namespace vpet
