/*
 * Checks how graph_auto_add_points turns changes of three vitals into graph samples. The fixture
 * holds the records it works on; sample() compares the vitals with the last values in derived, and
 * a large enough move appends to all three lists, raises the redraw flag and returns how many
 * vitals moved. Tests call sample() once before the call they measure, since the first call only
 * stores a baseline.
 */
#include "pet/vitals_graphs.h"

#include <gtest/gtest.h>

#include "state/fields_home.h"
#include "state/fields_monster.h"
#include "state/fields_pet.h"

namespace vpet {
namespace {

struct Vitals {
  MonsterRecord mon;
  MonsterDerivedFields derived;
  HomeSceneFields scene;
  double sample() { return graph_auto_add_points(mon, derived, scene); }
  void set(double hunger, double energy, double health) {
    mon.mon_stat_hunger = hunger;
    mon.mon_stat_energy = energy;
    mon.mon_stat_health = health;
  }
};

TEST(VitalsGraphs, TheFirstCallOnlyTakesTheStartingValues) {
  Vitals v;
  v.set(10, 20, 30);
  v.scene.redraw_section1_surf = 0;
  EXPECT_EQ(v.sample(), 0);
  EXPECT_EQ(v.derived.mon_stat_hunger_last, 10);
  EXPECT_EQ(v.derived.mon_stat_energy_last, 20);
  EXPECT_EQ(v.derived.mon_stat_health_last, 30);
  EXPECT_TRUE(v.mon.hunger_graph_list.empty());
  EXPECT_EQ(v.scene.redraw_section1_surf, 0);
}

TEST(VitalsGraphs, AMoveAboveOneHundredthSamplesAllThree) {
  struct Case {
    double hunger, energy, health;
    double moved;
  };
  // From 10, 20, 30.
  for (const Case& k : {Case{10.01, 20, 30, 0}, Case{10.02, 20, 30, 1}, Case{10, 19.5, 30.5, 2},
                        Case{0, 0, 0, 3}, Case{10.005, 20.005, 29.995, 0}}) {
    Vitals v;
    v.set(10, 20, 30);
    v.sample();
    v.scene.redraw_section1_surf = 0;
    v.set(k.hunger, k.energy, k.health);
    EXPECT_EQ(v.sample(), k.moved) << k.hunger << " " << k.energy << " " << k.health;
    // One moved vital is enough to add a point to every list, which keeps the three graphs the
    // same length.
    const std::size_t n = k.moved > 0 ? 1 : 0;
    ASSERT_EQ(v.mon.hunger_graph_list.size(), n);
    ASSERT_EQ(v.mon.energy_graph_list.size(), n);
    ASSERT_EQ(v.mon.health_graph_list.size(), n);
    EXPECT_EQ(v.scene.redraw_section1_surf, k.moved > 0 ? 1 : 0);
    if (n) {
      EXPECT_EQ(v.mon.hunger_graph_list[0], k.hunger);
      EXPECT_EQ(v.mon.energy_graph_list[0], k.energy);
      EXPECT_EQ(v.mon.health_graph_list[0], k.health);
    }
  }
}

TEST(VitalsGraphs, AVitalThatDidNotMoveKeepsItsLastValue) {
  Vitals v;
  v.set(10, 20, 30);
  v.sample();
  // Hunger is 0.008 from its baseline, too little to count, but energy moves by 5 and causes a
  // sample.
  v.set(10.008, 25, 30);
  v.sample();
  EXPECT_EQ(v.derived.mon_stat_hunger_last, 10) << "small drifts add up to a move";
  // This step is again 0.008, but the distance from the kept baseline of 10 is now 0.016.
  v.set(10.016, 25, 30);
  EXPECT_EQ(v.sample(), 1);
  EXPECT_EQ(v.derived.mon_stat_hunger_last, 10.016);
}

TEST(VitalsGraphs, KeepsTheNewestFortySamples) {
  Vitals v;
  // A loaded record may carry more than the screen keeps.
  for (int i = 0; i < 100; ++i) {
    v.mon.hunger_graph_list.push_back(i);
    v.mon.energy_graph_list.push_back(i);
    v.mon.health_graph_list.push_back(i);
  }
  v.set(1, 1, 1);
  v.sample();
  // Hunger runs from 2 to 46, one sample per step; keeping 40 of these 45 leaves 7 to 46.
  for (int i = 0; i < 45; ++i) {
    v.set(2 + i, 1, 1);
    v.sample();
  }
  ASSERT_EQ(v.mon.hunger_graph_list.size(), 40u);
  EXPECT_EQ(v.mon.energy_graph_list.size(), 40u);
  EXPECT_EQ(v.mon.health_graph_list.size(), 40u);
  EXPECT_EQ(v.mon.hunger_graph_list.front(), 2 + 5);
  EXPECT_EQ(v.mon.hunger_graph_list.back(), 2 + 44);
}

}  // namespace
}  // namespace vpet
