/*
 * Keeps one fixed table of colours, a row per element, and hands out a reference to a row. Callers
 * share the same constant rows, so nothing is copied or freed.
 */
#include "art/element_tones.h"

#include <array>

namespace vpet::paint {

namespace {

// The position of a row is its element number, 0 to 6, so reordering rows would recolour whatever
// asks by number. Each row lists three bodies, then accent, light, deep and glow.
const std::array<ElementTones, 7> tones = {{
    // none: pebble greys and sand
    {{rgb(206, 200, 188), rgb(178, 184, 200), rgb(224, 212, 186)}, rgb(150, 140, 128), rgb(246, 240, 226),
     rgb(104, 100, 112), rgb(255, 236, 160)},
    // fire
    {{rgb(255, 112, 44), rgb(232, 64, 60), rgb(255, 156, 52)}, rgb(255, 214, 64), rgb(255, 232, 170),
     rgb(150, 36, 44), rgb(255, 240, 120)},
    // water
    {{rgb(60, 178, 236), rgb(70, 128, 232), rgb(52, 198, 196)}, rgb(180, 236, 255), rgb(214, 246, 255),
     rgb(30, 70, 156), rgb(150, 255, 255)},
    // earth
    {{rgb(184, 130, 76), rgb(156, 146, 124), rgb(132, 156, 72)}, rgb(110, 176, 72), rgb(232, 204, 150),
     rgb(96, 64, 42), rgb(255, 210, 90)},
    // wind
    {{rgb(146, 226, 172), rgb(168, 212, 255), rgb(226, 238, 246)}, rgb(92, 196, 170), rgb(246, 255, 250),
     rgb(70, 132, 150), rgb(220, 255, 250)},
    // dark
    {{rgb(112, 62, 148), rgb(74, 66, 120), rgb(64, 54, 76)}, rgb(206, 84, 220), rgb(176, 150, 200),
     rgb(38, 24, 56), rgb(255, 70, 96)},
    // light
    {{rgb(255, 224, 112), rgb(255, 244, 206), rgb(236, 232, 255)}, rgb(255, 188, 56), rgb(255, 255, 240),
     rgb(196, 146, 52), rgb(255, 255, 200)},
}};

}  // namespace

const ElementTones& element_tones(int element) {
  // Negative numbers and 7 or more fall back to row 0, so the index below stays inside the table.
  if (element < 0 || element >= int(tones.size())) element = 0;
  return tones[std::size_t(element)];
}

}  // namespace vpet::paint
