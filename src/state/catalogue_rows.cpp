/*
 * Gives catalogue rows access to their numeric columns by number, and gives the catalogues lookups
 * that check an id first. Each row type has a table of member pointers in column order, and the
 * col overloads pass it to read_col or write_col. The find functions go through find_row, which
 * answers a pointer into the catalogue's own vector. A column's number is its place in the pointer
 * table and in column_names, so the two must change together.
 */
#include <cmath>
#include <string>

#include "platform/log.h"
#include "state/catalogues.h"

namespace vpet {

namespace {

// Reads and writes a numeric column through a table of member pointers; a
// null entry marks a text column.
template <typename Row, std::size_t N>
double read_col(const Row& r, double Row::* const (&cols)[N], int i) {
  // The sign test comes first, so the cast never sees a negative number. A bad column number reads
  // as 0 without a log line, just as a text column does.
  if (i < 0 || std::size_t(i) >= N || cols[i] == nullptr) return 0;
  return r.*cols[i];
}

template <typename Row, std::size_t N>
double& write_col(Row& r, double Row::* const (&cols)[N], int i, const char* table) {
  if (i < 0 || std::size_t(i) >= N || cols[i] == nullptr) {
    // A column number is the code's own constant, so this is a fault in the
    // code; answer the first column rather than write outside the row.
    log_line(std::string("Error: no numeric column ") + std::to_string(i) + " in " + table);
    // This needs column 0 to be numeric. The bullet, food and wallpaper tables that are passed in
    // meet that; the effect and collection tables start with a null entry, and their rows have
    // only the reading col.
    return r.*cols[0];
  }
  return r.*cols[i];
}

// The atk, def and spd entries must stay at 5, 6 and 7, the numbers fixed by bullet_col_atk,
// bullet_col_def and bullet_col_spd.
constexpr double BulletRow::* bullet_cols[] = {
    &BulletRow::first_frame,     &BulletRow::size,          &BulletRow::card_type,
    &BulletRow::element_primary, &BulletRow::element_secondary, &BulletRow::atk,
    &BulletRow::def,             &BulletRow::spd,           &BulletRow::energy_cost,
    &BulletRow::animation,       &BulletRow::rarity,        &BulletRow::evo_requirment,
    &BulletRow::effect_id,       &BulletRow::collection_set, &BulletRow::effect_argument,
    &BulletRow::is_unobtainable, &BulletRow::is_foil,       &BulletRow::is_super_foil,
};

constexpr double BulletEffectRow::* bullet_effect_cols[] = {nullptr, &BulletEffectRow::effect_trigger_id};

constexpr double CardCollectionRow::* collection_cols[] = {nullptr, &CardCollectionRow::menu_tab};

// The element points start at column 3, so element 4, wind, is at 3 + 4 - 1 = 6.
constexpr double FoodRow::* food_cols[] = {
    &FoodRow::hunger_gain, &FoodRow::energy_gain, &FoodRow::health_gain, &FoodRow::ele_fire,
    &FoodRow::ele_water,   &FoodRow::ele_earth,   &FoodRow::ele_wind,    &FoodRow::ele_dark,
    &FoodRow::ele_light,   &FoodRow::price,       &FoodRow::rarity,      &FoodRow::first_frame,
    &FoodRow::xp_gain,     &FoodRow::age_hours,   &FoodRow::happiness_gain,
};

// The null entry holds the place of species_name at column 2; without it each later column would
// move down by one number.
constexpr double MonRow::* mon_cols[] = {
    &MonRow::first_frame, &MonRow::sprite,     nullptr,           &MonRow::element_primary,
    &MonRow::element_secondary, &MonRow::atk_growth, &MonRow::def_growth, &MonRow::spd_growth,
    &MonRow::min_gen,     &MonRow::evo_stage,  &MonRow::hp_growth,
};

// Here the element points start at column 0, not 3 as for food, so element e is at e - 1.
constexpr double WallpaperRow::* wallpaper_cols[] = {
    &WallpaperRow::ele_fire, &WallpaperRow::ele_water, &WallpaperRow::ele_earth,
    &WallpaperRow::ele_wind, &WallpaperRow::ele_dark,  &WallpaperRow::ele_light,
    &WallpaperRow::xp_bonus, &WallpaperRow::price,     &WallpaperRow::rarity,
    &WallpaperRow::first_frame,
};

constexpr double CardBackRow::* card_back_cols[] = {&CardBackRow::price, &CardBackRow::element,
                                                    &CardBackRow::rarity};

constexpr double BoosterPackRow::* booster_cols[] = {
    &BoosterPackRow::price, &BoosterPackRow::special_card_level, &BoosterPackRow::cards_to_give, nullptr};

// These compare lengths only. A pointer left out of a table stops the build, but two swapped
// entries compile and make col answer the wrong column.
static_assert(std::size(bullet_cols) == BulletRow::column_count);
static_assert(std::size(food_cols) == FoodRow::column_count);
static_assert(std::size(mon_cols) == MonRow::column_count);
static_assert(std::size(wallpaper_cols) == WallpaperRow::column_count);
static_assert(std::size(card_back_cols) == CardBackRow::column_count);
static_assert(std::size(booster_cols) == BoosterPackRow::column_count);

template <typename Row>
const Row* find_row(const std::vector<Row>& rows, double id) {
  // The tests come before the cast, because converting NaN or an out-of-range double to an integer
  // is undefined. With 35 rows, 34 is the last id accepted and 35 gives nullptr; an empty
  // catalogue accepts none.
  if (!(std::isfinite(id) && id >= 0 && id == std::floor(id) && id < double(rows.size()))) return nullptr;
  return &rows[static_cast<std::size_t>(id)];
}

}  // namespace

// A name left out here would compile and leave a null pointer at the end of the array.
const std::array<const char*, 18> BulletRow::column_names = {
    "first_frame", "size",        "card_type",      "element_primary", "element_secondary",
    "atk",         "def",         "spd",            "energy_cost",     "animation",
    "rarity",      "evo_requirment", "effect_id",   "collection_set",  "effect_argument",
    "is_unobtainable", "is_foil", "is_super_foil",
};
const std::array<const char*, 2> BulletEffectRow::column_names = {"description", "effect_trigger_id"};
const std::array<const char*, 2> CardCollectionRow::column_names = {"group_name", "menu_tab"};
const std::array<const char*, 15> FoodRow::column_names = {
    "hunger_gain", "energy_gain", "health_gain", "ele_fire", "ele_water",
    "ele_earth",   "ele_wind",    "ele_dark",    "ele_light", "price",
    "rarity",      "first_frame", "xp_gain",     "age_hours", "happiness_gain",
};
const std::array<const char*, 11> MonRow::column_names = {
    "first_frame", "sprite",     "species_name", "element_primary", "element_secondary", "atk_growth",
    "def_growth",  "spd_growth", "min_gen",      "evo_stage",       "hp_growth",
};
const std::array<const char*, 10> WallpaperRow::column_names = {
    "ele_fire", "ele_water", "ele_earth", "ele_wind", "ele_dark",
    "ele_light", "xp_bonus", "price",     "rarity",   "first_frame",
};
const std::array<const char*, 3> CardBackRow::column_names = {"price", "element", "rarity"};
const std::array<const char*, 4> BoosterPackRow::column_names = {"price", "special_card_level",
                                                                 "cards_to_give", "description"};

double BulletRow::col(int i) const { return read_col(*this, bullet_cols, i); }
// On a row that is not const this overload is chosen even for a plain read, so a bad column number
// is then logged and answers column 0 instead of the value 0.
double& BulletRow::col(int i) { return write_col(*this, bullet_cols, i, "bullet"); }
double BulletEffectRow::col(int i) const { return read_col(*this, bullet_effect_cols, i); }
double CardCollectionRow::col(int i) const { return read_col(*this, collection_cols, i); }
double FoodRow::col(int i) const { return read_col(*this, food_cols, i); }
double& FoodRow::col(int i) { return write_col(*this, food_cols, i, "food"); }
double MonRow::col(int i) const { return read_col(*this, mon_cols, i); }
double WallpaperRow::col(int i) const { return read_col(*this, wallpaper_cols, i); }
double& WallpaperRow::col(int i) { return write_col(*this, wallpaper_cols, i, "wallpaper"); }
double CardBackRow::col(int i) const { return read_col(*this, card_back_cols, i); }
double BoosterPackRow::col(int i) const { return read_col(*this, booster_cols, i); }

const BulletRow* find_bullet(const Catalogues& cat, double id) { return find_row(cat.bullet, id); }
const BulletEffectRow* find_bullet_effect(const Catalogues& cat, double id) {
  return find_row(cat.bullet_effect, id);
}
const FoodRow* find_food(const Catalogues& cat, double id) { return find_row(cat.food, id); }
const MonRow* find_monster(const Catalogues& cat, double id) { return find_row(cat.mon, id); }
const WallpaperRow* find_wallpaper(const Catalogues& cat, double id) { return find_row(cat.wallpaper, id); }
const CardBackRow* find_card_back(const Catalogues& cat, double id) { return find_row(cat.card_backs, id); }
const BoosterPackRow* find_booster_pack(const Catalogues& cat, double id) { return find_row(cat.booster_pack, id); }

}  // namespace vpet
