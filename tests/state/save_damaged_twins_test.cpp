// A newer twin damaged as a disk damages it never wins over the whole older
// twin beside it, neither at the load nor after the saves that follow.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <tuple>

#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_limits.h"
#include "state/save_twins.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Saves a player twice, so that each record has an older and a newer twin, then damages the newer
// twin of one record and restarts. The expected result is not written out by hand: a second game
// in memory loads the same files without that newer twin, and its fields as JSON are what the
// damaged game must match. The same text must come back after two more saves of each record and
// another restart. The cases are every pairing of a record with a row of the damage table.
enum class Record { monster, global };

struct Damage {
  const char* name;
  // The damaged text of a twin of `record`.
  std::function<std::string(const std::string& text, Record record)> apply;
};

// Splits a twin into its mark, before this offset, and the text that the mark's length and
// checksum cover, from it on.
std::size_t body_of(const std::string& s) { return checked_text_offset(s); }

// The same bytes with every value after the mark replaced.
std::string every_value(const std::string& s, const std::string& value) {
  // The mark is copied byte for byte, so its length and checksum still belong to the old values.
  std::string out = s.substr(0, body_of(s));
  std::size_t pos = out.size();
  while (pos < s.size()) {
    std::size_t nl = s.find('\n', pos);
    if (nl == std::string::npos) nl = s.size();
    const std::string line = s.substr(pos, nl - pos);
    const std::size_t eq = line.find('=');
    out += eq == std::string::npos ? line : line.substr(0, eq + 1) + value;
    out += '\n';
    pos = nl + 1;
  }
  return out;
}

// One digit of a value changed, so it still reads as a number.
std::string one_digit(const std::string& s, Record record) {
  // The leading newline ties the match to the start of a line, so a longer key that merely ends in
  // the same letters is not taken.
  const std::string key = record == Record::monster ? "\nmon_stat_xp=" : "\nmoney=";
  std::string out = s;
  const std::size_t at = out.find(key, body_of(s));
  EXPECT_NE(at, std::string::npos);
  char& digit = out[at + key.size()];
  // A 9 goes down to 8, since the character after it is no digit; any other digit goes up by one.
  // The length stays the same, which leaves the checksum as the part of the mark that can show the
  // change.
  digit = digit == '9' ? '8' : char(digit + 1);
  return out;
}

// Tests pick a row by its index. The first row keeps the newline before the section header, so the
// text ends on a whole line. The zero fill keeps the file size, and its size check matters because
// the subtraction would wrap for a shorter file. The last row appends one comment line longer than
// the size limit.
const Damage damages[] = {
    {"cut before a section",
     [](const std::string& s, Record r) {
       return s.substr(0, s.find(r == Record::monster ? "\n[beta]" : "\n[alpha]") + 1);
     }},
    {"cut at half", [](const std::string& s, Record) { return s.substr(0, s.size() / 2); }},
    {"zero filled after 4 KB",
     [](const std::string& s, Record) {
       EXPECT_GT(s.size(), 4096u);
       return s.substr(0, 4096) + std::string(s.size() - 4096, '\0');
     }},
    {"mark only", [](const std::string& s, Record) { return s.substr(0, body_of(s)); }},
    {"every value garbage", [](const std::string& s, Record) { return every_value(s, "\x7f#!"); }},
    {"one digit changed", one_digit},
    {"too large",
     [](const std::string& s, Record) { return s + "; " + std::string(save_limits::file_bytes, 'x') + "\n"; }},
};

const TwinNames names_of(Record r) { return r == Record::monster ? monster_twins(0) : global_twins(); }
const char* record_name(Record r) { return r == Record::monster ? "monster" : "global"; }
void PrintTo(Record r, std::ostream* os) { *os << record_name(r); }

// Both records as a start-up reads them from `files` without `left_out`.
std::string records_without(const std::map<std::string, std::string>& files, const std::string& left_out) {
  // A separate game in its own memory folder, so working out the expected records leaves the files
  // under test alone.
  SaveGame g(Storage::memory);
  for (const auto& [name, text] : files)
    if (name != left_out) g.put(name, text);
  LogCapture quiet;
  control& c = g.start();
  return global_record(c) + monster_record(c);
}

class DamagedTwin : public ::testing::TestWithParam<std::tuple<Record, std::size_t>> {};

TEST_P(DamagedTwin, TheWholeOlderTwinLoadsFieldForFieldAndStaysAfterTwoSavesAndARestart) {
  const auto [record, which] = GetParam();
  const Damage& damage = damages[which];
  SaveGame g(Storage::memory);
  save_player(g);
  const std::string newer = names_of(record).second;
  // Only the damaged record falls back. With the monster's newer twin left out, the experience is
  // 1235.5 from the first save, while money is still 12347.678 from the second.
  const std::string expected = records_without(g.memory.contents(), newer);
  // If both loads gave the same text, the comparison after the damage would pass whichever twin
  // was read.
  ASSERT_NE(expected, records_without(g.memory.contents(), "")) << "the twins must hold different records";
  // Written without resealing, so the mark is not brought into line with the damaged text.
  g.put(newer, damage.apply(*g.text(newer), record));

  LogCapture log;
  control& c = g.restart();
  EXPECT_EQ(global_record(c) + monster_record(c), expected);
  EXPECT_GE(log.count(newer), 1) << "the damage is logged";
  EXPECT_EQ(c.dialog_screen, 0) << "a damaged twin beside a whole one is nothing to tell the player";

  // Each record is saved twice so that both of its twins are rewritten, the damaged one included.
  save_monster_file(c, g.w(), 0);
  save_golbal_file(c, g.w());
  save_monster_file(c, g.w(), 0);
  save_golbal_file(c, g.w());
  log.clear();
  control& next = g.restart();
  EXPECT_EQ(global_record(next) + monster_record(next), expected);
  EXPECT_EQ(log.count("save:"), 0) << "both twins are whole again";
}

// Two records times seven rows give 14 cases. The range follows the size of the table, so a new
// row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Table, DamagedTwin,
                         ::testing::Combine(::testing::Values(Record::monster, Record::global),
                                            ::testing::Range(std::size_t(0), std::size(damages))),
                         [](const auto& info) {
                           return std::string(record_name(std::get<0>(info.param))) + "_" +
                                  test::case_name(damages[std::get<1>(info.param)].name);
                         });

}  // namespace
}  // namespace vpet
