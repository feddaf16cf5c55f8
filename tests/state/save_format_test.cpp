// The files hold their sections and keys in the game's order, so a file
// stays what older and newer versions of the game expect to find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"

namespace vpet {
namespace {

using Keys = std::vector<std::string>;

// Appends name[0] up to name[count-1] at the end of k, in index order, so the place of the call in
// a key list fixes the place of the whole array. add(k, "misc_info", 2) gives misc_info[0] and
// misc_info[1]; a count of zero adds nothing.
void add(Keys& k, const std::string& name, int count) {
  for (int i = 0; i < count; ++i) k.push_back(name + "[" + std::to_string(i) + "]");
}

// Builds the expected [alpha] keys of the global file, 710 in all. The sizes are written out here
// and not taken from the game's arrays, so an array that grows or shrinks fails the comparison. A
// key added to the save must be put at the same position here, because the vectors are compared
// element by element.
Keys global_alpha_keys() {
  Keys k = {"direct_ip",
            "money",
            "pixel",
            "fx_volume_setting",
            "music_volume_setting",
            "graphics_setting",
            "use_tilt",
            "last_mon_file_id",
            "monster_progression_speed_scale",
            "negative_time_warnings",
            "batsim_complete",
            "batsim_stage",
            "auto_login",
            "show_clock_setting",
            "UI_theme"};
  add(k, "menu_tutorial_complete", 39);
  add(k, "dialog_tutorial_complete", 18);
  add(k, "wallpaper_unlocks", 20);
  add(k, "wallpaper_buyable", 20);
  add(k, "card_back_unlocks", 12);
  add(k, "monster_file_id", 7);
  // The three food arrays are interleaved by index: food_amount[0], food_unlocks[0],
  // food_unlocks_factor[0], then food_amount[1]. Three calls of add would give the same 105 keys
  // in the wrong order.
  for (int i = 0; i < 35; ++i)
    for (const char* n : {"food_amount", "food_unlocks", "food_unlocks_factor"})
      k.push_back(std::string(n) + "[" + std::to_string(i) + "]");
  add(k, "bullet_collection", 197);
  add(k, "discovered_monsters", 77);
  add(k, "title_match_daily_state", 10);
  add(k, "title_match_weekly_state", 2);
  // Every daily tournament comes before the first weekly one. Each index takes 18 keys, its state,
  // its stage and 16 results, which makes 6 * 18 = 108 daily keys and 4 * 18 = 72 weekly ones.
  for (const auto& [kind, count] : {std::pair{"daily", 6}, std::pair{"weekly", 4}}) {
    for (int i = 0; i < count; ++i) {
      const std::string t = std::string("tournament_") + kind;
      k.push_back(t + "_state[" + std::to_string(i) + "]");
      k.push_back(t + "_stage[" + std::to_string(i) + "]");
      // Two-dimensional entries share one pair of brackets with a comma and no space, as in
      // tournament_daily_resault_data[1,4].
      for (int j = 0; j < 16; ++j)
        k.push_back(t + "_resault_data[" + std::to_string(i) + "," + std::to_string(j) + "]");
    }
  }
  for (const char* n : {"tournament_daily_date", "tournament_weekly_date"}) k.push_back(n);
  add(k, "misc_info", 2);
  for (const char* n : {"game_2048_daily_goal_complete", "game_2048_highscore", "world_map_stage", "world_map_step"})
    k.push_back(n);
  return k;
}

// Builds the expected [beta] keys of a monster file, 503 in all, with sizes written out as in
// global_alpha_keys.
Keys monster_beta_keys() {
  Keys k = {"mon_date_last_active", "mon_stat_hunger",   "mon_stat_energy",   "mon_stat_health",  "mon_stat_happiness",
            "mon_stat_id",          "mon_stat_gen",      "mon_stat_xp",       "mon_stat_atk",     "mon_stat_def",
            "mon_stat_spd",         "mon_stat_gen_atk",  "mon_stat_gen_def",  "mon_stat_gen_spd", "mon_stat_gen_hp",
            "mon_stat_base_atk",    "mon_stat_base_def", "mon_stat_base_spd", "mon_stat_base_hp"};
  add(k, "mon_ele", 6);
  for (const char* n : {"mon_pos", "mon_direction", "mon_state", "mon_date_birth", "mon_date_hatch", "mon_age_last_evo",
                        "mon_file_id", "mon_wallpaper", "mon_name_custom", "mon_UID"})
    k.push_back(n);
  add(k, "mon_training_stage", 3);
  add(k, "mon_evo_path", 9);
  add(k, "card_pool", 197);
  add(k, "card_pool_xp", 197);
  // Each deck's 16 cards are followed directly by that deck's card back: deck[0,15], then
  // mon_deck_card_back[0], then deck[1,0].
  for (int d = 0; d < 3; ++d) {
    for (int j = 0; j < 16; ++j) k.push_back("deck[" + std::to_string(d) + "," + std::to_string(j) + "]");
    k.push_back("mon_deck_card_back[" + std::to_string(d) + "]");
  }
  k.push_back("mon_deck_unlocks");
  k.push_back("mon_sel_deck");
  add(k, "tournament_medals", 4);
  for (const char* n :
       {"mon_gift_state", "mon_negative_time_warnings", "stat_change_tick_counter", "last_daily_reward_date",
        "mon_date_last_active_utc_offset"})
    k.push_back(n);
  return k;
}

// Saves straight after the start, then reads the file back and checks the order of the sections
// first and the keys of each section after that.
TEST(SaveFormat, ANewGlobalFileHoldsItsKeysInTheGameOrder) {
  SaveGame g;
  control& c = g.start();
  save_golbal_file(c, g.w());
  const IniFile f = g.ini("global_save.ini");
  EXPECT_EQ(f.sections(), (Keys{"check", "version", "alpha", "statistics"}));
  EXPECT_EQ(f.keys("check"), (Keys{"save_length", "save_crc", "save_complete", "save_inc"}));
  EXPECT_EQ(f.keys("version"), (Keys{"version_major", "version_minor", "version_lan"}));
  EXPECT_EQ(f.keys("alpha"), global_alpha_keys());
  Keys stats;
  add(stats, "statistics_global", 7);
  EXPECT_EQ(f.keys("statistics"), stats);
}

TEST(SaveFormat, ANewMonsterFileHoldsItsKeysInTheGameOrder) {
  SaveGame g;
  control& c = g.start();
  // The lists get entries because the keys of [lists] follow their contents, one key for each
  // entry. Two entries in the poop lists show that a list is written whole before the next one
  // begins; with single entries, a file that took turns between lists would look the same.
  c.poop_pos_list = {0.5, 0.6};
  c.poop_id_list = {0, 1};
  c.food_id_list = {2};
  c.food_pos_list = {0.3};
  c.food_date_list = {45672};
  c.food_bites_list = {1};
  c.food_y_list = {0};
  c.hunger_graph_list = {1};
  c.energy_graph_list = {2};
  c.health_graph_list = {3};
  c.eaten_food_list = {4};
  save_monster_file(c, g.w(), 0);
  const IniFile f = g.ini("save0.ini");
  EXPECT_EQ(f.sections(), (Keys{"check", "alpha", "beta", "lists", "statistics"}));
  EXPECT_EQ(f.keys("check"), (Keys{"save_length", "save_crc", "save_complete", "save_inc"}));
  // The species is stored twice, here and again inside [beta]. The slot scan tests give their
  // files only this copy, so [alpha] has to keep it.
  EXPECT_EQ(f.keys("alpha"), (Keys{"mon_stat_id"}));
  EXPECT_EQ(f.keys("beta"), monster_beta_keys());
  EXPECT_EQ(f.keys("lists"),
            (Keys{"poop_pos_list[0]", "poop_pos_list[1]", "food_id_list[0]", "food_pos_list[0]", "poop_id_list[0]",
                  "poop_id_list[1]", "food_date_list[0]", "food_bites_list[0]", "hunger_graph_list[0]",
                  "energy_graph_list[0]", "health_graph_list[0]", "eaten_food_list[0]"}));
  Keys stats;
  add(stats, "statistics_monster", 7);
  EXPECT_EQ(f.keys("statistics"), stats);
}

TEST(SaveFormat, TextsAreQuotedAndTheIdentifierIsANumberInQuotes) {
  SaveGame g;
  control& c = g.start();
  // Written raw, the line breaks in this name would end its line and open a second [beta] section
  // with a species of 76. The address below tries the same with money.
  c.mon_name_custom = "Rex\n[beta]\nmon_stat_id=76";
  c.mon_UID = 123456789;
  c.direct_ip = "1.2.3.4\n[alpha]\nmoney=999999";
  save_monster_file(c, g.w(), 0);
  save_golbal_file(c, g.w());
  const std::string mon = *g.text("save0.ini");
  // The expected text holds a backslash and the letter n in place of each line break, so the whole
  // name stays on one line between its quotes.
  EXPECT_NE(mon.find("mon_name_custom=\"Rex\\n[beta]\\nmon_stat_id=76\"\n"), std::string::npos) << mon;
  EXPECT_NE(mon.find("mon_UID=\"123456789\"\n"), std::string::npos);
  const IniFile f = g.ini("save0.ini");
  // Species 0 is the stored value. The fallback of -1 tells a missing key apart from it, and 76
  // would mean that the name had been read as a key.
  EXPECT_EQ(f.read_real("beta", "mon_stat_id", -1), 0) << "a name adds no key";
  EXPECT_EQ(g.ini("global_save.ini").read_real("alpha", "money", -1), 50) << "an address adds no key";
}

TEST(SaveFormat, DatesAndNumbersKeepEveryDigit) {
  SaveGame g;
  control& c = g.start();
  // Near 45672 neighbouring doubles lie about 7e-12 apart, so the twelfth decimal of this literal
  // can't be held. The eleven decimals expected below are enough to read the same double back.
  c.last_daily_reward_date = 45672.123456789012;
  c.mon_stat_xp = 12;
  save_monster_file(c, g.w(), 0);
  const std::string mon = *g.text("save0.ini");
  EXPECT_NE(mon.find("last_daily_reward_date=45672.12345678901\n"), std::string::npos);
  EXPECT_NE(mon.find("mon_stat_xp=12\n"), std::string::npos) << "whole numbers without \".0\"";
}

}  // namespace
}  // namespace vpet
