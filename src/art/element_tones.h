#pragma once
#include "art/paint.h"

// Colour ramps per element for painted creatures, foods and scenes. The
// element colours of the game's tables are too pale for some elements (wind,
// light) to carry a body on their own, so each element gets a few bodies
// that read as that element next to its table colour.
namespace vpet::paint {

struct ElementTones {
  Pixel body[3];  // body colours a creature of the element may wear
  Pixel accent;   // markings, crests and flames
  Pixel light;    // bellies and highlights
  Pixel deep;     // far limbs, claws, membranes
  Pixel glow;     // glowing eyes, sparks
};

// Out-of-range elements answer the tones of element 0 (no element).
const ElementTones& element_tones(int element);

}  // namespace vpet::paint
