// A load keeps the game's limits: lists no longer than the game makes them,
// numbers within what its rules can reach, the name within 13 characters,
// each fault logged once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_limits.h"
#include "state/save_twins.h"
#include "support/case_names.h"
#include "support/game_checks.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Heads every save text written by hand here, so two cases differ only in the lines that follow
// it.
const std::string mark = "[check]\nsave_complete=1\nsave_inc=1\n";

// Writes n lines numbered from 0 without a gap, such as "food_id_list[0]=3" and then
// "food_id_list[1]=4". The loader ends a list at the first missing index, so a gap would shorten
// the list before its limit could be tested.
std::string entries(const std::string& list, std::size_t n, const std::function<std::string(std::size_t)>& value) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out += list + "[" + std::to_string(i) + "]=" + value(i) + "\n";
  return out;
}
std::string same(const std::string& list, std::size_t n, const std::string& v) {
  return entries(list, n, [&](std::size_t) { return v; });
}
std::string num(double v) { return rt::num_to_string(v); }

// Half open like the loops that write the lists: range(20, 60) holds 20 to 59, which is 40
// entries. The step must be above zero, or the loop would not end.
rt::List range(double from, double to, double step = 1) {
  rt::List out;
  for (double v = from; v < to; v += step) out.push_back(v);
  return out;
}

struct ListCase {
  const char* name;
  std::string lists;                // the [lists] section's lines
  const char* field;                // the list looked at
  rt::List expected;
  const char* logged;               // a part of the one line logged, "" for none
};
// GoogleTest finds this by the argument's type and prints the case name in a failure instead of
// the raw bytes of the struct.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// Ids cycle through 3 to 7, so ten foods give 3, 4, 5, 6, 7 and the same again. All four lists get
// the same length and valid values, so that only the number of foods can be refused.
std::string floor_foods(std::size_t n) {
  return entries("food_id_list", n, [](std::size_t i) { return num(double(3 + i % 5)); }) +
         same("food_pos_list", n, "0.5") + same("food_date_list", n, "45672") + same("food_bites_list", n, "1");
}

// The id and the date are fixed and valid, which leaves the position or the bites as the only
// thing the loader can object to.
std::string one_food(const std::string& pos, const std::string& bites) {
  return "food_id_list[0]=3\nfood_pos_list[0]=" + pos + "\nfood_date_list[0]=45672\nfood_bites_list[0]=" + bites + "\n";
}

class ListLimits : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListLimits, KeepWhatTheGameMakesAndLogOnce) {
  const ListCase& k = GetParam();
  SaveGame g;
  g.start();
  // The file replaces slot 0 after the start and before the load, so the load below is what reads
  // it. Species 40 is set in every case, which keeps the lists the only difference.
  g.put("save0.ini", mark + "[beta]\nmon_stat_id=40\n[lists]\n" + k.lists);
  LogCapture log;
  control& c = g.c();
  load_monster_file(c, g.w(), 0);
  // The lookup is dereferenced at once, so the field of a case must be the exact name of a list
  // the save knows.
  EXPECT_EQ(*find_field(k.field)->view(c).list, k.expected);
  // Counts every line about the section, not just the expected one. A second complaint about a
  // paired list would fail here, and the next check then tells whether the single line is the
  // right one.
  EXPECT_EQ(log.count("[lists]"), *k.logged ? 1 : 0);
  if (*k.logged) EXPECT_EQ(log.count(k.logged), 1);
  // Compared with an empty list instead of asked for emptiness, so that a failure prints the
  // faults found.
  EXPECT_EQ(vpet::testing::save_limit_faults(c), std::vector<std::string>{});
  EXPECT_EQ(vpet::testing::game_state_faults(c), std::vector<std::string>{});
}

// Most lists come at their limit and past it. Droppings and floor foods keep their first entries,
// while graphs and eaten foods keep the newest: of 60 energy samples, 20 to 59 stay. A position
// off the floor becomes 0.5 and a bad count of bites becomes 0, but a graph sample of 1e300 is
// dropped. With 150 droppings both paired lists are too long, and still one line is logged.
INSTANTIATE_TEST_SUITE_P(
    Table, ListLimits,
    ::testing::Values(
        ListCase{"droppings_at_the_limit", same("poop_pos_list", 100, "0.5") + same("poop_id_list", 100, "1"),
                 "poop_pos_list", rt::List(100, 0.5), ""},
        ListCase{"droppings_past_the_limit", same("poop_pos_list", 150, "0.5") + same("poop_id_list", 150, "1"),
                 "poop_pos_list", rt::List(100, 0.5), "poop_pos_list holds 150 entries"},
        ListCase{"a_dropping_off_the_floor", "poop_pos_list[0]=1\npoop_pos_list[1]=1.5\npoop_id_list[0]=0\npoop_id_list[1]=0\n",
                 "poop_pos_list", {1, 0.5}, "outside the floor"},
        ListCase{"floor_foods_at_the_limit", floor_foods(10), "food_id_list", {3, 4, 5, 6, 7, 3, 4, 5, 6, 7}, ""},
        ListCase{"floor_foods_past_the_limit", floor_foods(5000), "food_id_list", {3, 4, 5, 6, 7, 3, 4, 5, 6, 7},
                 "the first 10 are kept"},
        ListCase{"floor_foods_past_the_limit_keep_their_bites", floor_foods(11), "food_bites_list", rt::List(10, 1),
                 "the first 10 are kept"},
        ListCase{"bites_at_the_limit", one_food("0.5", "3"), "food_bites_list", {3}, ""},
        ListCase{"bites_past_the_limit", one_food("0.5", "4"), "food_bites_list", {0}, "no count of bites"},
        ListCase{"bites_not_whole", one_food("0.5", "1.5"), "food_bites_list", {0}, "no count of bites"},
        ListCase{"a_food_at_the_end_of_the_floor", one_food("1", "0"), "food_pos_list", {1}, ""},
        ListCase{"a_food_off_the_floor", one_food("2", "0"), "food_pos_list", {0.5}, "no position on the floor"},
        ListCase{"graph_samples_at_the_limit", entries("hunger_graph_list", 40, [](std::size_t i) { return num(double(i)); }),
                 "hunger_graph_list", range(0, 40), ""},
        ListCase{"graph_samples_past_the_limit_keep_the_newest",
                 entries("energy_graph_list", 60, [](std::size_t i) { return num(double(i)); }), "energy_graph_list",
                 range(20, 60), "energy_graph_list holds 60 entries"},
        ListCase{"a_graph_sample_past_any_vital", "health_graph_list[0]=1\nhealth_graph_list[1]=1e300\n",
                 "health_graph_list", {1}, "larger than any vital"},
        ListCase{"eaten_foods_at_the_limit", entries("eaten_food_list", 30, [](std::size_t i) { return num(double(i)); }),
                 "eaten_food_list", range(0, 30), ""},
        ListCase{"eaten_foods_past_the_limit_keep_the_newest",
                 entries("eaten_food_list", 50, [](std::size_t i) { return num(double(i % 35)); }), "eaten_food_list",
                 [] {
                   // The newest 30 of 50 entries, at indices 20 to 49. The remainder by 35 keeps
                   // each id within the food catalogue, so the kept list runs 20 to 34 and then 0
                   // to 14, and nothing is dropped for its value.
                   rt::List l;
                   for (int i = 20; i < 50; ++i) l.push_back(i % 35);
                   return l;
                 }(),
                 "eaten_food_list holds 50 entries"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name put into the game before the save, the name expected after the load, and how many lines
// the load may log about it.
struct NameCase {
  const char* name;
  std::string stored;
  std::string loaded;
  int log_lines;
};
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class NameLimit : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameLimit, IsThirteenCharacters) {
  const NameCase& k = GetParam();
  SaveGame g;
  control& c = g.start();
  // The name is set past any input check and written by the game's own save, so the file is a
  // genuine one with a name that may be too long.
  c.mon_name_custom = k.stored;
  save_monster_file(c, g.w(), 0);
  // Opened after the save, so the line counted is the one of the load, which is where the name is
  // cut.
  LogCapture log;
  load_monster_file(c, g.w(), 0);
  EXPECT_EQ(c.mon_name_custom, k.loaded);
  EXPECT_EQ(log.count("mon_name_custom"), k.log_lines);
}

const std::string u = "\xC3\xBC";  // one letter, two bytes
// Repeats the whole string, so a letter of two bytes is never split. Thirteen of them take 26
// bytes and must still fit, which shows that the limit counts characters; fourteen must lose one
// whole letter and not one byte.
std::string times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, NameLimit,
                         ::testing::Values(NameCase{"thirteen_letters", "Abcdefghijklm", "Abcdefghijklm", 0},
                                           NameCase{"fourteen_letters", "Abcdefghijklmn", "Abcdefghijklm", 1},
                                           NameCase{"thirteen_two_byte_letters", times(u, 13), times(u, 13), 0},
                                           NameCase{"fourteen_two_byte_letters", times(u, 14), times(u, 13), 1},
                                           NameCase{"a_very_long_name", std::string(100000, 'n'),
                                                    std::string(13, 'n'), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every number of a real save replaced by `value`; the marks stay, sealed anew.
std::string every_number(const std::string& text, const std::string& value) {
  // Everything before this offset is copied as it stands, and only the lines after it are
  // rewritten.
  const std::size_t body = checked_text_offset(text);
  std::string out = text.substr(0, body);
  std::size_t pos = body;
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    // A last line without a newline is handled as if it had one; the position then passes the end
    // of the text and the loop stops.
    if (nl == std::string::npos) nl = text.size();
    const std::string line = text.substr(pos, nl - pos);
    const std::size_t eq = line.find('=');
    // A line holds a number when something follows its "=" and that is not a quote. So "money=5"
    // becomes "money=1e308", while a section heading, a quoted text and a key with no value stay.
    // The length is compared before the character after "=" is read.
    const bool number = eq != std::string::npos && eq + 1 < line.size() && line[eq + 1] != '"';
    out += number ? line.substr(0, eq + 1) + value : line;
    out += '\n';
    pos = nl + 1;
  }
  return SaveGame::resealed(out);
}

struct ExtremeCase {
  const char* name;
  const char* value;
};
void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }

class ExtremeNumbers : public ::testing::TestWithParam<ExtremeCase> {};

TEST_P(ExtremeNumbers, KeepEveryLimitAndLogEachKeyOnce) {
  SaveGame g;
  {
    // This capture lives only in the inner block, so whatever is logged while the saves are built
    // stays out of the counts below.
    LogCapture quiet;
    control& c = g.start();
    set_global_record(c);
    // Slot 0 is entered as holding species 40 and as the last active one before either file is
    // written, so the monster save and the global save agree on the slot.
    c.monster_file_id[0] = 40;
    c.last_mon_file_id = 0;
    set_monster_record(c);
    save_monster_file(c, g.w(), 0);
    save_golbal_file(c, g.w());
  }
  // Both texts are read back from the saves just made, so both files must exist by now. The
  // replacement has to come before the restart, which loads them.
  for (const char* name : {"save0.ini", "global_save.ini"}) g.put(name, every_number(*g.text(name), GetParam().value));
  LogCapture log;
  control& c = g.restart();
  EXPECT_EQ(vpet::testing::save_limit_faults(c), std::vector<std::string>{});
  EXPECT_EQ(vpet::testing::game_state_faults(c), std::vector<std::string>{}) << "derived values stay finite";
  // A sample of keys from both files, single values as well as array elements. The bracket and the
  // spaces around the key make the match exact: a plain "mon_stat_gen" would also count the line
  // of "mon_stat_gen_hp".
  for (const char* key : {"money", "pixel", "fx_volume_setting", "food_amount[3]", "food_unlocks_factor[3]",
                          "statistics_global[1]", "mon_stat_gen", "mon_stat_xp", "mon_stat_atk", "mon_stat_base_hp",
                          "mon_stat_gen_hp", "mon_stat_hunger", "mon_stat_happiness", "mon_ele[2]", "mon_pos",
                          "card_pool[5]", "card_pool_xp[5]", "tournament_medals[1]", "statistics_monster[6]",
                          "mon_date_birth", "mon_training_stage[0]"})
    EXPECT_EQ(log.count(std::string("] ") + key + " "), 1) << key;
}

// Two values near the ends of what a double can hold, where further sums could overflow to
// infinity, and 1e16, which is harmless to calculate with but still above the limits.
INSTANTIATE_TEST_SUITE_P(Table, ExtremeNumbers,
                         ::testing::Values(ExtremeCase{"huge", "1e308"}, ExtremeCase{"huge_negative", "-1e308"},
                                           ExtremeCase{"past_every_limit", "1e16"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet
