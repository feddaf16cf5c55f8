/*
 * Builds the card catalogue from two constant tables, one of families that are stored once and
 * expanded into six element variants, and one of cards stored whole. init_bullet_db merges the
 * tables by id, turns each entry into a BulletRow and hands a family's base row to
 * generate_bullet_for_all_elements. A row's position in cat.bullet is its card id, so rows have to
 * be added in unbroken id order. The factors in StaticTables must be filled before the merge,
 * because the expansion multiplies by them.
 */
#include <algorithm>
#include <string>

#include "platform/log.h"
#include "state/catalogues.h"

namespace vpet {

namespace {

// A family's base row; the element columns are set by the expansion, and the
// collection set, evolution requirement and super foil are 0.
struct FamilyBase {
  // The id of the element 1 variant. The family also takes the five ids after it, so the next
  // entry in either table may start no earlier than id + 6.
  int id;
  // The table entries are filled in by position, so this order must match their columns. It
  // differs from BulletRow, which has collection_set between effect_id and effect_argument;
  // base_row therefore copies by name.
  double first_frame, size, card_type, atk, def, spd, energy_cost, animation, rarity, effect_id,
      effect_argument, is_unobtainable, is_foil;
};

// Entries must stay in ascending id order, as the merge looks only at the first unused one.
// Families may share art: ids 37 and 79 both start at frame 252 with 6 frames for each variant, so
// their variants draw the same frames.
constexpr FamilyBase families[] = {
    {1, 0, 1, 1, 35, 20, 25, 1, 5, 0, -1, 0, 0, 0},
    {7, 30, 1, 1, 40, 22, 25, 2, 6, 0, -1, 0, 0, 0},
    {13, 66, 1, 1, 45, 25, 25, 3, 8, 0, -1, 0, 0, 0},
    {19, 114, 1, 2, 10, 35, 20, 1, 7, 0, -1, 0, 0, 0},
    {25, 156, 1, 2, 15, 45, 20, 2, 8, 0, -1, 0, 0, 0},
    {31, 204, 2, 2, 10, 40, 20, 3, 8, 0, -1, 0, 0, 0},
    {37, 252, 1, 3, 20, 15, 35, 1, 6, 0, -1, 0, 0, 0},
    {43, 288, 1, 3, 22, 18, 40, 2, 6, 0, -1, 0, 0, 0},
    {49, 324, 1, 3, 25, 20, 45, 3, 6, 0, -1, 0, 0, 0},
    {55, 360, 1, 1, 40, 30, 40, 4, 5, 1, -1, 0, 0, 0},
    {61, 390, 1, 1, 50, 35, 30, 5, 7, 1, -1, 0, 0, 0},
    {67, 432, 1, 2, 25, 60, 25, 5, 7, 1, -1, 0, 0, 0},
    {73, 474, 2, 2, 25, 50, 20, 5, 8, 1, -1, 0, 0, 0},
    {79, 252, 1, 3, 20, 5, 40, 4, 6, 1, 18, 0, 0, 0},
    {85, 324, 1, 3, 35, 20, 50, 5, 6, 1, 3, 2, 0, 0},
    {91, 390, 1, 1, 60, 30, 35, 8, 7, 2, 1, 97, 0, 0},
    {97, 156, 1, 2, 10, 45, 35, 3, 8, 2, 2, 0, 1, 0},
    {103, 324, 1, 3, 40, 40, 75, 6, 6, 2, 0, 49, 0, 0},
    {109, 522, 1, 1, 37.5, 40, 35, 12, 5, 3, 10, 115, 0, 0},
    {115, 552, 1, 1, 75, 20, 40, 12, 5, 3, -1, 0, 1, 0},
    {121, 432, 1, 2, 10, 75, 20, 16, 7, 3, 9, 67, 0, 0},
    {127, 324, 1, 3, 65, 35, 80, 10, 6, 3, 9, 79, 0, 0},
    {141, 390, 1, 1, 62, 30, 35, 8, 7, 2, 1, 97, 0, 1},
    {147, 324, 1, 3, 35, 20, 52, 5, 6, 1, 3, 2.2, 0, 1},
    {153, 390, 1, 1, 52, 35, 30, 5, 7, 1, -1, 0, 0, 1},
    {181, 360, 1, 1, 40, 30, 40, 4, 5, 2, 32, 0, 0, 0},
};

// A card written as stored; evolution requirement and super foil are 0.
struct SingleCard {
  int id;
  // collection_set is stored here, unlike in a family. The entries with set 0 are also marked
  // unobtainable, so init_card_collection_db leaves them without a set.
  double first_frame, size, card_type, element_primary, element_secondary, atk, def, spd,
      energy_cost, animation, rarity, effect_id, effect_argument, collection_set, is_unobtainable,
      is_foil;
};

// Card 191's 192 and card 192's 193 are arguments of effects that read none;
// they are kept as the game stores them.
constexpr SingleCard singles[] = {
    {0, 0, 1, 1, 1, 0, 15, 15, 15, 1, 5, 0, -1, 0, 0, 1, 0},
    {133, 582, 3, 1, 1, 1, 80, 20, 30, 25, 5, 4, -1, 0, 28, 0, 0},
    {134, 587, 1, 1, 2, 2, 70, 60, 30, 20, 5, 4, 5, 135, 28, 0, 0},
    {135, 615, 1, 1, 2, 6, 5, 5, 45, 8, 6, 4, 13, 200, 0, 1, 0},
    {136, 592, 1, 1, 4, 4, 20, 20, 5, 10, 6, 4, 14, 3, 28, 0, 0},
    {137, 598, 3, 2, 3, 3, 65, 80, 20, 25, 5, 4, -1, 0, 28, 0, 0},
    {138, 603, 1, 1, 5, 5, 65, 20, 10, 10, 6, 4, 7, 0, 28, 0, 0},
    {139, 609, 1, 1, 6, 6, 20, 20, 10, 15, 6, 4, 6, 3, 28, 0, 0},
    {140, 621, 1, 1, 5, 3, 65, 10, 50, 9, 6, 3, 12, 0, 27, 0, 0},
    {159, 627, 2, 2, 5, 3, 10, 43, 0, 18, 6, 4, 24, 160, 29, 0, 0},
    {160, 633, 1, 3, 4, 0, 20, 0, 100, 1, 4, 4, -1, 0, 0, 1, 0},
    {161, 637, 2, 2, 6, 4, 10, 43, 0, 18, 6, 4, 24, 160, 29, 0, 0},
    {162, 643, 2, 2, 6, 2, 5, 65, 10, 8, 6, 3, 8, 163, 27, 0, 0},
    {163, 615, 1, 1, 6, 2, 5, 5, 30, 1, 6, 3, 13, 25, 0, 1, 0},
    {164, 649, 1, 3, 1, 4, 5, 5, 80, 3, 6, 3, 11, 1.8, 27, 0, 0},
    {165, 655, 2, 2, 1, 6, 45, 65, 20, 16, 19, 3, -1, 0, 30, 0, 1},
    {166, 674, 2, 2, 2, 4, 25, 55, 20, 7, 8, 2, 21, 1, 19, 0, 0},
    {167, 682, 2, 2, 3, 1, 20, 40, 32, 7, 12, 2, 17, 1, 19, 0, 0},
    {168, 694, 1, 1, 6, 4, 1, 1, 60, 6, 9, 3, 27, 0.8, 26, 0, 0},
    {169, 703, 2, 2, 5, 1, 35, 65, 15, 20, 9, 4, 26, 0.2, 29, 0, 0},
    {170, 712, 2, 2, 5, 1, 37, 67, 15, 20, 9, 4, 26, 0.18, 30, 0, 1},
    {171, 721, 1, 1, 6, 3, 15, 5, 80, 10, 8, 3, 31, 1.8, 26, 0, 0},
    {172, 729, 1, 1, 4, 2, 15, 5, 80, 10, 11, 3, 31, 1.8, 26, 0, 0},
    {173, 740, 1, 1, 6, 6, 5, 5, 80, 6, 6, 3, 20, 2, 26, 0, 0},
    {174, 746, 1, 1, 4, 0, 45, 5, 45, 7, 7, 2, 29, 0, 19, 0, 0},
    {175, 753, 1, 1, 1, 0, 45, 5, 45, 7, 7, 2, 29, 0, 19, 0, 0},
    {176, 760, 1, 1, 1, 4, 65, 5, 50, 14, 9, 3, 29, 0, 27, 0, 0},
    {177, 769, 1, 1, 1, 4, 66, 5, 50, 14, 9, 3, 29, 0, 30, 0, 1},
    {178, 778, 1, 2, 3, 0, 25, 60, 10, 7, 14, 2, 25, 0, 19, 0, 0},
    {179, 792, 1, 2, 2, 0, 25, 60, 10, 7, 14, 2, 25, 0, 19, 0, 0},
    {180, 806, 1, 2, 6, 0, 20, 62, 10, 7, 14, 2, 25, 0, 19, 0, 0},
    {187, 820, 1, 1, 1, 4, 30, 10, 10, 12, 8, 3, 33, 188, 30, 0, 1},
    {188, 828, 1, 1, 1, 4, 72, 10, 100, 12, 6, 3, -1, 0, 30, 1, 1},
    {189, 834, 1, 1, 3, 2, 5, 5, 80, 3, 5, 2, 20, 1.15, 26, 0, 0},
    {190, 839, 1, 1, 1, 0, 40, 5, 50, 4, 8, 3, 37, 0, 31, 0, 0},
    {191, 847, 1, 1, 2, 5, 40, 5, 50, 4, 8, 3, 37, 192, 31, 0, 0},
    {192, 855, 1, 1, 6, 0, 60, 30, 40, 14, 14, 3, 29, 193, 27, 0, 0},
    {193, 869, 2, 2, 3, 0, 30, 55, 18, 8, 1, 2, 3, 1.5, 19, 0, 0},
    {194, 870, 2, 2, 6, 0, 30, 55, 18, 8, 1, 2, 3, 1.5, 19, 0, 0},
    {195, 871, 1, 1, 3, 6, 40, 5, 35, 5, 6, 3, 38, 0, 31, 0, 0},
    {196, 877, 1, 1, 6, 4, 42, 5, 35, 5, 6, 3, 38, 0, 31, 0, 1},
};

// element_primary stays 0 only until the expansion overwrites it. Collection set 0 lets
// init_card_collection_db pick a set from element and rarity for the obtainable cards.
BulletRow base_row(const FamilyBase& f) {
  BulletRow r;
  r.first_frame = f.first_frame;
  r.size = f.size;
  r.card_type = f.card_type;
  r.element_primary = 0;
  r.element_secondary = 0;
  r.atk = f.atk;
  r.def = f.def;
  r.spd = f.spd;
  r.energy_cost = f.energy_cost;
  r.animation = f.animation;
  r.rarity = f.rarity;
  r.evo_requirment = 0;
  r.effect_id = f.effect_id;
  r.collection_set = 0;
  r.effect_argument = f.effect_argument;
  r.is_unobtainable = f.is_unobtainable;
  r.is_foil = f.is_foil;
  r.is_super_foil = 0;
  return r;
}

BulletRow single_row(const SingleCard& s) {
  BulletRow r;
  r.first_frame = s.first_frame;
  r.size = s.size;
  r.card_type = s.card_type;
  r.element_primary = s.element_primary;
  r.element_secondary = s.element_secondary;
  r.atk = s.atk;
  r.def = s.def;
  r.spd = s.spd;
  r.energy_cost = s.energy_cost;
  r.animation = s.animation;
  r.rarity = s.rarity;
  r.evo_requirment = 0;
  r.effect_id = s.effect_id;
  r.collection_set = s.collection_set;
  r.effect_argument = s.effect_argument;
  r.is_unobtainable = s.is_unobtainable;
  r.is_foil = s.is_foil;
  r.is_super_foil = 0;
  return r;
}

// The effects whose argument names a card of the same family, so that the
// element-k card spawns (or is replaced by) the element-k member.
bool argument_follows_element(double effect_id) {
  for (int e : {effect_split_two, effect_shield_ahead, effect_spawn_secondary, effect_split_three,
                effect_power_up_half, effect_clone_lane}) {
    if (effect_id == e) return true;
  }
  return false;
}

}  // namespace

// Row b is both the input and the first output: the element 1 variant replaces it. Call this once
// for each freshly written base row, since a second call would multiply by the factors again.
void generate_bullet_for_all_elements(Catalogues& cat, const StaticTables& st, int b) {
  if (b < 0 || std::size_t(b) >= cat.bullet.size()) {
    log_line("Error: generate_bullet_for_all_elements has no base row at card id " + std::to_string(b));
    return;
  }
  // init_bullet_db has appended only the base row, so the catalogue holds b + 1 rows here and
  // grows by five. A catalogue that is already longer is not cut.
  if (cat.bullet.size() < std::size_t(b) + 6) cat.bullet.resize(std::size_t(b) + 6);
  // Every variant, the first included, scales the values as written, never
  // an already scaled row.
  const BulletRow base = cat.bullet[b];
  for (int e = 0; e < 6; ++e) {
    BulletRow r = base;
    const int element = e + 1;
    // Variants lie one after another in the art: the family at id 7 starts at frame 30 with 6
    // frames, so its variants start at 30, 36, 42, 48, 54 and 60, and the next family starts at
    // 66.
    r.first_frame = base.first_frame + e * base.animation;
    r.element_primary = element;
    // A secondary element of 1 in the base means the same as the primary; other values are copied.
    // base_row writes 0, so the stored families get a single element.
    if (base.element_secondary == 1) r.element_secondary = element;
    r.atk = base.atk * st.ele_factor[e][0];
    r.def = base.def * st.ele_factor[e][1];
    r.spd = base.spd * st.ele_factor[e][2];
    if (argument_follows_element(base.effect_id)) r.effect_argument = base.effect_argument + e;
    cat.bullet[std::size_t(b) + e] = r;
  }
}

int init_bullet_db(Catalogues& cat, const StaticTables& st) {
  cat.bullet.clear();
  std::size_t fi = 0, si = 0;
  constexpr std::size_t nf = std::size(families), ns = std::size(singles);
  // Rows are written in id order: whichever table holds the next free id.
  while (fi < nf || si < ns) {
    // The row count is the next free id. It moves by one after a single card and by six after a
    // family: family 127 fills ids 127 to 132, and the count of 133 then picks single card 133.
    const int next = int(cat.bullet.size());
    if (fi < nf && families[fi].id == next) {
      cat.bullet.push_back(base_row(families[fi]));
      generate_bullet_for_all_elements(cat, st, next);
      ++fi;
    } else if (si < ns && singles[si].id == next) {
      cat.bullet.push_back(single_row(singles[si]));
      ++si;
    } else {
      // A gap, a repeated id or an entry out of order ends up here. Going on would give the later
      // rows wrong ids, so the build stops and the returned count is short.
      log_line("Error: the card catalogue has no row for card id " + std::to_string(next));
      break;
    }
  }
  return int(cat.bullet.size());
}

}  // namespace vpet
