/*
 * Copies the player's global record between the game state and an ini file. Both directions name
 * each field by a string that is also its key, so the write and read lists have to be kept in step
 * by hand. Writing puts out the values as they stand, while reading gives each value a default
 * and, for nearly all of them, a check of its range. The stored version and the two stored dates
 * are read before the daily and weekly states, because they decide whether those states are still
 * taken over.
 */
#include "state/global_save.h"

#include <cstddef>

#include "state/day_keys.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/save_limits.h"
#include "state/save_record_io.h"

namespace vpet {

namespace {

// The record's three sections; nearly all of the player's data is in the second.
const std::string version = "version";
const std::string alpha = "alpha";
const std::string statistics = "statistics";

// Highest values accepted on load, each counted from 0. Raising what play can reach means raising
// these too, or a valid save would fail its check.
constexpr double food_knowledge_max = 4;
constexpr double tournament_stage_max = 4;
constexpr double world_map_stage_max = 8;

// Turns a count held as a double into a loop bound. Zero, negative numbers and NaN give 0, where
// casting a negative one directly would be undefined; a fraction is cut off.
std::size_t count_of(double n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

SaveCheck battle_state() { return whole_in(title_match_state_unpaid, title_match_state_complete, "a battle state"); }
SaveCheck tournament_state() {
  return whole_in(tournament_state_new, tournament_state_completed, "a tournament state");
}
// Checks a tournament's current round and also each number in its results row, as both are rounds
// from 0 to 4.
SaveCheck tournament_stage() { return whole_in(0, tournament_stage_max, "a tournament round"); }

// Shared by the daily and weekly tournaments, which differ in their count and key names. Each
// tournament has one state, one stage and a whole row of results.
void write_tournaments(SaveWriter& w, std::size_t count, const char* state, const char* stage, const char* results) {
  for (std::size_t i = 0; i < count; ++i) {
    w.entry(alpha, state, i);
    w.entry(alpha, stage, i);
    w.row(alpha, results, i);
  }
}

// Counterpart of write_tournaments and takes the same names in the same order. The default of 0
// applies to the state, the stage and each result.
void read_tournaments(SaveReader& r, std::size_t count, const char* state, const char* stage, const char* results) {
  for (std::size_t i = 0; i < count; ++i) {
    r.entry(alpha, state, i, 0, tournament_state());
    r.entry(alpha, stage, i, 0, tournament_stage());
    r.row(alpha, results, i, 0, tournament_stage());
  }
}

}  // namespace

// Writes without conditions: daily and weekly states go out even when they are out of date, and
// the dates written with them let the next load decide.
void write_global_record(IniFile& ini, GameState& c) {
  SaveWriter w(ini, c);
  w.number(version, "version_major");
  w.number(version, "version_minor");
  w.number(version, "version_lan");

  // The address is text, so it cannot join the list of numbers below.
  w.text(alpha, "direct_ip");
  for (const char* name : {"money", "pixel", "fx_volume_setting", "music_volume_setting", "graphics_setting",
                           "use_tilt", "last_mon_file_id", "monster_progression_speed_scale", "negative_time_warnings",
                           "batsim_complete", "batsim_stage", "auto_login", "show_clock_setting", "UI_theme"})
    w.number(alpha, name);

  w.all_entries(alpha, "menu_tutorial_complete");
  w.all_entries(alpha, "dialog_tutorial_complete");

  w.all_entries(alpha, "wallpaper_unlocks");
  w.all_entries(alpha, "wallpaper_buyable");
  w.all_entries(alpha, "card_back_unlocks");
  w.all_entries(alpha, "monster_file_id");

  // Needs the food count to be set already; with a count of 0 no food keys are written. The three
  // values of a food are written together, though the reader goes through them array by array.
  for (std::size_t i = 0; i < count_of(c.number_of_food); ++i) {
    w.entry(alpha, "food_amount", i);
    w.entry(alpha, "food_unlocks", i);
    w.entry(alpha, "food_unlocks_factor", i);
  }

  w.all_entries(alpha, "bullet_collection");
  w.all_entries(alpha, "discovered_monsters");

  w.all_entries(alpha, "title_match_daily_state");
  w.all_entries(alpha, "title_match_weekly_state");

  write_tournaments(w, daily_tournament_count, "tournament_daily_state", "tournament_daily_stage",
                    "tournament_daily_resault_data");
  write_tournaments(w, weekly_tournament_count, "tournament_weekly_state", "tournament_weekly_stage",
                    "tournament_weekly_resault_data");

  // These dates say which day and week the states above belong to. Without them a load could not
  // tell current states from old ones.
  w.number(alpha, "tournament_daily_date");
  w.number(alpha, "tournament_weekly_date");
  w.all_entries(alpha, "misc_info");
  w.number(alpha, "game_2048_daily_goal_complete");
  w.number(alpha, "game_2048_highscore");
  w.number(alpha, "world_map_stage");
  w.number(alpha, "world_map_step");

  w.all_entries(statistics, "statistics_global");
}

// True when the save comes from an older version. Stored 0.9 against 1.0 is an update, as the
// major number alone decides; equal or newer versions are not. A missing version arrives as -1 and
// counts as no update, and so does NaN.
bool is_version_update(double stored_major, double stored_minor, double version_major, double version_minor) {
  if (!(stored_major >= 0 && stored_minor >= 0)) return false;
  return stored_major < version_major || (stored_major == version_major && stored_minor < version_minor);
}

// Fills c from the file; now is the time whose day and week the stored states must match. The
// arrays should have their final sizes beforehand, since the discovery flags are read up to the
// array's current size.
void read_global_record(const IniFile& ini, GameState& c, double now, const std::string& source) {
  SaveReader r(ini, c, source);

  // Read into locals, because the fields of the same name in c hold the running version needed for
  // the comparison.
  const double stored_major = r.value(version, "version_major", -1);
  const double stored_minor = r.value(version, "version_minor", -1);
  (void)r.value(version, "version_lan", -1);  // read for the record; LAN checks its own
  const bool update = is_version_update(stored_major, stored_minor, c.version_major, c.version_minor);

  // The current value is the default here, as for money, pixel and the progression factor, so a
  // missing key leaves the new-game value in place.
  r.text(alpha, "direct_ip", c.direct_ip);
  // Money can hold a fraction (a clock fine takes 10 %).
  r.number(alpha, "money", c.money, real_in(0, save_limits::amount, "an amount of money"));
  r.number(alpha, "pixel", c.pixel, real_in(0, save_limits::amount, "an amount of pixel"));
  r.number(alpha, "fx_volume_setting", 1, clamped_to(0, 1, "a volume"));
  r.number(alpha, "music_volume_setting", 1, clamped_to(0, 1, "a volume"));
  // graphics_setting is written but never read: nothing in play changes it.
  r.number(alpha, "use_tilt", 1, a_flag("a setting that is on or off"));
  // With seven slots the accepted range is 0 to 6.
  r.number(alpha, "last_mon_file_id", 0, whole_in(0, monster_slot_count - 1, "a monster slot"));
  r.number(alpha, "monster_progression_speed_scale", c.monster_progression_speed_scale,
           real_in(save_limits::progression_scale_min, save_limits::progression_scale_max, "a progression factor"));
  r.number(alpha, "negative_time_warnings", 0, a_count());
  r.number(alpha, "batsim_complete", 0, a_flag("a completion flag"));
  r.number(alpha, "batsim_stage", 0, whole_in(batsim_stage_targets, batsim_stage_finished, "a battle simulator stage"));
  r.number(alpha, "auto_login", 0, a_flag("a setting that is on or off"));
  r.number(alpha, "show_clock_setting", 0, a_flag("a setting that is on or off"));
  r.number(alpha, "UI_theme", 0, whole_in(0, ui_theme_count - 1, "a UI theme"));

  r.all_entries(alpha, "menu_tutorial_complete", 0, a_flag("a tutorial flag"));
  r.all_entries(alpha, "dialog_tutorial_complete", 0, a_flag("a tutorial flag"));

  r.all_entries(alpha, "wallpaper_unlocks", 0, a_flag("an unlock flag"));
  r.all_entries(alpha, "wallpaper_buyable", 0, a_flag("an unlock flag"));
  r.all_entries(alpha, "card_back_unlocks", 0, a_flag("an unlock flag"));
  // The default has to be -1: with 0, a slot missing from the file would come back holding species
  // 0, the egg, instead of being empty.
  r.all_entries(alpha, "monster_file_id", -1, row_or_none(c.number_of_monsters, "a monster species"));

  r.all_entries(alpha, "food_amount", 0, a_count());
  r.all_entries(alpha, "food_unlocks", 0, whole_in(0, food_knowledge_max, "a food knowledge level"));
  r.all_entries(alpha, "food_unlocks_factor", 0,
                real_in(0, save_limits::food_knowledge_chance, "a chance toward a food knowledge level"));

  r.all_entries(alpha, "bullet_collection", 0,
                whole_in(collection_status_unknown, collection_status_collected, "a collection status"));
  // The egg is always discovered: entry 0 is never read.
  r.entries(alpha, "discovered_monsters", 1, c.discovered_monsters.size(), 0, a_flag("a discovery flag"));

  // Both dates must be read before the comparisons below, which use the values just stored in c.
  r.number(alpha, "tournament_daily_date", 0);
  r.number(alpha, "tournament_weekly_date", 0);

  // The day's and the week's states belong to the content generated for
  // that day and week; a version update may change that content.
  const bool keep_states = !(update && c.reset_battles_on_version_update == 1);
  // A save from 0.9 loaded by 1.0 with the reset flag at 1 skips this block even on the same day.
  // When skipped, these fields keep what c held before the call.
  if (keep_states && c.tournament_daily_date == get_day_key(now)) {
    r.number(alpha, "game_2048_daily_goal_complete", 0, a_flag("a completion flag"));
    r.all_entries(alpha, "title_match_daily_state", 0, battle_state());
    read_tournaments(r, daily_tournament_count, "tournament_daily_state", "tournament_daily_stage",
                     "tournament_daily_resault_data");
  }
  // Tested apart from the day: a save from yesterday in the same week loses its daily states but
  // keeps the weekly ones. The world map's progress goes with the week.
  if (keep_states && c.tournament_weekly_date == get_week_key(now)) {
    r.all_entries(alpha, "title_match_weekly_state", 0, battle_state());
    read_tournaments(r, weekly_tournament_count, "tournament_weekly_state", "tournament_weekly_stage",
                     "tournament_weekly_resault_data");
    r.number(alpha, "world_map_stage", 0, whole_in(0, world_map_stage_max, "a world-map stage"));
    r.number(alpha, "world_map_step", 0, a_count());
  }

  // The one-time flags, the highscore and the statistics stand outside both blocks, so they
  // survive a new day, a new week and a version update.
  r.all_entries(alpha, "misc_info", 0, a_flag("a one-time flag"));
  r.number(alpha, "game_2048_highscore", 0, whole_in(0, save_limits::amount, "a score"));
  r.all_entries(statistics, "statistics_global", 0, a_statistic());
  // Stays after the last read, when all the lookups have been made.
  r.report_missing();
}

}  // namespace vpet
