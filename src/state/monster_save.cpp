/*
 * Turns the active monster's record into the sections of an ini file and back. Writing goes
 * through one SaveWriter, key after key in a fixed order. Reading goes through one SaveReader that
 * pairs each key with a default and mostly a SaveCheck, so a bad value is replaced before it
 * reaches a field. Order matters when reading: values that serve as defaults for later keys come
 * first, decks are sorted again once their slots are filled, and the slot's species is noted last.
 * Both directions use the same key names, so a renamed key must change in both.
 */
#include "state/monster_save.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "platform/log.h"
#include "platform/runtime/world.h"
#include "state/decks.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/monster_lists.h"
#include "state/save_limits.h"
#include "state/save_record_io.h"

namespace vpet {

namespace {

const std::string alpha = "alpha";
const std::string beta = "beta";
const std::string statistics = "statistics";

// Decks are numbered from 0, so the highest number is one below the count: with 3 decks it would
// be 2.
constexpr double deck_unlocks_max = deck_count - 1;

// An id without a catalogue row answers false, as does a row marked unobtainable, so the row is
// read only after the null test.
bool is_obtainable_card(const GameState& c, double id) {
  const BulletRow* card = find_bullet(c, id);
  return card && card->is_unobtainable != 1;
}

// The name is cut to its first characters, a UTF-8 sequence kept whole.
void cut_name(const SaveReader& r, std::string& name) {
  // Only bytes that start a character are counted; continuation bytes (10xxxxxx) pass uncounted.
  // The loop stops on the first byte of the character after the limit, so `end` is the length to
  // keep. With a limit of 2, "aéb" is 4 bytes and stops at end = 3, which keeps both bytes of "é".
  std::size_t characters = 0, end = 0;
  for (; end < name.size(); ++end) {
    const auto u = static_cast<unsigned char>(name[end]);
    const bool continues = (u & 0xC0) == 0x80;
    if (!continues && characters++ == save_limits::name_characters) break;
  }
  // The loop ran through the whole name, so it is within the limit; a name of exactly the limit
  // ends here too.
  if (end == name.size()) return;
  log_line("save: " + r.source() + " [beta] mon_name_custom is longer than " +
           std::to_string(save_limits::name_characters) + " characters; it is cut");
  name.resize(end);
}

// True when a filled slot follows an empty one: {5, -1, 7} has a gap, while {5, 7, -1} and a deck
// of only -1 have none.
bool has_gap(std::span<const double> deck) {
  bool empty_seen = false;
  for (double id : deck) {
    if (id == -1) {
      empty_seen = true;
    } else if (empty_seen) {
      return true;
    }
  }
  return false;
}

void read_cards(SaveReader& r, GameState& c) {
  // The two lists are parallel, one entry per card id; the shorter one bounds the loop so that
  // neither is indexed past its end.
  const std::size_t n = std::min(c.card_pool.size(), c.card_pool_xp.size());
  const SaveCheck card_xp = real_in(0, save_limits::experience, "a card's experience");
  for (std::size_t i = 0; i < n; ++i) {
    const double copies = r.value(beta, save_key("card_pool", i), 0, a_count());
    // Spawn-only cards are made in battle and never owned, whatever a file says.
    const bool spawn_only = i < c.bullet.size() && c.bullet[i].is_unobtainable == 1;
    c.card_pool[i] = spawn_only ? 0 : copies;
    c.card_pool_xp[i] = r.value(beta, save_key("card_pool_xp", i), 0, card_xp);
  }
}

// Fills the deck slots through a view of the record's `deck` matrix, then reads each deck's card
// back. An id that names no obtainable card becomes -1 rather than being replaced by another card.
void read_decks(SaveReader& r, GameState& c) {
  FieldView decks = save_field(c, "deck");
  if (decks.kind != FieldKind::matrix) return;
  const SaveCheck card_back = row_of(c.number_of_card_backs, "a card back");
  for (std::size_t d = 0; d < decks.rows.size(); ++d) {
    std::size_t emptied = 0;
    for (std::size_t j = 0; j < decks.rows[d].size(); ++j) {
      const std::string key = save_key("deck", d, j);
      // Read without a check, because whether an id fits depends on its catalogue row and not on a
      // range alone. A missing key gives -1, an empty slot, which is not logged as a bad card.
      double id = r.value(beta, key, -1);
      if (id != -1 && !is_obtainable_card(c, id)) {
        log_line("save: " + r.source() + " [beta] " + key + " = " + rt::num_to_string(id) +
                 " is no card a deck can hold; the slot is emptied");
        id = -1;
        ++emptied;
      }
      decks.rows[d][j] = id;
    }
    // Filled slots come first in every deck; a slot emptied here, or one
    // missing from the file, leaves a gap.
    if (emptied > 0 || has_gap(decks.rows[d])) organize_deck(c, double(d));
    r.entry(beta, "mon_deck_card_back", d, 0, card_back);
  }
}

}  // namespace

void write_monster_record(IniFile& ini, GameState& c) {
  SaveWriter w(ini, c);
  ini.section_delete(lists_section);

  // The species is written here and again in [beta]; read_monster_record falls back on this copy
  // when the other is missing or bad.
  w.number(alpha, "mon_stat_id");

  for (const char* name :
       {"mon_date_last_active", "mon_stat_hunger", "mon_stat_energy", "mon_stat_health", "mon_stat_happiness",
        "mon_stat_id", "mon_stat_gen", "mon_stat_xp", "mon_stat_atk", "mon_stat_def", "mon_stat_spd",
        "mon_stat_gen_atk", "mon_stat_gen_def", "mon_stat_gen_spd", "mon_stat_gen_hp", "mon_stat_base_atk",
        "mon_stat_base_def", "mon_stat_base_spd", "mon_stat_base_hp"})
    w.number(beta, name);

  w.all_entries(beta, "mon_ele");
  for (const char* name : {"mon_pos", "mon_direction", "mon_state", "mon_date_birth", "mon_date_hatch",
                           "mon_age_last_evo", "mon_file_id", "mon_wallpaper"})
    w.number(beta, name);
  w.text(beta, "mon_name_custom");
  w.number_as_text(beta, "mon_UID");

  w.all_entries(beta, "mon_training_stage");
  w.all_entries(beta, "mon_evo_path");

  w.all_entries(beta, "card_pool");
  w.all_entries(beta, "card_pool_xp");

  // Each deck's slots are followed directly by its card back, so the keys of one deck stay
  // together in the file.
  for (std::size_t d = 0; d < deck_count; ++d) {
    w.row(beta, "deck", d);
    w.entry(beta, "mon_deck_card_back", d);
  }

  w.number(beta, "mon_deck_unlocks");
  w.number(beta, "mon_sel_deck");
  w.all_entries(beta, "tournament_medals");
  for (const char* name :
       {"mon_gift_state", "mon_negative_time_warnings", "stat_change_tick_counter", "last_daily_reward_date",
        "mon_date_last_active_utc_offset"})
    w.number(beta, name);

  write_monster_lists(w);

  w.all_entries(statistics, "statistics_monster");
}

void read_monster_record(const IniFile& ini, GameState& c, rt::World& w, int slot, const std::string& source) {
  SaveReader r(ini, c, source);
  // The clock is read once, so every date that falls back on it gets the same moment, including
  // those of the food lists.
  const double now = w.clock.now();
  const SaveCheck species = row_of(c.number_of_monsters, "a monster species");
  const SaveCheck date = a_date();

  // [beta] holds the species that counts; a file cut short before it still
  // keeps the one of [alpha].
  const double alpha_species = r.value(alpha, "mon_stat_id", 0, species);

  r.number(beta, "mon_date_last_active", now, date);
  // The derived stats keep the vitals within their maxima.
  const SaveCheck vital = clamped_to(0, save_limits::stat, "a vital");
  r.number(beta, "mon_stat_hunger", 0, vital);
  r.number(beta, "mon_stat_energy", 0, vital);
  r.number(beta, "mon_stat_health", 0, vital);
  // Happiness is a fraction, unlike the other vitals: 1.3 is brought down to 1, while a missing
  // key gives 0.5.
  r.number(beta, "mon_stat_happiness", 0.5, clamped_to(0, 1, "a happiness"));
  r.number(beta, "mon_stat_id", alpha_species, species);
  r.number(beta, "mon_stat_gen", 1, whole_in(1, save_limits::generation, "a generation"));
  // Experience may be negative, so the range is symmetric around 0.
  r.number(beta, "mon_stat_xp", 0, real_in(-save_limits::experience, save_limits::experience, "an experience"));
  // Unlike the vitals, these are not clamped: a stat of -5 or one above the limit becomes the
  // default 0, not the nearest bound.
  const SaveCheck points = real_in(0, save_limits::stat, "a stat");
  for (const char* name : {"mon_stat_atk", "mon_stat_def", "mon_stat_spd", "mon_stat_gen_atk", "mon_stat_gen_def",
                           "mon_stat_gen_spd", "mon_stat_gen_hp", "mon_stat_base_atk", "mon_stat_base_def",
                           "mon_stat_base_spd", "mon_stat_base_hp"})
    r.number(beta, name, 0, points);

  r.all_entries(beta, "mon_ele", 0, clamped_to(0, save_limits::element_points, "element points"));
  r.number(beta, "mon_pos", 0.5, clamped_to(0, 1, "a place on the floor"));
  r.number(beta, "mon_direction", 1, a_sign("a facing"));
  r.number(beta, "mon_state", mon_state_awake, whole_in(mon_state_awake, mon_state_hurt, "a monster state"));
  // The birth date is kept because it is the default of the hatch date below. A file with neither
  // date gets `now` for both.
  const double birth = r.number(beta, "mon_date_birth", now, date);
  r.number(beta, "mon_date_hatch", birth, date);
  r.number(beta, "mon_age_last_evo", 0, real_in(-save_limits::age_hours, save_limits::age_hours, "an age in hours"));
  // mon_file_id is not read: the slot the file belongs to decides it.
  r.number(beta, "mon_wallpaper", 0, row_of(c.number_of_wallpapers, "a wallpaper"));
  r.text(beta, "mon_name_custom", "");
  cut_name(r, c.mon_name_custom);
  // The default is the identifier already in the record, so a missing or bad key leaves it as it
  // was.
  r.number(beta, "mon_UID", c.mon_UID, whole_in(0, save_limits::uid, "an identifier"));

  r.all_entries(beta, "mon_training_stage", 0, a_count());
  // -1 marks a stage without a species, so it is both the default and an accepted value here.
  r.all_entries(beta, "mon_evo_path", -1, row_or_none(c.number_of_monsters, "a monster species"));

  read_cards(r, c);
  read_decks(r, c);

  // One rule serves both the highest unlocked deck and the selected one, as both count from 0.
  const SaveCheck deck_number = whole_in(0, deck_unlocks_max, "a deck number");
  r.number(beta, "mon_deck_unlocks", 0, deck_number);
  r.number(beta, "mon_sel_deck", 0, deck_number);
  r.all_entries(beta, "tournament_medals", 0, a_count());
  r.number(beta, "mon_gift_state", 0, a_count());
  r.number(beta, "mon_negative_time_warnings", 0, a_count());
  r.number(beta, "stat_change_tick_counter", 0, a_count());
  r.number(beta, "last_daily_reward_date", now, date);
  // Files from before the offset was kept lack the key: not a file cut
  // short, and their set-backs are judged by the civil clock alone.
  // The game itself writes the unknown marker when the system could not tell.
  c.mon_date_last_active_utc_offset = utc_offset_unknown;
  const std::string offset_key = "mon_date_last_active_utc_offset";
  // The reader is asked for the key only when the file has it, so its absence is not treated as a
  // missing key.
  if (ini.key_exists(beta, offset_key)) {
    const double offset = r.value(beta, offset_key, utc_offset_unknown);
    const SaveCheck an_offset = real_in(-utc_offset_limit, utc_offset_limit, "a UTC offset in seconds");
    // The unknown marker is legitimate and skips the range check, so it causes no log line. Any
    // other value must lie within the limit or falls back to the marker.
    if (offset != utc_offset_unknown)
      c.mon_date_last_active_utc_offset =
          checked_value(offset, utc_offset_unknown, an_offset, r.source(), beta, offset_key);
  }

  read_monster_lists(r, c, now);

  r.all_entries(statistics, "statistics_monster", 0, a_statistic());
  // Stays behind the last read, so that the report can cover every key asked for above.
  r.report_missing();

  // The species is taken from the record after its check, so the slot list never gets the raw
  // number of the file. A slot outside the list changes nothing there.
  if (slot >= 0 && slot < monster_slot_count) c.monster_file_id[std::size_t(slot)] = c.mon_stat_id;
}

}  // namespace vpet
