// Which twin a loader reads.
#include "state/save_twins.h"

#include <gtest/gtest.h>

#include <optional>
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
  return "[check]\n" + check_lines + "[alpha]\nmoney=" + std::to_string(int(money)) + "\n";
}

enum class Pick { plain, second, none };

struct RankCase {
  const char* what;
  std::optional<std::string> plain;
  std::optional<std::string> second;
  Pick expected;
};

TEST(SaveTwins, TheBetterMarkedTwinIsRead) {
  const RankCase cases[] = {
      {"both complete, the second newer", marked("save_complete=1\nsave_inc=5\n", 1),
       marked("save_complete=1\nsave_inc=7\n", 2), Pick::second},
      {"both complete, the plain newer", marked("save_complete=1\nsave_inc=9\n", 1),
       marked("save_complete=1\nsave_inc=7\n", 2), Pick::plain},
      {"a tie goes to the plain twin", marked("save_complete=1\nsave_inc=4\n", 1),
       marked("save_complete=1\nsave_inc=4\n", 2), Pick::plain},
      {"incomplete plain, complete second", marked("save_complete=0\nsave_inc=12\n", 1),
       marked("save_complete=1\nsave_inc=3\n", 2), Pick::second},
      {"complete plain, incomplete second", marked("save_complete=1\nsave_inc=3\n", 1),
       marked("save_complete=0\nsave_inc=12\n", 2), Pick::plain},
      {"complete at counter 0 ties an incomplete twin", marked("save_complete=1\nsave_inc=0\n", 1),
       marked("save_complete=0\n", 2), Pick::plain},
      {"an incomplete twin beats one without a mark", marked("", 1), marked("save_complete=0\n", 2), Pick::second},
      {"complete without a counter ranks as missing", marked("save_complete=1\n", 1), marked("save_complete=0\n", 2),
       Pick::second},
      {"a counter that is no whole number ranks as missing", marked("save_complete=1\nsave_inc=2.5\n", 1),
       marked("save_complete=0\n", 2), Pick::second},
      {"the second twin missing", marked("save_complete=0\n", 1), std::nullopt, Pick::plain},
      {"the plain twin missing", std::nullopt, marked("save_complete=1\nsave_inc=2\n", 2), Pick::second},
      {"the plain twin missing, the second without a mark", std::nullopt, marked("", 2), Pick::second},
      {"both missing", std::nullopt, std::nullopt, Pick::none},
  };
  for (const RankCase& k : cases) {
    SCOPED_TRACE(k.what);
    LogCapture quiet;
    MemoryFiles files;
    if (k.plain) {
      ASSERT_TRUE(files.write("save2.ini", *k.plain));
    }
    if (k.second) {
      ASSERT_TRUE(files.write("save2_1.ini", *k.second));
    }
    const ChosenTwin chosen = choose_twin(files, monster_twins(2));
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
}

TEST(SaveTwins, RankOfAMark) {
  struct Case {
    const char* text;
    bool exists;
    double rank;
  };
  const Case cases[] = {
      {"", false, -1},
      {"[check]\nsave_inc=8\n", true, -1},
      {"[check]\nsave_complete=0\nsave_inc=8\n", true, 0},
      {"[check]\nsave_complete=2\nsave_inc=8\n", true, 0},
      {"[check]\nsave_complete=1\nsave_inc=8\n", true, 8},
      {"[check]\nsave_complete=1\n", true, -1},
      {"[check]\nsave_complete=1\nsave_inc=-3\n", true, -1},
      {"[check]\nsave_complete=1\nsave_inc=1e300\n", true, -1},
      {"[check]\nsave_complete=yes\nsave_inc=8\n", true, -1},
      {"[alpha]\nsave_complete=1\nsave_inc=8\n", true, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    LogCapture quiet;
    EXPECT_EQ(twin_rank(IniFile::parse(k.text), k.exists), k.rank);
  }
}

TEST(SaveTwins, AMonsterSlotLoadsFromTheTwinThatFinishedItsSave) {
  SaveGame g;
  control& c = g.start();
  g.put("save0.ini", "[check]\nsave_complete=0\nsave_inc=9\n[beta]\nmon_stat_id=5\nmon_stat_gen=2\n");
  g.put("save0_1.ini", "[check]\nsave_complete=1\nsave_inc=4\n[beta]\nmon_stat_id=12\nmon_stat_gen=3\n");
  load_monster_file(c, g.w(), 0);
  EXPECT_EQ(c.mon_stat_id, 12);
  EXPECT_EQ(c.mon_stat_gen, 3);
}

TEST(SaveTwins, BothGlobalTwinsMissingIsANewGame) {
  SaveGame g;
  control& c = g.start();
  EXPECT_EQ(c.food_amount[0], 20);
  EXPECT_EQ(c.food_amount[1], 5);
  EXPECT_EQ(c.food_amount[2], 5);
  EXPECT_EQ(c.global_save_inc, 0);

  // Its first save writes the new game's stock and the egg of slot 0.
  save_golbal_file(c, g.w());
  const IniFile saved = g.ini("global_save.ini");
  EXPECT_EQ(saved.read_real("alpha", "food_amount[0]", -1), 20);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[1]", -1), 5);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[2]", -1), 5);
  EXPECT_EQ(saved.read_real("alpha", "food_amount[3]", -1), 0);
  EXPECT_EQ(saved.read_real("alpha", "monster_file_id[0]", -9), 0);
  EXPECT_EQ(saved.read_real("alpha", "monster_file_id[1]", -9), -1);
}

TEST(SaveTwins, AGlobalFileWithAStockIsNoNewGame) {
  SaveGame g;
  g.put("global_save_1.ini", "[check]\nsave_complete=1\nsave_inc=3\n[alpha]\nmoney=77\n");
  control& c = g.start();
  EXPECT_EQ(c.money, 77);
  EXPECT_EQ(c.food_amount[0], 0) << "the new-game stock is for a first start only";
}

}  // namespace
}  // namespace vpet
