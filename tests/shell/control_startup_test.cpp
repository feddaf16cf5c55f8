/*
 * Runs the control object's start-up on a headless rig and checks the state, the step trace and
 * the service calls it leaves behind. StartedGame normally starts at once; a test can hold that
 * back to prepare a service first. To test loading, a test changes the control, saves the global
 * file and calls restart, then reads the control that restart returns. Other tests cover the
 * calendar keys, the device layouts and the table of battle functions, using the instances that
 * start-up made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "lan/battle_hooks.h"
#include "pet/daily.h"
#include "platform/calendar/calendar.h"
#include "state/day_keys.h"
#include "state/menu_states.h"
#include "state/save_files.h"
#include "support/started_game.h"

namespace vpet {
namespace {

TEST(ControlStartup, FirstStartWithoutFilesIsANewGame) {
  StartedGame g;
  control& c = g.c();

  EXPECT_EQ(c.money, 50);
  EXPECT_EQ(c.pixel, 0);
  ASSERT_EQ(c.food_amount.size(), 35u);
  EXPECT_EQ(c.food_amount[0], 20);
  EXPECT_EQ(c.food_amount[1], 5);
  EXPECT_EQ(c.food_amount[2], 5);
  for (std::size_t i = 3; i < c.food_amount.size(); ++i) EXPECT_EQ(c.food_amount[i], 0) << "food " << i;

  // Slot 0 holds file 0, the egg's, and the other six are marked empty with -1.
  const std::array<double, 7> slots{0, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(c.monster_file_id, slots);
  EXPECT_EQ(c.last_mon_file_id, 0);
  // The active monster is the egg of slot 0.
  EXPECT_EQ(c.mon_stat_id, 0);
  EXPECT_EQ(c.mon_file_id, 0);
  EXPECT_EQ(c.mon_stat_gen, 1);

  // The vector is held by reference, so the rows are valid only while the started game is alive.
  struct Unlocks {
    const char* name;
    const std::vector<double>& v;
    std::size_t size;
  };
  for (const Unlocks& u : {Unlocks{"wallpaper_unlocks", c.wallpaper_unlocks, 20},
                           Unlocks{"wallpaper_buyable", c.wallpaper_buyable, 20},
                           Unlocks{"card_back_unlocks", c.card_back_unlocks, 12},
                           Unlocks{"discovered_monsters", c.discovered_monsters, 77}}) {
    SCOPED_TRACE(u.name);
    ASSERT_EQ(u.v.size(), u.size);
    EXPECT_EQ(u.v[0], 1);
    // The first entry is owned from the start, and counting zeros in the rest catches any other
    // value there: 19 of 20 wallpapers, for instance.
    EXPECT_EQ(std::count(u.v.begin() + 1, u.v.end(), 0.0), std::ptrdiff_t(u.size - 1));
  }
  // Unlike the four lists above, foods and cards have no first entry already unlocked.
  EXPECT_EQ(c.food_unlocks, std::vector<double>(35, 0));
  EXPECT_EQ(c.food_unlocks_factor, std::vector<double>(35, 0));
  EXPECT_EQ(c.bullet_collection, std::vector<double>(197, 0));

  for (double f : c.menu_tutorial_complete) EXPECT_EQ(f, 0);
  for (double f : c.dialog_tutorial_complete) EXPECT_EQ(f, 0);
  EXPECT_EQ(c.menu_tutorial_complete.size(), 39u);
  EXPECT_EQ(c.dialog_tutorial_complete.size(), 18u);
  EXPECT_EQ(c.misc_info[0], 0);
  EXPECT_EQ(c.misc_info[1], 0);

  EXPECT_EQ(c.menu_state, menu_title);
  EXPECT_EQ(c.UI_theme, 0);
  EXPECT_EQ(c.dialog_screen, 0);
  EXPECT_TRUE(c.dialog_screen_map.empty());
  EXPECT_TRUE(c.dialog_screen_map2.empty());
  EXPECT_EQ(c.prev_money, 50);
  EXPECT_EQ(c.last_money, 50);
  EXPECT_EQ(c.saved_eaten_food, 30);
  EXPECT_EQ(c.direct_ip, "127.0.0.1");
  EXPECT_EQ(c.max_players, 2);
  EXPECT_EQ(c.game_networking_id, 2405);
  EXPECT_EQ(c.game_networking_profile_version, 6);
  EXPECT_EQ(c.orientation, 0);
  EXPECT_EQ(c.screen_has_rotated, 0);
  EXPECT_EQ(c.card_surface, std::vector<double>(197, -1));
  EXPECT_EQ(c.card_pool.size(), 197u);
}

// These literals must change with the catalogues, and the new game test repeats several of them as
// list sizes, such as 35 foods and 197 cards.
TEST(ControlStartup, CatalogueCountsComeFromTheBuilders) {
  StartedGame g;
  control& c = g.c();
  EXPECT_EQ(c.number_of_wallpapers, 20);
  EXPECT_EQ(c.number_of_card_backs, 12);
  EXPECT_EQ(c.number_of_booster_packs, 2);
  EXPECT_EQ(c.number_of_food, 35);
  EXPECT_EQ(c.number_of_monsters, 77);
  EXPECT_EQ(c.number_of_bullets, 197);
  EXPECT_EQ(c.number_of_bullet_effects, 39);
  EXPECT_EQ(c.bullet.size(), 197u);
  // The static tables were filled before the cards that read them.
  EXPECT_EQ(c.number_of_world_map_layouts, 5);
  EXPECT_EQ(c.element_oposite[1], 2);
}

TEST(ControlStartup, RunsItsStepsInOrder) {
  StartedGame g;
  const std::vector<std::string> expected = {
      "1 init_online",
      "2 seed_fresh",
      "3 no_double_click",
      "4 wallpaper_db",
      "4 init_food_db",
      "4 init_card_backs_db",
      "4 init_booster_pack_db",
      "5 global_defaults",
      "6 competition_defaults",
      "7 make_lists",
      "8 init_monster_db",
      "8 init_static_data",
      "8 discovered_monsters",
      "9 init_bullet_db",
      "9 init_bullet_effect_db",
      "9 init_card_collection_db",
      "9 organise_food_and_cards",
      "10 screen_defaults",
      "11 world_map_defaults",
      "12 setup_2048",
      "13 generate_daily",
      "14 setup_network",
      "14 battle_hooks",
      "15 load_global_file",
      "16 load_monster_file",
      "17 update_world_map_stage",
      "18 sound_gain",
      "19 auto_login",
      "20 counters",
      "21 first_unlocks",
      "22 orientation",
      "23 card_pass",
      "24 set_screen_orientation",
  };
  // The whole list is compared, so a new, missing or moved step fails, including one moved among
  // steps that share a number. The load at step 15 must follow the defaults, or they would wipe
  // what it restored, and must precede steps such as the sound gain that use the loaded values.
  EXPECT_EQ(g.trace, expected);
}

TEST(ControlStartup, DayAndWeekKeysAreTodays) {
  StartedGame g;
  // The rig's clock: Wednesday 2025-01-15 12:00.
  const double now = g.rig.clock().now();
  ASSERT_EQ(date_get_day(now), 15);
  // The key is a plain sum: 15 + 100 + 2025000 gives 2025115. The weekly key puts the week number
  // in place of the day.
  EXPECT_EQ(g.c().tournament_daily_date, 15 + 100 * 1 + 1000 * 2025);
  EXPECT_EQ(g.c().tournament_weekly_date, date_get_week(now) + 100 * 1 + 1000 * 2025);
  // Weeks are counted from the year's first Sunday: the 5th opens week 1 and the 12th week 2,
  // which holds the 15th.
  EXPECT_EQ(date_get_week(now), 2);
}

// The last case shows the sum carrying: for December 2024 the 1200 of the month runs into the
// thousands, so the day key is 2024000 + 1200 + 31 = 2025231 and the week key, with week 52, is
// 2025252. A key is to be compared whole, not split back into digits.
TEST(ControlStartup, DayAndWeekKeysFollowTheCalendar) {
  struct Case {
    int y, mo, d;
    double day_key, week_key;
  };
  // 2025-01-01 is a Wednesday (week 0); 2025-01-05 the year's first Sunday.
  for (const Case& k : {Case{2025, 1, 1, 2025101, 2025100}, Case{2025, 1, 5, 2025105, 2025101},
                        Case{2024, 12, 31, 2025231, 2025252}}) {
    const double dt = date_create_datetime(k.y, k.mo, k.d, 10, 0, 0);
    SCOPED_TRACE(std::to_string(k.y) + "-" + std::to_string(k.mo) + "-" + std::to_string(k.d));
    EXPECT_EQ(get_day_key(dt), k.day_key);
    EXPECT_EQ(get_week_key(dt), k.week_key);
  }
}

TEST(ControlStartup, SetsTheSoundGainToTheEffectsVolume) {
  HeadlessRig rig;
  // The control is created directly here, not through StartedGame, so that the gain can first be
  // set to a value start-up has to replace.
  rig.audio().set_gain(0.25);
  rt::World& w = rig.world();
  control& c = w.create<control>(0, 0, "instances");
  EXPECT_EQ(c.fx_volume_setting, 1);
  EXPECT_EQ(rig.audio().gain(), 1);
}

TEST(ControlStartup, TheTwentyFortyEightBoardIsMadeWithOneTile) {
  StartedGame g;
  const rt::Map& m = g.c().game_2048_map;
  EXPECT_EQ(m.num("width"), 4);
  EXPECT_EQ(m.num("height"), 4);
  EXPECT_EQ(m.num("use_swipe"), 1);
  EXPECT_EQ(m.num("background_sprite"), -1);
  EXPECT_EQ(m.num("tile_size"), 104);
  EXPECT_EQ(m.num("number_of_undos"), 3);
  const rt::Array& grid = m.find("grid_list")->array();
  ASSERT_EQ(grid.size(), 16u);
  // The grid is one flat array of 4 x 4 cells where 0 is an empty cell, so exactly one tile is on
  // the opening board, wherever it was placed.
  EXPECT_EQ(std::count_if(grid.begin(), grid.end(), [](const rt::Value& v) { return v.num() != 0; }), 1);
}

// The start-up card pass: spawn-only cards are never owned; a developer
// build on the desktop owns three of every other card.
TEST(ControlStartup, DeveloperDesktopOwnsThreeOfEveryObtainableCard) {
  struct Case {
    const char* name;
    Profile profile;
    double copies;
  };
  for (const Case& k : {Case{"developer desktop", make_profile(DeviceKind::desktop, true), 3},
                        Case{"desktop", make_profile(DeviceKind::desktop, false), 0},
                        Case{"developer android", make_profile(DeviceKind::android, true), 0},
                        Case{"android", make_profile(DeviceKind::android, false), 0},
                        Case{"ios", make_profile(DeviceKind::ios, false), 0}}) {
    SCOPED_TRACE(k.name);
    StartedGame g({.profile = k.profile});
    control& c = g.c();
    // Cards are matched to their counts by index, so both vectors must have the same length before
    // the loop reads them together.
    ASSERT_EQ(c.card_pool.size(), c.bullet.size());
    int unobtainable = 0;
    // A set keeps the distinct statuses only, so the final check is about which values occurred
    // and not how often.
    std::set<double> statuses;
    for (std::size_t i = 0; i < c.bullet.size(); ++i) {
      if (c.bullet[i].is_unobtainable == 1) {
        ++unobtainable;
        EXPECT_EQ(c.card_pool[i], 0) << "spawn-only card " << i;
        EXPECT_EQ(c.bullet_collection[i], 0) << "spawn-only card " << i;
      } else {
        EXPECT_EQ(c.card_pool[i], k.copies) << "card " << i;
        statuses.insert(c.bullet_collection[i]);
      }
    }
    // With 17 of the 197 cards set aside, 180 remain. If the random statuses are evenly spread,
    // that many draws are practically certain to include 0, 1 and 2, so the exact set below does
    // not depend on a fixed seed.
    EXPECT_EQ(unobtainable, 17);
    if (k.copies == 3) {
      // A random status, a whole number 0..2, for every obtainable card.
      EXPECT_EQ(statuses, (std::set<double>{0, 1, 2}));
    } else {
      EXPECT_EQ(statuses, (std::set<double>{0}));
    }
  }
}

TEST(ControlStartup, LayoutFollowsTheDevice) {
  struct Case {
    const char* name;
    Profile profile;
    Display display;
    double orientation, screen_layout, section2_x, section2_y;
  };
  // The desktop case is given a tall display with orientation 1 on purpose: the expected 0 shows
  // that the desktop does not follow it. Its second section sits 64 further right than on a
  // landscape phone, at 513 instead of 449, and at the same height.
  for (const Case& k : {
           // The desktop keeps orientation 0, a landscape view of 1152 x 576.
           Case{"desktop", make_profile(DeviceKind::desktop, false), Display{576, 1152, 1}, 0, 0, 64 + 449, 171},
           // A phone takes the display's orientation.
           Case{"portrait phone", make_profile(DeviceKind::android, false), Display{1080, 1920, 1}, 1, 1, 3, 619},
           Case{"landscape phone", make_profile(DeviceKind::android, false), Display{1920, 1080, 0}, 0, 0, 449, 171},
       }) {
    SCOPED_TRACE(k.name);
    StartedGame g({.profile = k.profile, .display = k.display});
    EXPECT_EQ(g.c().orientation, k.orientation);
    EXPECT_EQ(g.c().screen_layout, k.screen_layout);
    EXPECT_EQ(g.c().section2_x, k.section2_x);
    EXPECT_EQ(g.c().section2_y, k.section2_y);
    EXPECT_EQ(g.c().screen_has_rotated, 0);
  }
}

TEST(ControlStartup, TakesTheLoginStatusFromTheOnlineService) {
  for (bool signed_in : {false, true}) {
    // Start-up reads the sign-in state while it runs, so the start is held back until the service
    // has been set. The recorded calls are just the initialisation in both cases, since asking for
    // the state neither signs in nor out.
    StartedGame g({.profile = make_profile(DeviceKind::android, false), .start_now = false});
    g.rig.online().signed_in = signed_in;
    g.start();
    EXPECT_EQ(g.c().login_status, signed_in ? 1 : 0);
    EXPECT_EQ(g.c().login_name, "");
    EXPECT_EQ(g.c().login_player_id, "");
    // auto_login is 0 on a new game, so nobody is signed in at start-up.
    EXPECT_EQ(g.rig.online().calls, std::vector<std::string>{"init"});
  }
}

// Only Android signs in again at start-up, and only when the player asked for it.
TEST(ControlStartup, SignsInAgainOnlyOnAndroidWithAutoLogin) {
  struct Case {
    const char* name;
    DeviceKind device;
    double auto_login;
    std::vector<std::string> calls;
  };
  for (const Case& k : {Case{"android, auto", DeviceKind::android, 1, {"init", "logout", "login"}},
                        Case{"android, manual", DeviceKind::android, 0, {"init"}},
                        Case{"ios, auto", DeviceKind::ios, 1, {"init"}},
                        Case{"desktop, auto", DeviceKind::desktop, 1, {"init"}}}) {
    SCOPED_TRACE(k.name);
    StartedGame g({.profile = make_profile(k.device, false)});
    // The flag has to travel through the saved file, because restart builds its state from there.
    // The calls of the first start are then cleared, so the list compared below belongs to the
    // second start alone. On Android with the flag set, the log-out comes before the log-in.
    g.c().auto_login = k.auto_login;
    save_golbal_file(g.c(), g.world());
    g.rig.online().calls.clear();
    control& c = g.restart();
    EXPECT_EQ(c.auto_login, k.auto_login);
    EXPECT_EQ(g.rig.online().calls, k.calls);
  }
}

// The steps after the global load have the last word over what it restored;
// the network set-up before it leaves a stored address in place.
TEST(ControlStartup, StepsAfterTheLoadOverrideTheLoadedRecord) {
  StartedGame g;
  control& saved = g.c();
  saved.money = 1234;
  saved.fx_volume_setting = 0.25;
  saved.direct_ip = "10.1.2.3";
  // These first entries are zeroed so that the file says locked. Finding 1 in them after the
  // restart proves that the first unlocks step ran after the load, while wallpaper 3 shows that an
  // unlock from the file survives it.
  saved.wallpaper_unlocks[0] = 0;
  saved.wallpaper_buyable[0] = 0;
  saved.card_back_unlocks[0] = 0;
  saved.wallpaper_unlocks[3] = 1;
  save_golbal_file(saved, g.world());
  // The gain is moved away from the saved volume, so the 0.25 found after the restart can only
  // have been set by that start-up.
  g.rig.audio().set_gain(1);

  // From here the new control is read; its previous and last money must follow the loaded 1234,
  // not the new game's 50.
  control& c = g.restart();
  EXPECT_EQ(c.money, 1234);
  EXPECT_EQ(c.prev_money, 1234);
  EXPECT_EQ(c.last_money, 1234);
  EXPECT_EQ(c.fx_volume_setting, 0.25);
  EXPECT_EQ(g.rig.audio().gain(), 0.25);
  EXPECT_EQ(c.direct_ip, "10.1.2.3");
  EXPECT_EQ(c.wallpaper_unlocks[0], 1);
  EXPECT_EQ(c.wallpaper_buyable[0], 1);
  EXPECT_EQ(c.card_back_unlocks[0], 1);
  EXPECT_EQ(c.wallpaper_unlocks[3], 1);
  EXPECT_EQ(c.pvp_score, (std::array<double, 2>{0, 0}));
  EXPECT_EQ(c.saved_eaten_food, 30);
}

TEST(ControlStartup, TwoGamesInOneProcessAreIndependent) {
  // Both games are alive together and only the first is changed, so state shared through a global
  // or a static would show up in the second.
  StartedGame a, b;
  a.c().money = 999;
  a.c().food_id_list.push_back(3);
  EXPECT_EQ(b.c().money, 50);
  EXPECT_TRUE(b.c().food_id_list.empty());
}

TEST(ControlStartup, ControlIsTheFirstInstanceAndStepsWithoutEffect) {
  StartedGame g;
  // Instance ids begin at 1, which leaves 0 free to mean no instance, as the peer lookup does in
  // the battle table test.
  EXPECT_EQ(g.c().id(), 1);
  const double money = g.c().money;
  g.rig.run_frames(3);
  EXPECT_EQ(g.c().money, money);
  EXPECT_TRUE(g.world().exists(g.c().id()));
}

// The LAN code reaches the battle's objects only through this table.
TEST(ControlStartup, FillsTheTableThroughWhichLanPlayReachesTheBattle) {
  StartedGame g;
  control& c = g.c();
  const BattleHooks* h = c.battle_hooks;
  ASSERT_NE(h, nullptr);
  // The eight entries are checked before any is used, since calling through a null function
  // pointer would crash the test instead of failing it.
  ASSERT_TRUE(h->make_local_player && h->make_peer_player && h->remove_peer_player && h->local_player &&
              h->peer_player && h->count_players && h->make_master_copy && h->clear_unlinked_battle);
  EXPECT_EQ(h->count_players(g.w()), 0);
  // The make functions return instance ids, and the lookups must then find those same ids from the
  // world alone.
  const std::int64_t own = h->make_local_player(c, g.w());
  const std::int64_t peer = h->make_peer_player(c, g.w());
  EXPECT_EQ(h->local_player(g.w()), own);
  EXPECT_EQ(h->peer_player(g.w()), peer);
  EXPECT_EQ(h->count_players(g.w()), 2);
  MasterSetup setup;
  setup.match_type = 5;
  const std::int64_t master = h->make_master_copy(c, g.w(), setup);
  // The control keeps the id of the new controller as a double, so the integer id is converted for
  // the comparison.
  EXPECT_EQ(c.battle_controller, double(master));
  // The clean-up removes the master controller but leaves both players, so the removal that
  // follows takes the count from 2 to 1.
  h->clear_unlinked_battle(g.w());
  EXPECT_FALSE(g.w().exists(master));
  h->remove_peer_player(g.w(), peer);
  EXPECT_EQ(h->count_players(g.w()), 1);
  // With the peer gone the lookup gives 0 and not the old id; the one player still counted is the
  // local one.
  EXPECT_EQ(h->peer_player(g.w()), 0);
}

}  // namespace
}  // namespace vpet
