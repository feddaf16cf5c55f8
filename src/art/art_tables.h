#pragma once
#include <array>

// The few catalogue numbers the painters of creatures, foods and scenes
// need. The art sits below the game and cannot read its catalogues, so they
// are copied here; a test of the game's catalogues compares the two, so a
// change to either shows at once.
namespace vpet::art_rows {

// --- Species -------------------------------------------------------------------
// Stage (0 egg, 1 baby, 2..6) and the one or two elements (1 fire .. 6 light,
// 0 for the egg and the baby), by species id.
struct Species {
  int stage;
  int element_primary;
  int element_secondary;
};

inline constexpr int species_count = 77;
inline constexpr int first_painted_stage = 2;
inline constexpr int last_painted_stage = 6;
inline constexpr int poses_per_species = 5;

inline constexpr std::array<Species, species_count> species = {{
    {0, 0, 0}, {1, 0, 0},                                                  // 0..1
    {2, 1, 1}, {2, 2, 2}, {2, 3, 3}, {2, 4, 4}, {2, 5, 5}, {2, 6, 6},      // 2..7
    {3, 1, 1}, {3, 2, 2}, {3, 3, 3}, {3, 4, 4}, {3, 6, 6}, {3, 5, 5},      // 8..13
    {4, 1, 1}, {4, 2, 2}, {4, 3, 3}, {4, 4, 4}, {4, 6, 6}, {4, 5, 5},      // 14..19
    {5, 1, 1}, {5, 2, 2}, {5, 3, 3}, {5, 4, 4}, {5, 6, 6}, {5, 5, 5},      // 20..25
    {6, 1, 1}, {6, 2, 2}, {6, 3, 3}, {6, 4, 4}, {6, 6, 6}, {6, 5, 5},      // 26..31
    {3, 1, 4}, {3, 3, 5},                                                  // 32..33
    {4, 1, 3}, {4, 1, 4}, {4, 2, 3}, {4, 2, 4}, {4, 3, 6}, {4, 3, 5},      // 34..39
    {4, 6, 4}, {4, 4, 5}, {4, 6, 1}, {4, 6, 2}, {4, 5, 1}, {4, 2, 5},      // 40..45
    {4, 1, 5}, {4, 5, 3}, {4, 4, 6}, {4, 6, 1},                            // 46..49
    {5, 3, 1}, {5, 1, 4}, {5, 2, 3}, {5, 2, 4}, {5, 3, 6}, {5, 3, 5},      // 50..55
    {5, 6, 4}, {5, 5, 4}, {5, 1, 6}, {5, 2, 6}, {5, 5, 1}, {5, 2, 5},      // 56..61
    {5, 2, 2}, {5, 4, 5}, {5, 2, 2}, {5, 2, 3}, {5, 1, 4}, {5, 3, 6},      // 62..67
    {5, 5, 3}, {5, 5, 5},                                                  // 68..69
    {6, 5, 3}, {6, 5, 5}, {6, 2, 4}, {6, 4, 1}, {6, 3, 5}, {6, 3, 2},      // 70..75
    {4, 6, 3},                                                             // 76
}};

// A stage sheet holds its species in id order, five poses each, so a
// species' first frame counts the species of its stage before it. The egg
// and the baby share their own sheet at fixed frames.
constexpr int species_first_frame(int id) {
  if (id < 0 || id >= species_count) return -1;
  const int stage = species[std::size_t(id)].stage;
  if (stage == 0) return 0;
  if (stage == 1) return 8;
  int before = 0;
  for (int i = 0; i < id; ++i) before += species[std::size_t(i)].stage == stage;
  return poses_per_species * before;
}

constexpr int stage_species_count(int stage) {
  int n = 0;
  for (const Species& s : species) n += s.stage == stage;
  return n;
}

// The species of a stage sheet whose frames include `frame`, or -1.
constexpr int species_at_frame(int stage, int frame) {
  if (frame < 0) return -1;
  int seen = 0;
  for (int id = 0; id < species_count; ++id) {
    if (species[std::size_t(id)].stage != stage) continue;
    if (frame / poses_per_species == seen) return id;
    ++seen;
  }
  return -1;
}

static_assert(species_first_frame(76) == 110 && species_first_frame(34) == 30 && species_first_frame(75) == 55);
static_assert(stage_species_count(4) == 23 && species_at_frame(4, 112) == 76);

// --- Foods ---------------------------------------------------------------------
// The food's strongest element (the element column with the largest value of
// at least 0.1, fire first on ties; 0 for none) and its rarity 0..5.
struct Food {
  int element;
  int rarity;
};

inline constexpr int food_count = 35;
inline constexpr int frames_per_food = 4;  // whole, then one, two and three bites taken

inline constexpr std::array<Food, food_count> foods = {{
    {0, 0}, {0, 0}, {0, 0},                                          // 0..2
    {0, 1}, {0, 1}, {0, 1},                                          // 3..5
    {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1},                  // 6..11
    {0, 2}, {0, 2}, {0, 2},                                          // 12..14
    {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3},                  // 15..20
    {0, 4}, {0, 5}, {0, 2}, {0, 3},                                  // 21..24
    {1, 2}, {2, 2}, {3, 2}, {4, 2},                                  // 25..28
    {0, 2}, {0, 2}, {0, 3}, {0, 2}, {0, 3}, {0, 4},                  // 29..34
}};

// --- Environments ----------------------------------------------------------------
// The one or two elements an environment favours (first, second; 0 none) and
// its rarity, by environment id, which is also its frame.
struct Wallpaper {
  int element_first;
  int element_second;
  int rarity;
};

inline constexpr int wallpaper_count = 20;

inline constexpr std::array<Wallpaper, wallpaper_count> wallpapers = {{
    {0, 0, 0},                                                       // 0
    {1, 0, 2}, {2, 0, 2}, {3, 0, 2}, {4, 0, 2},                      // 1..4
    {1, 0, 3}, {2, 0, 3}, {3, 0, 3}, {4, 0, 3}, {5, 0, 3}, {6, 0, 3},  // 5..10
    {3, 5, 4}, {1, 5, 4}, {4, 5, 4}, {1, 3, 4}, {3, 6, 4},           // 11..15
    {2, 3, 4}, {2, 5, 4}, {2, 4, 4}, {4, 6, 4},                      // 16..19
}};

// --- The device ----------------------------------------------------------------
// The device's buttons (x1, y1, x2, y2 from its top-left corner), rows 0..7,
// and the scene picture's place, for the wells painted under them.
struct DeviceButton {
  int x1, y1, x2, y2;
};
inline constexpr int device_button_count = 8;
inline constexpr std::array<DeviceButton, device_button_count> device_buttons = {{
    {31, 11, 130, 80}, {161, 11, 270, 80}, {301, 11, 410, 80}, {441, 11, 540, 80},
    {31, 321, 130, 390}, {161, 321, 270, 390}, {301, 321, 410, 390}, {441, 321, 540, 390},
}};
inline constexpr int device_scene_x = 31, device_scene_y = 111, device_scene_w = 510, device_scene_h = 180;

}  // namespace vpet::art_rows
