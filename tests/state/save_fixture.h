#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini/ini.h"
#include "platform/runtime/world.h"
#include "shell/control.h"
#include "state/field_registry.h"
#include "state/save_files.h"
#include "state/save_twins.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "support/saved_fields.h"
#include "support/started_game.h"

namespace vpet {

// Where a SaveGame keeps its files: the rig's temporary folder on disk, or
// a folder in memory that can be told to fail.
enum class Storage { disk, memory };

// A game whose save folder outlives its control, started by the test once
// its files are prepared: restart() throws the control away and starts a
// fresh one on the same files, as a relaunch of the app does. The clock
// stays where the test set it.
class SaveGame : public StartedGame {
 public:
  explicit SaveGame(Storage s = Storage::disk)
      : StartedGame({.saves_in_memory = s == Storage::memory, .seed = 4242, .start_now = false}) {}
  Files& files() { return w().files; }

  std::optional<std::string> text(const std::string& name) { return files().read(name); }
  bool exists(const std::string& name) { return files().exists(name); }
  IniFile ini(const std::string& name) { return IniStore::open(files(), name); }
  void put(const std::string& name, const std::string& text) { ASSERT_TRUE(files().write(name, text)) << name; }
  void put(const std::string& name, const IniFile& ini) { put(name, ini.to_text()); }
  // A file edited by hand as the game would have saved it: its mark vouches
  // for the edited text (a file without a length and checksum stays so).
  static std::string resealed(const std::string& text) {
    const std::size_t at = checked_text_offset(text);
    if (at == std::string::npos) return text;
    const IniFile mark = IniFile::parse(text.substr(0, at));
    if (!mark.key_exists(check_section, "save_length")) return text;
    const std::string body = text.substr(at);
    return "[check]\nsave_length=" + std::to_string(body.size()) + "\nsave_crc=" +
           std::to_string(save_checksum(body)) + "\nsave_complete=" +
           mark.read_string(check_section, "save_complete", "") + "\nsave_inc=" +
           mark.read_string(check_section, "save_inc", "") + "\n\n" + body;
  }
  void put_resealed(const std::string& name, const std::string& text) { put(name, resealed(text)); }
  // Changes one key of a file on disk.
  void set_key(const std::string& name, const std::string& section, const std::string& key, double v) {
    IniFile f = ini(name);
    f.write_real(section, key, v);
    put_resealed(name, f.to_text());
  }
  void set_raw(const std::string& name, const std::string& section, const std::string& key,
               const std::string& raw_value) {
    IniFile f = ini(name);
    f.key_delete(section, key);
    std::string t = f.to_text();
    // An unquoted value as a hand edit or damage leaves it, after the section header.
    const std::string header = "[" + section + "]\n";
    const auto at = t.find(header);
    if (at == std::string::npos) {
      t += "\n" + header + key + "=" + raw_value + "\n";
    } else {
      t.insert(at + header.size(), key + "=" + raw_value + "\n");
    }
    put_resealed(name, t);
  }
  void erase_key(const std::string& name, const std::string& section, const std::string& key) {
    IniFile f = ini(name);
    f.key_delete(section, key);
    put_resealed(name, f.to_text());
  }

};

inline void fill(control& c, const char* name, const std::function<double(std::size_t)>& value) {
  FieldView v = find_field(name)->view(c);
  ASSERT_EQ(v.kind, FieldKind::array) << name;
  for (std::size_t i = 0; i < v.array.size(); ++i) v.array[i] = value(i);
}

inline void fill_matrix(control& c, const char* name, const std::function<double(std::size_t, std::size_t)>& value) {
  FieldView v = find_field(name)->view(c);
  ASSERT_EQ(v.kind, FieldKind::matrix) << name;
  for (std::size_t r = 0; r < v.rows.size(); ++r)
    for (std::size_t j = 0; j < v.rows[r].size(); ++j) v.rows[r][j] = value(r, j);
}

// Every field of the player's record away from its start value, within what a
// load accepts; records of another `variant` differ in their amounts.
inline void set_global_record(control& c, double variant = 0) {
  c.direct_ip = "10.0.0.7 [lan]\n=host\"";
  c.money = 12345.678 + variant;
  c.pixel = 987.5 + variant;
  c.fx_volume_setting = 0.35;
  c.music_volume_setting = 0.8;
  c.use_tilt = 0;
  c.last_mon_file_id = 4;
  c.monster_progression_speed_scale = 2.5;
  c.negative_time_warnings = 2;
  c.batsim_complete = 1;
  c.batsim_stage = 7;
  c.auto_login = 1;
  c.show_clock_setting = 1;
  c.UI_theme = 1;
  fill(c, "menu_tutorial_complete", [](std::size_t i) { return double(i % 2); });
  fill(c, "dialog_tutorial_complete", [](std::size_t i) { return double((i + 1) % 2); });
  // Entry 0 of the unlocks is owned whatever a file says.
  fill(c, "wallpaper_unlocks", [](std::size_t i) { return i % 3 == 0 ? 1.0 : 0.0; });
  fill(c, "wallpaper_buyable", [](std::size_t i) { return i % 2 == 0 ? 1.0 : 0.0; });
  fill(c, "card_back_unlocks", [](std::size_t i) { return i % 4 == 0 ? 1.0 : 0.0; });
  // Hatched monsters only: a recorded egg without files would be emptied by the slot scan.
  c.monster_file_id = {3, 12, -1, 40, 12, -1, 76};
  fill(c, "food_amount", [](std::size_t i) { return double(i * 3 + 1); });
  fill(c, "food_unlocks", [](std::size_t i) { return double(i % 5); });
  fill(c, "food_unlocks_factor", [](std::size_t i) { return 0.005 + 0.01 * double(i); });
  fill(c, "bullet_collection", [](std::size_t i) { return double(i % 3); });
  fill(c, "discovered_monsters", [](std::size_t i) { return i == 0 ? 1.0 : double(i % 2); });
  fill(c, "title_match_daily_state", [](std::size_t i) { return double(i % 3); });
  fill(c, "title_match_weekly_state", [](std::size_t i) { return double(2 - i); });
  fill(c, "tournament_daily_state", [](std::size_t i) { return double((i + 1) % 6); });
  fill(c, "tournament_daily_stage", [](std::size_t i) { return double((i + 1) % 5); });
  fill_matrix(c, "tournament_daily_resault_data", [](std::size_t r, std::size_t j) { return double((r + j) % 5); });
  fill(c, "tournament_weekly_state", [](std::size_t i) { return double(5 - i); });
  fill(c, "tournament_weekly_stage", [](std::size_t i) { return double(4 - i); });
  fill_matrix(c, "tournament_weekly_resault_data", [](std::size_t r, std::size_t j) { return double((r * j) % 4); });
  c.misc_info = {1, 1};
  c.game_2048_daily_goal_complete = 1;
  c.game_2048_highscore = 65536;
  c.world_map_stage = 6;
  c.world_map_step = 3;
  fill(c, "statistics_global", [variant](std::size_t i) { return 10.5 * double(i) + 0.25 + variant; });
}

inline std::vector<double> obtainable_cards(const control& c) {
  std::vector<double> ids;
  for (std::size_t i = 0; i < c.bullet.size(); ++i)
    if (c.bullet[i].is_unobtainable != 1) ids.push_back(double(i));
  return ids;
}

// Every field of the active monster away from its default, within what a
// load accepts; records of another `variant` differ in experience and stats.
inline void set_monster_record(control& c, double variant = 0) {
  c.mon_stat_id = 40;
  c.mon_stat_gen = 3;
  c.mon_name_custom = "Mo = [x]\n\xC3\xBC \xE5\x90\x8D";  // a newline, "=", brackets, non-ASCII letters
  c.mon_UID = 123456789;
  c.mon_evo_path = {0, 1, 5, 20, 40, -1, -1, -1, -1};
  c.mon_date_birth = 45668.123456789012;
  c.mon_date_hatch = 45668.25000001157;  // 102 hours before the rig's clock, past the last evolution
  c.last_daily_reward_date = 45671.98765432101;
  c.mon_age_last_evo = 73.25;
  c.mon_stat_hunger = 3.25;
  c.mon_stat_energy = 2.5;
  c.mon_stat_health = 4.75;
  c.mon_stat_happiness = 0.625;
  c.mon_state = 1;
  c.mon_stat_xp = 1234.5 + variant;
  c.mon_stat_atk = 21.5 + variant;
  c.mon_stat_def = 7.25;
  c.mon_stat_spd = 9.125;
  c.mon_stat_base_atk = 3;
  c.mon_stat_base_def = 4;
  c.mon_stat_base_spd = 5;
  c.mon_stat_base_hp = 6;
  c.mon_stat_gen_atk = 0.5;
  c.mon_stat_gen_def = 1.5;
  c.mon_stat_gen_spd = 2.5;
  c.mon_stat_gen_hp = 3.5;
  c.mon_ele = {1.5, 2, 3, 4, 5, 6.25};
  c.mon_pos = 0.125;
  c.mon_direction = -1;
  c.mon_wallpaper = 7;
  c.mon_training_stage = {3, 14, 99};
  for (std::size_t i = 0; i < c.card_pool.size(); ++i) {
    c.card_pool[i] = c.bullet[i].is_unobtainable == 1 ? 0 : double(i % 4);
    c.card_pool_xp[i] = 1.5 * double(i) + variant;
  }
  const std::vector<double> ids = obtainable_cards(c);
  for (std::size_t d = 0; d < 3; ++d)
    for (std::size_t j = 0; j < 16; ++j) c.deck[d][j] = j < 4 + 5 * d ? ids[(d * 7 + j) % ids.size()] : -1;
  c.mon_deck_card_back = {0, 5, 11};
  c.mon_deck_unlocks = 2;
  c.mon_sel_deck = 1;
  c.tournament_medals = {1, 2, 3, 4};
  c.mon_gift_state = 2;
  c.mon_negative_time_warnings = 1;
  c.stat_change_tick_counter = 321;
  c.statistics_monster = {1, 2, 3, 4, 5, 6, 7.5};
  c.poop_pos_list = {0.1, 0.5, 0.9};
  c.poop_id_list = {0, 1, 0};
  c.food_id_list = {3, 7};
  c.food_pos_list = {0.25, 0.75};
  c.food_y_list = {0.5, 0};
  c.food_date_list = {45672.1, 45672.20000001};
  c.food_bites_list = {0, 2};
  c.hunger_graph_list.clear();
  for (int i = 0; i < 40; ++i) c.hunger_graph_list.push_back(0.025 * i);
  c.energy_graph_list = {1, 2, 3, 4, 5};
  c.health_graph_list = {0.5};
  c.eaten_food_list = {1, 2, 3, 34, 0};
}

// The named fields of a control as one JSON text, for comparing two controls.
inline std::string dump(const control& c, const std::vector<std::string>& names) {
  std::string json, error;
  EXPECT_TRUE(dump_fields(c, names, json, error)) << error;
  return json;
}

// Every field each record's file keeps, as JSON, for comparing records field for field.
inline std::string global_record(const control& c) { return dump(c, vpet::testing::global_save_fields); }
inline std::string monster_record(const control& c) { return dump(c, vpet::testing::monster_save_fields); }

// A player some way into the game with a monster in slot 0, saved as a
// running game saves: once with record `variant` 1 into the plain twins
// and, with `twice`, again with variant 2 into the second twins.
inline void save_player(SaveGame& g, bool twice = true) {
  LogCapture quiet;
  control& c = g.start();
  for (double variant = 1; variant <= (twice ? 2 : 1); ++variant) {
    set_global_record(c, variant);
    c.monster_file_id = {40, -1, -1, -1, -1, -1, -1};
    c.last_mon_file_id = 0;
    set_monster_record(c, variant);
    save_monster_file(c, g.w(), 0);
    save_golbal_file(c, g.w());
  }
}

// The field a save key stores: "money", entry i of "food_amount[i]", or cell
// [r, j] of "tournament_daily_resault_data[r,j]".
inline double stored_value(control& c, const std::string& key) {
  const std::size_t open = key.find('[');
  if (open == std::string::npos) return *find_field(key)->view(c).number;
  FieldView v = find_field(key.substr(0, open))->view(c);
  const std::string inside = key.substr(open + 1, key.size() - open - 2);
  const std::size_t comma = inside.find(',');
  if (comma == std::string::npos) return v.array[std::stoul(inside)];
  return v.rows[std::stoul(inside.substr(0, comma))][std::stoul(inside.substr(comma + 1))];
}

// The name of a case that stores `raw` under `key`: "UI_theme=0.5" gives
// "UI_theme_0p5", "money=-1" "money_minus1".
inline std::string key_value_case_name(const std::string& key, const std::string& raw) {
  std::string text = key + "_";
  for (char ch : raw) {
    if (ch == '-') text += "minus";
    else if (ch == '.') text += "p";
    else if (ch == '+') text += "plus";
    else text += ch;
  }
  return test::case_name(text);
}

}  // namespace vpet
