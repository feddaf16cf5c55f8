// vpet-headless --battle: whole battles from the command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "support/case_names.h"

namespace {

struct Battles {
  // Stays -1 when the tool could not be run or was ended by a signal, so it equals neither 0 nor
  // 2, the statuses the tests expect.
  int status = -1;
  std::vector<std::string> lines;  // standard output
};

// The tool's standard output by line; standard error is left to the test's log.
Battles battles(const std::string& args) {
  Battles r;
  FILE* p = popen((std::string(VPET_HEADLESS_BIN) + " " + args).c_str(), "r");
  if (!p) return r;
  std::string out;
  std::array<char, 4096> buf{};
  // Reads until fread gives 0, before pclose, so the tool can write all its output. Appending only
  // n bytes keeps leftovers of the previous block out of a short last one.
  for (std::size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream in(out);
  // getline drops the newline, so one JSON line gives one entry, and no output at all gives an
  // empty list.
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

TEST(BattleTool, PlaysABattleToItsEndAsOneJsonLine) {
  const Battles b = battles("--battle 4,1 --seed 3");
  EXPECT_EQ(b.status, 0);
  ASSERT_EQ(b.lines.size(), 1u);
  const std::string& l = b.lines[0];
  EXPECT_EQ(l.front(), '{');
  EXPECT_EQ(l.back(), '}');
  // Each piece is looked for on its own, in any order. Keys without a value, such as winner, may
  // hold any result, while ended must be true and the fault list must be empty.
  for (const char* key : {"\"seed\":3", "\"stage\":4", "\"difficulty\":1", "\"arena\":false", "\"field\":false",
                          "\"ended\":true", "\"winner\":", "\"steps\":", "\"player\":{\"health\":",
                          "\"ai\":{\"health\":", "\"energy\":", "\"cards\":[", "\"clashes\":", "\"projectiles\":",
                          "\"faults\":[]"})
    EXPECT_NE(l.find(key), std::string::npos) << key << " in " << l;
}

// Three battles from seed 5 use seeds 5, 6 and 7, so the line at index 1 must equal a single
// battle with seed 6. The calls also mix "arena,field" with "1,1" and swap the option order,
// neither of which may change the line.
TEST(BattleTool, SuccessiveSeedsGiveTheLinesOfTheirOwnSeeds) {
  const Battles three = battles("--battle 3,0.5,arena,field --seed 5 --battles 3");
  EXPECT_EQ(three.status, 0);
  ASSERT_EQ(three.lines.size(), 3u);
  const Battles sixth = battles("--seed 6 --battle 3,0.5,1,1");
  ASSERT_EQ(sixth.lines.size(), 1u);
  EXPECT_EQ(three.lines[1], sixth.lines[0]);
  EXPECT_NE(three.lines[0], three.lines[1]);
  EXPECT_NE(three.lines[0].find("\"arena\":true,\"field\":true"), std::string::npos);
  EXPECT_EQ(battles("--battle 3,0.5,1,1 --seed 6").lines, sixth.lines);
}

struct BadCall {
  const char* name;
  const char* args;
};
class BattleToolRefuses : public ::testing::TestWithParam<BadCall> {};
TEST_P(BattleToolRefuses, ABadCommandLineWithStatus2AndNoBattle) {
  // popen runs the command through a shell, so the redirection can be part of the arguments; it
  // keeps the expected complaints out of the test log.
  const Battles b = battles(std::string(GetParam().args) + " 2>/dev/null");
  EXPECT_EQ(b.status, 2);
  EXPECT_TRUE(b.lines.empty());
}
// Stages 1 and 7 are both refused, as are a difficulty that is negative or not a number and a
// battle count of 0.
INSTANTIATE_TEST_SUITE_P(Table, BattleToolRefuses,
                         ::testing::Values(BadCall{"stage_1_has_no_hand", "--battle 1,1"},
                                           BadCall{"stage_7", "--battle 7,1"},
                                           BadCall{"no_difficulty", "--battle 4"},
                                           BadCall{"difficulty_not_a_number", "--battle 4,hard"},
                                           BadCall{"difficulty_nan", "--battle 4,nan"},
                                           BadCall{"negative_difficulty", "--battle 4,-1"},
                                           BadCall{"unknown_item", "--battle 4,1,moon"},
                                           BadCall{"too_many_items", "--battle 4,1,1,1,1"},
                                           BadCall{"no_battles", "--battle 4,1 --battles 0"},
                                           BadCall{"battles_without_a_battle", "--battles 2"},
                                           BadCall{"seed_not_whole", "--battle 4,1 --seed 1.5"},
                                           BadCall{"another_option", "--battle 4,1 --steps 10"},
                                           BadCall{"missing_value", "--battle"}),
                         [](const ::testing::TestParamInfo<BadCall>& i) { return vpet::test::case_name(i.param.name); });

}  // namespace
