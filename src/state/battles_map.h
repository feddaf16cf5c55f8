#pragma once
#include <string>

#include "platform/runtime/fwd.h"

// The entries of `battles_map`, the day's and the week's content. Their
// keys are spelt as the game spells them ("daily_battle_3_mon_id",
// "daily_tournament_1_mon_14_difficulty", "world_map_2_stage_type"); only
// this header builds them, from an enum of each family's fields, so a
// misspelt field does not compile.
namespace vpet {

// The daily or the weekly list of a family.
enum class Period { daily, weekly };

// A title match ("daily_battle_<i>_<field>", "weekly_battle_<i>_<field>").
enum class TitleMatchField { mon_id, gen, difficulty, cost, reward_money, reward_xp, reward_food0, reward_food1 };
// A tournament ("daily_tournament_<t>_<field>", "weekly_tournament_<t>_<field>").
enum class TournamentField { cost, medal, reward_money, reward_xp, reward_card0, level, min_rank, max_rank };
// An entrant of a tournament ("daily_tournament_<t>_mon_<j>_<field>").
enum class EntrantField { mon_id, gen, difficulty, reward_xp };
// A point of the weekly world map ("world_map_<n>_<field>").
enum class MapPointField { i, j, battle_seed, stage_type, step_count };
// How many there are of a list ("daily_battles_amount", ...).
enum class EntryCount { daily_battles, weekly_battles, daily_tournaments, weekly_tournaments };

// The key of one entry; made only by the functions below.
class BattlesKey {
 public:
  const std::string& text() const { return text_; }

 private:
  explicit BattlesKey(std::string text) : text_(std::move(text)) {}
  friend BattlesKey title_match_key(Period, double, TitleMatchField);
  friend BattlesKey tournament_key(Period, double, TournamentField);
  friend BattlesKey entrant_key(Period, double, double, EntrantField);
  friend BattlesKey map_point_key(double, MapPointField);
  friend BattlesKey count_key(EntryCount);
  std::string text_;
};

BattlesKey title_match_key(Period period, double index, TitleMatchField field);
BattlesKey tournament_key(Period period, double index, TournamentField field);
BattlesKey entrant_key(Period period, double tournament, double entrant, EntrantField field);
BattlesKey map_point_key(double point, MapPointField field);
BattlesKey count_key(EntryCount count);

// The number of an entry, or `fallback` when it is missing or not a number.
double read_entry(const rt::Map& map, const BattlesKey& key, double fallback = 0);
// The entry itself, or nullptr when it is missing.
const rt::Value* find_entry(const rt::Map& map, const BattlesKey& key);
void write_entry(rt::Map& map, const BattlesKey& key, double value);

}  // namespace vpet
