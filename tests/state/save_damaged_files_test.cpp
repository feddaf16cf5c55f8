// Damaged save files: the game starts, keeps what it can and says what it could not.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "shell/control.h"
#include "state/enums.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Plays a short game, saves it, damages the global file and the monster file of slot 0 in the same
// way, and starts the game again on the result. One parameterized test drives this: a row of the
// table supplies a function from whole file text to damaged text, and the soundness check then
// looks at ranges and list shapes, not at exact values. Only rows that leave the top of both files
// intact also compare money, species and experience. A further save and restart then shows that
// the damage does not outlive the next save.
bool whole_in(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }
// The count is an exclusive bound and -1 marks an empty entry: with a count of 77, both -1 and 76
// pass while 77 and 3.5 fail.
bool id_or_none(double v, double count) { return v == -1 || whole_in(v, 0, count - 1); }

// What the rest of the game relies on after any load.
void expect_sound(const control& c) {
  // A slot may be empty, so -1 is accepted here; the active monster's species below must be a real
  // one.
  for (double s : c.monster_file_id) EXPECT_TRUE(id_or_none(s, c.number_of_monsters)) << "slot species " << s;
  EXPECT_TRUE(whole_in(c.last_mon_file_id, 0, 6)) << c.last_mon_file_id;
  EXPECT_TRUE(whole_in(c.mon_file_id, 0, 6)) << c.mon_file_id;
  EXPECT_TRUE(whole_in(c.mon_stat_id, 0, c.number_of_monsters - 1)) << c.mon_stat_id;
  for (double s : c.mon_evo_path) EXPECT_TRUE(id_or_none(s, c.number_of_monsters)) << "evo path " << s;
  EXPECT_TRUE(whole_in(c.mon_sel_deck, 0, 2));
  EXPECT_TRUE(whole_in(c.mon_deck_unlocks, 0, 2));
  EXPECT_TRUE(whole_in(c.mon_wallpaper, 0, c.number_of_wallpapers - 1));
  EXPECT_TRUE(whole_in(c.mon_state, 0, 2));
  EXPECT_TRUE(whole_in(c.UI_theme, 0, ui_theme_count - 1));
  EXPECT_TRUE(whole_in(c.batsim_stage, 0, batsim_stage_finished));
  EXPECT_TRUE(whole_in(c.world_map_stage, 0, 8));
  for (double b : c.mon_deck_card_back) EXPECT_TRUE(whole_in(b, 0, c.number_of_card_backs - 1));
  // Each deck must be a filled front followed only by -1 entries: 1, 2, -1, -1 passes, while 1,
  // -1, 2 fails at the 2. The flag starts afresh for each deck.
  for (const auto& deck : c.deck) {
    bool empty_seen = false;
    for (double id : deck) {
      if (id == -1) {
        empty_seen = true;
        continue;
      }
      EXPECT_FALSE(empty_seen) << "filled slots come first";
      // This has to stop the function, because the id is used as an index into the card table on
      // the next line. It leaves only this function, so the calling test still runs its remaining
      // checks.
      ASSERT_TRUE(whole_in(id, 0, c.number_of_bullets - 1)) << id;
      EXPECT_NE(c.bullet[std::size_t(id)].is_unobtainable, 1);
    }
  }
  // A card's position in the pool is also its index in the card table, so an unobtainable card
  // must have a count of zero.
  for (std::size_t i = 0; i < c.card_pool.size(); ++i) {
    if (c.bullet[i].is_unobtainable == 1) {
      EXPECT_EQ(c.card_pool[i], 0);
    }
  }
  // The food lists are parallel: entry i of each describes the same piece of food, so their
  // lengths must agree. The list of eaten food stands apart and only needs valid ids.
  const std::size_t foods = c.food_id_list.size();
  EXPECT_EQ(c.food_pos_list.size(), foods);
  EXPECT_EQ(c.food_date_list.size(), foods);
  EXPECT_EQ(c.food_bites_list.size(), foods);
  EXPECT_EQ(c.food_y_list.size(), foods);
  for (double f : c.food_id_list) EXPECT_TRUE(whole_in(f, 0, c.number_of_food - 1));
  for (double f : c.eaten_food_list) EXPECT_TRUE(whole_in(f, 0, c.number_of_food - 1));
  EXPECT_EQ(c.poop_id_list.size(), c.poop_pos_list.size());
  for (double k : c.poop_id_list) EXPECT_TRUE(whole_in(k, 0, 1));
  for (double s : c.tournament_daily_state) EXPECT_TRUE(whole_in(s, 0, 5));
  for (double s : c.tournament_daily_stage) EXPECT_TRUE(whole_in(s, 0, 4));
  for (double s : c.title_match_daily_state) EXPECT_TRUE(whole_in(s, 0, 2));
}

// A player some way into the game, saved once into each plain twin.
void play_and_save(SaveGame& g) {
  control& c = g.start();
  c.money = 777;
  c.UI_theme = 1;
  // Slot 0 and the active monster name the same species, so the slot list in the global file
  // agrees with the monster file.
  c.monster_file_id[0] = 40;
  c.mon_stat_id = 40;
  c.mon_stat_xp = 55;
  // Dates count in days, so the monster hatched five days before the fixture's clock.
  c.mon_date_hatch = c.mon_date_birth = g.w().clock.now() - 5;
  c.deck[0][0] = 1;
  c.deck[0][1] = 2;
  c.card_pool[1] = 2;
  c.food_id_list = {3, 4};
  c.food_pos_list = {0.2, 0.4};
  c.food_date_list = {45672, 45672.25};
  c.food_bites_list = {0, 1};
  c.food_y_list = {0, 0};
  c.poop_pos_list = {0.6};
  c.poop_id_list = {1};
  // The inner quotes make the writer store a text that contains its own delimiter. One row of the
  // table also searches for the start of this name to cut the file inside it.
  c.mon_name_custom = "Rex the \"great\"";
  save_monster_file(c, g.w(), 0);
  save_golbal_file(c, g.w());
}

// The length is rounded down: a third of 1000 bytes keeps 333.
std::string cut(const std::string& s, double fraction) { return s.substr(0, std::size_t(double(s.size()) * fraction)); }

// Every value of every key line replaced by `value`.
std::string every_value(const std::string& s, const std::string& value) {
  // Lines without an equals sign, such as section headers, are copied, and so are the mark's own
  // lines starting with "save_". The mark therefore still describes the old text. Only the first
  // equals sign splits a line, so name="a=b" with the value seven becomes name=seven.
  std::string out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t nl = s.find('\n', pos);
    if (nl == std::string::npos) nl = s.size();
    const std::string line = s.substr(pos, nl - pos);
    const std::size_t eq = line.find('=');
    const bool mark = line.rfind("save_", 0) == 0;
    out += (eq == std::string::npos || mark) ? line : line.substr(0, eq + 1) + value;
    out += '\n';
    pos = nl + 1;
  }
  return out;
}

std::string garbage(std::size_t n) {
  std::string s;
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. The
  // multiplication relies on unsigned wraparound, and each byte comes from bits 16 to 23 because
  // the low bits of such a generator repeat quickly. The first byte is 220.
  unsigned x = 12345;
  for (std::size_t i = 0; i < n; ++i) {
    x = x * 1103515245u + 12345u;
    s += char(x >> 16);
  }
  return s;
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
  bool keeps_early_values;  // money, the species and the experience, near the top of their files
};
// GoogleTest finds this by its name and prints the case name in place of the raw bytes of the
// struct.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedSaves : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSaves, TheGameStartsKeepsWhatItCanAndSaysWhatItCouldNot) {
  const Damage& d = GetParam();
  SaveGame g;
  {
    // This capture ends with the block, so nothing logged while preparing the files is counted in
    // the one opened after the damage.
    LogCapture quiet;
    play_and_save(g);
  }
  for (const char* name : {"global_save.ini", "save0.ini"}) {
    const auto text = g.text(name);
    ASSERT_TRUE(text);
    g.put(name, d.apply(*text));
  }
  LogCapture log;
  control& c = g.restart();
  expect_sound(c);
  EXPECT_GE(log.count("global_save.ini"), 1) << "the damage to the global file is told";
  EXPECT_GE(log.count("save0.ini"), 1) << "the damage to the monster file is told";
  if (d.keeps_early_values) {
    EXPECT_EQ(c.money, 777);
    EXPECT_EQ(c.mon_stat_id, 40);
    EXPECT_EQ(c.mon_stat_xp, 55);
  }
  // The next saves write sound files again.
  save_monster_file(c, g.w(), c.mon_file_id);
  save_golbal_file(c, g.w());
  // Drops the lines of the damaged load and of the two saves, so the count below covers only the
  // second restart.
  log.clear();
  expect_sound(g.restart());
  EXPECT_EQ(log.count("save:"), 0) << "files written after a damaged load are whole";
}

// In the row that cuts inside a line, five characters after the match are kept, so the name ends
// at "Rex t". The value 1e308 still fits a double, while 1e999 overflows it. The row with NUL
// bytes passes a length of 3 because a plain literal would end at the NUL; its bytes are 1, NUL
// and 2.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSaves,
    ::testing::Values(
        Damage{"truncated_to_a_third", [](const std::string& s) { return cut(s, 1.0 / 3); }, true},
        Damage{"truncated_to_a_half", [](const std::string& s) { return cut(s, 0.5); }, true},
        Damage{"truncated_inside_a_line",
               [](const std::string& s) {
                 // Inside the monster's quoted name; the global file holds no text after money.
                 const std::size_t at =
                     s.find("Rex the") != std::string::npos ? s.find("Rex the") : s.find("fx_volume");
                 return s.substr(0, at + 5);
               },
               true},
        Damage{"truncated_to_its_mark", [](const std::string& s) { return s.substr(0, s.find("[alpha]")); }, false},
        Damage{"empty", [](const std::string&) { return std::string(); }, false},
        Damage{"random_bytes", [](const std::string& s) { return garbage(s.size()); }, false},
        Damage{"random_bytes_after_the_mark",
               [](const std::string& s) { return s.substr(0, s.find("[alpha]")) + garbage(4000); }, false},
        Damage{"brackets_and_signs",
               [](const std::string&) { return std::string("[[[[]]]]\n===\n[alpha\n]=]\n\"\n"); }, false},
        Damage{"one_endless_line", [](const std::string&) { return std::string(1 << 20, 'a'); }, false},
        Damage{"huge_numbers", [](const std::string& s) { return every_value(s, "1e308"); }, false},
        Damage{"numbers_out_of_range", [](const std::string& s) { return every_value(s, "1e999"); }, false},
        Damage{"huge_negative_numbers", [](const std::string& s) { return every_value(s, "-1e308"); }, false},
        Damage{"texts_for_numbers", [](const std::string& s) { return every_value(s, "\"seven\""); }, false},
        Damage{"bare_words_for_numbers", [](const std::string& s) { return every_value(s, "seven"); }, false},
        Damage{"unterminated_quotes", [](const std::string& s) { return every_value(s, "\"open"); }, false},
        Damage{"NUL_bytes_in_values", [](const std::string& s) { return every_value(s, std::string("1\0002", 3)); },
               false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vpet
