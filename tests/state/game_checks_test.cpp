/*
 * Tests the state checker that other tests can lean on, from both sides. A started game and a game
 * reloaded from its own saves must give no fault lines, and a game with one planted error must
 * give exactly one line that names it. Each case works on a new game, so planted errors do not add
 * up.
 */
#include "support/game_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "state/save_files.h"
#include "support/case_names.h"
#include "support/started_game.h"

namespace vpet {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

TEST(GameChecks, AStartedGameIsSane) {
  for (const Profile& p : {make_profile(DeviceKind::desktop, true), make_profile(DeviceKind::android, false)}) {
    StartedGame g({.profile = p});
    const std::vector<std::string> faults = testing::game_state_faults(g.c());
    EXPECT_TRUE(faults.empty()) << joined(faults);
  }
}

// The five food lists describe the same items by index, so they are filled to equal length before
// saving. The last check proves that the food came back: without it, a reload that lost the food
// could pass as sane with empty lists.
TEST(GameChecks, AGameLoadedFromItsOwnSavesIsSane) {
  StartedGame g;
  g.c().food_id_list.assign({1, 2});
  g.c().food_pos_list.assign({0.2, 0.8});
  g.c().food_date_list.assign({g.now(), g.now()});
  g.c().food_bites_list.assign({0, 1});
  g.c().food_y_list.assign({0, 0});
  save_monster_file(g.c(), g.w(), g.c().mon_file_id);
  save_golbal_file(g.c(), g.w());
  const std::vector<std::string> faults = testing::game_state_faults(g.restart());
  EXPECT_TRUE(faults.empty()) << joined(faults);
  EXPECT_EQ(g.c().food_id_list, (rt::List{1, 2}));
}

struct Planted {
  const char* name;
  std::function<void(GameState&)> spoil;
  const char* fault;  // the start of the one line that names it
};

class PlantedFaults : public ::testing::TestWithParam<Planted> {};

// Demands a single line, so a spoiler must break one rule and no other. Calling rfind with
// position 0 tests for a prefix, since it can only match at the start.
TEST_P(PlantedFaults, AreNamedOnce) {
  StartedGame g;
  GetParam().spoil(g.c());
  const std::vector<std::string> faults = testing::game_state_faults(g.c());
  ASSERT_EQ(faults.size(), 1u) << joined(faults);
  EXPECT_EQ(faults[0].rfind(GetParam().fault, 0), 0u) << faults[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlantedFaults,
    ::testing::Values(
        Planted{"species_past_the_catalogue", [](GameState& gs) { gs.mon_stat_id = 77; }, "mon_stat_id"},
        Planted{"slot_species_a_fraction", [](GameState& gs) { gs.monster_file_id[3] = 2.5; }, "monster_file_id[3]"},
        Planted{"no_slot", [](GameState& gs) { gs.last_mon_file_id = 7; }, "last_mon_file_id"},
        Planted{"deck_gap",
                [](GameState& gs) {
                  // Finds the first card whose is_unobtainable is not 1, so the gap before the
                  // filled slot stays the one thing to report.
                  double card = 0;
                  while (gs.bullet[std::size_t(card)].is_unobtainable == 1) ++card;
                  gs.deck[1][0] = -1;
                  gs.deck[1][1] = card;
                },
                "deck[1][1] is filled after an empty slot"},
        Planted{"deck_card_past_the_catalogue", [](GameState& gs) { gs.deck[0][0] = 197; }, "deck[0][0]"},
        Planted{"floor_food_without_its_bites", [](GameState& gs) {
                  // Four of the five parallel lists grow and food_bites_list does not, which
                  // leaves it one entry short.
                  gs.food_id_list.push_back(1);
                  gs.food_pos_list.push_back(0.5);
                  gs.food_date_list.push_back(1);
                  gs.food_y_list.push_back(0);
                }, "food_bites_list is not as long as food_id_list"},
        Planted{"floor_food_no_food", [](GameState& gs) {
                  // Foods are numbered 0 to 34, so 35 is the first id past the end. All five lists
                  // grow together here, which keeps their lengths from being reported as well.
                  gs.food_id_list.push_back(35);
                  gs.food_pos_list.push_back(0.5);
                  gs.food_date_list.push_back(1);
                  gs.food_bites_list.push_back(0);
                  gs.food_y_list.push_back(0);
                }, "food_id_list[0]"},
        Planted{"unsized_unlocks", [](GameState& gs) { gs.food_unlocks.pop_back(); }, "food_unlocks has 34 entries"},
        Planted{"money_not_a_number", [](GameState& gs) { gs.money = std::nan(""); }, "money is not finite"},
        Planted{"infinite_graph", [](GameState& gs) { gs.hunger_graph_list.push_back(INFINITY); },
                "hunger_graph_list holds"},
        Planted{"infinite_map_entry", [](GameState& gs) { gs.battles_map.set("daily_battle_0_cost", -INFINITY); },
                "battles_map[daily_battle_0_cost]"},
        Planted{"tournament_state_out_of_range", [](GameState& gs) { gs.tournament_weekly_state[2] = 6; },
                "tournament_weekly_state[2]"}),
    [](const auto& info) { return vpet::test::case_name(info.param.name); });

}  // namespace
}  // namespace vpet
