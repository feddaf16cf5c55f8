/*
 * Brings a GameState from nothing to ready for the main loop through one short-lived Startup
 * object. The early steps build the catalogues, whose returned counts size the per-item arrays
 * that follow. Defaults are then written over whole groups of fields, and only after that are the
 * two save files loaded, so that saved values replace defaults. The last steps work on the loaded
 * state: they apply settings, copy counters, grant what is always owned and lay out the screen.
 */
#include "shell/startup.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "art/sheet_ids.h"
#include "battle/battle_sync.h"
#include "battle/lan_objects.h"
#include "lan/battle_hooks.h"
#include "lan/network_setup.h"
#include "pet/daily.h"
#include "pet/world_map.h"
#include "platform/runtime/world.h"
#include "shell/layout.h"
#include "state/game_state.h"
#include "state/save_files.h"
#include "training/game_2048_setup.h"

namespace vpet {

namespace {

// Turns a count kept as a double into an array size. Zero, negative values and NaN all give 0,
// since none passes n > 0, and a fraction is cut off: 3.9 gives 3.
std::size_t count_of(double n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

// The battle's objects as the LAN code reaches them.
constexpr BattleHooks battle_hooks_table{
    .make_local_player = &make_local_player,
    .make_peer_player = &make_peer_player,
    .remove_peer_player = &remove_peer_player,
    .remove_local_player = &remove_local_player,
    .local_player = &local_player_id,
    .peer_player = &peer_player_id,
    .count_players = &count_lan_players,
    .make_master_copy = &make_master_copy,
    .make_bullet_copy = &make_bullet_copy,
    .clear_unlinked_battle = &clear_unlinked_battle,
    .sync_object = &sync_object_hook,
    .event_not_sent = &lan_event_not_sent,
    .apply_received = &apply_received,
};

// Holds references to the caller's state and world and owns neither, so it must not outlive the
// call that made it.
class Startup {
 public:
  Startup(GameState& gs, rt::World& w, std::vector<std::string>* trace, double start_orientation)
      : c_(gs), w_(w), trace_(trace), start_orientation_(start_orientation) {}

  // The order carries dependencies: 4 before 5 and 9 before 10 for the array sizes, 2 before 12
  // for the random numbers, 5 to 13 before the loads in 15 and 16, and 22 before 24 for the
  // layout. A new default belongs before step 15, or it would overwrite what was loaded.
  void run() {
    init_online();         // 1
    seed();                // 2
    pointer();             // 3
    simple_catalogues();   // 4
    global_defaults();     // 5
    competition_defaults();  // 6
    make_lists();          // 7
    monsters_and_tables(); // 8
    cards();               // 9
    screen_defaults();     // 10
    world_map();           // 11
    game_2048();           // 12
    daily();               // 13
    network();             // 14
    load_global();         // 15
    load_monster();        // 16
    world_map_stage();     // 17
    sound_gain();          // 18
    auto_login();          // 19
    counters();            // 20
    first_unlocks();       // 21
    orientation();         // 22
    card_pass();           // 23
    layout();              // 24
  }

 private:
  // Each step calls this before its work, so the trace names a builder that has begun, not one
  // that has finished. A step with several builders repeats its number, as in "4 wallpaper_db" and
  // "4 init_food_db". Without a trace it does nothing.
  void mark(int step, const char* name) {
    if (trace_) trace_->push_back(std::to_string(step) + " " + name);
  }

  void init_online() {
    mark(1, "init_online");
    w_.online.init();
  }

  void seed() {
    mark(2, "seed_fresh");
    w_.rng.seed_fresh();
  }

  // The runtime emulates no double clicks; there is nothing to switch off.
  void pointer() { mark(3, "no_double_click"); }

  // The four counts stored here must be in place before step 5, which sizes the unlock and amount
  // arrays by them.
  void simple_catalogues() {
    mark(4, "wallpaper_db");
    c_.number_of_wallpapers = wallpaper_db(c_);
    mark(4, "init_food_db");
    c_.number_of_food = init_food_db(c_);
    mark(4, "init_card_backs_db");
    c_.number_of_card_backs = init_card_backs_db(c_);
    mark(4, "init_booster_pack_db");
    c_.number_of_booster_packs = init_booster_pack_db(c_);
  }

  void global_defaults() {
    mark(5, "global_defaults");
    // Assigning through the base reference resets just that group of fields and leaves the rest of
    // the state, including the catalogues from step 4, as it was.
    static_cast<VersionFields&>(c_) = VersionFields{};
    c_.money = 50;
    c_.pixel = 0;
    static_cast<SettingsFields&>(c_) = SettingsFields{};
    c_.last_mon_file_id = 0;
    static_cast<TimeKeepingFields&>(c_) = TimeKeepingFields{};
    // assign sets the length and clears old contents in one go, so index i of each array matches
    // entry i of its catalogue.
    c_.wallpaper_unlocks.assign(count_of(c_.number_of_wallpapers), 0);
    c_.wallpaper_buyable.assign(count_of(c_.number_of_wallpapers), 0);
    c_.card_back_unlocks.assign(count_of(c_.number_of_card_backs), 0);
    c_.food_unlocks.assign(count_of(c_.number_of_food), 0);
    c_.food_unlocks_factor.assign(count_of(c_.number_of_food), 0);
    c_.auto_login = 0;
    // Takes this one default from a temporary, so the other slot fields are not reset here.
    c_.monster_file_id = SlotFields{}.monster_file_id;
    c_.food_amount.assign(count_of(c_.number_of_food), 0);
  }

  void competition_defaults() {
    mark(6, "competition_defaults");
    c_.title_match_daily_state.fill(0);
    c_.title_match_weekly_state.fill(0);
    c_.tournament_daily_state.fill(0);
    c_.tournament_daily_stage.fill(0);
    c_.tournament_daily_position.fill(0);
    for (auto& row : c_.tournament_daily_resault_data) row.fill(0);
    c_.tournament_weekly_state.fill(0);
    c_.tournament_weekly_stage.fill(0);
    c_.tournament_weekly_position.fill(0);
    for (auto& row : c_.tournament_weekly_resault_data) row.fill(0);
    c_.tournament_daily_date = 0;
    c_.tournament_weekly_date = 0;
    c_.menu_tutorial_complete.fill(0);
    c_.dialog_tutorial_complete.fill(0);
    c_.misc_info.fill(0);
    c_.game_2048_daily_goal_complete = 0;
    c_.game_2048_highscore = 0;
    c_.screen_layout = 0;
    // Relies on step 1 having initialised the online service that is asked here.
    c_.login_status = w_.online.is_signed_in() ? 1 : 0;
    c_.login_name = "";
    c_.login_player_id = "";
  }

  // These live for the whole run; loading or resetting a monster only clears them.
  void make_lists() {
    mark(7, "make_lists");
    for (rt::List* l : {&c_.evo_tree_prob_list, &c_.evo_tree_id_list, &c_.item_drop_type_list,
                        &c_.item_drop_id_list, &c_.item_drop_rarity_list, &c_.new_food_list})
      l->clear();
    c_.battles_map.clear();
    for (rt::List* l : {&c_.poop_pos_list, &c_.poop_id_list, &c_.food_pos_list, &c_.food_id_list,
                        &c_.food_date_list, &c_.food_bites_list, &c_.hunger_graph_list, &c_.energy_graph_list,
                        &c_.health_graph_list, &c_.eaten_food_list, &c_.food_y_list})
      l->clear();
  }

  void monsters_and_tables() {
    mark(8, "init_monster_db");
    c_.number_of_monsters = init_monster_db(c_);
    mark(8, "init_static_data");
    init_static_data(c_);
    mark(8, "discovered_monsters");
    // Sized by the monster count just returned; the check below keeps an empty catalogue from
    // being indexed.
    c_.discovered_monsters.assign(count_of(c_.number_of_monsters), 0);
    if (!c_.discovered_monsters.empty()) c_.discovered_monsters[0] = 1;  // the egg
  }

  void cards() {
    mark(9, "init_bullet_db");
    c_.number_of_bullets = init_bullet_db(c_, c_);
    mark(9, "init_bullet_effect_db");
    c_.number_of_bullet_effects = init_bullet_effect_db(c_);
    mark(9, "init_card_collection_db");
    init_card_collection_db(c_);
    mark(9, "organise_food_and_cards");
    // Comes after the food catalogue of step 4 and the card tables above, so both are filled when
    // it runs.
    organise_food_and_cards(c_);
    c_.bullet_collection.assign(count_of(c_.number_of_bullets), 0);
    c_.statistics_global.fill(0);
  }

  void screen_defaults() {
    mark(10, "screen_defaults");
    // The screen's lists made in step 7 keep their objects through the assignment.
    static_cast<ScreenStateFields&>(c_) = ScreenStateFields{};
    static_cast<RoutingFields&>(c_) = RoutingFields{};
    static_cast<MainLoopFields&>(c_) = MainLoopFields{};
    static_cast<FrameFields&>(c_) = FrameFields{};
    static_cast<ScrollFields&>(c_) = ScrollFields{};
    static_cast<LayoutFields&>(c_) = LayoutFields{};
    static_cast<UiFields&>(c_) = UiFields{};
    static_cast<HomeFields&>(c_) = HomeFields{};
    static_cast<DialogsFields&>(c_) = DialogsFields{};
    static_cast<DialogRequestFields&>(c_) = DialogRequestFields{};
    static_cast<ItemDropFields&>(c_) = ItemDropFields{};
    // Needs the bullet count from step 9, one entry per card.
    c_.card_surface.assign(count_of(c_.number_of_bullets), -1);
    c_.game_2048_undo = 0;
    c_.game_2048_undo_count = 3;
    c_.batsim_stage = 0;
    c_.batsim_step = 0;
    c_.batsim_complete = 0;
  }

  void world_map() {
    mark(11, "world_map_defaults");
    static_cast<WorldMapFields&>(c_) = WorldMapFields{};
  }

  // Draws from the generator seeded in step 2, so each run can start with a different board.
  void game_2048() {
    mark(12, "setup_2048");
    c_.game_2048_map = setup_2048(w_.rng, game_2048_width, game_2048_height, 1, -1, spr_tiles_2048,
                                  game_2048_tile_size, 0, 1, game_2048_undos);
  }

  void daily() {
    mark(13, "generate_daily");
    generate_daily(c_, w_);
  }

  void network() {
    mark(14, "setup_network");
    setup_network(c_, lan_max_players, lan_game_id, c_.version_lan);
    mark(14, "battle_hooks");
    // The table has static storage, so this pointer stays valid after the Startup object is gone.
    c_.battle_hooks = &battle_hooks_table;
  }

  void load_global() {
    mark(15, "load_global_file");
    // Both save counters are put at 0 before the load, so nothing from an earlier run carries into
    // it.
    c_.global_save_file_alt = 0;
    c_.global_save_inc = 0;
    load_global_file(c_, w_);
  }

  void load_monster() {
    mark(16, "load_monster_file");
    c_.monster_save_file_alt = 0;
    // -1 stands in place of a slot number and asks for the last active monster.
    load_monster_file(c_, w_, -1);
  }

  // Runs after both loads, so the stage is worked out from the loaded state and not from the
  // defaults of step 11.
  void world_map_stage() {
    mark(17, "update_world_map_stage");
    update_world_map_stage(c_);
  }

  void sound_gain() {
    mark(18, "sound_gain");
    double g = c_.fx_volume_setting;
    // NaN would fail both comparisons below and reach the mixer unchanged, so any value that is
    // not finite becomes full gain. The rest is held to 0..1: 1.7 gives 1 and -0.2 gives 0.
    if (!std::isfinite(g)) g = 1;
    w_.audio.set_gain(g < 0 ? 0 : g > 1 ? 1 : g);
  }

  // Only Android signs in at start-up.
  void auto_login() {
    mark(19, "auto_login");
    // Step 5 sets auto_login to 0, so signing in here depends on the load having turned it on.
    if (w_.profile.device == DeviceKind::android && c_.auto_login == 1) {
      w_.online.logout();
      w_.online.login();
    }
  }

  void counters() {
    mark(20, "counters");
    // Copied after the loads, so both start equal to the current money; taken earlier they would
    // hold the default 50 and differ from a loaded amount.
    c_.prev_money = c_.money;
    c_.last_money = c_.money;
    c_.saved_eaten_food = 30;
    c_.pvp_score = {0, 0};
  }

  // Whatever was loaded, the first environment and sleeve are always owned.
  void first_unlocks() {
    mark(21, "first_unlocks");
    if (!c_.wallpaper_unlocks.empty()) c_.wallpaper_unlocks[0] = 1;
    if (!c_.wallpaper_buyable.empty()) c_.wallpaper_buyable[0] = 1;
    if (!c_.card_back_unlocks.empty()) c_.card_back_unlocks[0] = 1;
  }

  void orientation() {
    mark(22, "orientation");
    // Set after the loads, so the caller's value stands, and before step 24, which lays out the
    // screen.
    c_.orientation = start_orientation_;
  }

  // Spawn-only cards are never owned. A developer build on the desktop also
  // gets every other card three times, with a random collection status, to
  // try the card screens.
  void card_pass() {
    mark(23, "card_pass");
    const bool developer = w_.profile.developer_desktop();
    const std::size_t n = count_of(c_.number_of_bullets);
    // The loop stops at the shortest of the catalogue count, the bullet table and the card pool,
    // because the pool is not sized in this class. It runs after the loads since it overwrites
    // pool entries.
    for (std::size_t i = 0; i < n && i < c_.bullet.size() && i < c_.card_pool.size(); ++i) {
      if (c_.bullet[i].is_unobtainable == 1) {
        c_.card_pool[i] = 0;
      } else if (developer) {
        c_.card_pool[i] = 3;
        if (i < c_.bullet_collection.size()) c_.bullet_collection[i] = w_.rng.irandom(2);
      }
    }
  }

  void layout() {
    mark(24, "set_screen_orientation");
    set_screen_orientation(c_, w_);
    // Cleared after the layout call, so start-up ends with no rotation pending whatever that call
    // left here.
    c_.screen_has_rotated = 0;
  }

  GameState& c_;
  rt::World& w_;
  // May be null, in which case no trace is kept.
  std::vector<std::string>* trace_;
  double start_orientation_;
};

}  // namespace

void control_startup(GameState& gs, rt::World& w, std::vector<std::string>* trace, double start_orientation) {
  Startup(gs, w, trace, start_orientation).run();
}

}  // namespace vpet
