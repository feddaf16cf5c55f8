/*
 * Turns typed requests for daily, weekly and map content into the text keys of one flat map, and
 * reads or writes entries by those keys. An enum value is translated to its field text, family_key
 * joins it to a family prefix and an index, and the public key functions wrap the result in a
 * BattlesKey. The three access functions at the end accept nothing but that type, so a
 * hand-written string can't reach the map through them. Changing any text here changes which entry
 * is found.
 */
#include "state/battles_map.h"

#include <string_view>

#include "platform/runtime/ds.h"

namespace vpet {

namespace {

// The overload is picked by the enum's type, so families may share a text such as "mon_id".
// Without a default case, a compiler can warn when a new enumerator has no text.
std::string_view field_name(TitleMatchField f) {
  switch (f) {
    case TitleMatchField::mon_id: return "mon_id";
    case TitleMatchField::gen: return "gen";
    case TitleMatchField::difficulty: return "difficulty";
    case TitleMatchField::cost: return "cost";
    case TitleMatchField::reward_money: return "reward_money";
    case TitleMatchField::reward_xp: return "reward_xp";
    case TitleMatchField::reward_food0: return "reward_food0";
    case TitleMatchField::reward_food1: return "reward_food1";
  }
  return "";
}

std::string_view field_name(TournamentField f) {
  switch (f) {
    case TournamentField::cost: return "cost";
    case TournamentField::medal: return "medal";
    case TournamentField::reward_money: return "reward_money";
    case TournamentField::reward_xp: return "reward_xp";
    case TournamentField::reward_card0: return "reward_card0";
    case TournamentField::level: return "level";
    case TournamentField::min_rank: return "min_rank";
    case TournamentField::max_rank: return "max_rank";
  }
  return "";
}

std::string_view field_name(EntrantField f) {
  switch (f) {
    case EntrantField::mon_id: return "mon_id";
    case EntrantField::gen: return "gen";
    case EntrantField::difficulty: return "difficulty";
    case EntrantField::reward_xp: return "reward_xp";
  }
  return "";
}

std::string_view field_name(MapPointField f) {
  switch (f) {
    case MapPointField::i: return "i";
    case MapPointField::j: return "j";
    case MapPointField::battle_seed: return "battle_seed";
    case MapPointField::stage_type: return "stage_type";
    case MapPointField::step_count: return "step_count";
  }
  return "";
}

// A family's prefix, the index, "_" and the field.
std::string family_key(std::string_view family, double index, std::string_view field) {
  // For example "weekly_battle_", 2 and "cost" give "weekly_battle_2_cost". The prefix brings its
  // own trailing underscore; only the one after the index is added here.
  std::string key(family);
  key += rt::num_to_string(index);
  key += '_';
  key += field;
  return key;
}

}  // namespace

BattlesKey title_match_key(Period period, double index, TitleMatchField field) {
  return BattlesKey(
      family_key(period == Period::daily ? "daily_battle_" : "weekly_battle_", index, field_name(field)));
}

BattlesKey tournament_key(Period period, double index, TournamentField field) {
  return BattlesKey(
      family_key(period == Period::daily ? "daily_tournament_" : "weekly_tournament_", index, field_name(field)));
}

// An entrant puts "mon_", its index and "_" between the tournament and the field.
BattlesKey entrant_key(Period period, double tournament, double entrant, EntrantField field) {
  // The entrant's part travels as the field of the tournament's key: tournament 1, entrant 14 and
  // difficulty first make "mon_14_difficulty", then "daily_tournament_1_mon_14_difficulty". No
  // tournament field begins with "mon_", so the two kinds of key can't collide.
  std::string rest = "mon_" + rt::num_to_string(entrant) + "_";
  rest += field_name(field);
  return BattlesKey(family_key(period == Period::daily ? "daily_tournament_" : "weekly_tournament_", tournament, rest));
}

// There is a single set of map points, hence no period to choose.
BattlesKey map_point_key(double point, MapPointField field) {
  return BattlesKey(family_key("world_map_", point, field_name(field)));
}

// Counts have no index, so their keys are written out whole, with the family name in the plural,
// instead of going through family_key.
BattlesKey count_key(EntryCount count) {
  switch (count) {
    case EntryCount::daily_battles: return BattlesKey("daily_battles_amount");
    case EntryCount::weekly_battles: return BattlesKey("weekly_battles_amount");
    case EntryCount::daily_tournaments: return BattlesKey("daily_tournaments_amount");
    case EntryCount::weekly_tournaments: return BattlesKey("weekly_tournaments_amount");
  }
  return BattlesKey("");
}

double read_entry(const rt::Map& map, const BattlesKey& key, double fallback) { return map.num(key.text(), fallback); }

// Lets a caller tell a missing entry from one that happens to hold the fallback value, which
// read_entry can't show.
const rt::Value* find_entry(const rt::Map& map, const BattlesKey& key) { return map.find(key.text()); }

void write_entry(rt::Map& map, const BattlesKey& key, double value) { map.set(key.text(), value); }

}  // namespace vpet
