/*
 * Checks what `reset_enviroment` does to a started game: which control fields take a default,
 * which stay as they were, and which drawings and instances are freed. The main test fills the
 * fields of `field_table()` with a marker, resets, and compares each field's JSON dump with a
 * written-out default or with its own dump from before. The remaining tests cover list identity,
 * the menu state, the running training game, cached surfaces and the make-up of `mon_UID`. Where a
 * result depends on the clock or a random draw, the test fixes it before the reset.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "platform/calendar/calendar.h"
#include "state/field_registry.h"
#include "state/menu_states.h"
#include "state/monster_defaults.h"
#include "support/started_game.h"

namespace vpet {
namespace {

// Returns the bare JSON value of one field by cutting the wrapper off its dump. The wrapper is two
// characters before the name, two after it and the closing brace: `{"money":100}` has 13
// characters, so the cut starts at 5 + 4 = 9 and takes 13 - 5 - 5 = 3, giving 100. A failed dump
// fails the test and yields an empty text.
std::string json_of(const control& c, const std::string& name) {
  std::string out, err;
  if (!dump_fields(c, {name}, out, err)) {
    ADD_FAILURE() << err;
    return "";
  }
  // {"name":VALUE}
  return out.substr(name.size() + 4, out.size() - name.size() - 5);
}

// Builds a JSON array of `n` copies of `v`, with a comma before each copy but the first: "-1" and
// 3 give [-1,-1,-1]. `v` is pasted in as it is, so a nested call makes a matrix, as for `deck`
// below.
std::string repeat_json(const std::string& v, int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + v;
  return s + "]";
}

// Gives every field a value no default has (the catalogue counts excepted,
// which the reset reads).
void scramble(control& c, double marker) {
  // The table is walked instead of a list of names, so a field added to it is scrambled too, and
  // the main test then demands that it is either given a default or kept.
  for (const FieldEntry& e : field_table()) {
    if (e.name.starts_with("number_of_")) continue;
    FieldView v = e.view(c);
    switch (v.kind) {
      case FieldKind::number: *v.number = marker; break;
      case FieldKind::text: *v.text = "scrambled"; break;
      case FieldKind::array: std::fill(v.array.begin(), v.array.end(), marker); break;
      case FieldKind::list: v.list->assign({marker, marker}); break;
      case FieldKind::texts: v.texts->assign({"10.0.0.9"}); break;
      case FieldKind::matrix:
        for (auto row : v.rows) std::fill(row.begin(), row.end(), marker);
        break;
      case FieldKind::map: v.map->set("scrambled", marker); break;
      case FieldKind::grid: v.grid->fill(marker); break;
      case FieldKind::bytes: std::fill(v.bytes->begin(), v.bytes->end(), std::uint8_t(77)); break;
    }
  }
}

// The defaults of a reset, written out as their dump.
std::map<std::string, std::string> expected_defaults(const control& c) {
  const std::string cards0 = repeat_json("0", 197);
  std::map<std::string, std::string> d = {
      {"mon_stat_id", "0"}, {"mon_stat_gen", "1"}, {"mon_stat_xp", "0"}, {"mon_stat_hunger", "0"},
      {"mon_stat_energy", "0"}, {"mon_stat_health", "0"}, {"mon_stat_happiness", "0"}, {"mon_stat_atk", "1"},
      {"mon_stat_def", "1"}, {"mon_stat_spd", "1"}, {"mon_stat_base_atk", "0"}, {"mon_stat_base_def", "0"},
      {"mon_stat_base_spd", "0"}, {"mon_stat_base_hp", "0"}, {"mon_stat_gen_atk", "0"}, {"mon_stat_gen_def", "0"},
      {"mon_stat_gen_spd", "0"}, {"mon_stat_gen_hp", "0"}, {"mon_ele", "[0,0,0,0,0,0]"}, {"mon_pos", "0.5"},
      {"mon_direction", "1"}, {"mon_state", "0"}, {"mon_age_last_evo", "0"}, {"mon_file_id", "0"},
      {"mon_wallpaper", "0"}, {"mon_name_custom", "\"\""}, {"mon_training_stage", "[0,0,0]"},
      {"mon_evo_path", "[-1,-1,-1,-1,-1,-1,-1,-1,-1]"}, {"tournament_medals", "[0,0,0,0]"},
      {"mon_gift_state", "0"}, {"mon_negative_time_warnings", "0"}, {"stat_change_tick_counter", "0"},
      {"statistics_monster", "[0,0,0,0,0,0,0]"}, {"card_pool", cards0}, {"card_pool_xp", cards0},
      {"card_pool_new", cards0}, {"deck", repeat_json(repeat_json("-1", 16), 3)}, {"mon_deck_card_back", "[0,0,0]"},
      {"mon_deck_unlocks", "0"}, {"mon_sel_deck", "0"},
      // The lists.
      {"poop_pos_list", "[]"}, {"poop_id_list", "[]"}, {"food_id_list", "[]"}, {"food_pos_list", "[]"},
      {"food_date_list", "[]"}, {"food_bites_list", "[]"}, {"hunger_graph_list", "[]"},
      {"energy_graph_list", "[]"}, {"health_graph_list", "[]"}, {"eaten_food_list", "[]"}, {"food_y_list", "[]"},
      // Derived and working values.
      {"mon_stat_hunger_last", "-1"}, {"mon_stat_energy_last", "-1"}, {"mon_stat_health_last", "-1"},
      {"mon_stat_happiness_last", "-1"}, {"mon_max_hunger", "1"}, {"mon_max_energy", "1"},
      {"mon_max_health", "1"}, {"mon_type", "0"}, {"mon_class1", "0"}, {"mon_class2", "0"}, {"mon_nature", "0"},
      {"mon_evo", "0"}, {"mon_level", "0"}, {"mon_rank", "0"}, {"mon_xp_last_evo", "0"}, {"mon_xp_next_evo", "0"},
      {"mon_current_xp_evo_progression", "0"}, {"mon_age", "0"}, {"mon_age_next_evo", "0"},
      {"mon_current_age_evo_progression", "0"}, {"mon_health_regen_speed", "1"},
      {"mon_energy_regen_speed", "1"}, {"mon_hunger_degrade_speed", "1"}, {"mon_atk", "0"}, {"mon_def", "0"},
      {"mon_spd", "0"}, {"mon_medal_effects", "[0,0,0,0,0,0,0]"}, {"mon_fav_food", "-1"},
      {"crave_fav_food_counter", "0"},
      // The scene.
      {"mon_sprite", rt::num_to_string(c.mon.at(0).sprite)}, {"mon_index", "0"}, {"mon_dx", "0"},
      {"mon_dy", "170"}, {"mon_scale", "5"}, {"mon_target_pos", "0.5"}, {"mon_index_plus", "0"},
      {"mon_animation_state", "0"}, {"mon_animation_sub_state", "0"}, {"mon_animation_counter", "0"},
      {"mon_animation_effect", "0"}, {"mon_rotation", "0"}, {"mon_x_offset", "0"}, {"mon_y_offset", "0"},
      {"sweep_pos", "0"}, {"animation_timestep1", "0"}, {"animation_timestep1_counter", "0"},
      {"walk_animation_counter", "0"}, {"walk_animation_speed", "0"}, {"walk_change_cooldown", "0"},
      {"tap_monster", "0"}, {"tap_monster_last", "0"}, {"button_glow_counter", "0"}, {"device_rgb", "0"},
      {"screen_has_rotated", "0"}, {"boIsingame", "0"}, {"current_minigame", "-1"},
      {"redraw_section1_surf", "1"},
      // The caches that showed the old monster.
      {"section1_surf", "-1"}, {"card_detail_surf", "-1"}, {"card_surface", repeat_json("-1", 197)},
  };
  return d;
}

// Fields the reset sets to the current time; their expected value depends on the clock, so they
// cannot stand in the table above.
const std::set<std::string> dates = {"mon_date_birth", "mon_date_hatch", "mon_date_last_active",
                                     "last_daily_reward_date"};

TEST(MonsterDefaults, ResetGivesEveryDefaultAndTouchesNothingElse) {
  StartedGame g;
  control& c = g.c();
  // Built before the scramble, since the expected `mon_sprite` is read from the live game and not
  // written out.
  const auto defaults = expected_defaults(c);
  scramble(c, 777.25);
  // Has to follow the scramble, so that a real menu state and not the marker reaches the reset and
  // the dump taken next.
  c.menu_state = menu_training;  // below the full-screen states: kept

  std::map<std::string, std::string> before;
  // Taken after the scramble: a kept field is compared with its marker, so clearing it by mistake
  // shows even if it had started out at its default.
  for (const FieldEntry& e : field_table()) before[std::string(e.name)] = json_of(c, std::string(e.name));

  const double now = date_create_datetime(2025, 6, 30, 21, 4, 9);
  g.rig.clock().set(now);
  g.rig.clock().set_utc_offset(-12600);  // Newfoundland's winter time
  reset_enviroment(c, g.world());

  for (const auto& [name, value] : defaults) EXPECT_EQ(json_of(c, name), value) << name;
  for (const std::string& d : dates) EXPECT_EQ(json_of(c, d), rt::num_to_string(now)) << d;
  EXPECT_EQ(c.mon_date_last_active_utc_offset, -12600) << "the monster is active now, in this time zone";

  // The other half of the check: a field without an expected default must come out as it went in.
  // `mon_UID` and the time zone offset change too, but the offset is checked just above and the
  // identifier, made from the clock and a random draw, in tests of its own.
  for (const FieldEntry& e : field_table()) {
    const std::string name(e.name);
    if (defaults.count(name) || dates.count(name) || name == "mon_UID" || name == "mon_date_last_active_utc_offset")
      continue;
    EXPECT_EQ(json_of(c, name), before[name]) << name << " is not the monster's and must be kept";
  }
  EXPECT_EQ(c.menu_state, menu_training);
  // The game-wide record, spot-checked by name.
  EXPECT_EQ(c.money, 777.25);
  EXPECT_EQ(c.monster_file_id[3], 777.25);
  EXPECT_EQ(c.statistics_global[0], 777.25);
  EXPECT_EQ(c.saved_eaten_food, 777.25);
}

TEST(MonsterDefaults, ResetKeepsTheSameListObjects) {
  StartedGame g;
  control& c = g.c();
  std::vector<rt::List*> lists = {&c.poop_pos_list, &c.poop_id_list, &c.food_id_list, &c.food_pos_list,
                                  &c.food_date_list, &c.food_bites_list, &c.hunger_graph_list,
                                  &c.energy_graph_list, &c.health_graph_list, &c.eaten_food_list, &c.food_y_list};
  for (rt::List* l : lists) l->assign({1, 2, 3});
  // Another part of the game holds a list by reference across the reset.
  rt::List& held = c.food_id_list;
  reset_enviroment(c, g.world());
  std::vector<rt::List*> after = {&c.poop_pos_list, &c.poop_id_list, &c.food_id_list, &c.food_pos_list,
                                  &c.food_date_list, &c.food_bites_list, &c.hunger_graph_list,
                                  &c.energy_graph_list, &c.health_graph_list, &c.eaten_food_list, &c.food_y_list};
  EXPECT_EQ(lists, after);
  for (rt::List* l : after) EXPECT_TRUE(l->empty());
  // Writing through the old reference has to show up in the field. Code that holds a list across
  // the reset would otherwise go on working with one the game no longer uses.
  held.push_back(9);
  EXPECT_EQ(c.food_id_list, rt::List{9});
}

TEST(MonsterDefaults, OnlyFullScreenStatesReturnToTheTitle) {
  struct Case {
    double before, after;
  };
  for (const Case& k : {Case{menu_tournament_view, menu_title}, Case{menu_training_atk, menu_title},
                        Case{menu_battle_running, menu_title}, Case{menu_card_collection, menu_title},
                        Case{menu_world_map, menu_world_map}, Case{29, 29}, Case{menu_info, menu_info},
                        Case{menu_title, menu_title}}) {
    StartedGame g;
    g.c().menu_state = k.before;
    reset_enviroment(g.c(), g.world());
    EXPECT_EQ(g.c().menu_state, k.after) << "from " << k.before;
  }
}

// A training game's level: the reset knows it only by `current_minigame`.
struct TrainingLevel : rt::Object {};

TEST(MonsterDefaults, ResetEndsTheRunningTrainingGame) {
  StartedGame g;
  rt::World& w = g.world();
  // Two levels of the same type, so a reset that removed by type and not by id would take `other`
  // along and fail.
  TrainingLevel& game = w.create<TrainingLevel>(0, 0, "instances");
  TrainingLevel& other = w.create<TrainingLevel>(0, 0, "instances");
  g.c().current_minigame = double(game.id());
  g.c().menu_state = menu_training_def;
  reset_enviroment(g.c(), w);
  EXPECT_FALSE(w.exists(game.id()));
  EXPECT_TRUE(w.exists(other.id())) << "only the running game is removed";
  EXPECT_EQ(g.c().current_minigame, -1);
  EXPECT_EQ(g.c().menu_state, menu_title);
  EXPECT_TRUE(w.exists(g.c().id()));
}

// A running-game field that names no live instance removes nothing.
TEST(MonsterDefaults, ResetWithNoRunningGameRemovesNothing) {
  // -1 is what the reset itself leaves for no game; the others are zero, a fraction, a number far
  // beyond any integer id, NaN, and a whole number with no live instance behind it. Converting
  // 1e300 or NaN to an integer is undefined in C++, so such values have to be turned away before a
  // conversion.
  for (double id : {-1.0, 0.0, 2.5, 1e300, std::nan(""), 99.0}) {
    StartedGame g;
    rt::World& w = g.world();
    TrainingLevel& bystander = w.create<TrainingLevel>(0, 0, "instances");
    const std::size_t live = w.live_count();
    g.c().current_minigame = id;
    reset_enviroment(g.c(), w);
    EXPECT_TRUE(w.exists(bystander.id())) << id;
    EXPECT_EQ(w.live_count(), live) << id;
    EXPECT_EQ(g.c().current_minigame, -1) << id;
  }
}

TEST(MonsterDefaults, ResetFreesTheMonstersCachedDrawings) {
  StartedGame g;
  rt::World& w = g.world();
  control& c = g.c();
  c.section1_surf = w.gfx.surface_create(16, 16);
  c.card_detail_surf = w.gfx.surface_create(16, 16);
  c.card_surface[4] = w.gfx.surface_create(16, 16);
  c.dialog_surface = w.gfx.surface_create(16, 16);
  // The ids are copied out because the reset overwrites the fields with -1, after which the
  // surfaces could not be looked up through them.
  const int s1 = int(c.section1_surf), detail = int(c.card_detail_surf), card = int(c.card_surface[4]);
  // Without this, surfaces that were never made would pass the checks below as freed.
  ASSERT_TRUE(w.gfx.surface_exists(s1) && w.gfx.surface_exists(detail) && w.gfx.surface_exists(card));
  c.redraw_section1_surf = 0;

  reset_enviroment(c, w);

  EXPECT_FALSE(w.gfx.surface_exists(s1));
  EXPECT_FALSE(w.gfx.surface_exists(detail));
  EXPECT_FALSE(w.gfx.surface_exists(card));
  EXPECT_EQ(c.section1_surf, -1);
  EXPECT_EQ(c.card_detail_surf, -1);
  EXPECT_EQ(c.card_surface[4], -1);
  EXPECT_EQ(c.redraw_section1_surf, 1);
  // The dialog's backdrop does not show the monster.
  EXPECT_TRUE(w.gfx.surface_exists(int(c.dialog_surface)));
}

// The identifier is hour of the year x 100000 + second x 1000 + a random part of 0 to 999. The
// last two reach at most 59999 together, so they never spill into the hour. The first case gives
// 145400000 + 37000 + 123 = 145437123, with no share for the minute; the last gives 875959999, the
// highest of a 365-day year.
TEST(MonsterDefaults, IdentifierIsHourOfYearSecondAndARandomPart) {
  struct Case {
    int mo, d, h, mi, s;
    std::uint64_t part;
    double uid;
  };
  // 2025-03-02 is day 61: hour of the year 24 x 60 + 14.
  for (const Case& k : {Case{3, 2, 14, 5, 37, 123, 1454.0 * 100000 + 37000 + 123}, Case{1, 1, 0, 0, 0, 0, 0},
                        Case{12, 31, 23, 59, 59, 999, 8759.0 * 100000 + 59000 + 999}}) {
    StartedGame g;
    g.rig.clock().set(date_create_datetime(2025, k.mo, k.d, k.h, k.mi, k.s));
    g.world().rng.script({rt::Random::raw_for_irandom(k.part, 999)});
    reset_enviroment(g.c(), g.world());
    EXPECT_EQ(g.c().mon_UID, k.uid);
    EXPECT_LT(g.c().mon_UID, 1e9);  // at most nine digits
  }
}

TEST(MonsterDefaults, TwoResetsInOneSecondDifferOnlyByTheRandomPart) {
  StartedGame g;
  g.rig.clock().set(date_create_datetime(2025, 5, 5, 5, 5, 5));
  g.world().rng.script({rt::Random::raw_for_irandom(5, 999)});
  reset_enviroment(g.c(), g.world());
  const double first = g.c().mon_UID;
  // The first reset used up its scripted draw, so the second needs its own. With the clock
  // standing still, hour and second cancel out and 700 - 5 = 695 remains.
  g.world().rng.script({rt::Random::raw_for_irandom(700, 999)});
  reset_enviroment(g.c(), g.world());
  EXPECT_EQ(g.c().mon_UID - first, 695);
}

TEST(MonsterDefaults, ResetDrawsTheIdentifierFromAFreshSeed) {
  StartedGame g;
  rt::World& w = g.world();
  // Fixes the seed a reseed will pick. The five draws after it move the generator on, so a reset
  // that skipped the reseed would hardly match.
  w.rng.pin_fresh_seed(99);
  for (int i = 0; i < 5; ++i) w.rng.next();
  reset_enviroment(g.c(), w);
  const double uid = g.c().mon_UID;
  rt::Random expected;
  expected.seed(99);
  // The hour and second terms are multiples of 1000, so the remainder is the random part alone. It
  // must equal the first draw after seeding: the reset has to reseed and take no other draw before
  // this one.
  EXPECT_EQ(std::fmod(uid, 1000), expected.irandom(999));
}

}  // namespace
}  // namespace vpet
