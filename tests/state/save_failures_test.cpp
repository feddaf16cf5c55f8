// A save that does not reach the disk is told to the player once, until a
// save succeeds again; the log gets one line for each kind of failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "shell/control.h"
#include "state/dialog_requests.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_reports.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Makes saves fail and recover, and watches both the dialog and the log. Each row pairs a way to
// break the storage with the way to mend it, once for files in memory and once for a real folder.
// The test goes through a good save, repeated failures, a recovery and a new failure, so it covers
// both the silence after the first message and its return. Two plain tests add a failure while
// another dialog is up, and the exact message texts.
struct Failure {
  const char* name;
  Storage storage;
  std::function<void(SaveGame&)> start_failing;
  std::function<void(SaveGame&)> stop_failing;
};
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// The screen flag, the enable key, the type and the text must all agree. The fallbacks 0 and -1
// make a missing key count as no message.
bool message_up(const control& c) {
  return c.dialog_screen == 1 && c.dialog_screen_map.num(dialog_key::enable, 0) == 1 &&
         c.dialog_screen_map.num(dialog_key::type, -1) == dialog_message &&
         c.dialog_screen_map.text(dialog_key::message) == save_failed_message();
}

// What the player's tap on the dialog's button leaves.
void close_dialog(control& c) {
  c.dialog_screen_map.set(dialog_key::enable, 0);
  c.dialog_screen = 0;
}

// One call is two separate writes, so a single round on broken storage already gives two failures.
void save_both(control& c, rt::World& w) {
  save_monster_file(c, w, c.mon_file_id);
  save_golbal_file(c, w);
}

class FailingSaves : public ::testing::TestWithParam<Failure> {};

TEST_P(FailingSaves, AreToldOnceUntilASaveSucceeds) {
  const Failure& f = GetParam();
  SaveGame g(f.storage);
  control& c = g.start();
  // A good save first shows that the dialog stays down while the storage works.
  save_both(c, g.w());
  ASSERT_EQ(c.dialog_screen, 0);

  LogCapture log;
  f.start_failing(g);
  // A marker for the restart below: it can come back only if a save made after this point was
  // written.
  c.money = 999;
  save_both(c, g.w());
  EXPECT_TRUE(message_up(c));
  EXPECT_EQ(log.count("could not be written"), 1) << "one line for one kind of failure";
  close_dialog(c);
  // Ten more failed saves after the dialog was closed must neither reopen it nor add a log line.
  for (int i = 0; i < 5; ++i) save_both(c, g.w());
  EXPECT_EQ(c.dialog_screen, 0) << "told once";
  EXPECT_EQ(log.count("could not be written"), 1);

  f.stop_failing(g);
  save_both(c, g.w());
  EXPECT_EQ(c.dialog_screen, 0) << "a save that succeeds tells nothing";
  {
    LogCapture quiet;
    // Restarting reads the value from the files, not from the control that still held it in
    // memory.
    EXPECT_EQ(g.restart().money, 999) << "it reached the disk";
  }
  // The restart replaced the control, so the earlier reference must not be used from here on.
  control& again = g.c();
  f.start_failing(g);
  save_both(again, g.w());
  EXPECT_TRUE(message_up(again)) << "a new failure after a success is told again";
  // The log was not cleared, so this is the line of the first run of failures plus one for the new
  // run.
  EXPECT_EQ(log.count("could not be written"), 2);
}

// The count of 1000 is far more than the writes made in a failing stretch, so it does not run out
// before it is set back to 0. On disk, the folder comes back empty, and the restart then has only
// the files saved after that.
INSTANTIATE_TEST_SUITE_P(
    Table, FailingSaves,
    ::testing::Values(
        Failure{"memory_files_failing", Storage::memory, [](SaveGame& g) { g.memory.fail_next_writes(1000); },
                [](SaveGame& g) { g.memory.fail_next_writes(0); }},
        Failure{"save_folder_gone", Storage::disk,
                [](SaveGame& g) { std::filesystem::remove_all(g.rig.save_dir()); },
                [](SaveGame& g) { std::filesystem::create_directory(g.rig.save_dir()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailingSaves, AreToldOverADialogThatIsUpWithoutClosingIt) {
  SaveGame g(Storage::memory);
  control& c = g.start();
  open_dialog_screen(c, dialog_evolution, c.dialog_screen_map);
  // One failing write is enough, as the test saves only the global file.
  g.memory.fail_next_writes(1);
  LogCapture quiet;
  save_golbal_file(c, g.w());
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::type, -1), dialog_evolution) << "the evolution is still shown";
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::enable, 0), 1);
  // The failure message waits in the second dialog map, leaving the first to the evolution.
  EXPECT_EQ(c.dialog_screen_map2.num(dialog_key::type, -1), dialog_message);
  EXPECT_EQ(c.dialog_screen_map2.text(dialog_key::message), save_failed_message());
}

TEST(FailingSaves, TheMessagesReadAsTheGameWritesThem) {
  EXPECT_EQ(save_failed_message(),
            "ERROR\nThe game could not be saved.\nYour last save is kept and the game keeps trying;\n"
            "check that the device has free space.");
  // Slots are numbered from zero in the code and from one in the text, so 3 is shown as slot 4,
  // and 0, 2 and 6 as 1, 3 and 7. The flag adds the part about the player's own save.
  EXPECT_EQ(kept_aside_message(false, {3}),
            "ERROR\nThe save of the monster in slot 4 could not be read.\n"
            "It is kept aside untouched until the game is started again.");
  EXPECT_EQ(kept_aside_message(true, {0, 2, 6}),
            "ERROR\nThe player's save could not be read.\nIt is kept aside untouched; this session is not saved to it."
            "\nThe saves of the monsters in slots 1, 3 and 7 could not be read."
            "\nThey are kept aside untouched until the game is started again.");
}

}  // namespace
}  // namespace vpet
