/*
 * Scores how well a card's two elements suit an arena from the arena's element weights, and scales
 * that score into an energy bonus.
 */
#include "battle/field_bonus.h"

#include "state/catalogues.h"
#include "state/enums.h"

namespace vpet {

namespace {

// The range test runs first, so the cast to int never sees NaN or a huge value.
bool is_element(double e) { return e >= element_fire && e <= element_light && e == double(int(e)); }

}  // namespace

double element_affinity(const WallpaperRow& arena, double first, double second) {
  double sum = 0;
  for (double e : {first, second}) {
    if (!is_element(e)) continue;
    // Element e is the arena's column e - 1.
    sum += arena.col(int(e) - 1) - arena.col(element_opposite(int(e)) - 1);
  }
  return sum;
}

double get_bullet_field_bonus(const Catalogues& cat, double card, double wallpaper) {
  if (wallpaper < 0) return 0;
  const BulletRow* c = find_bullet(cat, card);
  const WallpaperRow* arena = find_wallpaper(cat, wallpaper);
  if (!c || !arena) return 0;
  // A net weight of 3 gives 0.09.
  return element_affinity(*arena, c->element_primary, c->element_secondary) * 0.03;
}

}  // namespace vpet
