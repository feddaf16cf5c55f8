#include <string>

#include "state/catalogues.h"

namespace vpet {

namespace {

// The element set a card written with set 0 falls into: I to IV by rarity,
// Fire to Light within each. Rarity 4 has no element set.
int element_set_for(const BulletRow& r) {
  const int e = int(r.element_primary);
  if (e < element_fire || e > element_light) return collection_set_none;
  switch (int(r.rarity)) {
    case rarity_common: return 1 + (e - 1);
    case rarity_uncommon: return 7 + (e - 1);
    case rarity_rare: return 13 + (e - 1);
    case rarity_super_rare: return 20 + (e - 1);
    default: return collection_set_none;
  }
}

}  // namespace

void init_card_collection_db(Catalogues& cat) {
  cat.card_collection_details = {
      {"", 0},
      {"Fire I", 0},       {"Water I", 0},      {"Earth I", 0},       {"Wind I", 0},
      {"Dark I", 0},       {"Light I", 0},      {"Fire II", 1},       {"Water II", 1},
      {"Earth II", 1},     {"Wind II", 1},      {"Dark II", 1},       {"Light II", 1},
      {"Fire III", 2},     {"Water III", 2},    {"Earth III", 2},     {"Wind III", 2},
      {"Dark III", 2},     {"Light III", 2},    {"Sword & Shield", 2}, {"Fire IV", 3},
      {"Water IV", 3},     {"Earth IV", 3},     {"Wind IV", 3},       {"Dark IV", 3},
      {"Light IV", 3},     {"Energy Control", 3}, {"Challenger", 3},  {"Destroyer I", 4},
      {"Destroyer II", 4}, {"Digital Master", 4}, {"Counter Tactics", 3},
  };

  // Spawn-only cards keep whatever set they were written with; card 0 is
  // never examined.
  for (std::size_t j = 1; j < cat.bullet.size(); ++j) {
    BulletRow& r = cat.bullet[j];
    if (r.is_unobtainable == 0 && r.collection_set == collection_set_none) {
      r.collection_set = element_set_for(r);
    }
  }

  cat.card_collection_map.clear();
  for (int k = 1; k <= collection_set_count; ++k) {
    rt::Array ids;
    for (std::size_t j = 1; j < cat.bullet.size(); ++j) {
      const BulletRow& r = cat.bullet[j];
      if (r.is_unobtainable == 0 && r.collection_set == k) ids.emplace_back(double(j));
    }
    cat.card_collection_map.set("collection_" + std::to_string(k), rt::Value(std::move(ids)));
  }
}

}  // namespace vpet
