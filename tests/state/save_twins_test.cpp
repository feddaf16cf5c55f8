// Which twin a loader reads.
#include "state/save_twins.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/files.h"
#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// A file that is only its [check] mark and one value to tell it apart.
std::string marked(const std::string& check_lines, double money) {
  // The mark lines must end in a newline, or [alpha] would not start its own line. The cast to int
  // keeps the amount as "1", where to_string of a double gives "1.000000".
  return "[check]\n" + check_lines + "[alpha]\nmoney=" + std::to_string(int(money)) + "\n";
}

// A file as this game saves it: its mark vouches for its text.
std::string sealed(double save_inc, double money) {
  // The mark is left to save_text, so the length and checksum match the text by construction. The
  // money value only tells the twins apart, and save_inc is the counter they are ranked by.
  IniFile ini;
  ini.write_real("alpha", "money", money);
  return save_text(ini, save_inc);
}
// The same file with a byte more, its values as they were.
std::string damaged(const std::string& text) { return text + "\n"; }

// The twin a case expects to be read: save2.ini is plain, save2_1.ini is second, and none means
// that neither file exists.
enum class Pick { plain, second, none };

// An empty optional means the file is not written at all, which differs from a file that exists
// with an empty mark. The plain twin carries money 1 and the second money 2, and the test relies
// on these amounts.
struct RankCase {
  const char* name;
  std::optional<std::string> plain;
  std::optional<std::string> second;
  Pick expected;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RankCase& k, std::ostream* os) { *os << k.name; }

class TwinChoice : public ::testing::TestWithParam<RankCase> {};

TEST_P(TwinChoice, TheBetterMarkedTwinIsRead) {
  const RankCase& k = GetParam();
  LogCapture quiet;
  MemoryFiles files;
  if (k.plain) {
    ASSERT_TRUE(files.write("save2.ini", *k.plain));
  }
  if (k.second) {
    ASSERT_TRUE(files.write("save2_1.ini", *k.second));
  }
  const ChosenTwin chosen = choose_twin(files, monster_twins(2));
  // No file is set unreadable in this suite, so a damaged or missing twin must not count as kept
  // aside.
  EXPECT_FALSE(chosen.kept_aside);
  // The flag, the file name and the parsed money have to agree on the same twin. The default of -1
  // keeps a missing key from passing as either amount.
  switch (k.expected) {
    case Pick::none:
      EXPECT_FALSE(chosen.file.present());
      break;
    case Pick::plain:
      EXPECT_FALSE(chosen.second);
      EXPECT_EQ(chosen.file.name, "save2.ini");
      EXPECT_EQ(chosen.ini.read_real("alpha", "money", -1), 1);
      break;
    case Pick::second:
      EXPECT_TRUE(chosen.second);
      EXPECT_EQ(chosen.file.name, "save2_1.ini");
      EXPECT_EQ(chosen.ini.read_real("alpha", "money", -1), 2);
      break;
  }
}

// The higher rank wins and a tie goes to the plain twin: counters 5 and 7 pick the second, 4 and 4
// the plain. A file that exists beats a missing one even without a mark. A text that fails its
// check drops to the rank of an unfinished save, so a damaged 7 loses to a whole 5, and at equal
// rank the whole twin wins. A twin without a check counts as unfinished beside a whole checked
// one, but as a full record beside a damaged one.
INSTANTIATE_TEST_SUITE_P(
    Table, TwinChoice,
    ::testing::Values(
        RankCase{"both_complete_the_second_newer", marked("save_complete=1\nsave_inc=5\n", 1),
                 marked("save_complete=1\nsave_inc=7\n", 2), Pick::second},
        RankCase{"both_complete_the_plain_newer", marked("save_complete=1\nsave_inc=9\n", 1),
                 marked("save_complete=1\nsave_inc=7\n", 2), Pick::plain},
        RankCase{"a_tie_goes_to_the_plain_twin", marked("save_complete=1\nsave_inc=4\n", 1),
                 marked("save_complete=1\nsave_inc=4\n", 2), Pick::plain},
        RankCase{"incomplete_plain_complete_second", marked("save_complete=0\nsave_inc=12\n", 1),
                 marked("save_complete=1\nsave_inc=3\n", 2), Pick::second},
        RankCase{"complete_plain_incomplete_second", marked("save_complete=1\nsave_inc=3\n", 1),
                 marked("save_complete=0\nsave_inc=12\n", 2), Pick::plain},
        RankCase{"complete_at_counter_0_ties_an_incomplete_twin", marked("save_complete=1\nsave_inc=0\n", 1),
                 marked("save_complete=0\n", 2), Pick::plain},
        RankCase{"an_incomplete_twin_beats_one_without_a_mark", marked("", 1), marked("save_complete=0\n", 2),
                 Pick::second},
        RankCase{"complete_without_a_counter_ranks_as_missing", marked("save_complete=1\n", 1),
                 marked("save_complete=0\n", 2), Pick::second},
        RankCase{"a_counter_that_is_no_whole_number_ranks_as_missing", marked("save_complete=1\nsave_inc=2.5\n", 1),
                 marked("save_complete=0\n", 2), Pick::second},
        RankCase{"the_second_twin_missing", marked("save_complete=0\n", 1), std::nullopt, Pick::plain},
        RankCase{"the_plain_twin_missing", std::nullopt, marked("save_complete=1\nsave_inc=2\n", 2), Pick::second},
        RankCase{"the_plain_twin_missing_the_second_without_a_mark", std::nullopt, marked("", 2), Pick::second},
        RankCase{"both_missing", std::nullopt, std::nullopt, Pick::none},
        // Twins that carry a length and a checksum.
        RankCase{"both_checked_the_second_newer", sealed(5, 1), sealed(7, 2), Pick::second},
        RankCase{"both_checked_the_plain_newer", sealed(9, 1), sealed(7, 2), Pick::plain},
        RankCase{"a_newer_twin_whose_text_does_not_match_ranks_as_unfinished", sealed(5, 1), damaged(sealed(7, 2)),
                 Pick::plain},
        RankCase{"a_whole_twin_beats_a_damaged_one_at_an_equal_rank", damaged(sealed(9, 1)), sealed(0, 2),
                 Pick::second},
        RankCase{"a_damaged_twin_still_beats_a_missing_one", std::nullopt, damaged(sealed(7, 2)), Pick::second},
        RankCase{"a_twin_without_a_check_beside_one_with_it_ranks_as_unfinished", sealed(5, 1),
                 marked("save_complete=1\nsave_inc=9\n", 2), Pick::plain},
        RankCase{"a_twin_without_a_check_beside_a_damaged_one_is_the_whole_record", damaged(sealed(7, 1)),
                 marked("save_complete=1\nsave_inc=5\n", 2), Pick::second},
        RankCase{"a_mark_cut_inside_its_check", sealed(3, 1), marked("save_length=12\n", 2), Pick::plain},
        RankCase{"a_check_without_its_text", sealed(3, 1),
                 "[check]\nsave_length=10\nsave_crc=1\nsave_complete=1\nsave_inc=9\n", Pick::plain},
        RankCase{"a_text_longer_than_its_check", sealed(3, 1), sealed(9, 2) + "money=5\n", Pick::plain}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the file exists is given apart from its text, because an empty text alone cannot tell a
// missing file from an empty one.
struct MarkCase {
  const char* name;
  const char* text;
  bool exists;
  double rank;
};
void PrintTo(const MarkCase& k, std::ostream* os) { *os << k.name; }

class MarkRank : public ::testing::TestWithParam<MarkCase> {};

// Ranks a single mark without a twin beside it, so a wrong choice in the table above can be traced
// either to the rank or to the comparison.
TEST_P(MarkRank, OfAMarkAlone) {
  const MarkCase& k = GetParam();
  LogCapture quiet;
  EXPECT_EQ(twin_rank(IniFile::parse(k.text), k.exists), k.rank);
}

// The rank is the counter only when save_complete is exactly 1: with save_inc=8 a 1 gives 8, while
// a 0 or a 2 gives 0. A complete mark whose counter is missing, negative or too large gives -1,
// which is below an unfinished save. A missing file gives -1 as well, so choose_twin has to look
// at more than this number to prefer an unmarked file to none.
INSTANTIATE_TEST_SUITE_P(
    Table, MarkRank,
    ::testing::Values(MarkCase{"missing", "", false, -1}, MarkCase{"no_save_complete", "[check]\nsave_inc=8\n", true, -1},
                      MarkCase{"unfinished", "[check]\nsave_complete=0\nsave_inc=8\n", true, 0},
                      MarkCase{"complete_is_not_1", "[check]\nsave_complete=2\nsave_inc=8\n", true, 0},
                      MarkCase{"finished", "[check]\nsave_complete=1\nsave_inc=8\n", true, 8},
                      MarkCase{"finished_without_a_counter", "[check]\nsave_complete=1\n", true, -1},
                      MarkCase{"a_negative_counter", "[check]\nsave_complete=1\nsave_inc=-3\n", true, -1},
                      MarkCase{"a_counter_past_the_limit", "[check]\nsave_complete=1\nsave_inc=1e300\n", true, -1},
                      MarkCase{"complete_is_no_number", "[check]\nsave_complete=yes\nsave_inc=8\n", true, -1},
                      MarkCase{"the_mark_in_another_section", "[alpha]\nsave_complete=1\nsave_inc=8\n", true, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain twin has the higher counter, 9 against 4, but its save never finished, so it ranks 0
// and the second twin wins with 4. The two species and generations show which file was read.
TEST(SaveTwins, AMonsterSlotLoadsFromTheTwinThatFinishedItsSave) {
  SaveGame g;
  control& c = g.start();
  g.put("save0.ini", "[check]\nsave_complete=0\nsave_inc=9\n[beta]\nmon_stat_id=5\nmon_stat_gen=2\n");
  g.put("save0_1.ini", "[check]\nsave_complete=1\nsave_inc=4\n[beta]\nmon_stat_id=12\nmon_stat_gen=3\n");
  // The game has already started when the twins are put in place, so the slot has to be loaded
  // explicitly.
  load_monster_file(c, g.w(), 0);
  EXPECT_EQ(c.mon_stat_id, 12);
  EXPECT_EQ(c.mon_stat_gen, 3);
}

// No file is put before the start, so the loader finds neither twin and the control gets the
// starting stock of 20, 5 and 5.
TEST(SaveTwins, BothGlobalTwinsMissingIsANewGame) {
  SaveGame g;
  control& c = g.start();
  EXPECT_EQ(c.food_amount[0], 20);
  EXPECT_EQ(c.food_amount[1], 5);
  EXPECT_EQ(c.food_amount[2], 5);
  EXPECT_EQ(c.global_save_inc, 0);

  // Its first save writes the new game's stock and the egg of slot 0.
  save_golbal_file(c, g.w());
  // The first save of a new game goes to the plain twin, so that is the file read back here.
  const IniFile saved = g.ini("global_save.ini");
  EXPECT_EQ(saved.read_real("alpha", "food_amount[0]", -1), 20);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[1]", -1), 5);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[2]", -1), 5);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[3]", -1), 0);
  // The default is -9 because -1 is a real value of these keys, the one slot 1 holds. With a
  // default of -1 a key that was never written would pass.
  EXPECT_EQ(saved.read_real("alpha", "monster_file_id[0]", -9), 0);
  EXPECT_EQ(saved.read_real("alpha", "monster_file_id[1]", -9), -1);
}

TEST(SaveTwins, AGlobalFileWithAStockIsNoNewGame) {
  SaveGame g;
  // Put before the start, since the start-up is what reads the global record. Only the second twin
  // exists, and it names no food, so the first amount stays 0 instead of becoming 20.
  g.put("global_save_1.ini", "[check]\nsave_complete=1\nsave_inc=3\n[alpha]\nmoney=77\n");
  control& c = g.start();
  EXPECT_EQ(c.money, 77);
  EXPECT_EQ(c.food_amount[0], 0) << "the new-game stock is for a first start only";
}

}  // namespace
}  // namespace vpet
