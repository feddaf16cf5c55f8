/*
 * Holds the species table and builds the monster catalogue from it. The rows carry what is chosen
 * by hand, while init_monster_db derives the art frame and the sheet from each row's stage and
 * takes the name from a second table by the same index. A row's position, its id and its place in
 * the finished catalogue are one number, so the order of the tables matters. The first row that
 * breaks this, or has a stage out of range, ends the filling.
 */
#include <string>

#include "art/sheet_ids.h"
#include "platform/log.h"
#include "state/catalogues.h"
#include "state/fields_home.h"

namespace vpet {

// The game state's start value of `mon_sprite` is the egg's sheet.
static_assert(egg_art_sheet == spr_mon_egg_baby);

namespace {

// id, stage, primary and secondary element, attack, defence, speed and
// health weights, lowest generation. The first frame and the sheet follow
// from the stage while the rows are filled.
struct SpeciesData {
  // Must equal the row's index; init_monster_db checks it and stops at the first row where it does
  // not.
  int id;
  // Picks the sprite sheet and, through a counter for each stage, the position of the art within
  // it.
  int stage;
  double element_primary, element_secondary, atk_growth, def_growth, spd_growth, hp_growth, min_gen;
};

// New species belong at the end. A row put in the middle shifts the ids after it, and also moves
// the art frames of each later species of the same stage. That is why id 76, a stage 4 species,
// follows the stage 6 rows: it takes the next free frames of its own sheet, and no other species
// moves.
constexpr SpeciesData species_rows[] = {
    {0, 0, 0, 0, 0, 0, 0, 5, 0},
    {1, 1, 0, 0, 0.1, 0.1, 0.1, 5, 0},
    {2, 2, 1, 1, 2, 1, 2, 10, 0},
    {3, 2, 2, 2, 1, 2, 2, 10, 0},
    {4, 2, 3, 3, 2, 2, 1, 10, 0},
    {5, 2, 4, 4, 2, 0.7, 2.3, 10, 0},
    {6, 2, 5, 5, 3, 1.1, 1, 11, 0},
    {7, 2, 6, 6, 1, 3, 1, 11, 0},
    {8, 3, 1, 1, 2.5, 1, 1.5, 30, 0},
    {9, 3, 2, 2, 1, 2, 2, 31, 0},
    {10, 3, 3, 3, 1.8, 2.3, 1, 30, 0},
    {11, 3, 4, 4, 1.6, 0.7, 2.7, 28, 0},
    {12, 3, 6, 6, 1.7, 1.8, 1.5, 32, 0},
    {13, 3, 5, 5, 2.7, 1.6, 0.7, 32, 0},
    {14, 4, 1, 1, 2.25, 1.25, 1.5, 50, 0},
    {15, 4, 2, 2, 1.25, 2, 1.75, 50, 0},
    {16, 4, 3, 3, 1.875, 2.5, 0.625, 55, 0},
    {17, 4, 4, 4, 1.875, 0.625, 2.5, 50, 0},
    {18, 4, 6, 6, 0.625, 1.875, 2.5, 52, 0},
    {19, 4, 5, 5, 2.5, 1.875, 0.625, 52, 0},
    {20, 5, 1, 1, 2.5, 0.875, 1.625, 70, 0},
    {21, 5, 2, 2, 1.375, 2.25, 1.25, 70, 0},
    {22, 5, 3, 3, 2, 2.5, 0.625, 80, 0},
    {23, 5, 4, 4, 2.125, 1, 1.875, 70, 0},
    {24, 5, 6, 6, 0.875, 2.25, 2, 72, 0},
    {25, 5, 5, 5, 2.5, 1.875, 0.625, 72, 0},
    {26, 6, 1, 1, 2.25, 0.875, 2, 100, 0},
    {27, 6, 2, 2, 2.25, 2.5, 0.375, 120, 0},
    {28, 6, 3, 3, 2.5, 2.96875, 0.78125, 130, 0},
    {29, 6, 4, 4, 2, 1, 2, 90, 0},
    {30, 6, 6, 6, 1.625, 1.625, 1.875, 110, 0},
    {31, 6, 5, 5, 2.5, 2.25, 0.375, 110, 0},
    {32, 3, 1, 4, 2.1, 0.8, 2.2, 30, 0},
    {33, 3, 3, 5, 2.2, 2.4, 0.5, 32, 0},
    {34, 4, 1, 3, 2.5, 1.25, 1.25, 50, 0},
    {35, 4, 1, 4, 2.5, 0.625, 1.875, 48, 0},
    {36, 4, 2, 3, 1.25, 2.5, 1.25, 50, 0},
    {37, 4, 2, 4, 1.125, 1.75, 2.125, 50, 0},
    {38, 4, 3, 6, 1.875, 1.875, 1.25, 50, 0},
    {39, 4, 3, 5, 2.5, 1.875, 0.625, 50, 0},
    {40, 4, 6, 4, 1, 1.75, 2.375, 50, 0},
    {41, 4, 4, 5, 2.5, 0.625, 1.875, 45, 0},
    {42, 4, 6, 1, 1.875, 1.25, 1.875, 50, 0},
    {43, 4, 6, 2, 0.625, 2.375, 1.875, 50, 0},
    {44, 4, 5, 1, 2.875, 1.625, 0.5, 50, 0},
    {45, 4, 2, 5, 2.25, 2, 0.875, 50, 0},
    {46, 4, 1, 5, 3.125, 0.375, 1.625, 35, 0},
    {47, 4, 5, 3, 1.875, 2.125, 1, 40, 0},
    {48, 4, 4, 6, 2.5, 0.5, 2.125, 52, 0},
    {49, 4, 6, 1, 2.6, 0.6, 1.8, 50, 0},
    {50, 5, 3, 1, 2.5, 0.8, 1.65, 70, 0},
    {51, 5, 1, 4, 2.3, 0.7, 2, 70, 0},
    {52, 5, 2, 3, 1, 2.7, 1.25, 70, 0},
    {53, 5, 2, 4, 1, 2, 2, 70, 0},
    {54, 5, 3, 6, 1.9, 1.9, 1.15, 70, 0},
    {55, 5, 3, 5, 2.7, 1, 1.3, 70, 0},
    {56, 5, 6, 4, 1.2, 1.3, 2.5, 70, 0},
    {57, 5, 5, 4, 2.4, 0.9, 1.7, 70, 0},
    {58, 5, 1, 6, 1.9, 1.3, 1.8, 70, 0},
    {59, 5, 2, 6, 1, 2.6, 1.4, 75, 0},
    {60, 5, 5, 1, 2.9, 1.4, 0.7, 70, 0},
    {61, 5, 2, 5, 1.6, 2.2, 1.2, 80, 0},
    {62, 5, 2, 2, 2.7, 0.8, 1.5, 70, 0},
    {63, 5, 4, 5, 2.3, 0.4, 2.3, 80, 0},
    {64, 5, 2, 2, 2, 1.8, 1.1, 70, 0},
    {65, 5, 2, 3, 1, 2.3, 1.725, 85, 0},
    {66, 5, 1, 4, 2, 0.65, 2.4, 80, 0},
    {67, 5, 3, 6, 1.3, 2.5, 1.2, 120, 0},
    {68, 5, 5, 3, 2, 2, 1.15, 110, 0},
    {69, 5, 5, 5, 1.9, 2.5, 0.6, 72, 0},
    {70, 6, 5, 3, 2.45, 2.2, 0.4, 150, 2},
    {71, 6, 5, 5, 2.6, 2, 0.4, 120, 2},
    {72, 6, 2, 4, 1.1, 2.3, 1.6, 140, 2},
    {73, 6, 4, 1, 2.2, 0.2, 2.6, 100, 2},
    {74, 6, 3, 5, 2.25, 1, 1.8, 120, 2},
    {75, 6, 3, 2, 1, 2.25, 1.8, 145, 2},
    {76, 4, 6, 3, 1.15, 2.3, 1.6, 60, 0},
};

// Names for the debug log only; players never see them.
constexpr const char* species_names[] = {
    "Shellnub",    "Puddling",                                                    // 0..1
    "Kindlet",     "Dribblet",   "Pebblit",     "Zephkin",     "Smudgel",    "Glimmit",  // 2..7
    "Embertail",   "Rillfin",    "Loamback",    "Gustwing",    "Lumenpaw",   "Duskclaw",  // 8..13
    "Pyrehorn",    "Tidecrest",  "Boulderhide", "Galequill",   "Radiantmane", "Gloomfang",  // 14..19
    "Blazeguard",  "Surgecaller", "Quakeplate", "Stormveil",   "Solarhalo",  "Nightmaw",  // 20..25
    "Infernox",    "Abyssara",   "Terravast",   "Tempestra",   "Aurelion",   "Umbradon",  // 26..31
    "Flarekite",   "Mirebrute",                                                   // 32..33
    "Cinderrock",  "Scorchglide", "Marshshell", "Mistdrift",   "Crystalhoof", "Gravemoss",  // 34..39
    "Skyseraph",   "Shadegale",  "Dawnflare",   "Pearlgleam",  "Ashwraith",  "Inkreef",  // 40..45
    "Hexember",    "Tombcrag",   "Prismwing",   "Sunlance",                       // 46..49
    "Magmaward",   "Cyclonflare", "Reefcolossus", "Squallwhale", "Geodeknight", "Cryptstone",  // 50..55
    "Halcyra",     "Nightgust",  "Phoenixar",   "Glacielle",   "Soulbrand",  "Deepdread",  // 56..61
    "Torrentfang", "Voidtalon",  "Brinewyrm",   "Bogtitan",    "Heatvane",   "Gemwarden",  // 62..67
    "Ruinbeast",   "Shadowmire",                                                  // 68..69
    "Obsidrake",   "Nocturnex",  "Maelstron",   "Skyblaze",    "Dreadquake", "Leviamount",  // 70..75
    "Halostone",                                                                  // 76
};
// Guards the count only. Two names in the wrong order still compile, so a name must be added at
// the same position as its row.
static_assert(std::size(species_names) == std::size(species_rows));

}  // namespace

// Clearing first makes a repeated call rebuild the catalogue instead of doubling it. The result is
// the number of rows loaded, which falls short of the table's length when a bad row ended the
// loop.
int init_monster_db(Catalogues& cat) {
  cat.mon.clear();
  // One frame counter per stage sheet: a stage's species lie in its sheet in
  // id order, even where its rows are not contiguous. Each species owns five
  // poses; the egg and the baby share one sheet at fixed frames.
  int counter[evo_species_stages] = {};
  for (std::size_t i = 0; i < std::size(species_rows); ++i) {
    const SpeciesData& d = species_rows[i];
    // Stopping, rather than skipping the row, keeps every loaded species at the index equal to its
    // id. The stage is tested here because it serves as an index into the counters below.
    if (d.id != int(i) || d.stage < evo_egg || d.stage > evo_mega) {
      log_line("Error: the species catalogue row " + std::to_string(i) + " is out of order");
      break;
    }
    MonRow r;
    if (d.stage == evo_egg) {
      r.first_frame = 0;
    } else if (d.stage == evo_baby) {
      r.first_frame = 8;
    } else {
      // The frame depends on how many species of the stage came before, not on the id. Ids 8 to 13
      // take frames 0 to 25 of the stage 3 sheet in steps of five, so id 32, the next row of that
      // stage, starts at 30 and id 33 at 35.
      r.first_frame = counter[d.stage];
      // Only the stages after the baby advance a counter, since the egg and the baby have their
      // frames fixed above.
      counter[d.stage] += 5;
    }
    r.sprite = mon_stage_sheet(d.stage);
    // The name is found by row index, not by a key, which works because the id was just checked
    // against the same index.
    r.species_name = species_names[i];
    r.element_primary = d.element_primary;
    r.element_secondary = d.element_secondary;
    r.atk_growth = d.atk_growth;
    r.def_growth = d.def_growth;
    r.spd_growth = d.spd_growth;
    r.min_gen = d.min_gen;
    r.evo_stage = d.stage;
    r.hp_growth = d.hp_growth;
    // Rows are appended in table order without gaps, so the new row lands at index d.id.
    cat.mon.push_back(r);
  }
  return int(cat.mon.size());
}

}  // namespace vpet
