/*
 * Fills three catalogues in the caller's `Catalogues` from fixed data and tells which elements a
 * wallpaper strengthens. Each builder replaces its own list and returns the new row count, so
 * running one again adds no duplicates. The element query looks its row up in the catalogue, not
 * in the constant rows, so the wallpaper builder has to run before it.
 */
#include <string>

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "state/catalogues.h"

namespace vpet {

namespace {

// fire, water, earth, wind, dark, light, xp bonus, price, rarity; the frame
// is the id.
constexpr double wallpaper_rows[][9] = {
      {0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
      {1, -0.1, 0, 0, 0, 0, 0, 300, 2},  // 1
      {-0.1, 1, 0, 0, 0, 0, 0, 300, 2},  // 2
      {0, 0, 1, -0.1, 0, 0, 0, 300, 2},  // 3
      {0, 0, -0.1, 1, 0, 0, 0, 300, 2},  // 4
      {2, -0.5, 0, 0, 0, 0, 0.1, 1500, 3},  // 5
      {-0.5, 2, 0, 0, 0, 0, 0.1, 1500, 3},  // 6
      {0, 0, 2, -0.5, 0, 0, 0.1, 1500, 3},  // 7
      {0, 0, -0.5, 2, 0, 0, 0.1, 1500, 3},  // 8
      {0, 0, 0, 0, 2, -1, 0.1, 1600, 3},  // 9
      {0, 0, 0, 0, -1, 2, 0.1, 1600, 3},  // 10
      {0, 0, 1.7, -0.6, 1.3, -0.3, 0.15, 2000, 4},  // 11
      {1.7, -0.6, 0, 0, 1.3, -0.3, 0.15, 2000, 4},  // 12
      {0, 0, -0.6, 1.7, 1.3, -0.3, 0.15, 2000, 4},  // 13
      {1.5, -0.4, 1.5, -0.4, 0, 0, 0.15, 2000, 4},  // 14
      {0, 0, 1.7, -0.6, -0.3, 1.3, 0.15, 2000, 4},  // 15
      {-0.4, 1.5, 1.5, -0.4, 0, 0, 0.15, 2000, 4},  // 16
      {-0.6, 1.7, 0, 0, 1.3, -0.3, 0.15, 2000, 4},  // 17
      {-0.6, 1.5, -0.6, 1.5, 0, 0, 0.15, 2000, 4},  // 18
      {0, 0, -0.6, 1.7, -0.3, 1.3, 0.15, 2000, 4},  // 19
};

}  // namespace

// The nine numbers of a row are copied by position, so the column order of `wallpaper_rows` must
// match the assignments below.
int wallpaper_db(Catalogues& cat) {
  cat.wallpaper.clear();
  for (std::size_t id = 0; id < std::size(wallpaper_rows); ++id) {
    const double* v = wallpaper_rows[id];
    WallpaperRow w;
    w.ele_fire = v[0];
    w.ele_water = v[1];
    w.ele_earth = v[2];
    w.ele_wind = v[3];
    w.ele_dark = v[4];
    w.ele_light = v[5];
    w.xp_bonus = v[6];
    w.price = v[7];
    w.rarity = v[8];
    // The id is the row's index: a row inserted in the middle would renumber the later wallpapers
    // and shift their frames.
    w.first_frame = double(id);
    cat.wallpaper.push_back(w);
  }
  return int(cat.wallpaper.size());
}

// Twelve sleeves, 0..11, in id order. The second value is an element id, 0 for none: sleeve 4 gets
// 4 - 3 = 1, fire, and sleeve 9 gets 6, light.
int init_card_backs_db(Catalogues& cat) {
  cat.card_backs.clear();
  cat.card_backs.push_back({0, 0, rarity_common});
  for (int i = 1; i <= 3; ++i) cat.card_backs.push_back({200, 0, rarity_uncommon});
  // Sleeves 4..9 carry the elements fire to light.
  for (int i = 4; i <= 9; ++i) cat.card_backs.push_back({500, double(i - 3), rarity_rare});
  cat.card_backs.push_back({1200, 0, rarity_super_rare});
  cat.card_backs.push_back({3000, 0, rarity_ultra_rare});
  return int(cat.card_backs.size());
}

int init_booster_pack_db(Catalogues& cat) {
  cat.booster_pack = {
      {750, rarity_rare, 5,
       "Pack of 5 random cards.\nAt least one Rare (blue) card or higher.\nThe cards are bias toward "
       "the elements\nof the current monster."},
      {1600, rarity_super_rare, 5,
       "Pack of 5 random cards.\nAt least one Super Rare (purple) card or higher.\nThe cards are bias "
       "toward the elements\nof the current monster."},
  };
  return int(cat.booster_pack.size());
}

// `which` 0 asks for the strongest element, any other value for the second strongest. Wallpaper 11
// has earth 1.7 and dark 1.3, so it answers 3, then 5. Wallpaper 1 has only fire above zero, so it
// answers 1, then 0.
double get_wallpaper_element(const Catalogues& cat, double wallpaper_id, double which) {
  const WallpaperRow* row = find_wallpaper(cat, wallpaper_id);
  if (!row) {
    log_line("Error: get_wallpaper_element asked for environment " + rt::num_to_string(wallpaper_id) +
             " outside the catalogue");
    return element_normal;
  }
  const WallpaperRow& w = *row;
  // A later column replaces the kept one only when strictly larger.
  auto strongest = [&w](int skip) {
    int best = -1;
    double best_v = 0;
    for (int c = 0; c < 6; ++c) {
      if (c == skip) continue;
      const double v = w.col(c);
      // Penalties and zeros do not count, so -1 is left when nothing qualifies and the + 1 below
      // turns it into 0. On a tie the lower column wins: wallpaper 14, with fire and earth at 1.5,
      // gives fire first and earth second.
      if (v > 0 && (best < 0 || v > best_v)) {
        best = c;
        best_v = v;
      }
    }
    return best;
  };
  const int first = strongest(-1);
  if (which == 0) return first + 1;
  if (first < 0) return element_normal;
  return strongest(first) + 1;
}

}  // namespace vpet
