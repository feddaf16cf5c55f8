/*
 * Checks how a LAN client turns a projectile sent by the host into one of its own. The tests start
 * from a valid set-up, spoil parts of it, and look at the object and the log after
 * make_bullet_copy. Bad values fall into two groups: those that say which card it is and where it
 * belongs stop the copy, and those for its motion, energy and history are replaced by start
 * values. A good copy then moves by itself as the frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "battle/lan_objects.h"
#include "projectile_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::ProjectileTest;

// A LAN client receiving the host's projectiles.
class ProjectileCopy : public ProjectileTest {
 protected:
  ProjectileCopy() {
    be_lan_client();
    make_p2();
  }
  // What a host sends for an AI card 40 in lane 1 after its first move.
  static BulletSetup sent() {
    // This is the valid base that the cases alter. Several values sit at the edge of what is
    // accepted: 255 is the highest shared byte, and 3 the highest previous lane, sent one higher
    // than the lane it stands for.
    BulletSetup s;
    s.mov_direction = 1;
    s.field_pos = 2;
    s.side = 1;
    s.lane = 1;
    s.bullet_id = 40;
    s.card_level = 3;
    s.ele_prof_factor = 1;
    s.energy = 1.033;
    s.player_master_pos = 0;
    s.LAN_random = {1, 2, 3, 4, 255};
    s.prev_lane_plus_one = 3;
    s.speed_adjustment = -0.5;
    return s;
  }
};

TEST_F(ProjectileCopy, TakesTheSentValuesAndFliesOnItsOwn) {
  shape(40);
  LogCapture log;
  const std::int64_t id = make_bullet_copy(c(), w(), sent());
  bullet_obj* b = w().find<bullet_obj>(id);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(b->mov_direction, 1);
  EXPECT_EQ(b->field_pos, 2);
  EXPECT_EQ(b->side, 1);
  EXPECT_EQ(b->lane, 1);
  EXPECT_EQ(b->bullet_id, 40);
  EXPECT_EQ(b->card_level, 3);
  EXPECT_EQ(b->ele_prof_factor, 1);
  EXPECT_EQ(b->energy, 1.033);
  EXPECT_EQ(b->player_master_pos, 0);
  EXPECT_EQ(b->LAN_random, (std::array<double, 5>{1, 2, 3, 4, 255}));
  // The sent 3 less one: the wire value is shifted by one, which leaves 0 free to mean no previous
  // lane.
  EXPECT_EQ(b->prev_lane, 2);
  EXPECT_EQ(b->speed_adjustment, -0.5);
  EXPECT_EQ(b->battle_master, double(m().id()));
  EXPECT_EQ(b->dont_sync_instance_destroy, 1);
  EXPECT_TRUE(synced(*b));
  // The first frame finds the owner from the side and position that were sent, then moves the
  // copy: 2 + (1 - 0.5) = 2.5. The energy must stay at 1.033, since the host has already worked it
  // out and a second bonus would make the two devices differ.
  frame();
  EXPECT_EQ(b->player_master, double(ai().id()));
  EXPECT_EQ(b->energy, 1.033);  // no bonus of its own
  EXPECT_EQ(b->setup, 1);
  EXPECT_DOUBLE_EQ(b->field_pos, 2.5);  // speed 1 less 0.5
}

struct BadSetupCase {
  const char* name;
  // Changes one part of a valid set-up, so that a refusal can be traced to that value.
  std::function<void(BulletSetup&)> spoil;
  bool made;
  const char* logged;  // part of the one log line; "" for none
};
class BadSetup : public ProjectileCopy, public ::testing::WithParamInterface<BadSetupCase> {};

TEST_P(BadSetup, MakesNothingFromABadPlaceAndFallsBackOnOtherBadValues) {
  const BadSetupCase& k = GetParam();
  shape(40);
  BulletSetup s = sent();
  k.spoil(s);
  LogCapture log;
  const std::int64_t id = make_bullet_copy(c(), w(), s);
  // An id of 0 means that nothing was made, and the count of projectiles must agree with it.
  EXPECT_EQ(id != 0, k.made);
  EXPECT_EQ(w().count<bullet_obj>(), k.made ? 1 : 0);
  if (std::string(k.logged).empty()) {
    EXPECT_TRUE(log.lines().empty());
  } else {
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.count(k.logged), 1);
  }
}

// NaN fails every ordered comparison, so a check written as below the minimum or above the maximum
// would let it through.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The first two cases take accepted values from both ends, such as cards 0 and 196 and levels 0
// and 5. The refusals go one step past them, or use a fraction or NaN. From direction_0 on, the
// projectile is still made and the log line names the replaced field.
INSTANTIATE_TEST_SUITE_P(
    Table, BadSetup,
    ::testing::Values(
        BadSetupCase{"last_card_lane_level_proficiency_and_position",
                     [](BulletSetup& s) {
                       s.bullet_id = 196, s.lane = 2, s.card_level = 5, s.ele_prof_factor = 4;
                       s.player_master_pos = 1, s.side = 0, s.mov_direction = -1;
                     },
                     true, ""},
        BadSetupCase{"first_card_lane_level_and_proficiency",
                     [](BulletSetup& s) { s.bullet_id = 0, s.lane = 0, s.card_level = 0, s.ele_prof_factor = 0; },
                     true, ""},
        BadSetupCase{"card_197", [](BulletSetup& s) { s.bullet_id = 197; }, false, "card is not in the catalogue"},
        BadSetupCase{"card_below_0", [](BulletSetup& s) { s.bullet_id = -1; }, false, "card is not in the catalogue"},
        BadSetupCase{"side_2", [](BulletSetup& s) { s.side = 2; }, false, "side is not 0 or 1"},
        BadSetupCase{"lane_3", [](BulletSetup& s) { s.lane = 3; }, false, "lane is not 0 to 2"},
        BadSetupCase{"fractional_lane", [](BulletSetup& s) { s.lane = 1.5; }, false, "lane is not 0 to 2"},
        BadSetupCase{"level_6", [](BulletSetup& s) { s.card_level = 6; }, false, "level is not 0 to 5"},
        BadSetupCase{"proficiency_5", [](BulletSetup& s) { s.ele_prof_factor = 5; }, false,
                     "proficiency is not 0 to 4"},
        BadSetupCase{"position_2", [](BulletSetup& s) { s.player_master_pos = 2; }, false, "position is not 0 or 1"},
        BadSetupCase{"position_nan", [](BulletSetup& s) { s.player_master_pos = nan; }, false,
                     "position is not 0 or 1"},
        BadSetupCase{"direction_0", [](BulletSetup& s) { s.mov_direction = 0; }, true, "mov_direction"},
        BadSetupCase{"field_pos_infinite", [](BulletSetup& s) { s.field_pos = inf; }, true, "field_pos"},
        BadSetupCase{"energy_nan", [](BulletSetup& s) { s.energy = nan; }, true, "energy"},
        BadSetupCase{"shared_byte_256", [](BulletSetup& s) { s.LAN_random[4] = 256; }, true, "LAN_random"},
        BadSetupCase{"previous_lane_4", [](BulletSetup& s) { s.prev_lane_plus_one = 4; }, true, "prev_lane"},
        BadSetupCase{"speed_adjustment_nan", [](BulletSetup& s) { s.speed_adjustment = nan; }, true,
                     "speed_adjustment"}),
    [](const ::testing::TestParamInfo<BadSetupCase>& i) { return test::case_name(i.param.name); });

// Spoils all six replaceable values at once to show that each gets its own start value and its own
// log line, and that one bad value does not hide the next.
TEST_F(ProjectileCopy, BadValuesFallBackToTheStartValues) {
  shape(40);
  BulletSetup s = sent();
  s.mov_direction = 3, s.field_pos = nan, s.energy = inf, s.LAN_random[0] = -1, s.prev_lane_plus_one = 9,
  s.speed_adjustment = inf;
  LogCapture log;
  bullet_obj& b = *w().find<bullet_obj>(make_bullet_copy(c(), w(), s));
  EXPECT_EQ(b.mov_direction, 1);  // side 1's
  EXPECT_EQ(b.field_pos, -1);
  EXPECT_EQ(b.energy, 1);
  EXPECT_EQ(b.LAN_random[0], 0);
  EXPECT_EQ(b.prev_lane, -1);
  EXPECT_EQ(b.speed_adjustment, 0);
  EXPECT_EQ(log.lines().size(), 6u);
}

}  // namespace
}  // namespace vpet
