#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loop_fixture.h"
#include "shell/upkeep.h"

namespace vpet {
namespace {

using test::LoopGame;

TEST(Sweep, CrossesTheSceneInFiftyStepsOnTheGridOfTwoHundredths) {
  LoopGame g;
  control& c = g.c();
  c.sweep_pos = 1;
  for (int step = 1; step <= 50; ++step) {
    sweep_scene(c);
    EXPECT_EQ(c.sweep_pos, (50 - step) / 50.0) << step;
  }
  EXPECT_EQ(c.sweep_pos, 0);
  sweep_scene(c);
  EXPECT_EQ(c.sweep_pos, 0);
}

// A sweep set off the grid steps on from its nearest point of it.
TEST(Sweep, ASweepOffTheGridJoinsIt) {
  LoopGame g;
  control& c = g.c();
  c.sweep_pos = 0.5099;
  sweep_scene(c);
  EXPECT_EQ(c.sweep_pos, 0.48);
}

struct Swept {
  double id, pos, bites;
};

struct SweepCase {
  const char* name;
  std::vector<Swept> floor;
  int droppings;          // plain droppings on the floor
  int steps;              // of the sweep, from its start
  std::vector<double> want_pos;  // the floor's food afterwards
  int want_droppings;
  double want_stock;      // added to the stock of food 0
};

class SweepTable : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepTable, ClearsDroppingsAtItsEndOrPushesAndSweepsTheFood) {
  const SweepCase& k = GetParam();
  LoopGame g;
  control& c = g.c();
  for (const Swept& s : k.floor) g.put_food(s.id, s.pos, s.bites);
  for (int i = 0; i < k.droppings; ++i) {
    c.poop_id_list.push_back(0);
    c.poop_pos_list.push_back(0.1 * i);
  }
  const double stock = c.food_amount[0];
  c.sweep_pos = 1;
  for (int i = 0; i < k.steps; ++i) sweep_scene(c);
  EXPECT_EQ(c.food_pos_list, k.want_pos);
  EXPECT_EQ(c.food_id_list.size(), k.want_pos.size());
  EXPECT_EQ(c.food_bites_list.size(), k.want_pos.size());
  EXPECT_EQ(c.food_y_list.size(), k.want_pos.size());
  EXPECT_EQ(c.food_date_list.size(), k.want_pos.size());
  EXPECT_EQ(int(c.poop_id_list.size()), k.want_droppings);
  EXPECT_EQ(int(c.poop_pos_list.size()), k.want_droppings);
  EXPECT_EQ(c.food_amount[0] - stock, k.want_stock);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SweepTable,
    ::testing::Values(
        // With droppings only they go, at the sweep's last step; the food is left alone.
        SweepCase{"droppings_stay_until_step_49", {{0, 0.5, 0}}, 3, 49, {0.5}, 3, 0},
        SweepCase{"droppings_go_at_step_50", {{0, 0.5, 0}}, 3, 50, {0.5}, 0, 0},
        // Without droppings the broom pushes the food ahead of it.
        SweepCase{"food_pushed_ahead", {{0, 0.5, 0}, {0, 0.9, 0}, {0, 0.1, 0}}, 0, 30, {0.4, 0.4, 0.1}, 0, 0},
        SweepCase{"food_kept_until_step_48", {{0, 0.5, 0}}, 0, 48, {0.04}, 0, 0},
        SweepCase{"food_swept_at_step_49", {{0, 0.5, 0}}, 0, 49, {}, 0, 1},
        SweepCase{"bitten_food_is_lost", {{0, 0.5, 2}}, 0, 50, {}, 0, 0},
        // Two pieces swept in the same last step both go back, each once.
        SweepCase{"two_pieces_in_the_last_step", {{0, 0.01, 0}, {0, 0.015, 0}, {0, 0, 1}}, 0, 50, {}, 0, 2},
        SweepCase{"piece_behind_the_broom_stays", {{0, 0.01, 0}}, 0, 49, {0.01}, 0, 0},
        SweepCase{"unknown_food_is_swept_without_stock", {{99, 0.5, 0}}, 0, 50, {}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A positions list without its kinds is a leftover: it goes at once.
TEST(Sweep, PositionsWithoutKindsGoAtOnce) {
  LoopGame g;
  control& c = g.c();
  c.poop_pos_list = {0.2, 0.4};
  g.put_food(0, 0.5);
  c.sweep_pos = 1;
  sweep_scene(c);
  EXPECT_TRUE(c.poop_pos_list.empty());
  EXPECT_EQ(c.food_pos_list, (rt::List{0.5}));
}

}  // namespace
}  // namespace vpet
