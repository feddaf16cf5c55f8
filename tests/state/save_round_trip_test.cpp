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

void fill(control& c, const char* name, const std::function<double(std::size_t)>& value) {
  FieldView v = find_field(name)->view(c);
  ASSERT_EQ(v.kind, FieldKind::array) << name;
  for (std::size_t i = 0; i < v.array.size(); ++i) v.array[i] = value(i);
}

void fill_matrix(control& c, const char* name, const std::function<double(std::size_t, std::size_t)>& value) {
  FieldView v = find_field(name)->view(c);
  ASSERT_EQ(v.kind, FieldKind::matrix) << name;
  for (std::size_t r = 0; r < v.rows.size(); ++r)
    for (std::size_t j = 0; j < v.rows[r].size(); ++j) v.rows[r][j] = value(r, j);
}

const std::vector<std::string>& global_fields = vpet::testing::global_save_fields;

// Every field of the player's record away from its start value, within what a load accepts.
void set_global_record(control& c) {
  c.direct_ip = "10.0.0.7 [lan]\n=host\"";
  c.money = 12345.678;
  c.pixel = 987.5;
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
  fill(c, "statistics_global", [](std::size_t i) { return 10.5 * double(i) + 0.25; });
}

TEST(SaveFiles, GlobalRecordComesBackExactly) {
  SaveGame g;
  control& c = g.start();
  // The day block and the week block come back only on the day and week they were saved.
  ASSERT_EQ(c.tournament_daily_date, get_day_key(g.w().clock.now()));
  set_global_record(c);
  // The active slot's monster, so the slot it lists is what the next start finds.
  c.mon_stat_id = 12;
  save_monster_file(c, g.w(), 4);
  const std::string before = dump(c, global_fields);
  save_golbal_file(c, g.w());

  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(dump(fresh, global_fields), before);
  EXPECT_EQ(log.count("save:"), 0) << "the loader finds every key the saver wrote";
  EXPECT_EQ(fresh.dialog_screen, 0) << "no slot scan message for slots recorded as hatched";
}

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

std::vector<double> obtainable_cards(const control& c) {
  std::vector<double> ids;
  for (std::size_t i = 0; i < c.bullet.size(); ++i)
    if (c.bullet[i].is_unobtainable != 1) ids.push_back(double(i));
  return ids;
}

void set_monster_record(control& c) {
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
  c.mon_stat_xp = 1234.5;
  c.mon_stat_atk = 21.5;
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
    c.card_pool_xp[i] = 1.5 * double(i);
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
  const std::string before = dump(c, monster_fields);

  LogCapture log;
  control& fresh = g.restart();
  EXPECT_EQ(dump(fresh, monster_fields), before);
  EXPECT_EQ(log.count("save:"), 0) << "the loader finds every key the saver wrote";
  EXPECT_EQ(fresh.monster_file_id[5], 40) << "the slot follows the species loaded";
  EXPECT_EQ(fresh.food_y_list, (rt::List{0, 0})) << "loaded food lies on the floor";
}

TEST(SaveFiles, LoadingAnotherSlotKeepsNothingOfThePreviousMonster) {
  SaveGame g;
  control& c = g.start();
  c.monster_file_id[1] = 0;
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
  EXPECT_EQ(c.card_pool, std::vector<double>(c.card_pool.size(), 0));
  EXPECT_EQ(c.mon_file_id, 1);
  EXPECT_EQ(c.monster_file_id[1], 0);
}

}  // namespace
}  // namespace vpet
