// Everything a save writes comes back exactly in a fresh control.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "shell/control.h"
#include "state/day_keys.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "support/log_capture.h"
#include "support/saved_fields.h"

namespace vpet {
namespace {

// A file-local name for the shared field list, so the dumps before and after the restart cover the
// same fields.
const std::vector<std::string>& global_fields = vpet::testing::global_save_fields;

TEST(SaveFiles, GlobalRecordComesBackExactly) {
  SaveGame g;
  control& c = g.start();
  // The day block and the week block come back only on the day and week they were saved.
  ASSERT_EQ(c.tournament_daily_date, get_day_key(g.w().clock.now()));
  // Gives the control test values in the globally saved fields, which a start with nothing saved
  // would not produce by itself.
  set_global_record(c);
  // The active slot's monster, so the slot it lists is what the next start finds.
  c.mon_stat_id = 12;
  save_monster_file(c, g.w(), 4);
  // Taken after the monster save, because that save changes the control too: it moves
  // last_mon_file_id to the saved slot.
  const std::string before = dump(c, global_fields);
  save_golbal_file(c, g.w());

  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(dump(fresh, global_fields), before);
  EXPECT_EQ(log.count("save:"), 0) << "the loader finds every key the saver wrote";
  EXPECT_EQ(fresh.dialog_screen, 0) << "no slot scan message for slots recorded as hatched";
}

// Each field is moved off its start value before the save, so a loader that adopted the key would
// bring back 0 instead of the expected 1.
TEST(SaveFiles, KeysTheLoaderLeavesAloneKeepTheirStartValues) {
  SaveGame g;
  control& c = g.start();
  c.graphics_setting = 0;
  c.discovered_monsters[0] = 0;
  c.version_major = 0;  // written for the record; a load compares, never adopts it
  save_golbal_file(c, g.w());

  control& fresh = g.restart();
  EXPECT_EQ(fresh.graphics_setting, 1);
  EXPECT_EQ(fresh.discovered_monsters[0], 1);
  EXPECT_EQ(fresh.version_major, 1);
}

const std::vector<std::string>& monster_fields = vpet::testing::monster_save_fields;

TEST(SaveFiles, MonsterRecordComesBackExactly) {
  SaveGame g;
  control& c = g.start();
  c.monster_file_id[5] = 0;
  set_monster_record(c);
  c.mon_file_id = 5;
  g.rig.clock().set_utc_offset(19800);  // saved in Kolkata
  ASSERT_EQ(save_monster_file(c, g.w(), 5), 1);
  EXPECT_EQ(c.mon_date_last_active, g.w().clock.now()) << "a save stamps the monster as active now";
  EXPECT_EQ(c.last_mon_file_id, 5);
  save_golbal_file(c, g.w());
  // Dumped after both saves, since the monster save stamps the last-active date and the slot. An
  // earlier dump would differ from what the file holds.
  const std::string before = dump(c, monster_fields);

  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(dump(fresh, monster_fields), before);
  EXPECT_EQ(log.count("save:"), 0) << "the loader finds every key the saver wrote";
  EXPECT_EQ(fresh.monster_file_id[5], 40) << "the slot follows the species loaded";
  EXPECT_EQ(fresh.food_y_list, (rt::List{0, 0})) << "loaded food lies on the floor";
}

// Slot 1 is saved with one food, then slot 0 is loaded, filled with a whole monster record and
// saved. Loading slot 1 again must bring back its one food and leave the other lists, the custom
// name and the card pool empty or zero, which fails if the loader only overwrites what the file
// names.
TEST(SaveFiles, LoadingAnotherSlotKeepsNothingOfThePreviousMonster) {
  SaveGame g;
  control& c = g.start();
  c.monster_file_id[1] = 0;
  // The food lists run in parallel: entry 0 of each describes the same piece of food, so they are
  // set to equal lengths.
  c.food_id_list = {4};
  c.food_pos_list = {0.5};
  c.food_date_list = {45672};
  c.food_bites_list = {1};
  c.food_y_list = {0};
  c.mon_file_id = 1;
  save_monster_file(c, g.w(), 1);

  load_monster_file(c, g.w(), 0);
  set_monster_record(c);
  save_monster_file(c, g.w(), 0);
  load_monster_file(c, g.w(), 1);
  EXPECT_EQ(c.food_id_list, (rt::List{4}));
  EXPECT_EQ(c.food_pos_list, (rt::List{0.5}));
  EXPECT_TRUE(c.poop_pos_list.empty());
  EXPECT_TRUE(c.eaten_food_list.empty());
  EXPECT_EQ(c.mon_name_custom, "");
  // The expected vector takes its length from the pool itself, so this checks that every entry is
  // 0 without fixing the size.
  EXPECT_EQ(c.card_pool, std::vector<double>(c.card_pool.size(), 0));
  EXPECT_EQ(c.mon_file_id, 1);
  EXPECT_EQ(c.monster_file_id[1], 0);
}

}  // namespace
}  // namespace vpet
