// The UTC offset kept with the monster's last-active date.
#include <gtest/gtest.h>

#include <string>

#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// One form of the key in the file, with the offset the load must give and the number of log lines
// that may name the key.
struct OffsetCase {
  const char* name;
  const char* line;  // the key as the file holds it, "" for none
  double loaded;
  int log_lines;  // naming the key
};

class MonsterLoadUtcOffset : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(MonsterLoadUtcOffset, IsReadWithinEighteenHoursOrUnknown) {
  const OffsetCase& k = GetParam();
  SaveGame g;
  control& c = g.start();
  c.mon_file_id = 0;
  c.monster_file_id[0] = 0;
  save_monster_file(c, g.w(), 0);
  // The save has just written an offset of its own, so the key is erased first. An empty case then
  // really means a file without the key.
  g.erase_key("save0.ini", "beta", "mon_date_last_active_utc_offset");
  if (*k.line) g.set_raw("save0.ini", "beta", "mon_date_last_active_utc_offset", k.line);
  // A loader that skipped a missing key without resetting the field would leave this 1234 behind.
  c.mon_date_last_active_utc_offset = 1234;  // what the previous monster kept

  LogCapture log;
  load_monster_file(c, g.w(), 0);
  EXPECT_EQ(c.mon_date_last_active_utc_offset, k.loaded);
  EXPECT_EQ(log.count("mon_date_last_active_utc_offset"), k.log_lines);
  EXPECT_FALSE(log.mentions("lacks")) << "a file from before the offset was kept is not cut short";
}

// The limit is 18 hours, 18 * 3600 = 64800 seconds, and both ends are allowed. 64800.5 is already
// outside, so it becomes unknown and is logged once. The marker 99999 lies outside the range too
// but is accepted silently, as is a missing key.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterLoadUtcOffset,
    ::testing::Values(OffsetCase{"missing", "", utc_offset_unknown, 0},
                      OffsetCase{"kolkata", "19800", 19800, 0},
                      OffsetCase{"last_east", "64800", 64800, 0},
                      OffsetCase{"past_east", "64800.5", utc_offset_unknown, 1},
                      OffsetCase{"last_west", "-64800", -64800, 0},
                      OffsetCase{"past_west", "-64801", utc_offset_unknown, 1},
                      OffsetCase{"the_unknown_marker", "99999", utc_offset_unknown, 0},
                      OffsetCase{"past_the_marker", "99999.5", utc_offset_unknown, 1},
                      OffsetCase{"not_a_number", "\"east\"", utc_offset_unknown, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFiles, ASaveKeepsTheOffsetOfItsMoment) {
  SaveGame g;
  control& c = g.start();
  g.rig.clock().set_utc_offset(-34200);  // the Marquesas
  // Cleared first, so the -34200 below, which is -9.5 * 3600 seconds, can only come from the clock
  // at the moment of the save.
  c.mon_date_last_active_utc_offset = utc_offset_unknown;
  save_monster_file(c, g.w(), c.mon_file_id);
  EXPECT_EQ(c.mon_date_last_active_utc_offset, -34200);
  control& fresh = g.restart();
  EXPECT_EQ(fresh.mon_date_last_active_utc_offset, -34200);
}

TEST(SaveFiles, AnOffsetTheSystemCouldNotTellIsKeptUnknownWithoutComplaint) {
  SaveGame g;
  control& c = g.start();
  g.rig.clock().set_utc_offset(utc_offset_unknown);
  save_monster_file(c, g.w(), c.mon_file_id);
  // Proves that the marker itself was written. A missing key would also load as unknown without a
  // log line, and the checks below could not tell the two apart.
  ASSERT_EQ(g.ini("save0.ini").read_real("beta", "mon_date_last_active_utc_offset", 0), utc_offset_unknown);
  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(fresh.mon_date_last_active_utc_offset, utc_offset_unknown);
  EXPECT_EQ(log.count("mon_date_last_active_utc_offset"), 0);
}

}  // namespace
}  // namespace vpet
