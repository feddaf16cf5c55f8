#pragma once

namespace vpet {

struct Catalogues;
struct WallpaperRow;

// How much an arena favours two elements (1..6; 0 for none): for each of
// them, the arena's weight for it minus its weight for the opposite element.
// A pair of the same element counts it twice.
double element_affinity(const WallpaperRow& arena, double first, double second);

// The energy a card gains in an arena: its elements' affinity times 0.03;
// it may be negative. 0 without an arena (below 0) or for a card or arena
// that is not in the catalogue.
double get_bullet_field_bonus(const Catalogues& cat, double card, double wallpaper);

}  // namespace vpet
