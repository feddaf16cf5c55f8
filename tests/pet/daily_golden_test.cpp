// One date's whole content, pinned: every device and every version of the
// game must generate exactly this from the keys of 15 January 2025. A change
// here is a change every player would see; regenerate the file only on
// purpose (VPET_UPDATE_FIXTURES=1) and say why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "pet/daily.h"
#include "pet/time_fixture.h"
#include "platform/calendar/calendar.h"

namespace vpet {
namespace {

const char* golden_path = VPET_TEST_FIXTURES "/pet/daily_content_2025-01-15.txt";

// The content as text: every key of `battles_map` with its value, the 2048
// goal, the bracket places and the map's water, one line each.
std::string describe(const control& c) {
  std::ostringstream out;
  for (const auto& [key, value] : c.battles_map) out << key << " " << rt::num_to_string(value.num()) << "\n";
  out << "game_2048_daily_goal " << rt::num_to_string(c.game_2048_daily_goal) << "\n";
  for (std::size_t t = 0; t < c.tournament_daily_position.size(); ++t)
    out << "tournament_daily_position[" << t << "] " << rt::num_to_string(c.tournament_daily_position[t]) << "\n";
  for (std::size_t t = 0; t < c.tournament_weekly_position.size(); ++t)
    out << "tournament_weekly_position[" << t << "] " << rt::num_to_string(c.tournament_weekly_position[t]) << "\n";
  for (int row = 0; row < c.world_base_grid.height(); ++row) {
    out << "world_base_grid row " << row << ":";
    for (int col = 0; col < c.world_base_grid.width(); ++col)
      out << " " << rt::num_to_string(c.world_base_grid.get(col, row));
    out << "\n";
  }
  return out.str();
}

TEST(DailyGolden, FifteenthOfJanuary2025IsPinned) {
  TimeGame g;
  g.rig.clock().set(*parse_datetime("2025-01-15 12:00:00"));
  generate_daily(g.c(), g.w());
  const std::string actual = describe(g.c());

  if (const char* update = std::getenv("VPET_UPDATE_FIXTURES"); update && std::string(update) == "1") {
    std::ofstream(golden_path, std::ios::binary) << actual;
    GTEST_SKIP() << "wrote " << golden_path;
  }
  std::ifstream in(golden_path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << golden_path;
  std::stringstream expected;
  expected << in.rdbuf();
  // Line by line, so a difference names its key.
  std::istringstream a(actual), e(expected.str());
  std::string la, le;
  int line = 0;
  while (true) {
    const bool more_a = bool(std::getline(a, la));
    const bool more_e = bool(std::getline(e, le));
    ++line;
    if (!more_a && !more_e) break;
    ASSERT_EQ(la, le) << "line " << line;
  }
}

}  // namespace
}  // namespace vpet
