// A twin that cannot be read never becomes the active record, and nothing the
// game saves meanwhile outranks the last good record once it reads again.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "shell/control.h"
#include "state/dialog_requests.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_reports.h"
#include "state/save_twins.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

enum class Record { monster, global };
enum class Twin { only, newer };
const char* record_name(Record r) { return r == Record::monster ? "monster" : "global"; }
const char* twin_name(Twin t) { return t == Twin::only ? "the_only_twin" : "the_newer_twin"; }
void PrintTo(Record r, std::ostream* os) { *os << record_name(r); }
void PrintTo(Twin t, std::ostream* os) { *os << twin_name(t); }

std::string record_of(const control& c, Record r) { return r == Record::monster ? monster_record(c) : global_record(c); }

// The record `r` as a start-up reads it from `files` (the monster of slot 0).
std::string loaded_from(const std::map<std::string, std::string>& files, Record r) {
  SaveGame g(Storage::memory);
  for (const auto& [name, text] : files) g.put(name, text);
  LogCapture quiet;
  control& c = g.start();
  load_monster_file(c, g.w(), 0);
  return record_of(c, r);
}

class UnreadableTwin : public ::testing::TestWithParam<std::tuple<Record, Twin>> {};

TEST_P(UnreadableTwin, TheLastGoodRecordLoadsOnceTheFileReadsAgain) {
  const auto [record, twin] = GetParam();
  SaveGame g(Storage::memory);
  save_player(g, twin == Twin::newer);
  const TwinNames names = record == Record::monster ? monster_twins(0) : global_twins();
  const std::string bad = twin == Twin::only ? names.plain : names.second;
  const std::string bad_text = *g.text(bad);
  std::map<std::string, std::string> without_bad = g.memory.contents();
  without_bad.erase(bad);
  // With only its older twin: the record a game starts from; with neither,
  // none, and the last good record is the one that could not be read.
  const std::string last_good = twin == Twin::newer ? loaded_from(without_bad, record) : loaded_from(g.memory.contents(), record);
  g.memory.set_unreadable(bad, true);

  LogCapture log;
  control& c = g.restart();
  EXPECT_EQ(log.count("cannot read " + bad), record == Record::monster ? 2 : 1);
  if (twin == Twin::newer) {
    EXPECT_EQ(record_of(c, record), last_good) << "the whole twin beside it is read";
    EXPECT_EQ(c.dialog_screen, 0);
  } else {
    EXPECT_EQ(c.dialog_screen_map.text(dialog_key::message),
              record == Record::monster ? kept_aside_message(false, {0}) : kept_aside_message(true, {}));
    if (record == Record::monster) {
      EXPECT_EQ(c.monster_slot_kept_aside[0], 1);
      EXPECT_EQ(c.monster_file_id[0], 40) << "the slot keeps its monster";
      EXPECT_EQ(c.mon_file_id, 1) << "the game goes on with a new egg in a free slot";
      EXPECT_EQ(c.mon_stat_id, 0);
    } else {
      EXPECT_EQ(c.global_save_kept_aside, 1);
      EXPECT_EQ(c.money, 50) << "a new record is played";
    }
  }
  // Saves as a running game makes them: the twin that could not be read stays as it was.
  for (int i = 0; i < 3; ++i) {
    save_monster_file(c, g.w(), c.mon_file_id);
    save_golbal_file(c, g.w());
  }
  g.memory.set_unreadable(bad, false);
  EXPECT_EQ(*g.text(bad), bad_text);

  log.clear();
  control& next = g.restart();
  load_monster_file(next, g.w(), 0);
  EXPECT_EQ(record_of(next, record), last_good);
  EXPECT_EQ(log.count("save:"), 0) << "every twin reads whole";
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableTwin,
                         ::testing::Combine(::testing::Values(Record::monster, Record::global),
                                            ::testing::Values(Twin::only, Twin::newer)),
                         [](const auto& info) {
                           return std::string(record_name(std::get<0>(info.param))) + "_" +
                                  twin_name(std::get<1>(info.param));
                         });

// The active slot cannot be read: another slot with a whole save is played
// before a free one.
TEST(UnreadableTwin, TheStartUpPlaysAnotherWholeSlot) {
  SaveGame g(Storage::memory);
  {
    LogCapture quiet;
    control& c = g.start();
    c.monster_file_id = {40, -1, -1, -1, 12, -1, -1};
    set_monster_record(c, 1);
    save_monster_file(c, g.w(), 0);
    c.mon_stat_id = 12;
    c.mon_stat_xp = 77;
    c.mon_file_id = 4;
    save_monster_file(c, g.w(), 4);
    c.last_mon_file_id = 0;
    save_golbal_file(c, g.w());
  }
  g.memory.set_unreadable("save0.ini", true);
  LogCapture quiet;
  control& c = g.restart();
  EXPECT_EQ(c.mon_file_id, 4);
  EXPECT_EQ(c.mon_stat_id, 12);
  EXPECT_EQ(c.mon_stat_xp, 77);
  EXPECT_EQ(c.last_mon_file_id, 4);
  // A slot kept aside is neither loaded nor saved for the rest of the run.
  EXPECT_EQ(load_monster_file(c, g.w(), 0), 0);
  EXPECT_EQ(c.mon_file_id, 4) << "the active monster stays";
  g.memory.written.clear();
  EXPECT_EQ(save_monster_file(c, g.w(), 0), 0);
  EXPECT_EQ(save_monster_file(c, g.w(), 4), 1);
  EXPECT_EQ(g.memory.written, std::vector<std::string>{"save4.ini"});
}

}  // namespace
}  // namespace vpet
