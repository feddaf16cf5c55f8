#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/runtime/ds.h"
#include "state/enums.h"
#include "state/static_tables.h"

namespace vpet {

// Catalogue rows carry their column names as members; col(i) reads (and for
// the rows the game computes by column number, writes) a numeric column by
// its number. A text column read through col() answers 0.

// A card, and at once the projectile it shoots (`bullet`, row = card id).
struct BulletRow {
  double first_frame = 0;      // first frame in the card art sheet
  double size = 1;             // lanes covered, 1..3
  double card_type = card_type_attack;
  double element_primary = 0;  // 1..6
  double element_secondary = 0;  // 1..6, or 0 for none
  double atk = 0;
  double def = 0;
  double spd = 0;
  double energy_cost = 0;
  double animation = 1;        // art frames
  double rarity = rarity_common;
  double evo_requirment = 0;   // unread
  double effect_id = -1;       // row of `bullet_effect`, -1 none
  double collection_set = 0;   // 1..31 after start-up for obtainable cards
  double effect_argument = 0;
  double is_unobtainable = 0;  // 1: spawn-only, never owned
  double is_foil = 0;
  double is_super_foil = 0;

  static constexpr int column_count = 18;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
  double& col(int i);
};
// Column numbers of `bullet`, for code that computes a column.
inline constexpr int bullet_col_atk = 5;
inline constexpr int bullet_col_def = 6;
inline constexpr int bullet_col_spd = 7;

struct BulletEffectRow {
  std::string description;                 // shown word for word
  double effect_trigger_id = bullet_event_none;  // projectile event it acts on

  static constexpr int column_count = 2;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;  // column 1 only; 0 is the text
};

struct CardCollectionRow {
  std::string group_name;
  double menu_tab = 0;  // tab 0..4 of the card collection screen

  static constexpr int column_count = 2;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
};

// One bite of a food (`food`, row = food id).
struct FoodRow {
  double hunger_gain = 0;
  double energy_gain = 0;
  double health_gain = 0;
  double ele_fire = 0, ele_water = 0, ele_earth = 0, ele_wind = 0, ele_dark = 0, ele_light = 0;
  double price = 0;
  double rarity = rarity_common;
  double first_frame = 0;  // 4 x id: four bite states in the food sheet
  double xp_gain = 0;
  double age_hours = 0;
  double happiness_gain = 0;

  static constexpr int column_count = 15;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
  double& col(int i);
};
// Columns 3..8 are the element points of elements 1..6.
inline constexpr int food_col_hunger_gain = 0;
inline constexpr int food_col_ele_first = 3;

// A species (`mon`, row = species id).
struct MonRow {
  double first_frame = 0;  // in its stage's sheet; five poses from here
  double sprite = 0;       // art sheet id (src/art/sheet_ids.h)
  std::string species_name;  // for the debug log only; never shown
  double element_primary = 0;
  double element_secondary = 0;
  double atk_growth = 0;
  double def_growth = 0;
  double spd_growth = 0;
  double min_gen = 0;
  double evo_stage = evo_egg;
  double hp_growth = 0;

  static constexpr int column_count = 11;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
};

// An environment: the pet's scene backdrop and a battle field.
struct WallpaperRow {
  double ele_fire = 0, ele_water = 0, ele_earth = 0, ele_wind = 0, ele_dark = 0, ele_light = 0;
  double xp_bonus = 0;
  double price = 0;
  double rarity = rarity_common;
  double first_frame = 0;  // equal to the id

  static constexpr int column_count = 10;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
  double& col(int i);
};

struct CardBackRow {
  double price = 0;
  double element = 0;  // unread
  double rarity = rarity_common;

  static constexpr int column_count = 3;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
};

struct BoosterPackRow {
  double price = 0;
  double special_card_level = 0;  // rarity of the first card and the pack's colour
  double cards_to_give = 0;
  std::string description;

  static constexpr int column_count = 4;
  static const std::array<const char*, column_count> column_names;
  double col(int i) const;
};

// The read-only catalogues of `control`, built once at start-up.
struct Catalogues {
  std::vector<BulletRow> bullet;
  std::vector<BulletEffectRow> bullet_effect;
  std::vector<CardCollectionRow> card_collection_details;  // 32 rows, 0 is empty
  rt::Map card_collection_map;  // "collection_1".."collection_31" -> card ids, ascending
  std::vector<FoodRow> food;
  std::vector<MonRow> mon;
  std::vector<WallpaperRow> wallpaper;
  std::vector<CardBackRow> card_backs;
  std::vector<BoosterPackRow> booster_pack;
  std::vector<double> bullet_sorted;  // card ids in display order
  std::vector<double> food_sorted;    // food ids in display order

  double number_of_bullets = 0;
  double number_of_bullet_effects = 0;
  double number_of_food = 0;
  double number_of_monsters = 0;
  double number_of_wallpapers = 0;
  double number_of_card_backs = 0;
  double number_of_booster_packs = 0;
};

// --- Builders (start-up order: species, static tables, cards, effects,
// collection sets, display orders; environments, foods, sleeves and packs
// need nothing) ------------------------------------------------------------

// Cards: writes all 197 rows; needs `ele_factor`. Returns the row count.
int init_bullet_db(Catalogues& cat, const StaticTables& st);
// Expands the base row written at id b into its six element variants at
// b..b+5 (Fire, Water, Earth, Wind, Dark, Light), each from the base values
// as written. `cat.bullet` must already hold rows up to b + 5.
void generate_bullet_for_all_elements(Catalogues& cat, const StaticTables& st, int b);

int init_bullet_effect_db(Catalogues& cat);  // returns 39

// Collection sets: needs the card catalogue; assigns the sets of obtainable
// cards written with set 0 and lists every obtainable card under its set.
void init_card_collection_db(Catalogues& cat);
// Display orders `bullet_sorted` and `food_sorted`; needs cards and foods.
void organise_food_and_cards(Catalogues& cat);

int init_food_db(Catalogues& cat);     // returns 35
int init_monster_db(Catalogues& cat);  // returns 77
int wallpaper_db(Catalogues& cat);          // returns 20
int init_card_backs_db(Catalogues& cat);    // returns 12
int init_booster_pack_db(Catalogues& cat);  // returns 2

// --- Queries -------------------------------------------------------------------

// What the food details view shows in detail slot 0..2 of a food:
// {detail kind, value}. Without `ignore_knowledge`, a food whose knowledge
// level `food_unlocks`[food] is at most slot + 1 answers food_detail_hidden.
// A food id or slot out of range answers {food_detail_none, 0} with a log line.
std::array<double, 2> get_food_details(const Catalogues& cat, const std::vector<double>& food_unlocks,
                                       double food_id, double slot, double ignore_knowledge);

// The element (1..6, or 0 for none) an environment favours most
// (which == 0), or second most (any other value). An unknown id answers 0.
double get_wallpaper_element(const Catalogues& cat, double wallpaper_id, double which);

// --- Checked lookups of stored or received ids -------------------------------

// The row an id names, or nullptr when it names none: NaN, the infinities,
// a fraction, a negative number or a number past the last row. Every id
// that comes from a save, a packet, a map or another field is read
// through these.
const BulletRow* find_bullet(const Catalogues& cat, double id);
const BulletEffectRow* find_bullet_effect(const Catalogues& cat, double id);
const FoodRow* find_food(const Catalogues& cat, double id);
const MonRow* find_monster(const Catalogues& cat, double id);
const WallpaperRow* find_wallpaper(const Catalogues& cat, double id);
const CardBackRow* find_card_back(const Catalogues& cat, double id);
const BoosterPackRow* find_booster_pack(const Catalogues& cat, double id);

}  // namespace vpet
